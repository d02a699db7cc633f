#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Whether the upper left piece has a hole.
void RuleA735(CDiffRun& run) {
    run.PushFlag(run.ContourAt(-135).HasHoleLargerThan(2_px));
    run.PushPair(DistancesThenWeights);
}

// A bay in the left side and where its tip lies, the height against the line's letters, a tip on the left, the insets
// of the corners, whether the leftmost place lies in the middle, and the density.
void RuleA736(CDiffRun& run) {
    const CImageRect left = run.LeftHalf();
    if (const auto leftSide = Between(run.Extreme(left, 100), run.Extreme(left, -100))) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Height());
        const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
        run.PushNumber(tip ? run.FromMiddleRow(tip) / run.Height() : Unmeasured);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);

    const auto wholeLeft =
        Between(run.Extreme(run.Rows(788_fx, 1024_fx), 150), run.Extreme(run.Rows(0_fx, 215_fx), -150));
    run.PushNumber(TipRatio(wholeLeft, 180, run.Width()));
    run.PushRatio(run.FromInkLeft(run.Extreme(-121)), run.Width() - 1_px);
    run.PushRatio(run.FromInkTop(run.Extreme(-150)), run.Height() - 1_px);
    run.PushFlag(run.FromMiddleRow(run.Extreme(180)) < 102_fx * run.Height());
    run.PushNumber(run.InkDensity());
}

// The levels of the bottom and the top against the base line. In normal type, a character that floats high above the
// line is the second reading.
void RuleA737(CDiffRun& run) {
    run.PushRatio(run.AboveBase(run.Extreme(90)), run.LetterHeight());
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    run.PushRatio(run.AboveBase(run.Extreme(-90)), run.LetterHeight());
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, ContourWeight});
    if (run.IsNormal() && run.Height() > 5_px && run.Ascent() - 1_px > 512_fx * run.LetterHeight() &&
        run.Height() - 1_px > 307_fx * run.LetterHeight() && -run.Descent() > 3_px)
        return run.SecondWins();
}

// Two pieces of like height side by side are the second reading. Otherwise the dents of a single piece.
void RuleA738(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto piece = ContourOf(upperLeft);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    if (!upperLeft.SameContour(lowerRight)) {
        const int left = piece.ContourHeight();
        const int right = ContourOf(lowerRight).ContourHeight();
        if (Abs(left - right) < Min(left, right))
            return run.SecondWins();
        run.PushUndefined();
    } else {
        run.PushRatio(piece.HullDeviation(921_fx), run.Height());
    }
    run.PushPair(Weights);
}

// How far the bottom piece reaches above the base line, the gap to a piece above it and how far that lies to the
// left; in italics the height between two pieces.
void RuleA740(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(Weights);
    const auto lower = run.ContourAt(90);
    if (ContourHeight(lower) > pen)
        run.PushRatio(run.AboveBase(lower.ExtremePixel(-90)), pen);
    else
        run.PushUndefined();
    const CImageRect lowerBox = lower.BoundingRect();
    const CImageRect upperBox = run.ContourAt(-90).BoundingRect();
    if (Pixels(lowerBox.top - upperBox.bottom) > pen)
        run.PushRatio(Pixels(upperBox.left - lowerBox.right), pen);
    else
        run.PushUndefined();
    if (!run.IsItalic())
        return;
    const auto upperBottom = run.Extreme(run.Rows(0_fx, 440_fx), 90);
    const auto lowerTop = run.Extreme(run.Rows(563_fx, 1024_fx), -90);
    if (run.CountContours(1_px) >= 2)
        run.PushRatio(DeltaY(lowerTop, upperBottom), run.LetterHeight());
    else
        run.PushUndefined();
}

// In italics: how far the top right and the lower right lie from the line of a straight left side, and a bay in the
// base.
void RuleA741(CDiffRun& run) {
    run.PushPair(Weights);
    if (!run.IsItalic())
        return;
    const CFixedNumber pen = run.PenWidth();
    const auto leftSide = Between(run.Extreme(run.Rows(235_fx, 1024_fx), -77), run.Extreme(run.Rows(0_fx, 808_fx), 77));
    const CFixedNumber length = leftSide ? Pixels(leftSide.Length()) : 0_fx;
    if (leftSide && leftSide.ChordDeviationNeg() < 215_fx * length && leftSide.ChordDeviationPos() < 215_fx * length &&
        leftSide.HullDeviation(Bend::Right) < 563_fx * pen) {
        const CImageLine axis = leftSide.FittedLine();
        run.PushRatio(axis.DistanceToPoint(CPlace(run.Extreme(77))), pen);
        run.PushRatio(axis.DistanceToPoint(CPlace(run.Extreme(-30))), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto base =
        Between(run.Extreme(run.Rows(512_fx, 1024_fx), 150), run.Extreme(run.Rows(174_fx, 1024_fx), -100));
    run.PushNumber(BayRatio(base, 90, pen));
}

// The sags of the left side and of the lower right.
void RuleA742(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImageRect upperBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(409_fx));
    const CImageRect lowerBand = CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.BottomRight());
    const auto upperLeft = run.Extreme(run.TopHalf(), -120);
    const auto upperRight = run.Extreme(upperBand, 10);
    const auto lowerLeft = run.Extreme(lowerBand, -175);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    run.PushNumber(SagRatio(Between(lowerLeft, upperLeft), pen));
    run.PushNumber(SagRatio(Between(upperRight, lowerRight), pen));
    run.PushPair(run.IsBold() ? DistancesThenWeights : Weights);
}

// Dents of the piece at the upper right, and in a tall one the bays of its diagonals.
void RuleA743(CDiffRun& run) {
    const CFixedNumber height = run.Height() - 1_px;
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto piece = ContourOf(upperRight);
    run.PushRatio(piece.HullDeviation(2_px), height);
    const auto outline = Between(upperRight.Next(1), upperRight);
    if (run.IsTaller(piece, 768_fx))
        run.PushRatio(outline.MaxConcavityDepth(-125) + outline.MaxConcavityDepth(55), height);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// In italics: how far the upper left lies from the diagonal between the other two corners.
void RuleA744(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.IsItalic()) {
        const CImageSegment diagonal = Segment(run.Extreme(-45), run.Extreme(135));
        run.PushRatio(diagonal.DistanceToPoint(CPlace(run.Extreme(-135))), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// Only in italics: deep dents and a tip in the right side.
void RuleA745(CDiffRun& run) {
    if (!run.IsItalic())
        return run.NoScore();
    run.PushPair(DistancesThenWeights);
    const auto rightSide = run.Outline(-35, 50);
    if (rightSide) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right, 1536_fx), run.PenWidth());
        run.PushNumber(TipRatio(rightSide, 0, run.PenWidth()));
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {735, RuleA735, 8},
    {736, RuleA736, 15},
    {737, RuleA737, 8},
    {738, RuleA738, 5},
    {739, DistancesThenWeights},
    {740, RuleA740, CFeatureCount(6).But(Font::Italic, 7)},
    {741, RuleA741, CFeatureCount(4).But(Font::Italic, 7)},
    {742, RuleA742, CFeatureCount(6).But(Font::Bold, 9)},
    {743, RuleA743, 9},
    {744, RuleA744, 5},
    {745, RuleA745, CFeatureCount(0).But(Font::Italic, 9)},
    {746, CPairBlock()},
};

extern constexpr CDiffTable RulesA0735To0746 = Rows;

}  // namespace Draveth::Rules
