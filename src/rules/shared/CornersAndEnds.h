#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The side of the image whose half, corners and ends are compared.
enum class SideOfEnds { Left, Right };
/// The top or the bottom of the image.
enum class EndOfImage { Top, Bottom };

/// How far the bottom of the half on `side` lies below the lower end of that side (sought in the bottom half) and how
/// far that end reaches out past it; then how far the upper end (sought in `upperEnds`) lies below the half's top and
/// how far it reaches out past it. All four in the height inside the margins.
void PushHalfEndsAgainstSideEnds(CDiffRun& run, SideOfEnds side, CImageRect upperEnds);

/// The corner of the half on `side` towards `end` against the end of the top or the bottom half that lies farthest
/// to that side: how far the end reaches out past the corner, and how far the corner reaches past the end towards
/// `end`, in the height inside the margins.
void PushCornerAgainstEnd(CDiffRun& run, SideOfEnds side, EndOfImage end);

}  // namespace Draveth::Rules
