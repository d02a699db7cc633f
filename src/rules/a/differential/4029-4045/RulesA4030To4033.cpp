#include "rules/a/differential/4029-4045/Joins.h"
#include "rules/kit/DiffRun.h"

// Three strokes crossed by a line two thirds of the way down, as in m: the two white gaps between them, the joins of
// the strokes and the arches above the gaps settle the pair, without features.

namespace Draveth::Rules {

namespace {

/// The edges of the first three ink runs on the scan line, left to right.
struct CScan {
    CContourPixel firstRight;
    CContourPixel secondLeft;
    CContourPixel secondRight;
    CContourPixel thirdLeft;
    CContourPixel thirdRight;
};

CImagePoint ScanStart(const CDiffRun& run) {
    return run.ImageRect().LeftSide().PointAt(675_fx);
}

// The decision for a first and a second stroke joined above or below the scan line: the gaps, the stretch that joins
// the strokes, the arch above the first gap and the thickness of the stroke over it.
void DecideJoinedStrokes(CDiffRun& run, const CScan& scan, CFixedNumber pen) {
    const CImageRect rect = run.ImageRect();
    const auto& [a1, a2, a3, a4, a5] = scan;
    const CFixedNumber rightMargin = Pixels(rect.right - a5.X()) - 1024_fx;
    const CFixedNumber firstGap = GapWidth(a1, a2);
    const CFixedNumber secondGap = GapWidth(a3, a4);

    if (firstGap - secondGap > 4096_fx && secondGap > 1024_fx)
        return run.SecondWins();
    if (run.IsItalic()) {
        const auto rightToSecond = Between(run.Extreme(0), a2);
        if (!rightToSecond)
            return run.FirstWins();
        if (rightToSecond.BoundingRect().Width() > ContourOf(a2).ExtremePixel(0).X() - a2.X())
            return run.FirstWins();
        if (Pixels(ContourOf(a3).BoundingRect().Width()) <= Pixels(a4.X() - a3.X()) + 4096_fx &&
            rightToSecond.DistanceToContourOf(ContourOf(a3)).LengthFixed() > 1024_fx)
            return run.SecondWins();
    }
    const CFixedNumber thirtieth = Max(Pixels(rect.Height()) / 30720_fx, 0_fx);
    const auto join = Between(a2, a1);
    // Never true: the caller has the two on one contour, and the ray between them crossed paper, so they differ.
    if (!join)
        return run.FirstWins();
    const auto upperLeft = Between(run.Extreme(-175), run.Extreme(-95));
    if (Pixels(join.BoundingRect().Width()) > Pixels(Abs(a2.X() - a1.X())) + 5120_fx && upperLeft)
        return run.SecondWins();
    if (secondGap >= 1433_fx * firstGap && pen > 1536_fx && secondGap > 3 * pen && rightMargin < 307_fx * pen)
        return run.SecondWins();
    if (secondGap > firstGap)
        return run.FirstWins();
    const auto highLeft = run.Hit(rect.LeftSide().PointAt(153_fx), 0);
    const int highColumn = rect.PointAtFraction(614_fx, 0_fx).X();
    if (highLeft && ContourOf(a4).BoundingRect().left > highColumn && highLeft.X() > highColumn)
        return run.SecondWins();
    const auto belowFirst = run.Hit(CImagePoint::Make(a1.X() - 1, rect.bottom), -90);
    const auto firstFoot = Between(a1, belowFirst);
    if (!firstFoot)
        return run.FirstWins();
    if (firstFoot.BoundingRect().Width() > a2.X() - a1.X())
        return run.FirstWins();
    const auto joinBottom = join.ExtremePixel(90);
    // Never false, `joinBottom.Y() > a1.Y()`, once the first test holds: both edges lie on the scan line's row.
    if (joinBottom.Y() > a2.Y() && joinBottom.Y() > a1.Y())
        return run.FirstWins();
    const auto joinUpperLeft = join.ExtremePixel(-120);
    const auto joinUpperRight = join.ExtremePixel(-60).Prev(1);
    if (Pixels(Abs(joinUpperRight.X() - a2.X())) > pen)
        return run.FirstWins();
    const auto joinTop = Between(joinUpperRight, joinUpperLeft);
    if (!joinTop)
        return run.FirstWins();
    CArchOverJoin over;
    if (!FindArchOverJoin(run, joinUpperRight, joinUpperLeft, over))
        return run.FirstWins();
    const auto& [aboveJoin, downToJoin, arch, archJoin, archRight, archLeft] = over;
    if (archRight.ExtremePixel(95).Point() == archJoin.Point() &&
        archLeft.ExtremePixel(-85).Point() == archJoin.Point() && joinTop.MaxConcavityDepth(100) < 512_fx)
        return run.FirstWins();
    const CImageSegment through = joinTop.ArcsBetween(archRight);
    const CFixedNumber thickness = through.LengthFixed() - 1024_fx;
    if (Pixels(Abs(through.start.X() - through.end.X())) > 1024_fx)
        return run.FirstWins();
    const int throughX = through.Midpoint().X();
    if (Abs(throughX - a1.X()) < 2 * Abs(a2.X() - throughX) && Pixels(Abs(throughX - a1.X() - 2)) < pen)
        return run.FirstWins();
    if (throughX < archJoin.X())
        return run.FirstWins();
    if (HasDentedCrest(run, joinUpperRight, joinUpperLeft, a1, a2, thickness, thirtieth))
        return run.SecondWins();
    CSecondArchEnds ends;
    if (!FindSecondArchEnds(run, a2, a3, ends))
        return run.FirstWins();
    const auto& [downToThird, downToSecond, halfPen, secondArchRight] = ends;
    const auto secondArchLeft = Down(run, a2.X() - halfPen);
    if (!secondArchLeft)
        return run.FirstWins();
    const auto secondArch = Between(secondArchLeft, secondArchRight);
    if (!secondArch)
        return run.FirstWins();
    if (secondArch.MaxConcavityDepth(-80) >= 512_fx && Pixels(a3.X() - secondArch.ExtremePixel(-80).X()) >= 0_fx &&
        Pixels(a3.X() - secondArch.ExtremePixel(-80).X()) < 2048_fx &&
        Pixels(a3.X() - secondArch.ExtremePixel(95).X()) > 819_fx * pen && downToThird.Y() <= downToSecond.Y())
        return run.SecondWins();
    if (firstGap - secondGap < 1454_fx * thirtieth &&
        arch.MaxConcavityDepth(90) + joinTop.MaxConcavityDepth(-90) < 3072_fx)
        return run.FirstWins();
    if (thickness > pen)
        return run.FirstWins();
    const auto archUpperLeft = archRight.ExtremePixel(-140);
    if (archUpperLeft.X() == joinUpperRight.X())
        return run.FirstWins();
    const auto overGap = archUpperLeft.X() > a1.X() + halfPen ? archUpperLeft.Prev(1) : archUpperLeft;
    if (Pixels(joinTop.BoundingRect().Width()) <= 440_fx * Pixels(join.BoundingRect().Width()))
        return run.FirstWins();
    const auto underGap = run.Exit(overGap, 90);
    const CFixedNumber strokeHeight = Pixels(underGap.Y() - overGap.Y()) + 1024_fx;
    const auto overSecondGap = Between(overGap, downToThird);
    if (!overSecondGap)
        return run.FirstWins();
    const auto firstToLowerLeft = Between(a1, run.Extreme(140));
    if (thickness * 3 < strokeHeight)
        return run.SecondWins();
    if (thickness * 1843_fx < strokeHeight && strokeHeight >= pen)
        return run.SecondWins();
    const auto overSecondTop = overSecondGap.ExtremePixel(-90);
    if (thickness * 2 <= Pixels(underGap.Y() - overSecondTop.Y()) && overSecondTop.X() < a2.X())
        return run.SecondWins();
    if (overSecondGap.ExtremePixel(85).X() > join.ExtremePixel(0).X() && firstToLowerLeft &&
        firstToLowerLeft.ExtremePixel(90).Y() == rect.bottom - 1)
        return run.FirstWins();
    if (pen > 6144_fx && thickness * 1740_fx < strokeHeight)
        return run.SecondWins();
    if (firstGap - secondGap >= 3072_fx && firstGap + secondGap < 28672_fx)
        return run.SecondWins();
    return run.FirstWins();
}

/// The first two runs on separate contours, in italic type: a short slanting gap between them is the second reading.
bool IsSlantedGap(const CDiffRun& run, const CScan& scan, CFixedNumber pen, const CImageSegment& closest) {
    const CFixedNumber toSecond = Pixels(closest.end.X() - scan.firstRight.X());
    const CImagePoint middle = closest.InterpolatePoint(512_fx);
    // Never false, `closest.LengthFixed() < Pixels(2 * Abs(scan.secondLeft.X() - scan.firstRight.X()))`: the two
    // contours hold the edges of the gap on the scan line, so the nearest pair lies no farther apart than the gap, and
    // its rounded length well under twice it.
    return closest.LengthFixed() < Pixels(2 * Abs(scan.secondLeft.X() - scan.firstRight.X())) && toSecond > pen &&
           Pixels(middle.X() - scan.firstRight.X()) > 2560_fx * Pixels(scan.secondLeft.X() - middle.X()) &&
           toSecond > 307_fx * Height(run.ImageRect()) &&
           Pixels(ContourOf(scan.secondLeft).ExtremePixel(-150).Y() - run.ImageRect().top) < 3072_fx;
}

/// How the tops of two separate first strokes meet, in upright type; open when neither reading follows.
enum class Joint { First, Second, Open };

// A third piece over the gap, or the first stroke's top turning towards the second stroke, is the second reading.
Joint JudgeUpperJoint(const CDiffRun& run, const CScan& scan) {
    const auto& first = scan.firstRight;
    const auto& second = scan.secondLeft;
    const auto aboveGap = run.Hit(Segment(first, second).InterpolatePoint(512_fx), -90);
    if (aboveGap && !aboveGap.SameContour(first) && !aboveGap.SameContour(second))
        return Joint::Second;
    const auto firstUpperRight = ContourOf(first).ExtremePixel(-45);
    if (firstUpperRight.X() > second.X())
        return Joint::First;
    const auto secondUpperLeft = ContourOf(second).ExtremePixel(-120);
    if (second.X() - firstUpperRight.X() <= firstUpperRight.X() - first.X() &&
        2 * (second.X() - secondUpperLeft.X()) <= firstUpperRight.X() - first.X())
        return Joint::Second;
    return Joint::Open;
}

void DecideByUpperJoint(CDiffRun& run, const CScan& scan) {
    if (JudgeUpperJoint(run, scan) == Joint::Second)
        return run.SecondWins();
    return run.FirstWins();
}

// A tall narrow outline at the left without a bay, beside a second stroke that reaches the right of the image.
bool HasNarrowLeftStem(const CDiffRun& run, const CScan& scan, CFixedNumber pen) {
    const CImageRect rect = run.ImageRect();
    const auto lowFirstRight = run.Exit(rect.PointAtFraction(0_fx, 788_fx), 0);
    const auto leftOutline = Between(run.Extreme(-150), lowFirstRight);
    const auto downToThird = Down(run, scan.secondRight.X());
    const auto secondToTop = Between(scan.secondLeft, downToThird);
    const auto second = ContourOf(scan.secondLeft);
    if (!leftOutline || Pixels(leftOutline.BoundingRect().Height()) <= 358_fx * Height(rect) ||
        Pixels(leftOutline.BoundingRect().Width()) >= 440_fx * Width(rect))
        return false;
    const auto leftSide = Between(leftOutline.ExtremePixel(-160), lowFirstRight);
    return leftSide && Pixels(leftSide.BoundingRect().Height()) > 358_fx * Height(rect) &&
           leftSide.ConcavityDepth(0, Bend::Right) == 0_fx && secondToTop &&
           secondToTop.ConcavityDepth(180, Bend::Right) < pen &&
           Pixels(rect.right - 1 - second.BoundingRect().right) < 512_fx * pen;
}

/// Casts the rays of the scan line in order and tells whether each found its edge; so does the left edge of the first.
bool ScanThreeRuns(const CDiffRun& run, CScan& scan) {
    const CImagePoint start = ScanStart(run);
    return (scan.firstRight = run.Exit(start, 0)) && (scan.secondLeft = run.Hit(scan.firstRight, 0)) &&
           // Never false: a ray from a pixel of ink leaves the ink inside the paper that the frame keeps round it.
           (scan.secondRight = run.Exit(scan.secondLeft, 0)) && (scan.thirdLeft = run.Hit(scan.secondRight, 0)) &&
           // Never false: the third ray starts in ink and leaves it inside the paper round the frame; the scan line
           // left ink, so it met ink from the left.
           (scan.thirdRight = run.Exit(scan.thirdLeft, 0)) && run.Hit(start, 0);
}

/// The bottom of the arch over the second stroke, or where a ray down the third stroke's left side meets ink.
CContourPixel SecondArchBottom(const CDiffRun& run, const CScan& scan, const CConnectedContour& second) {
    const CImageRect box = second.BoundingRect();
    const auto archRight = second.ExtremePixelInRect(-77, box.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx));
    const auto archLeft = second.ExtremePixelInRect(-120, box.SubRect(0_fx, 0_fx, 512_fx, 1024_fx));
    const auto arch = Between(archLeft, archRight);
    CContourPixel bottom;
    if (arch)
        bottom = arch.ConcavityPixel(90, Bend::Left);
    if (!bottom)
        bottom = Down(run, scan.secondRight.X());
    return bottom;
}

/// How two separate first strokes stand at their tops, each taken in the upper part of its box.
struct CTops {
    CFixedNumber apart;   ///< from the first's top right to the second's top left
    bool hasPieceBeside;  ///< the piece at the upper right is the second stroke, or begins close to its top right
};

CTops MeasureTops(const CDiffRun& run, const CConnectedContour& first, const CConnectedContour& second,
                  CFixedNumber pen) {
    const CImageRect secondBox = second.BoundingRect();
    const auto firstTopRight = first.ExtremePixelInRect(-30, first.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto secondTopLeft = second.ExtremePixelInRect(-165, secondBox.SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto upperRightPiece = ContourOf(run.Extreme(-50));
    const auto secondTopRight = second.ExtremePixelInRect(-15, secondBox.SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto pieceTopLeft =
        upperRightPiece.ExtremePixelInRect(-165, upperRightPiece.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
    const CFixedNumber pieceFromSecond = Pixels(pieceTopLeft.X() - secondTopRight.X());
    const CFixedNumber apart = Pixels(secondTopLeft.X() - firstTopRight.X());
    return {apart, secondTopRight.SameContour(pieceTopLeft) || pieceFromSecond < 1331_fx * pen};
}

}  // namespace

// The scan line's three strokes; in italic type a short first stroke with a bay, the slant of the gap and the bow of
// the first stroke, otherwise the tops of two separate first strokes, the arch over the second and the first's bays.
void RuleA4030(CDiffRun& run) {
    if (run.IsTypewriter() || run.IsPrinter())
        return run.FirstWins();
    CScan scan;
    if (!ScanThreeRuns(run, scan))
        return run.FirstWins();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImagePoint start = ScanStart(run);
    const auto& [a, b, c, d, e] = scan;
    if (run.IsItalic()) {
        const auto firstRun = Between(a, run.Hit(start, 0));
        if (a.SameContour(b) && firstRun && Pixels(firstRun.BoundingRect().Width()) < 440_fx * Width(rect) &&
            Pixels(firstRun.BoundingRect().Height()) < 512_fx * Height(rect) &&
            Pixels(run.Extreme(130).X() - run.Hit(start, 0).X()) >= 0_fx &&
            firstRun.ConcavityDepth(0, Bend::Right) > 76_fx * Width(rect) &&
            Pixels(firstRun.BoundingRect().bottom - firstRun.ExtremePixel(15).Y()) >
                Max(102_fx * Height(rect), 512_fx * pen))
            return run.SecondWins();
    }
    if (HasNarrowLeftStem(run, scan, pen))
        return run.SecondWins();
    if (a.SameContour(b))
        return DecideJoinedStrokes(run, scan, pen);

    const auto first = ContourOf(a);
    const auto second = ContourOf(b);
    const auto archBottom = SecondArchBottom(run, scan, second);
    if (run.IsItalic()) {
        const auto firstRun = Between(a, run.Hit(start, 0));
        if (firstRun && firstRun.ConcavityDepth(0, Bend::Right) > pen &&
            Pixels(firstRun.ExtremePixel(110).X() - firstRun.BoundingRect().left) > 512_fx * pen &&
            Pixels(firstRun.BoundingRect().bottom - firstRun.ExtremePixel(165).Y()) > 563_fx * pen)
            return run.SecondWins();
        const CImageSegment closest = second.DistanceToWholeContour(first);
        // Never true: the nearest pair is sought among the pixels of two contours that hold ink, so both its ends are
        // pixels.
        if (!closest.IsDefined())
            return run.FirstWins();
        if (IsSlantedGap(run, scan, pen, closest))
            return run.SecondWins();
        const CFixedNumber secondFromGap = Pixels(b.X() - closest.start.X());
        const CImageRect firstBox = first.BoundingRect();
        const bool isBowed =
            firstRun && firstRun.ConcavityDepth(0, Bend::Right) > 512_fx * pen &&
            Pixels(firstRun.ExtremePixel(110).X() - firstRun.BoundingRect().left) >= 256_fx * pen &&
            Pixels(firstRun.BoundingRect().bottom - firstRun.ExtremePixel(165).Y()) > 256_fx * pen &&
            second.DistanceToPoint(
                first.ExtremePixelInRect(-30, firstBox.SubRect(0_fx, 0_fx, 1024_fx, 512_fx)).Point()) > pen &&
            secondFromGap < 1536_fx * pen;
        if (!isBowed)
            return run.FirstWins();
        const auto secondToTop = Between(b, Down(run, c.X()));
        if (secondToTop && secondToTop.ConcavityDepth(180, Bend::Right) > 512_fx * pen) {
            const auto notch = secondToTop.ConcavityPixel(-90, Bend::Right);
            if (notch && secondToTop.ConcavityDepth(-90, Bend::Right) > 1024_fx && Pixels(c.X() - notch.X()) > pen)
                return run.FirstWins();
        }
        return run.SecondWins();
    }

    const Joint joint = JudgeUpperJoint(run, scan);
    if (joint != Joint::Open)
        return joint == Joint::First ? run.FirstWins() : run.SecondWins();
    const auto secondTop = Between(b, archBottom);
    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx), -90);
    if (secondTop && secondTop.ConcavityDepth(180, Bend::Right) < 215_fx * pen &&
        secondTop.ConcavityDepth(-90, Bend::Right) > 215_fx * pen &&
        Pixels(secondTop.BoundingRect().top - leftTop.Y()) < 1024_fx)
        return run.SecondWins();
    const CImageRect firstBox = first.BoundingRect();
    const CImageRect secondBox = second.BoundingRect();
    const CTops tops = MeasureTops(run, first, second, pen);
    const CFixedNumber topsApart = tops.apart;
    if (topsApart > 1740_fx * pen && Pixels(firstBox.Width()) < 307_fx * Width(rect) && tops.hasPieceBeside &&
        secondTop && secondTop.ConcavityDepth(180, Bend::Right) < Max(2048_fx, pen))
        return run.SecondWins();
    const auto upperLeftOfRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 665_fx, 1024_fx), -15);
    const auto secondShoulder = Between(b, upperLeftOfRight);
    if (topsApart > pen && Pixels(firstBox.Width()) < 307_fx * Width(rect) && secondShoulder &&
        secondShoulder.ConcavityDepth(180, Bend::Right) > 1024_fx) {
        const auto shoulderLeft = secondShoulder.ExtremePixel(-115);
        if (Pixels(shoulderLeft.X() - secondBox.left) > 2048_fx &&
            secondShoulder.ConcavityDepth(180, Bend::Right) < Max(2048_fx, pen))
            return run.SecondWins();
        const auto notch = secondShoulder.ConcavityPixel(-90, Bend::Right);
        if (notch && Pixels(notch.X() - c.X()) <= 1024_fx && Pixels(notch.X() - b.X()) > 1024_fx)
            return run.SecondWins();
    }
    const auto firstLowerRight = first.ExtremePixelInRect(70, firstBox.SubRect(0_fx, 0_fx, 1024_fx, 665_fx));
    const auto firstRightSide = Between(first.ExtremePixel(-110), firstLowerRight);
    if (firstRightSide && Pixels(firstRightSide.BoundingRect().Height()) > 512_fx * Height(rect) && secondTop &&
        secondTop.ConcavityDepth(180, Bend::Right) < 1024_fx &&
        firstRightSide.ConcavityDepth(0, Bend::Right) < 1024_fx &&
        Pixels(secondTop.BoundingRect().left - firstRightSide.BoundingRect().right) > pen)
        return run.SecondWins();
    return run.FirstWins();
}

