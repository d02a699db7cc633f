#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether the top has a bay deeper than two pixels whose sides both rise from it.
bool HasDeepBayBetweenRisingSides(const CSingleContourPart& top);

/// Whether three pieces are longer than two pixels, the breadth of the top strip, whether the top is one piece, and
/// for a low top piece holding the whole strip its aspect ratio and its dents in pens: five features.
void PushTopStrip(CDiffRun& run);

/// Whether no two of the pixels lie on one piece. The first two are checked before the third.
bool LieOnThreePieces(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third);

/// Whether the two upper corners and the bottom lie on three pieces, the image has three pieces longer than
/// `leastLength`, and the pieces of the upper corners are both lower than 307/1024 of the height and of like length,
/// the longer less than twice the shorter.
bool AreLowTwinsBesideThird(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            const CContourPixel& bottom, const CConnectedContour& leftPiece,
                            const CConnectedContour& rightPiece, CFixedNumber leastLength);
/// The same with three pieces longer than two pixels.
bool AreLowTwinsBesideThird(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            const CContourPixel& bottom, const CConnectedContour& leftPiece,
                            const CConnectedContour& rightPiece);

/// The deepest bay of the right side seen from the left, across the width; undefined without such a side.
void PushBayOfRightSide(CDiffRun& run);

/// For a piece holding both upper corners and apart from the bottom: how far its lower corners lie inside its upper
/// ones, across its width, and how much deeper its underside bends than its upper side, in its height; three
/// features, undefined for any other shape.
void PushTopPieceCornersAndSides(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                                 const CContourPixel& bottom);

}  // namespace Draveth::Rules
