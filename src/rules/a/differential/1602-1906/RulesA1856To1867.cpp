#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The dent in the upper right, how far right of the left side a lower right corner reaches, and for a middling piece
// at the lower left the dent of its top and the bay at its upper right. A piece without that bay, with a narrow
// top, is the first reading.
void RuleA1856(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = rect.SubRect(0_fx, 0_fx, 1024_fx, 358_fx);
    const CImageRect upperPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 563_fx);
    const auto upperRight = Between(run.Extreme(topBand, -100), run.Extreme(upperPart, 77));
    if (upperRight && BoxHeight(upperRight) < run.Height() * 716_fx &&
        upperRight.ConcavityDepth(90, Bend::Left) < run.Height() * 102_fx)
        run.PushRatio(upperRight.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();

    const auto topLeft = run.Extreme(topBand, -150);
    const auto bottomLeft = run.Extreme(rect.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx), 150);
    const auto rightmost = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 0);
    const auto leftSide = Between(bottomLeft, topLeft);
    if (leftSide && BoxHeight(leftSide) > run.Height() * 563_fx && run.FromInkLeft(rightmost) > run.Width() * 665_fx)
        run.PushRatio(Pixels(CPlace(rightmost).X() - leftSide.BoundingRect().right), run.Width());
    else
        run.PushUndefined();

    const auto piece = ContourOf(run.Extreme(135));
    const auto lowRight = piece.ExtremePixel(77);
    const auto upperRightCorner = piece.ExtremePixel(-70);
    const int pieces = run.CountContours(run.Width() * 215_fx);
    const auto rightSide = Between(lowRight, upperRightCorner);
    const auto rest = Between(upperRightCorner, lowRight);
    bool flatBay = false;
    // Never false for the rest alone: both parts run between the same two pixels, so each is empty only when the other
    // is.
    if (rightSide && rest && ContourHeight(piece) > run.Height() * 215_fx &&
        ContourHeight(piece) < run.Height() * 665_fx && ContourWidth(piece) > run.Width() * 215_fx &&
        ContourWidth(piece) < run.Width() * 768_fx && (pieces == 2 || pieces == 3)) {
        if (BoxWidth(rest) > 1_px)
            run.PushRatio(rest.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();

        const CImageRect box = piece.BoundingRect();
        const CImagePoint topMiddle = CImagePoint::Make((box.left + box.right) / 2, box.top);
        const auto above = run.Hit(topMiddle, -90);
        if (above && Pixels(box.top - CPlace(above).Y()) < run.Height() * 512_fx &&
            CPlace(Segment(topMiddle, above).PointAt(512_fx)).Y() <= CPlace(run.Center()).Y()) {
            const CFixedNumber depth = rightSide.ConcavityDepth(45, Bend::Left);
            run.PushRatio(depth, run.Width());
            flatBay = depth == 0_fx;
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    if (flatBay && ContourWidth(piece) > run.Width() * 337_fx &&
        DeltaX(run.Extreme(-70), run.Extreme(-110)) < run.Width() * 512_fx)
        return run.FirstWins();
}

// The gap between a tall upper left piece and a piece met going up from the bottom, in pens, the holes of the upper
// left piece, the lower right corners of the halves, and the bay from above between the lower right and that ray.
void RuleA1857(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    const CImagePoint bottomMiddle = run.ImageRect().BottomSide().PointAt(512_fx);
    const auto bottomHit = run.Hit(bottomMiddle, -90);
    const auto bottomExit = run.Exit(bottomMiddle, -90);
    const auto tall = ContourOf(upperLeft);

    bool measured = false;
    if (ContourHeight(tall) > run.Height() * 768_fx && bottomExit && !upperLeft.SameContour(bottomExit)) {
        const auto other = ContourOf(bottomExit);
        if (ContourHeight(other) >= run.Height() * 256_fx) {
            run.PushRatio(tall.DistanceToWholeContour(other).LengthFixed(), run.PenWidth());
            measured = true;
        }
    }
    if (!measured)
        run.PushUndefined();
    run.PushCount(tall.HoleCount(3072_fx));

    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(rightLow, lowerRight), run.PenWidth());
    run.PushRatio(DeltaX(lowerRight, rightLow), run.PenWidth());
    const auto bottom = Between(lowerRight, bottomHit);
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A hole in the lower part of the top right piece, the bay from the right in the lower left in pens, and the bay
// towards the upper right between the bottom and the top left.
void RuleA1858(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto hole =
        ContourOf(run.Extreme(-35)).LargestChildContourInRect(rect.SubRect(0_fx, 358_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 2_px);

    const auto bottomTop = run.Extreme(rect.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx), -100);
    const auto lowerLeft = Between(run.Extreme(135), bottomTop);
    if (lowerLeft)
        run.PushRatio(lowerLeft.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto topLeft = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 378_fx), -165);
    const auto left = Between(bottomTop, topLeft);
    if (left)
        run.PushRatio(left.ConcavityDepth(-30, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The dent of a shallow stretch from the right of the top half to the bottom of the left half, the lower right
// corners of the halves, the aspect, and the letter height against the character's.
void RuleA1859(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto between = Between(upperRight, lowerLeft);
    if (between && between.MaxConcavityDepth(-90) < run.PenWidth())
        run.PushRatio(between.HullDeviation(Bend::Right, NoThreshold), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(lowerRight, rightLow), run.Width() - 1_px);
    run.PushRatio(DeltaY(rightLow, lowerRight), run.Width() - 1_px);
    run.PushRatio(run.Width() - 1_px, run.Height() - 1_px);
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    run.PushPair(Weights);
}

// Whether the top piece has two holes longer than two pixels.
void RuleA1860(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(ContourOf(run.Extreme(-90)).HoleCount(2048_fx) == 2);
}

// The tip from the right in the right side, and for bold type the dents of the left half of a tall character.
void RuleA1861(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(100));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    if (!run.IsBold())
        return;

    const CImageRect rect = run.ImageRect();
    const CImageRect leftHalf = rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx);
    const auto lowerRight = run.Extreme(leftHalf, 30);
    const auto upperRight = run.Extreme(leftHalf, -30);
    const auto inner = Between(lowerRight, upperRight);
    const auto outer = Between(upperRight, lowerRight);
    // Never false for the outer part alone: both parts run between the same two pixels, so each is empty only when the
    // other is.
    if (inner && outer && run.Height() > run.LetterHeight() * 890_fx)
        run.PushRatio(outer.HullDeviation(Bend::Right, 768_fx), run.Width());
    else
        run.PushUndefined();
}

// The holes of the top piece longer than three pixels, and how far right of the lower left the upper left reaches.
void RuleA1862(CDiffRun& run) {
    run.PushCount(ContourOf(run.Extreme(-90)).HoleCount(3072_fx));
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), -170);
    const auto lowerLeft = run.Extreme(rect.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx), 170);
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width());
}

