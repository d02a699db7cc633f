/*
 * Both functions send two rays from the left side and work with the points where each enters and
 * leaves its first stroke. The first pushes its measures, then tries to settle the pair, for the
 * second reading before the first, and pushes the pair measures only if neither holds. The second
 * only pushes two ratios.
 */
#include "rules/shared/LeftRayStrokes.h"

namespace Draveth::Rules {

void MeasureLeftRayStrokes(CDiffRun& run, bool withLowerTip) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(run.TopHalf(), -45);
    const auto topRight = run.Extreme(run.TopHalf(), 45);
    const auto piece = ContourOf(topLeft);
    const auto top = Between(topLeft, topRight);
    // 614 and 819 of 1024 put the rays at about six and eight tenths of the height.
    const CImageLine upperRay = run.RayFromLeft(614_fx);
    const CImageLine lowerRay = run.RayFromLeft(819_fx);
    const auto upperHit = run.Hit(upperRay);
    const auto lowerHit = run.Hit(lowerRay);
    const auto lowerExit = run.Exit(lowerRay);
    const auto upperExit = run.Exit(upperRay);
    // The stretch follows the contour from where the ray leaves the stroke round to where it
    // entered.
    const auto lowerStroke = Between(lowerExit, lowerHit);
    const auto upperStroke = Between(upperExit, upperHit);

    if (ContourHeight(piece) > 819_fx * run.Height())
        run.PushCount(piece.HoleCount(1_px));
    else
        run.PushUndefined();
    if (upperHit && lowerHit)
        run.PushRatio(DeltaX(upperHit, lowerHit), pen);
    else
        run.PushUndefined();
    if (lowerStroke) {
        run.PushRatio(lowerStroke.ConcavityDepth(0, Bend::Right) - lowerStroke.ConcavityDepth(180, Bend::Right),
                      run.Width() - 1_px);
        if (withLowerTip)
            run.PushRatio(lowerStroke.ConcavityDepth(-90, Bend::Right), pen);
    } else {
        // The lower tip takes a place of its own only when asked for, so the number of undefined
        // values follows the flag.
        run.PushUndefined(withLowerTip ? 2 : 1);
    }

    if (upperStroke) {
        const auto tip = upperStroke.ConcavityPixel(0, Bend::Right);
        // The dent must be deeper than 8 pixels at least, and with 3 pixels on the other side
        // deeper than 12. Its tip must also lie level with the lower ray's start or below it.
        if (tip &&
            upperStroke.ConcavityDepth(0, Bend::Right) > 4 * Max(2_px, upperStroke.ConcavityDepth(180, Bend::Right)) &&
            DeltaY(tip, lowerRay.origin) >= 0_fx)
            return run.SecondWins();
    }
    // Every condition must hold. A width of 20 needs a height above 30, and where the lower
    // stroke's depth towards 180 is 4 pixels, the one towards 0 must stay under 10.
    if (top && lowerStroke && upperStroke && run.Height() > 1536_fx * run.Width() && run.CountContours(1_px) == 1 &&
        upperStroke.ConcavityDepth(180, Bend::Left) + upperStroke.ConcavityDepth(0, Bend::Left) <= 0_fx &&
        lowerStroke.ConcavityDepth(0, Bend::Right) < 2560_fx * lowerStroke.ConcavityDepth(180, Bend::Right) &&
        top.MaxConcavityDepth(-90) <= 1_px && upperStroke.ConcavityDepth(-90, Bend::Left) == 0_fx &&
        upperStroke.ConcavityDepth(-90, Bend::Right) <= 1_px && piece.HoleCount(0_fx) == 0)
        return run.FirstWins();
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterWeight, ContourWeight});
}

// The fractions are counted from the top of the left side, so `upper` should be the smaller for
// the names to fit.
void PushLeftStrokeWidthsAndBaysBetween(CDiffRun& run, CFixedNumber upper, CFixedNumber lower) {
    const CImageLine upperRay = run.RayFromLeft(upper);
    const CImageLine lowerRay = run.RayFromLeft(lower);
    const auto upperEntry = run.Hit(upperRay);
    const auto lowerEntry = run.Hit(lowerRay);
    const auto upperExit = run.Exit(upperRay);
    const auto lowerExit = run.Exit(lowerRay);
    // Never false for the exits where the rays met ink: the frame keeps paper round the ink, so they leave it again.
    if (upperEntry && lowerEntry && upperExit && lowerExit)
        run.PushRatio(DeltaX(upperExit, upperEntry) + 1_px, DeltaX(lowerExit, lowerEntry) + 1_px);
    else
        run.PushUndefined();
    // Both bays count together: 3 and 2 pixels in a width of 20 give a quarter.
    if (const auto between = Between(lowerExit, upperExit))
        run.PushRatio(between.MaxConcavityDepth(180) + between.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
