#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftRayStrokes.h"
#include "rules/shared/TopBand.h"
#include "rules/shared/UpperRightBays.h"

namespace Draveth::Rules {

DiffRule RuleA1972, RuleA1981, RuleA1984, RuleA1986, RuleA1989, RuleA1992;

// In a band at the top: how far the upper left's tangent lies left of the band's upper right, a bay under the top,
// the slope of the band's left end; the slope of the upper right; and the tips of a low stroke from the left. No ink
// in the band is no score; in bold type a hole in the upper piece is the first reading, and a left side that stands
// upright with no bay under the top but a tip to the right is the second.
void RuleB822(CDiffRun& run) {
    const CImageRect band = TopBand(run);
    const auto topLeft = run.Extreme(band, -50);
    if (SettlesOnTopBand(run, band, topLeft))
        return;
    const auto lowStrokeEnd = run.ExitFromLeft(819_fx);
    const auto lowNextStroke = run.HitFromLeft(819_fx);
    if (const auto leftSide = Between(topLeft, lowStrokeEnd); !leftSide) {
        run.PushUndefined(2);
    } else {
        const CImagePoint tangent = leftSide.VerticalTangent(512_fx).origin;
        if (tangent.IsDefined())
            run.PushRatio(DeltaX(run.Extreme(band, -30), tangent), run.PenWidth());
        else
            run.PushUndefined();
        if (const auto upperLeftSide = Between(topLeft, run.ExitFromLeft(512_fx))) {
            const CFixedNumber bay = upperLeftSide.ConcavityDepth(180, Bend::Left);
            run.PushRatio(bay, run.IsBold() ? run.Width() - 1_px : run.PenWidth());
            if (tangent.IsDefined() && DeltaX(topLeft, tangent) == 0_fx && bay == 0_fx &&
                upperLeftSide.ConcavityDepth(0, Bend::Right) > 0_fx)
                return run.SecondWins();
        } else {
            run.PushUndefined();
        }
    }
    PushBandEndsAndLowStroke(run, band, lowStrokeEnd, lowNextStroke, run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// The strokes above where a low ray from the left leaves the ink, and how high the left end of the top half lies.
void RuleB823(CDiffRun& run) {
    if (const auto strokeEnd = run.ExitFromLeft(716_fx)) {
        const CPlace end = strokeEnd;
        run.PushCount(run.RayCrossings({CImagePoint::Make(end.X() + 1, end.Y()), -90}));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(run.Center(), run.Extreme(run.TopHalf(), 180)), run.Height());
    run.PushPair(Weights);
}

// Below ten pixels no score. The slope of the top's left, the dents of a tall top piece, and how far the top's ink
// lies right of the middle's.
void RuleB824(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto upperLeft = run.Extreme(run.TopHalf(), -100);
    run.PushRatio(DeltaY(topLeft, upperLeft), run.PenWidth());
    run.PushRatio(DeltaX(upperLeft, topLeft), run.PenWidth());
    const auto piece = ContourOf(upperLeft);
    if (ContourHeight(piece) > 716_fx * run.Height())
        run.PushRatio(piece.HullDeviation(), run.PenWidth());
    else
        run.PushUndefined();
    const CImageRect rect = run.ImageRect();
    const CImagePoint topCentre =
        run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx)));
    const CImagePoint middleCentre =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(512_fx), rect.RightSide().PointAt(768_fx)));
    run.PushRatio(DeltaX(topCentre, middleCentre), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// On a tall upper piece its holes; the left side's offset between two heights and the bays of the stroke that a ray
// from the left meets lower down. A deep tip low on the stroke that the higher ray meets is the second reading; a
// tall single piece with a plain left and no hole is the first.
void RuleB828(CDiffRun& run) {
    MeasureLeftRayStrokes(run, false);
}

// The top's span, and on a single piece the bays and tips between the top half's bottom and its lower right: the sag
// under its tip, how many tips nearly as deep as the deepest it has, how far its bay lies left of its end, and a notch
// from above. A small upright piece above a tall one is the second reading.
void RuleB830(CDiffRun& run) {
    if (!SettleOrPushTopSpanAndUpperRightBays(run))
        run.PushPair(DistancesThenWeights);
}

// Slots 825, 826, 827, 829, 831, 832 and 833 have descriptions of their own, which ask what the rules of module A bound
// to them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {822, RuleB822, 15}, {823, RuleB823, 6},
    {824, RuleB824, 11}, {825, RuleA1972, CFeatureCount(6).But(Font::Bold, 7)},
    {826, RuleA1981, 9}, {827, RuleA1984, 10},
    {828, RuleB828, 7},  {829, RuleA1986, 7},
    {830, RuleB830, 12}, {831, RuleA1989, CFeatureCount(6).But(Font::Italic, 7)},
    {832, RuleA1992, 9}, {833, RuleA1984, 10},
};
extern constexpr CDiffTable RulesB0822To0833 = Rows;

}  // namespace Draveth::Rules
