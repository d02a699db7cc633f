#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/tongara/Names.h"

namespace Tongara {

/// The rows of two name tables by the hash of the name, for a constant that the compiler makes: a look-up costs a hash
/// and a comparison or two instead of a binary search of each table. A name of the first table hides the same name in
/// the second, as in a search of the two in turn.
template <class Row, size_t FirstCount, size_t SecondCount>
class CNameIndex {
public:
    using Code = decltype(Row::code);

    constexpr CNameIndex(const Row (&firstRows)[FirstCount], const Row (&secondRows)[SecondCount])
        : firstRows(firstRows), secondRows(secondRows) {
        for (size_t index = 0; index < RowCount; index++) {
            const std::string_view name = RowAt(index).name;
            size_t slot = SlotOf(name);
            while (slots[slot] != 0 && RowAt(slots[slot] - 1).name != name)
                slot = NextSlot(slot);
            if (slots[slot] == 0)
                slots[slot] = static_cast<uint16_t>(index + 1);
        }
    }

    /// 0 for a name that neither table has.
    constexpr Code Find(std::string_view name) const {
        for (size_t slot = SlotOf(name); slots[slot] != 0; slot = NextSlot(slot))
            if (CompareNames(RowAt(slots[slot] - 1).name, name) == 0)
                return RowAt(slots[slot] - 1).code;
        return 0;
    }

private:
    static constexpr size_t RowCount = FirstCount + SecondCount;
    static_assert(RowCount < UINT16_MAX);
    /// At most half full, so that few names probe more than one slot.
    static constexpr size_t SlotCount = std::bit_ceil(2 * RowCount);

    const Row* firstRows;
    const Row* secondRows;
    /// One more than the index of a row, counting the first table's rows before the second's; 0 for an empty slot.
    std::array<uint16_t, SlotCount> slots = {};

    constexpr const Row& RowAt(size_t index) const {
        return index < FirstCount ? firstRows[index] : secondRows[index - FirstCount];
    }
    static constexpr size_t SlotOf(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char character : name)
            hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
        return hash & (SlotCount - 1);
    }
    static constexpr size_t NextSlot(size_t slot) { return (slot + 1) & (SlotCount - 1); }
};

}  // namespace Tongara
