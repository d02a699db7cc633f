#include "rules/a/differential/1602-1906/Shared.h"

namespace Draveth::Rules {

namespace {

/// The features are taken back, and the pair goes unscored.
constexpr CPairBlock NoFeatures;

constexpr CDiffSlot Rows1660To1662[] = {
    {1660, DistancesThenWeights},
    {1661, DistancesThenOwnRaster},
    {1662, DistancesThenOwnRaster},
};
constexpr CDiffSlot Rows1713[] = {
    {1713, NoFeatures},
};
constexpr CDiffSlot Rows1745To1746[] = {
    {1745, WeightsThenDistances},
    {1746, WeightsThenDistances},
};
constexpr CDiffSlot Rows1866[] = {
    {1866, DistancesThenWeights},
};
constexpr CDiffSlot Rows1885[] = {
    {1885, NoFeatures},
};

}  // namespace

extern constexpr CDiffTable SharedA1660To1662 = Rows1660To1662;
extern constexpr CDiffTable SharedA1713 = Rows1713;
extern constexpr CDiffTable SharedA1745To1746 = Rows1745To1746;
extern constexpr CDiffTable SharedA1866 = Rows1866;
extern constexpr CDiffTable SharedA1885 = Rows1885;

}  // namespace Draveth::Rules
