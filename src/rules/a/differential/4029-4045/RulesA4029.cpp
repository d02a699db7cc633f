#include "rules/a/differential/4029-4045/Joins.h"
#include "rules/kit/DiffRun.h"

// Three strokes crossed by a line two thirds of the way down, as in m, told from two narrow letters side by side: the
// white gaps between the strokes, their straight edges, the arches above the gaps, the joins of the strokes and the
// thickness of the stroke over the first gap.

namespace Draveth::Rules {

namespace {

/// The strokes crossed by the scan line, and the gaps between them, measured along straight edges where there are.
struct CThreeStrokes {
    CContourPixel firstLeft;
    CContourPixel firstRight;
    CContourPixel secondLeft;
    CContourPixel secondRight;
    CContourPixel thirdLeft;
    CContourPixel thirdRight;
    CFixedNumber firstGap;
    CFixedNumber secondGap;
    int firstRightColumn = 0;
    int secondLeftColumn = 0;
    int secondRightColumn = 0;
};

/// Casts the rays of the scan line; false when one of them leaves the image first.
bool FindStrokes(const CDiffRun& run, CThreeStrokes& strokes) {
    const CImagePoint start = run.ImageRect().LeftSide().PointAt(675_fx);
    return (strokes.firstRight = run.Exit(start, 0)) && (strokes.secondLeft = run.Hit(strokes.firstRight, 0)) &&
           // Never false: a ray from a pixel of ink leaves the ink inside the paper that the frame keeps round it.
           (strokes.secondRight = run.Exit(strokes.secondLeft, 0)) &&
           (strokes.thirdLeft = run.Hit(strokes.secondRight, 0)) &&
           // Never false: the third ray starts in ink and leaves it inside the paper round the frame; the scan line
           // left ink, so it met ink from the left.
           (strokes.thirdRight = run.Exit(strokes.thirdLeft, 0)) && (strokes.firstLeft = run.Hit(start, 0));
}

void MeasureGaps(const CDiffRun& run, CThreeStrokes& strokes) {
    const CStrokeGaps gaps = MeasureStrokeGaps(strokes.firstRight, strokes.secondLeft, strokes.secondRight,
                                               strokes.thirdLeft, run.PenWidth(), Height(run.ImageRect()));
    strokes.firstGap = gaps.first;
    strokes.secondGap = gaps.second;
    strokes.firstRightColumn = gaps.firstRightColumn;
    strokes.secondLeftColumn = gaps.secondLeftColumn;
    strokes.secondRightColumn = gaps.secondRightColumn;
}

// The first two strokes on separate contours, in italic type: the slant of the gap between them, then the arch over
// the second stroke.
void DecideSlantedStrokes(CDiffRun& run, const CThreeStrokes& strokes, const CSingleContourPart& firstTop,
                          const CConnectedContour& second, const CSingleContourPart& secondArch,
                          const CContourPixel& archBottom) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const auto& first = strokes.firstRight;
    const auto& secondLeft = strokes.secondLeft;
    const CImageSegment closest = firstTop.DistanceToContourOf(second);
    // Never true: the nearest pair is sought among the pixels of the first top and of the second contour, so both its
    // ends are pixels.
    if (!closest.start.IsDefined() || !closest.end.IsDefined())
        return run.FirstWins();
    const CFixedNumber toSecond = Pixels(closest.end.X() - first.X());
    const CImagePoint middle = closest.InterpolatePoint(512_fx);
    const auto secondTopLeft = second.ExtremePixel(-150);
    // Never false, `closest.LengthFixed() < Pixels(2 * Abs(secondLeft.X() - first.X()))`: the first top ends at the
    // first stroke's edge on the scan line and the second contour holds the second's edge on that row, so the nearest
    // pair lies no farther apart than the gap, and its rounded length well under twice it.
    if (closest.LengthFixed() < Pixels(2 * Abs(secondLeft.X() - first.X())) && toSecond > pen &&
        Pixels(middle.X() - first.X()) > 2560_fx * Pixels(secondLeft.X() - middle.X()) &&
        toSecond > 307_fx * Height(rect) && Pixels(secondTopLeft.Y() - rect.top) < 3072_fx)
        return run.SecondWins();
    const auto firstTopRight = firstTop.ExtremePixel(-30);
    const bool isArch = secondArch && archBottom && secondArch.ConcavityCount(90, 512_fx, Bend::Left) == 1 &&
                        Pixels(archBottom.X() - secondLeft.X()) > Max(2048_fx, pen) &&
                        Pixels(closest.end.X() - first.X()) > Pixels(secondLeft.X() - closest.start.X()) &&
                        Pixels(firstTopRight.Y() - (rect.top + 1)) < 102_fx * Height(rect);
    if (!isArch)
        return run.FirstWins();
    if (secondArch.ConcavityDepth(90, Bend::Left) < pen)
        return run.SecondWins();
    const auto archRight = secondArch.ExtremePixel(-77);
    const auto archLeft = secondArch.ExtremePixel(-155);
    if (secondArch.ConcavityDepth(90, Bend::Left) < 512_fx * Height(rect) &&
        Pixels(archRight.X() - strokes.secondLeftColumn) > 440_fx * pen &&
        Pixels(archLeft.Y() - secondArch.BoundingRect().top) > 307_fx * pen)
        return run.SecondWins();
    return run.FirstWins();
}

// The first two strokes on separate contours, in upright type: a third piece over the first gap, the tops of the two
// strokes, the shoulder of the second, the widths of the gaps and a low stroke between the first two.
void DecideUprightStrokes(CDiffRun& run, const CThreeStrokes& strokes, const CSingleContourPart& firstTop,
                          const CConnectedContour& first, const CConnectedContour& second,
                          const CContourPixel& archBottom) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const auto& firstRight = strokes.firstRight;
    const auto& secondLeft = strokes.secondLeft;
    const auto overGap = run.Hit(Segment(firstRight, secondLeft).Midpoint(), -90);
    if (overGap && !firstRight.SameContour(overGap) && !secondLeft.SameContour(overGap)) {
        const auto downToThird = Down(run, strokes.secondRight.X());
        const auto bridge = Between(secondLeft, downToThird.Next(1));
        if (bridge && pen > 2048_fx && bridge.ConcavityDepth(-90, Bend::Right) > 1024_fx &&
            bridge.ConcavityDepth(180, Bend::Right) >= 1024_fx &&
            Pixels(bridge.ExtremePixel(-77).X() - secondLeft.X()) < 1024_fx)
            return run.FirstWins();
        return run.SecondWins();
    }
    const auto firstUpperRight = first.ExtremePixel(-45);
    if (firstUpperRight.X() > secondLeft.X())
        return run.FirstWins();
    const auto secondUpperLeft = second.ExtremePixel(-120);
    const auto secondShoulder = Between(secondLeft, archBottom);
    const CFixedNumber scale = run.LineScale();
    if (secondLeft.X() - firstUpperRight.X() <= firstUpperRight.X() - firstRight.X() &&
        2 * (secondLeft.X() - secondUpperLeft.X()) <= firstUpperRight.X() - firstRight.X() && secondShoulder &&
        secondShoulder.ConcavityDepth(180, Bend::Right) > scale &&
        secondShoulder.ConcavityDepth(-90, Bend::Right) > 2 * scale &&
        Pixels(secondShoulder.ExtremePixel(-77).X() - secondLeft.X()) > 337_fx * pen)
        return run.SecondWins();
    if (firstTop && secondShoulder &&
        firstTop.ConcavityDepth(0, Bend::Right) > Min(3072_fx, 512_fx * Pixels(secondLeft.X() - firstRight.X())) &&
        Pixels(archBottom.X() - secondLeft.X()) > 788_fx * pen &&
        Pixels(secondShoulder.ExtremePixel(-77).X() - secondLeft.X()) > 727_fx * pen)
        return run.SecondWins();
    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx), -90);
    if (secondShoulder && secondShoulder.ConcavityDepth(180, Bend::Right) < 215_fx * pen &&
        secondShoulder.ConcavityDepth(-90, Bend::Right) > 215_fx * pen &&
        Pixels(secondShoulder.BoundingRect().top - leftTop.Y()) < 1024_fx)
        return run.SecondWins();
    if (!secondShoulder) {
        const auto secondAndThird = Between(secondLeft, strokes.thirdRight);
        if (secondAndThird && Pixels(secondAndThird.BoundingRect().Width()) < 665_fx * Width(rect) &&
            Pixels(secondAndThird.BoundingRect().Width()) > 358_fx * Width(rect) &&
            Pixels(secondAndThird.BoundingRect().Height()) < 716_fx * Height(rect) &&
            secondAndThird.HullDeviation(Bend::Right, NoThreshold) < 1024_fx &&
            Pixels(secondAndThird.BoundingRect().left - first.BoundingRect().right) > 215_fx * pen)
            return run.SecondWins();
    }
    if (Pixels(strokes.thirdLeft.X() - strokes.secondRight.X()) - Pixels(secondLeft.X() - firstRight.X()) >
            1126_fx * pen &&
        Pixels(firstUpperRight.X() - strokes.firstLeft.X()) < pen + 1024_fx)
        return run.SecondWins();
    const auto secondTopLeft = second.ExtremePixelInRect(-170, rect.SubRect(0_fx, 0_fx, 1024_fx, 307_fx));
    if (strokes.firstGap - strokes.secondGap > Max(2048_fx, pen) && firstTop &&
        firstTop.ConcavityDepth(0, Bend::Right) > 2 * pen && secondTopLeft &&
        firstTop.DistanceToPoint(secondTopLeft.Point()) > Max(2048_fx, pen))
        return run.SecondWins();
    return run.FirstWins();
}

