// A level bar with a leg that runs from its right end down to the left, in one piece and without holes.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate = {
    .minHeightToWidth = 808_fx,
    .minWidthToHeight = 307_fx,
    .maxLift = 307_fx,
    .maxDescent = 512_fx,
    .minAscent = 716_fx,
    .minHeight = 788_fx,
    .maxHeight = 2355_fx,
    .maxPenWidth = 512_fx,
};

struct CFigure {
    CConnectedContour contour;
    CFixedNumber width;
    CFixedNumber height;
    CSingleContourPart leftSide;   ///< up the leg and along the underside of the bar
    CSingleContourPart rightSide;  ///< from the corner down to the foot
    CSingleContourPart upperHalf;
    CSingleContourPart lowerHalf;
    CSingleContourPart corner;    ///< from near the middle of the top round to half way down
    CSingleContourPart legRight;  ///< from the corner to three quarters of the way down
};

CDecision TestBays(const CFirstLevelRun& run, const CFigure& figure) {
    if (figure.leftSide.ConcavityDepth(-21, Bend::Left) < 307_fx * figure.width)
        return DontKnow();
    if (figure.leftSide.ConcavityDepth(0, Bend::Left) < 174_fx * figure.width)
        return DontKnow();
    if (figure.upperHalf.ConcavityDepth(90, Bend::Left) > 215_fx * run.Height())
        return DontKnow();
    if (figure.rightSide.ConcavityDepth(90, Bend::Left) > 1_px)
        return DontKnow();
    if (figure.lowerHalf.ConcavityDepth(-90, Bend::Left) > 89_fx * figure.height)
        return DontKnow();
    if (figure.lowerHalf.ConcavityDepth(90, Bend::Left) > 1_px)
        return DontKnow();
    if (figure.corner.ConcavityDepth(-90, Bend::Left) > 1_px)
        return DontKnow();
    return GoOn;
}

/// The bar reaches both upper corners.
CDecision TestBar(const CFigure& figure) {
    if (DistanceToBoxPoint(figure.corner, 1024_fx, 0_fx) > 112_fx * figure.height)
        return DontKnow();
    if (-FromLeft(figure.contour.BoundingRect(), figure.upperHalf.ExtremePixel(-105)) > 71_fx * figure.width)
        return DontKnow();
    if (FromTop(figure.upperHalf.BoundingRect(), figure.upperHalf.ExtremePixel(-155)) > 215_fx * figure.height)
        return DontKnow();
    return GoOn;
}

/// The leg slants, has no notch high on its right side, and ends in a narrow foot.
CDecision TestLeg(const CFirstLevelRun& run, const CFigure& figure) {
    const CFixedNumber toeLength = figure.lowerHalf.ConcavityDepth(0, Bend::Right);
    if (toeLength > 440_fx * figure.width)
        return DontKnow();

    const CImageRect box = figure.rightSide.BoundingRect();
    const int inward = NormalizeAngle(Direction(box.BottomLeft(), box.PointAtFraction(716_fx, 0_fx)) - 90);
    const auto notch = figure.rightSide.ConcavityPixel(inward, Bend::Left);
    // Never false, `notch`: it is asked only once the same bay of the right side is deeper than 153/1024 of the width,
    // and a bay of some depth has its deepest pixel.
    if (figure.rightSide.ConcavityDepth(inward, Bend::Left) > 153_fx * figure.width && notch &&
        FromTop(figure.corner.BoundingRect(), notch) < 307_fx * figure.height)
        return DontKnow();
    if (!AngleInSector(figure.legRight.Direction(), 97, 137))
        return DontKnow();

    const CFixedNumber footWidth = DeltaX(figure.lowerHalf.ExtremePixel(50), figure.lowerHalf.ExtremePixel(130));
    if (toeLength > 256_fx * figure.width && footWidth > 563_fx * figure.width)
        return DontKnow();
    if (footWidth > 716_fx * figure.width)
        return DontKnow();
    // The bay only has to exist; it is the notch whose place counts.
    if (figure.rightSide.ConcavityPixel(165, Bend::Left) && footWidth > run.PenWidth() &&
        FromLeft(figure.contour.BoundingRect(), notch) < 215_fx * figure.width)
        return DontKnow();
    return GoOn;
}

