/*
 * Stores a set of small integer codes as a bitmap of 64-bit words, with bit `code & 63` of word
 * `code >> 6` standing for a code. `Next` does the searching: `First`, `IsEmpty` and the iterator
 * are built on it, and its -1 serves as both "none" and the end of a range-for. Set algebra works
 * a word at a time.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "platform/corvix/Assert.h"

namespace Cvx {

/// Base of the sets of small codes 0..Capacity-1. `Set` is the derived class, so that sets of different codes do not
/// mix. Everything works at compile time, and a range-for visits the members in ascending order.
template <class Set, class Code, int Capacity>
class CBitSet {
public:
    class CIterator {
    public:
        constexpr CIterator(const CBitSet& set, Code code) : set(&set), code(code) {}
        constexpr Code operator*() const { return code; }
        // Looks at the live set, which must outlive the iterator: a code added above the current
        // one during a loop is still visited, and one removed before it is reached is skipped.
        constexpr void operator++() { code = set->Next(code); }
        constexpr bool operator==(const CIterator& other) const { return code == other.code; }

    private:
        const CBitSet* set;
        Code code;
    };

    constexpr CBitSet() = default;
    constexpr CBitSet(std::initializer_list<Code> codes) {
        for (Code code : codes)
            Add(code);
    }

    /// False for a code out of range.
    constexpr bool Has(int code) const { return IsInRange(code) && (words[code >> 6] & Bit(code)) != 0; }
    constexpr void Add(int code) {
        // Adding checks its range, whereas `Has` and `Remove` take an outside code as simply
        // absent.
        CVX_ASSERT(IsInRange(code));
        words[code >> 6] |= Bit(code);
    }
    constexpr void Remove(int code) {
        if (IsInRange(code))
            words[code >> 6] &= ~Bit(code);
    }
    /// Removes every member.
    constexpr void Empty() { *this = CBitSet(); }

    constexpr bool IsEmpty() const { return First() < 0; }
    constexpr int Count() const {
        int count = 0;
        for (uint64_t word : words)
            count += std::popcount(word);
        return count;
    }
    // True when `other` is a subset, so an empty `other` is contained in every set.
    constexpr bool Contains(const Set& other) const {
        for (int i = 0; i < WordCount; i++)
            if ((other.words[i] & ~words[i]) != 0)
                return false;
        return true;
    }
    constexpr bool Intersects(const Set& other) const {
        for (int i = 0; i < WordCount; i++)
            if ((other.words[i] & words[i]) != 0)
                return true;
        return false;
    }

    /// The lowest member, or -1.
    constexpr Code First() const { return Next(-1); }
    /// The lowest member above `code`, or -1.
    constexpr Code Next(int code) const {
        const int from = code + 1;
        // Ends the search after the highest code, before `words` would be indexed past its end.
        if (!IsInRange(from))
            return -1;
        int i = from >> 6;
        // Clears the bits below `from`: after code 5, `Bit(6) - 1` is 63 and masks out codes 0 to
        // 5. After code 63 the search starts at bit 0 of the next word, where the mask removes
        // nothing.
        uint64_t rest = words[i] & ~(Bit(from) - 1);
        while (rest == 0) {
            if (++i == WordCount)
                return -1;
            rest = words[i];
        }
        return static_cast<Code>(i * 64 + std::countr_zero(rest));
    }
    constexpr CIterator begin() const { return {*this, First()}; }
    constexpr CIterator end() const { return {*this, -1}; }

    constexpr Set& operator|=(const Set& other) {
        for (int i = 0; i < WordCount; i++)
            words[i] |= other.words[i];
        // The cast holds only because `Set` derives from this base and the object really is a
        // `Set`.
        return static_cast<Set&>(*this);
    }
    constexpr Set& operator&=(const Set& other) {
        for (int i = 0; i < WordCount; i++)
            words[i] &= other.words[i];
        return static_cast<Set&>(*this);
    }
    constexpr Set& operator-=(const Set& other) {
        for (int i = 0; i < WordCount; i++)
            words[i] &= ~other.words[i];
        return static_cast<Set&>(*this);
    }
    friend constexpr Set operator|(Set a, const Set& b) { return a |= b; }
    friend constexpr Set operator&(Set a, const Set& b) { return a &= b; }
    friend constexpr Set operator-(Set a, const Set& b) { return a -= b; }
    friend constexpr bool operator==(const Set& a, const Set& b) { return a.Compare(b) == 0; }

    /// A total order, -1, 0 or 1: that of the first differing byte of the bitmaps, eight codes to a byte.
    constexpr int Compare(const Set& other) const {
        for (int i = 0; i < WordCount; i++) {
            if (words[i] != other.words[i]) {
                // Rounding the lowest differing bit down to a multiple of 8 selects its byte. {8}
                // sorts before {0}: they differ first in byte 0, which is 0 against 1, although as
                // whole words 256 is greater than 1.
                const uint64_t byte = uint64_t{0xFF} << (std::countr_zero(words[i] ^ other.words[i]) & ~7);
                return (words[i] & byte) < (other.words[i] & byte) ? -1 : 1;
            }
        }
        return 0;
    }

private:
    // Whole words leave no spare bits above the capacity, so counting and comparing need no mask.
    static_assert(Capacity % 64 == 0);
    static constexpr int WordCount = Capacity / 64;

    uint64_t words[WordCount] = {};

    // The cast turns a negative code into a huge one, so a single comparison rejects both ends.
    static constexpr bool IsInRange(int code) { return static_cast<unsigned>(code) < Capacity; }
    static constexpr uint64_t Bit(int code) { return uint64_t{1} << (code & 63); }
};

}  // namespace Cvx
