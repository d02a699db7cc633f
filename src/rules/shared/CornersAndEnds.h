#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The side of the image whose half and ends are compared.
enum class SideOfEnds { Left, Right };

/// How far the bottom of the half on `side` lies below the lower end of that side (sought in the bottom half) and how
/// far that end reaches out past it; then how far the upper end (sought in `upperEnds`) lies below the half's top and
/// how far it reaches out past it. All four in the height inside the margins.
void PushHalfEndsAgainstSideEnds(CDiffRun& run, SideOfEnds side, CImageRect upperEnds);

}  // namespace Draveth::Rules
