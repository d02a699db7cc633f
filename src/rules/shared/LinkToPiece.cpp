/*
 * Measures the gap between two pieces, but only when the link's middle lies left of the other
 * piece's centre and on the side that `fromBelow` picks.
 */
#include "rules/shared/LinkToPiece.h"

namespace Draveth::Rules {

void PushLinkToPiece(CDiffRun& run, const CConnectedContour& piece, const CConnectedContour& other, bool fromBelow) {
    const CImageSegment link = piece.DistanceToWholeContour(other);
    const CPlace middle = link.PointAt(512_fx);
    const CPlace centre = other.OuterRect().Center();
    // Rows grow downwards, so the larger Y is the lower place.
    const bool isOnNearSide = fromBelow ? middle.Y() > centre.Y() : centre.Y() > middle.Y();
    if (isOnNearSide && centre.X() > middle.X()) {
        // The flag takes the bare length, the ratio a pixel more: with a pen of 6, a link of 2
        // gives true and 3/6.
        run.PushFlag(link.LengthFixed() < 512_fx * run.PenWidth());
        run.PushRatio(link.LengthFixed() + 1_px, run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace Draveth::Rules