bool HasRoundedCorner(const CFigure& figure, CFixedNumber pen) {
    const CImageRect box = figure.corner.BoundingRect();
    const CFixedNumber drop = FromTop(box, figure.corner.ExtremePixel(-19));
    const CFixedNumber inset = FromRight(box, figure.corner.ExtremePixel(-71));
    return drop > Max(716_fx * pen, 102_fx * figure.width) && inset > 102_fx * figure.width &&
           drop + inset > Max(pen, 215_fx * figure.width);
}

/// Under a rounded corner the leg must be all the straighter.
CDecision TestLegUnderRoundedCorner(const CFigure& figure, CFixedNumber pen) {
    if (FromBottom(figure.lowerHalf.BoundingRect(), figure.lowerHalf.ExtremePixel(-165)) > 440_fx * figure.height)
        return DontKnow();
    if (figure.legRight.HullDeviation(Bend::Right) > Max(71_fx * figure.width, 512_fx * pen) &&
        figure.lowerHalf.HullDeviation(Bend::Right, 1_px) > Max(512_fx * pen, 102_fx * figure.width))
        return DontKnow();
    if (figure.legRight.HullDeviation(Bend::Left) > Max(44_fx * figure.width, 440_fx * pen))
        return DontKnow();
    return GoOn;
}

/// The lower half neither curls up nor is pinched just above its end.
CDecision TestLowerHalf(const CFigure& figure, CFixedNumber pen) {
    const CSingleContourPart& half = figure.lowerHalf;
    if (figure.legRight.ConcavityDepth(0, Bend::Right) < 102_fx * figure.width &&
        FromTop(figure.corner.BoundingRect(), figure.legRight.ExtremePixel(5)) > 215_fx * figure.height &&
        FromBottom(half.BoundingRect(), half.ExtremePixel(-170)) > 215_fx * figure.height &&
        half.HullDeviation(Bend::Right) > 102_fx * figure.width)
        return DontKnow();

    if (half.ConcavityDepth(0, Bend::Left) > 51_fx * figure.width &&
        half.ConcavityDepth(180, Bend::Left) > 51_fx * figure.width) {
        const auto pinch = half.ConcavityPixel(180, Bend::Left);
        // Never false: the half was just found to have a bay of some depth that way, and so a deepest pixel in it.
        if (pinch && FromBottom(half.BoundingRect(), pinch) < 307_fx * figure.height &&
            figure.leftSide.DistanceToPoint(pinch.Point()) + 1_px < 665_fx * pen)
            return DontKnow();
    }
    return GoOn;
}

CDecision TestLeftOfLeg(const CFirstLevelRun& run, const CFigure& figure) {
    const int outward = NormalizeAngle(Direction(run.ImageRect().BottomLeft(), run.PointAt(307_fx, 0_fx)) - 90);
    const auto legLeft = Between(run.HitFromLeft(768_fx), figure.leftSide.ExtremePixel(-30));
    if (!legLeft)
        return GoOn;

    const CImageRect box = figure.contour.BoundingRect();
    if (FromBottom(box, legLeft.ExtremePixel(outward)) > 583_fx * figure.height)
        return DontKnow();
    if (legLeft.ConcavityDepth(90, Bend::Left) > 51_fx * figure.height)
        return DontKnow();
    const CImageSegment neck = legLeft.DistanceTo(figure.legRight);
    if (neck.LengthFixed() < 512_fx * run.PenWidth() && FromBottom(box, neck.UpperEnd()) < 337_fx * figure.height &&
        DistanceToBoxPoint(figure.corner, 1024_fx, 0_fx) > 102_fx * figure.width)
        return DontKnow();
    return GoOn;
}

