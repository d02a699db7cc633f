// A stroke across the lower left that ends short of the middle with a straight tip, or a lower left corner whose
// upper stroke does not reach out over the lower one.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The stroke that a ray from the left side crosses first, from where it enters to where it leaves.
CSingleContourPart StrokeFromLeft(const CFirstLevelRun& run, const CImagePoint& origin) {
    return Between(run.Hit(origin, 0), run.Exit(origin, 0));
}

}  // namespace

CDecision RuleB011(CFirstLevelRun& run) {
    if (run.IsItalic())
        return DontKnow();

    const auto lowStroke = StrokeFromLeft(run, run.ImageRect().LeftSide().PointAt(563_fx));
    if (lowStroke && DeltaX(run.Center(), lowStroke.ExtremePixel(0)) > 1_px &&
        lowStroke.ConcavityDepth(180, Bend::Right) == 0_fx && lowStroke.ConcavityDepth(0, Bend::Right) == 0_fx)
        return Rejected();

    const CFixedNumber pen = run.PenWidth();
    const auto bottom = run.Extreme(100);
    const auto top = run.Extreme(-95);
    const auto back = Between(bottom, top);
    if (!back)
        return DontKnow();
    const auto waist = back.ConcavityPixel(-175, Bend::Right);
    if (!waist)
        return DontKnow();
    const CImagePoint upperLeft = run.ImageRect().LeftSide().PointAt(409_fx);
    if (DeltaY(upperLeft, waist) <= 0_px)
        return DontKnow();

    const auto highExit = run.Exit(upperLeft, 0);
    const auto highStroke = Between(run.Hit(upperLeft, 0), highExit);
    if (!highStroke || !(DeltaX(run.Center(), highStroke.ExtremePixel(0)) > 0_px))
        return DontKnow();
    const auto highTop = highStroke.ExtremePixel(-85);
    const auto highInside = Between(highTop, highExit);
    if (!highInside)
        return DontKnow();

    const CImageRect backBox = back.BoundingRect();
    const CImagePoint boxSide = backBox.RightSide().PointAt(614_fx);
    const CImagePoint boxCorner = backBox.LeftSide().PointAt(0_fx);
    const auto nose = back.ExtremePixelInRect(175, CImageRect::FromPoints(boxCorner, boxSide));
    const auto highTip = highInside.ExtremePixel(-5);

    const CFixedNumber noseOverhang = DeltaX(top, nose);
    const CFixedNumber tipReach = DeltaX(highTip, highTop);
    const CFixedNumber noseDrop = 4 * DeltaY(nose, top);
    const CFixedNumber tipDrop = DeltaY(highTip, highTop);

    if (tipDrop >= noseDrop && noseOverhang <= 1_px && tipReach <= 1_px)
        return Rejected();
    if (noseOverhang + tipReach < 2_px)
        return Rejected();
    // Never without an overhang here or below when the tip reaches nowhere: the test above left two pixels of it.
    if (tipReach == 0_fx && noseOverhang > 0_fx && DeltaY(nose, top) < 2_px)
        return Rejected();
    // Never without an overhang when the tip reaches nowhere: as above.
    if (tipReach == 0_fx && noseOverhang > 0_fx && Pixels(back.ConcavityOpening(180, Bend::Right)) == 1_px)
        return Rejected();

    if (noseOverhang <= 0_fx || tipReach <= 0_fx)
        return DontKnow();
    if (DeltaY(highTip, nose) > Max(4_px, pen) && tipReach < 2_px)
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
