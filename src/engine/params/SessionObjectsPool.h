#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/corvix/Assert.h"

namespace Draveth {

/// Shared entries under small ids, each with a count of its uses. Ids start at 1 and are given out again once free.
/// An entry that leaves the pool is handed to the caller, who may have to do more than delete it.
template <class Entry>
class CSessionObjectsPool {
public:
    /// Counts one more use of the first entry that `matches`, or else of the one that `make` returns. Gives its id.
    template <class Matches, class Make>
    int Acquire(Matches matches, Make make) {
        auto slot = std::ranges::find_if(slots, [&](const CSlot& s) { return s.entry && matches(*s.entry); });
        if (slot == slots.end()) {
            std::unique_ptr<Entry> entry = make();
            slot = std::ranges::find_if(slots, [](const CSlot& s) { return !s.entry; });
            if (slot == slots.end())
                slot = slots.emplace(slot);
            slot->entry = std::move(entry);
        }
        slot->uses++;
        return static_cast<int>(slot - slots.begin()) + 1;
    }

    /// Counts one use less. Gives the entry after its last use, unless it is to be kept.
    [[nodiscard]] std::unique_ptr<Entry> Release(int id, bool keep = false) {
        CVX_ASSERT(IsUsed(id));
        return --slots[id - 1].uses == 0 && !keep ? Remove(id) : nullptr;
    }

    /// Gives the entry whatever its uses.
    [[nodiscard]] std::unique_ptr<Entry> Remove(int id) {
        slots[id - 1].uses = 0;
        return std::move(slots[id - 1].entry);
    }

    bool Has(int id) const { return id >= 1 && id <= std::ssize(slots) && slots[id - 1].entry; }
    bool IsUsed(int id) const { return Has(id) && slots[id - 1].uses > 0; }
    Entry& Get(int id) const {
        CVX_ASSERT(Has(id));
        return *slots[id - 1].entry;
    }

    /// The ids of all entries, in ascending order.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (int id = 1; id <= std::ssize(slots); id++)
            if (Has(id))
                ids.push_back(id);
        return ids;
    }

private:
    struct CSlot {
        std::unique_ptr<Entry> entry;
        int uses = 0;
    };

    std::vector<CSlot> slots;
};

}  // namespace Draveth