// The scan line's three strokes; a tall narrow outline at the left, the join of the first two, or in italic type the
// bow of the first stroke and the slant of the gap.
void RuleA4031(CDiffRun& run) {
    if (run.IsTypewriter() || run.IsPrinter())
        return run.FirstWins();
    CScan scan;
    if (!ScanThreeRuns(run, scan))
        return run.FirstWins();
    const CFixedNumber pen = run.PenWidth();
    if (HasNarrowLeftStem(run, scan, pen))
        return run.SecondWins();

    if (scan.firstRight.SameContour(scan.secondLeft))
        return DecideJoinedStrokes(run, scan, pen);
    if (!run.IsItalic())
        return DecideByUpperJoint(run, scan);

    const CImageRect rect = run.ImageRect();
    const CImagePoint start = ScanStart(run);
    const auto second = ContourOf(scan.secondLeft);
    const auto first = ContourOf(scan.firstRight);
    const auto firstLeftSide = Between(scan.firstRight, run.Hit(start, 0));
    const CImageRect firstBox = first.BoundingRect();
    const auto firstLowerRight = first.ExtremePixelInRect(70, firstBox.SubRect(0_fx, 0_fx, 1024_fx, 768_fx));
    const auto firstUpperRight = first.ExtremePixel(-70);
    const auto firstRightSide = Between(firstUpperRight, firstLowerRight);
    if (firstLeftSide && firstLeftSide.ConcavityDepth(0, Bend::Right) > pen &&
        Pixels(firstLeftSide.ExtremePixel(110).X() - firstLeftSide.BoundingRect().left) > 512_fx * pen &&
        Pixels(firstLeftSide.BoundingRect().bottom - firstLeftSide.ExtremePixel(165).Y()) > 563_fx * pen &&
        firstRightSide) {
        const CImageLine axis = firstRightSide.FittedLine();
        if (axis.origin.IsDefined() &&
            axis.DistanceToPoint(first.ExtremePixelInRect(0, firstBox.SubRect(0_fx, 0_fx, 1024_fx, 563_fx)).Point()) <=
                1024_fx)
            return run.SecondWins();
    }
    const CImageSegment closest = second.DistanceToWholeContour(first);
    // Never true: the nearest pair is sought among the pixels of two contours that hold ink, so both its ends are
    // pixels.
    if (!closest.start.IsDefined() || !closest.end.IsDefined())
        return run.FirstWins();
    if (IsSlantedGap(run, scan, pen, closest))
        return run.SecondWins();
    const auto firstBow = Between(scan.firstRight, run.Hit(start, 0));
    // Never false, `Pixels(firstBow.ExtremePixel(110).X() - firstBow.BoundingRect().left) >= 0_fx`: the extreme lies
    // at one of the stretch's own points, inside its box.
    if (firstBow && Pixels(firstBow.ExtremePixel(110).X() - firstBow.BoundingRect().left) >= 0_fx &&
        firstBow.ConcavityDepth(0, Bend::Right) > 102_fx * Height(rect) &&
        Pixels(firstBow.BoundingRect().bottom - firstBow.ExtremePixel(21).Y()) > 1024_fx)
        return run.SecondWins();
    return run.FirstWins();
}

