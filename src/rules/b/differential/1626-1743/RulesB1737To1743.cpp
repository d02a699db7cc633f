#include "rules/b/differential/1626-1743/RowStrokes.h"
#include "rules/kit/RuleRun.h"
#include "rules/kit/UnitSlot.h"

// Four questions about the image alone: whether the piece at the upper left is slender, whether the left side reaches
// out to the left, how the row at two thirds of the height crosses its first strokes, and how the middle row and the
// right side lie.

namespace Draveth::Rules {

// Whether the piece at the upper left is slender: tall for its width in the line's units, bent from its chord, with a
// bay in its left side, or long across its thickness. A separate lower left piece of some height says no at once.
bool RuleB1737(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CContourPixel upperLeft = run.Extreme(-135);
    const CContourPixel lowerLeft = run.Extreme(135);
    if (!upperLeft.SameContour(lowerLeft) &&
        ContourHeight(ContourOf(lowerLeft)) >= Max(2_px, 204_fx * ContourHeight(ContourOf(upperLeft))))
        return false;
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    const CSingleContourPart rightSide = Between(upperLeft, lowerLeft);
    const CConnectedContour piece = ContourOf(upperLeft);
    const CFixedNumber unit = run.LineScale();
    const CFixedNumber height = ContourHeight(piece) / unit;
    const CFixedNumber width = ContourWidth(piece) / unit;
    const CImageSegment diameter = piece.ContourDiameter();
    if (leftSide) {
        const auto sag = [&] { return leftSide.ChordDeviationPos() / unit; };
        if (sag() > 2_px)
            return true;
        if (sag() >= 1_px && height >= 1331_fx * width && height >= 12_px)
            return true;
        if (sag() >= 1_px && height >= 1536_fx * width && height >= 8_px)
            return true;
    }
    // Never false for rightSide: it runs between the same two pixels as leftSide, the other way round.
    if (leftSide && rightSide && leftSide.ConcavityDepth(0, Bend::Left) >= 1_px &&
        // Never false: a bay's depth is never below nothing.
        Pixels(leftSide.ConcavityOpening(0, Bend::Left)) > 1_px && rightSide.ConcavityDepth(180, Bend::Left) >= 0_fx &&
        height >= 1228_fx * width && height >= 6_px)
        return true;
    if (height >= 1536_fx * width && height >= 12_px)
        return true;
    if (height > 2 * width)
        return true;
    if (height == 3_px && (width == 2_px || width == 3_px) && run.InkDensity() <= 512_fx)
        return true;
    const CFixedNumber length = diameter.LengthFixed();
    if (length == 0_fx)
        return false;
    if (diameter.AbsDeltaYFixed() <= diameter.AbsDeltaXFixed())
        return false;
    const CFixedNumber thickness = piece.ExtentAlong(NormalizeAngle(diameter.Direction() + 90));
    if (length + 1_px > 2 * (thickness + 1_px))
        return true;
    if (height <= 12_px)
        return false;
    return length + 1_px > 1740_fx * (thickness + 1_px);
}

// Whether the left side, from the bottom up to the top, reaches far enough left of the top: against the pen or the
// width of the stem, and against the size of the character's raster. A left side that does not bulge, a short or level
// top stroke, or one that runs down to the right, say no.
bool RuleB1739(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CContourPixel top = run.Extreme(-95);
    const CContourPixel bottom = run.Extreme(95);
    const CSingleContourPart leftSide = Between(bottom, top);
    if (!leftSide)
        return false;
    const CContourPixel leftmost = leftSide.ExtremePixel(-179);
    if (leftmost.X() == bottom.X())
        return false;
    CFixedNumber reach = Pixels(top.X() - leftmost.X());
    CFixedNumber stem = run.PenWidth();
    const CContourPixel innerTop =
        run.Extreme(CImageRect::FromPoints(leftmost.Point(), rect.PointAtFraction(1024_fx, 1024_fx)), -95);
    const CSingleContourPart innerSide = Between(run.Extreme(95), innerTop);
    const CImageLine innerTangent = innerSide ? innerSide.VerticalTangent(512_fx) : CImageLine();
    if (innerSide && innerTangent.IsDefined()) {
        reach = ColumnGap(innerTangent.origin.X(), leftmost.X());
        const CSingleContourPart rightSide = Between(run.Extreme(-85), run.Extreme(85));
        const CImageLine rightTangent = rightSide ? rightSide.VerticalTangent(512_fx) : CImageLine();
        if (rightSide && rightTangent.IsDefined())
            stem = ColumnGap(rightTangent.origin.X(), innerTangent.origin.X()) + 1_px;
    }
    if (3 * Pixels(leftmost.Y() - top.Y()) < Max(stem, 4_px))
        return false;
    const CContourPixel upperRight = run.Extreme(-55);
    if (ColumnGap(top.X(), upperRight.X()) > ColumnGap(leftmost.X(), top.X()))
        return false;
    if (const CSingleContourPart topStroke = Between(leftmost, upperRight)) {
        const CImageLine level = topStroke.HorizontalTangent(614_fx);
        if (level.IsDefined() && Pixels(Abs(level.origin.Y() - upperRight.Y())) <= run.LineScale())
            return false;
        const int slant = topStroke.Direction();
        // Never false: a stretch's fitted direction is always an angle; where none can be fitted its check fails.
        if (slant != UndefinedDirection && NormalizeAngle360(slant + 80) > 60)
            return false;
    }
    return 3 * reach > 2 * stem && 5 * reach > 2 * run.RasterWidth() && 8 * reach > run.RasterHeight();
}

namespace {

/// Upright strokes on two pieces: no when the first piece's top reaches across the gap less than the gap and the
/// second piece's top leans back little, unless the character is wide.
bool UprightGapBetweenPieces(const CFirstGap& gap) {
    const CRuleRun& run = gap.run;
    const CImagePoint highLeft = gap.rect.LeftSide().PointAt(102_fx);
    if (ContourOf(gap.secondEntry).ExtremePixel(-90).Y() > highLeft.Y())
        return true;
    const CContourPixel firstTop = ContourOf(gap.firstExit).ExtremePixel(-40);
    if (firstTop.X() > gap.SecondX())
        return true;
    const CContourPixel secondTop = ContourOf(gap.secondEntry).ExtremePixel(-120);
    if (gap.SecondX() - firstTop.X() <= firstTop.X() - gap.FirstX() &&
        2 * (gap.SecondX() - secondTop.X()) <= firstTop.X() - gap.FirstX())
        return false;
    return !(run.Width() > 1177_fx * run.Height());
}

/// Both strokes on one contour: the arch between them, its crown and the ink above it, and the bridge from the crown
/// to the stroke on the right.
bool ArchBetweenStrokes(const CFirstGap& gap) {
    const CRuleRun& run = gap.run;
    const CImageRect& rect = gap.rect;
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart arch = Between(gap.secondEntry, gap.firstExit);
    // Never true: the two pixels lie on one contour (the caller saw to it), and the ray crossed paper between them.
    if (!arch)
        return true;
    const int archBottom = arch.ExtremePixel(90).Y();
    // Never false for the exit's row: the entry was met on that same row.
    if (archBottom > gap.secondEntry.Y() && archBottom > gap.firstExit.Y())
        return true;
    const CContourPixel crownLeft = arch.ExtremePixel(-120);
    const CContourPixel crownRight = arch.ExtremePixel(-60);
    if (ColumnGap(crownRight.X(), gap.SecondX()) > pen)
        return true;
    const CSingleContourPart crown = Between(crownRight, crownLeft);
    if (!crown)
        return true;
    const CContourPixel crownTop = run.Exit(crownLeft, -90);
    const CContourPixel belowTop = run.Hit(CImagePoint::Make(crownRight.X(), rect.top), 90);
    const CSingleContourPart above = Between(crownTop, belowTop);
    if (!above)
        return true;
    const CContourPixel aboveTop = above.ExtremePixel(-87);
    CContourPixel peak = aboveTop;
    if (aboveTop.Point() == belowTop.Point()) {
        const CImagePoint crownMiddle = Segment(crownRight, crownLeft).Midpoint();
        const CContourPixel fromTop = run.Hit(CImagePoint::Make(crownMiddle.X(), rect.top), 90);
        // Never false: the crown runs along the contour from one end's column to the other's, so it crosses the middle
        // one.
        peak = fromTop ? fromTop : aboveTop;
    }
    const CContourPixel secondExit = run.Exit(gap.secondEntry, 0);
    const CSingleContourPart rightSide = Between(run.Extreme(-87), secondExit);
    if (!rightSide)
        return true;
    if (rightSide.ExtremePixel(0).X() > secondExit.X() + 1 && run.Extreme(-100).X() > peak.X())
        return false;
    const CSingleContourPart peakToRight = Between(peak, belowTop);
    if (!peakToRight)
        return true;
    const CSingleContourPart leftToPeak = Between(crownTop, peak);
    if (!leftToPeak)
        return true;
    if (peakToRight.ExtremePixel(95).Point() == peak.Point() && leftToPeak.ExtremePixel(-85).Point() == peak.Point())
        return true;
    const CImageSegment bridge = crown.ArcsBetween(peakToRight);
    if (peak.X() >= bridge.end.X())
        return true;
    const CFixedNumber bridgeLength = bridge.LengthFixed() - 1_px;
    if (ColumnGap(bridge.start.X(), bridge.end.X()) > 1_px)
        return true;
    const CImagePoint bridgeMiddle = bridge.Midpoint();
    if (ColumnGap(bridgeMiddle.X(), gap.FirstX()) <= 1740_fx * ColumnGap(gap.SecondX(), bridgeMiddle.X()))
        return true;
    if (bridgeLength > pen)
        return true;
    const CContourPixel beforePeak = peak.Prev(1);
    const CContourPixel inkEnd = run.Exit(beforePeak, 90);
    const CFixedNumber inkBelow = Pixels(inkEnd.Y() - beforePeak.Y()) + 1_px;
    if (3 * bridgeLength <= inkBelow)
        return false;
    if (1843_fx * bridgeLength < inkBelow && inkBelow >= pen)
        return false;
    if (1536_fx * bridgeLength <= inkBelow && pen >= 7680_fx)
        return false;
    return !(run.Extreme(-100).X() > bridgeMiddle.X());
}

}  // namespace

// Whether the first two strokes that the row at two thirds of the height crosses stand as one letter's: on two pieces,
// by the gap between them; on one, by the arch that joins them. Typewriter and printer type are not judged.
bool RuleB1741(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const std::optional<CFirstGap> gap = FirstGapOfRow(run);
    if (!gap)
        return true;
    if (gap->firstExit.SameContour(gap->secondEntry))
        return ArchBetweenStrokes(*gap);
    if (run.IsItalic())
        return ItalicGapBetweenPieces(*gap);
    return UprightGapBetweenPieces(*gap);
}

// Whether the middle row and the right side lie as in one letter: a wide lower left piece apart from the upper right,
// a bay in the top of the left piece where the middle row crosses two, or the right side's top stretch standing out
// from its lower one say no. Italics, a middle row without ink and a thin pen are not judged.
bool RuleB1743(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    if (run.IsItalic())
        return true;
    const CImageRect rect = run.ImageRect();
    const CContourPixel fromLeft = run.Hit(rect.PointAtFraction(0_fx, 512_fx), 0);
    if (!fromLeft)
        return true;
    const CContourPixel fromRight = run.Hit(rect.PointAtFraction(1024_fx, 512_fx), 180);
    // Never true once the ray from the left meets ink: the one from the right crosses the same row to that ink.
    if (!fromRight)
        return true;
    if (run.PenWidth() < 2_px)
        return true;
    if (!run.Extreme(130).SameContour(run.Extreme(-50))) {
        const CConnectedContour lowerLeftPiece = ContourOf(run.Extreme(130));
        if (BoxWidth(lowerLeftPiece) > 686_fx * BoxHeight(lowerLeftPiece))
            return false;
    }
    if (!fromLeft.SameContour(fromRight)) {
        const CConnectedContour leftPiece = ContourOf(fromLeft);
        const CSingleContourPart leftTop = Between(leftPiece.ExtremePixel(-90), leftPiece.ExtremePixel(-30));
        return !(leftTop && leftTop.MaxConcavityDepth(110) > 1536_fx);
    }
    const CContourPixel high = run.Hit(rect.PointAtFraction(1024_fx, 204_fx), 180);
    const CContourPixel middle = run.Hit(rect.PointAtFraction(1024_fx, 409_fx), 180);
    const CContourPixel low = run.Hit(rect.PointAtFraction(1024_fx, 614_fx), 130);
    if (!high || !middle || !low)
        return true;
    const CSingleContourPart upperRight = Between(high, middle);
    const CSingleContourPart lowerRight = Between(middle, low);
    if (upperRight && lowerRight) {
        const CImageLine tangent = lowerRight.VerticalTangent(512_fx);
        if (tangent.IsDefined() &&
            ColumnGap(upperRight.ExtremePixel(0).X(), tangent.origin.X()) > 716_fx * run.PenWidth())
            return false;
    }
    return true;
}

namespace {

constexpr CUnitSlot Rows[] = {
    {1737, RuleB1737, UnitPlace::Inside},
    {1739, RuleB1739, UnitPlace::Inside},
    {1741, RuleB1741, UnitPlace::Inside},
    {1743, RuleB1743, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesB1737To1743 = Rows;

}  // namespace Draveth::Rules
