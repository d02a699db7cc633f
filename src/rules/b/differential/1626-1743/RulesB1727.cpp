#include <optional>

#include "rules/b/differential/1626-1743/RowStrokes.h"
#include "rules/kit/UnitSlot.h"

// Whether the strokes that the row at two thirds of the height crosses stand as one letter's: the first two on two
// pieces, or joined by an arch with a third stroke beside them, the gaps between them, the arch's crown and the ink
// above the gaps.

namespace Draveth::Rules {

namespace {

using CAnswer = std::optional<bool>;
constexpr CAnswer GoOn = std::nullopt;

/// The least of three distances across a gap: between its two edges, and between the pixels one step round the
/// contour on either side.
CFixedNumber GapWidth(const CContourPixel& leftEdge, const CContourPixel& rightEdge) {
    return Min(Min(Distance(leftEdge.Prev(1), rightEdge.Next(1)), Distance(leftEdge, rightEdge)),
               Distance(leftEdge.Next(1), rightEdge.Prev(1)));
}

/// The row's crossings of three strokes, and the gaps between them.
struct CThreeStrokes : CFirstGap {
    CFixedNumber pen;
    CContourPixel secondExit;
    CContourPixel thirdEntry;
    CContourPixel thirdExit;
    CContourPixel firstEntry;
    int roomRight = 0;  ///< the columns right of the third stroke
    CFixedNumber firstGap;
    CFixedNumber secondGap;
};

/// The arch from the second stroke to the first, and its crown.
struct CArch {
    CFixedNumber least;  ///< the depth that counts, a thirtieth of the height
    CSingleContourPart arch;
    CContourPixel crownLeft;
    CContourPixel crownRight;
    CSingleContourPart crown;
    CSingleContourPart aboveCrown;
    CSingleContourPart peakToRight;
    CFixedNumber bridgeLength;
};

/// Upright strokes on two pieces: no when ink of a third piece stands over the gap, or when the first piece's top
/// reaches into the gap less than the gap is wide and the second piece's top leans back little.
bool UprightStrokesOnTwoPieces(const CFirstGap& gap) {
    const CRuleRun& run = gap.run;
    const CImagePoint gapMiddle = Segment(gap.firstExit, gap.secondEntry).Midpoint();
    const CContourPixel overGap = run.Hit(gapMiddle, -90);
    if (overGap && !gap.firstExit.SameContour(overGap) && !gap.secondEntry.SameContour(overGap))
        return false;
    const CContourPixel firstTop = ContourOf(gap.firstExit).ExtremePixel(-45);
    if (firstTop.X() > gap.SecondX())
        return true;
    const CContourPixel secondTop = ContourOf(gap.secondEntry).ExtremePixel(-120);
    if (gap.SecondX() - firstTop.X() > firstTop.X() - gap.FirstX())
        return true;
    return 2 * (gap.SecondX() - secondTop.X()) > firstTop.X() - gap.FirstX();
}

/// The second and third strokes and the two gaps; a first gap much wider than the second says no.
CAnswer MeasureGaps(CThreeStrokes& s) {
    const CRuleRun& run = s.run;
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    s.secondExit = run.Exit(s.secondEntry, 0);
    if (!s.secondExit)
        return true;
    s.thirdEntry = run.Hit(s.secondExit, 0);
    if (!s.thirdEntry)
        return true;
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    s.thirdExit = run.Exit(s.thirdEntry, 0);
    if (!s.thirdExit)
        return true;
    s.firstEntry = run.Hit(s.rect.LeftSide().PointAt(675_fx), 0);
    // Never true: the ray that gave the first exit starts on the paper of the frame, so it met ink before leaving it.
    if (!s.firstEntry)
        return true;
    s.roomRight = (s.rect.right - s.thirdExit.X()) - 1;
    s.firstGap = GapWidth(s.firstExit, s.secondEntry);
    s.secondGap = GapWidth(s.secondExit, s.thirdEntry);
    if (s.firstGap - s.secondGap > 4_px && s.secondGap > 1_px)
        return false;
    return GoOn;
}

/// In italics, a short way from the right end round to the second stroke close to the third stroke says no.
CAnswer ItalicRightEnd(const CThreeStrokes& s) {
    const CRuleRun& run = s.run;
    const CSingleContourPart toSecond = Between(run.Extreme(0), s.secondEntry);
    if (!toSecond)
        return true;
    if (BoxWidth(toSecond) > Pixels(ContourOf(s.secondEntry).ExtremePixel(0).X() - s.SecondX()))
        return true;
    const CConnectedContour secondPiece = ContourOf(s.secondExit);
    if (BoxWidth(secondPiece) <= Pixels((s.thirdEntry.X() - s.secondExit.X()) + 4)) {
        const CImageSegment shortest = toSecond.DistanceToContourOf(secondPiece);
        if (shortest.LengthFixed() > 1_px)
            return false;
    }
    return GoOn;
}

/// The arch between the first two strokes against the gaps: a wide arch with a top left corner, a second gap far
/// wider than the first beside a narrow margin, a first stroke standing apart from a high left stroke, or a first
/// stroke wider at the bottom than the gap say what they say.
CAnswer ArchAgainstGaps(const CThreeStrokes& s, CArch& a) {
    const CRuleRun& run = s.run;
    const CImageRect& rect = s.rect;
    a.least = Max(run.Height() / 30_px, 0_fx);
    a.arch = Between(s.secondEntry, s.firstExit);
    // Never true: the two pixels lie on one contour (the caller saw to it), and the ray crossed paper between them.
    if (!a.arch)
        return true;
    const CSingleContourPart upperLeft = Between(run.Extreme(-175), run.Extreme(-95));
    if (BoxWidth(a.arch) > ColumnGap(s.SecondX(), s.FirstX()) + 5_px && upperLeft)
        return false;
    if (s.secondGap >= 1433_fx * s.firstGap && s.pen > 1536_fx && s.secondGap > 3 * s.pen &&
        Pixels(s.roomRight) < 307_fx * s.pen)
        return false;
    if (s.secondGap > s.firstGap)
        return true;
    const CContourPixel highStroke = run.Hit(rect.LeftSide().PointAt(153_fx), 0);
    if (highStroke) {
        const int column = rect.PointAtFraction(614_fx, 0_fx).X();
        if (ContourOf(s.thirdEntry).BoundingRect().left > column && highStroke.X() > column)
            return false;
    }
    const CContourPixel fromBottom = run.Hit(CImagePoint::Make(s.FirstX() - 1, rect.bottom), -90);
    const CSingleContourPart firstFoot = Between(s.firstExit, fromBottom);
    if (!firstFoot)
        return true;
    if (BoxWidth(firstFoot) > Pixels(s.SecondX() - s.FirstX()))
        return true;
    return GoOn;
}

/// The crown of the arch and the ink above it: where the bridge from the crown to the ink on the right lies.
CAnswer CrownOfArch(const CThreeStrokes& s, CArch& a) {
    const CRuleRun& run = s.run;
    const CImageRect& rect = s.rect;
    const int archBottom = a.arch.ExtremePixel(90).Y();
    // Never false for the exit's row: the entry was met on that same row.
    if (archBottom > s.secondEntry.Y() && archBottom > s.firstExit.Y())
        return true;
    a.crownLeft = a.arch.ExtremePixel(-120);
    a.crownRight = a.arch.ExtremePixel(-60).Prev(1);
    if (ColumnGap(a.crownRight.X(), s.SecondX()) > s.pen)
        return true;
    a.crown = Between(a.crownRight, a.crownLeft);
    if (!a.crown)
        return true;
    const CContourPixel crownTop = run.Exit(a.crownLeft, -90);
    const CContourPixel belowTop = run.Hit(CImagePoint::Make(a.crownRight.X(), rect.top), 90);
    a.aboveCrown = Between(crownTop, belowTop);
    if (!a.aboveCrown)
        return true;
    const CContourPixel aboveTop = a.aboveCrown.ExtremePixel(-87);
    CContourPixel peak = aboveTop;
    if (aboveTop.Point() == belowTop.Point()) {
        const CImagePoint crownMiddle = Segment(a.crownRight, a.crownLeft).Midpoint();
        const CContourPixel fromTop = run.Hit(CImagePoint::Make(crownMiddle.X(), rect.top), 90);
        // Never false: the crown runs along the contour from one end's column to the other's, so it crosses the middle
        // one.
        peak = fromTop ? fromTop : aboveTop;
    }
    if (!Between(crownTop, a.aboveCrown.ExtremePixel(65)))
        return true;
    a.peakToRight = Between(peak, belowTop);
    if (!a.peakToRight)
        return true;
    const CSingleContourPart leftToPeak = Between(crownTop, peak);
    if (!leftToPeak)
        return true;
    if (a.peakToRight.ExtremePixel(95).Point() == peak.Point() &&
        leftToPeak.ExtremePixel(-85).Point() == peak.Point() && a.crown.MaxConcavityDepth(100) < 512_fx)
        return true;
    const CImageSegment bridge = a.crown.ArcsBetween(a.peakToRight);
    a.bridgeLength = bridge.LengthFixed() - 1_px;
    if (ColumnGap(bridge.start.X(), bridge.end.X()) > 1_px)
        return true;
    const CImagePoint bridgeMiddle = bridge.Midpoint();
    if (ColumnGap(bridgeMiddle.X(), s.FirstX()) < 2 * ColumnGap(s.SecondX(), bridgeMiddle.X()) &&
        ColumnGap(bridgeMiddle.X() - s.FirstX(), 2) < s.pen)
        return true;
    if (bridgeMiddle.X() < peak.X())
        return true;
    return GoOn;
}

/// A wide, deep bay under the crown: a thick stroke at its right, a steep bay or a short bridge say no.
CAnswer BayUnderCrown(const CThreeStrokes& s, const CArch& a) {
    const CRuleRun& run = s.run;
    const CContourPixel afterCrown = a.crownRight.Next(1);
    const CSingleContourPart bay = Between(afterCrown, a.crownLeft);
    if (!bay || bay.MaxConcavityDepth(90) < a.least || !(Pixels(bay.MaxConcavityOpening(90)) > 1740_fx * a.least))
        return GoOn;
    const CContourPixel bayRight = bay.ExtremePixel(70);
    if (bayRight.Point() != afterCrown.Point() && bayRight.X() - s.FirstX() > s.SecondX() - bayRight.X() &&
        run.StrokeWidthAt(bayRight) > 819_fx * s.pen && !run.IsBold())
        return false;
    if (bay.MaxConcavityDepth(80) > 1536_fx)
        return false;
    if (2 * a.bridgeLength < s.pen)
        return false;
    return GoOn;
}

/// The ink above the second gap, and the ink below the peak against the bridge.
bool InkAboveSecondGap(const CThreeStrokes& s, const CArch& a) {
    const CRuleRun& run = s.run;
    const CImageRect& rect = s.rect;
    const CFixedNumber pen = s.pen;
    const CContourPixel overSecondGap = run.Hit(CImagePoint::Make(s.secondExit.X(), rect.top), 90);
    const CContourPixel overSecondStroke = run.Hit(CImagePoint::Make(s.SecondX(), rect.top), 90);
    // Never true: the second stroke's entry and exit are pixels of ink in those columns, so the rays down them from
    // the paper at the frame's top meet ink.
    if (!overSecondGap || !overSecondStroke)
        return true;
    const int halfPen = FixedRound(512_fx * pen);
    CContourPixel rightOfGap = run.Hit(CImagePoint::Make(s.secondExit.X() + halfPen, rect.top), 90);
    if (!rightOfGap)
        rightOfGap = run.Hit(CImagePoint::Make(s.secondExit.X() + 1, rect.top), 90);
    if (!rightOfGap)
        return true;
    const CContourPixel leftOfGap = run.Hit(CImagePoint::Make(s.SecondX() - halfPen, rect.top), 90);
    if (!leftOfGap)
        return true;
    const CSingleContourPart overGap = Between(leftOfGap, rightOfGap);
    if (!overGap)
        return true;
    if (overGap.MaxConcavityDepth(-80) >= 512_fx && s.secondExit.X() - overGap.ExtremePixel(-80).X() >= 0 &&
        s.secondExit.X() - overGap.ExtremePixel(-80).X() < 2 &&
        Pixels(s.secondExit.X() - overGap.ExtremePixel(95).X()) > 819_fx * pen &&
        overSecondGap.Y() <= overSecondStroke.Y())
        return false;
    if (s.firstGap - s.secondGap < 1454_fx * a.least &&
        a.crown.MaxConcavityDepth(-90) + a.aboveCrown.MaxConcavityDepth(90) < 3_px)
        return true;
    if (a.bridgeLength > pen)
        return true;
    const CContourPixel rightOfPeak = a.peakToRight.ExtremePixel(-140);
    if (rightOfPeak.X() == a.crownRight.X())
        return true;
    const CContourPixel inkTop = rightOfPeak.X() > s.FirstX() + halfPen ? rightOfPeak.Prev(1) : rightOfPeak;
    if (BoxWidth(a.crown) <= 440_fx * BoxWidth(a.arch))
        return true;
    const CContourPixel inkEnd = run.Exit(inkTop, 90);
    const CFixedNumber inkBelow = Pixels(inkEnd.Y() - inkTop.Y()) + 1_px;
    const CSingleContourPart toGap = Between(inkTop, overSecondGap);
    if (!toGap)
        return true;
    const CSingleContourPart firstLowerLeft = Between(s.firstExit, run.Extreme(140));
    if (3 * a.bridgeLength < inkBelow)
        return false;
    if (1843_fx * a.bridgeLength < inkBelow && inkBelow >= pen)
        return false;
    if (2 * a.bridgeLength <= Pixels(inkEnd.Y() - toGap.ExtremePixel(-90).Y()) &&
        toGap.ExtremePixel(-90).X() < s.SecondX())
        return false;
    if (toGap.ExtremePixel(85).X() > a.arch.ExtremePixel(0).X() && firstLowerLeft &&
        firstLowerLeft.ExtremePixel(90).Y() == rect.bottom - 1)
        return true;
    if (pen > 6_px && 1740_fx * a.bridgeLength < inkBelow)
        return false;
    if (s.firstGap - s.secondGap >= 3_px && s.firstGap + s.secondGap < 28_px)
        return false;
    return true;
}

/// The first two strokes on one contour, with a third beside them.
bool StrokesOnOneContour(CThreeStrokes& s) {
    if (const CAnswer answer = MeasureGaps(s))
        return *answer;
    if (s.run.IsItalic()) {
        if (const CAnswer answer = ItalicRightEnd(s))
            return *answer;
    }
    CArch a;
    if (const CAnswer answer = ArchAgainstGaps(s, a))
        return *answer;
    if (const CAnswer answer = CrownOfArch(s, a))
        return *answer;
    if (const CAnswer answer = BayUnderCrown(s, a))
        return *answer;
    return InkAboveSecondGap(s, a);
}

}  // namespace

// Whether the strokes that the row at two thirds of the height crosses stand as one letter's. Typewriter and printer
// type are not judged.
bool RuleB1727(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const std::optional<CFirstGap> gap = FirstGapOfRow(run);
    if (!gap)
        return true;
    if (!gap->firstExit.SameContour(gap->secondEntry))
        return run.IsItalic() ? ItalicGapBetweenPieces(*gap) : UprightStrokesOnTwoPieces(*gap);
    CThreeStrokes strokes{*gap, run.PenWidth()};
    return StrokesOnOneContour(strokes);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {1727, RuleB1727, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesB1727 = Rows;

}  // namespace Draveth::Rules
