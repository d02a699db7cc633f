#include <optional>

#include "rules/a/differential/4029-4045/Joins.h"
#include "rules/kit/UnitSlot.h"

// A character with three strokes, such as m, that may be two letters run together: r and n, n and l, and the like. A
// line at two thirds of the height crosses the three strokes; the gaps between them, the contours round each gap and
// the ink above and below decide. The predicate answers false when it sees a join, and the selection rule then marks
// the character.

namespace Draveth::Rules {

bool RuleA4053(CCalligraphAnalyzerContext& context);
bool RuleA4054(CCalligraphAnalyzerContext& context);

namespace {

using CAnswer = std::optional<bool>;
constexpr CAnswer GoOn = std::nullopt;

int ColumnOf(const CContourPixel& pixel) {
    return CPlace(pixel).X();
}
int RowOf(const CContourPixel& pixel) {
    return CPlace(pixel).Y();
}
bool SamePoint(const CContourPixel& a, const CContourPixel& b) {
    return CPlace(a) == CPlace(b);
}

/// What the stages share: the line's crossings of the three strokes and what was measured round them.
struct CThreeStrokes {
    CRuleRun& run;
    CImageRect rect;
    CFixedNumber width;
    CFixedNumber height;
    CFixedNumber pen;
    CContourPixel firstExit;             ///< where the line leaves the first stroke
    CContourPixel secondEntry;           ///< enters the second
    CContourPixel secondExit;            ///< leaves the second
    CContourPixel thirdEntry;            ///< enters the third
    CContourPixel thirdExit;             ///< leaves the third
    CContourPixel firstEntry;            ///< enters the first
    CContourPixel leftUpperRight;        ///< the extreme up and right in the left part
    CSingleContourPart secondStrokeTop;  ///< from the second stroke's entry up to the ink below the top
    CConnectedContour secondContour;
    CFixedNumber firstGap;
    CFixedNumber secondGap;
    int secondStart = 0;
    int secondEnd = 0;