// As the rule before, without the outline at the left and with only the slant of the gap in italic type.
void RuleA4032(CDiffRun& run) {
    if (run.IsTypewriter() || run.IsPrinter())
        return run.FirstWins();
    const CImagePoint start = ScanStart(run);
    CScan scan;
    if (!(scan.firstRight = run.Exit(start, 0)) || !(scan.secondLeft = run.Hit(scan.firstRight, 0)))
        return run.FirstWins();
    const CFixedNumber pen = run.PenWidth();
    if (scan.firstRight.SameContour(scan.secondLeft)) {
        // Never true for the rays from the second and third strokes or for the scan line: those rays start in ink and
        // leave it inside the paper round the frame, and the scan line left ink, so it met ink first.
        if (!(scan.secondRight = run.Exit(scan.secondLeft, 0)) || !(scan.thirdLeft = run.Hit(scan.secondRight, 0)) ||
            !(scan.thirdRight = run.Exit(scan.thirdLeft, 0)) || !run.Hit(start, 0))
            return run.FirstWins();
        return DecideJoinedStrokes(run, scan, pen);
    }
    if (!run.IsItalic())
        return DecideByUpperJoint(run, scan);
    const CImageSegment closest = ContourOf(scan.secondLeft).DistanceToWholeContour(ContourOf(scan.firstRight));
    // Never true: the nearest pair is sought among the pixels of two contours that hold ink, so both its ends are
    // pixels.
    if (!closest.start.IsDefined() || !closest.end.IsDefined())
        return run.FirstWins();
    if (IsSlantedGap(run, scan, pen, closest))
        return run.SecondWins();
    return run.FirstWins();
}

