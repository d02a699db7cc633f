#pragma once

#include <cstddef>
#include <string_view>

// Letters, graphemes and languages are written by name, in UTF-8. These work at compile time too.
namespace Tongara {

constexpr bool IsNameSeparator(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// Calls `visit` with each name of a list that is separated by white space.
template <class Visitor>
constexpr void ForEachName(std::string_view list, Visitor visit) {
    const char* const end = list.data() + list.size();
    for (const char* next = list.data(); next != end;) {
        const char* const start = next;
        while (next != end && !IsNameSeparator(*next))
            next++;
        if (next == start)
            next++;
        else
            visit(std::string_view(start, static_cast<size_t>(next - start)));
    }
}

/// Whether the name is "@ALL", in any letter case, which stands for every member in a list.
constexpr bool IsAllName(std::string_view name) {
    return name.size() == 4 && name[0] == '@' && (name[1] | 0x20) == 'a' && (name[2] | 0x20) == 'l' &&
           (name[3] | 0x20) == 'l';
}

/// Orders a zero-terminated name against another by unsigned bytes: negative, 0 or positive.
constexpr int CompareNames(const char* first, std::string_view second) {
    for (char character : second) {
        if (*first == 0)
            return -1;
        if (*first != character)
            return static_cast<unsigned char>(*first) - static_cast<unsigned char>(character);
        first++;
    }
    return *first == 0 ? 0 : 1;
}

/// The code that a table sorted by name gives for the name, or 0.
template <class Row, size_t Count>
constexpr auto FindCodeByName(const Row (&rows)[Count], std::string_view name) -> decltype(Row::code) {
    for (size_t low = 0, high = Count; low < high;) {
        const size_t middle = (low + high) / 2;
        const int order = CompareNames(rows[middle].name, name);
        if (order == 0)
            return rows[middle].code;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return 0;
}

template <class Row, size_t Count>
constexpr bool IsSortedByName(const Row (&rows)[Count]) {
    for (size_t i = 1; i < Count; i++)
        if (CompareNames(rows[i - 1].name, rows[i].name) >= 0)
            return false;
    return true;
}

/// The character that a name such as "0x5516" spells after its prefix in four of the given hexadecimal digits, or 0.
constexpr char16_t CodePointOfName(std::string_view name, std::string_view prefix, std::string_view digits) {
    if (name.size() != prefix.size() + 4 || !name.starts_with(prefix))
        return 0;
    size_t value = 0;
    for (char character : name.substr(prefix.size())) {
        const size_t digit = digits.find(character);
        if (digit == std::string_view::npos)
            return 0;
        value = value * 16 + digit;
    }
    return static_cast<char16_t>(value);
}

}  // namespace Tongara
