#include "rules/a/tail/4046-4145/RulesA4048To4051.h"

#include <optional>

#include "rules/kit/RuleRun.h"
#include "rules/kit/UnitSlot.h"

// A character that may be two letters run together, the left one open to the right: c and l against d, and the like.
// The predicate answers false as soon as it sees one of the joined shapes it knows, and the selection rule then marks
// the character.

namespace Draveth::Rules {

bool RuleA4049(CCalligraphAnalyzerContext& context);
bool RuleA4050(CCalligraphAnalyzerContext& context);

namespace {

/// An answer, or none yet: the next stage decides.
using CAnswer = std::optional<bool>;
constexpr CAnswer GoOn = std::nullopt;

/// What every stage of the predicate measures on: the character itself, its copy with the gap at the left bridged,
/// and the sizes and pen of the character itself.
struct CJoinedPair {
    CRuleRun& run;
    CImageView bridged;
    CImageRect rect;
    CFixedNumber width;
    CFixedNumber height;
    CFixedNumber pen;
    CContourPixel leftHit;
    CContourPixel rightHit;
    CContourPixel upperRight;
    CConnectedContour lowerLeftContour;
    CConnectedContour leftHole;
    CContourPixel upperPartBottom;
    CSingleContourPart upperStretch;

    /// From the last row of ink down to a row.
    CFixedNumber AboveInkBottom(int row) const { return Pixels(rect.bottom - 1 - row); }
};

/// Two pieces at the left that almost touch, the lower one below the upper, both well left of the top right: the copy
/// gets a stroke across the gap.
void BridgeLeftGap(CJoinedPair& pair) {
    const CRuleRun& run = pair.run;
    const CImageRect left = pair.rect.SubRect(0_fx, 0_fx, 440_fx, 1024_fx);
    const CContourPixel leftUpperRight = run.Extreme(left, -30);
    const CContourPixel leftLowerRight = run.Extreme(left, 30);
    const CContourPixel lowerRight = run.Extreme(pair.rect.SubRect(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const CConnectedContour upperPiece = ContourOf(leftUpperRight);
    const CConnectedContour lowerPiece = ContourOf(leftLowerRight);
    const CImageSegment gap = lowerPiece.DistanceToWholeContour(upperPiece);
    if (pair.pen >= 215_fx * pair.width)
        return;
    // Never true: the nearest pair is always a pixel of each of the two contours, which are defined once looked up.
    if (!gap.start.IsDefined() || !gap.end.IsDefined())
        return;
    if (gap.LengthFixed() >= 215_fx * pair.height)
        return;
    if (leftUpperRight.SameContour(leftLowerRight) || leftUpperRight.SameContour(lowerRight) ||
        leftLowerRight.SameContour(lowerRight))
        return;
    if (Pixels(CPlace(lowerRight).X() - upperPiece.BoundingRect().right) <= pair.pen)
        return;
    if (Pixels(CPlace(lowerRight).X() - lowerPiece.BoundingRect().right) <= pair.pen)
        return;
    if (Pixels(lowerPiece.BoundingRect().top - upperPiece.BoundingRect().bottom) < 0_px)
        return;
    pair.bridged.Image()->DrawSegment(gap, Max(563_fx * pair.pen, 1024_fx));
}

/// A thin pen: a wide gap between the top right and the left part in plain type, or the bottom of the left part.
bool ThinPenReading(const CJoinedPair& pair) {
    const CRuleRun& run = pair.run;
    const CImageView& bridged = pair.bridged;
    const CImageRect& rect = pair.rect;
    const CContourPixel leftBottom = bridged.Extreme(rect.SubRect(0_fx, 0_fx, 665_fx, 1024_fx), 100);
    const CContourPixel upperPartLowerRight = bridged.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 70);
    const CContourPixel upperPartLowerLeft = bridged.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 110);
    const CConnectedContour leftPiece = ContourOf(leftBottom);
    if (run.IsNormal() && !upperPartLowerRight.SameContour(upperPartLowerLeft)) {
        const CPlace right = upperPartLowerRight;
        const CPlace left = leftBottom;
        if (Pixels(right.X() - left.X()) > 5632_fx * pair.pen && ContourHeight(leftPiece) > 440_fx * pair.height &&
            Pixels(leftPiece.BoundingRect().right - (rect.left + 1)) < 563_fx * pair.width)
            return false;
    }
    const CContourPixel leftTop = bridged.Extreme(rect.SubRect(0_fx, 0_fx, 440_fx, 1024_fx), -100);
    const CContourPixel rightTop = bridged.Extreme(rect.SubRect(563_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const CSingleContourPart top = Between(leftTop, rightTop);
    if (pair.width <= 5 * pair.pen)
        return true;
    if (pair.height <= 1126_fx * pair.width)
        return true;
    if (Pixels(CPlace(leftTop).Y() - (rect.top + 1)) >= 153_fx * pair.height)
        return true;
    if (!top)
        return false;
    return !(top.HullDeviation(Bend::Right, -1024_fx) > 102_fx * pair.height);
}

/// A wide lower left piece far from the upper right one.
CAnswer WideLowerLeftFarAway(const CJoinedPair& pair, const CConnectedContour& upperRightContour) {
    const CConnectedContour& lowerLeft = pair.lowerLeftContour;
    if (BoxWidth(lowerLeft) > 686_fx * BoxHeight(lowerLeft)) {
        const CPlace rightmost = lowerLeft.ExtremePixel(0);
        if (upperRightContour.DistanceToPoint(rightmost) - 1024_fx > 716_fx * pair.pen)
            return false;
    }
    return GoOn;
}

/// Bays above and below in the lower half of the lower left piece, when it stands off from the upper right one.
/// True when the stages of the holes come next.
CAnswer BaysOfLowerLeft(const CJoinedPair& pair, const CConnectedContour& upperRightContour) {
    const CConnectedContour& lowerLeft = pair.lowerLeftContour;
    const CPlace rightmost = lowerLeft.ExtremePixel(0);
    if (upperRightContour.DistanceToPoint(rightmost) <= 1126_fx * pair.pen)
        return true;
    const CImageRect lowerHalf = lowerLeft.BoundingRect().SubRect(0_fx, 512_fx, 1024_fx, 1024_fx);
    const CContourPixel lowerHalfTop = lowerLeft.ExtremePixelInRect(-77, lowerHalf);
    const CContourPixel top = lowerLeft.ExtremePixel(-100);
    const CSingleContourPart upperSide = Between(top, lowerHalfTop);
    const CContourPixel bottom = lowerLeft.ExtremePixel(100);
    const CSingleContourPart lowerSide = Between(lowerHalfTop, bottom);
    if (upperSide && lowerSide && upperSide.ConcavityDepth(90, Bend::Right) > 1024_fx &&
        lowerSide.ConcavityDepth(-90, Bend::Right) > 1024_fx)
        return false;
    return GoOn;
}

/// The left side of the upper right piece is flat and far from the lower left piece.
CAnswer FlatLeftOfUpperRight(const CJoinedPair& pair, const CConnectedContour& upperRightContour) {
    const CContourPixel upperLeft = upperRightContour.ExtremePixel(-130);
    const CContourPixel lowerLeft = upperRightContour.ExtremePixel(130);
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        const CPlace rightmost = pair.lowerLeftContour.ExtremePixel(0);
        if (leftSide.DistanceToPoint(rightmost) > 1740_fx * pair.pen &&
            leftSide.ConcavityDepth(180, Bend::Right) < 215_fx * pair.pen)
            return false;
    }
    return GoOn;
}

/// A wide hole in the middle of the lower left piece, notched at both left corners.
CAnswer NotchedHole(const CJoinedPair& pair) {
    const CConnectedContour& hole = pair.leftHole;
    if (pair.run.IsItalic() || !hole || ContourWidth(hole) <= 1740_fx * pair.pen || ContourHeight(hole) <= pair.pen ||
        pair.pen <= 2048_fx)
        return GoOn;
    const CImageRect leftPart = hole.BoundingRect().SubRect(0_fx, 0_fx, 768_fx, 1024_fx);
    const CContourPixel upperLeft = hole.ExtremePixelInRect(-70, leftPart);
    const CContourPixel lowerLeft = hole.ExtremePixelInRect(70, leftPart);
    const CPlace lowerLeftPoint = lowerLeft;
    const CPlace upperLeftPoint = upperLeft;
    const CImageSegment chord = CImageSegment::FromPoints(lowerLeftPoint, upperLeftPoint);
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    if (leftSide && chord.IsDefined() &&
        Pixels(chord.Midpoint().X() - hole.BoundingRect().Center().X()) < 102_fx * pair.width &&
        BoxWidth(leftSide) > pair.pen && leftSide.HullDeviation(Bend::Left, 1024_fx) > 2048_fx &&
        leftSide.ConcavityDepth(130, Bend::Right) > 215_fx && leftSide.ConcavityDepth(-130, Bend::Right) > 215_fx)
        return false;
    return GoOn;
}

/// A white point between the two extremes of the left part, low down, with a shallow stretch right of it.
CAnswer WhiteMiddleAtLeft(const CJoinedPair& pair) {
    const CImageRect left = pair.rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx);
    const CContourPixel upperLeft = pair.bridged.Extreme(left, -15);
    const CContourPixel lowerLeft = pair.bridged.Extreme(left, 15);
    const CPlace lowerLeftPoint = lowerLeft;
    const CPlace upperLeftPoint = upperLeft;
    const CImagePoint middle = CImageSegment::FromPoints(upperLeftPoint, lowerLeftPoint).Midpoint();
    if (pair.leftHole || pair.run.IsBlackAt(middle) || pair.pen <= 3 * 1024_fx ||
        Pixels(middle.Y() - (pair.rect.top + 1)) <= 512_fx * pair.height)
        return GoOn;
    const CContourPixel rightHit = pair.bridged.Hit(middle, 0);
    const CContourPixel downHit = pair.bridged.Hit(middle, 90);
    const CSingleContourPart stretch = Between(downHit, rightHit);
    if (!stretch || BoxHeight(stretch) >= 440_fx * pair.height || BoxWidth(stretch) <= 1126_fx * pair.pen)
        return GoOn;
    if (Pixels(CPlace(stretch.ExtremePixel(79)).X() - (pair.rect.left + 1)) >= 512_fx * pair.width)
        return GoOn;
    if (stretch.HullDeviation(Bend::Left, -1024_fx) <= 307_fx * pair.pen ||
        stretch.ConcavityDepth(180, Bend::Right) >= 1024_fx)
        return GoOn;
    const CContourPixel tip = stretch.ConcavityPixel(-110, Bend::Right);
    if (tip && Pixels(CPlace(rightHit).X() - CPlace(tip).X()) > 563_fx * pair.pen &&
        Pixels(stretch.BoundingRect().bottom - CPlace(tip).Y()) > 2 * 1024_fx)
        return false;
    return GoOn;
}

/// The pieces met by the rays at mid-height: a deep bay low in the left one, or two tall slim pieces side by side.
CAnswer PiecesAtMidHeight(const CJoinedPair& pair) {
    const CConnectedContour leftPiece = ContourOf(pair.leftHit);
    if (pair.leftHit.SameContour(pair.rightHit))
        return GoOn;
    const CContourPixel top = leftPiece.ExtremePixel(-90);
    const CContourPixel upperRight = leftPiece.ExtremePixel(-17);
    const CSingleContourPart topRight = Between(top, upperRight);
    if (topRight && pair.AboveInkBottom(topRight.BoundingRect().bottom) > 215_fx * pair.height &&
        topRight.MaxConcavityDepth(110) > 1536_fx)
        return false;
    const CConnectedContour rightPiece = ContourOf(pair.rightHit);
    if (ContourHeight(rightPiece) > 512_fx * pair.height && ContourHeight(leftPiece) > 890_fx * pair.height &&
        BoxHeight(rightPiece) > 1331_fx * BoxWidth(rightPiece) &&
        BoxHeight(leftPiece) > 1126_fx * BoxWidth(leftPiece) &&
        Pixels(rightPiece.BoundingRect().left - leftPiece.BoundingRect().right) >= 0_px &&
        Pixels(rightPiece.BoundingRect().top - leftPiece.BoundingRect().top) > 102_fx * pair.height)
        return false;
    return GoOn;
}

/// A wide lower left piece with a tall narrow hole reaching low: the stretch above the hole dips.
CAnswer NarrowHoleOfWidePiece(const CJoinedPair& pair) {
    const CConnectedContour& piece = pair.lowerLeftContour;
    const CConnectedContour hole = piece.LargestChildContourInRect(piece.BoundingRect());
    if (BoxWidth(piece) <= 788_fx * pair.width || !hole || ContourHeight(hole) <= 215_fx * pair.height ||
        ContourWidth(hole) >= 3 * pair.pen || pair.AboveInkBottom(hole.BoundingRect().bottom) >= 215_fx * pair.height)
        return GoOn;
    const CImageRect holeBox = hole.BoundingRect();
    const CContourPixel above = pair.bridged.Exit(holeBox.PointAtFraction(563_fx, 0_fx), -90);
    const CContourPixel left = pair.bridged.Exit(holeBox.PointAtFraction(0_fx, 0_fx), 180);
    const CSingleContourPart stretch = Between(left, above);
    if (stretch && BoxHeight(stretch) < 665_fx * pair.height && BoxWidth(stretch) < 665_fx * pair.width &&
        Pixels(pair.rect.Center().X() - CPlace(stretch.ExtremePixel(-77)).X()) >= 0_px &&
        stretch.ConcavityDepth(-90, Bend::Right) > 768_fx * pair.pen)
        return false;
    return GoOn;
}

/// The stretch from the bottom of the upper part to the lower right of its left half: a tip low on its right, or a deep
/// bay facing right with a notch below the top.
CAnswer UpperStretch(CJoinedPair& pair) {
    const CImageRect& rect = pair.rect;
    pair.upperPartBottom = pair.bridged.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 110);
    const CContourPixel leftPartLowerRight = pair.bridged.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 716_fx), 50);
    pair.upperStretch = Between(pair.upperPartBottom, leftPartLowerRight);
    const CSingleContourPart& stretch = pair.upperStretch;
    if (!stretch || BoxWidth(stretch) >= 768_fx * pair.width ||
        Pixels(CPlace(stretch.ExtremePixel(-87)).X() - CPlace(leftPartLowerRight).X()) >= 133_fx * pair.width)
        return GoOn;
    const CContourPixel top = stretch.ExtremePixel(-90);
    const CContourPixel upperRight = stretch.ExtremePixel(-17);
    const CSingleContourPart topRight = Between(top, upperRight);
    if (topRight && pair.AboveInkBottom(topRight.BoundingRect().bottom) > 307_fx * pair.height &&
        topRight.HullDeviation(Bend::Right, -1024_fx) > Max(1024_fx, 512_fx * pair.pen))
        return false;
    const CContourPixel bay = stretch.ConcavityPixel(0, Bend::Right);
    if (!bay || !topRight || stretch.ConcavityDepth(0, Bend::Right) <= 102_fx * pair.width)
        return GoOn;
    if (pair.AboveInkBottom(CPlace(bay).Y()) <= 440_fx * pair.height ||
        Pixels(CPlace(bay).Y() - stretch.BoundingRect().top) <= 153_fx * pair.height)
        return GoOn;
    const CContourPixel notch = topRight.ConcavityPixel(170, Bend::Left);
    if (notch && Pixels(CPlace(notch).Y() - stretch.BoundingRect().top) > 102_fx * pair.height)
        return false;
    return GoOn;
}

