#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The tops toward the upper left and the upper right.
struct CTwoTops {
    CContourPixel left;
    CContourPixel right;
};

/// After the distances and the weights, whether the tops toward the upper left and the upper right lie on one piece,
/// and whether the two tops nearest the top do.
CTwoTops PushWhetherTopsJoin(CDiffRun& run);

}  // namespace Draveth::Rules
