#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "grapheme/geometry/ZoneArithmetic.h"
#include "platform/corvix/FastArray.h"

// The results of zone arithmetic, remembered for a session. The same zone of a translation table is combined with the
// same modifier for every letter of every word, so a result is found by where its operands lie.
namespace Draveth {

/// Which operand's place is turned round in the bucket number.
enum class GeometryKeyOrder { FirstRotated, SecondRotated };

/// Results remembered by the places of their two operands. Asking twice with the same objects gives the same record;
/// asking with the operands the other way round, or with equal ones that lie elsewhere, gives one of its own. A record
/// stays until the cache is cleared.
template <class Second>
class CContextGeometryCache {
public:
    /// A prime.
    static constexpr uint32_t BucketCount = 12289;

    explicit CContextGeometryCache(GeometryKeyOrder order) : order(order), buckets(BucketCount) {}
    CContextGeometryCache(const CContextGeometryCache&) = delete;
    CContextGeometryCache& operator=(const CContextGeometryCache&) = delete;

    /// Null when nothing is remembered for these operands.
    const CGeometryZone* Find(const CGeometryZone& first, const Second& second) const;
    /// Remembers a result for these operands and hands out the record that holds it.
    const CGeometryZone& Insert(const CGeometryZone& first, const Second& second, const CGeometryZone& result);

    /// Ties the cache to a recognition session, which clears it when it ends; a cache tied to one already may not be
    /// tied again before that.
    void Bind();
    /// Forgets every result and the session.
    void Clear();
    bool IsBound() const { return isBound; }
    int Size() const { return static_cast<int>(records.size()); }

private:
    /// The operands are known by where they lie: every zone handed here is one of a translation table's, which keep
    /// them in place for the program's life, one of the fixed modifiers, or a result of these caches, which keep
    /// theirs in place until they are cleared.
    struct CRecord {
        CGeometryZone value;
    };
    struct CEntry {
        const void* firstKey;
        const void* secondKey;
        const CRecord* record;
    };

    GeometryKeyOrder order;
    std::vector<Cvx::CFastArray<CEntry, 1>> buckets;
    /// The buckets in use, in the order they were first used, so that a clear touches only those.
    Cvx::CFastArray<uint32_t, 512> usedBuckets;
    std::deque<CRecord> records;
    bool isBound = false;

    uint32_t BucketOf(const void* firstKey, const void* secondKey) const;
};

/// The zone with the modifier applied, remembered.
const CGeometryZone& GetGeometryCacheEntry(const CGeometryZone& zone, const CZoneModifier& modifier);
/// Where an edge in zone `a` may lie relative to one in zone `b`, remembered.
const CGeometryZone& GetGeometryDifference(const CGeometryZone& a, const CGeometryZone& b);

CContextGeometryCache<CZoneModifier>& GeometryCombinationCache();
CContextGeometryCache<CGeometryZone>& GeometryDifferenceCache();

/// Ties both caches to a session that is starting.
void BindGeometryCaches();
/// Empties both caches when a session ends.
void ClearGeometryCaches();

}  // namespace Draveth
