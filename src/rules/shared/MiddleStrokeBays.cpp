/*
 * Judges a middle stroke by the bays in it and in the sides around it. One function places the ray
 * that finds the stroke, one looks for an italic pattern in the sides alone, and the last runs a
 * chain of tests on all three stretches. A settled pair is the second reading, reported by true.
 */
#include "rules/shared/MiddleStrokeBays.h"

namespace Draveth::Rules {

CImagePoint MiddleStrokeRayStart(const CDiffRun& run) {
    const CFixedNumber rayShare = run.IsBold() || run.IsItalic() ? 409_fx : 358_fx;
    return run.ImageRect().LeftSide().PointAt(rayShare);
}

bool SettlesOnItalicSideBays(CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide) {
    // The bare side is held to the lower threshold, so a bay of 0.9 there is enough to block this
    // decision.
    if (run.IsItalic() && rightSide && leftSide &&
        ((rightSide.ConcavityCount(180, 1024_fx, Bend::Left) > 1 &&
          leftSide.ConcavityCount(0, 819_fx, Bend::Left) == 0) ||
         (rightSide.ConcavityCount(180, 819_fx, Bend::Left) == 0 &&
          leftSide.ConcavityCount(0, 1024_fx, Bend::Left) > 1))) {
        run.SecondWins();
        return true;
    }
    return false;
}

// The three stretches are measured without a test, so the caller must make sure that they exist; a
// missing one fails the check.
bool SettleOrPushMiddleStrokeBays(CDiffRun& run, const CSingleContourPart& stroke, const CSingleContourPart& leftSide,
                                  const CSingleContourPart& rightSide, bool onlyTall) {
    const auto leftBay = stroke.ConcavityPixel(180, Bend::Left);
    const auto rightBay = stroke.ConcavityPixel(0, Bend::Left);
    // True for a bay on exactly one side; both or neither give false.
    run.PushFlag(static_cast<bool>(leftBay) != static_cast<bool>(rightBay));

    // Dividing by the line size lets the same limits serve small and large type: a depth of 6 at a
    // scale of 3 counts as 2.
    const CFixedNumber lineSize = run.LineScale();
    const CFixedNumber strokeRightDepth = stroke.ConcavityDepth(0, Bend::Left) / lineSize;
    const CFixedNumber strokeLeftDepth = stroke.ConcavityDepth(180, Bend::Left) / lineSize;
    const CFixedNumber rightSideDepth = rightSide.ConcavityDepth(0, Bend::Right) / lineSize;
    const CFixedNumber leftSideDepth = leftSide.ConcavityDepth(180, Bend::Right) / lineSize;
    // One side may be a little deeper than the other: 1 and 1.5 pass, 1.5 and 1.5 do not. With
    // `onlyTall`, 41 by 10 passes and 40 by 10 does not.
    if (!leftBay && !rightBay &&
        ((rightSideDepth <= 1_px && leftSideDepth < 2_px) || (leftSideDepth <= 1_px && rightSideDepth < 2_px)) &&
        (!onlyTall || run.Height() > 4 * run.Width())) {
        run.SecondWins();
        return true;
    }
    if (!leftBay && rightBay && strokeRightDepth == 1_px && rightSideDepth == 0_fx && leftSideDepth <= 1_px) {
        run.SecondWins();
        return true;
    }
    // A scaled depth under 1 gives no bays at all, which also keeps the threshold from going
    // negative.
    const int rightBays = strokeRightDepth >= 1_px ? stroke.ConcavityCount(0, strokeRightDepth - 1_px, Bend::Left) : 0;
    const int leftBays = strokeLeftDepth >= 1_px ? stroke.ConcavityCount(180, strokeLeftDepth - 1_px, Bend::Left) : 0;
    if (strokeRightDepth == 0_fx && leftBays > 1 && rightSideDepth <= 1_px && leftSideDepth <= 1_px) {
        run.SecondWins();
        return true;
    }
    if (!run.IsItalic() && (strokeRightDepth == 0_fx || strokeLeftDepth == 0_fx) &&
        leftSide.ConcavityCount(0, 1024_fx, Bend::Left) >= 3 &&
        rightSide.ConcavityCount(180, 1024_fx, Bend::Left) >= 3 &&
        rightSide.ConcavityCount(0, 1024_fx, Bend::Right) >= 4 &&
        leftSide.ConcavityCount(180, 1024_fx, Bend::Right) >= 4) {
        run.SecondWins();
        return true;
    }
    // Mixed counts, such as one bay against two, say nothing either way and stay undefined.
    if (rightBays == 1 && leftBays == 1)
        run.PushFlag(true);
    else if (rightBays > 1 && leftBays > 1)
        run.PushFlag(false);
    else
        run.PushUndefined();

    const CImagePoint lowStart = run.ImageRect().LeftSide().PointAt(716_fx);
    // Running from the exit back to the hit takes the contour round the lower end of the stroke.
    const auto lowStroke = Between(run.Exit(lowStart, 0), run.Hit(lowStart, 0));
    if (!leftBay && !rightBay && lowStroke && lowStroke.ConcavityDepth(0, Bend::Right) <= 1_px &&
        lowStroke.ConcavityDepth(180, Bend::Right) <= 1_px && (!onlyTall || run.Height() > 4 * run.Width())) {
        // Both features above are already pushed when the pair is settled here.
        run.SecondWins();
        return true;
    }
    return false;
}

}  // namespace Draveth::Rules
