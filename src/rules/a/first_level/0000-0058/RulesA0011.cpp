// A stem on the right, crossed by a bar that juts out to the left. Above the bar is a triangular hole or an open fork.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate = {
    .minHeightToWidth = 788_fx,
    .minWidthToHeight = 307_fx,
    .maxLift = 307_fx,
    .maxDescent = 399_fx,
    .minHeight = 788_fx,
    .maxHeight = 2764_fx,
    .maxPenWidth = 440_fx,
};

struct COutline {
    CConnectedContour contour;
    CImageRect box;
    CFixedNumber width;
    CFixedNumber height;
    CSingleContourPart left;
    CSingleContourPart right;
    CSingleContourPart top;     ///< from about halfway up the left side to halfway down the right
    CSingleContourPart bottom;  ///< all the rest
    CSingleContourPart bottomLeft;
    CSingleContourPart bottomRight;
    CSingleContourPart nose;  ///< from the corner below the bar, round its left end, up to the top
};

/// The extreme pixel of a part between two fractions of its own height.
CContourPixel ExtremeInRows(const CImageContourPart& part, int direction, CFixedNumber top, CFixedNumber bottom) {
    return part.ExtremePixelInRect(direction, part.BoundingRect().SubRect(0_fx, top, 1024_fx, bottom));
}

/// The character, opened where the stem of a fork barely touches its left prong.
CImageView OpenFork(const CFirstLevelRun& run, const CConnectedContour& contour) {
    const CFixedNumber halfPen = 512_fx * run.PenWidth();
    const auto hole = contour.LargestChildContourInRect(contour.BoundingRect());
    if (!hole)
        return run;
    const auto upperRight = Between(contour.ExtremePixel(-87), ExtremeInRows(contour, 77, 0_fx, 440_fx));
    if (!upperRight || upperRight.ConcavityDepth(150, Bend::Left) <= halfPen ||
        ContourHeight(hole) <= 153_fx * ContourHeight(contour))
        return run;

    CImageSegment bridge = upperRight.DistanceToContourOf(hole);
    if (bridge.LengthFixed() >= halfPen)
        return run;
    if (bridge.start == bridge.end)
        bridge.end = CImagePoint::Make(bridge.end.x + 1, bridge.end.y + 1);
    return DeriveImageAlongSegment(run, run, bridge, Max(1_px, 215_fx * run.PenWidth()));
}

/// The nose is undefined unless all other parts were found.
COutline DivideOutline(const CFirstLevelRun& run, const CConnectedContour& contour) {
    COutline outline;
    outline.contour = contour;
    outline.box = contour.BoundingRect();
    outline.width = ContourWidth(contour);
    outline.height = ContourHeight(contour);

    const auto stemTop = contour.ExtremePixelInRect(-77, outline.box.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx));
    const auto leftMiddle = contour.NearestPixel(run.ImageRect().LeftSide().PointAt(512_fx));
    const auto rightMiddle = contour.NearestPixel(run.ImageRect().RightSide().PointAt(583_fx));
    outline.left = BetweenExtremes(contour, 100, -100);
    outline.right = Between(stemTop, contour.ExtremePixel(77));
    outline.top = Between(leftMiddle, rightMiddle);
    outline.bottom = Between(rightMiddle, leftMiddle);
    // Never true for the bottom alone: it joins the top's two pixels the other way round, so it is undefined only
    // when the top is.
    if (!outline.left || !outline.right || !outline.top || !outline.bottom)
        return outline;

    outline.bottomLeft = BetweenExtremes(outline.bottom, 70, -165);
    outline.bottomRight = Between(rightMiddle, outline.bottom.ExtremePixel(100));
    if (outline.bottomLeft && outline.bottomRight)
        outline.nose = Between(ExtremeInRows(outline.bottomLeft, -21, 0_fx, 665_fx), outline.left.LastPixel());
    return outline;
}