    CFixedNumber AboveInkBottom(int row) const { return Pixels(rect.bottom - 1 - row); }
};

/// The piece at the bottom is small and stands off from the piece at the top.
bool HasDetachedLowPiece(const CThreeStrokes& strokes) {
    const CRuleRun& run = strokes.run;
    const CContourPixel lowLeft = run.Extreme(strokes.rect.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx), -120);
    const CConnectedContour lowPiece = ContourOf(lowLeft);
    const CContourPixel highLeft = run.Extreme(strokes.rect.SubRect(0_fx, 0_fx, 1024_fx, 307_fx), 120);
    const CConnectedContour highPiece = ContourOf(highLeft);
    const CContourPixel lowTop = lowPiece.ExtremePixel(-95);
    const CFixedNumber distance = highPiece.DistanceToPoint(CPlace(lowTop));
    return ContourWidth(lowPiece) < 307_fx * strokes.width && ContourHeight(lowPiece) < 337_fx * strokes.height &&
           // Never false for the piece's height: the distance is more, and the height less, than one share of the
           // strokes' height.
           distance > 337_fx * strokes.height && distance > ContourHeight(lowPiece);
}

/// Italic type: a small first stroke with a deep bay facing right, whose foot lies well above its box's bottom.
CAnswer ItalicFirstStroke(const CThreeStrokes& s) {
    const CSingleContourPart first = Between(s.firstExit, s.firstEntry);
    if (first && BoxWidth(first) < 440_fx * s.width && BoxHeight(first) < 512_fx * s.height &&
        Pixels(ColumnOf(s.run.Extreme(130)) - ColumnOf(s.firstEntry)) >= 0_fx &&
        first.ConcavityDepth(0, Bend::Right) > 76_fx * s.width &&
        Pixels(first.BoundingRect().bottom - RowOf(first.ExtremePixel(15))) > Max(102_fx * s.height, 512_fx * s.pen))
        return false;
    return GoOn;
}

/// A tall narrow stroke at the lower left, straight on its right, beside a second stroke that reaches the right edge;
/// or a first stroke with bays on both sides.
CAnswer LowerLeftStroke(CThreeStrokes& s) {
    CRuleRun& run = s.run;
    s.leftUpperRight = run.Extreme(s.rect.SubRect(0_fx, 0_fx, 563_fx, 1024_fx), -70);
    const CContourPixel lowLeftExit = run.Exit(s.rect.PointAtFraction(0_fx, 788_fx), 0);
    const CSingleContourPart lowLeft = Between(run.Extreme(-150), lowLeftExit);
    const CContourPixel belowTop = Down(run, ColumnOf(s.secondExit));
    s.secondStrokeTop = Between(s.secondEntry, belowTop);
    s.secondContour = ContourOf(s.secondEntry);
    if (!lowLeft || BoxHeight(lowLeft) <= 358_fx * s.height || BoxWidth(lowLeft) >= 440_fx * s.width)
        return GoOn;
    const CSingleContourPart rightOfLowLeft = Between(lowLeft.ExtremePixel(-160), lowLeftExit);
    if (rightOfLowLeft && BoxHeight(rightOfLowLeft) > 358_fx * s.height &&
        rightOfLowLeft.ConcavityDepth(0, Bend::Right) == 0_fx && s.secondStrokeTop &&
        s.secondStrokeTop.ConcavityDepth(180, Bend::Right) < s.pen &&
        Pixels(s.rect.right - 1 - s.secondContour.BoundingRect().right) < 512_fx * s.pen)
        return false;
    const CConnectedContour firstContour = ContourOf(s.firstEntry);
    const CSingleContourPart firstOverTop = Between(s.firstEntry, s.firstExit);
    const CSingleContourPart firstUnderFoot = Between(s.firstExit, s.firstEntry);
    if (ContourHeight(firstContour) > 563_fx * s.height && ContourWidth(firstContour) < 512_fx * s.width &&
        // Never false for firstUnderFoot: it runs between the same two pixels as firstOverTop, the other way round.
        firstOverTop && firstUnderFoot && firstOverTop.ConcavityDepth(180, Bend::Right) > 512_fx * s.pen &&
        firstUnderFoot.ConcavityDepth(0, Bend::Right) > 563_fx * s.pen &&
        Pixels(ColumnOf(s.firstEntry) - firstUnderFoot.BoundingRect().left) < 358_fx * s.pen &&
        Pixels(firstOverTop.BoundingRect().right - ColumnOf(s.firstExit)) < 358_fx * s.pen &&
        Pixels(ColumnOf(firstUnderFoot.ExtremePixel(110)) - firstUnderFoot.BoundingRect().left) > 358_fx * s.pen)
        return false;
    return GoOn;
}

/// The widths of the two gaps, taken beside the crossings, or between the strokes' straight sides when they have them.
void MeasureGaps(CThreeStrokes& s) {
    const CStrokeGaps gaps = MeasureStrokeGaps(s.firstExit, s.secondEntry, s.secondExit, s.thirdEntry, s.pen, s.height);
    s.firstGap = gaps.first;
    s.secondGap = gaps.second;
    s.secondStart = gaps.secondLeftColumn;
    s.secondEnd = gaps.secondRightColumn;
}

/// Plain and underlined type: a hook at the upper right, apart from the second stroke's upper left.
CAnswer UpperRightHook(const CThreeStrokes& s) {
    const CRuleRun& run = s.run;
    const CContourPixel middleLeft = run.Extreme(s.rect.SubRect(358_fx, 0_fx, 1024_fx, 1024_fx), -170);
    const CSingleContourPart toSecondExit = Between(middleLeft, s.secondExit);
    const CImageRect corner = s.rect.SubRect(716_fx, 0_fx, 1024_fx, 512_fx);
    const CContourPixel cornerLow = run.Extreme(corner, 100);
    const CContourPixel cornerLowRight = run.Extreme(corner, 77);
    const CSingleContourPart hook = Between(cornerLow, cornerLowRight);
    bool isCurled = false;
    if (hook && BoxWidth(hook) < 512_fx * s.width) {
        if (hook.ConcavityDepth(180, Bend::Right) > 2150_fx * s.pen &&
            Pixels(hook.BoundingRect().right - ColumnOf(hook.ExtremePixel(-70))) > 307_fx * s.pen)
            isCurled = true;
        const CContourPixel hookLeft = hook.ExtremePixel(-150);
        const CSingleContourPart hookInner = Between(hookLeft, cornerLowRight);
        const CSingleContourPart hookOuter = Between(cornerLow, hookLeft);
        if (hookInner && hookOuter && hook.ConcavityDepth(180, Bend::Right) > 102_fx * s.height &&
            hookInner.ChordDeviationNeg() > s.pen && hookOuter.ChordDeviationPos() > 358_fx * s.pen &&
            hookOuter.ChordDeviationNeg() < 1024_fx)
            isCurled = true;
    }
    if (!toSecondExit || !hook || BoxHeight(toSecondExit) >= 768_fx * s.height ||
        BoxWidth(toSecondExit) >= 440_fx * s.width ||
        toSecondExit.ConcavityDepth(0, Bend::Right) >= Max(1024_fx, s.height / Pixels(19)))
        return GoOn;
    const CContourPixel upperRight =
        toSecondExit.ExtremePixelInRect(0, toSecondExit.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 440_fx));
    if (hook.DistanceToPoint(CPlace(upperRight)) > s.pen && s.width > s.height && !isCurled)
        return false;
    const CContourPixel hookTop = hook.ExtremePixel(-73);
    const CContourPixel strokeTop = toSecondExit.ExtremePixel(-73);
    const CFixedNumber hookReach = Pixels(hook.BoundingRect().right - ColumnOf(hookTop));
    const CFixedNumber strokeReach = Pixels(s.secondEnd - ColumnOf(strokeTop));
    const CFixedNumber reachDifference = strokeReach - hookReach;
    const CContourPixel strokeUpperRight = toSecondExit.ExtremePixel(-30);
    const CFixedNumber hookDistance = hook.DistanceToPoint(CPlace(strokeUpperRight));
    if (s.pen > 3072_fx && reachDifference > 512_fx * s.pen &&
        Pixels(hook.BoundingRect().left - toSecondExit.BoundingRect().right) > 1024_fx &&
        toSecondExit.HullDeviation(Bend::Right, -1024_fx) < Max(1024_fx, 215_fx * s.pen) &&
        Pixels(ColumnOf(s.thirdEntry) - ColumnOf(hook.ExtremePixel(-170))) < hookDistance - 1024_fx)
        return false;
    return GoOn;
}

/// A narrow tall third stroke: bent out at its top right, or with a bay facing left in a wide image, or a dent on its
/// right.
CAnswer ThirdStroke(const CThreeStrokes& s) {
    const CSingleContourPart third = Between(s.thirdEntry, s.thirdExit);
    if (!third || BoxWidth(third) >= 440_fx * s.width || BoxHeight(third) <= 512_fx * s.height)
        return GoOn;
    const CSingleContourPart right = Between(third.ExtremePixel(-77), s.thirdExit);
    if (right && BoxWidth(right) > 102_fx * s.width &&
        Pixels(ColumnOf(s.thirdExit) - ColumnOf(right.ExtremePixel(-90))) > s.pen &&
        right.ChordDeviationNeg() < 51_fx * s.height)
        return false;
    if (right && BoxWidth(right) < 512_fx * s.width && s.width > 1331_fx * s.height &&
        right.ConcavityDepth(180, Bend::Left) > 215_fx * s.height)
        return false;
    const CContourPixel thirdTop = third.ExtremePixel(-110);
    const CSingleContourPart topToExit = Between(thirdTop, s.thirdExit);
    if (topToExit && Pixels(ColumnOf(s.thirdExit) - ColumnOf(thirdTop)) > 1024_fx &&
        topToExit.HullDeviation(Bend::Right, -1024_fx) > 358_fx * s.pen &&
        topToExit.ConcavityDepth(0, Bend::Right) > s.pen)
        return false;
    return GoOn;
}

