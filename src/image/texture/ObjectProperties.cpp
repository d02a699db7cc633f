#include "image/texture/ObjectProperties.h"

namespace Draveth {

CImageObjectPropertiesCalculator::CImageObjectPropertiesCalculator(std::span<const CSimpleConnArea> objects,
                                                                   int maxWeight, int maxSize)
    : weights(0, 4 * maxWeight), sizes(0, 4 * maxSize) {
    for (const CSimpleConnArea& object : objects) {
        ++weights[std::min(object.weight, weights.High())];
        ++sizes[std::min(object.Size(), sizes.High())];
        if (object.IsWithin(maxWeight, maxSize))
            smallWeight += object.weight;
    }
}

int CImageObjectPropertiesCalculator::GetWeightLimit() const {
    return FindModeEnd(weights);
}

int CImageObjectPropertiesCalculator::GetSizeLimit() const {
    return FindModeEnd(sizes);
}

int FindModeEnd(const CIntHistogram& histogram) {
    const int mode = histogram.ArgMax(histogram.Low(), histogram.High());
    const int peak = histogram.Bin(mode);
    const int end = histogram.FindBelow(mode, histogram.High(), peak / 100);
    int valley = histogram.FindRise(mode, end, 0);
    while (valley < end) {
        const int nextPeak = histogram.FindFall(valley, end, 0);
        const int floor = 5 * histogram.Bin(valley);
        if (floor <= peak && (nextPeak - valley >= 3 || floor <= histogram.Bin(nextPeak)))
            break;
        valley = histogram.FindRise(nextPeak, end, 0);
    }
    return valley;
}

}  // namespace Draveth
