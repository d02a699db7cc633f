#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "classify/patterns/RecVariant.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

class CGridSet;
class CRecResult;

/// A variant in a list, with a word for whoever made or orders the list: the user pattern that matched, or
/// the score by which the entry above wins.
struct CRecVariantEntry : CRecVariant {
    intptr_t tag = 0;

    CRecVariantEntry() = default;
    CRecVariantEntry(const CRecVariant& variant, intptr_t tag = 0) : CRecVariant(variant), tag(tag) {}
};

inline constexpr int RecVariantListRoom = 32;

/// The readings of one piece while the classifiers work on it.
class CRecVariantList : public Cvx::CFastArray<CRecVariantEntry, RecVariantListRoom> {
public:
    int Count() const { return static_cast<int>(size()); }
    /// Empties the list and gives back any heap room it took.
    void Reset() { *this = CRecVariantList(); }
    /// Room for `capacity` entries; a small capacity moves the entries back into the inline room.
    void Reserve(int capacity);
    void InsertAt(const CRecVariantEntry& entry, int index);
    void RemoveAt(int index);
    /// Appends a reading of the grapheme with nothing else filled.
    CRecVariantEntry& Append(Grapheme grapheme, RecVariantFlags flags = {});

    /// Stable sort by CompareRecVariants.
    void Sort();
    /// Sorts, merges equal readings into the strongest, drops those below the minimum weight and clears the tags.
    void Normalize(int minWeight);
    /// Inserts by weight. Of two equal readings only the heavier stays; nothing is merged.
    void Insert(const CRecVariantEntry& entry);
    void AssignFrom(const CRecResult& result);

    void KeepFirst(int count);
    void KeepOnly(const CGridSet& graphemes);
    void RemoveAllOf(const CGridSet& graphemes);
    /// Lowers each weight to at most its predecessor's minus one.
    void MakeWeightsDecreasing();
};

/// The best readings of a recognised piece, heaviest first.
class CRecResult {
public:
    static constexpr int MaxCount = 8;

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    const CRecVariantEntry& operator[](int index) const {
        CVX_ASSERT(index >= 0 && index < count);
        return entries[index];
    }
    CRecVariantEntry& operator[](int index) {
        CVX_ASSERT(index >= 0 && index < count);
        return entries[index];
    }
    const CRecVariantEntry* begin() const { return entries.data(); }
    const CRecVariantEntry* end() const { return entries.data() + count; }
    CRecVariantEntry* begin() { return entries.data(); }
    CRecVariantEntry* end() { return entries.data() + count; }

    /// Inserts by weight, dropping the weakest of a full result. A weaker equal reading is merged into the new one.
    void Add(const CRecVariantEntry& entry);
    /// Inserts at a given place, dropping the last entry of a full result.
    void InsertAt(const CRecVariantEntry& entry, int index);
    void RemoveAt(int index);
    void KeepFirst(int newCount) { count = std::min(count, newCount); }
    void Reset() { count = 0; }
    void AddToWeights(int delta) {
        for (CRecVariant& reading : *this)
            reading.weight = static_cast<int16_t>(reading.weight + delta);
    }
    void AssignFrom(const CRecVariantList& list);

    /// The index of the first entry of the grapheme, whatever its marks, or -1.
    int FindGrapheme(Grapheme grapheme) const;
    bool HasAnyOf(const CGridSet& graphemes) const;

private:
    int count = 0;
    std::array<CRecVariantEntry, MaxCount> entries;
};

}  // namespace Draveth