/// From the bottom of the upper part to the top of the left half: a bay facing left, high up.
CAnswer LeftFacingBay(const CJoinedPair& pair, const CSingleContourPart& toLeftTop, const CContourPixel& leftTop) {
    if (toLeftTop && pair.AboveInkBottom(CPlace(leftTop).Y()) > 788_fx * pair.height &&
        pair.AboveInkBottom(CPlace(toLeftTop.ExtremePixel(175)).Y()) > 440_fx * pair.height &&
        toLeftTop.ConcavityDepth(180, Bend::Right) > Max(1024_fx, 66_fx * pair.width) &&
        Pixels(toLeftTop.ConcavityOpening(180, Bend::Right)) > 563_fx * pair.pen)
        return false;
    return GoOn;
}

/// The same bay, deep enough whatever its opening.
CAnswer DeepLeftFacingBay(const CJoinedPair& pair, const CSingleContourPart& toLeftTop) {
    if (toLeftTop && pair.AboveInkBottom(CPlace(toLeftTop.ExtremePixel(175)).Y()) > 440_fx * pair.height &&
        toLeftTop.ConcavityDepth(180, Bend::Right) >= Max(2 * 1024_fx, pair.pen))
        return false;
    return GoOn;
}

/// A wide tall lower left piece and a small piece at the upper right: the left of the big one's top bends.
CAnswer SmallUpperRightPiece(const CJoinedPair& pair) {
    const CConnectedContour& piece = pair.lowerLeftContour;
    const CConnectedContour small = ContourOf(pair.upperRight);
    if (ContourWidth(piece) <= 890_fx * (pair.width - 1024_fx) || ContourHeight(piece) <= 716_fx * pair.height ||
        ContourHeight(small) >= 358_fx * pair.height || ContourWidth(small) >= 512_fx * pair.width)
        return GoOn;
    const CContourPixel leftmost = piece.ExtremePixel(-170);
    const CContourPixel topOfRight =
        piece.ExtremePixelInRect(-100, piece.BoundingRect().SubRect(563_fx, 0_fx, 1024_fx, 1024_fx));
    const CSingleContourPart top = Between(leftmost, topOfRight);
    if (top && pair.AboveInkBottom(top.BoundingRect().bottom) >= 512_fx * pair.height &&
        top.ConcavityDepth(-90, Bend::Right) > 716_fx * pair.pen)
        return false;
    if (top && pair.AboveInkBottom(top.BoundingRect().bottom) >= 512_fx * pair.height &&
        top.HullDeviation(Bend::Right, -1024_fx) > Max(1024_fx, 307_fx * pair.pen))
        return false;
    return GoOn;
}