/// Below the bar there is only the stem, well to the right.
CDecision TestLeg(const CFirstLevelRun& run, const COutline& outline) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = outline.width;
    const CFixedNumber height = outline.height;
    if (FromBottom(outline.box, outline.left.ExtremePixel(165)) < Max(512_fx * pen, 102_fx * height))
        return DontKnow();
    if (outline.bottom.ConcavityDepth(-90, Bend::Left) > 215_fx * height)
        return DontKnow();
    if (outline.bottomLeft.HullDeviation(Bend::Right) < Max(307_fx * pen, 89_fx * height, 102_fx * width))
        return DontKnow();
    if (outline.bottomLeft.ConcavityDepth(90, Bend::Right) > Max(1_px, 102_fx * height))
        return DontKnow();
    if (outline.bottomLeft.ConcavityDepth(-90, Bend::Left) > Max(1_px, 102_fx * height))
        return DontKnow();

    const CFixedNumber leftSerif = outline.bottomLeft.ConcavityDepth(0, Bend::Left);
    if (leftSerif > 174_fx * width && outline.bottomRight.ConcavityDepth(0, Bend::Right) < 307_fx * leftSerif)
        return DontKnow();
    if (outline.bottomRight.ConcavityDepth(180, Bend::Left) > 307_fx * width)
        return DontKnow();
    const auto toe = outline.bottomLeft.ExtremePixelInRect(170, outline.box.SubRect(0_fx, 911_fx, 1024_fx, 1024_fx));
    if (toe && FromLeft(outline.box, toe) < 102_fx * width)
        return DontKnow();
    return GoOn;
}

/// The bar juts far out, and the stroke that rises from its end is not hollow.
CDecision TestNose(const CFirstLevelRun& run, const COutline& outline) {
    const CFixedNumber width = outline.width;
    if (outline.nose.ChordDeviationNeg() < 307_fx * width)
        return DontKnow();
    if (FromLeft(outline.box, outline.nose.FirstPoint()) < Max(307_fx * width, 890_fx * run.PenWidth()))
        return DontKnow();
    const auto slope = Between(outline.nose.ExtremePixel(165), ExtremeInRows(outline.contour, -100, 153_fx, 1024_fx));
    if (slope && slope.ConcavityDepth(45, Bend::Left) > 89_fx * width)
        return DontKnow();
    const auto underside = Between(outline.bottomRight.LastPixel(), outline.nose.ExtremePixel(180));
    if (underside && underside.HullDeviation(Bend::Right) < 102_fx * width)
        return DontKnow();
    return GoOn;
}

/// Whether the tip of the nose lies clearly above the bottom of a rectangle.
bool IsNoseAbove(const CFirstLevelRun& run, const COutline& outline, CImageRect rect) {
    return FromBottom(rect, outline.nose.ExtremePixel(163)) > Max(512_fx * run.PenWidth(), 102_fx * outline.height);
}

CFixedNumber Descent(const CFirstLevelRun& run, const COutline& outline) {
    return Pixels(outline.box.bottom - run.BaseRow());
}

// The closed form

/// Whether the upper part swells to the right of the line of the stem.
bool HasSwollenShoulder(const CFirstLevelRun& run, const COutline& outline) {
    const auto shoulder = Between(outline.top.ExtremePixel(-70), outline.bottom.FirstPixel());
    const CImageLine stem = outline.right.VerticalTangent(153_fx);
    return shoulder && stem.IsDefined() && shoulder.ConcavityDepth(0, Bend::Right) > 102_fx * outline.width &&
           DeltaX(ExtremeInRows(shoulder, 0, 0_fx, 665_fx), stem.origin) > 512_fx * run.PenWidth();
}

bool HasRoundBowl(const COutline& outline) {
    const CImageRect leftEnd = outline.nose.BoundingRect().SubRect(0_fx, 0_fx, 358_fx, 1024_fx);
    const auto rim = Between(outline.nose.ExtremePixelInRect(121, leftEnd), outline.contour.ExtremePixel(-100));
    return rim && MeasureAroundExtremePixel(rim, NormalizeAngle(rim.Direction() - 90)) > 215_fx * outline.width;
}

