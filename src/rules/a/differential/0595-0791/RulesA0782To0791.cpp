#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The stroke that a ray from the right meets at a level, from where it enters the ink to where it leaves it.
CSingleContourPart StrokeFromRight(const CDiffRun& run, CFixedNumber level) {
    return Between(run.HitFromRight(level), run.ExitFromRight(level));
}

/// Settles a stroke at the lower right whose lowest place is the ink's last row: without a tip on its left, a top
/// whose left end lies lower than its right is the first reading; with one, a level top is the second. Otherwise the
/// top's slant and the stroke's tips. True when the rule has decided.
bool PushLowerRightStroke(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const auto stroke = StrokeFromRight(run, 768_fx);
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    if (!stroke || DeltaY(run.ImageRect().BottomLeft(), stroke.ExtremePixel(90)) != 1_px) {
        run.PushUndefined(4);
        return false;
    }
    const bool hasTip = stroke.ConcavityPixel(180, Bend::Right).IsDefined();
    const CFixedNumber slant = DeltaY(topLeft, topRight);
    if (!hasTip && slant > 0_fx) {
        run.FirstWins();
        return true;
    }
    if (hasTip && slant == 0_fx) {
        run.SecondWins();
        return true;
    }
    const CFixedNumber leftTip = stroke.ConcavityDepth(180, Bend::Right);
    const CFixedNumber rightTip = stroke.ConcavityDepth(0, Bend::Right);
    run.PushRatio(slant, width);
    run.PushRatio(leftTip, width);
    run.PushRatio(rightTip, width);
    run.PushRatio(leftTip - rightTip, width);
    return false;
}

/// A foot at the lower left: both its sides reaching out past the stroke above it is the second reading, and so is a
/// top at the left that is no higher than the top. Otherwise the corners at the top and whether the stem is free of a
/// bay. True when the rule has decided.
bool PushFoot(CDiffRun& run) {
    const auto stemLeft = run.HitFromLeft(819_fx);
    const auto stemRight = run.ExitFromLeft(819_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!stemLeft || !stemRight) {
        run.PushUndefined(4);
        return false;
    }
    const CImageRect rect = run.ImageRect();
    const CImageRect foot = CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.BottomRight());
    const CFixedNumber leftReach = DeltaX(stemLeft, run.Extreme(foot, 150));
    const CFixedNumber rightReach = DeltaX(run.Extreme(foot, 30), stemRight);
    const CFixedNumber reach = Min(768_fx * run.PenWidth(), 2_px);
    if (leftReach >= reach && rightReach >= reach) {
        run.SecondWins();
        return true;
    }
    if (leftReach + rightReach > 1_px) {
        run.PushUndefined(4);
        return false;
    }
    const auto top = run.Extreme(-100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto topRight = run.Extreme(-60);
    if (DeltaY(topLeft, top) <= 1_px) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(DeltaY(topLeft, top), run.Width());
    run.PushRatio(DeltaX(topRight, top), run.Width());
    run.PushRatio(DeltaY(top, topRight), run.PenWidth());
    const auto stem = Between(stemLeft, top);
    if (stem)
        run.PushFlag(stem.ConcavityDepth(-90, Bend::Left) == 0_fx);
    else
        run.PushUndefined();
    return false;
}

}  // namespace

// The direction of the top, the sag of the upper left and of the top.
void RuleA782(CDiffRun& run) {
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-170);
    run.PushDirection(topLeft, topRight);
    const auto upperLeft = run.Extreme(run.TopHalf(), 150);
    if (const auto leftSide = Between(run.Extreme(run.BottomHalf(), -100), upperLeft))
        run.PushNumber(SagRatio(Between(leftSide.ExtremePixel(-30), upperLeft), run.PenWidth()));
    else
        run.PushUndefined();
    run.PushNumber(SagRatio(Between(topLeft, topRight), run.Width() - 1_px));
    run.PushPair(DistancesThenWeights);
}

// The upper right corner.
void RuleA785(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -80);
    const auto topRight = run.Extreme(run.RightHalf(), -10);
    run.PushRatio(DeltaX(topRight, top), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, top), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The bays of the stroke at the lower right, and how far the top's right end lies beyond the upper right stroke.
void RuleA786(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto stroke = StrokeFromRight(run, 768_fx);
    run.PushNumber(stroke ? (stroke.MaxConcavityDepth(180) + stroke.MaxConcavityDepth(0)) / pen : Unmeasured);
    if (const auto upperRight = run.HitFromRight(256_fx))
        run.PushRatio(DeltaX(run.Extreme(run.TopHalf(), 0), upperRight), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The number of large holes of the top piece.
void RuleA787(CDiffRun& run) {
    run.PushCount(run.ContourAt(-90).HoleCount(512_fx * run.Height()));
    run.PushPair(Weights);
}

// The proportions.
void RuleA788(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Height(), run.Width());
}

// The top's slant and the tips of the stroke at the lower right, which may settle the pair.
void RuleA789(CDiffRun& run) {
    if (PushLowerRightStroke(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// A small mark over a tall body is the second reading. Otherwise the tips of the stroke at the upper right, and the
// upper left corner.
void RuleA790(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    if (!top.SameContour(bottom)) {
        const auto upper = ContourOf(top);
        if (run.IsLower(upper, 307_fx) && run.IsTaller(ContourOf(bottom), 614_fx) &&
            ContourHeight(upper) > Max(2_px, 512_fx * pen))
            return run.SecondWins();
        run.PushUndefined();
    } else {
        const auto stroke = Between(run.ExitFromRight(409_fx), run.HitFromRight(409_fx));
        run.PushNumber(stroke ? (stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right)) / pen
                              : Unmeasured);
    }
    run.PushRatio(DeltaY(topLeft, top), pen);
    run.PushRatio(DeltaX(top, topLeft), pen);
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
}

// Only in characters more than eleven pixels high: a foot at the lower left and the corners at the top, and how close
// the ink comes to the top left corner.
void RuleA791(CDiffRun& run) {
    if (run.Height() <= 11_px)
        return run.NoScore();
    if (PushFoot(run))
        return;
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.ImageRect().TopLeft()), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {782, RuleA782, 10}, {783, Weights},     {784, Weights},      {785, RuleA785, 6},  {786, RuleA786, 9},
    {787, RuleA787, 5},  {788, RuleA788, 8}, {789, RuleA789, 11}, {790, RuleA790, 10}, {791, RuleA791, 12},
};

extern constexpr CDiffTable RulesA0782To0791 = Rows;

}  // namespace Draveth::Rules