/// The foot, and the free end of the bar.
CDecision TestEnds(const CFirstLevelRun& run, const CFigure& figure) {
    const auto footRight = Between(run.HitFromRight(768_fx), figure.contour.ExtremePixel(110));
    const auto footLeft = Between(figure.contour.ExtremePixel(70), run.HitFromLeft(768_fx));
    if (footLeft && footRight) {
        if (footLeft.HullDeviation(Bend::Right) > 153_fx * figure.width &&
            footRight.ConcavityDepth(0, Bend::Right) < Min(102_fx * figure.width, run.PenWidth()))
            return DontKnow();
        if (Pixels(footRight.BoundingRect().right - footLeft.BoundingRect().left) > 768_fx * figure.width)
            return DontKnow();
    }
    const auto barEnd = BetweenExtremes(figure.upperHalf, 177, -100);
    if (barEnd && barEnd.HullDeviation(Bend::Right) > 102_fx * figure.width)
        return DontKnow();
    return GoOn;
}

CDecision TestFigure(const CFirstLevelRun& run, const CFigure& figure) {
    const CFixedNumber pen = run.PenWidth();
    if (const CDecision end = TestBays(run, figure))
        return end;
    if (const CDecision end = TestBar(figure))
        return end;
    if (const CDecision end = TestLeg(run, figure))
        return end;
    if (const CDecision end = HasRoundedCorner(figure, pen) ? TestLegUnderRoundedCorner(figure, pen) : GoOn)
        return end;
    if (const CDecision end = TestLowerHalf(figure, pen))
        return end;
    if (const CDecision end = TestLeftOfLeg(run, figure))
        return end;
    return TestEnds(run, figure);
}

/// The right side is nearly convex, or bulges little, or has few bays.
CDecision DecideByRightSide(const CFigure& figure) {
    if (figure.rightSide.HullDeviation(Bend::Right, 1_px) < 102_fx * figure.height)
        return Approved();
    const CFixedNumber bulge = figure.rightSide.MaxConcavityDepth(0);
    if (bulge < 102_fx * figure.width)
        return Approved();
    if (bulge > 102_fx * figure.width && figure.rightSide.ConcavityCount(180, 1_px, Bend::Left) <= 2)
        return Approved();
    return DontKnow();
}

}  // namespace

CDecision RuleA014(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    const CFixedNumber speck = Max(102_fx * run.PenWidth(), 1_px);
    if (run.ContourAt(-30).HoleCount(speck) > 1 || run.CountContours(1_px) > 1)
        return DontKnow();
    const auto contour = run.ContourAt(-70);
    if (contour.BoundingRect().Diagonal().Length() < run.Frame().Height() || contour.HasHoleLargerThan(speck))
        return DontKnow();

    const auto middleLeft = run.HitFromLeft(512_fx);
    const auto middleRight = run.HitFromRight(512_fx);
    CFigure figure = {
        .contour = contour,
        .width = ContourWidth(contour),
        .height = ContourHeight(contour),
        .leftSide = BetweenExtremes(contour, 130, -130),
        .rightSide = BetweenExtremes(contour, -30, 70),
        .upperHalf = Between(middleLeft, middleRight),
        .lowerHalf = Between(middleRight, middleLeft),
        .corner = Between(run.HitFromTop(440_fx), middleRight),
    };
    // Never true, `!figure.lowerHalf`: it joins the same two hits as the upper half the other way round, which is
    // defined just when the upper half is.
    if (!figure.leftSide || !figure.rightSide || !figure.upperHalf || !figure.lowerHalf || !figure.corner)
        return DontKnow();
    figure.legRight = Between(figure.corner.ExtremePixel(-30), run.HitFromRight(768_fx));
    if (!figure.legRight)
        return DontKnow();

    if (const CDecision end = TestFigure(run, figure))
        return end;
    return DecideByRightSide(figure);
}

}  // namespace Draveth::Rules
