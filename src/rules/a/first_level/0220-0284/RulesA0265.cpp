// Bays along the top and one bay along the bottom of a single outline. After the proportions and the pen, up to two
// thin bridges over holes near the top are opened in a copy of the character; then two top bays over one bottom bay
// in the middle, with level feet and the top corners at the box, approve, and so does one wide top bay over one
// bottom bay with straight sides.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// Where a bridge over a hole is sought: the columns of the hole's region, the two extremes of the first contour
/// that must stand apart, and the column near which the bridge must lie, in shares of the box.
struct CBridge {
    CFixedNumber left, right;
    int farDirection, nearDirection;
    CFixedNumber column;
};

constexpr CBridge LeftBridge = {0_fx, 583_fx, 110, -110, 337_fx};
constexpr CBridge RightBridge = {440_fx, 1024_fx, -70, 70, 716_fx};

/// Over a tall hole near the top, the ink between the bottom of the hole's upper bay and the outline above it is
/// erased when it lies near the bridge's column and is narrow; the copy is kept only when its frame did not shrink.
void OpenBridge(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& outline, const CBridge& bridge) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CConnectedContour hole =
        outline.LargestChildContourInRect(box.SubRect(bridge.left, 0_fx, bridge.right, 1024_fx));
    if (!hole || ContourHeight(hole) <= 153_fx * height)
        return;
    const CPlace far = outline.ExtremePixel(bridge.farDirection);
    const CPlace near = outline.ExtremePixel(bridge.nearDirection);
    if (Pixels(far.X() - near.X()) <= 102_fx * width)
        return;
    if (Pixels(hole.BoundingRect().top - (box.top + 1)) >= 153_fx * height)
        return;
    const auto holeTop = Between(hole.ExtremePixel(-30), hole.ExtremePixel(-150));
    if (!holeTop)
        return;
    const CContourPixel bay = holeTop.ConcavityPixel(-90, Bend::Left);
    if (!bay)
        return;
    const CContourPixel above = work.OuterContours().PixelInSector(bay.Point(), -110, -70);
    const CImageSegment bridgeAcross = {bay.Point(), above.Point()};
    CImageView opened = work.Copy();
    const CPlace column = box.PointAtFraction(bridge.column, 0_fx);
    const CPlace middle = bridgeAcross.InterpolatePoint(512_fx);
    if (Pixels(Abs(middle.X() - column.X())) < 102_fx * width && bridgeAcross.AbsDeltaXFixed() < 102_fx * width)
        opened.Image()->EraseRect(bridgeAcross.BoundingRect());
    const CImageRect frame = opened.Frame();
    if (frame.Width() == box.Width() - 2 && frame.Height() == box.Height() - 2)
        work = opened;
}

/// Two bays or more along the top: one bay along the bottom in the middle, well left of the right side, with a bay
/// under each half of the top at like height. Then the top corners must lie at the box, or it is not known.
CDecision TestTwoTopBays(const CFirstLevelRun& run, const CConnectedContour& outline, const CSingleContourPart& top,
                         const CSingleContourPart& bottom) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber pen = run.PenWidth();
    if (bottom.ConcavityCount(-90, 102_fx * height, Bend::Left) != 1)
        return GoOn;
    const CContourPixel bottomBay = bottom.ConcavityPixel(-90, Bend::Left);
    const CImageRect outlineBox = outline.BoundingRect();
    const CContourPixel leftRightmost =
        outline.ExtremePixelInRect(-10, outlineBox.SubRect(0_fx, 0_fx, 512_fx, 1024_fx));
    const auto topLeft = Between(top.FirstPixel(), leftRightmost);
    const auto topRight = Between(leftRightmost, top.LastPixel());
    if (!topLeft || !topRight || !bottomBay)
        return GoOn;
    const CContourPixel leftBay = topLeft.ConcavityPixel(90, Bend::Left);
    const CContourPixel rightBay = topRight.ConcavityPixel(90, Bend::Left);
    if (!leftBay || !rightBay)
        return GoOn;
    if (Pixels(Abs(rightBay.Y() - leftBay.Y())) >= 174_fx * height)
        return GoOn;
    const int middle = box.Center().X();
    if (Pixels(Abs(bottomBay.X() - middle)) >= 102_fx * width)
        return GoOn;
    const CPlace bottomStart = bottom.FirstPoint();
    if (Pixels(box.right - 1 - bottomStart.X()) <= Max(102_fx * width, 665_fx * pen))
        return GoOn;

    const CPlace upperLeft = outline.ExtremePixel(-130);
    if (Pixels(upperLeft.X() - (box.left + 1)) > Max(102_fx * width, 512_fx * pen))
        return DontKnow();
    const CPlace leftTop = outline.ExtremePixel(-165);
    if (Pixels(leftTop.Y() - (box.top + 1)) > Max(pen, 102_fx * height))
        return DontKnow();
    const CPlace rightTop = outline.ExtremePixel(-15);
    if (Pixels(rightTop.Y() - (box.top + 1)) > Max(pen, 102_fx * height))
        return DontKnow();
    return Approved();
}

