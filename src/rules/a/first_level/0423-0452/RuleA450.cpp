// A stroke on the left without a bend, or a left outline whose upper part does not swing out: not in italic type.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The first stroke that a ray from the left meets a little below the middle, when it lies left of the centre and
/// is straight on both sides.
CDecision TestLeftStroke(const CFirstLevelRun& run) {
    const CImageLine ray = run.RayFromLeft(563_fx);
    const auto stroke = Between(run.Hit(ray), run.Exit(ray));
    if (!stroke)
        return GoOn;
    if (DeltaX(run.Center(), stroke.ExtremePixel(0)) <= 1_px)
        return GoOn;
    if (stroke.ConcavityDepth(180, Bend::Right) == 0_px && stroke.ConcavityDepth(0, Bend::Right) == 0_px)
        return Rejected();
    return GoOn;
}

/// The outline from the lowest pixel up to the highest, against the stroke that a ray from the left meets a little
/// above the middle.
CDecision TestLeftOutline(const CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowest = run.Extreme(100);
    const auto highest = run.Extreme(-95);
    const auto outline = Between(lowest, highest);
    if (!outline)
        return DontKnow();
    const auto hollow = outline.ConcavityPixel(-175, Bend::Right);
    if (!hollow)
        return DontKnow();
    if (DeltaY(run.ImageRect().LeftSide().PointAt(409_fx), hollow) <= 0_px)
        return DontKnow();

    const CImageLine ray = run.RayFromLeft(409_fx);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(run.Hit(ray), exit);
    if (!stroke)
        return DontKnow();
    if (DeltaX(run.Center(), stroke.ExtremePixel(0)) <= 0_px)
        return DontKnow();
    const auto strokeTop = stroke.ExtremePixel(-85);
    const auto strokeRight = Between(strokeTop, exit);
    if (!strokeRight)
        return DontKnow();

    const CImageRect box = outline.BoundingRect();
    const CImageRect upperBox = CImageRect::FromPoints(box.LeftSide().PointAt(0_fx), box.RightSide().PointAt(614_fx));
    const auto leftmost = outline.ExtremePixelInRect(175, upperBox);
    const auto strokeEnd = strokeRight.ExtremePixel(-5);

    const CFixedNumber outlineReach = DeltaX(highest, leftmost);
    const CFixedNumber strokeReach = DeltaX(strokeEnd, strokeTop);
    const CFixedNumber outlineDrop = 4 * DeltaY(leftmost, highest);
    const CFixedNumber strokeDrop = DeltaY(strokeEnd, strokeTop);

    if (strokeDrop >= outlineDrop && outlineReach <= 1_px && strokeReach <= 1_px)
        return Rejected();
    if (outlineReach + strokeReach < 2_px)
        return Rejected();
    if (strokeReach == 0_px && outlineReach > 0_px && DeltaY(leftmost, highest) < 2_px)
        return Rejected();
    if (strokeReach == 0_px && outlineReach > 0_px && outline.ConcavityOpening(180, Bend::Right) == 1)
        return Rejected();
    if (outlineReach > 0_px && strokeReach > 0_px && DeltaY(strokeEnd, leftmost) > Max(4_px, pen) && strokeReach < 2_px)
        return Rejected();
    return DontKnow();
}

}  // namespace

CDecision RuleA450(CFirstLevelRun& run) {
    if (run.IsItalic())
        return DontKnow();
    if (const CDecision end = TestLeftStroke(run))
        return end;
    return TestLeftOutline(run);
}

}  // namespace Draveth::Rules