// How far a hole in the lower part lies from the right side, in pens, how high the lower right pixel lies, how far
// the hole's upper right lies below its top, and where the upper left pixel lies.
void RuleA1863(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto hole =
        ContourOf(run.Extreme(-30)).LargestChildContourInRect(rect.SubRect(0_fx, 358_fx, 1024_fx, 1024_fx));
    const auto rightSide = Between(run.Extreme(-35), run.Extreme(100));
    if (hole && rightSide)
        run.PushRatio(rightSide.DistanceToPoint(CPlace(hole.ExtremePixel(-10))), run.PenWidth());
    else
        run.PushUndefined();
    if (hole && rightSide)
        run.PushRatio(rightSide.DistanceToPoint(CPlace(hole.ExtremePixel(70))), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
    if (hole && ContourHeight(hole) > 1_px)
        run.PushRatio(Pixels(CPlace(hole.ExtremePixel(-15)).Y() - hole.BoundingRect().top), 1_px);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {1856, RuleA1856, 11},          {1857, RuleA1857, 12}, {1858, RuleA1858, 10},
    {1859, RuleA1859, 9},           {1860, RuleA1860, 8},  {1861, RuleA1861, CFeatureCount(8).But(Font::Bold, 9)},
    {1862, RuleA1862, 6},           {1863, RuleA1863, 12}, {1864, OwnRasterThenDistances},
    {1865, OwnRasterThenDistances},
};
extern constexpr CDiffTable RulesA1856To1865 = Rows;

constexpr CDiffSlot LastRows[] = {
    {1867, OwnRasterThenDistances},
};
extern constexpr CDiffTable RulesA1867 = LastRows;

}  // namespace Draveth::Rules
