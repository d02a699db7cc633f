#pragma once

#include <string>
#include <string_view>

#include "grapheme/Grapheme.h"
#include "platform/corvix/BitSet.h"

namespace Draveth {

/// A set of graphemes ("grids"): a bitmap of about 1 KB, with the operations of `Cvx::CBitSet`.
class CGridSet : public Cvx::CBitSet<CGridSet, Grapheme, GraphemeCount> {
public:
    constexpr CGridSet() = default;
    constexpr CGridSet(std::initializer_list<Grapheme> graphemes) : CBitSet(graphemes) {}
    /// From a list of grapheme names. At run time "@ALL" stands for every valid grapheme.
    constexpr explicit CGridSet(std::string_view names) {
        Tongara::ForEachName(names, [this](std::string_view name) {
            if (Tongara::IsAllName(name))
                AddAll();
            else
                Add(GraphemeByNameA(name));
        });
    }

    /// Adds every grapheme that is valid now.
    void AddAll();
    bool IsAll() const;
    /// Removes the members whose code divided by 256 lies in `from`..`to` - 1.
    void ClearPages(int from, int to);

    /// The names of the members, separated by blanks, or "@ALL".
    std::string ToString() const;
};

/// The standard graphemes and the user graphemes that are allocated now.
const CGridSet& ValidGraphemes();

/// `constexpr CGridSet Sticks = "| I l"_graphemes;` costs nothing at run time. Within a function, make it `static`.
consteval CGridSet operator""_graphemes(const char* names, size_t length) {
    return CGridSet(std::string_view(names, length));
}

}  // namespace Draveth