/// Rays from the right edge: a straight stem below a stretch that stands out from it. True when one finds no ink.
CAnswer StemAtRight(const CJoinedPair& pair) {
    const CImageRect& rect = pair.rect;
    const CContourPixel high = pair.bridged.Hit(rect.PointAtFraction(1024_fx, 204_fx), 180);
    const CContourPixel middle = pair.bridged.Hit(rect.PointAtFraction(1024_fx, 409_fx), 180);
    const CContourPixel low = pair.bridged.Hit(rect.PointAtFraction(1024_fx, 614_fx), 130);
    if (!high || !middle || !low)
        return true;
    const CSingleContourPart upper = Between(high, middle);
    const CSingleContourPart lower = Between(middle, low);
    if (pair.run.IsItalic() || !upper || !lower)
        return GoOn;
    const CImageLine stem = lower.VerticalTangent(512_fx);
    if (!stem.origin.IsDefined())
        return GoOn;
    const CContourPixel rightmost = upper.ExtremePixel(0);
    if (Abs(Pixels(CPlace(rightmost).X() - stem.origin.X())) > Max(pair.run.LineScale(), 716_fx * pair.pen))
        return false;
    return GoOn;
}

/// A hole at the lower left that a ray down its middle crosses with two other strokes.
CAnswer CrossedLowerLeftHole(const CJoinedPair& pair) {
    const CRuleRun& run = pair.run;
    const CImageRect& rect = pair.rect;
    const CImageLine ray{rect.PointAtFraction(102_fx, 1024_fx), -45};
    const CContourPixel entry = pair.bridged.Hit(ray);
    const CContourPixel exit = pair.bridged.Exit(ray);
    const CSingleContourPart corner = Between(exit, entry);
    const CContourPixel leftmost = run.Extreme(-165);
    const CConnectedContour hole =
        ContourOf(leftmost).LargestChildContourInRect(rect.SubRect(0_fx, 215_fx, 788_fx, 788_fx));
    if (corner && BoxWidth(corner) < 768_fx * pair.width && BoxHeight(corner) < 358_fx * pair.height && hole &&
        ContourWidth(hole) > pair.pen && Pixels(rect.right - hole.BoundingRect().right) > 2 * pair.pen &&
        run.RayCrossings({CImagePoint::Make(hole.BoundingRect().Center().X(), rect.top), 90}) == 6)
        return false;
    return GoOn;
}