CDecision JudgeTriangle(const CFirstLevelRun& run, const COutline& outline, const CConnectedContour& hole) {
    const CImageRect holeBox = hole.BoundingRect();
    if (FromLeft(outline.box, holeBox.TopLeft()) > 512_fx * outline.width)
        return DontKnow();
    const auto behindHole = outline.right.PixelInSector(hole.ExtremePixel(15).Point(), -30, 15);
    if (behindHole && DeltaX(behindHole, holeBox.TopRight()) > 440_fx * outline.width)
        return DontKnow();

    const int steepRise = Direction(run.PointAt(0_fx, 1024_fx), run.PointAt(399_fx, 0_fx));
    if (FromTop(outline.box, outline.left.ExtremePixel(NormalizeAngle(steepRise - 90))) < 399_fx * outline.height)
        return DontKnow();
    const auto slope = Between(ExtremeInRows(outline.left, -170, 0_fx, 716_fx), outline.top.ExtremePixel(-100));
    if (slope && slope.HullDeviation(Bend::Right) > Max(run.PenWidth(), 102_fx * outline.width))
        return DontKnow();

    if (!AngleInSector(outline.right.Direction(), 77, 99))
        return DontKnow();
    if (HasSwollenShoulder(run, outline))
        return DontKnow();
    if (outline.nose.ConcavityDepth(0, Bend::Left) > 1_px)
        return DontKnow();
    if (HasRoundBowl(outline) && Descent(run, outline) > 1_px)
        return DontKnow();
    if (IsNoseAbove(run, outline, holeBox))
        return DontKnow();
    return Approved();
}

// The open form

struct CFork {
    CSingleContourPart leftProng;  ///< from the tip of the nose to the bottom of the gap
    CSingleContourPart rightProng;
    CContourPixel leftTop;
    CContourPixel rightTop;
    CSingleContourPart gap;  ///< from one top to the other; undefined when there is no fork
};

CFork FindFork(const CFirstLevelRun& run, const COutline& outline) {
    const auto dip = outline.top.ConcavityPixel(90, Bend::Left);
    const auto leftProng = Between(outline.left.ExtremePixel(175), dip);
    const auto rightProng = Between(dip, outline.top.LastPixel());
    // Never true, `!rightProng`: the dip is found once the left prong is, and a deepest pixel of a stretch is never
    // one of its ends.
    if (!leftProng || !rightProng ||
        outline.top.ConcavityDepth(90, Bend::Left) < Max(512_fx * run.PenWidth(), 112_fx * outline.height))
        return {};
    const auto leftTop = leftProng.ExtremePixel(-100);
    const auto rightTop = rightProng.ExtremePixel(-77);
    return {leftProng, rightProng, leftTop, rightTop, Between(leftTop, rightTop)};
}

/// Two plain prongs, of which the left one leans to the right.
CDecision TestProngs(const CFirstLevelRun& run, const COutline& outline, const CFork& fork) {
    if (DeltaY(fork.leftTop, fork.rightTop) > run.PenWidth())
        return DontKnow();
    if (fork.gap.ConcavityDepth(-90, Bend::Right) > 1_px || fork.leftProng.ConcavityDepth(90, Bend::Right) > 1_px)
        return DontKnow();
    if (fork.rightProng.ConcavityCount(0, 1_px, Bend::Right) > 1 ||
        fork.leftProng.ConcavityCount(-50, 1_px, Bend::Right) > 1)
        return DontKnow();

    const CFixedNumber lean = FromLeft(fork.leftProng.BoundingRect(), fork.leftProng.ExtremePixel(-117));
    if (lean < Max(747_fx * run.PenWidth(), 133_fx * outline.width) &&
        (outline.bottomRight.ConcavityDepth(180, Bend::Left) <= 1_px ||
         Descent(run, outline) > 102_fx * outline.height))
        return DontKnow();
    const auto innerEdge = Between(fork.leftProng.ExtremePixel(-70), fork.gap.ExtremePixel(110));
    if (innerEdge && innerEdge.ConcavityDepth(-135, Bend::Left) > 153_fx * outline.width)
        return DontKnow();
    return GoOn;
}