// The scan line's strokes; a tall narrow outline at the left, the join of the first two, or for two separate first
// strokes in italic type the slant of the gap, otherwise their tops and the shoulder of the second. One shape of the
// second reading also marks the image for a closer look.
void RuleA4033(CDiffRun& run) {
    if (run.IsTypewriter() || run.IsPrinter())
        return run.FirstWins();
    const CImagePoint start = ScanStart(run);
    CScan scan;
    if (!(scan.firstRight = run.Exit(start, 0)) || !(scan.secondLeft = run.Hit(scan.firstRight, 0)) ||
        // Never true for the ray from the second stroke: the frame keeps paper round the ink, so it always leaves it.
        !(scan.secondRight = run.Exit(scan.secondLeft, 0)) || !(scan.thirdLeft = run.Hit(scan.secondRight, 0)))
        return run.FirstWins();
    const CFixedNumber pen = run.PenWidth();
    if (HasNarrowLeftStem(run, scan, pen))
        return run.SecondWins();
    const auto& [a, b, c, d, e] = scan;
    if (a.SameContour(b)) {
        // Never true: the frame keeps paper round the ink, so a ray from a pixel of ink always leaves it.
        if (!(scan.thirdRight = run.Exit(d, 0)))
            return run.FirstWins();
        // Never true: the scan line starts on the paper left of the ink and has left ink, so it entered it first.
        if (!run.Hit(start, 0))
            return run.FirstWins();
        return DecideJoinedStrokes(run, scan, pen);
    }

    const CImageRect rect = run.ImageRect();
    const auto second = ContourOf(b);
    const CImageRect secondBox = second.BoundingRect();
    const auto archBottom = SecondArchBottom(run, scan, second);
    if (run.IsItalic()) {
        const CImageSegment closest = second.DistanceToWholeContour(ContourOf(a));
        // Never true: the nearest pair is sought among the pixels of two contours that hold ink, so both its ends are
        // pixels.
        if (!closest.start.IsDefined() || !closest.end.IsDefined())
            return run.FirstWins();
        if (IsSlantedGap(run, scan, pen, closest))
            return run.SecondWins();
        return run.FirstWins();
    }
    const Joint joint = JudgeUpperJoint(run, scan);
    if (joint != Joint::Open)
        return joint == Joint::First ? run.FirstWins() : run.SecondWins();

    const auto first = ContourOf(a);
    const CImageRect firstBox = first.BoundingRect();
    const CTops tops = MeasureTops(run, first, second, pen);
    const auto secondTop = Between(b, archBottom);
    if (tops.apart > 1740_fx * pen && Pixels(firstBox.Width()) < 307_fx * Width(rect) && tops.hasPieceBeside &&
        secondTop && secondTop.ConcavityDepth(180, Bend::Right) < Max(2048_fx, pen)) {
        run.MarkSelected();
        return run.SecondWins();
    }
    const auto upperLeftOfSecond = second.ExtremePixelInRect(-15, rect.SubRect(0_fx, 0_fx, 665_fx, 512_fx));
    const auto secondShoulder = Between(b, upperLeftOfSecond);
    const auto firstUpperRight = Between(first.ExtremePixel(-130), a);
    if (tops.apart > pen && Pixels(firstBox.Width()) < 307_fx * Width(rect) && secondShoulder &&
        secondShoulder.ConcavityDepth(180, Bend::Right) < pen) {
        const auto notch = secondShoulder.ConcavityPixel(-90, Bend::Right);
        if (notch && Pixels(notch.X() - c.X()) <= 1024_fx && Pixels(notch.X() - b.X()) > 1024_fx &&
            (Pixels(secondShoulder.ExtremePixel(-115).X() - secondBox.left) > 2048_fx ||
             (firstUpperRight && firstUpperRight.ConcavityDepth(0, Bend::Right) < 1024_fx)))
            return run.SecondWins();
    }
    if (pen > 215_fx * Height(rect) && firstUpperRight && secondShoulder &&
        firstUpperRight.ConcavityDepth(0, Bend::Right) < 1024_fx &&
        secondShoulder.ConcavityDepth(180, Bend::Right) < 512_fx * pen)
        return run.SecondWins();
    return run.FirstWins();
}

constexpr CDiffSlot Rows[] = {
    {4030, RuleA4030, 0},
    {4031, RuleA4031, 0},
    {4032, RuleA4032, 0},
    {4033, RuleA4033, 0},
};
extern constexpr CDiffTable RulesA4030To4033 = Rows;

}  // namespace Draveth::Rules
