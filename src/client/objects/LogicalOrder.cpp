#include "client/objects/LogicalOrder.h"

#include <fribidi/fribidi.h>

#include <algorithm>
#include <new>
#include <numeric>
#include <optional>

#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

/// A letter of the words as written: its word and its place in the word.
struct CPlace {
    size_t word = 0;
    size_t letter = 0;
};

/// The line as the page shows it, left to right: the letters, with a blank where one word ends and the next begins.
struct CPageLine {
    std::vector<FriBidiChar> characters;
    /// The letter of each character; none for a blank.
    std::vector<std::optional<CPlace>> places;

    void Add(FriBidiChar character, std::optional<CPlace> place) {
        characters.push_back(character);
        places.push_back(place);
    }
};

/// What the block text writes for a letter that could not be read.
constexpr FriBidiChar Unread = U'\uFFFD';

/// Each letter is one character, as the block text makes it.
FriBidiChar CharacterOf(const CLetter& letter) {
    const std::u16string text = Cvx::ToUtf16(letter.text);
    return text.empty() ? Unread : text.front();
}

/// The parts were written from the page's right to its left, whichever way the letters of each were read.
CPageLine AsOnPage(const std::vector<CWord>& words, std::span<const CReadPart> parts) {
    CPageLine line;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part != parts.rbegin() && (part - 1)->word != part->word)
            line.Add(U' ', std::nullopt);
        for (size_t i = 0; i < part->letterCount; i++) {
            const size_t letter = part->firstLetter + (part->isReadRightToLeft ? part->letterCount - 1 - i : i);
            line.Add(CharacterOf(words[part->word].letters[letter]), CPlace{part->word, letter});
        }
    }
    return line;
}

/// A character of the page, as it stands in the typed order.
struct CTypedCharacter {
    size_t onPage = 0;
    /// In a right-to-left run, where a bracket or a sign that points shows the other way on the page.
    bool isTurned = false;
};

/// The letter that could not be read is a neutral sign to the algorithm, and one within a number would turn the
/// number about it; there it most likely stands for a digit or a separator, so it is taken for a digit. It is within
/// a number when a digit stands on either side of it, maybe beyond the signs that go with digits (1,000 12:30 50%).
void JoinUnreadToDigits(const std::vector<FriBidiChar>& page, std::vector<FriBidiCharType>& types) {
    const auto isNumberSign = [](FriBidiCharType type) {
        return type == FRIBIDI_TYPE_CS || type == FRIBIDI_TYPE_ES || type == FRIBIDI_TYPE_ET;
    };
    for (size_t start = 0; start < page.size(); start++) {
        if (page[start] != Unread)
            continue;
        size_t end = start;
        while (end < page.size() && page[end] == Unread)
            end++;
        size_t before = start;
        while (before > 0 && isNumberSign(types[before - 1]))
            before--;
        size_t after = end;
        while (after < page.size() && isNumberSign(types[after]))
            after++;
        if (before > 0 && types[before - 1] == FRIBIDI_TYPE_EN && after < page.size() &&
            types[after] == FRIBIDI_TYPE_EN)
            std::fill(types.begin() + start, types.begin() + end, FRIBIDI_TYPE_EN);
        start = end;
    }
}

/// A line of left-to-right letters without any of a right-to-left script, such as a Latin line on a Hebrew page, is
/// typed from left to right, so that its closing full stop stays at its end; any other line, also one of figures
/// alone, from right to left.
FriBidiParType DirectionOf(const std::vector<FriBidiCharType>& types) {
    const auto has = [&](auto isOfKind) { return std::ranges::any_of(types, isOfKind); };
    const bool hasLeftToRightLetters = has([](FriBidiCharType type) { return type == FRIBIDI_TYPE_LTR; });
    const bool hasRightToLeftLetters =
        has([](FriBidiCharType type) { return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL; });
    return hasLeftToRightLetters && !hasRightToLeftLetters ? FRIBIDI_PAR_LTR : FRIBIDI_PAR_RTL;
}

/// The page's characters in the order in which they are typed.
std::vector<CTypedCharacter> TypedOrder(const std::vector<FriBidiChar>& page) {
    const auto length = static_cast<FriBidiStrIndex>(page.size());
    std::vector<FriBidiCharType> types(page.size());
    std::vector<FriBidiBracketType> brackets(page.size());
    std::vector<FriBidiLevel> levels(page.size());
    std::vector<FriBidiStrIndex> order(page.size());
    std::iota(order.begin(), order.end(), 0);
    fribidi_get_bidi_types(page.data(), length, types.data());
    JoinUnreadToDigits(page, types);
    fribidi_get_bracket_types(page.data(), length, types.data(), brackets.data());
    FriBidiParType direction = DirectionOf(types);
    // Both fail only when they cannot get memory.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0 ||
        fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), length, 0, direction, levels.data(), nullptr,
                             order.data()) == 0)
        throw std::bad_alloc();

    std::vector<CTypedCharacter> typed;
    typed.reserve(page.size());
    for (const FriBidiStrIndex onPage : order)
        typed.push_back({static_cast<size_t>(onPage), FRIBIDI_LEVEL_IS_RTL(levels[onPage]) != 0});
    return typed;
}

void Turn(CLetter& letter) {
    FriBidiChar turned = 0;
    if (fribidi_get_mirror_char(CharacterOf(letter), &turned))
        letter.text = Cvx::ToUtf8(std::u16string(1, static_cast<char16_t>(turned)));
}

/// A word of the given letters, with the styles of the words that they come from and the mean of their confidences.
CWord WordOf(const std::vector<CWord>& written, std::span<const CPlace> letters) {
    CWord word;
    int confidenceSum = 0;
    for (const CPlace& place : letters) {
        const CWord& from = written[place.word];
        const CLetter& letter = word.letters.emplace_back(from.letters[place.letter]);
        word.text += letter.text;
        word.box = word.box.Union(letter.box);
        confidenceSum += from.confidence;
        word.isBold |= from.isBold;
        word.isItalic |= from.isItalic;
        word.isUnderlined |= from.isUnderlined;
        word.isDoubtful |= from.isDoubtful;
        word.continuesOnNextLine |= from.continuesOnNextLine;
    }
    word.confidence = confidenceSum / static_cast<int>(letters.size());
    return word;
}

}  // namespace

std::vector<CWord> InLogicalOrder(std::vector<CWord> words, std::span<const CReadPart> parts) {
    if (parts.empty())
        return words;
    const CPageLine page = AsOnPage(words, parts);
    std::vector<std::vector<CPlace>> typed(1);
    for (const auto [onPage, isTurned] : TypedOrder(page.characters)) {
        const std::optional<CPlace> place = page.places[onPage];
        if (!place) {
            typed.emplace_back();
            continue;
        }
        if (isTurned)
            Turn(words[place->word].letters[place->letter]);
        typed.back().push_back(*place);
    }
    std::vector<CWord> ordered;
    for (const std::vector<CPlace>& letters : typed) {
        if (!letters.empty())
            ordered.push_back(WordOf(words, letters));
    }
    return ordered;
}

}  // namespace Draveth::Client
