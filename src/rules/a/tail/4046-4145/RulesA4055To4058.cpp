#include "rules/a/tail/4046-4145/RulesA4055To4058.h"

#include "rules/kit/UnitSlot.h"

// Merges with an arch or a separate mark at the upper right: the small piece there, and arches between the upper
// corners.

namespace Draveth::Rules {

bool HasSmallUpperRightPiece(const CRuleRun& run, CFixedNumber heightShare) {
    const CImageRect rect = run.ImageRect();
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx), -90);
    const CContourPixel top = run.Extreme(-70);
    const CConnectedContour piece = ContourOf(top);
    // Never true: the contour of a pixel is always there, its check failing sooner on a pixel that is not.
    if (!piece)
        return false;
    if (ContourHeight(piece) >= heightShare * run.Height())
        return false;
    if (ContourWidth(piece) >= 563_fx * run.Width())
        return false;
    const int middleColumn = rect.Center().X();
    const int pieceColumn = piece.BoundingRect().Center().X();
    if (!(Pixels(pieceColumn - middleColumn) > 512_fx * run.PenWidth()))
        return false;
    const CFixedNumber leastRise = Max(512_fx * run.PenWidth(), 1024_fx);
    const CImagePoint pieceMiddle = piece.BoundingRect().Center();
    return Pixels(CPlace(leftTop).Y() - pieceMiddle.Y()) > leastRise;
}

// A small separate piece at the upper right, lower than a third of the image.
bool RuleA4056(CCalligraphAnalyzerContext& context) {
    return HasSmallUpperRightPiece(CRuleRun(context), 337_fx);
}

// A wide bowed arch from a low upper left to the upper right, or a narrow tall concave stretch below the upper right
// on a piece of its own.
bool RuleA4057(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 215_fx, 1024_fx), -110);
    const CContourPixel rightTop = run.Extreme(rect.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const CSingleContourPart arch = Between(leftTop, rightTop);
    const bool isLowBowedArch =
        arch && Pixels(CPlace(leftTop).Y() - CPlace(rightTop).Y()) > 153_fx * height &&
        Pixels(arch.BoundingRect().Width()) > 604_fx * width && arch.ChordDeviationPos() > 512_fx * pen &&
        Pixels(CPlace(arch.ExtremePixel(50)).X() - (rect.left + 1)) > 542_fx * (width - 1024_fx);
    const CContourPixel rightExit = run.Exit(rect.RightSide().PointAt(440_fx), 180);
    const CSingleContourPart rightStretch = Between(rightExit, rightTop);
    const bool isConcaveRightPiece = !leftTop.SameContour(rightTop) && rightStretch &&
                                     Pixels(rightStretch.BoundingRect().Width()) < 440_fx * width &&
                                     Pixels(rightStretch.BoundingRect().Height()) > 307_fx * height &&
                                     Pixels(CPlace(leftTop).Y() - CPlace(rightTop).Y()) > 174_fx * height &&
                                     rightStretch.ConcavityDepth(0, Bend::Left) > 307_fx * pen;
    return isLowBowedArch || isConcaveRightPiece;
}

namespace {

/// The three pixels of the ray from the left at two thirds of the height: where it leaves the first stroke, enters the
/// second and leaves that.
struct CTwoStrokes {
    CRuleRun& run;
    CImageRect rect;
    CFixedNumber pen;
    CContourPixel firstExit;
    CContourPixel secondEntry;
    CContourPixel secondExit;

