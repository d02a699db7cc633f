#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

// The holes of a wide and tall lowest piece, and the bay between its upper right and the low right side, in pens.
void RuleA2385(CDiffRun& run) {
    const auto lowestPiece = run.ContourAt(90);
    if (run.IsTaller(lowestPiece, 614_fx) && ContourWidth(lowestPiece) > run.Width() * 716_fx)
        run.PushCount(lowestPiece.HoleCount(3072_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
    const CImageRect lowerPart = run.Region(0_fx, 440_fx, 1024_fx, 1024_fx);
    const auto lowRight = Between(run.Extreme(lowerPart, -10), run.Extreme(30));
    if (lowRight) {
        const auto bayBottom = lowRight.ConcavityPixel(-130, Bend::Left);
        const auto upperRight = Between(lowestPiece.ExtremePixel(-55), bayBottom);
        if (upperRight)
            run.PushRatio(upperRight.ConcavityDepth(-135, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushFlag(HasHoleTallerThan(lowestPiece, lowerPart, 1_px));
}

// Three pieces, the lowest of them tall with a hole, and the pieces longer than two pixels.
void RuleA2386(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowestPiece = ContourOf(bottom);
    run.PushFlag(LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(2_px) == 3 &&
                 run.IsTaller(lowestPiece, 614_fx) && lowestPiece.HoleCount(2048_fx) >= 1);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// Whether the lower left and the upper left lie on one contour.
void RuleA2387(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(Between(run.Extreme(110), run.Extreme(-130)).HasContour());
}

// Two low pieces of like length beside a third are the first reading; for one piece, the bends of its top.
void RuleA2388(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (AreLowTwinsBesideThird(run, upperLeft, upperRight, bottom, leftPiece, rightPiece))
        return run.FirstWins();

    if (upperRight.SameContour(bottom) && bottom.SameContour(upperLeft)) {
        const auto top = Between(upperLeft, upperRight);
        const auto rightSide = Between(upperRight, run.Extreme(run.TopHalf(), 30));
        if (top)
            run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
        if (rightSide)
            run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
    run.PushFlag(ContourOf(bottom).LargestChildContourInRect(run.Region(153_fx, 276_fx, 768_fx, 716_fx)).HasContour());
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide)
        run.PushCount(rightSide.ConcavityCount(180, 1024_fx, Bend::Left));
    else
        run.PushUndefined();
}

// The bend of the top across the width, and how low the upper right lies.
void RuleA2389(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(-10)), run.Height());
}

// How far the lower right lies inside the right side, and the holes of the lowest piece; a tall piece with a deep low
// bay from the right above a hole is the second reading.
void RuleA2390(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    const auto lowestPiece = run.ContourAt(90);
    const auto lowerHole = lowestPiece.LargestChildContourInRect(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx));
    const auto middleHole = lowestPiece.LargestChildContourInRect(run.Region(0_fx, 153_fx, 1024_fx, 665_fx));
    run.PushFlag(lowerHole.HasContour());
    run.PushFlag(middleHole.HasContour());
    const auto rightSide = Between(lowestPiece.ExtremePixel(143), lowestPiece.ExtremePixel(-143));
    if (run.IsTaller(lowestPiece, 665_fx) && rightSide && rightSide.ConcavityPixel(35, Bend::Left) &&
        rightSide.ConcavityDepth(21, Bend::Left) > run.Width() * 215_fx && lowerHole &&
        run.FromInkTop(rightSide.ConcavityPixel(21, Bend::Left)) / run.Height() > 440_fx)
        return run.SecondWins();
}

// For one piece, the bend of its top; three pieces are the first reading; for a top piece apart from the bottom,
// its tilt, its slant, its dents and the bays of its top and bottom.
void RuleA2391(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(upperRight) && upperLeft.SameContour(bottom)) {
        const auto top = Between(upperLeft, upperRight);
        if (top)
            run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(1_px) == 3)
        return run.FirstWins();

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto right = topPiece.ExtremePixel(-10);
        const auto left = topPiece.ExtremePixel(-170);
        const auto upper = Between(right, left);
        const auto lower = Between(left, right);
        const CPlace leftPlace = left;
        const CPlace rightPlace = right;
        run.PushRatio(DeltaY(rightPlace, leftPlace), ContourWidth(topPiece));
        run.PushRatio(topPiece.ExtentAlong(135) + 1_px, topPiece.ExtentAlong(45) + 1_px);
        run.PushRatio(topPiece.HullDeviation(NoThreshold), ContourHeight(topPiece));
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upper && lower)
            run.PushRatio(lower.ConcavityDepth(90, Bend::Left) + upper.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(topPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2385, RuleA2385, 10}, {2386, RuleA2386, 6},  {2387, RuleA2387, 8},  {2388, RuleA2388, 12},
    {2389, RuleA2389, 9},  {2390, RuleA2390, 10}, {2391, RuleA2391, 12},
};
extern constexpr CDiffTable RulesA2385To2391 = Rows;

}  // namespace Draveth::Rules
