// One outline shaped as an arch: two legs joined at the top, with a deep bay between their feet. Approved when the
// legs stand straight and alike, the corners are square and the top turns as it should; on the way it may name the
// readings with a splayed left leg, a low round arch or a foot turned out on the right.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate{
    .minHeightToWidth = 716_fx,
    .minWidthToHeight = 276_fx,
    .maxLift = 307_fx,
    .maxDescent = 307_fx,
    .minAscent = 716_fx,
    .minHeight = 788_fx,
    .maxHeight = 2560_fx,
    .maxPenWidth = 440_fx,
};

/// Bold letters may be squatter.
constexpr CGate BoldGate = [] {
    CGate gate = Gate;
    gate.minHeightToWidth = 512_fx;
    return gate;
}();

/// Whether two pixels stand on one place. Either must be defined.
bool SamePlace(CPlace a, CPlace b) {
    return a == b;
}

/// The turn at a corner from the way to one pixel to the way to another.
int CornerTurn(CPlace corner, CPlace first, CPlace second) {
    return AngleDifference(Direction(corner, first), Direction(corner, second));
}

/// The main outline, the pixels where rays from the sides cut the legs, and the stretches between them. Each stage
/// relies on what the earlier ones found.
class CArch {
public:
    CArch(CFirstLevelRun& run, const CImageView& work, const CConnectedContour& outline)
        : run(run), work(work), outline(outline) {}

    CDecision Decide();

private:
    CFirstLevelRun& run;
    const CImageView& work;
    const CConnectedContour outline;
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = ContourWidth(outline);
    const CFixedNumber height = ContourHeight(outline);
    const CImageRect box = outline.BoundingRect();

    // The skeleton: the legs' outer edges, the top, the feet, the underside of the top and the bay between the feet.
    CContourPixel lowLeft;
    CSingleContourPart leftEdge;   ///< up the left leg from the lower left ray
    CSingleContourPart rightEdge;  ///< down the right leg to the lower right ray
    CSingleContourPart top;        ///< from the left edge over to the right one
    CSingleContourPart leftFoot;   ///< from where the lower left ray leaves ink down round to the left edge
    CSingleContourPart rightFoot;  ///< from the lower right edge round to where its ray leaves ink
    CSingleContourPart bay;        ///< under the arch from the right foot to the left one
    CSingleContourPart underside;  ///< of the top, between the legs

    CImageLine leftStem;
    CImageLine rightStem;

    CSingleContourPart lowerLeftLeg;  ///< between the two edges of the left leg at the middle row
    CContourPixel topMiddleRunningRight;
    CSingleContourPart upperRight;  ///< from the upper left strip round to the right side at the middle row

    /// Whether every stretch of the skeleton was found.
    bool FindSkeleton();
    CDecision TestProportions() const;
    CDecision TestLegs();
    CDecision TestLeftLeg();
    CDecision TestCorners();
    CDecision TestLeftSide();
    CDecision TestUpperRight();
    CDecision TestTurn() const;
};

bool CArch::FindSkeleton() {
    lowLeft = work.Hit(run.RayFromLeft(768_fx));
    const auto highLeft = work.Hit(run.RayFromLeft(307_fx));
    const auto lowRight = work.Hit(run.RayFromRight(768_fx));
    const auto highRight = work.Hit(run.RayFromRight(256_fx));
    const auto leftLegInside = work.Exit(run.RayFromLeft(768_fx));
    const auto rightLegInside = work.Exit(run.RayFromRight(716_fx));

    const auto leftFootBottom = outline.ExtremePixelInRect(110, box.LeftHalf());
    const auto rightFootBottom = outline.ExtremePixelInRect(70, box.RightHalf());
    leftEdge = Between(lowLeft, highLeft);
    rightEdge = Between(highRight, lowRight);
    top = Between(highLeft, highRight);
    leftFoot = Between(leftLegInside, lowLeft);
    rightFoot = Between(lowRight, rightLegInside);
    bay = Between(rightFootBottom, leftFootBottom);
    underside = Between(rightLegInside, leftLegInside);

    return leftEdge && rightEdge && top && leftFoot && rightFoot && bay && underside;
}