    int FirstX() const { return CPlace(firstExit).X(); }
    int SecondX() const { return CPlace(secondEntry).X(); }
};

/// Italic strokes on two pieces: a short gap between them near the second one's top, a bay in the second stroke, or a
/// short arm at the right that reaches low.
bool ItalicPieces(const CTwoStrokes& strokes) {
    const CRuleRun& run = strokes.run;
    const CImageRect& rect = strokes.rect;
    const CFixedNumber pen = strokes.pen;
    const CImageSegment gap = ContourOf(strokes.secondEntry).DistanceToWholeContour(ContourOf(strokes.firstExit));
    // Never true: the nearest pair is always a pixel of each of the two contours, which are defined once looked up.
    if (!gap.start.IsDefined() || !gap.end.IsDefined())
        return true;
    // Never false for the length: the exit and the entry are pixels of the two contours on one row, at least two
    // columns apart, so the nearest pair is no farther apart than they are.
    if (gap.LengthFixed() < Pixels(2 * Abs(strokes.SecondX() - strokes.FirstX())) &&
        Pixels(gap.end.X() - strokes.FirstX()) > pen) {
        const CImagePoint middle = gap.Midpoint();
        if (Pixels(middle.X() - strokes.FirstX()) > 2560_fx * Pixels(strokes.SecondX() - middle.X()) &&
            Pixels(gap.end.X() - strokes.FirstX()) > 307_fx * run.Height()) {
            const CContourPixel secondTop = ContourOf(strokes.secondEntry).ExtremePixel(-150);
            if (Pixels(CPlace(secondTop).Y() - rect.top) < 3072_fx)
                return false;
        }
    }
    const CSingleContourPart secondStroke = Between(strokes.secondEntry, strokes.secondExit);
    if (secondStroke && secondStroke.ConcavityDepth(0, Bend::Right) >= Max(pen, 2048_fx))
        return false;
    const CImagePoint rightOrigin = rect.RightSide().PointAt(440_fx);
    const CContourPixel armExit = run.Exit(rightOrigin, 180);
    const CContourPixel armEntry = run.Hit(rightOrigin, 180);
    const CSingleContourPart arm = Between(armEntry, armExit);
    if (!arm || Pixels(arm.BoundingRect().Width()) >= 665_fx * run.Width() ||
        Pixels(arm.BoundingRect().Height()) >= 665_fx * run.Height())
        return true;
    const CContourPixel lowerLeft = run.Extreme(120);
    // The second stroke may have no stretch: then it holds no pixel.
    if (secondStroke && secondStroke.ContainsPixel(lowerLeft))
        return true;
    const CImagePoint armCorner = arm.BoundingRect().PointAtFraction(1024_fx, 1024_fx);
    if (arm.DistanceToPoint(armCorner) <= 133_fx * run.Width())
        return true;
    if (arm.ConcavityDepth(180, Bend::Right) <= 102_fx * run.Width())
        return true;
    const CContourPixel armLeft = arm.ExtremePixel(-170);
    return !(Pixels(rect.bottom - 1 - CPlace(armLeft).Y()) < 307_fx * run.Height());
}

/// Upright strokes on two pieces: a tall second piece with a low top and a small piece left of it, or first and
/// second strokes too far apart for the letter.
bool UprightPieces(const CTwoStrokes& strokes) {
    CRuleRun& run = strokes.run;
    const CImageRect& rect = strokes.rect;
    const CConnectedContour second = ContourOf(strokes.secondEntry);
    const CImagePoint secondColumn = second.BoundingRect().PointAtFraction(307_fx, 0_fx);
    Check(secondColumn.IsDefined());
    const CContourPixel firstBelowTop = run.Hit(CImagePoint::Make(secondColumn.X(), rect.top), 90);
    const CImageRect leftOfSecond = CImageRect::FromPoints(
        CImagePoint::Make(rect.left, rect.top), CImagePoint::Make(second.BoundingRect().left - 1, rect.bottom));
    const CContourPixel leftPieceTop = run.Extreme(leftOfSecond, -70);
    // Never false for leftOfSecond, built from the frame's corner, nor for firstBelowTop: the second piece has ink in
    // every column of its box, so the ray down from the paper at the frame's top meets ink.
    if (leftPieceTop && leftOfSecond.IsDefined() && firstBelowTop && second.ContainsPixel(firstBelowTop) &&
        Pixels(CPlace(firstBelowTop).Y() - rect.top) > 153_fx * run.Height() &&
        CPlace(second.ExtremePixel(-90)).Y() > rect.LeftSide().PointAt(102_fx).Y() &&
        ContourHeight(second) > 716_fx * run.Height() &&
        Pixels(CPlace(leftPieceTop).X() - (rect.left + 1)) < 378_fx * run.Width()) {
        run.MarkSelected();
        return false;
    }
    const int reach = CPlace(ContourOf(strokes.firstExit).ExtremePixel(-40)).X();
    if (reach > strokes.SecondX())
        return true;
    const int secondLeft = CPlace(second.ExtremePixel(-120)).X();
    if (!(strokes.SecondX() - reach > reach - strokes.FirstX()) &&
        !(2 * (strokes.SecondX() - secondLeft) > reach - strokes.FirstX()))
        return false;
    return !(run.Width() > 1177_fx * run.Height());
}

/// Both strokes on one contour: the closed bowl between them, its crown, a notch between two arms at the top, and the
/// bridge from the crown to the right stroke.
bool OnePiece(const CTwoStrokes& strokes) {
    CRuleRun& run = strokes.run;
    const CImageRect& rect = strokes.rect;
    const CFixedNumber pen = strokes.pen;
    const CFixedNumber height = run.Height();
    const CSingleContourPart bowl = Between(strokes.secondEntry, strokes.firstExit);
    // Never true: the two pixels lie on one contour (the caller saw to it), and the ray crossed paper between them.
    if (!bowl)
        return true;
    if (Pixels(bowl.BoundingRect().Height()) < 716_fx * height && Pixels(bowl.BoundingRect().Width()) > 1331_fx * pen &&
        bowl.ConcavityCount(-90, 215_fx * pen, Bend::Left) == 2 &&
        bowl.HullDeviation(Bend::Left, -1024_fx) > Max(1331_fx, 71_fx * height))
        return false;
    const int bowlBottom = CPlace(bowl.ExtremePixel(90)).Y();
    // Never false for the exit's row: the entry was met on that same row.
    if (bowlBottom > CPlace(strokes.secondEntry).Y() && bowlBottom > CPlace(strokes.firstExit).Y())
        return true;
    const CContourPixel crownLeft = bowl.ExtremePixel(-120);
    const CContourPixel crownRight = bowl.ExtremePixel(-60);
    if (Pixels(Abs(CPlace(crownRight).X() - strokes.SecondX())) > pen)
        return true;
    const CSingleContourPart crown = CPlace(crownRight) == CPlace(crownLeft)
                                         ? Between(crownLeft.Prev(1), crownLeft.Next(1))
                                         : Between(crownRight, crownLeft);
    if (!crown)
        return true;
    const CContourPixel crownTop = run.Exit(CPlace(crownLeft), -90);
    const CContourPixel belowTop = run.Hit(CImagePoint::Make(CPlace(crownRight).X(), rect.top), 90);
    const CSingleContourPart above = Between(crownTop, belowTop);
    if (!above)
        return true;
    const CContourPixel aboveTop = above.ExtremePixel(-87);
    CContourPixel peak = aboveTop;
    if (CPlace(aboveTop) == CPlace(belowTop)) {
        const CImagePoint crownMiddle = Segment(crownRight, crownLeft).Midpoint();
        const CContourPixel fromTop = run.Hit(CImagePoint::Make(crownMiddle.X(), rect.top), 90);
        // Never false: the crown runs along the contour from one end's column to the other's, so it crosses the middle
        // one.
        peak = fromTop ? fromTop : aboveTop;
    }

    const CContourPixel upperLowRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 358_fx), 70);
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    const CContourPixel rightTop = run.Extreme(rect.SubRect(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const CSingleContourPart arms = Between(crownTop, upperLowRight);
    if (arms && Pixels(Abs(CPlace(rightTop).Y() - CPlace(leftTop).Y())) <= 56_fx * height &&
        arms.ConcavityCount(90, 512_fx, Bend::Left) == 1 && arms.ConcavityDepth(-90, Bend::Right) > 71_fx * height) {
        const CContourPixel notch = arms.ConcavityPixel(90, Bend::Left);
        if (notch && arms.ConcavityDepth(90, Bend::Left) > 71_fx * height &&
            Pixels(arms.ConcavityOpening(90, Bend::Left)) > Max(2048_fx, 716_fx * pen) &&
            Pixels(strokes.SecondX() - CPlace(notch).X()) >= 1024_fx &&
            Pixels(CPlace(arms.ExtremePixel(-77)).X() - strokes.SecondX()) > 215_fx * pen) {
            run.MarkSelected();
            return false;
        }
    }

    const CContourPixel secondExit = run.Exit(CPlace(strokes.secondEntry), 0);
    const CContourPixel top = run.Extreme(-87);
    const CSingleContourPart rightSide = Between(top, secondExit);
    if (!rightSide)
        return true;
    if (CPlace(rightSide.ExtremePixel(0)).X() > CPlace(secondExit).X() + FixedRound(1024_fx)) {
        if (CPlace(run.Extreme(-100)).X() > CPlace(peak).X())
            return false;
    }
    const CSingleContourPart peakToRight = Between(peak, belowTop);
    if (!peakToRight)
        return true;
    const CSingleContourPart leftToPeak = Between(crownTop, peak);
    if (!leftToPeak)
        return true;
    if (CPlace(peakToRight.ExtremePixel(95)) == CPlace(peak) && CPlace(leftToPeak.ExtremePixel(-85)) == CPlace(peak))
        return true;

    const CImageSegment bridge = crown.ArcsBetween(peakToRight);
    if (CPlace(peak).X() >= bridge.end.X())
        return true;
    const CFixedNumber bridgeLength = bridge.LengthFixed() - 1024_fx;
    if (Pixels(Abs(bridge.start.X() - bridge.end.X())) > 1024_fx)
        return true;
    const CImagePoint bridgeMiddle = bridge.Midpoint();
    if (Pixels(Abs(bridgeMiddle.X() - strokes.FirstX())) <= 1740_fx * Pixels(Abs(strokes.SecondX() - bridgeMiddle.X())))
        return true;
    if (bridgeLength > pen)
        return true;
    const CContourPixel beforePeak = peak.Prev(1);
    const CContourPixel runEnd = run.Exit(CPlace(beforePeak), 90);
    const CFixedNumber inkRun = Pixels(CPlace(runEnd).Y() - CPlace(beforePeak).Y()) + 1024_fx;
    if (3 * bridgeLength <= inkRun)
        return false;
    if (1843_fx * bridgeLength < inkRun && inkRun >= pen)
        return false;
    if (1536_fx * bridgeLength <= inkRun && pen >= 7680_fx)
        return false;
    return !(CPlace(run.Extreme(-100)).X() > bridgeMiddle.X());
}

}  // namespace

