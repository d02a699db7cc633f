/*
 * Answers whether an image is one letter (true) or a merge (false) by up to three tests, the first
 * that applies giving the answer. Pieces on separate contours are compared by the sides that face
 * each other. Otherwise the arch test may answer or pass on, and the bridge test always answers.
 * In the bridge test a pixel or stretch that cannot be found gives true, so a merge is reported
 * only on geometry that was measured. Lengths are fixed-point with 1024 as one, so 512_fx * pen is
 * half a pen width.
 */
#include <optional>

#include "rules/a/tail/RulesA4055To4058.h"
#include "rules/kit/UnitSlot.h"

// Merges with a left stroke and a piece or an arch at the upper right: two pieces met at two thirds of the height, the
// arch across the upper part, and the bridge from the left stroke to the stroke at the right.

namespace Draveth::Rules {

// Declared ahead of the unnamed namespace because UpperArch calls it before its definition.
bool RuleA4060(CCalligraphAnalyzerContext& context);

namespace {

/// The left stroke from the top of the left half, the bridge that joins it to the stroke met from the right, and the
/// shape of that bridge.
bool BridgeFromLeftStroke(const CRuleRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect leftHalf =
        CImageRect::Make(rect.left, rect.top, rect.left + (rect.right - rect.left) / 2, rect.bottom);
    const CContourPixel leftTop = run.Extreme(leftHalf, -100);
    if (!leftTop)
        return true;
    const CFixedNumber letterHeight = run.LetterHeight();
    // An image under 1.3 letter heights whose left stroke alone reaches a full letter height is
    // one letter. With a letter height of 40, that is an image of up to 51 rows and a left top 40
    // or more above the bottom.
    if (run.Height() < 1331_fx * letterHeight && Pixels(rect.bottom - CPlace(leftTop).Y()) >= letterHeight)
        return true;
    // The ray starts one row above the left stroke's top, to pass over that stroke and meet the
    // ink to its right.
    const CContourPixel firstHit = run.Hit(CImagePoint::Make(leftTop.X(), leftTop.Y() - 1), 0);
    if (!firstHit)
        return true;
    CContourPixel strokeTop = firstHit;
    // When the contour lies lower five steps on, the ray is cast again one row higher. The second
    // result replaces the first even if it meets nothing, hence the repeated check.
    if (CPlace(firstHit.Next(5)).Y() > CPlace(firstHit).Y())
        strokeTop = run.Hit(CImagePoint::Make(leftTop.X(), leftTop.Y() - 2), 0);
    if (!strokeTop)
        return true;
    const CContourPixel innerSide = run.Exit(CImagePoint::Make(CPlace(strokeTop).X(), CPlace(strokeTop).Y() + 4), 0);
    if (!innerSide)
        return true;
    if (!innerSide.SameContour(strokeTop))
        return true;
    const CContourPixel upperRight = run.Extreme(-40);
    if (!upperRight.SameContour(strokeTop))
        return true;
    // The inner and outer stretches part at the upper right pixel. Starting one step after it and
    // ending three before it keeps the corner out of both, so the distance between them is not
    // taken at the point where they meet.
    const CSingleContourPart inner = Between(upperRight.Next(1), innerSide);
    if (!inner)
        return true;
    const CSingleContourPart outer = Between(strokeTop.Prev(5), upperRight.Prev(3));
    if (!outer)
        return true;
    const CContourPixel lowEntry = run.Hit(rect.PointAtFraction(1024_fx, 819_fx), 180);
    const CContourPixel highExit = run.Exit(rect.PointAtFraction(1024_fx, 563_fx), 180);
    const CContourPixel lowExit = run.Exit(rect.PointAtFraction(1024_fx, 819_fx), 180);
    const CSingleContourPart rightStroke = Between(lowExit, highExit);
    if (!rightStroke)
        return true;
    const CSingleContourPart lowerInner = Between(innerSide, lowEntry);
    if (!lowerInner)
        return true;
    const CPlace lowerInnerLeft = lowerInner.ExtremePixel(180);
    const CPlace rightStrokeRight = rightStroke.ExtremePixel(0);
    const CPlace lowerInnerRight = lowerInner.ExtremePixel(0);
    const CPlace rightStrokeLeft = rightStroke.ExtremePixel(180);
    // The mean of the two differences is the distance between the middle columns of both
    // stretches. Columns 10 to 14 against 30 to 34 give -8 - 12 = -20, negative when the inner
    // stretch lies to the left.
    const CFixedNumber offset = 512_fx * Pixels(lowerInnerRight.X() - rightStrokeLeft.X()) +
                                512_fx * Pixels(lowerInnerLeft.X() - rightStrokeRight.X());
    const CImageSegment gap = outer.ArcsBetween(inner);
    const CFixedNumber gapLength = gap.LengthFixed() - 1024_fx;
    if (3 * gapLength < 2 * pen && PointDistanceFixed(gap.start, outer.LastPoint()) > 2048_fx)
        return true;
    // Limits the search to the last three pen widths of the image, from just over half a pen below
    // its top. With a pen of 6, a right edge of 40 and a top of 0, the corner is (22, 4).
    const CImagePoint cornerOfRight =
        CImagePoint::Make(rect.right - FixedRound(3 * pen), rect.top + FixedRound(512_fx * pen) + 1);
    const CImageRect lowerRight = CImageRect::FromPoints(cornerOfRight, rect.PointAtFraction(1024_fx, 1024_fx));
    if (!lowerRight.IsDefined())
        return true;
    const CContourPixel rightTop = outer.ExtremePixelInRect(-100, lowerRight);
    if (!rightTop)
        return true;
    const CContourPixel rightLow = outer.ExtremePixelInRect(75, lowerRight);
    if (!rightLow)
        return true;
    if (!rightTop.SameContour(rightLow))
        return true;
    const CSingleContourPart outerRight = Between(rightLow, rightTop);
    if (!outerRight)
        return true;
    const CImageSegment bridgeGap = outerRight.ArcsBetween(inner);
    if (Pixels(bridgeGap.start.Y() - rect.top) < 512_fx * pen)
        return true;
    const CContourPixel outerEnd = outer.NearestPixel(bridgeGap.end);
    const CContourPixel innerEnd = inner.NearestPixel(bridgeGap.start);
    if (!outerEnd.SameContour(innerEnd))
        return true;
    const CSingleContourPart bridge = Between(outerEnd, innerEnd);
    if (!bridge)
        return true;
    const CFixedNumber bridgeLength = Segment(innerEnd, outerEnd).LengthFixed();
    const CFixedNumber strokeDrop = Pixels(Abs(CPlace(strokeTop).Y() - rect.top));
    const int bridgeHeight = bridge.BoundingRect().Height();
    const int bridgeWidth = bridge.BoundingRect().Width();
    // Must stay ahead of the ratios below, which divide by this height.
    if (bridgeHeight == 0)
        return false;
    if (!run.IsBold()) {
        if (strokeDrop / Pixels(bridgeHeight) > 1372_fx)
            return false;
        if (!(inner.ConcavityDepth(180, Bend::Left) > 0_fx || inner.ConcavityDepth(0, Bend::Right) > 0_fx ||
              outerRight.ConcavityDepth(0, Bend::Left) > 0_fx || outerRight.ConcavityDepth(180, Bend::Right) > 0_fx))
            return false;
        // Nearly square means a width from three below the height to two above it. For a height of
        // 8, widths 5 to 10 pass; 11 is refused at a ratio of 1.375, and 12 passes again at 1.5.
        const bool isNearlySquare = Pixels(bridgeWidth) + 1024_fx >= Pixels(bridgeHeight) - 2048_fx &&
                                    Pixels(bridgeWidth) <= Pixels(bridgeHeight) + 2048_fx;
        if (!isNearlySquare && Pixels(bridgeWidth) / Pixels(bridgeHeight) < 1536_fx)
            return false;
        // One letter only if the inner stretch's middle lies right of the right stroke's by more
        // than the bridge length and half a pixel; an offset of -20 therefore always means a
        // merge.
        return !(offset - bridgeLength <= 512_fx);
    }
    // Bold ink skips the tests of proportion: bays totalling more than one pixel keep it one
    // letter, and otherwise a stroke top at least two bridge heights below the image top makes it
    // a merge.
    if (inner.ConcavityDepth(0, Bend::Right) + inner.ConcavityDepth(180, Bend::Left) > 1024_fx)
        return true;
    return !(strokeDrop / Pixels(bridgeHeight) >= 2048_fx);
}

/// The arch across the upper part: flat or shallow below a notch left of the middle, or a short hook at its right
/// below a small top piece. None when the bridge from the left stroke decides.
std::optional<bool> UpperArch(const CRuleRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 307_fx), -110);
    const CContourPixel upperBottom = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 77);
    const CSingleContourPart arch = Between(leftTop, upperBottom);
    if (!arch)
        return std::nullopt;
    // Comes before the arch is measured, so a small separate piece at the upper right settles the
    // answer as one letter whatever the arch looks like.
    if (RuleA4060(run.Context()))
        return true;
    const CContourPixel archTop = arch.ExtremePixel(-70);
    CContourPixel notch = arch.ConcavityPixel(90, Bend::Left);
    // Without a bay in the arch, the upper left extreme of the whole image stands in, and it may
    // lie on another contour; archRight is therefore tested before use.
    if (!notch)
        notch = run.Extreme(-110);
    const CSingleContourPart archRight = Between(notch, upperBottom);
    bool isArch = false;
    if (archRight) {
        const int middleColumn = rect.Center().X();
        if (Pixels(middleColumn - CPlace(notch).X()) >= 1024_fx &&
            arch.ConcavityDepth(90, Bend::Left) < 307_fx * run.Height() &&
            Pixels(CPlace(leftTop).Y() - CPlace(archTop).Y()) < Max(2048_fx, 716_fx * pen) &&
            Pixels(CPlace(upperBottom).X() - CPlace(archTop).X()) > Max(2048_fx, 89_fx * run.Width()))
            isArch = true;
    }
    if (isArch) {
        // Here a small dent means a merge: under one pixel at once, under 0.3 pen only if there is
        // no bay. A deeper dent does not yet mean one letter, as the italic test and the top piece
        // test still follow.
        const CFixedNumber hullDent = archRight.HullDeviation(Bend::Right, -1024_fx);
        if (hullDent < 1024_fx)
            return false;
        if (hullDent < 307_fx * pen && archRight.ConcavityDepth(90, Bend::Left) == 0_fx)
            return false;
        if (run.IsItalic() && Pixels(CPlace(upperBottom).X() - CPlace(archTop).X()) > Max(pen, 3072_fx) &&
            run.Width() > 5 * pen)
            return false;
    }
    const CContourPixel top = run.Extreme(-77);
    const CConnectedContour topPiece = ContourOf(top);
    if (archRight && ContourHeight(topPiece) < 215_fx * run.Height() &&
        Pixels(archRight.BoundingRect().top - topPiece.BoundingRect().bottom) >= 1024_fx &&
        archRight.HullDeviation(Bend::Right, -1024_fx) < 1024_fx &&
        Pixels(CPlace(upperBottom).X() - topPiece.BoundingRect().right) > 1024_fx)
        return false;
    return std::nullopt;
}

}  // namespace

