#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

DiffRule RuleA2853;

// The dents and the notch of a short upper right piece of its own, or of the stroke that a ray from the right meets in
// one piece with the left.
void RuleB1196(CDiffRun& run) {
    PushUpperRightPiece(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);
}

// Where the upper left's stroke is the one a low ray from the left meets: how far the upper left lies beyond the
// stroke's inner side, in pens, and the deepest bay from the left from the bottom up to the stroke, in pens; a deep one
// that reaches left of the middle is the first reading.
void RuleB1197(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -60);
    const CImagePoint lowLeft = rect.LeftSide().PointAt(614_fx);
    const auto strokeIn = run.Hit(lowLeft, 0);
    if (strokeIn && upperLeft.SameContour(strokeIn)) {
        const auto strokeOut = run.Exit(lowLeft, 0);
        run.PushRatio(DeltaX(upperLeft, strokeOut), pen);
        const CImagePoint strokeMiddle = Segment(strokeIn, strokeOut).PointAt(512_fx);
        const auto fromBottom = run.Hit(CImagePoint{strokeMiddle.x, rect.bottom}, -90);
        const auto below = Between(fromBottom, strokeIn);
        if (below) {
            const CFixedNumber bay = below.MaxConcavityDepth(180);
            if (bay >= pen && DeltaX(run.Center(), below.ExtremePixel(0)) > 0_fx)
                return run.FirstWins();
            run.PushRatio(bay, pen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The slant and the width of a short upper right piece of its own.
void RuleB1199(CDiffRun& run) {
    PushSmallPieceSlant(run);
    run.PushPair(DistancesThenWeights);
}

// The span of the top's upper end, in pens, and the proportions and the slant of an upper right piece of its own.
void RuleB1200(CDiffRun& run) {
    PushTopRightPieceShape(run);
    run.PushPair(DistancesThenWeights);
}

// Slot 1198 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so
// that the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1196, RuleB1196, 8}, {1197, RuleB1197, 6}, {1198, RuleA2853, 10}, {1199, RuleB1199, 9}, {1200, RuleB1200, 12},
};
extern constexpr CDiffTable RulesB1196To1200 = Rows;

}  // namespace Draveth::Rules
