#pragma once

#include "image/measure/IntHistogram.h"
#include "image/texture/ConnectedObjects.h"

#include <span>

namespace Draveth {

/// How heavy and how large the commonest kind of some objects gets.
class CImageObjectPropertiesCalculator {
public:
    /// Objects within both limits are small; beyond four times a limit they are no longer told apart.
    CImageObjectPropertiesCalculator(std::span<const CSimpleConnArea> objects, int maxWeight, int maxSize);

    int ObjectCount() const { return weights.Sum(weights.Low(), weights.High()); }
    /// The weight of all the small objects.
    int SmallWeight() const { return smallWeight; }
    int GetWeightLimit() const;
    int GetSizeLimit() const;

private:
    CIntHistogram weights;
    CIntHistogram sizes;
    int smallWeight = 0;
};

/// Where the highest peak of a histogram dies away, or a deep valley parts it from a second one.
int FindModeEnd(const CIntHistogram& histogram);

}  // namespace Draveth
