/*
 * Measures the right side's outline and the hole of the piece it lies on; bold type gets one value
 * before the closing pairs, other type four.
 */
#include "rules/shared/UpperRightHoleAndDents.h"

namespace Draveth::Rules {

void PushUpperRightHoleAndDents(CDiffRun& run) {
    if (!run.IsBold())
        run.PushFlag(run.IsBlackAt(run.Center()));
    const auto upperRight = run.Extreme(-60);
    const auto rightSide = Between(upperRight, run.Extreme(80));
    if (run.IsBold()) {
        if (rightSide)
            run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
    }
    if (!run.IsBold()) {
        // Both branches push three values, with undefined ones holding the places of what could
        // not be measured.
        if (rightSide) {
            // A bay as deep as the pen rules the hole out: with a pen of 4 pixels, a bay of 3
            // still lets it be measured and one of 4 does not.
            if (rightSide.ConcavityDepth(180, Bend::Left) < run.PenWidth()) {
                const auto piece = ContourOf(upperRight);
                if (const auto hole = piece.LargestChildContourInRect(piece.BoundingRect())) {
                    run.PushRatio(ContourHeight(hole), run.Height() - 1_px);
                    const CPlace holeMiddle = hole.BoundingRect().Center();
                    run.PushRatio(Distance(holeMiddle, run.Center()), run.Height());
                } else {
                    run.PushUndefined(2);
                }
            } else {
                run.PushUndefined(2);
            }
            run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width() - 1_px);
        } else {
            run.PushUndefined(3);
        }
    }
    if (run.IsItalic())
        run.PushPair(RasterFirstDistances);
    run.PushPair(Weights);
}

}  // namespace Draveth::Rules