/// The right prong runs straight down into the leg.
CDecision TestStem(const CFirstLevelRun& run, const COutline& outline, const CFork& fork) {
    const auto stem = Between(fork.rightTop, outline.bottom.ExtremePixel(77));
    if (!stem)
        return DontKnow();
    if (const CImageLine edge = stem.VerticalTangent(153_fx); edge.IsDefined()) {
        if (DeltaX(edge.origin, ExtremeInRows(outline.bottom, 30, 870_fx, 1024_fx)) > 1_px)
            return DontKnow();
        if (DeltaX(fork.rightTop, edge.origin) > 174_fx * outline.width)
            return DontKnow();
        if (DeltaX(edge.origin, outline.nose.FirstPoint()) + 1_px < 512_fx * run.PenWidth())
            return DontKnow();
    }
    if (outline.bottom.ConcavityDepth(0, Bend::Right) > 1_px &&
        FromBottom(outline.bottom.BoundingRect(), outline.bottom.ExtremePixel(10)) < 133_fx * outline.height &&
        outline.bottomRight.ConcavityDepth(180, Bend::Left) < 1_px)
        return DontKnow();
    return GoOn;
}

CDecision JudgeFork(const CFirstLevelRun& run, const COutline& outline) {
    const CFork fork = FindFork(run, outline);
    if (!fork.gap)
        return DontKnow();
    if (const CDecision end = TestProngs(run, outline, fork))
        return end;
    if (const CDecision end = TestStem(run, outline, fork))
        return end;
    if (IsNoseAbove(run, outline, outline.top.BoundingRect()))
        return DontKnow();

    const CFixedNumber width = outline.width;
    const CFixedNumber rightSerif = fork.rightProng.ConcavityDepth(180, Bend::Right);
    const CFixedNumber floorWidth = DeltaX(fork.gap.ExtremePixel(43), fork.gap.ExtremePixel(137));
    if (floorWidth > 153_fx * width && rightSerif < 102_fx * width)
        return Approved();
    // A tall left prong that leans over a short stem
    if (DeltaX(fork.rightTop, fork.leftTop) < 378_fx * width &&
        fork.gap.ConcavityDepth(180, Bend::Left) > Max(run.PenWidth(), 215_fx * width) &&
        DeltaY(fork.rightTop, fork.leftTop) > 153_fx * outline.height && rightSerif < 153_fx * width)
        return Approved();
    return DontKnow();
}

}  // namespace

CDecision RuleA011(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    const auto uncut = run.ContourAt(-30);
    if (uncut.HoleCount(Max(2_px, 215_fx * run.PenWidth())) > 1)
        return DontKnow();
    const CImageView work = OpenFork(run, uncut);
    if (work.CountContours(1_px) > 1)
        return DontKnow();

    const COutline outline = DivideOutline(run, work.ContourAt(-150));
    if (!outline.nose)
        return DontKnow();
    if (const CDecision end = TestLeg(run, outline))
        return end;
    if (const CDecision end = TestNose(run, outline))
        return end;

    const auto hole = outline.contour.LargestChildContourInRect(outline.box.SubRect(0_fx, 0_fx, 1024_fx, 788_fx));
    if (hole && hole.ContourDiameter().LengthFixed() > 102_fx * outline.height)
        return JudgeTriangle(run, outline, hole);
    if (!hole && outline.width > 2560_fx * run.PenWidth())
        return JudgeFork(run, outline);
    return DontKnow();
}

}  // namespace Draveth::Rules
