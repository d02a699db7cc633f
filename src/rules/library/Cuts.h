#pragma once

#include "rules/kit/RuleRun.h"

// What takes a scratch image with the character's frame.

namespace Draveth::Rules {

/// A copy of an image with a white band cut along a segment. The band's width is rounded up to whole pixels.
CImageView DeriveImageAlongSegment(const CRuleRun& run, const CImageView& image, CImageSegment segment,
                                   CFixedNumber width);

/// The deepest dent in what a contour encloses. It serves for holes too.
CFixedNumber RegionHullDeviation(const CRuleRun& run, const COneContourPart& contour);

}  // namespace Draveth::Rules
