/*
 * Answers a repeated query from a ring of recent results instead of searching the patterns again.
 */
#include "classify/omnifont/OmnifontSearches.h"

#include "classify/patterns/CommonPatterns.h"

namespace Draveth {

CCandidateList COmnifontSearches::Find(const CCommonPatterns& core, const CQuery& query, int bound) {
    uint32_t hash = 2166136261u;
    for (const uint8_t value : query)
        hash = (hash ^ value) * 16777619u;
    for (size_t i = 0; i < hashes.size(); i++) {
        const CEntry& entry = entries[i];
        // The hash covers the query alone and may collide, hence the full comparison.
        if (hashes[i] == hash && entry.core == &core && entry.bound == bound && entry.query == query)
            return entry.candidates;
    }
    const CEntry found{&core, bound, query, core.FindCandidates(query, bound)};
    if (entries.size() < Capacity) {
        entries.push_back(found);
        hashes.push_back(hash);
    } else {
        entries[next] = found;
        hashes[next] = hash;
        // After 127 comes 0, so the oldest entry goes first, however often it was found.
        next = (next + 1) % Capacity;
    }
    return found.candidates;
}

// Entries know a set by address only, so they would outlive a change to its records.
void COmnifontSearches::Clear() {
    entries.clear();
    hashes.clear();
    next = 0;
}

}  // namespace Draveth