CDecision CArch::TestProportions() const {
    if (bay.ConcavityDepth(-90, Bend::Left) < 645_fx * height)
        return DontKnow();
    if (top.ConcavityDepth(90, Bend::Left) > 89_fx * height)
        return DontKnow();
    if (leftEdge.MaxConcavityDepth(0) > 102_fx * width)
        return DontKnow();
    if (rightEdge.MaxConcavityDepth(180) > 102_fx * width)
        return DontKnow();

    const CPlace rightTop = outline.ExtremePixelInRect(-90, box.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx));
    const CPlace leftTop = outline.ExtremePixelInRect(-90, box.SubRect(0_fx, 0_fx, 358_fx, 1024_fx));
    if (Abs(DeltaY(rightTop, leftTop)) > 92_fx * height)
        return DontKnow();
    const CPlace rightBottom = outline.ExtremePixelInRect(90, box.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx));
    const CPlace leftBottom = outline.ExtremePixelInRect(90, box.SubRect(0_fx, 0_fx, 358_fx, 1024_fx));
    if (Abs(DeltaY(rightBottom, leftBottom)) > 92_fx * height)
        return DontKnow();
    return GoOn;
}

CDecision CArch::TestLegs() {
    if (DeltaX(outline.ExtremePixel(-63), outline.ExtremePixel(-117)) < 563_fx * width)
        return DontKnow();
    if (underside.HullDeviation(Bend::Left, 74_fx * width) > 153_fx * width)
        return DontKnow();
    if (underside.MaxConcavityDepth(90) > 102_fx * height)
        return DontKnow();
    if (underside.ConcavityDepth(180, Bend::Right) > 123_fx * width)
        return DontKnow();

    leftStem = leftEdge.VerticalTangent(307_fx);
    rightStem = rightEdge.VerticalTangent(307_fx);
    if (!leftStem.origin.IsDefined() || !rightStem.origin.IsDefined())
        return DontKnow();
    const CFixedNumber leftInset = FromLeft(top.BoundingRect(), leftStem.origin);
    const CFixedNumber rightInset = FromRight(top.BoundingRect(), rightStem.origin);
    if (Abs(leftInset - rightInset) > 153_fx * width)
        return DontKnow();

    const CFixedNumber leftFootOut = leftFoot.ConcavityDepth(180, Bend::Right);
    const CFixedNumber leftFootIn = leftFoot.ConcavityDepth(0, Bend::Right);
    const CFixedNumber rightFootIn = rightFoot.ConcavityDepth(180, Bend::Right);
    const CFixedNumber rightFootOut = rightFoot.ConcavityDepth(0, Bend::Right);
    if (Abs(leftFootIn - leftFootOut) > 153_fx * width)
        return DontKnow();
    if (Abs(rightFootIn - rightFootOut) > 153_fx * width)
        return DontKnow();
    if (leftFootIn > 51_fx * width && DeltaX(leftFoot.ExtremePixel(115), leftStem.origin) > 716_fx * pen)
        return DontKnow();
    if (rightFootIn > 51_fx * width && DeltaX(rightStem.origin, rightFoot.ExtremePixel(65)) > 716_fx * pen)
        return DontKnow();
    if (FromLeft(leftFoot.BoundingRect(), leftStem.origin) > 102_fx * width &&
        DeltaX(leftFoot.ExtremePixel(65), leftStem.origin) < 512_fx * pen &&
        FromBottom(leftFoot.BoundingRect(), leftFoot.ExtremePixel(15)) > 512_fx * pen && leftFootIn < 89_fx * width)
        return DontKnow();
    return GoOn;
}

/// The left leg between the two edges that a ray at the middle row cuts.
CDecision CArch::TestLeftLeg() {
    const auto outside = work.Hit(run.RayFromLeft(440_fx));
    const auto inside = work.Exit(run.RayFromLeft(440_fx));
    lowerLeftLeg = Between(inside, outside);
    if (!lowerLeftLeg)
        return GoOn;
    if (lowerLeftLeg.MaxConcavityDepth(180) > 102_fx * width &&
        lowerLeftLeg.ConcavityDepth(0, Bend::Right) < 51_fx * width &&
        DistanceToBoxPoint(lowerLeftLeg, 1024_fx, 1024_fx) > 66_fx * width)
        return DontKnow();
    if (lowerLeftLeg.MaxConcavityDepth(180) > 215_fx * width &&
        lowerLeftLeg.ConcavityDepth(0, Bend::Right) < 71_fx * width)
        return DontKnow();
    return GoOn;
}

