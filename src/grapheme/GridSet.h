#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/BitSet.h"

namespace Draveth {

/// A set of graphemes ("grids"): a bitmap of about 1 KB, with the operations of `Cvx::CBitSet`.
//
// One flat bitmap, not 35 pages of 256 codes taken from a shared page manager as members arrive. The 66 standard sets
// hold 3532 members in 178 pages, 5 at the most: flat they are 74 KB of read-only data that the compiler fills; paged
// they would be 25 KB on 64 bits, but 178 blocks taken and the sets built by static initialisers before the start-up
// list runs, as would all 136 constant sets of the engine, the valid graphemes among them, which are built at
// compile time only because no set points to pages. A set made at run time costs its 1120 bytes where it stands and
// no allocation at all, so there is no page manager for a set-up and tear-down pair to make and destroy, and none is
// written.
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

    /// Whether the set was built: every construction sets the flag and a copy takes that of its source, so only a
    /// set whose storage no constructor filled is without it. Each operation below on such a set is an assertion.
    constexpr bool IsValid() const { return valid != 0; }

    /// Removes every member.
    constexpr void Empty() {
        CVX_ASSERT(IsValid());
        CBitSet::Empty();
    }
    /// Whether every member of `other` is one of this set.
    constexpr bool Contains(const CGridSet& other) const {
        CVX_ASSERT(IsValid() && other.IsValid());
        return CBitSet::Contains(other);
    }
    // The binary forms copy the left operand, its flag with it, and apply these.
    constexpr CGridSet& operator|=(const CGridSet& other) {
        CVX_ASSERT(IsValid() && other.IsValid());
        return CBitSet::operator|=(other);
    }
    constexpr CGridSet& operator&=(const CGridSet& other) {
        CVX_ASSERT(IsValid() && other.IsValid());
        return CBitSet::operator&=(other);
    }
    constexpr CGridSet& operator-=(const CGridSet& other) {
        CVX_ASSERT(IsValid() && other.IsValid());
        return CBitSet::operator-=(other);
    }

    /// Adds every grapheme that is valid now.
    void AddAll();
    bool IsAll() const;
    /// Removes the members whose code divided by 256 lies in `from`..`to` - 1.
    void ClearPages(int from, int to);

    /// The names of the members, separated by blanks, or "@ALL".
    std::string ToString() const;

private:
    int32_t valid = 1;
};

/// The standard graphemes and the user graphemes that are allocated now.
const CGridSet& ValidGraphemes();

/// `constexpr CGridSet Sticks = "| I l"_graphemes;` costs nothing at run time. Within a function, make it `static`.
consteval CGridSet operator""_graphemes(const char* names, size_t length) {
    return CGridSet(std::string_view(names, length));
}

}  // namespace Draveth