/// A first gap much wider than the second, between narrow strokes with bays.
CAnswer WideFirstGap(const CThreeStrokes& s) {
    if (!(s.firstGap - s.secondGap > Max(1024_fx, 768_fx * s.pen)) || s.secondExit.SameContour(s.thirdEntry))
        return GoOn;
    const CSingleContourPart first = Between(s.firstExit, s.firstEntry);
    const CSingleContourPart second = Between(s.secondExit, s.secondEntry);
    const CFixedNumber halfPen = 512_fx * s.pen;
    if (first && second && BoxWidth(first) < 512_fx * s.width && BoxWidth(second) < 512_fx * s.width &&
        first.ConcavityDepth(0, Bend::Right) >= 1024_fx && first.ConcavityDepth(180, Bend::Right) >= 1024_fx &&
        second.ConcavityDepth(0, Bend::Right) > halfPen &&
        Pixels(ColumnOf(second.ExtremePixel(110)) - second.BoundingRect().left) > halfPen &&
        Pixels(second.BoundingRect().bottom - RowOf(second.ExtremePixel(165))) > halfPen)
        return false;
    return GoOn;
}

/// The first and second strokes on two pieces, in italic type: a short gap near the second one's top, a notch in the
/// second piece's top, or a bay in the second stroke.
bool ItalicSeparateStrokes(const CThreeStrokes& s, const CSingleContourPart& secondTop, const CContourPixel& notch) {
    const CConnectedContour firstContour = ContourOf(s.firstExit);
    const CImageSegment gap = s.secondContour.DistanceToWholeContour(firstContour);
    // Never true: the nearest pair is always a pixel of each of the two contours, which are defined once looked up.
    if (!gap.IsDefined())
        return true;
    const int firstX = ColumnOf(s.firstExit);
    const int secondX = ColumnOf(s.secondEntry);
    const CFixedNumber reach = Pixels(gap.end.X() - firstX);
    // Never false for the length: the exit and the entry are pixels of the two contours on one row, at least two
    // columns apart, so the nearest pair is no farther apart than they are.
    if (gap.LengthFixed() < Pixels(2 * std::abs(secondX - firstX)) && reach > s.pen) {
        const CImagePoint middle = gap.Midpoint();
        if (Pixels(middle.X() - firstX) > 2560_fx * Pixels(secondX - middle.X()) && reach > 307_fx * s.height &&
            Pixels(RowOf(s.secondContour.ExtremePixel(-150)) - s.rect.top) < 3072_fx)
            return false;
    }
    if (secondTop && notch && secondTop.ConcavityCount(90, 512_fx, Bend::Left) == 1 &&
        secondTop.ConcavityDepth(90, Bend::Left) < s.pen && Pixels(ColumnOf(notch) - secondX) > Max(2048_fx, s.pen) &&
        Pixels(gap.end.X() - firstX) > Pixels(secondX - gap.start.X()) &&
        s.secondEntry.SameContour(s.run.Extreme(-50)) &&
        Pixels(RowOf(firstContour.ExtremePixel(-30)) - (s.rect.top + 1)) < 102_fx * s.height) {
        const CContourPixel topLeft =
            secondTop.ExtremePixelInRect(-90, secondTop.BoundingRect().SubRect(0_fx, 0_fx, 307_fx, 1024_fx));
        if (Pixels(RowOf(topLeft) - firstContour.BoundingRect().top) < 71_fx * s.height && s.secondStrokeTop &&
            s.secondStrokeTop.ConcavityDepth(180, Bend::Right) < 102_fx * s.height)
            return false;
    }
    const CSingleContourPart second = Between(s.secondExit, s.secondEntry);
    if (second && second.ConcavityDepth(0, Bend::Right) > s.pen &&
        Pixels(ColumnOf(second.ExtremePixel(110)) - second.BoundingRect().left) > 716_fx * s.pen)
        return false;
    return true;
}

/// What the upright tests of separate first and second strokes hand to the last stages.
struct CSeparateStrokes {
    CContourPixel firstUpperRight;
    CSingleContourPart secondToNotch;
    CConnectedContour firstContour;
    CSingleContourPart firstTopRight;
};

