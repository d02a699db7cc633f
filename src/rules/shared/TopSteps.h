#pragma once

#include "rules/kit/DiffRun.h"

// Steps on the pieces at the top and on the holes below them that several rules take alike.

namespace Draveth::Rules {

/// For a tall piece with a hole that holds `lowerRight`: the bay between where rays from the middle of the hole leave
/// the ink downwards, on that piece, and to the right, when the second lies level with the top of the bay.
void PushBayBetweenRaysFromHole(CDiffRun& run, const CContourPixel& lowerRight, CFixedNumber unit);

/// How far the bottom right lies right of and above the lower right, in widths, and the bay below the hole of a tall
/// piece that holds the lower right; then the pair measures.
void PushLowerRightAndBayBelowHole(CDiffRun& run);

/// Whether two pieces are lower than three tenths of the height and of like length: their lengths differ by less than
/// the shorter one.
bool AreLikeLowPieces(const CDiffRun& run, const CContourPixel& first, const CContourPixel& second);

/// For a piece at the top that is apart from the bottom and at least three pixels high: its dent, how much lower its
/// left end lies than its right end and how far right of the top, over its height, and the sag of the side between
/// them. A top that is also its right end is the second reading, and then true is returned.
bool SettlesByTallTopPieceOrPushesIt(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom);

/// How far apart the upper ends lie and the bay from above between them, in pens; three low pieces apart, the bottom
/// one under three fifths of the height, are the second reading, and then true is returned. For bold type, the angle
/// between the two sides that fall from the upper ends of one piece apart from the bottom.
bool SettlesByUpperEndsOrPushesThem(CDiffRun& run);

/// For a low piece holding both upper ends apart from the bottom, its height for its width and how far the bay from
/// above in its top lies right of the arch in its underside; for a low piece at the upper left alone, its spread along
/// the two diagonals. Three features.
void PushLowUpperPiece(CDiffRun& run);

/// The contours among which the upper ends are sought again when there are three pieces.
using COthersOf = CMultipleContourParts (*)(const COneContourPart& part);

/// How far apart the tops of the upper ends lie; three pieces apart are the first reading. For a wide piece holding
/// both upper ends apart from the bottom: the sag of its top, the deepest bend of its underside and how much deeper
/// that is than the deepest bend of its top, in pens; the two bends at one level in a piece not thinner than the pen
/// are the first reading. Then the pair measures.
void PushArchesOfUpperEnds(CDiffRun& run, COthersOf othersOf);

}  // namespace Draveth::Rules