/// The angles at the upper right and upper left corners, between pixels nearest to points of the rectangles.
CDecision CArch::TestCorners() {
    const auto rightMiddle = outline.NearestPixel(rect.RightSide().PointAt(481_fx));
    const auto topMiddle = outline.NearestPixel(rect.TopSide().PointAt(512_fx));
    const auto rightCorner = outline.NearestPixel(outline.NearestPixel(box.PointAtFraction(1024_fx, 0_fx)).Point());
    const auto leftBelow = outline.PixelInSector(rect.LeftSide().PointAt(481_fx), -150, 15);
    topMiddleRunningRight = outline.NearestPixelWithDirection(rect.TopSide().PointAt(512_fx), 0);
    const auto leftCorner = outline.NearestPixel(outline.NearestPixel(box.PointAtFraction(0_fx, 0_fx)).Point());

    if (lowerLeftLeg && !SamePlace(rightCorner, rightMiddle) && !SamePlace(rightCorner, topMiddle) &&
        lowerLeftLeg.MaxConcavityDepth(0) > 102_fx * width &&
        AngleInSector(CornerTurn(rightCorner, rightMiddle, topMiddle), 105, 180))
        return DontKnow();
    if (!leftBelow || SamePlace(rightCorner, rightMiddle) || SamePlace(rightCorner, topMiddle) ||
        SamePlace(leftCorner, leftBelow) || SamePlace(leftCorner, topMiddleRunningRight))
        return GoOn;

    const int rightTurn = CornerTurn(rightCorner, rightMiddle, topMiddle);
    const int leftTurn = CornerTurn(leftCorner, topMiddleRunningRight, leftBelow);
    const int skew = AngleDifference(leftTurn, rightTurn);
    if (AngleInSector(skew, 15, 90) && AngleInSector(rightTurn, 105, 180) && top.ConcavityDepth(90, Bend::Left) >= 1_px)
        return DontKnow();
    if (AngleInSector(skew, 19, 90) && AngleInSector(rightTurn, 107, 180))
        return DontKnow();
    if (AngleGreater(rightTurn, 110))
        return DontKnow();
    if (AngleInSector(skew, -90, -17) && top.ConcavityDepth(0, Bend::Right) < 89_fx * width)
        return DontKnow();
    return GoOn;
}

/// A left edge that leans like a ramp; a left leg that splays out under the top names the reading with one.
CDecision CArch::TestLeftSide() {
    if (AngleInSector(leftEdge.FittedLine().direction, -77, -30) &&
        leftEdge.HullDeviation(Bend::Right, NoThreshold) < 71_fx * height)
        return DontKnow();

    const auto insideLeft = Between(underside.ExtremePixel(-150), underside.LastPixel());
    if (lowerLeftLeg && insideLeft) {
        const CImageLine insideStem = insideLeft.VerticalTangent(215_fx);
        if (insideStem.origin.IsDefined() && lowerLeftLeg.ConcavityDepth(180, Bend::Right) > Max(71_fx * width, 1_px) &&
            DeltaX(insideStem.origin, lowerLeftLeg.ExtremePixel(50)) >= 1_px)
            run.AddProbable("Л"_grapheme, 50);
    }
    return GoOn;
}

/// The outline from the upper left strip round to the right side at the middle row; a low round arch names the
/// reading with one.
CDecision CArch::TestUpperRight() {
    const auto upperLeft = outline.ExtremePixelInRect(-100, box.SubRect(0_fx, 0_fx, 174_fx, 1024_fx));
    const auto rightMiddle = work.Hit(run.RayFromRight(440_fx));
    upperRight = Between(upperLeft, rightMiddle);

    if (upperRight && upperRight.MaxConcavityDepth(-90) > 71_fx * width &&
        upperRight.MaxConcavityDepth(0) < 71_fx * width && DistanceToBoxPoint(underside, 0_fx, 0_fx) > 1126_fx)
        return DontKnow();
    if (upperRight && upperRight.MaxConcavityDepth(0) < 51_fx * width && rightStem.origin.IsDefined() &&
        DeltaX(rightStem.origin, top.ExtremePixel(-70)) >= Max(44_fx * width, 1_px) && run.InkDensity() > 440_fx) {
        const auto shoulder = upperRight.ConcavityPixel(90, Bend::Left);
        if (shoulder && FromRight(box, shoulder) > 512_fx * width) {
            if (top.MaxConcavityDepth(180) > 51_fx * width)
                return DontKnow();
            if (top.ConcavityDepth(90, Bend::Left) > Max(71_fx * height, 1_px))
                return DontKnow();
            if (DeltaX(underside.ExtremePixel(-77), underside.ExtremePixel(-100)) < 665_fx * BoxWidth(underside))
                return DontKnow();
        }
    }
    // Without the stretch the depth cannot be taken, and the rule ends there.
    // Never without the top: no test runs unless the whole skeleton, the top among it, was found.
    if (top && top.ConcavityDepth(180, Bend::Right) > 1_px) {
        if (upperRight.ConcavityDepth(0, Bend::Right) < 1_px)
            return DontKnow();
    }
    if (run.InkDensity() > 440_fx && ContourHeight(outline) < 20_px &&
        FromTop(box, top.ExtremePixel(-19)) > 71_fx * height)
        run.AddProbable("n"_grapheme, 50);
    return GoOn;
}

