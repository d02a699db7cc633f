/*
 * Wraps an enumeration's underlying integer so that flags combine without casts by the caller. A
 * single flag and a braced list both convert implicitly to a set, so one signature takes either of
 * them or a set. Changes go through the operators and `Without`, which build a new set by
 * `FromBits`.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

namespace Cvx {

/// A set of flags of one enumeration, whose values are masks: `flags.Has(LineFlag::Italic)`,
/// `flags.HasAny({LineFlag::Italic, LineFlag::Bold})`.
template <class Enum>
class CFlags {
public:
    using Mask = std::underlying_type_t<Enum>;

    constexpr CFlags() = default;
    constexpr CFlags(Enum flag) : mask(static_cast<Mask>(flag)) {}
    constexpr CFlags(std::initializer_list<Enum> flags) {
        for (Enum flag : flags)
            Set(flag);
    }
    /// For files and for the client's interfaces.
    static constexpr CFlags FromBits(Mask bits) { return static_cast<Enum>(bits); }
    constexpr Mask Bits() const { return mask; }

    constexpr bool IsEmpty() const { return mask == 0; }
    // A flag of several bits counts as present as soon as one of them is set.
    constexpr bool Has(Enum flag) const { return HasAny(flag); }
    // An empty argument gives false here but true in `HasAll`. With mask 6, `HasAny` of 3 is true
    // (6 & 3 = 2) and `HasAll` of 3 is false.
    constexpr bool HasAny(CFlags flags) const { return (mask & flags.mask) != 0; }
    constexpr bool HasAll(CFlags flags) const { return (mask & flags.mask) == flags.mask; }

    constexpr void Set(CFlags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
    constexpr void Clear(CFlags flags) { Set(flags, false); }
    // `~` promotes a mask narrower than int, and the cast brings the result back to its width. 7
    // without 2 leaves 5.
    constexpr CFlags Without(CFlags flags) const { return FromBits(static_cast<Mask>(mask & ~flags.mask)); }

    friend constexpr CFlags operator|(CFlags a, CFlags b) { return FromBits(static_cast<Mask>(a.mask | b.mask)); }
    friend constexpr CFlags operator&(CFlags a, CFlags b) { return FromBits(static_cast<Mask>(a.mask & b.mask)); }
    friend constexpr CFlags operator^(CFlags a, CFlags b) { return FromBits(static_cast<Mask>(a.mask ^ b.mask)); }
    constexpr CFlags& operator|=(CFlags flags) { return *this = *this | flags; }
    constexpr CFlags& operator&=(CFlags flags) { return *this = *this & flags; }
    friend constexpr bool operator==(CFlags a, CFlags b) { return a.mask == b.mask; }

private:
    Mask mask = 0;
};

}  // namespace Cvx