/// The first and second strokes on two pieces, in upright type: ink above the first gap, a first stroke reaching over
/// the second, and the second stroke's side up to the notch in its top.
CAnswer UprightSeparateStrokes(const CThreeStrokes& s, const CContourPixel& notch, CSeparateStrokes& found) {
    CRuleRun& run = s.run;
    const int firstX = ColumnOf(s.firstExit);
    const int secondX = ColumnOf(s.secondEntry);
    const CImagePoint gapMiddle = Segment(s.firstExit, s.secondEntry).Midpoint();
    const CContourPixel aboveGap = run.Hit(gapMiddle, -90);
    if (aboveGap && !aboveGap.SameContour(s.firstExit) && !aboveGap.SameContour(s.secondEntry)) {
        const CContourPixel belowTop = Down(run, ColumnOf(s.secondExit));
        const CSingleContourPart secondTop = Between(s.secondEntry, belowTop.Next(1));
        const bool isPlainTop = secondTop && s.pen > 2048_fx && secondTop.ConcavityDepth(-90, Bend::Right) > 1024_fx &&
                                secondTop.ConcavityDepth(180, Bend::Right) >= 1024_fx &&
                                Pixels(ColumnOf(secondTop.ExtremePixel(-77)) - secondX) < 1024_fx;
        if (!isPlainTop) {
            if (!RuleA4053(run.Context()))
                return false;
            if (!(Pixels(RowOf(aboveGap) - s.rect.top) > 215_fx * s.height))
                return false;
        }
    }
    found.firstUpperRight = ContourOf(s.firstExit).ExtremePixel(-45);
    const int firstReach = ColumnOf(found.firstUpperRight);
    if (firstReach > secondX)
        return true;
    const CContourPixel secondUpperLeft = ContourOf(s.secondEntry).ExtremePixel(-120);
    found.secondToNotch = Between(s.secondEntry, notch);
    const CSingleContourPart& toNotch = found.secondToNotch;
    if (secondX - firstReach <= firstReach - firstX &&
        2 * (secondX - ColumnOf(secondUpperLeft)) <= firstReach - firstX) {
        if (toNotch && toNotch.ConcavityDepth(180, Bend::Right) > run.LineScale() &&
            toNotch.ConcavityDepth(-90, Bend::Right) > 2 * run.LineScale() &&
            Pixels(ColumnOf(toNotch.ExtremePixel(-77)) - secondX) > 307_fx * s.pen)
            return false;
    }
    found.firstContour = ContourOf(s.firstExit);
    found.firstTopRight = Between(found.firstContour.ExtremePixel(-110), s.firstExit);
    const CSingleContourPart& topRight = found.firstTopRight;
    if (topRight && toNotch &&
        topRight.ConcavityDepth(0, Bend::Right) > Min(3072_fx, 512_fx * Pixels(secondX - firstX)) &&
        Pixels(ColumnOf(notch) - secondX) > 788_fx * s.pen &&
        Pixels(ColumnOf(toNotch.ExtremePixel(-77)) - secondX) > 727_fx * s.pen)
        return false;
    const CContourPixel leftTop = run.Extreme(s.rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx), -90);
    if (toNotch && toNotch.ConcavityDepth(180, Bend::Right) < 215_fx * s.pen &&
        toNotch.ConcavityDepth(-90, Bend::Right) > 215_fx * s.pen &&
        Pixels(toNotch.BoundingRect().top - RowOf(leftTop)) < 1024_fx)
        return false;
    if (!toNotch) {
        const CSingleContourPart secondToThird = Between(s.secondEntry, s.thirdExit);
        if (secondToThird && BoxWidth(secondToThird) < 665_fx * s.width && BoxWidth(secondToThird) > 358_fx * s.width &&
            BoxHeight(secondToThird) < 716_fx * s.height &&
            secondToThird.HullDeviation(Bend::Right, -1024_fx) < 1024_fx &&
            Pixels(secondToThird.BoundingRect().left - found.firstContour.BoundingRect().right) > 215_fx * s.pen)
            return false;
    }
    return GoOn;
}

/// The last stages of separate strokes in upright type: the gaps' balance, the second piece's upper left, a white
/// first gap, the third stroke and its piece.
bool SeparateStrokesTail(const CThreeStrokes& s, const CSeparateStrokes& found) {
    CRuleRun& run = s.run;
    const CImageRect& rect = s.rect;
    const CFixedNumber pen = s.pen;
    const int firstX = ColumnOf(s.firstExit);
    const int secondX = ColumnOf(s.secondEntry);
    const CSingleContourPart& toNotch = found.secondToNotch;
    const CSingleContourPart& topRight = found.firstTopRight;
    if (Pixels(ColumnOf(s.thirdEntry) - ColumnOf(s.secondExit)) - Pixels(secondX - firstX) > 1126_fx * pen) {
        if (Pixels(ColumnOf(found.firstUpperRight) - ColumnOf(s.firstEntry)) < pen + 1024_fx)
            return false;
    }
    const CContourPixel secondTopLeft =
        s.secondContour.ExtremePixelInRect(170, s.secondContour.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 215_fx));
    const auto isFarFromFirst = [&] {
        return found.firstContour.DistanceToPoint(CPlace(secondTopLeft)) - 1024_fx >
               563_fx * (PointDistanceFixed(CPlace(s.secondEntry), CPlace(s.firstExit)) - 1024_fx);
    };
    const bool isOpenNotch = topRight && isFarFromFirst() && toNotch &&
                             toNotch.ConcavityDepth(180, Bend::Right) < pen &&
                             Pixels(ColumnOf(toNotch.ExtremePixel(-87)) - secondX) > 0_fx;
    if (isOpenNotch) {
        const CFixedNumber rightRoom = Pixels(rect.right - 1 - s.secondContour.BoundingRect().right);
        if (topRight.ConcavityDepth(0, Bend::Right) <= 358_fx * pen && rightRoom < 512_fx * pen)
            return false;
        if (topRight.ConcavityDepth(0, Bend::Right) <= 890_fx * pen &&
            topRight.DistanceToPoint(CPlace(secondTopLeft)) > 2150_fx * pen &&
            toNotch.ConcavityDepth(180, Bend::Right) < 307_fx * pen && rightRoom < 512_fx * pen)
            return false;
        const CContourPixel notchLeft = toNotch.ExtremePixel(-133);
        const CContourPixel notchRight = toNotch.ExtremePixel(-77);
        if (Pixels(ColumnOf(notchRight) - s.secondStart) > 563_fx * pen &&
            Pixels(s.secondStart - ColumnOf(notchLeft)) > 512_fx * pen &&
            Pixels(RowOf(notchLeft) - RowOf(notchRight)) >= 1024_fx) {
            run.MarkSelected();
            return false;
        }
    }
    if (!toNotch && s.secondStrokeTop && RuleA4053(run.Context()) && isFarFromFirst() &&
        s.secondStrokeTop.ConcavityDepth(180, Bend::Right) < 716_fx * pen) {
        const CContourPixel tip = s.secondStrokeTop.ConcavityPixel(-90, Bend::Right);
        if (!tip)
            return false;
        if (s.secondStrokeTop.ConcavityDepth(-90, Bend::Right) > 1024_fx &&
            Pixels(ColumnOf(s.secondExit) - ColumnOf(tip)) < pen)
            return false;
    }
    const CImagePoint gapTopLeft = CImagePoint::Make(firstX + FixedRound(1024_fx), rect.top);
    const CImagePoint gapMiddleRight = CImagePoint::Make(secondX - FixedRound(1024_fx), rect.Center().Y());
    if (Pixels(gapMiddleRight.X() - gapTopLeft.X()) + 1024_fx > pen &&
        run.BlackPixelCount(CImageRect::FromPoints(gapTopLeft, gapMiddleRight)) == 0)
        return false;
    const CSingleContourPart third = Between(s.thirdEntry, s.thirdExit);
    if (!third)
        return true;
    if (!s.secondEntry.SameContour(s.thirdExit)) {
        const CContourPixel top = run.Extreme(-90);
        if (BoxWidth(third) < 512_fx * s.width && third.ConcavityDepth(0, Bend::Right) > 563_fx * pen &&
            Pixels(ColumnOf(top) - (rect.left + 1)) > 563_fx * s.width)
            return false;
    }
    const CConnectedContour thirdContour = ContourOf(s.thirdEntry);
    const CContourPixel thirdLeft = thirdContour.ExtremePixel(170);
    const CContourPixel thirdBottom = thirdContour.ExtremePixel(100);
    const CSingleContourPart thirdFoot = Between(thirdBottom, thirdLeft);
    if (ContourWidth(thirdContour) < 512_fx * s.width && thirdFoot &&
        Pixels(RowOf(thirdBottom) - RowOf(thirdLeft)) > 716_fx * s.height &&
        Pixels(ColumnOf(thirdBottom) - ColumnOf(thirdLeft)) > 307_fx * s.height &&
        Pixels(thirdFoot.Length()) < 1126_fx * PointDistanceFixed(CPlace(thirdBottom), CPlace(thirdLeft)))
        return false;
    if (s.firstGap - s.secondGap > Max(2048_fx, pen) && topRight && topRight.ConcavityDepth(0, Bend::Right) > 2 * pen &&
        secondTopLeft && topRight.DistanceToPoint(CPlace(secondTopLeft)) > Max(2048_fx, pen))
        return false;
    return true;
}