/// How the left edge turns into the top; a right foot turned out names the reading with one.
CDecision CArch::TestTurn() const {
    const auto leftTurn = Between(leftEdge.FirstPixel(), topMiddleRunningRight);
    if (!leftTurn)
        return DontKnow();
    if (leftTurn.ConcavityDepth(-90, Bend::Left) >= Max(56_fx * height, 1_px))
        return DontKnow();
    if (upperRight && upperRight.MaxConcavityDepth(0) + leftTurn.ConcavityDepth(180, Bend::Right) > 337_fx * width &&
        leftFoot.MaxConcavityDepth(0) < 215_fx * pen)
        return DontKnow();
    if (FromTop(box, leftTurn.ExtremePixel(-161)) > 215_fx * height)
        return DontKnow();

    if (rightFoot.ConcavityDepth(0, Bend::Right) > 1_px &&
        Pixels(rightFoot.ConcavityOpening(0, Bend::Right)) + 1_px > 665_fx * pen) {
        bool turnsOut = rightFoot.ConcavityDepth(180, Bend::Right) < 1_px;
        if (!turnsOut)
            turnsOut = DeltaY(rightFoot.ExtremePixel(165), rightFoot.ExtremePixel(-165)) == 0_px &&
                       FromBottom(rightFoot.BoundingRect(), rightFoot.ExtremePixel(155)) >
                           Max(1_px, 358_fx * pen, 102_fx * height);
        if (turnsOut && leftTurn.ConcavityDepth(180, Bend::Right) > Max(1_px, 512_fx * pen))
            run.AddProbable("pi"_grapheme, 70);
    }

    if (upperRight && upperRight.ConcavityDepth(180, Bend::Left) > 102_fx * width)
        return DontKnow();
    if (lowerLeftLeg && DeltaX(rightFoot.ExtremePixel(105), underside.BoundingRect().TopRight()) > 71_fx * width &&
        DeltaX(underside.BoundingRect().TopLeft(), leftFoot.ExtremePixel(75)) > 71_fx * width &&
        lowerLeftLeg.ConcavityDepth(180, Bend::Right) > 102_fx * width)
        return DontKnow();

    const auto turnBottom = leftTurn.ConcavityPixel(-30, Bend::Left);
    const auto upperTurn = Between(turnBottom, topMiddleRunningRight);
    if (upperTurn && upperRight && BoxHeight(upperTurn) > 215_fx * height &&
        upperTurn.ConcavityDepth(180, Bend::Right) > 215_fx * width &&
        Pixels(upperTurn.ConcavityOpening(180, Bend::Right)) >
            2150_fx * Min(pen, Pixels(upperRight.ConcavityOpening(0, Bend::Right))))
        return DontKnow();
    return Approved();
}

CDecision CArch::Decide() {
    // Without the whole skeleton the record is left as it came.
    if (!FindSkeleton())
        return DontKnow();
    if (const CDecision end = TestProportions())
        return end;
    if (const CDecision end = TestLegs())
        return end;
    if (const CDecision end = TestLeftLeg())
        return end;
    if (const CDecision end = TestCorners())
        return end;
    if (const CDecision end = TestLeftSide())
        return end;
    if (const CDecision end = TestUpperRight())
        return end;
    return TestTurn();
}

}  // namespace

CDecision RuleA429(CFirstLevelRun& run) {
    if (!run.Passes(run.IsBold() ? BoldGate : Gate))
        return DontKnow();

    const CImageView work = run.WorkCopy();
    const auto lowerLeft = ContourOf(work.Extreme(150));
    if (lowerLeft.HoleCount(Max(102_fx * ContourHeight(lowerLeft), 512_fx * run.PenWidth(), 1_px)) > 1)
        return DontKnow();
    if (work.CountContours(1_px) > 1)
        return DontKnow();
    const auto outline = work.ContourAt(-70);
    if (Pixels(outline.BoundingRect().Diagonal().Length()) < 1126_fx * Height(work.Frame()))
        return DontKnow();
    if (outline.HoleCount(102_fx * ContourHeight(outline)) != 0)
        return DontKnow();
    return CArch(run, work, outline).Decide();
}

}  // namespace Draveth::Rules
