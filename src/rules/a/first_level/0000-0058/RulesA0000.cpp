// One stroke that rises to the right, with straight parallel sides.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

// The limits are in 1024ths, so the height must be at least about 0.65 of the width, and the lift
// at most 0.3. RuleA000 applies them before it looks at any contour.
constexpr CGate Gate = {
    .minHeightToWidth = 665_fx,
    .minWidthToHeight = 215_fx,
    .maxLift = 307_fx,
    .maxDescent = 307_fx,
    .minAscent = 788_fx,
    .minHeight = 716_fx,
    .maxHeight = 2560_fx,
    .maxPenWidth = 512_fx,
};

struct CStroke {
    CConnectedContour contour;
    CSingleContourPart leftSide;   ///< it runs upwards
    CSingleContourPart rightSide;  ///< it runs downwards
    CSingleContourPart upperSpan;  ///< over the top, from two thirds of the way down
};

CDecision TestSlantAndThickness(const CFirstLevelRun& run, const CStroke& stroke) {
    const CImageLine left = stroke.leftSide.FittedLine();
    const CImageLine right = stroke.rightSide.FittedLine();
    // One side runs up and the other down, so the left one is turned by half a circle first: a
    // left direction of -60 becomes 120 and agrees with a right one of 118.
    if (!AngleInSector(left.direction + 180, right.direction - 3, right.direction + 3))
        return DontKnow();
    if (!AngleInSector(left.direction, -81, -39))
        return DontKnow();

    // The line crosses the stroke three degrees off square: a right side at 120 gives 33.
    const CImageLine across{run.Center(), NormalizeAngle(right.direction - 87)};
    const CFixedNumber thickness = PerpendicularOffset(LineIntersection(run, across, left), right);
    const CFixedNumber height = ContourHeight(stroke.contour);
    if (thickness > Max(run.PenWidth() + 1_px, 102_fx * ContourWidth(stroke.contour)))
        return DontKnow();
    // The offset is signed, and the fitted lines of a thin stroke may cross. At a height of 40,
    // anything above about -2 and up to 12 pixels passes.
    if (thickness > 307_fx * height || thickness <= -51_fx * height)
        return DontKnow();
    return GoOn;
}

CDecision TestStraightness(const CStroke& stroke) {
    const CFixedNumber height = ContourHeight(stroke.contour);
    // On a clockwise contour, outward is a quarter turn less than the direction of travel: a left
    // side at -60 faces -150, and a right side at 120 faces 30.
    const int leftOutward = NormalizeAngle(stroke.leftSide.Direction() - 90);
    const int leftInward = NormalizeAngle(leftOutward + 180);
    const int rightOutward = NormalizeAngle(stroke.rightSide.Direction() - 90);
    // The limits grow with the height: at 40 pixels the left side may stray about 3.0 outward and
    // 2.8 inward, and the right side 3.5 outward.
    if (MeasureAroundExtremePixel(stroke.leftSide, leftOutward) > 76_fx * height)
        return DontKnow();
    if (MeasureAroundExtremePixel(stroke.leftSide, leftInward) > 71_fx * height)
        return DontKnow();
    if (MeasureAroundExtremePixel(stroke.rightSide, rightOutward) > 89_fx * height)
        return DontKnow();
    if (stroke.upperSpan.ConcavityDepth(leftOutward, Bend::Right) > 89_fx * height)
        return DontKnow();
    if (stroke.contour.HullDeviation(71_fx * height) > 153_fx * height)
        return DontKnow();
    return GoOn;
}

}  // namespace

CDecision RuleA000(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    if (run.CountContours(1_px) > 1)
        return DontKnow();
    const auto contour = run.ContourAt(-70);
    // Single pixels are left out of the count above, so the contour met here could be one of them;
    // its short diagonal gives it away.
    if (contour.BoundingRect().Diagonal().Length() < run.Frame().Height())
        return DontKnow();
    if (contour.HasHoleLargerThan(102_fx * ContourHeight(contour)))
        return DontKnow();
    if (!run.IsNormal() && !run.IsBold())
        return DontKnow();

    // The order of the ends matters, because a stretch follows the contour clockwise. Exchanging
    // them would give the long way round instead of one side.
    const CStroke stroke = {
        .contour = contour,
        .leftSide = BetweenExtremes(contour, 150, -110),
        .rightSide = BetweenExtremes(contour, -30, 70),
        .upperSpan = Between(run.HitFromLeft(665_fx), run.HitFromRight(665_fx)),
    };
    // This span is not measured. It only has to exist, as proof that the outline can be followed
    // over the top from one hit to the other.
    const auto topSpan = Between(run.HitFromLeft(358_fx), run.HitFromRight(358_fx));
    if (!stroke.leftSide || !stroke.rightSide || !topSpan || !stroke.upperSpan)
        return DontKnow();

    if (const CDecision end = TestSlantAndThickness(run, stroke))
        return end;
    if (const CDecision end = TestStraightness(stroke))
        return end;
    return Approved();
}

}  // namespace Draveth::Rules
