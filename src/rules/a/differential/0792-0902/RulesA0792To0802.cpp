#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// A tip of the upper right side and its level, the hull of the top, and a stroke under the top: how far it reaches
// to the left and down, and a tip on its right in bold type. In normal type a shallow, wide tip well below the top,
// over a plain lower right, is the second reading.
void RuleA792(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(DistancesThenWeights);
    const auto upperBand = run.Rows(0_fx, 563_fx);
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(upperBand, 77));
    if (rightSide) {
        const CFixedNumber bayDepth = rightSide.ConcavityDepth(0, Bend::Right);
        run.PushRatio(bayDepth, run.Width());
        if (const auto bay = rightSide.ConcavityPixel(0, Bend::Right)) {
            run.PushRatio(run.FromInkTop(bay), pen);
            const auto topRight = run.Extreme(run.Rows(0_fx, 102_fx), -30);
            const auto lowerBand = run.Rows(563_fx, 1024_fx);
            const auto lowerRight = Between(run.Extreme(lowerBand, -77), run.Extreme(lowerBand, -100));
            if (run.IsNormal() && topRight && lowerRight && bayDepth > 1_px && bayDepth < pen &&
                DeltaX(bay, topRight) > 1_px && lowerRight.ConcavityDepth(0, Bend::Right) < 665_fx * pen &&
                Pixels(rightSide.ConcavityOpening(0, Bend::Right)) > Max(1_px, 665_fx * pen) &&
                run.FromInkTop(bay) > 1331_fx * pen)
                return run.SecondWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 512_fx), -170), run.Extreme(-77));
    if (rightSide && rightSide.ConcavityDepth(0, Bend::Right) >= 2_px && upperLeft &&
        Pixels(upperLeft.Length()) > 1536_fx * pen)
        run.PushRatio(upperLeft.HullDeviation(Bend::Left), pen);
    else
        run.PushUndefined();

    const auto topStart = run.Extreme(upperBand, 100);
    const auto stroke = Between(run.Extreme(upperBand, 70), topStart);
    if (!stroke)
        return run.PushUndefined(3);
    const CFixedNumber reach = FromLeft(stroke.BoundingRect(), stroke.ExtremePixel(110));
    run.PushRatio(reach, pen);
    run.PushFlag(run.FromInkBottom(stroke.ExtremePixel(150)) / pen > 256_fx);
    const auto top = Between(topStart, run.Extreme(-70));
    if (run.IsBold() && reach >= 1_px && stroke.ConcavityDepth(180, Bend::Right) < 174_fx * pen && top &&
        top.ConcavityDepth(180, Bend::Right) < 440_fx * run.Width())
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
}

namespace {

/// A stroke crossed by a ray from the left at a third of the height: a deep tip on its left side and none anywhere
/// else is the first reading.
bool IsTipOnlyOnTheLeft(const CDiffRun& run) {
    const auto ray = run.RayFromLeft(307_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto front = Between(entry, exit);
    const auto back = Between(exit, entry);
    // Never false for the back alone: front and back run between the same two pixels, so each is empty only when the
    // other is.
    return front && back && front.ConcavityDepth(180, Bend::Right) >= 2_px &&
           front.ConcavityDepth(0, Bend::Right) == 0_fx && front.ConcavityDepth(0, Bend::Left) == 0_fx &&
           back.ConcavityDepth(180, Bend::Right) == 0_fx && back.ConcavityDepth(0, Bend::Right) == 0_fx;
}

}  // namespace

// Outside italic and bold type: the notch in the top and the tips on the left of the lower left stroke, and how high
// the tip lies. A deep notch, or a stroke with a single left tip, is the first reading; two left tips the second.
void RuleA793(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    if (run.IsBold())
        return run.PushPair(DistancesThenWeights);
    if (IsTipOnlyOnTheLeft(run))
        return run.FirstWins();

    const CFixedNumber pen = run.PenWidth();
    if (const auto side = Between(run.HitFromLeft(819_fx), run.Extreme(-80))) {
        if (side.ConcavityDepth(-90, Bend::Left) >= Max(2_px, 512_fx * pen))
            return run.FirstWins();
        run.PushRatio(side.ConcavityDepth(-90, Bend::Left), pen);
        const CFixedNumber tip = side.ConcavityDepth(180, Bend::Right);
        run.PushRatio(tip, pen);
        const CFixedNumber shallowest = tip > 1_px ? tip : 1_px;
        if (side.ConcavityCount(180, shallowest - 1_px, Bend::Right) > 1)
            return run.SecondWins();
        if (const auto tipPixel = side.ConcavityPixel(180, Bend::Right))
            run.PushRatio(DeltaY(run.Center(), tipPixel), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the upper left corner lies below the top.
void RuleA794(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(-170), run.Extreme(-100)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How much lower the bottom of the right half reaches than that of the left half.
void RuleA795(CDiffRun& run) {
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto bottomRight = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(bottomRight, bottomLeft), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Outside bold and italic type: the slant of the top, from its upper left corner to its upper right.
void RuleA796(CDiffRun& run) {
    if (run.IsBold() || run.IsItalic())
        return run.NoScore();
    const CPlace topRight = run.Extreme(-80);
    const CPlace topLeft = run.Extreme(run.TopHalf(), -150);
    if (topRight == topLeft)
        run.PushUndefined();
    else
        run.PushCount(Segment(topLeft, topRight).OrientAlong(0).Direction());
    run.PushPair(DistancesThenWeights);
}

// The number of pieces, the dents of the top, and where its left end lies. A top at the left and one at the right on
// two low pieces apart from the bottom one are the second reading.
void RuleA797(CDiffRun& run) {
    const auto topRight = run.Extreme(-70);
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (!topRight.SameContour(bottom) && !top.SameContour(bottom) && !topRight.SameContour(top) &&
        run.IsLower(ContourOf(topRight), 307_fx) && run.IsLower(ContourOf(top), 307_fx))
        return run.SecondWins();
    const CFixedNumber pen = run.PenWidth();
    run.PushCount(run.CountContours(2_px));
    run.PushNumber(DentRatio(Between(top, topRight), pen));
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, top), pen);
    run.PushRatio(DeltaX(top, upperLeft), pen);
    run.PushPair(Weights);
}

namespace {

/// The narrowest place between the two sides of one piece, below its top; a first and last few pixels of each side
/// are left out.
void PushWaistBelowTop(CDiffRun& run, const CContourPixel& topRight, const CContourPixel& bottom) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), 180);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 180);
    run.PushRatio(DeltaX(lowerLeft, upperLeft), pen);
    const auto leftSide = Between(bottom.Next(3), topRight.Prev(3));
    const auto rightSide = Between(topRight.Next(3), bottom.Prev(3));
    if (!leftSide || !rightSide)
        return run.PushUndefined(2);
    const CImageSegment waist = leftSide.DistanceTo(rightSide);
    const CImagePoint waistTop = waist.UpperEnd();
    if (DeltaX(lowerLeft, upperLeft) <= 512_fx * pen && DeltaY(waistTop, topRight) < 337_fx * run.Height() &&
        DeltaY(waistTop, topRight) > pen)
        run.PushRatio(waist.LengthFixed(), pen);
    else
        run.PushUndefined();
    run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), pen);
}

}  // namespace

