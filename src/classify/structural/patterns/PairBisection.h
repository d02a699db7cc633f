#pragma once

#include <iterator>

#include "classify/patterns/PatternId.h"

namespace Draveth {

/// The position of a record with exactly these ids in records sorted by ids, or -1. The halving stops at the first
/// record it meets with the ids: where a file holds a pair more than once, that record, which need not be the first of
/// them, is the one that is run and scored.
template <class Records, class IdsOf>
int BisectByIds(const Records& records, CPatternIdPair ids, IdsOf idsOf) {
    int low = 0;
    int high = static_cast<int>(std::size(records));
    while (low < high) {
        const int middle = (low + high) / 2;
        const CPatternIdPair found = idsOf(records[middle]);
        if (found < ids)
            low = middle + 1;
        else if (ids < found)
            high = middle;
        else
            return middle;
    }
    return -1;
}

}  // namespace Draveth