/// The first and second strokes on two pieces.
bool SeparateStrokes(const CThreeStrokes& s) {
    const CConnectedContour& second = s.secondContour;
    const CImageRect secondBox = second.BoundingRect();
    const CContourPixel upperRight = second.ExtremePixelInRect(-77, secondBox.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx));
    const CContourPixel upperLeft = second.ExtremePixelInRect(-120, secondBox.SubRect(0_fx, 0_fx, 512_fx, 1024_fx));
    const CSingleContourPart secondTop = Between(upperLeft, upperRight);
    CContourPixel notch;
    if (secondTop)
        notch = secondTop.ConcavityPixel(90, Bend::Left);
    if (!notch)
        notch = Down(s.run, s.secondEnd + 1);
    if (s.run.IsItalic())
        return ItalicSeparateStrokes(s, secondTop, notch);
    CSeparateStrokes found;
    if (const CAnswer answer = UprightSeparateStrokes(s, notch, found))
        return *answer;
    return SeparateStrokesTail(s, found);
}

/// What the first stages of joined strokes hand to the last ones.
struct CJoinedStrokes {
    CFixedNumber rightRoom;
    CFixedNumber unit;
    CSingleContourPart firstGapBottom;
    CContourPixel leftTop;
    CContourPixel rightTop;
    CSingleContourPart between;
    CSingleContourPart arch;
    CContourPixel top;
    CSingleContourPart topToRight;
    CSingleContourPart leftToTop;
    CSingleContourPart leftToSecond;
};

