#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// From a point a fraction of the way along the top side to the lower right corner, with the corners checked.
CImageRect FromTopToLowerRight(const CImageView& image, CFixedNumber along);

/// From a point a fraction of the way along the top side to one a fraction of the way down the right side, with the
/// corners checked.
CImageRect FromTopToRightSide(const CImageView& image, CFixedNumber along, CFixedNumber down);

}  // namespace Draveth::Rules
