#include "rules/kit/UnitSlot.h"

// The last unit of the module: an entry that runs nothing, and the numbered slots of the geometry library that the
// decision rules call by name (the library itself lives beside the kit).

namespace Draveth::Rules {

namespace {

constexpr CUnitSlot Rows[] = {
    {4131, EmptyUnitEntry},  // runs nothing
    {4132, CalledDirectly},  // PerpendicularOffset
    {4133, CalledDirectly},  // LastInkExitAlongRay
    {4134, CalledDirectly},  // LineIntersection
    {4135, CalledDirectly},  // MeasureAroundExtremePixel
    {4136, CalledDirectly},  // MeasureAroundConcavityPixel
    {4137, CalledDirectly},  // RegionHullDeviation
    {4138, CalledDirectly},  // the peak walk's steps, inside ContourPartExtremePixel
    {4139, CalledDirectly},  // ditto
    {4140, CalledDirectly},  // ditto
    {4141, CalledDirectly},  // ditto
    {4142, CalledDirectly},  // the highest peak from a pixel on, inside ContourPartExtremePixel
    {4143, CalledDirectly},  // the highest peak of a stretch, inside ContourPartExtremePixel
    {4144, CalledDirectly},  // ContourPartExtremePixel
    {4145, CalledDirectly},  // DeriveImageAlongSegment
};

}  // namespace

extern const CUnitTable RulesA4131To4145 = Rows;

}  // namespace Draveth::Rules