// A small separate piece at the upper right, lower than three tenths of the image.
bool RuleA4060(CCalligraphAnalyzerContext& context) {
    // A stricter share than the 337 of RuleA4056: in an image 50 high the piece may have 14 rows,
    // not 15.
    return HasSmallUpperRightPiece(CRuleRun(context), 307_fx);
}

// Whether the character is one letter: false for a left stroke joined to a piece or an arch at its upper right.
bool RuleA4061(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CContourPixel leftmost = run.Extreme(180);
    const CContourPixel upperLowRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 563_fx), 70);
    const CContourPixel leftStrokeExit = run.Exit(rect.LeftSide().PointAt(665_fx), 0);
    const CContourPixel rightStrokeExit = run.Exit(rect.RightSide().PointAt(665_fx), 180);
    // If the pieces share a contour, or either ray at 0.65 of the height finds no exit, the later
    // tests decide. Once inside, this branch always returns.
    if (!leftmost.SameContour(upperLowRight) && leftStrokeExit && rightStrokeExit) {
        const CConnectedContour leftPiece = ContourOf(leftmost);
        const CConnectedContour upperPiece = ContourOf(upperLowRight);
        const CContourPixel leftPieceTop = leftPiece.ExtremePixel(-110);
        const CSingleContourPart leftSide = Between(leftPieceTop, leftStrokeExit);
        const CContourPixel upperPieceTop = upperPiece.ExtremePixel(-70);
        const CSingleContourPart rightSide = Between(rightStrokeExit, upperPieceTop);
        const CPlace leftExit = leftStrokeExit;
        const CPlace rightExit = rightStrokeExit;
        const CFixedNumber gap = Pixels(rightExit.X() - leftExit.X());
        if (!(gap > Max(run.PenWidth(), 3072_fx)))
            return true;
        if (!leftSide)
            return true;
        if (!rightSide)
            return true;
        const CPlace leftSideRight = leftSide.ExtremePixel(0);
        if (!(Pixels(leftSideRight.X() - CPlace(leftStrokeExit).X()) < 215_fx * run.Width()))
            return true;
        const CFixedNumber rightBay = rightSide.ConcavityDepth(180, Bend::Right);
        // The left side's bay must be under 0.7 of the right side's. The comparison is strict, so
        // two sides without bays count as one letter.
        if (!(leftSide.ConcavityDepth(0, Bend::Right) < 716_fx * rightBay))
            return true;
        // The sides must come much closer somewhere than they are at the measured row: for a gap
        // of 20 the boxes may stand at most 5 apart, as 5 + 1 is below 6.99.
        if (!(Pixels(rightSide.BoundingRect().left - leftSide.BoundingRect().right) + 1024_fx < 358_fx * gap))
            return true;
        if (!(rightSide.ConcavityDepth(90, Bend::Left) <= 1024_fx))
            return true;
        // All signs of a merge hold by now, and only a small upper right piece still makes it one
        // letter.
        return RuleA4060(context);
    }
    // An empty optional means undecided, which differs from an answer of false.
    if (const std::optional<bool> answer = UpperArch(run))
        return *answer;
    return BridgeFromLeftStroke(run);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4059, EmptyUnitEntry},
    {4060, RuleA4060, UnitPlace::Inside},
    {4061, RuleA4061, UnitPlace::Inside},
};

}  // namespace

// A const at namespace scope has internal linkage by default; extern makes the table visible to
// other translation units.
extern const CUnitTable SlotsA4059To4061 = Rows;

}  // namespace Draveth::Rules
