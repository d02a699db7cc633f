#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The largest hole of the right part of the piece of the lower right, and whether it is wider than a pixel.
CConnectedContour PushRightHole(CDiffRun& run) {
    const auto hole = ContourOf(run.Extreme(30)).LargestChildContourInRect(run.Region(378_fx, 215_fx, 1024_fx, 716_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    return hole;
}

}  // namespace

// How far the right side lies inside the right of the ink, a hole on the right, and how far it lies below the top of
// the right part.
void RuleA2878(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const CImageRect rightPart = run.Region(665_fx, 0_fx, 1024_fx, 1024_fx);
    run.PushRatio(run.FromInkRight(run.Extreme(rightPart, 77)), run.Width());
    const auto hole = PushRightHole(run);
    const auto rightTop = run.Extreme(rightPart, -90);
    if (hole)
        run.PushRatio(Pixels(hole.BoundingRect().top - rightTop.Y()), run.Height());
    else
        run.PushUndefined();
}

// A hole on the right, and whether the bottom has exactly two notches deeper than a pixel.
void RuleA2879(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    PushRightHole(run);
    const auto bottom = Between(run.Extreme(50), run.Extreme(110));
    if (bottom)
        run.PushFlag(bottom.ConcavityCount(-90, 1024_fx, Bend::Left) == 2);
    else
        run.PushUndefined();
}

// A tall piece without holes is the first reading; of two pieces, whether a low other one is inked at its centre.
// Bold is not judged.
void RuleA2880(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    const int pieces = run.CountContours(2_px);
    const auto rightPiece = ContourOf(run.Extreme(run.RightHalf(), 45));
    if (pieces == 1) {
        if (ContourHeight(rightPiece) > run.Height() * 409_fx && rightPiece.HoleCount(0_fx) == 0)
            return run.FirstWins();
        run.PushUndefined();
    } else if (pieces == 2) {
        const auto others = OtherOuterContours(rightPiece);
        // Never false: with two pieces or more there is one besides this one.
        if (others && BoxHeight(others) < run.Height() * 307_fx)
            run.PushFlag(run.IsBlackAt(others.BoundingRect().Center()));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// For a right piece apart from the left, how high its top rises over its upper right; for one piece, the dip of the
// top and where the upper right lies from the top right; then the notch of the lower right and the reach of a low
// right bay.
void RuleA2881(CDiffRun& run) {
    const auto right = run.Extreme(run.RightHalf(), 0);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    const bool isOnePiece = right.SameContour(left);
    if (!isOnePiece) {
        const auto rightPiece = ContourOf(right);
        const auto upperRight = rightPiece.ExtremePixel(-10);
        const auto top = Between(rightPiece.ExtremePixel(-170), upperRight);
        if (top)
            run.PushRatio(DeltaY(upperRight, top.ExtremePixel(-90)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (isOnePiece) {
        const auto top = Between(run.Extreme(-90), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), -5));
        if (top)
            run.PushRatio(top.MaxConcavityDepth(-90), run.Height());
        else
            run.PushUndefined();
        const auto upperRight = run.Extreme(run.TopHalf(), -10);
        const auto topRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -70);
        run.PushRatio(DeltaX(upperRight, topRight), run.PenWidth());
        run.PushRatio(DeltaY(upperRight, topRight), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto rightSide = Between(run.Extreme(-10), run.Extreme(run.Region(512_fx, 768_fx, 1024_fx, 1024_fx), 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto bayEdge = run.Exit(run.RayFromRight(645_fx));
    const auto bay = Between(run.Extreme(50), bayEdge);
    if (bay && BoxHeight(bay) < run.Height() * 563_fx && BoxWidth(bay) < run.Width() * 665_fx)
        run.PushRatio(DeltaX(bayEdge, bay.ExtremePixel(110)), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the top right lies inside the right of the ink, and how the top of the right part lies below that of the
// left.
void RuleA2882(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(DeltaY(rightTop, leftTop), run.PenWidth());
}

// Large holes of a right piece apart from the left, the sag and bay of the right side, where a deep bay is the
// second reading, the strokes across the lower half, and how high the lower right lies.
void RuleA2884(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Region(0_fx, 256_fx, 1024_fx, 716_fx), -30);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!lowerRight.SameContour(left)) {
        const auto rightPiece = ContourOf(lowerRight);
        run.PushCount(rightPiece.HoleCount(ContourHeight(rightPiece) * 512_fx));
    } else {
        run.PushUndefined();
    }
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide) {
        run.PushRatio(rightSide.ChordDeviationPos(), run.PenWidth());
        const CFixedNumber bay = rightSide.ConcavityDepth(90, Bend::Right) / run.Height();
        run.PushFlag(bay > 307_fx);
        if (rightSide.ConcavityDepth(90, Bend::Right) / run.Height() > 307_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    run.PushCount(run.RayCrossings({lowRight.Point(), 180}));
    run.PushPair(WithoutRaster(Weights));
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 768_fx), 10)), run.Height());
}

// Whether the piece of the upper right has a hole on the right taller than a pixel.
void RuleA2885(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole =
        ContourOf(run.Extreme(-10)).LargestChildContourInRect(run.Region(440_fx, 215_fx, 1024_fx, 890_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// The slope of the right side down to the lower right and its bay, the dent of a separate upper piece; then, along
// the right side, how high its lower end lies, the bay from below, the reach of the bay from the left; the corner of
// the low bay and where a low hole ends.
void RuleA2886(CDiffRun& run) {
    const auto upperRight = run.Extreme(-15);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    run.PushRatio(DeltaX(upperRight, lowerRight) + 1_px, DeltaY(lowerRight, upperRight) + 1_px);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), BoxHeight(rightSide) + 1_px);
    else
        run.PushUndefined();
    const auto left = run.Extreme(180);
    if (rightSide && !upperRight.SameContour(left)) {
        const auto upperPiece = ContourOf(upperRight);
        const auto diagonal = Between(upperPiece.ExtremePixel(135), upperPiece.ExtremePixel(-45));
        if (diagonal)
            run.PushRatio(diagonal.HullDeviation(Bend::Right, 1024_fx), ContourHeight(upperPiece) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    if (rightSide) {
        const auto lowerLeft = rightSide.ExtremePixel(155);
        run.PushRatio(run.FromInkBottom(lowerLeft), run.PenWidth());
        const auto bottom = Between(lowerLeft, lowerRight);
        if (bottom)
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        if (!bayBottom) {
            run.PushUndefined();
        } else {
            const auto bayEnd = run.Exit(bayBottom, 180);
            const auto bay = Between(bayBottom, bayEnd);
            if (bay && BoxWidth(bay) < run.Width() * 716_fx && BoxHeight(bay) < run.Height() * 665_fx)
                run.PushRatio(DeltaX(bay.ExtremePixel(110), bayEnd), run.Width());
            else
                run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }

    const auto rightFoot = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 70);
    const auto leftFoot = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 100);
    const auto base = Between(rightFoot, leftFoot);
    if (base && base.ConcavityDepth(-90, Bend::Left) > run.PenWidth()) {
        const auto rightOfBay = Between(rightFoot, base.ExtremePixel(-70));
        if (rightOfBay) {
            const CImageRect box = rightOfBay.BoundingRect();
            run.PushRatio(rightOfBay.DistanceToPoint(CImagePoint::Make(box.left, box.bottom)), run.PenWidth());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    const auto hole = ContourOf(leftFoot).LargestChildContourInRect(run.Region(102_fx, 307_fx, 788_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.PenWidth() && ContourWidth(hole) > 2_px)
        run.PushRatio(Pixels(hole.BoundingRect().right - hole.ExtremePixel(77).X()), ContourWidth(hole));
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2878, RuleA2878, 8},  {2879, RuleA2879, 7}, {2880, RuleA2880, CFeatureCount(5).But(Font::Bold, 0)},
    {2881, RuleA2881, 11}, {2882, RuleA2882, 7}, {2883, DistancesThenWeights},
    {2884, RuleA2884, 8},  {2885, RuleA2885, 6}, {2886, RuleA2886, 15},
};
extern constexpr CDiffTable RulesA2878To2886 = Rows;

}  // namespace Draveth::Rules