// Whether the upper right and the bottom lie on one piece, and then how straight its left side is and how narrow it
// is below the top. A small, tall mark at the upper right whose top lies above the bottom piece's is the second
// reading.
void RuleA798(CDiffRun& run) {
    const auto topRight = run.Extreme(-70);
    const auto bottom = run.Extreme(100);
    const bool isOnePiece = topRight.SameContour(bottom);
    run.PushFlag(isOnePiece);
    if (isOnePiece) {
        PushWaistBelowTop(run, topRight, bottom);
    } else {
        const auto mark = ContourOf(topRight);
        const auto body = ContourOf(bottom);
        if (ContourHeight(mark) > 2_px && run.IsLower(mark, 409_fx) &&
            ContourHeight(mark) > 512_fx * ContourWidth(mark) &&
            DeltaY(body.ExtremePixel(-90), mark.ExtremePixel(-90)) > 0_fx)
            return run.SecondWins();
        run.PushUndefined(3);
    }
    run.PushPair(Weights);
}

// A bay in the left side, and the number of pieces. A small mark at the upper left apart from the bottom is the
// second reading.
void RuleA799(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(bottom)) {
        const auto mark = ContourOf(upperLeft);
        if (run.IsLower(mark, 307_fx) && ContourHeight(mark) > 2_px)
            return run.SecondWins();
    }
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), -100), upperLeft);
    run.PushNumber(ConcavityRatio(leftSide, 0, run.Width()));
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// How far the top's left end lies below its right end, the width, and how far the upper left piece keeps from the
// top left corner, in pens.
void RuleA801(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(DistancesThenWeights);
    run.PushRatio(DeltaY(run.Extreme(-133), run.Extreme(-87)), pen);
    run.PushRatio(run.Width(), pen);
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(0_fx, 0_fx)), pen);
}

// The level of a bay in the left side of the top, and a notch in the lower right.
void RuleA802(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerLeft = run.Extreme(120);
    const auto leftSide = Between(lowerLeft, run.Extreme(-95));
    const auto bay = leftSide ? leftSide.ConcavityPixel(-25, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(run.FromInkTop(bay), run.Height());
    else
        run.PushUndefined();
    run.PushNumber(BayRatio(Between(run.Extreme(75), lowerLeft), -90, run.Height()));
}

constexpr CDiffSlot Rows[] = {
    {792, RuleA792, 13},
    {793, RuleA793, CFeatureCount(10).But(Font::Italic, 0).But(Font::Bold, 7)},
    {794, RuleA794, 8},
    {795, RuleA795, 8},
    {796, RuleA796, CFeatureCount(8).But(Font::Bold, 0).But(Font::Italic, 0)},
    {797, RuleA797, 8},
    {798, RuleA798, 8},
    {799, RuleA799, 6},
    {800, DistancesThenWeights},
    {801, RuleA801, 10},
    {802, RuleA802, 9},
};

extern constexpr CDiffTable RulesA0792To0802 = Rows;

}  // namespace Draveth::Rules