/// One wide bay along the top over one bottom bay below it in the middle, and straight left and right sides.
/// Anything else decides nothing.
CDecision TestOneTopBay(const CFirstLevelRun& run, const CConnectedContour& outline, const CSingleContourPart& top,
                        const CSingleContourPart& bottom) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (top.ConcavityCount(90, 307_fx * height, Bend::Left) != 1)
        return DontKnow();
    if (bottom.ConcavityCount(-90, 215_fx * height, Bend::Right) != 1)
        return DontKnow();
    if (Pixels(top.ConcavityOpening(90, Bend::Left)) <= 307_fx * width)
        return DontKnow();
    const CContourPixel topTip = top.ConcavityPixel(-90, Bend::Right);
    const CContourPixel bottomBay = bottom.ConcavityPixel(-90, Bend::Left);
    const auto leftSide = Between(outline.ExtremePixel(121), outline.ExtremePixel(-165));
    const auto rightSide = Between(outline.ExtremePixel(-15), outline.ExtremePixel(55));
    if (!topTip || !bottomBay || !leftSide || !rightSide)
        return DontKnow();
    if (Pixels(Abs(topTip.X() - bottomBay.X())) >= 102_fx * width)
        return DontKnow();
    const CImagePoint between = Segment(topTip, bottomBay).Midpoint();
    if (Pixels(Abs(between.X() - box.Center().X())) >= 71_fx * width)
        return DontKnow();
    if (Pixels(leftSide.Length()) >= 1177_fx * leftSide.ExtentAlong(leftSide.Direction()))
        return DontKnow();
    if (Pixels(rightSide.Length()) >= 1239_fx * rightSide.ExtentAlong(rightSide.Direction()))
        return DontKnow();
    return Approved();
}

}  // namespace

// Bays along the top of a single outline over one along the bottom. Where the description is not met, the rule often
// ends without a decision, which leaves the same state as "don't know".
CDecision RuleA265(CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber pen = run.PenWidth();
    if (width < 512_fx * height)
        return DontKnow();
    if (width > 2355_fx * height)
        return DontKnow();
    if (Pixels(Abs(run.BaseRow() - (box.bottom - 1))) > 307_fx * height)
        return DontKnow();
    if (height < 665_fx * run.LetterHeight())
        return DontKnow();
    if (height > 2355_fx * run.LetterHeight())
        return DontKnow();
    if (pen > 337_fx * width)
        return DontKnow();

    CImageView work = run.WorkCopy();
    const CConnectedContour firstOutline = ContourOf(work.Extreme(110));
    OpenBridge(run, work, firstOutline, LeftBridge);
    OpenBridge(run, work, firstOutline, RightBridge);

    const CConnectedContour outline = ContourOf(work.Extreme(130));
    const auto top = Between(outline.ExtremePixel(-110), outline.ExtremePixel(-70));
    const auto bottom = Between(outline.ExtremePixel(70), outline.ExtremePixel(110));
    if (!top || !bottom || work.CountContours(1_px) != 1)
        return DontKnow();

    const auto leftSide = Between(outline.ExtremePixel(110), outline.ExtremePixel(-165));
    if (leftSide && Height(leftSide.BoundingRect()) > 768_fx * height &&
        leftSide.ConcavityDepth(0, Bend::Left) > Max(71_fx * width, 512_fx * pen))
        return DontKnow();

    const CImageRect outlineBox = outline.BoundingRect();
    const CPlace leftFoot = outline.ExtremePixelInRect(90, outlineBox.SubRect(0_fx, 0_fx, 440_fx, 1024_fx));
    const CPlace rightFoot = outline.ExtremePixelInRect(90, outlineBox.SubRect(563_fx, 0_fx, 1024_fx, 1024_fx));
    if (Pixels(Abs(leftFoot.Y() - rightFoot.Y())) > Max(102_fx * height, 716_fx * pen))
        return DontKnow();

    if (top.ConcavityCount(90, Min(307_fx * height, 2150_fx * pen), Bend::Left) > 1) {
        if (const CDecision end = TestTwoTopBays(run, outline, top, bottom))
            return end;
    }
    return TestOneTopBay(run, outline, top, bottom);
}

}  // namespace Draveth::Rules