/// Two strokes a little below the top of the left half, with a gap between them.
bool TwoStrokesAtOneHeight(const CJoinedPair& pair) {
    const CImageRect& rect = pair.rect;
    const CContourPixel leftTop = pair.bridged.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx), -100);
    const auto row = [&] { return FixedRound(153_fx * pair.height) + CPlace(leftTop).Y(); };
    const CContourPixel leftExit = pair.bridged.Exit(CImagePoint::Make(rect.left, row()), 0);
    const CContourPixel rightExit = pair.bridged.Exit(CImagePoint::Make(rect.right, row()), 180);
    // Never true for the exit from the right: the ray from the left left ink on this row, so the one from the right
    // does too.
    if (!leftExit || !rightExit)
        return true;
    if (Pixels(CPlace(leftExit).X() - (rect.left + 1)) <= 716_fx * pair.pen ||
        Pixels(rect.right - 1 - CPlace(rightExit).X()) <= 716_fx * pair.pen ||
        Pixels(CPlace(rightExit).X() - CPlace(leftExit).X()) <= 2 * pair.pen)
        return true;
    const CContourPixel leftNext = pair.bridged.Hit(CPlace(leftExit), 0);
    const CContourPixel rightNext = pair.bridged.Hit(CPlace(rightExit), 180);
    // Never true: the two exits lie on one row, the right one more than two pens right of the left, so each ray meets
    // the other's ink.
    if (!leftNext || !rightNext)
        return true;
    return !(Pixels(CPlace(rightNext).X() - CPlace(leftNext).X()) > Max(1024_fx, 512_fx * pair.pen));
}