// Whether the character is one letter with an arch such as n: false for a mark or an arch of its own at the upper
// right, and for strokes joined as two letters are.
bool RuleA4058(CCalligraphAnalyzerContext& context) {
    CRuleRun run(context);
    if (run.IsTypewriter())
        return true;
    if (run.IsPrinter())
        return true;
    const CImageRect rect = run.ImageRect();
    const CContourPixel firstExit = run.Exit(rect.LeftSide().PointAt(675_fx), 0);
    if (!firstExit)
        return true;
    const CContourPixel secondEntry = run.Hit(CPlace(firstExit), 0);
    if (!secondEntry)
        return true;
    const CContourPixel secondExit = run.Exit(CPlace(secondEntry), 0);
    // Never true: the frame keeps paper round the ink, so a ray from a pixel of ink always leaves it.
    if (!secondExit)
        return true;
    const CTwoStrokes strokes{run, rect, run.PenWidth(), firstExit, secondEntry, secondExit};
    if (RuleA4056(context))
        return false;
    if (RuleA4057(context))
        return false;
    if (firstExit.SameContour(secondEntry))
        return OnePiece(strokes);
    if (run.IsItalic())
        return ItalicPieces(strokes);
    return UprightPieces(strokes);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4055, EmptyUnitEntry},
    {4056, RuleA4056, UnitPlace::Inside},
    {4057, RuleA4057, UnitPlace::Inside},
    {4058, RuleA4058, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesA4055To4058 = Rows;

}  // namespace Draveth::Rules
