#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Between the diagonal extremes of the halves, a deep bay in the bottom or in the top is the second reading, two
/// bays in the right side the first. True when the rule has decided.
bool SettlesByDeepBays(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                       const CContourPixel& upperLeft, const CContourPixel& lowerLeft) {
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto top = Between(upperLeft, upperRight);
    const auto rightSide = Between(upperRight, lowerRight);
    if (bottom && top &&
        (bottom.ConcavityDepth(-90, Bend::Left) > 256_fx * run.Height() ||
         top.ConcavityDepth(90, Bend::Left) > 256_fx * run.Height())) {
        run.SecondWins();
        return true;
    }
    if (rightSide && rightSide.ConcavityCount(180, 256_fx * run.Width(), Bend::Left) == 2) {
        run.FirstWins();
        return true;
    }
    return false;
}

// Deep bays between the diagonal extremes of the halves settle the pair; else the piece behind the middle of the
// right side, a short upper right piece, and the shape of a tall right side with one bay.
void RuleA1237(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    if (SettlesByDeepBays(run, upperRight, lowerRight, upperLeft, lowerLeft))
        return;
    const auto top = Between(upperLeft, upperRight);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushPair(WeightsThenDistances);

    const auto behindMiddle = run.Hit(run.ImageRect().RightSide().PointAt(512_fx), 180);
    if (!upperRight.SameContour(lowerRight) && !lowerRight.SameContour(lowerLeft) && behindMiddle) {
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        const auto lowerArc = Between(lowerPiece.ExtremePixel(-50), lowerPiece.ExtremePixel(165));
        if (lowerArc && run.FromInkLeft(behindMiddle) > 440_fx * run.Width() &&
            BoxHeight(lowerArc) < 512_fx * run.Height() && Pixels(lowerArc.Length()) > 215_fx * run.Width())
            run.PushRatio(lowerArc.DistanceToPoint(CPlace(behindMiddle)), run.Height());
        else
            run.PushUndefined();
        if (!upperRight.SameContour(behindMiddle) && lowerArc)
            run.PushFlag(lowerArc.ContainsPixel(behindMiddle));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    if (top && BoxHeight(top) < 307_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const CConnectedContour upperPiece = ContourOf(upperRight);
    if (BoxHeight(upperPiece) > 215_fx * run.Height() && BoxHeight(upperPiece) < 512_fx * run.Height() &&
        !upperPiece.ContainsPixel(behindMiddle)) {
        run.PushRatio(FromRight(upperPiece.BoundingRect(), upperPiece.ExtremePixel(65)), run.Width());
        run.PushRatio(DeltaY(upperPiece.ExtremePixel(15), upperPiece.ExtremePixel(-15)), run.Width());
    } else {
        run.PushUndefined(2);
    }

    if (rightSide && BoxHeight(rightSide) > 716_fx * run.Height() &&
        rightSide.ConcavityDepth(180, Bend::Left) > 174_fx * run.Width() &&
        rightSide.ConcavityCount(180, 1024_fx, Bend::Left) == 1) {
        const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
        const auto lowRight = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -15);
        const auto belowBay = Between(bay, lowRight);
        if (belowBay && Abs(DeltaY(run.PointAt(0_fx, 440_fx), bay)) < 276_fx * run.Height() &&
            BoxHeight(belowBay) > 235_fx * run.Height()) {
            run.PushFlag(belowBay.HullDeviation(Bend::Right) < 51_fx * run.Height());
            run.PushFlag(run.FromInkBottom(belowBay.ExtremePixel(-10)) < 153_fx * run.Height());
        } else {
            run.PushUndefined(2);
        }
        const CFixedNumber opening = Pixels(rightSide.ConcavityOpening(180, Bend::Left));
        run.PushFlag(DeltaY(rightSide.ExtremePixel(170), rightSide.ExtremePixel(-170)) < 215_fx * opening);
    } else {
        run.PushUndefined(3);
    }
}

// How the top of the top half lies from the top, the slant of the right, a bay in the bottom, and the holes of a
// tall top piece.
void RuleA1238(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushRatio(DeltaY(topRight, top), run.Width());
    run.PushRatio(DeltaX(topRight, top), run.Width());
    run.PushRatio(DeltaX(lowerRight, upperRight), run.Width());
    run.PushNumber(bottom ? bottom.MaxConcavityDepth(-90) / run.Height() : Unmeasured);
    const CConnectedContour topPiece = ContourOf(top);
    if (ContourHeight(topPiece) > 716_fx * run.Height())
        run.PushCount(topPiece.HoleCount(2560_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far right of the left the top of the lower half lies.
void RuleA1239(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerTop = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -100);
    run.PushRatio(run.FromInkLeft(lowerTop), run.Height());
}

// A bay in the right side, between the lower and the upper right.
void RuleA1241(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(0, Bend::Right) / run.Width() : Unmeasured);
}

// The holes of the top piece, and a bay between the upper right and the right of the upper two thirds.
void RuleA1242(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.ContourAt(-90).HoleCount(1024_fx));
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto rightSide = Between(run.Extreme(-70), upperRight);
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(180, Bend::Left) / (run.Width() - 1_px) : Unmeasured);
}

// How far the top of the left half lies from the left of the top half.
void RuleA1243(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(Distance(leftTop, topLeft), run.Width());
    run.PushPair(Weights);
}

// Too low an image says nothing; else the span of the top, the drop to the top right, and the bays of the right
// side down to the lower third.
void RuleA1244(CDiffRun& run) {
    if (run.Height() < 6_px)
        return run.NoScore();
    const auto topLeft = run.Extreme(-100);
    const auto top = run.Extreme(-85);
    run.PushRatio(Distance(topLeft, top), run.Width() - 1_px);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), run.Height() - 1_px);
    const CImagePoint lowLeft = run.ImageRect().LeftSide().PointAt(675_fx);
    const CImageRect lowPart = CImageRect::FromPoints(lowLeft, run.ImageRect().BottomRight());
    const auto rightSide = Between(top, run.Extreme(lowPart, 0));
    if (rightSide)
        run.PushCount(rightSide.ConcavityCount(180, 2048_fx, Bend::Left));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1237, RuleA1237, 15}, {1238, RuleA1238, 12}, {1239, RuleA1239, 8}, {1240, DistancesThenWeights},
    {1241, RuleA1241, 8},  {1242, RuleA1242, 9},  {1243, RuleA1243, 5}, {1244, RuleA1244, 7},
};

extern constexpr CDiffTable RulesA1237To1244 = Rows;

}  // namespace Draveth::Rules