/// A thick pen: each stage looks for one joined shape.
bool ThickPenReading(CJoinedPair& pair) {
    if (RuleA4050(pair.run.Context()))
        return false;
    const CImageView& bridged = pair.bridged;
    const CContourPixel lowerLeft = bridged.Extreme(130);
    pair.upperRight = bridged.Extreme(-50);
    const CContourPixel lowerRight = bridged.Extreme(30);
    pair.lowerLeftContour = ContourOf(lowerLeft);
    const CConnectedContour lowerRightContour = ContourOf(lowerRight);
    if (!pair.run.IsItalic() && !pair.lowerLeftContour.ContainsPixel(pair.upperRight) &&
        !pair.lowerLeftContour.ContainsPixel(lowerRight)) {
        if (const CAnswer answer = WideLowerLeftFarAway(pair, lowerRightContour))
            return *answer;
        const CAnswer bays = BaysOfLowerLeft(pair, lowerRightContour);
        if (bays == false)
            return false;
        if (!bays) {
            if (const CAnswer answer = FlatLeftOfUpperRight(pair, lowerRightContour))
                return *answer;
        }
    }
    pair.leftHole = pair.lowerLeftContour.LargestChildContourInRect(pair.rect.SubRect(102_fx, 215_fx, 921_fx, 921_fx));
    for (const auto stage : {NotchedHole, WhiteMiddleAtLeft, PiecesAtMidHeight, NarrowHoleOfWidePiece}) {
        if (const CAnswer answer = stage(pair))
            return *answer;
    }
    if (const CAnswer answer = UpperStretch(pair))
        return *answer;
    const CContourPixel leftTop = bridged.Extreme(pair.rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx), -100);
    const CSingleContourPart toLeftTop = Between(pair.upperPartBottom, leftTop);
    if (const CAnswer answer = LeftFacingBay(pair, toLeftTop, leftTop))
        return *answer;
    if (const CAnswer answer = DeepLeftFacingBay(pair, toLeftTop))
        return *answer;
    for (const auto stage : {SmallUpperRightPiece, StemAtRight, CrossedLowerLeftHole}) {
        if (const CAnswer answer = stage(pair))
            return *answer;
    }
    return TwoStrokesAtOneHeight(pair);
}

}  // namespace

