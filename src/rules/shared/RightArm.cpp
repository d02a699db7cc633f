/*
 * Follows the outline of the right part clockwise from armTop to its lower left and measures the
 * arm between them. A missing top, outline or arm pushes four undefined features at once.
 * Otherwise the four ratios are pushed before the arm is tested, so even a settled pair has all
 * four.
 */
#include "rules/shared/RightArm.h"

namespace Draveth::Rules {

bool SettlesOnRightArm(CDiffRun& run, const CSingleContourPart& top, const CSingleContourPart& rightOutline,
                       const CContourPixel& armTop, const CContourPixel& corner, CFixedNumber rightPen) {
    if (!top) {
        run.PushUndefined(4);
        return false;
    }
    const auto topBay = top.ConcavityPixel(180, Bend::Right);
    if (!rightOutline) {
        run.PushUndefined(4);
        return false;
    }
    const CImageRect box = rightOutline.BoundingRect();
    const CImagePoint boxSide = box.LeftSide().PointAt(256_fx);
    // The search leaves out the box above that point of its left side, so a high left pixel cannot
    // end the arm.
    const auto armEnd = rightOutline.ExtremePixelInRect(175, CImageRect::FromPoints(boxSide, box.BottomRight()));
    const auto arm = Between(armTop, armEnd);
    if (!arm) {
        run.PushUndefined(4);
        return false;
    }

    run.PushRatio(arm.HullDeviation(Bend::Right, -1024_fx), run.Width() - 1_px);
    run.PushRatio(arm.ChordDeviationNeg(), run.Width() - 1_px);
    const auto armRight = arm.ExtremePixel(10);
    run.PushRatio(Distance(corner, armRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(armRight, corner), run.Width() - 1_px);

    if (arm.ConcavityDepth(-90, Bend::Left) >= rightPen && CPlace(arm.ExtremePixel(-135)).X() > run.Center().X()) {
        run.FirstWins();
        return true;
    }
    // With a pen of 4 pixels the swelling must exceed 4 pixels and the distance 6; with a pen of 2
    // the floors of 2 and 4 pixels decide. The bay from above must stay under a pixel, so one
    // between a pixel and a pen leaves the pair open.
    if (arm.ChordDeviationNeg() > Max(2_px, rightPen) && arm.ConcavityDepth(-90, Bend::Left) < 1_px &&
        Distance(corner, armRight) > Max(4_px, 1536_fx * rightPen) && DeltaY(armRight, corner) > Max(2_px, rightPen) &&
        (CPlace(armEnd).X() >= CPlace(corner).X() ||
         (topBay && DeltaY(topBay, corner) <= 2_px &&
          (CPlace(armEnd).X() > CPlace(topBay).X() || top.ConcavityDepth(180, Bend::Right) > Max(4_px, rightPen))))) {
        run.SecondWins();
        return true;
    }
    return false;
}

}  // namespace Draveth::Rules