// The first two strokes on separate contours.
void DecideSeparateStrokes(CDiffRun& run, const CThreeStrokes& strokes) {
    const auto second = ContourOf(strokes.secondLeft);
    const auto first = ContourOf(strokes.firstRight);
    const CImageRect secondBox = second.BoundingRect();
    const CImageRect rightHalf = secondBox.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx);
    const CImageRect leftHalf = secondBox.SubRect(0_fx, 0_fx, 512_fx, 1024_fx);
    const auto secondArch =
        Between(second.ExtremePixelInRect(-120, leftHalf), second.ExtremePixelInRect(-77, rightHalf));
    CContourPixel archBottom;
    if (secondArch)
        archBottom = secondArch.ConcavityPixel(90, Bend::Left);
    if (!archBottom)
        archBottom = Down(run, strokes.secondRight.X() + 1);
    const auto firstTop = Between(first.ExtremePixel(-110), strokes.firstRight);
    if (run.IsItalic() && firstTop)
        return DecideSlantedStrokes(run, strokes, firstTop, second, secondArch, archBottom);
    return DecideUprightStrokes(run, strokes, firstTop, first, second, archBottom);
}

// The first two strokes on one contour: the gaps, the stretch that joins them, the arches over the gaps, and the
// thickness of the stroke over the first.
void DecideJoinedStrokes(CDiffRun& run, const CThreeStrokes& strokes) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const auto& firstRight = strokes.firstRight;
    const auto& secondLeft = strokes.secondLeft;
    const auto& secondRight = strokes.secondRight;
    const auto& thirdLeft = strokes.thirdLeft;
    const CFixedNumber firstGap = strokes.firstGap;
    const CFixedNumber secondGap = strokes.secondGap;

    const CFixedNumber rightMargin = Pixels(rect.right - strokes.thirdRight.X()) - 1024_fx;
    if (firstGap == 0_fx || secondGap == 0_fx)
        return run.FirstWins();
    if (firstGap - secondGap > 4096_fx && secondGap > 1024_fx)
        return run.SecondWins();
    if (firstGap - 1024_fx > pen && secondGap - 1024_fx > 1812_fx * (firstGap - 1024_fx))
        return run.SecondWins();
    if (run.IsItalic()) {
        const auto rightToSecond = Between(run.Extreme(0), secondLeft);
        if (rightToSecond &&
            Pixels(rightToSecond.BoundingRect().Width()) >
                Pixels(ContourOf(secondLeft).ExtremePixel(0).X() - secondLeft.X()) + 512_fx * pen &&
            rightMargin < 3072_fx)
            return run.FirstWins();
        const auto third = ContourOf(secondRight);
        if (Pixels(third.BoundingRect().Width()) <= Pixels(thirdLeft.X() - secondRight.X()) + 4096_fx &&
            rightToSecond && rightToSecond.DistanceToContourOf(third).LengthFixed() > 1024_fx)
            return run.SecondWins();
    }
    // The least depth of a dent in the top: about a thirtieth of the height, and never below three quarters of a pixel.
    const CFixedNumber shallowest = Max(Pixels(rect.Height()) / 30720_fx, 768_fx);
    const auto join = Between(secondLeft, firstRight);
    // Never true: the caller has the two on one contour, and the ray between them crossed paper, so they differ.
    if (!join)
        return run.FirstWins();
    const int joinWidth = join.BoundingRect().Width();
    const auto upperLeft = Between(run.Extreme(-175), run.Extreme(-95));
    if (Pixels(joinWidth) > Pixels(Abs(secondLeft.X() - firstRight.X())) + 5120_fx && upperLeft)
        return run.SecondWins();
    if (secondGap >= 1433_fx * firstGap && pen > 1536_fx && secondGap > 3 * pen && rightMargin < 307_fx * pen)
        return run.SecondWins();
    const auto highLeft = run.Hit(rect.LeftSide().PointAt(153_fx), 0);
    const int highColumn = rect.PointAtFraction(614_fx, 0_fx).X();
    if (highLeft && ContourOf(thirdLeft).BoundingRect().left > highColumn && highLeft.X() > highColumn)
        return run.SecondWins();
    const auto belowFirst = run.Hit(CImagePoint::Make(firstRight.X() - 1, rect.bottom), -90);
    const auto firstFoot = Between(firstRight, belowFirst);
    if (!firstFoot)
        return run.FirstWins();
    if (firstFoot.BoundingRect().Width() > secondLeft.X() - firstRight.X())
        return run.FirstWins();
    const auto joinBottom = join.ExtremePixel(90);
    // Never false, `joinBottom.Y() > firstRight.Y()`, once the first test holds: both edges lie on the scan line's row.
    if (joinBottom.Y() > secondLeft.Y() && joinBottom.Y() > firstRight.Y())
        return run.FirstWins();
    auto joinUpperLeft = join.ExtremePixel(-120);
    const CFixedNumber upperLeftOffset = Pixels(joinUpperLeft.X() - firstRight.X());
    if (upperLeftOffset > pen)
        joinUpperLeft = joinUpperLeft.Next(FixedRound((512_fx * upperLeftOffset) / 1024_fx));
    const auto joinUpperRight = join.ExtremePixel(-60).Prev(1);
    if (Pixels(Abs(joinUpperRight.X() - secondLeft.X())) > pen)
        return run.FirstWins();
    const auto joinTop = Between(joinUpperRight, joinUpperLeft);
    if (!joinTop)
        return run.FirstWins();
    CArchOverJoin over;
    if (!FindArchOverJoin(run, joinUpperRight, joinUpperLeft, over))
        return run.FirstWins();
    const auto& [aboveJoin, downToJoin, arch, archJoin, archRight, archLeft] = over;
    const auto secondTop = Down(run, secondLeft.X() + 1);
    if (!secondTop)
        return run.FirstWins();
    const auto overFirstGap = Between(aboveJoin, secondTop);
    if (!overFirstGap)
        return run.FirstWins();
    if (archRight.ExtremePixel(95).Point() == archJoin.Point() &&
        archLeft.ExtremePixel(-85).Point() == archJoin.Point() && joinTop.MaxConcavityDepth(100) < 512_fx) {
        const auto joinNotch = join.ConcavityPixel(-90, Bend::Left);
        if (joinNotch && join.ConcavityDepth(180, Bend::Left) < 102_fx * Pixels(joinWidth) &&
            join.ConcavityCount(-90, 512_fx, Bend::Left) == 1 && Pixels(joinWidth) > pen &&
            Pixels(joinWidth) < 2 * pen && Pixels(joinNotch.X() - strokes.firstRightColumn) <= 1024_fx &&
            overFirstGap.ConcavityDepth(-90, Bend::Right) >= 1024_fx)
            return run.SecondWins();
        return run.FirstWins();
    }
    const CImageSegment through = joinTop.ArcsBetween(archRight);
    const CFixedNumber thickness = through.LengthFixed() - 1024_fx;
    const CImageRect throughBox = through.BoundingRect();
    if (Pixels(Abs(through.start.X() - through.end.X())) > 1024_fx)
        return run.FirstWins();
    const int throughX = through.Midpoint().X();
    if (Abs(throughX - firstRight.X()) < 2 * Abs(secondLeft.X() - throughX) &&
        Pixels(Abs(throughX - firstRight.X() - 2)) < pen)
        return run.FirstWins();
    if (throughX < archJoin.X())
        return run.FirstWins();
    if (HasDentedCrest(run, joinUpperRight, joinUpperLeft, firstRight, secondLeft, thickness, shallowest))
        return run.SecondWins();
    CSecondArchEnds ends;
    if (!FindSecondArchEnds(run, secondLeft, secondRight, ends))
        return run.FirstWins();
    const auto& [downToThird, downToSecond, halfPen, secondArchRight] = ends;
    const auto secondArchLeft = Down(run, Min(secondLeft.X() - FixedRound(716_fx * pen), archJoin.X()));
    if (!secondArchLeft)
        return run.FirstWins();
    const auto secondArch = Between(secondArchLeft, secondArchRight);
    if (!secondArch)
        return run.FirstWins();
    const auto secondArchNotch = secondArch.ConcavityPixel(-80, Bend::Right);
    const auto secondArchLeftPart = Between(secondArchLeft, secondArchNotch);
    CContourPixel secondArchBay;
    if (secondArchLeftPart)
        secondArchBay = secondArchLeftPart.ConcavityPixel(110, Bend::Left);
    const CImageRect upperLeftBlock = rect.SubRect(0_fx, 0_fx, 358_fx, 512_fx);
    const auto upperLeftSide = Between(run.Extreme(upperLeftBlock, 100), run.Extreme(upperLeftBlock, -10));
    if (secondArch.MaxConcavityDepth(-80) >= 512_fx && secondArchNotch &&
        Pixels(secondRight.X() - secondArchNotch.X()) >= 0_fx &&
        Pixels(secondRight.X() - secondArchNotch.X()) < 2048_fx && secondArchBay &&
        Pixels(secondRight.X() - secondArchBay.X()) > 819_fx * pen &&
        Pixels(secondLeft.X() - secondArchBay.X()) >= 1024_fx && upperLeftSide) {
        if (upperLeftSide.ConcavityDepth(180, Bend::Right) < 512_fx * pen && downToThird.Y() <= downToSecond.Y() &&
            Pixels(secondArchNotch.X() - strokes.secondLeftColumn) > 512_fx * pen)
            return run.SecondWins();
        if (upperLeftSide.ConcavityDepth(180, Bend::Right) > 440_fx * pen &&
            Pixels(secondArchNotch.X() - secondLeft.X()) > 512_fx * pen &&
            Pixels(downToSecond.Y() - secondArchNotch.Y()) >= 1024_fx)
            return run.SecondWins();
    }
    const auto upperBody =
        Between(run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 100), arch.ExtremePixel(-110));
    if (firstGap - secondGap < 1454_fx * shallowest &&
        arch.MaxConcavityDepth(90) + joinTop.MaxConcavityDepth(-90) < 3072_fx) {
        const auto rightStroke = Between(run.Extreme(-77), strokes.thirdRight);
        const CFixedNumber joinDent = join.HullDeviation(Bend::Left, NoThreshold);
        const auto middleTop = Between(run.Extreme(rect.SubRect(307_fx, 0_fx, 1024_fx, 1024_fx), -130),
                                       run.Extreme(rect.SubRect(0_fx, 0_fx, 788_fx, 1024_fx), -70));
        if (arch.ConcavityCount(-90, 512_fx, Bend::Right) == 1 &&
            Pixels(arch.ConcavityOpening(-90, Bend::Right)) > 2048_fx &&
            Pixels(secondLeft.X() - throughBox.right) >= 1024_fx && throughBox.Width() == 0 && middleTop &&
            middleTop.ConcavityDepth(90, Bend::Left) == 1024_fx &&
            Pixels(secondLeft.X() - middleTop.ExtremePixel(91).X()) >= 1024_fx && rightStroke &&
            (joinDent < 1024_fx || rightStroke.HullDeviation(Bend::Right, NoThreshold) < joinDent)) {
            const auto middleNotch = middleTop.ConcavityPixel(-90, Bend::Right);
            if (Pixels(strokes.secondLeftColumn - throughBox.left) > 71_fx * Width(rect) && upperBody &&
                Pixels(upperBody.BoundingRect().Height()) < 583_fx * Height(rect) && middleNotch &&
                Pixels(middleNotch.X() - strokes.secondLeftColumn) < pen) {
                if (upperBody.ConcavityDepth(180, Bend::Right) > 307_fx * pen)
                    return run.SecondWins();
                return run.FirstWins();
            }
            return run.SecondWins();
        }
    }
    if (thickness * 1024_fx > pen)
        return run.FirstWins();
    const auto archUpperLeft = archRight.ExtremePixel(-140);
    if (archUpperLeft.X() == joinUpperRight.X())
        return run.FirstWins();
    const auto overGap = archUpperLeft.X() > firstRight.X() + halfPen ? archUpperLeft.Prev(1) : archUpperLeft;
    const int tenthOfJoin = FixedRound(Pixels(joinWidth) / 10240_fx);
    if (Pixels(joinTop.BoundingRect().Width()) <= 440_fx * Pixels(joinWidth))
        return run.FirstWins();
    auto underGap = run.Exit(overGap, 90);
    const auto aroundUnder = Between(underGap.Prev(tenthOfJoin), underGap.Next(tenthOfJoin));
    if (aroundUnder)
        underGap = aroundUnder.ExtremePixel(90);
    const CFixedNumber strokeHeight = Pixels(underGap.Y() - overGap.Y()) + 1024_fx;
    const auto overSecondGap = Between(overGap, Down(run, secondRight.X()));
    if (!overSecondGap)
        return run.FirstWins();
    const auto firstToLowerLeft = Between(firstRight, run.Extreme(140));
    if (3 * Max(thickness, 768_fx) < strokeHeight)
        return run.SecondWins();
    // Never false, `through.IsDefined()`: its length was measured above, and that checks both its ends.
    if (thickness * 1843_fx < strokeHeight && strokeHeight >= pen && run.LineScale() != 2_px && through.IsDefined() &&
        through.LengthFixed() > 1740_fx && AngleInSector(through.OrientAlong(-90).Direction(), -170, -75) &&
        // Never false, `overSecondGap`: the rule has returned above where that stretch is missing.
        overSecondGap && Pixels(overSecondGap.ExtremePixel(-70).X() - strokes.secondLeftColumn) > 0_fx) {
        const bool isLowBody = upperBody && Pixels(upperBody.BoundingRect().Height()) < 563_fx * Height(rect) &&
                               Pixels(strokes.secondLeftColumn - throughBox.Center().X()) > 71_fx * Width(rect);
        if (!isLowBody)
            return run.SecondWins();
    }
    const auto overSecondTop = overSecondGap.ExtremePixel(-90);
    // Never false, `overSecondGap`: the rule has returned above where that stretch is missing.
    if (Width(rect) < 12 * pen && Pixels(underGap.X() - strokes.firstRightColumn) > 71_fx * Width(rect) &&
        thickness * 2 <= Pixels(underGap.Y() - overSecondTop.Y()) && overSecondGap &&
        overSecondGap.ConcavityDepth(90, Bend::Left) > 0_fx && overSecondTop.X() < secondLeft.X())
        return run.SecondWins();
    if (strokeHeight > 1689_fx * thickness && secondGap > 3072_fx && firstGap > 1536_fx * secondGap)
        return run.SecondWins();
    if (overSecondGap.ExtremePixel(85).X() > join.ExtremePixel(0).X() && firstToLowerLeft &&
        firstToLowerLeft.ExtremePixel(90).Y() == rect.bottom - 1)
        return run.FirstWins();
    if (pen > 6144_fx && thickness * 1740_fx < strokeHeight)
        return run.SecondWins();
    if (firstGap - secondGap >= 3072_fx && firstGap + secondGap < 28672_fx)
        return run.SecondWins();
    const auto lowBay = overSecondGap.ConcavityPixel(100, Bend::Left);
    const auto rightBay = overSecondGap.ConcavityPixel(77, Bend::Left);
    if (lowBay && rightBay && Pixels(secondRight.X() - rightBay.X()) > 512_fx * pen &&
        Pixels(secondLeft.X() - lowBay.X()) >= 1024_fx &&
        Pixels(strokes.secondRightColumn - overSecondGap.ExtremePixel(-65).X()) < 512_fx * pen)
        return run.SecondWins();
    return run.FirstWins();
}

}  // namespace

// Three strokes on the scan line, compared by their gaps and by how the first two are joined or stand apart.
void RuleA4029(CDiffRun& run) {
    if (run.IsTypewriter() || run.IsPrinter())
        return run.FirstWins();
    CThreeStrokes strokes;
    if (!FindStrokes(run, strokes))
        return run.FirstWins();
    MeasureGaps(run, strokes);
    if (strokes.firstRight.SameContour(strokes.secondLeft))
        return DecideJoinedStrokes(run, strokes);
    return DecideSeparateStrokes(run, strokes);
}

constexpr CDiffSlot Rows[] = {
    {4029, RuleA4029, 0},
};
extern constexpr CDiffTable RulesA4029 = Rows;

}  // namespace Draveth::Rules
