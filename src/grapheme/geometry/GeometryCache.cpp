/*
 * Remembers the results of combining a zone with a modifier and of subtracting two zones, so that
 * each is computed only when its operands are first met. A lookup hashes the two operand addresses
 * to a bucket and compares the full pointers there; a miss computes the result and stores it.
 * Binding only marks a session and lookups do not check it, while clearing ends the life of all
 * references handed out.
 */
#include "grapheme/geometry/GeometryCache.h"

#include <bit>

namespace Draveth {
namespace {

/// The low 32 bits of where an operand lies.
uint32_t PlaceOf(const void* key) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key));
}

}  // namespace

template <class Second>
uint32_t CContextGeometryCache<Second>::BucketOf(const void* firstKey, const void* secondKey) const {
    const uint32_t first = PlaceOf(firstKey), second = PlaceOf(secondKey);
    // Without the rotation, swapped operands would share a bucket and equal addresses would all
    // fall into bucket 0. With `FirstRotated`, places 0x00010002 and 0x00030004 give bucket 4096,
    // and swapped 8167.
    const uint32_t mixed =
        order == GeometryKeyOrder::FirstRotated ? std::rotl(first, 16) ^ second : std::rotl(second, 16) ^ first;
    return mixed % BucketCount;
}

template <class Second>
const CGeometryZone* CContextGeometryCache<Second>::Find(const CGeometryZone& first, const Second& second) const {
    for (const CEntry& entry : buckets[BucketOf(&first, &second)]) {
        if (entry.firstKey == &first && entry.secondKey == &second && entry.record)
            return &entry.record->value;
    }
    return nullptr;
}

template <class Second>
const CGeometryZone& CContextGeometryCache<Second>::Insert(const CGeometryZone& first, const Second& second,
                                                           const CGeometryZone& result) {
    // A deque leaves its elements in place as it grows, so the pointers in the entries and the
    // references held by callers stay valid. No search for an existing entry is made here; callers
    // try `Find` first.
    const CRecord& record = records.emplace_back(CRecord{result});
    const uint32_t index = BucketOf(&first, &second);
    Cvx::CFastArray<CEntry, 1>& bucket = buckets[index];
    // Listing a bucket only while it is empty keeps its index in the list once.
    if (bucket.empty())
        usedBuckets.push_back(index);
    bucket.push_back({&first, &second, &record});
    return record.value;
}

template <class Second>
void CContextGeometryCache<Second>::Bind() {
    CVX_ASSERT(!isBound);
    isBound = true;
}

template <class Second>
void CContextGeometryCache<Second>::Clear() {
    // A bucket left out here would keep entries that point to destroyed records.
    for (const uint32_t index : usedBuckets)
        buckets[index].clear();
    usedBuckets = {};
    records.clear();
    isBound = false;
}

// The member templates are defined in this source file, so a cache for another operand type needs
// its own instantiation here.
template class CContextGeometryCache<CZoneModifier>;
template class CContextGeometryCache<CGeometryZone>;

CContextGeometryCache<CZoneModifier>& GeometryCombinationCache() {
    static CContextGeometryCache<CZoneModifier> cache(GeometryKeyOrder::FirstRotated);
    return cache;
}

CContextGeometryCache<CGeometryZone>& GeometryDifferenceCache() {
    static CContextGeometryCache<CGeometryZone> cache(GeometryKeyOrder::SecondRotated);
    return cache;
}

// The modifier must stay in place and unchanged until the clear: another one later at the same
// address would get the old result.
const CGeometryZone& GetGeometryCacheEntry(const CGeometryZone& zone, const CZoneModifier& modifier) {
    CContextGeometryCache<CZoneModifier>& cache = GeometryCombinationCache();
    if (const CGeometryZone* known = cache.Find(zone, modifier))
        return *known;
    return cache.Insert(zone, modifier, CombineGeometry(zone, modifier));
}

const CGeometryZone& GetGeometryDifference(const CGeometryZone& a, const CGeometryZone& b) {
    CContextGeometryCache<CGeometryZone>& cache = GeometryDifferenceCache();
    if (const CGeometryZone* known = cache.Find(a, b))
        return *known;
    return cache.Insert(a, b, SubtractGeometry(a, b));
}

void BindGeometryCaches() {
    GeometryCombinationCache().Bind();
    GeometryDifferenceCache().Bind();
}

void ClearGeometryCaches() {
    // The caches are emptied together because a result of one may be an operand in the other,
    // whose entries would then be keyed by an address that can be reused.
    GeometryCombinationCache().Clear();
    GeometryDifferenceCache().Clear();
}

}  // namespace Draveth
