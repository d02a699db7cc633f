#include "rules/kit/DiffRun.h"
#include "rules/shared/CornersAndEnds.h"

namespace Draveth::Rules {

void PushRightSwellAndLowBay(CDiffRun& run);
void PushTwoPiecesFromRight(CDiffRun& run);

DiffRule RuleA2147, RuleA2148, RuleA2149;

// The swell of the right side in pens, and the bay from above of the lower right in heights and its width.
void RuleB916(CDiffRun& run) {
    PushRightSwellAndLowBay(run);
    run.PushPair(Weights);
}

// Whether a stroke crossed from the left at the middle, which ends in the left half, is one piece with what follows;
// and how far right of the lower right the upper right lies, in widths.
void RuleB917(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto hit = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (hit && exit && CPlace(exit).X() < CPlace(run.Center()).X())
        run.PushFlag(hit.SameContour(exit));
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The bay from above in the bottom of the right half in heights; whether a ray down from the top comes out of its
// third stroke on the lower right's piece; in bold type, whether a ray from the right crosses two pieces.
void RuleB918(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.RightHalf(), 120);
    run.PushNumber(ConcavityRatio(Between(lowerRight, lowerLeft), -90, run.Height()));

    CContourPixel thirdExit;
    if (upperRight.SameContour(lowerRight)) {
        const auto firstExit = run.Exit(run.ImageRect().TopSide().PointAt(716_fx), 90);
        const auto secondHit = firstExit ? run.Hit(firstExit, 90) : CContourPixel{};
        thirdExit = secondHit ? run.Exit(secondHit, 90) : CContourPixel{};
    }
    if (thirdExit)
        run.PushFlag(lowerRight.SameContour(thirdExit));
    else
        run.PushUndefined();

    if (run.IsBold())
        PushTwoPiecesFromRight(run);
    run.PushPair(Weights);
}

// How the left side swells out of its chord, in heights.
void RuleB922(CDiffRun& run) {
    run.PushNumber(BulgeRatio(Between(run.Extreme(100), run.Extreme(-100)), run.Height()));
    run.PushPair(DistancesThenWeights);
}

// The strokes that a ray from the right crosses at the middle.
void RuleB923(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromRight(512_fx)));
    run.PushPair(DistancesThenWeights);
}

// How high a ray from the bottom meets ink, in heights.
void RuleB924(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, OmnifontDistance});
    const auto bottomHit = run.HitFromBottom(512_fx);
    if (bottomHit)
        run.PushRatio(FromBottom(run.ImageRect(), bottomHit), run.Height());
    else
        run.PushUndefined();
}

