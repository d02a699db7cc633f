#pragma once

#include "rules/kit/ImageView.h"

// The commonest features: a measure of a stretch in some unit, or Unmeasured when there is no such stretch.

namespace Draveth::Rules {

/// In place of a number that the image does not have: `run.PushNumber(bay ? Depth(bay) / pen : Unmeasured)`.
inline constexpr CFixedNumber Unmeasured = CFixedNumber::FromRaw(INT32_MIN);

/// The deepest white bay whose bottom points in a direction.
CFixedNumber BayRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The longest tip of a stroke that points in a direction.
CFixedNumber TipRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The greater of the two: MaxConcavityDepth.
CFixedNumber ConcavityRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The width between the rims of the deepest concavity, whichever way it bends; the direction is a multiple of 90.
CFixedNumber OpeningRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The deepest white dent in the stretch's hull; with a threshold, the sum of all deeper than that.
CFixedNumber DentRatio(const CSingleContourPart& stretch, CFixedNumber unit, CFixedNumber threshold = NoThreshold);
/// How far the stretch sinks from its chord into the ink: ChordDeviationPos.
CFixedNumber SagRatio(const CSingleContourPart& stretch, CFixedNumber unit);
/// How far it swells out of it: ChordDeviationNeg.
CFixedNumber BulgeRatio(const CSingleContourPart& stretch, CFixedNumber unit);

/// How far below the middle of the image the deepest bay of a side lies, in the ink's heights. Unmeasured unless it is
/// deeper than a pixel. The side must be defined.
CFixedNumber BayLevel(const CImageView& image, const CSingleContourPart& side, int direction);

}  // namespace Draveth::Rules
