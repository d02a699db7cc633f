// One outline without holes: a stem on the left, another on the right, and between them on each side a bulge that
// faces inwards; approved when the bulges sit as they should, or when the whole is no wider than a narrow stem.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate{
    .minHeightToWidth = 1024_fx,
    .minWidthToHeight = 174_fx,
    .maxLift = 307_fx,
    .maxDescent = 307_fx,
    .minHeight = 890_fx,
    .maxHeight = 2560_fx,
    .maxPenWidth = 665_fx,
};

/// The outline, its landmarks and the stretches between them. Each stage relies on what the earlier ones found.
class CFigure {
public:
    CFigure(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& outline)
        : run(run), work(work), outline(outline) {}

    CDecision Decide();

private:
    const CFirstLevelRun& run;
    const CImageView& work;
    const CConnectedContour outline;
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CImageRect box = outline.BoundingRect();

    // Stretches of the outline, each named by where it runs from and to. The lower left landmark is the lowest pixel
    // of the upper three quarters; the middle one lies on the right, below the upper right bulge.
    CSingleContourPart lowerLeftToTop;
    CSingleContourPart rightTopToMiddle;
    CSingleContourPart rightSide;
    CSingleContourPart leftSide;
    CSingleContourPart middleToLowerLeft;
    CSingleContourPart lowerPart;  ///< from the lower left landmark round the bottom

    CImageLine leftStem;
    CImageLine rightStem;
    CFixedNumber leftBulge;    ///< the depth of the lower part's bay facing left
    CFixedNumber rightBulge;   ///< and facing right
    CFixedNumber middleBulge;  ///< of the middle stretch facing right
    CFixedNumber rightHollow;  ///< of the right side facing left
    CFixedNumber foot;         ///< how far the lower part's rightmost pixel lies below its top

    CDecision FindParts();
    CDecision FindStems();
    CDecision Screen();
    CDecision TestLeftGap() const;
    CDecision ScreenFurther() const;
    CDecision DecideWide() const;
    CDecision DecideWithoutMiddleBulge() const;
    CDecision DecideNarrow() const;

    /// How far the left stem lies inside the upper left stretch.
    CFixedNumber LeftStemInset() const { return FromLeft(lowerLeftToTop.BoundingRect(), leftStem.origin); }
    CSingleContourPart LowerRightCorner() const {
        return Between(lowerPart.ExtremePixel(-77), lowerPart.ExtremePixel(15));
    }
};

/// A stem line found where the side runs straight, or else upright through the point where the middle row crosses
/// the line fitted to the other stretch.
bool FindStem(const CFirstLevelRun& run, const CSingleContourPart& side, CFixedNumber share,
              const CSingleContourPart& fallback, CImageLine& stem) {
    stem = side.VerticalTangent(share);
    if (stem.origin.IsDefined())
        return true;
    const CImageLine middleRow = {run.ImageRect().LeftSide().PointAt(512_fx), 0};
    const CImagePoint crossing = LineIntersection(run, middleRow, fallback.FittedLine());
    if (!crossing.IsDefined())
        return false;
    stem = {crossing, -90};
    return true;
}