/// The first and second strokes on one piece: the gaps, the ink over and under the first gap, and the arch over it,
/// up to the rays from the top at its ends.
CAnswer JoinedStrokesOpening(const CThreeStrokes& s, CJoinedStrokes& j) {
    CRuleRun& run = s.run;
    const CImageRect& rect = s.rect;
    const CFixedNumber pen = s.pen;
    const int firstX = ColumnOf(s.firstExit);
    const int secondX = ColumnOf(s.secondEntry);
    j.rightRoom = Pixels(rect.right - ColumnOf(s.thirdExit)) - 1024_fx;
    if (s.firstGap == 0_fx)
        return true;
    if (s.secondGap == 0_fx)
        return true;
    if (s.firstGap - s.secondGap > 4096_fx && s.secondGap > 1024_fx)
        return false;
    if (run.IsItalic()) {
        const CSingleContourPart fromRight = Between(run.Extreme(0), s.secondEntry);
        if (fromRight) {
            const CContourPixel rightmost = ContourOf(s.secondEntry).ExtremePixel(0);
            if (BoxWidth(fromRight) > Pixels(ColumnOf(rightmost) - secondX) + 512_fx * pen && j.rightRoom < 3072_fx)
                return true;
        }
        const CConnectedContour secondEndContour = ContourOf(s.secondExit);
        if (BoxWidth(secondEndContour) <= Pixels(ColumnOf(s.thirdEntry) - ColumnOf(s.secondExit)) + 4096_fx &&
            fromRight && fromRight.DistanceToContourOf(ContourOf(s.secondExit)).LengthFixed() > 1024_fx)
            return false;
    }
    j.unit = Max(s.height / 30720_fx, 0_fx);
    j.firstGapBottom = Between(s.secondEntry, s.firstExit);
    const CSingleContourPart& gapBottom = j.firstGapBottom;
    // Never true: the caller has the two on one contour, and the ray between them crossed paper, so they differ.
    if (!gapBottom)
        return true;
    const CContourPixel top = run.Extreme(-95);
    const CContourPixel leftmost = run.Extreme(-175);
    const CSingleContourPart upperLeft = Between(leftmost, top);
    if (BoxWidth(gapBottom) > Pixels(std::abs(secondX - firstX)) + 5120_fx && upperLeft)
        return false;
    if (s.secondGap >= 1433_fx * s.firstGap && pen > 1536_fx && s.secondGap > 3 * pen && j.rightRoom < 307_fx * pen)
        return false;
    if (s.firstGap - 1024_fx > pen && s.secondGap - 1024_fx > 1812_fx * (s.firstGap - 1024_fx))
        return false;

    const CContourPixel highHit = run.Hit(rect.LeftSide().PointAt(153_fx), 0);
    if (highHit) {
        const CImagePoint rightPart = rect.PointAtFraction(614_fx, 0_fx);
        if (ContourOf(s.thirdEntry).BoundingRect().left > rightPart.X() && ColumnOf(highHit) > rightPart.X())
            return false;
    }

    CSingleContourPart secondRight = Between(s.secondExit, s.secondEntry);
    CSingleContourPart leftToSecondRight = Between(s.leftUpperRight, s.secondExit);
    if (!secondRight && s.width > 5 * pen) {
        const CContourPixel upperLeftLow = run.Extreme(rect.SubRect(0_fx, 0_fx, 665_fx, 512_fx), 70);
        const CContourPixel rightLow = run.Extreme(rect.SubRect(337_fx, 0_fx, 1024_fx, 1024_fx), 157);
        secondRight = Between(upperLeftLow, rightLow);
        leftToSecondRight = Between(s.leftUpperRight, upperLeftLow);
    }
    const bool isHook = leftToSecondRight && secondRight && BoxWidth(secondRight) < 307_fx * s.width &&
                        BoxHeight(secondRight) < 563_fx * s.height && BoxWidth(secondRight) > 1740_fx * pen &&
                        secondRight.ConcavityDepth(0, Bend::Right) > 716_fx * pen;
    if (isHook) {
        if (leftToSecondRight.ConcavityDepth(0, Bend::Right) < 512_fx * pen &&
            secondRight.ConcavityDepth(180, Bend::Right) <= 1024_fx &&
            s.AboveInkBottom(RowOf(secondRight.ExtremePixel(15))) > 512_fx * pen &&
            Pixels(ColumnOf(secondRight.ExtremePixel(110)) - secondRight.BoundingRect().left) >= 1024_fx)
            return false;
        const CFixedNumber share = 58_fx * s.width;
        if (run.IsItalic() && leftToSecondRight.ConcavityDepth(0, Bend::Right) < share &&
            secondRight.ConcavityDepth(180, Bend::Right) <= share &&
            secondRight.ConcavityDepth(0, Bend::Right) > 1740_fx * share &&
            s.AboveInkBottom(RowOf(secondRight.ExtremePixel(15))) > 153_fx * s.height &&
            Pixels(ColumnOf(secondRight.ExtremePixel(110)) - secondX) >= 1024_fx)
            return false;
    }

    const CContourPixel belowGap = run.Hit(CImagePoint::Make(firstX - FixedRound(1024_fx), rect.bottom), -90);
    const CSingleContourPart underGap = Between(s.firstExit, belowGap);
    if (!underGap)
        return true;
    if (underGap.BoundingRect().Width() > secondX - firstX)
        return true;
    const CContourPixel gapBottomLow = gapBottom.ExtremePixel(90);
    // Never false for the exit's row: the entry was met on that same row.
    if (RowOf(gapBottomLow) > RowOf(s.secondEntry) && RowOf(gapBottomLow) > RowOf(s.firstExit))
        return true;
    j.leftTop = gapBottom.ExtremePixel(-120);
    const CFixedNumber leftTopReach = Pixels(ColumnOf(j.leftTop) - firstX);
    if (leftTopReach > pen)
        j.leftTop = j.leftTop.Next(FixedRound((512_fx * leftTopReach) / 1024_fx));
    j.rightTop = gapBottom.ExtremePixel(-60).Prev(1);
    if (Pixels(std::abs(ColumnOf(j.rightTop) - secondX)) > pen)
        return true;

    j.between = Between(j.rightTop, j.leftTop);
    if (!j.between)
        return true;
    const CContourPixel aboveLeft = run.Exit(CPlace(j.leftTop), -90);
    const CContourPixel belowTopAtRight = Down(run, ColumnOf(j.rightTop));
    j.arch = Between(aboveLeft, belowTopAtRight);
    const CSingleContourPart& arch = j.arch;
    if (!arch)
        return true;
    const CContourPixel archTop = arch.ExtremePixel(-87);
    if (SamePoint(archTop, belowTopAtRight)) {
        const CImagePoint middle = Segment(j.rightTop, j.leftTop).Midpoint();
        j.top = Down(run, middle.X());
        if (!j.top)
            j.top = arch.ExtremePixel(-87);
    } else {
        j.top = archTop;
    }
    j.topToRight = Between(j.top, belowTopAtRight);
    if (!j.topToRight)
        return true;
    j.leftToTop = Between(aboveLeft, j.top);
    if (!j.leftToTop)
        return true;
    const CContourPixel besideSecond = Down(run, secondX + 1);
    if (!besideSecond)
        return true;
    j.leftToSecond = Between(aboveLeft, besideSecond);
    if (!j.leftToSecond)
        return true;
    return GoOn;
}

