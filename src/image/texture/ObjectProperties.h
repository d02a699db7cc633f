#pragma once

#include "image/measure/IntHistogram.h"
#include "image/texture/ConnectedObjects.h"

namespace Draveth {

/// Sums the weight of the small objects that it is handed.
class CSmallImageObjectCounter : public CConnectedObjectsProcessor {
public:
    CSmallImageObjectCounter(int maxWeight, int maxSize) : determinant{maxWeight, maxSize} {}

    void ProcessObjects(std::span<const CSimpleConnArea> objects) override;

    const CSmallObjectDeterminant& Determinant() const { return determinant; }
    /// The weight of all the small objects.
    int SmallWeight() const { return smallWeight; }

private:
    CSmallObjectDeterminant determinant;
    int smallWeight = 0;
};

/// How heavy and how large the commonest kind of the objects that it is handed gets.
class CImageObjectPropertiesCalculator final : public CSmallImageObjectCounter {
public:
    /// Objects within both limits are small; beyond four times a limit they are no longer told apart.
    CImageObjectPropertiesCalculator(int maxWeight, int maxSize);

    void ProcessObjects(std::span<const CSimpleConnArea> objects) override;

    int GetWeightLimit() const;
    int GetSizeLimit() const;

private:
    CIntHistogram weightHistogram;
    CIntHistogram sizeHistogram;
};

/// Where the highest peak of a histogram dies away, or a deep valley parts it from a second one.
int FindModeEnd(const CIntHistogram& histogram);

}  // namespace Draveth
