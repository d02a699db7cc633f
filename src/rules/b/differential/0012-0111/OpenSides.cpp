/*
 * Compares two sides by their bays and roundness, and lets a rule settle early on the result,
 * after adding one feature to the run.
 */
#include "rules/b/differential/0012-0111/OpenSides.h"

namespace Draveth::Rules {

bool IsOpenOnOneSide(const CSingleContourPart& leftSide, const CSingleContourPart& rightSide) {
    // Bays on both sides, or a bay only 1 px deep, fail this test and its mirror image below: each
    // wants at least 2 px on one side and exactly 0 on the other.
    const bool isOpenOnTheLeft = leftSide.ConcavityDepth(0, Bend::Left) >= 2_px &&
                                 Pixels(leftSide.MaxConcavityOpening(0)) >= 2_px &&
                                 rightSide.ConcavityDepth(180, Bend::Left) == 0_fx &&
                                 rightSide.HullDeviation(Bend::Right) < 1_px && rightSide.ChordDeviationNeg() > 0_fx;
    if (isOpenOnTheLeft)
        return true;
    return leftSide.ConcavityDepth(0, Bend::Left) == 0_fx && rightSide.ConcavityDepth(180, Bend::Left) >= 2_px &&
           Pixels(rightSide.MaxConcavityOpening(180)) >= 2_px && leftSide.HullDeviation(Bend::Right) < 1_px &&
           leftSide.ChordDeviationNeg() > 0_fx;
}

bool SettleByOpenSide(CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide) {
    if (!leftSide || !rightSide) {
        // Takes the place of the ratio below, so that either path pushes one feature.
        run.PushUndefined();
        return false;
    }
    run.PushRatio(leftSide.HullDeviation(Bend::Right, 1_px) + rightSide.HullDeviation(Bend::Right, 1_px), run.Width());
    if (!IsOpenOnOneSide(leftSide, rightSide))
        return false;
    run.FirstWins();
    return true;
}

}  // namespace Draveth::Rules