// Marks a character that the predicate takes for a joined pair.
void RuleA4048(CCalligraphAnalyzerContext& context) {
    if (!RuleA4051(context))
        CRuleRun(context).MarkSelected();
}

// A small piece at the top right, about a pen high and as wide, above the piece that reaches furthest down right in the
// upper half, with room to its right.
bool RuleA4049(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel lowerRightOfTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 70);
    const CConnectedContour upperPiece = ContourOf(lowerRightOfTop);
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 378_fx, 1024_fx), -100);
    const CContourPixel top = run.Extreme(-75);
    const CConnectedContour mark = ContourOf(top);
    if (ContourHeight(mark) >= 215_fx * height)
        return false;
    if (ContourHeight(mark) <= 102_fx * height)
        return false;
    if (Abs(ContourHeight(mark) - pen) >= 102_fx * height)
        return false;
    if (ContourWidth(mark) >= 440_fx * width)
        return false;
    if (Pixels(Abs(mark.ContourWidth() - mark.ContourHeight())) >= 102_fx * height)
        return false;
    const int middleColumn = (rect.left + rect.right) / 2;
    Check(static_cast<int16_t>(middleColumn) != CImagePoint::UndefinedX);
    if (!(Pixels(mark.BoundingRect().left - middleColumn) > 1024_fx))
        return false;
    if (!(Pixels(CPlace(leftTop).Y() - mark.BoundingRect().bottom) > 1024_fx))
        return false;
    if (!(Pixels(upperPiece.BoundingRect().top - mark.BoundingRect().bottom) >= 1024_fx))
        return false;
    return Pixels(rect.right - 1 - mark.BoundingRect().Center().X()) > 358_fx * pen;
}