CDecision CFigure::FindParts() {
    const auto lowerLeft = outline.ExtremePixelInRect(100, box.SubRect(0_fx, 0_fx, 1024_fx, 768_fx));
    const auto top = outline.ExtremePixel(-93);
    const auto upperRight = outline.ExtremePixelInRect(87, box.SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto middle = outline.NearestPixelWithDirection(upperRight.Point(), 90);
    const auto rightTop = outline.ExtremePixel(-100);
    const auto rightBottom = outline.ExtremePixel(87);
    const auto leftTop = outline.ExtremePixel(-77);
    const auto leftBottom = outline.ExtremePixel(93);
    const auto lowerRight = outline.ExtremePixelInRect(-87, box.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx));
    const auto bottom = outline.NearestPixelWithDirection(lowerRight.Point(), 90);

    lowerLeftToTop = Between(lowerLeft, top);
    rightTopToMiddle = Between(rightTop, middle);
    rightSide = Between(rightTop, rightBottom);
    leftSide = Between(leftBottom, leftTop);
    middleToLowerLeft = Between(middle, lowerLeft);
    lowerPart = Between(lowerLeft, bottom);
    if (!lowerLeftToTop || !rightTopToMiddle || !rightSide || !leftSide || !middleToLowerLeft || !lowerPart)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::FindStems() {
    if (!FindStem(run, leftSide, 215_fx, lowerLeftToTop, leftStem))
        return DontKnow();
    if (!FindStem(run, rightSide, 153_fx, rightTopToMiddle, rightStem))
        return DontKnow();
    return GoOn;
}

CDecision CFigure::Screen() {
    if (lowerPart.ConcavityDepth(-90, Bend::Left) > 71_fx * height)
        return DontKnow();
    if (lowerPart.ConcavityDepth(90, Bend::Left) > 71_fx * height)
        return DontKnow();
    if (middleToLowerLeft.ConcavityDepth(-90, Bend::Left) > 51_fx * height)
        return DontKnow();
    if (FromTop(box, outline.ExtremePixel(-165)) > 512_fx * height)
        return DontKnow();
    if (rightSide.ConcavityCount(180, Max(133_fx * width, 1_px), Bend::Left) >= 2)
        return DontKnow();
    const CPlace rightStemOrigin = rightStem.origin;
    if (DeltaX(lowerPart.ExtremePixel(-81), rightStemOrigin) > Min(3_px, pen))
        return DontKnow();
    if (leftSide.ConcavityDepth(-90, Bend::Left) > 716_fx * pen)
        return DontKnow();

    leftBulge = lowerPart.ConcavityDepth(180, Bend::Right);
    rightBulge = lowerPart.ConcavityDepth(0, Bend::Right);
    if (leftBulge + rightBulge < 512_fx * pen)
        return DontKnow();
    if (leftBulge > pen && leftBulge > 1945_fx * rightBulge && leftBulge < 307_fx * Height(box))
        return DontKnow();
    if (leftSide.ConcavityCount(0, Max(1_px, Max(307_fx * pen, 102_fx * width)), Bend::Left) >= 1)
        return DontKnow();

    middleBulge = middleToLowerLeft.ConcavityDepth(0, Bend::Right);
    if (middleToLowerLeft.ConcavityDepth(180, Bend::Right) > Max(215_fx * pen, 1_px))
        return DontKnow();

    rightHollow = rightSide.ConcavityDepth(180, Bend::Left);
    if (LeftStemInset() > 256_fx * height)
        return DontKnow();

    foot = FromTop(lowerPart.BoundingRect(), lowerPart.ExtremePixel(-5));
    if (foot < Min(102_fx * height, 665_fx * pen))
        return DontKnow();

    const auto leftBay = lowerPart.ConcavityPixel(180, Bend::Right);
    const auto rightBay = lowerPart.ConcavityPixel(0, Bend::Right);
    if (DeltaY(rightBay, leftBay) > 174_fx * height)
        return DontKnow();
    if (foot < pen && Pixels(rightSide.ConcavityOpening(180, Bend::Left)) > 788_fx * ContourHeight(outline))
        return DontKnow();
    return GoOn;
}

/// A gap low on the left, between a stroke that bulges right below the top and one that bulges left above the foot.
CDecision CFigure::TestLeftGap() const {
    if (middleToLowerLeft.ConcavityDepth(-90, Bend::Right) > 1_px)
        return GoOn;
    const auto low = work.Hit(run.RayFromLeft(890_fx));
    const auto high = work.Exit(run.RayFromLeft(788_fx));
    const auto upper = Between(outline.ExtremePixel(-87), high);
    const auto lower = Between(low, outline.ExtremePixel(-93));
    if (upper && lower && upper.ConcavityDepth(0, Bend::Right) > 2_px &&
        lower.ConcavityDepth(180, Bend::Right) > 1_px && LeftStemInset() > 1_px) {
        const auto upperBay = upper.ConcavityPixel(0, Bend::Right);
        const auto lowerBay = lower.ConcavityPixel(180, Bend::Right);
        if (DeltaY(lowerBay, upperBay) > Min(788_fx * pen, 194_fx * height))
            return DontKnow();
    }
    return GoOn;
}

CDecision CFigure::ScreenFurther() const {
    const auto fromMiddle = Between(middleToLowerLeft.ExtremePixel(5), lowerPart.FirstPixel());
    if (fromMiddle && fromMiddle.HullDeviation(Bend::Right, Max(1_px, 102_fx * BoxWidth(middleToLowerLeft))) >
                          174_fx * ContourWidth(outline))
        return DontKnow();
    if (run.FromInkBottom(middleToLowerLeft.ExtremePixel(0)) > Min(2 * pen, 194_fx * height) &&
        middleToLowerLeft.ConcavityDepth(90, Bend::Left) <= 1_px && middleBulge > 1_px &&
        Pixels(box.bottom - run.BaseRow()) > pen)
        return DontKnow();
    const auto corner = LowerRightCorner();
    if (corner && corner.ConcavityDepth(180, Bend::Left) > Max(1_px, 102_fx * width))
        return DontKnow();
    return GoOn;
}

/// Where the middle stretch has no bulge to speak of.
CDecision CFigure::DecideWithoutMiddleBulge() const {
    if (foot < 194_fx * height && rightBulge > 1740_fx * leftBulge)
        return DontKnow();
    if (leftBulge > pen && Pixels(run.ImageRect().bottom - run.BaseRow()) > Max(1_px, 102_fx * height))
        return DontKnow();
    if (leftBulge > 1536_fx * pen)
        return DontKnow();
    const auto corner = LowerRightCorner();
    if (corner && corner.ConcavityDepth(180, Bend::Left) > 1_px)
        return DontKnow();
    if (rightSide.ConcavityDepth(0, Bend::Right) > 1740_fx * leftSide.ConcavityDepth(180, Bend::Right))
        return DontKnow();
    if (DeltaX(lowerPart.ExtremePixel(-77), lowerPart.ExtremePixel(-100)) > pen)
        return DontKnow();
    if (FromRight(box, outline.ExtremePixel(-70)) > 307_fx * ContourWidth(outline) &&
        rightSide.HullDeviation(Bend::Right) < pen && AngleInSector(rightSide.FittedLine().direction, 30, 81))
        return DontKnow();
    return Approved();
}

/// A figure wider than two pens: the bays of the sides and of the lower part decide.
CDecision CFigure::DecideWide() const {
    const auto leftHollow = leftSide.ConcavityPixel(180, Bend::Right);
    const auto middleHollow = rightTopToMiddle.ConcavityPixel(0, Bend::Right);
    if (leftHollow && middleHollow && lowerLeftToTop.ConcavityCount(180, 1_px, Bend::Right) == 1 &&
        Abs(DeltaY(middleHollow, leftHollow) - 512_fx) > pen)
        return DontKnow();
    const auto rightHollowPixel = rightSide.ConcavityPixel(180, Bend::Left);
    if (rightHollowPixel && DeltaX(lowerPart.ExtremePixel(-77), rightHollowPixel) > 153_fx * width &&
        height < 2150_fx * width && leftBulge < 512_fx * pen)
        return DontKnow();
    if (rightHollowPixel && DeltaX(rightHollowPixel, leftStem.origin) > 307_fx * height)
        return DontKnow();
    const auto lowerRight = Between(lowerPart.ExtremePixel(-100), lowerPart.ExtremePixel(10));
    if (lowerRight && rightBulge > 307_fx * height &&
        lowerRight.HullDeviation(Bend::Right) < 51_fx * ContourHeight(outline))
        return DontKnow();
    if (middleBulge > 3788_fx * rightBulge && middleBulge > 2150_fx * pen)
        return DontKnow();

    const CFixedNumber bulge = Max(1_px, 512_fx * pen);
    if (middleBulge > bulge && rightBulge > bulge && rightHollow > bulge) {
        if (rightBulge > 1331_fx * pen && rightBulge > 2150_fx * middleBulge)
            return DontKnow();
        return Approved();
    }
    if (middleBulge <= bulge)
        return DecideWithoutMiddleBulge();
    return GoOn;
}

/// A figure no wider than three pens, whose side hollows face each other between the stems.
CDecision CFigure::DecideNarrow() const {
    if (Width(box) > 3 * pen)
        return GoOn;
    const auto leftHollow = leftSide.ConcavityPixel(180, Bend::Right);
    const auto middleHollow = rightTopToMiddle.ConcavityPixel(0, Bend::Right);
    if (leftHollow && middleHollow && DeltaX(leftStem.origin, leftHollow) >= 1_px &&
        DeltaX(middleHollow, rightStem.origin) >= 1_px &&
        DeltaX(middleToLowerLeft.ExtremePixel(5), rightStem.origin) >= 1_px &&
        DeltaX(middleToLowerLeft.ExtremePixel(110), leftStem.origin) >= 1_px &&
        Abs(DeltaY(leftHollow, middleHollow)) < pen)
        return Approved();
    return GoOn;
}

CDecision CFigure::Decide() {
    if (const CDecision end = FindParts())
        return end;
    if (const CDecision end = FindStems())
        return end;
    if (const CDecision end = Screen())
        return end;
    if (const CDecision end = TestLeftGap())
        return end;
    if (const CDecision end = ScreenFurther())
        return end;
    if (Width(box) > 2 * pen) {
        if (const CDecision end = DecideWide())
            return end;
    }
    if (const CDecision end = DecideNarrow())
        return end;
    return DontKnow();
}

}  // namespace

CDecision RuleA423(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    const CImageView work = run.WorkCopy();
    if (work.CountContours(1_px) > 1)
        return DontKnow();
    const auto outline = work.ContourAt(-70);
    if (outline.BoundingRect().Diagonal().Length() < work.Frame().Height())
        return DontKnow();
    if (outline.HoleCount(Max(102_fx * run.PenWidth(), 1_px)) > 0)
        return DontKnow();
    return CFigure(run, work, outline).Decide();
}

}  // namespace Draveth::Rules
