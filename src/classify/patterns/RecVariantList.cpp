/*
 * Ranks, merges and trims the readings of a piece. The working list may be filled in any order and
 * is put in rank by Sort or Normalize, while its Insert and the result's Add find a place by
 * weight and so need entries already in falling weight. Both treat a grapheme with different
 * position marks as separate readings. The result holds its entries in a fixed array and shifts
 * them by hand, so a new entry can push the last one out.
 */
#include "classify/patterns/RecVariantList.h"

#include <utility>

#include "grapheme/GridSet.h"

namespace Draveth {

namespace {

template <class Entries>
int FindReading(const Entries& entries, const CRecVariant& variant) {
    const auto found = std::ranges::find_if(entries, [&](const CRecVariant& e) { return e.IsSameReading(variant); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

/// The place after all entries that weigh at least as much.
template <class Entries>
int PlaceForWeight(const Entries& entries, int weight) {
    // Stops at the first lighter entry, so the entries must be in falling weight: among 50, 40, 30
    // a new 40 gets place 2, behind its equal.
    const auto found = std::ranges::find_if(entries, [&](const CRecVariant& e) { return e.weight < weight; });
    return static_cast<int>(found - entries.begin());
}

using COrder = Cvx::CFastArray<const CRecVariantEntry*, 128>;

/// Variants without a common block rank equal, so the ranking is no strict weak order, and the result depends on
/// this being an insertion sort.
COrder RankedOrder(const CRecVariantList& list) {
    COrder order(list.size());
    const CRecVariantEntry** ranked = order.data();
    for (int next = 0; next < list.size(); next++) {
        const CRecVariantEntry* entry = &list[next];
        int place = next;
        // An entry moves up only past those it strictly beats, so ties keep their list order.
        for (; place > 0 && CompareRecVariants(*ranked[place - 1], *entry) > 0; place--)
            ranked[place] = ranked[place - 1];
        ranked[place] = entry;
    }
    return order;
}

}  // namespace

void CRecVariantList::Reserve(int capacity) {
    if (capacity > RecVariantListRoom)
        return reserve(capacity);
    // The inline room holds only 32 entries, so a longer list stays where it is: moving it would drop readings.
    if (size() > RecVariantListRoom)
        return;
    CRecVariantList inlined;
    inlined.assign(begin(), end());
    *this = std::move(inlined);
}

void CRecVariantList::InsertAt(const CRecVariantEntry& entry, int index) {
    insert(begin() + index, entry);
}

void CRecVariantList::RemoveAt(int index) {
    erase(begin() + index);
}

CRecVariantEntry& CRecVariantList::Append(Grapheme grapheme, RecVariantFlags flags) {
    CRecVariantEntry& entry = emplace_back();
    entry.grapheme = grapheme;
    entry.flags = flags;
    return entry;
}

void CRecVariantList::Sort() {
    CRecVariantList sorted;
    sorted.reserve(size());
    for (const CRecVariantEntry* entry : RankedOrder(*this))
        sorted.push_back(*entry);
    // The ranking points into this list, so it may be overwritten only once the copies are
    // complete.
    assign(sorted.begin(), sorted.end());
}

void CRecVariantList::Normalize(int minWeight) {
    CRecVariantList kept;
    for (const CRecVariantEntry* entry : RankedOrder(*this)) {
        // The strongest of equal readings comes first, and the later ones are merged before the
        // minimum is tested: with a minimum of 20, a reading at 10 still lends its blocks to an
        // equal one at 40, but alone it is dropped.
        if (const int stronger = FindReading(kept, *entry); stronger >= 0)
            MergeRecVariant(kept[stronger], *entry);
        else if (entry->weight >= minWeight)
            kept.emplace_back(*entry).tag = 0;
    }
    assign(kept.begin(), kept.end());
}

void CRecVariantList::Insert(const CRecVariantEntry& entry) {
    if (const int same = FindReading(*this, entry); same >= 0) {
        if ((*this)[same].weight >= entry.weight)
            return;
        RemoveAt(same);
    }
    InsertAt(entry, PlaceForWeight(*this, entry.weight));
}

void CRecVariantList::AssignFrom(const CRecResult& result) {
    assign(result.begin(), result.end());
}

void CRecVariantList::KeepFirst(int count) {
    erase(begin() + std::min(count, size()), end());
}

void CRecVariantList::KeepOnly(const CGridSet& graphemes) {
    erase(std::remove_if(begin(), end(), [&](const CRecVariant& e) { return !graphemes.Has(e.grapheme); }), end());
}

void CRecVariantList::RemoveAllOf(const CGridSet& graphemes) {
    erase(std::remove_if(begin(), end(), [&](const CRecVariant& e) { return graphemes.Has(e.grapheme); }), end());
}

void CRecVariantList::MakeWeightsDecreasing() {
    // Compares with the predecessor's already lowered weight, so 50, 50, 49 becomes 50, 49, 48; a
    // weight may fall below zero.
    for (int i = 1; i < size(); i++)
        (*this)[i].weight = static_cast<int16_t>(std::min<int>((*this)[i].weight, (*this)[i - 1].weight - 1));
}

void CRecResult::Add(const CRecVariantEntry& entry) {
    CRecVariantEntry added = entry;
    if (const int same = FindReading(*this, entry); same >= 0) {
        if (entries[same].weight >= entry.weight)
            return;
        // Merging has to come before RemoveAt, which shifts the later entries over the weaker one.
        MergeRecVariant(added, entries[same]);
        RemoveAt(same);
    }
    // In a full result whose lightest entry weighs 20, a new reading of 20 gets place 8 and is
    // dropped.
    if (const int place = PlaceForWeight(*this, added.weight); place < MaxCount)
        InsertAt(added, place);
}

void CRecResult::InsertAt(const CRecVariantEntry& entry, int index) {
    const CRecVariantEntry copy = entry;  // It may be one of those that move.
    // Frees the slot that the shift writes to: a full result goes from 8 entries to 7, so index 7
    // then appends.
    KeepFirst(MaxCount - 1);
    CVX_ASSERT(index >= 0 && index <= count);
    std::copy_backward(begin() + index, end(), end() + 1);
    entries[index] = copy;
    count++;
}

void CRecResult::RemoveAt(int index) {
    CVX_ASSERT(index >= 0 && index < count);
    std::copy(begin() + index + 1, end(), begin() + index);
    count--;
}

// Takes the leading entries as they stand, so the list must already be ranked for the result to be
// heaviest first.
void CRecResult::AssignFrom(const CRecVariantList& list) {
    count = std::min(MaxCount, list.size());
    std::copy_n(list.begin(), count, begin());
}

int CRecResult::FindGrapheme(Grapheme grapheme) const {
    const auto found = std::ranges::find(*this, grapheme, &CRecVariant::grapheme);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

bool CRecResult::HasAnyOf(const CGridSet& graphemes) const {
    return std::ranges::any_of(*this, [&](const CRecVariant& entry) { return graphemes.Has(entry.grapheme); });
}

}  // namespace Draveth