// The bay from below in the top between the upper left and the highest of the right half, and the bays each way of
// the stroke from the upper left's low end to its right, in pens.
void RuleB925(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    run.PushNumber(BayRatio(Between(upperLeft, rightTop), 90, run.PenWidth()));

    const auto lowInTop = run.Extreme(run.TopHalf(), 120);
    const auto exit = run.Exit(lowInTop, 0);
    const auto stroke = Between(exit, lowInTop);
    if (exit && stroke)
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// Where the upper right corner lies against the right of the top, in pens, and the tip to the right under the top; a
// plain top ending in one corner is the second reading. Then the bay from below in the top, but in bold type the bays
// each way about the upper left of the top half, and how far the pieces of the upper corners are from the image's
// upper corners.
void RuleB926(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto rightOfTopHalf = run.Extreme(run.TopHalf(), 80);
    const auto leftOfTopHalf = run.Extreme(run.TopHalf(), 100);
    const auto leftTop = run.Extreme(run.LeftHalf(), -80);
    const auto highInRight = run.Extreme(run.RightHalf(), -100);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    run.PushRatio(DeltaY(topRight, rightTop), pen);
    run.PushRatio(DeltaX(topRight, rightTop), pen);
    run.PushNumber(TipRatio(Between(highInRight, rightOfTopHalf), 0, pen));

    const auto top = Between(upperLeft, topRight);
    if (top && CPlace(topRight) == CPlace(rightTop) && top.ConcavityDepth(90, Bend::Left) == 0_fx &&
        top.ConcavityDepth(-90, Bend::Right) == 0_fx)
        return run.SecondWins();
    run.PushNumber(BayRatio(top, 90, pen));

    if (!run.IsBold()) {
        const auto left = Between(leftOfTopHalf, leftTop);
        const auto middle = Between(leftTop, rightOfTopHalf);
        if (left && middle)
            run.PushRatio(left.MaxConcavityDepth(180) - middle.MaxConcavityDepth(0), pen);
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
    run.PushRatio(ContourOf(run.Extreme(-50)).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), pen);
    run.PushRatio(ContourOf(run.Extreme(-120)).DistanceToPoint(run.PointAt(0_fx, 0_fx)), pen);
}

// For one piece from the upper left to the lower right, the tip to the right between the strokes crossed at the
// middle from each side, in widths; and the pair score once more.
void RuleB927(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    if (upperLeft.SameContour(lowerRight)) {
        const auto leftExit = run.ExitFromLeft(512_fx);
        const auto rightExit = run.ExitFromRight(512_fx);
        const auto between = Between(rightExit, leftExit);
        if (between && DeltaX(rightExit, leftExit) > 0_fx)
            run.PushRatio(between.ConcavityDepth(0, Bend::Right), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights + OmnifontPairScore);
}

// A tall upper left piece apart from a fairly tall lower right one, which either reaches right of it or has nothing
// above it, is the second reading. Otherwise the pieces longer than two pixels.
void RuleB928(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    if (!upperLeft.SameContour(lowerRight)) {
        const auto upperPiece = ContourOf(upperLeft);
        const auto lowerPiece = ContourOf(lowerRight);
        if (ContourHeight(upperPiece) > run.Height() * 768_fx && ContourHeight(lowerPiece) > run.Height() * 409_fx &&
            (DeltaX(upperPiece.ExtremePixel(0), lowerPiece.ExtremePixel(180)) > 0_fx ||
             run.Hit(lowerPiece.ExtremePixel(-90), -90)))
            return run.SecondWins();
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// The bays from above and from the right of the stretch between rays from the right and from the top, in a unit.
void PushBaysUnderTopRight(CDiffRun& run, CFixedNumber unit) {
    const auto rightHit = run.HitFromRight(512_fx);
    const auto topHit = run.HitFromTop(512_fx);
    const auto stretch = Between(topHit, rightHit);
    if (stretch) {
        run.PushRatio(stretch.MaxConcavityDepth(-90), unit);
        run.PushRatio(stretch.MaxConcavityDepth(0), unit);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bays under the top right, in pens.
void RuleB929(CDiffRun& run) {
    PushBaysUnderTopRight(run, run.PenWidth());
}

// The pieces longer than two pixels, how much lower the upper left lies than the upper right, and for one piece the
// dents of the stretch from the top of the right half round to the right of the top half, in heights.
void RuleB930(CDiffRun& run) {
    run.PushCount(run.CountContours(2048_fx));
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Height() - 1_px);
    if (run.CountContours(1024_fx) == 1) {
        const auto stretch = Between(run.Extreme(run.RightHalf(), -160), run.Extreme(run.TopHalf(), 60));
        run.PushNumber(DentRatio(stretch, run.Height() - 1_px));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The bays under the top right, in widths.
void RuleB931(CDiffRun& run) {
    PushBaysUnderTopRight(run, run.Width() - 1_px);
}

// Where the upper right corner lies against the right of the top, and the bottom of the left half against the left
// of the bottom half, in heights.
void RuleB932(CDiffRun& run) {
    PushCornerAgainstEnd(run, SideOfEnds::Right, EndOfImage::Top);
    PushCornerAgainstEnd(run, SideOfEnds::Left, EndOfImage::Bottom);
    run.PushPair(Weights);
}

// The holes of a piece at the right nearly as tall as the image, the aspect ratio, and the strokes that a ray from
// the right crosses low down.
void RuleB933(CDiffRun& run) {
    const auto rightPiece = ContourOf(run.Extreme(0));
    if (ContourHeight(rightPiece) > run.Height() * 819_fx)
        run.PushCount(rightPiece.HoleCount(1024_fx));
    else
        run.PushUndefined();
    run.PushRatio(run.Width() - 1_px, run.Height() - 1_px);
    run.PushCount(run.RayCrossings(run.RayFromRight(675_fx)));
    run.PushPair(Weights);
}

// Whether the bottom is a piece of its own, apart from both upper corners, and where the lower right corner lies
// against the right of the bottom half, in widths.
void RuleB934(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto lowest = run.Extreme(90);
    run.PushFlag(!lowest.SameContour(upperRight) && !lowest.SameContour(upperLeft));
    const auto corner = run.Extreme(run.RightHalf(), 80);
    const auto bottomEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(corner, bottomEnd), run.Width() - 1_px);
    run.PushRatio(DeltaX(bottomEnd, corner), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// Four corners on four pieces are the second reading. Otherwise the dents of the top in pens, and the pieces longer
// than two pixels.
void RuleB935(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto lowerRight = run.Extreme(60);
    const auto lowerLeft = run.Extreme(120);
    if (!upperRight.SameContour(upperLeft) && !lowerRight.SameContour(lowerLeft) &&
        !upperRight.SameContour(lowerRight) && !upperLeft.SameContour(lowerLeft))
        return run.SecondWins();
    run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.PenWidth()));
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// Two low pieces over a tall one are the second reading. Otherwise the bay from below in the top of a low upper piece
// in its height, the pieces, and for one piece the bays of the top half's bottom, which may settle the pair.
void RuleB937(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowest = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    const auto lowerPiece = ContourOf(lowest);
    const int pieces = run.CountContours(1024_fx);

    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowest) && !upperRight.SameContour(lowest) &&
        pieces == 3 && ContourHeight(leftPiece) < run.Height() * 307_fx &&
        ContourHeight(rightPiece) < run.Height() * 307_fx && ContourHeight(lowerPiece) > run.Height() * 614_fx &&
        CPlace(lowerPiece.ExtremePixel(-90)).Y() > CPlace(leftPiece.ExtremePixel(90)).Y() &&
        CPlace(lowerPiece.ExtremePixel(-90)).Y() > CPlace(rightPiece.ExtremePixel(90)).Y())
        return run.SecondWins();

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowest) && pieces == 2 &&
        ContourHeight(leftPiece) < run.Height() * 307_fx && ContourHeight(lowerPiece) > run.Height() * 614_fx) {
        const auto top = Between(leftPiece.ExtremePixel(-150), leftPiece.ExtremePixel(-30));
        if (top)
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), ContourHeight(leftPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(pieces);

    if (pieces == 1) {
        const auto leftLow = run.Extreme(run.TopHalf(), 100);
        const auto rightLow = run.Extreme(run.TopHalf(), 80);
        const auto lower = Between(leftLow, rightLow);
        const auto upper = Between(rightLow, leftLow);
        if (lower && lower.MaxConcavityDepth(90) < run.Height() * 256_fx)
            run.PushRatio(lower.ConcavityDepth(180, Bend::Left) + lower.ConcavityDepth(0, Bend::Left),
                          run.Width() - 1_px);
        else
            run.PushUndefined();
        if (upper && upper.MaxConcavityDepth(-90) > 0_fx)
            run.PushRatio(upper.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
        else
            run.PushUndefined();

        // Never false for lower: it runs between the same two pixels as upper, the other way round.
        if (upper && upper.ConcavityDepth(-90, Bend::Left) > run.Height() * 614_fx && lower &&
            lower.ConcavityDepth(90, Bend::Left) == 0_fx)
            return run.FirstWins();
        if (upper && upper.ConcavityDepth(-90, Bend::Left) < run.Height() * 256_fx &&
            upper.ConcavityDepth(-90, Bend::Left) > 1024_fx &&
            // Never false for lower: it runs between the same two pixels as upper, the other way round.
            CPlace(upper.ConcavityPixel(-90, Bend::Left)).X() > CPlace(run.Center()).X() && lower &&
            lower.ConcavityDepth(90, Bend::Left) > run.Height() * 614_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {916, RuleB916, 7},
    {917, RuleB917, 6},
    {918, RuleB918, CFeatureCount(6).But(Font::Bold, 7)},
    {919, RuleA2147, 12},
    {920, RuleA2148, 5},
    {921, RuleA2149, 6},
    {922, RuleB922, 8},
    {923, RuleB923, 8},
    {924, RuleB924, 4},
    {925, RuleB925, 9},
    {926, RuleB926, CFeatureCount(14).But(Font::Bold, 13)},
    {927, RuleB927, 6},
    {928, RuleB928, 5},
    {929, RuleB929, 6},
    {930, RuleB930, 7},
    {931, RuleB931, 6},
    {932, RuleB932, 8},
    {933, RuleB933, 7},
    {934, RuleB934, 10},
    {935, RuleB935, 6},
    {936, {RasterDistance, OmnifontDistance, OmnifontPairScore}},
    {937, RuleB937, 8},
};

extern constexpr CDiffTable RulesB0916To0937 = Rows;

}  // namespace Draveth::Rules
