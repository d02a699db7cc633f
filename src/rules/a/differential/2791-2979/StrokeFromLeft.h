#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Where a ray from the left meets the stroke of the upper left, and the stretch that runs from the bottom up to that
/// place, below the middle of the stroke; undefined when there is no such stretch.
struct CStrokeFromLeft {
    bool meetsStroke = false;
    CSingleContourPart below;
};

/// Once the ray at a fraction of the height meets the upper left's stroke, pushes how far that stroke's inner side
/// lies right of the upper left, in pens. Nothing is pushed when the ray meets another piece or none.
CStrokeFromLeft PushStrokeFromLeft(CDiffRun& run, CFixedNumber fraction);

}  // namespace Draveth::Rules