/// The last stages of joined strokes: the top of the arch, the bridge from the gap's bottom to the arch, the ink under
/// the arch's left and the strokes' sides.
bool JoinedStrokesClosing(const CThreeStrokes& s, const CJoinedStrokes& j) {
    CRuleRun& run = s.run;
    const CImageRect& rect = s.rect;
    const CFixedNumber pen = s.pen;
    const int firstX = ColumnOf(s.firstExit);
    const int secondX = ColumnOf(s.secondEntry);
    const int secondExitX = ColumnOf(s.secondExit);
    const CSingleContourPart& gapBottom = j.firstGapBottom;

    const bool isRoundTop = SamePoint(j.topToRight.ExtremePixel(95), j.top) &&
                            SamePoint(j.leftToTop.ExtremePixel(-85), j.top) &&
                            j.between.MaxConcavityDepth(100) < 512_fx && j.top.SameContour(run.Extreme(-65));
    if (isRoundTop) {
        const CContourPixel dip = gapBottom.ConcavityPixel(-90, Bend::Left);
        return !(dip && BoxWidth(j.between) > 563_fx * pen && gapBottom.ConcavityCount(-90, 512_fx, Bend::Left) == 1 &&
                 BoxWidth(gapBottom) > pen && BoxWidth(gapBottom) < 2 * pen &&
                 gapBottom.ConcavityDepth(180, Bend::Left) < 51_fx * s.height &&
                 Pixels(ColumnOf(dip) - firstX) <= 1024_fx &&
                 j.leftToSecond.ConcavityDepth(-90, Bend::Right) >= 1024_fx);
    }
    const CImageSegment bridge = j.between.ArcsBetween(j.topToRight);
    const CFixedNumber bridgeLength = bridge.LengthFixed() - 1024_fx;
    if (Pixels(std::abs(bridge.start.X() - bridge.end.X())) > 1024_fx)
        return true;
    const int bridgeX = bridge.Midpoint().X();
    if (std::abs(bridgeX - firstX) < 2 * std::abs(secondX - bridgeX) && Pixels(std::abs(bridgeX - firstX - 2)) < pen)
        return true;
    if (bridgeX < ColumnOf(j.top))
        return true;
    if (HasDentedCrest(run, j.rightTop, j.leftTop, s.firstExit, s.secondEntry, bridgeLength, j.unit))
        return false;

    CSecondArchEnds ends;
    if (!FindSecondArchEnds(run, s.secondEntry, s.secondExit, ends))
        return true;
    const CContourPixel& topAtSecondEnd = ends.downToThird;
    const CContourPixel& topAtSecond = ends.downToSecond;
    const CContourPixel& rightOfSecond = ends.archRight;
    const CContourPixel leftOfSecond = Down(run, secondX - FixedRound(716_fx * pen));
    if (!leftOfSecond)
        return true;
    const CSingleContourPart overSecond = Between(leftOfSecond, rightOfSecond);
    if (!overSecond)
        return true;

    const CContourPixel overTip = overSecond.ConcavityPixel(-80, Bend::Right);
    const CSingleContourPart toTip = Between(leftOfSecond, overTip);
    CContourPixel tipBay;
    if (toTip)
        tipBay = toTip.ConcavityPixel(110, Bend::Left);
    const CContourPixel upperLeftLow = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 512_fx), 100);
    const CContourPixel upperLeftRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 512_fx), -10);
    const CSingleContourPart upperLeft = Between(upperLeftLow, upperLeftRight);
    if (bridgeLength < Max(3072_fx, pen) && overSecond.MaxConcavityDepth(-80) >= 512_fx && overTip &&
        Pixels(secondExitX - ColumnOf(overTip)) >= 0_fx && Pixels(secondExitX - ColumnOf(overTip)) < 2048_fx &&
        tipBay && Pixels(secondExitX - ColumnOf(tipBay)) > 819_fx * pen &&
        RowOf(topAtSecondEnd) <= RowOf(topAtSecond) && Pixels(secondX - ColumnOf(tipBay)) >= 1024_fx && upperLeft &&
        upperLeft.ConcavityDepth(180, Bend::Right) < 512_fx * pen)
        return false;

    const CImageRect bridgeBox = bridge.BoundingRect();
    if (s.firstGap - s.secondGap < 1454_fx * j.unit &&
        j.arch.MaxConcavityDepth(90) + j.between.MaxConcavityDepth(-90) < 3072_fx) {
        const CContourPixel upperLow = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 100);
        const CSingleContourPart upperLowToArch = Between(upperLow, j.arch.ExtremePixel(-110));
        const CSingleContourPart topToThird = Between(run.Extreme(-77), s.thirdExit);
        const CFixedNumber gapBottomDent = gapBottom.HullDeviation(Bend::Left, -1024_fx);
        const CContourPixel rightUpperLeft = run.Extreme(rect.SubRect(307_fx, 0_fx, 1024_fx, 1024_fx), -130);
        const CContourPixel leftUpperRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 788_fx, 1024_fx), -70);
        const CSingleContourPart upperMiddle = Between(rightUpperLeft, leftUpperRight);
        if (j.arch.ConcavityCount(-90, 512_fx, Bend::Right) == 1 &&
            Pixels(j.arch.ConcavityOpening(-90, Bend::Right)) > 2048_fx &&
            Pixels(secondX - bridgeBox.right) >= 1024_fx && Pixels(bridgeBox.Width()) == 0_fx && upperMiddle &&
            upperMiddle.ConcavityDepth(90, Bend::Left) == 1024_fx &&
            Pixels(secondX - ColumnOf(upperMiddle.ExtremePixel(91))) >= 1024_fx && topToThird &&
            (gapBottomDent < 1024_fx || topToThird.HullDeviation(Bend::Right, -1024_fx) < gapBottomDent))
            return Pixels(s.secondStart - bridgeBox.left) > 358_fx * pen && upperLowToArch &&
                   BoxHeight(upperLowToArch) < 583_fx * s.height &&
                   upperLowToArch.ConcavityDepth(180, Bend::Right) <= 307_fx * pen;
    }

    if (bridgeLength > pen)
        return true;
    const CContourPixel topLeft = j.topToRight.ExtremePixel(-140);
    if (ColumnOf(topLeft) == ColumnOf(j.rightTop))
        return true;
    const CContourPixel runTop = ColumnOf(topLeft) > firstX + FixedRound(512_fx * pen) ? topLeft.Prev(1) : topLeft;
    const int step = FixedRound(Pixels(gapBottom.BoundingRect().Width()) / 10240_fx);
    if (BoxWidth(j.between) <= 440_fx * BoxWidth(gapBottom))
        return true;
    CContourPixel runBottom = run.Exit(CPlace(runTop), 90);
    // Never true: the frame keeps paper round the ink, so a ray from a pixel of ink always leaves it.
    if (!runBottom)
        return true;
    const CSingleContourPart aroundBottom = Between(runBottom.Prev(step), runBottom.Next(step));
    // Never true for the rows: the ray runs down from runTop, so it leaves the ink on runTop's row or below it.
    if (aroundBottom && Pixels(RowOf(runTop) - RowOf(runBottom)) > 1024_fx)
        runBottom = aroundBottom.ExtremePixel(90);
    const CFixedNumber inkRun = Pixels(RowOf(runBottom) - RowOf(runTop)) + 1024_fx;
    const CContourPixel topAtSecondEndAgain = Down(run, secondExitX);
    const CSingleContourPart runToTop = Between(runTop, topAtSecondEndAgain);
    if (!runToTop)
        return true;
    const CSingleContourPart firstToLowerLeft = Between(s.firstExit, run.Extreme(140));
    if (3 * bridgeLength < inkRun)
        return false;
    if (1843_fx * bridgeLength < inkRun && inkRun >= pen && run.LineScale() != 2048_fx && bridge.IsDefined() &&
        // Never false for runToTop: it was checked above.
        bridge.LengthFixed() > 1740_fx && AngleInSector(bridge.OrientAlong(-90).Direction(), -170, -75) && runToTop &&
        Pixels(secondX - ColumnOf(runToTop.ExtremePixel(-65))) < 1024_fx)
        return false;
    // Never false for runToTop: it was checked above.
    if ((2 * bridgeLength <= Pixels(RowOf(runBottom) - RowOf(runToTop.ExtremePixel(-90))) && runToTop &&
         runToTop.ConcavityDepth(90, Bend::Left) > 0_fx && ColumnOf(runToTop.ExtremePixel(-90)) < secondX) ||
        (inkRun > 1689_fx * bridgeLength && s.secondGap > 3072_fx && s.firstGap > 1536_fx * s.secondGap))
        return false;

    if (ColumnOf(runToTop.ExtremePixel(85)) > ColumnOf(gapBottom.ExtremePixel(0)) &&
        Pixels(secondExitX - ColumnOf(runToTop.ExtremePixel(-87))) > 563_fx * pen && firstToLowerLeft &&
        RowOf(firstToLowerLeft.ExtremePixel(90)) == rect.bottom - FixedRound(1024_fx))
        return true;

    if (pen > 6144_fx && 1740_fx * bridgeLength < inkRun)
        return false;
    if (s.firstGap - s.secondGap >= 3072_fx && s.firstGap + s.secondGap < 28672_fx)
        return false;

    const CContourPixel lowerBay = runToTop.ConcavityPixel(100, Bend::Left);
    const CContourPixel rightBay = runToTop.ConcavityPixel(77, Bend::Left);
    if (lowerBay && rightBay && Pixels(secondExitX - ColumnOf(rightBay)) > 512_fx * pen &&
        Pixels(secondX - ColumnOf(lowerBay)) >= 1024_fx &&
        Pixels(s.secondEnd - ColumnOf(runToTop.ExtremePixel(-65))) < 512_fx * pen &&
        Pixels(ColumnOf(rightBay) - firstX) > 512_fx * pen)
        return false;
    return true;
}

}  // namespace

