/*
 * Gathers the weights and sizes of finished objects as a traversal hands them over, and afterwards
 * reads from their histograms where the commonest kind ends. The limits mean something only once
 * the traversal is complete.
 */
#include "image/texture/ObjectProperties.h"

namespace Draveth {

void CSmallImageObjectCounter::ProcessObjects(std::span<const CSimpleConnArea> objects) {
    for (const CSimpleConnArea& object : objects)
        if (determinant.IsSmall(object))
            smallWeight += object.weight;
}

CImageObjectPropertiesCalculator::CImageObjectPropertiesCalculator(int maxWeight, int maxSize)
    : CSmallImageObjectCounter(maxWeight, maxSize), weightHistogram(0, 4 * maxWeight), sizeHistogram(0, 4 * maxSize) {}

void CImageObjectPropertiesCalculator::ProcessObjects(std::span<const CSimpleConnArea> objects) {
    for (const CSimpleConnArea& object : objects) {
        // Heavier objects pile up in the last bin instead of indexing past it.
        ++weightHistogram[std::min(object.weight, weightHistogram.High())];
        ++sizeHistogram[std::min(object.Size(), sizeHistogram.High())];
    }
    // This override replaces the base's, so without the call SmallWeight would stay 0.
    CSmallImageObjectCounter::ProcessObjects(objects);
}

int CImageObjectPropertiesCalculator::GetWeightLimit() const {
    return FindModeEnd(weightHistogram);
}

int CImageObjectPropertiesCalculator::GetSizeLimit() const {
    return FindModeEnd(sizeHistogram);
}

int FindModeEnd(const CIntHistogram& histogram) {
    const int mode = histogram.ArgMax(histogram.Low(), histogram.High());
    const int peak = histogram.Bin(mode);
    const int end = histogram.FindBelow(mode, histogram.High(), peak / 100);
    int valley = histogram.FindRise(mode, end, 0);
    while (valley < end) {
        const int nextPeak = histogram.FindFall(valley, end, 0);
        const int floor = 5 * histogram.Bin(valley);
        // A valley counts if it is at most a fifth of the peak and the next rise is 3 bins long or
        // climbs to five times the valley. With peak 1000 and valley 150, a rise of 2 bins must
        // reach 750.
        if (floor <= peak && (nextPeak - valley >= 3 || floor <= histogram.Bin(nextPeak)))
            break;
        valley = histogram.FindRise(nextPeak, end, 0);
    }
    return valley;
}

}  // namespace Draveth
