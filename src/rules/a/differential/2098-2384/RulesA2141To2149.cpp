#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Whether a ray from the right comes out of its first stroke into a hole where one from the left at the same height
/// comes out into the open; undefined when a ray finds no stroke or the left one meets a hole itself.
void PushHoleOnlyFromRight(CDiffRun& run, CFixedNumber fraction) {
    const auto leftEntry = run.HitFromLeft(fraction);
    const auto leftExit = run.ExitFromLeft(fraction);
    const auto rightEntry = run.HitFromRight(fraction);
    const auto rightExit = run.ExitFromRight(fraction);
    // Never false past the first: rays from the left and the right along one row both meet ink or neither, and a ray
    // that meets ink leaves it, the frame keeping paper round the ink.
    if (leftEntry && leftExit && rightEntry && rightExit && leftEntry.SameContour(leftExit))
        run.PushFlag(!rightEntry.SameContour(rightExit));
    else
        run.PushUndefined();
}

}  // namespace

// The bulge of the upper right side, and the bay and the opening at the lower right.
void RuleA2141(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto upperRight = run.Extreme(-45);
    const auto bottomLeft = run.Extreme(run.RightHalf(), 100);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto bottomRight = Between(lowerRight, bottomLeft);
    run.PushNumber(BulgeRatio(rightSide, run.PenWidth()));
    if (bottomRight) {
        run.PushRatio(bottomRight.ConcavityDepth(-90, Bend::Left), run.Height());
        run.PushRatio(Pixels(bottomRight.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// Whether a ray from the left leaves its first stroke on the same contour in the left half, and how far right the
// upper right lies of the lower right.
void RuleA2142(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && exit.Point().X() < run.Center().X())
        run.PushFlag(entry.SameContour(exit));
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The number of bays deeper than the pen in the bottom.
void RuleA2144(CDiffRun& run) {
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    run.PushPair(DistancesThenOwnRaster);
    if (bottom)
        run.PushCount(bottom.ConcavityCount(-90, run.PenWidth(), Bend::Left));
    else
        run.PushUndefined();
}

// The concavity under the right half, whether a line down from the top at the right meets the lower right's contour
// after a gap, and in bold whether only a ray from the right meets a hole.
void RuleA2145(CDiffRun& run) {
    const CImageRect rightHalf = run.RightHalf();
    const auto upperRight = run.Extreme(rightHalf, -60);
    const auto lowerRight = run.Extreme(rightHalf, 60);
    const auto lowerLeft = run.Extreme(rightHalf, 120);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushNumber(ConcavityRatio(bottom, -90, run.Height()));
    bool isPushed = false;
    if (upperRight.SameContour(lowerRight)) {
        const auto firstExit = run.ExitFromTop(716_fx);
        if (firstExit) {
            const auto secondEntry = run.Hit(firstExit, 90);
            if (secondEntry) {
                const auto secondExit = run.Exit(secondEntry, 90);
                // Never false: the ray starts on the ink it has just met, and the frame keeps paper all round the ink.
                if (secondExit) {
                    run.PushFlag(lowerRight.SameContour(secondExit));
                    isPushed = true;
                }
            }
        }
    }
    if (!isPushed)
        run.PushUndefined();
    if (run.IsBold())
        PushHoleOnlyFromRight(run, 614_fx);
    run.PushPair(Weights);
}

// For a deep bay in the left part of the bottom, the tip pointing left in it and the slant of its left side; then how
// far apart the two contours that a ray from the right crosses lie, and whether only that ray meets a hole.
void RuleA2147(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto lowerRight = run.Extreme(45);
    const auto bottom = Between(lowerRight, lowerLeft);
    const int middleColumn = run.Center().X();
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > run.Height() * 512_fx &&
        bottom.ExtremePixel(-90).Point().X() < middleColumn) {
        const auto tip = bottom.ConcavityPixel(180, Bend::Right);
        if (tip && tip.Point().X() < middleColumn)
            run.PushRatio(bottom.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
        const auto bayRight = Between(lowerRight, bottom.ConcavityPixel(-90, Bend::Left));
        // Never false: the bay was found over half the height deep above, and the middle of a bay's bottom is never
        // the first pixel of its stretch.
        if (bayRight) {
            const CImageRect box = bayRight.BoundingRect();
            const auto left = bayRight.ExtremePixelInRect(100, box.LeftHalf());
            const auto low = bayRight.ExtremePixelInRect(170, box.BottomHalf());
            run.PushRatio(DeltaX(left, low), run.Width() - 1_px);
            run.PushRatio(DeltaY(left, low), run.Width() - 1_px);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    const CImageLine fromRight = run.RayFromRight(512_fx);
    const CImageLine fromLeft = run.RayFromLeft(512_fx);
    const auto rightEntry = run.Hit(fromRight);
    const auto rightExit = run.Exit(fromRight);
    const auto leftEntry = run.Hit(fromLeft);
    const auto leftExit = run.Exit(fromLeft);
    if (rightExit && !rightEntry.SameContour(rightExit) && rightExit.Point().X() > middleColumn)
        run.PushRatio(ContourOf(rightEntry).DistanceToWholeContour(ContourOf(rightExit)).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
    // Never false for the left: both rays run along one row, so each leaves ink when the other does.
    if (rightExit && leftExit)
        run.PushFlag(!rightEntry.SameContour(rightExit) && leftEntry.SameContour(leftExit));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay facing left on the right side.
void RuleA2148(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    run.PushNumber(BayRatio(Between(upperRight, lowerRight), 180, run.Width()));
    run.PushPair(Weights);
}

// For one piece, a ray from the right crossing one stroke that reaches past the middle is the second reading; else
// the number of crossings, and how high above the middle the first stroke down from the top ends.
void RuleA2149(CDiffRun& run) {
    if (run.CountContours(1_px) == 1) {
        const CImageLine fromRight = run.RayFromRight(614_fx);
        const auto entry = run.Hit(fromRight);
        const int crossings = run.RayCrossings(fromRight);
        // Never false: a ray that crosses twice has met ink.
        if (crossings == 2 && entry && entry.Point().X() < run.Center().X())
            return run.SecondWins();
        run.PushCount(crossings);
        const CImageLine fromTop = run.RayFromTop(512_fx);
        const auto topExit = run.Exit(fromTop);
        const auto topStroke = Between(run.Hit(fromTop), topExit);
        if (topStroke && topExit.Point().Y() < run.Center().Y())
            run.PushRatio(DeltaY(run.Center(), topStroke.ExtremePixel(90)), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2141, RuleA2141, 7},
    {2142, RuleA2142, 6},
    {2143, DistancesPairDistanceThenWeights},
    {2144, RuleA2144, 7},
    {2145, RuleA2145, CFeatureCount(6).But(Font::Bold, 7)},
    {2146, DistancesThenOwnRaster},
    {2147, RuleA2147, 12},
    {2148, RuleA2148, 5},
    {2149, RuleA2149, 6},
};
extern constexpr CDiffTable RulesA2141To2149 = Rows;

}  // namespace Draveth::Rules