// Marks a character that the predicate takes for two letters run together.
void RuleA4052(CCalligraphAnalyzerContext& context) {
    if (!RuleA4054(context))
        CRuleRun(context).MarkSelected();
}

// Deep bays facing right low down and facing left high up, together deeper than most of a pen.
bool RuleA4053(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CContourPixel lowTop = run.Extreme(rect.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx), -100);
    const CContourPixel leftBottom = run.Extreme(rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx), 77);
    const CContourPixel rightBottom = run.Extreme(rect.SubRect(716_fx, 0_fx, 1024_fx, 1024_fx), 100);
    const CContourPixel lowerTop = run.Extreme(rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx), -77);
    const CSingleContourPart left = Between(leftBottom, lowTop);
    const CSingleContourPart right = Between(lowerTop, rightBottom);
    if (!left || !right)
        return false;
    const CFixedNumber bound = 716_fx * run.PenWidth();
    return right.ConcavityDepth(0, Bend::Right) + left.ConcavityDepth(180, Bend::Right) > bound;
}

// Whether the character is one letter of three strokes: false for the joined shapes it knows.
bool RuleA4054(CCalligraphAnalyzerContext& context) {
    CRuleRun run(context);
    if (run.IsTypewriter() || run.IsPrinter())
        return true;
    const CImageRect rect = run.ImageRect();
    CThreeStrokes s{.run = run, .rect = rect, .width = run.Width(), .height = run.Height()};
    const CImagePoint lineStart = rect.LeftSide().PointAt(675_fx);
    if (HasDetachedLowPiece(s))
        return false;
    s.firstExit = run.Exit(lineStart, 0);
    if (!s.firstExit)
        return true;
    s.secondEntry = run.Hit(CPlace(s.firstExit), 0);
    if (!s.secondEntry)
        return true;
    s.secondExit = run.Exit(CPlace(s.secondEntry), 0);
    // Never true: the frame keeps paper round the ink, so a ray from a pixel of ink always leaves it.
    if (!s.secondExit)
        return true;
    s.thirdEntry = run.Hit(CPlace(s.secondExit), 0);
    if (!s.thirdEntry)
        return true;
    s.thirdExit = run.Exit(CPlace(s.thirdEntry), 0);
    // Never true: the frame keeps paper round the ink, so a ray from a pixel of ink always leaves it.
    if (!s.thirdExit)
        return true;
    s.firstEntry = run.Hit(lineStart, 0);
    // Never true: the line starts on the paper left of the ink and has left ink, so it entered it first.
    if (!s.firstEntry)
        return true;
    s.pen = run.PenWidth();

    if (run.IsItalic()) {
        if (const CAnswer answer = ItalicFirstStroke(s))
            return *answer;
    }
    if (const CAnswer answer = LowerLeftStroke(s))
        return *answer;
    MeasureGaps(s);
    if (run.IsNormal() || run.IsUnderline()) {
        if (const CAnswer answer = UpperRightHook(s))
            return *answer;
    }
    if (const CAnswer answer = ThirdStroke(s))
        return *answer;
    if (const CAnswer answer = WideFirstGap(s))
        return *answer;

    if (!s.firstExit.SameContour(s.secondEntry))
        return SeparateStrokes(s);
    CJoinedStrokes joined;
    if (const CAnswer answer = JoinedStrokesOpening(s, joined))
        return *answer;
    return JoinedStrokesClosing(s, joined);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4052, RuleA4052},
    {4053, CalledDirectly},
    {4054, RuleA4054, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesA4052To4054 = Rows;

}  // namespace Draveth::Rules