// The small piece at the top right, or in italic type a low top piece that leaves the image wider than the left part is
// high.
bool RuleA4050(CCalligraphAnalyzerContext& context) {
    if (RuleA4049(context))
        return true;
    const CRuleRun run(context);
    if (!run.IsItalic())
        return false;
    const CImageRect rect = run.ImageRect();
    const CContourPixel top = run.Extreme(-77);
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 440_fx, 1024_fx), -100);
    const int leftHeight = rect.bottom - 1 - CPlace(leftTop).Y();
    const CConnectedContour topPiece = ContourOf(top);
    if (ContourHeight(topPiece) >= 307_fx * run.Height())
        return false;
    return Pixels(rect.Width() - topPiece.ContourWidth()) > Pixels(leftHeight);
}

// Whether the character reads as one letter: false for the joined shapes it knows.
bool RuleA4051(CCalligraphAnalyzerContext& context) {
    CRuleRun run(context);
    CJoinedPair pair{.run = run,
                     .bridged = run.WorkCopy(),
                     .rect = run.ImageRect(),
                     .width = run.Width(),
                     .height = run.Height(),
                     .pen = run.PenWidth()};
    BridgeLeftGap(pair);
    pair.leftHit = pair.bridged.Hit(pair.rect.PointAtFraction(0_fx, 512_fx), 0);
    if (!pair.leftHit)
        return true;
    pair.rightHit = pair.bridged.Hit(pair.rect.PointAtFraction(1024_fx, 512_fx), 180);
    // Never true: the ray from the left met ink on this row, so the one from the right along it meets ink too.
    if (!pair.rightHit)
        return true;
    if (pair.pen < 2048_fx)
        return ThinPenReading(pair);
    return ThickPenReading(pair);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4048, RuleA4048},
    {4049, CalledDirectly},
    {4050, CalledDirectly},
    {4051, RuleA4051, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesA4048To4051 = Rows;

}  // namespace Draveth::Rules
