#include "rules/kit/DiffRun.h"
#include "rules/shared/RightSideHoles.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the distances, and each reading's omnifont weight.
constexpr CPairBlock ScoreDistancesOwnOmnifont =
    OmnifontPairScore + Distances + CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight};

}  // namespace

// How far the upper right reaches beyond where a ray from the right's middle meets the ink, the stroke there, in bold
// type the slope of the top's left, and bays in the left outline and under the top. In bold type an upper right that
// reaches a pen beyond is the second reading.
void RuleA1943(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto middleRight = run.HitFromRight(512_fx);
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    if (!middleRight) {
        if (run.IsNormal())
            run.PushUndefined();
        run.PushUndefined(2);
    } else {
        const CFixedNumber reach = DeltaX(upperRight, middleRight);
        if (run.IsBold() && reach >= pen)
            return run.SecondWins();
        if (run.IsNormal()) {
            if (reach == 0_fx)
                run.PushFlag(true);
            else if (reach > 0_fx)
                run.PushFlag(false);
            else
                run.PushUndefined();
        }
        run.PushRatio(reach, pen);
        // Never false: the ray starts on ink, the reach above having been measured from it, and the frame keeps paper
        // all round the ink.
        if (const auto strokeEnd = run.Exit(CPlace(upperRight), 180))
            run.PushRatio(Segment(strokeEnd, upperRight).LengthFixed() + 1_px, pen);
        else
            run.PushUndefined();
    }
    if (run.IsBold())
        run.PushRatio(DeltaY(run.Extreme(run.TopHalf(), -135), run.Extreme(-95)), pen);
    run.PushPair(ScoreDistancesOwnOmnifont);

    const auto topLeft = run.Extreme(run.Rows(0_fx, 102_fx), 170);
    const auto lowerLeft = run.Extreme(run.Rows(307_fx, 1024_fx), -155);
    if (const auto leftSide = Between(lowerLeft, topLeft)) {
        run.PushRatio(leftSide.ConcavityDepth(-175, Bend::Right), run.Width());
        const auto underTop = Between(leftSide.ConcavityPixel(15, Bend::Left), run.Extreme(-70));
        if (underTop)
            run.PushRatio(underTop.ConcavityDepth(35, Bend::Left), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(-95)), run.Width());
}

// How far from the left the bottom band reaches right.
void RuleA1945(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Rows(665_fx, 1024_fx), 0)), run.Width());
}

// In italics: a bay in the left outline and a dip in the right one.
void RuleA1946(CDiffRun& run) {
    run.PushPair(Weights);
    if (!run.IsItalic())
        return;
    if (const auto leftSide = Between(run.Extreme(143), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(30);
    if (const auto rightSide = Between(run.Extreme(-50), lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// The dents of a tall left side and how far right its lowest point lies, and how high the low left corner lies.
void RuleA1947(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topLeft = run.Extreme(run.Columns(0_fx, 358_fx), -70);
    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), 30);
    const auto leftSide = Between(lowerRight, topLeft);
    if (leftSide && BoxHeight(leftSide) > 788_fx * run.Height()) {
        const CFixedNumber threshold = run.IsItalic() ? 153_fx * run.Width() : 102_fx * run.Width();
        run.PushRatio(leftSide.HullDeviation(Bend::Right, threshold), run.Width());
        run.PushRatio(run.FromInkLeft(leftSide.ExtremePixel(100)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(512_fx, 1024_fx), 165)), run.Height());
}

// The dents and the largest hole of the top piece, whether it has two holes, and the strokes crossed low from the left.
void RuleA1948(CDiffRun& run) {
    run.PushPair(Weights);
    const auto piece = run.ContourAt(-90);
    run.PushRatio(piece.HullDeviation(), run.Width());
    if (const auto hole = piece.LargestChildContourInRect(run.ImageRect()))
        run.PushRatio(BoxHeight(hole), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(piece.HoleCount(1_px) == 2);
    run.PushCount(run.RayCrossings(run.RayFromLeft(665_fx)));
}

// Whether the upper right piece has a hole, and how high the largest one is.
void RuleA1950(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto hole = run.ContourAt(-30).LargestChildContourInRect(run.ImageRect());
    run.PushFlag(hole.HasContour());
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// The proportions; along the right side, the slant of an upper hole, bays and dents, how far apart the right ends of
// the holes' strokes lie, and the gap to a piece below; and how low the top's right end lies. An upper hole alone with
// a wide opening on the right is the first reading; of two holes, a lower one reaching two pixels or a pen farther
// right is the second reading, and one that does not reach farther under a plain right side the first.
void RuleA1951(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -35);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 35);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    if (SettleOrPushRightSideAndHoles(run, rightSide, ContourOf(upperRight), lowerRight))
        return;
    run.PushPair(WithoutRaster(Distances) + Weights);
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 563_fx), -5)), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1943, RuleA1943, CFeatureCount(11).But(Font::Normal, 12).But(Font::Bold, 12)},
    {1944, Weights},
    {1945, RuleA1945, 5},
    {1946, RuleA1946, CFeatureCount(4).But(Font::Italic, 6)},
    {1947, RuleA1947, 10},
    {1948, RuleA1948, 8},
    {1949, Weights},
    {1950, RuleA1950, 9},
    {1951, RuleA1951, 15},
};
extern constexpr CDiffTable RulesA1943To1951 = Rows;

}  // namespace Draveth::Rules
