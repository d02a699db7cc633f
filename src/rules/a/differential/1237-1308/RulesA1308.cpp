#include "rules/kit/DiffRun.h"
#include "rules/shared/ThirdPieceBetween.h"

// The holes of the upper left piece, the strokes met from above and from below through the middle, two tall pieces
// that face each other with a third between them, and the dips of a top and a bottom stretch between the image's
// left and right parts. Several shapes settle the pair as the second reading.

namespace Draveth::Rules {

namespace {

/// What the groups of the rule share.
struct CFacingShape {
    CContourPixel upperLeft;
    CContourPixel upperRight;
    CConnectedContour leftPiece;
    CConnectedContour upperHole;  ///< the largest hole of the left piece in the upper band
    CConnectedContour lowerHole;  ///< and in the lower band
    int pieces = 0;
    CContourPixel topHit;  ///< where a ray down through the middle first meets ink
    CFixedNumber pen;
    CSingleContourPart top;     ///< from the top of the left part to the top of the right part
    CSingleContourPart bottom;  ///< from the bottom of the right part to the bottom of the left part
};

CFacingShape FindSharedShape(const CDiffRun& run) {
    CFacingShape shape;
    const CImageRect rect = run.ImageRect();
    const CImageRect topHalf = run.TopHalf();
    shape.upperLeft = run.Extreme(topHalf, -135);
    shape.upperRight = run.Extreme(topHalf, -45);
    shape.leftPiece = ContourOf(shape.upperLeft);
    const CImageRect upperBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(614_fx));
    const CImageRect lowerBand = CImageRect::FromPoints(rect.LeftSide().PointAt(409_fx), rect.BottomRight());
    shape.upperHole = shape.leftPiece.LargestChildContourInRect(upperBand);
    shape.lowerHole = shape.leftPiece.LargestChildContourInRect(lowerBand);
    shape.pieces = run.CountContours(3_px);
    shape.topHit = run.HitFromTop(512_fx);
    return shape;
}

void FindTopAndBottom(const CDiffRun& run, CFacingShape& shape) {
    shape.pen = run.PenWidth();
    const CImageRect leftPart = run.Region(0_fx, 0_fx, 440_fx, 1024_fx);
    const CImageRect rightPart = run.Region(583_fx, 0_fx, 1024_fx, 1024_fx);
    const auto leftTop = run.Extreme(leftPart, -70);
    const auto rightTop = run.Extreme(rightPart, -110);
    const auto leftBottom = run.Extreme(leftPart, 70);
    const auto rightBottom = run.Extreme(rightPart, 110);
    shape.top = Between(leftTop, rightTop);
    shape.bottom = Between(rightBottom, leftBottom);
}

/// Whether the contour runs within an arc of directions at a place, from a few pixels before it to a few after.
bool RunsWithin(const CContourPixel& before, const CContourPixel& after, int from, int to) {
    return AngleInSector(Direction(before, after), from, to);
}

/// The course of the contour where the ray down through the middle enters and leaves the first ink, when the ink
/// begins well below the upper left and the left piece has no upper hole.
void PushTopStroke(CDiffRun& run, const CFacingShape& shape) {
    const auto& entry = shape.topHit;
    const auto exit = run.ExitFromTop(512_fx);
    // Never true for the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!entry || shape.upperHole || !(DeltaY(entry, shape.upperLeft) > 204_fx * run.Height()) || !exit)
        return run.PushUndefined(4);
    const auto entryBefore = entry.Prev(5);
    const auto entryAfter = entry.Next(5);
    const bool entryRuns = CPlace(entryBefore) != CPlace(entryAfter);
    if (entryRuns && DeltaX(entryAfter, entryBefore) > 3_px) {
        run.PushCount(Direction(entryBefore, entryAfter));
        run.PushFlag(RunsWithin(entryBefore, entryAfter, -70, -17));
    } else {
        run.PushUndefined(2);
    }
    const auto exitBefore = exit.Prev(3);
    const auto exitAfter = exit.Next(3);
    const auto exitStretch = Between(exitBefore, exitAfter);
    if (exitStretch && CPlace(exitAfter) != CPlace(exitBefore) && entryRuns && DeltaX(exitBefore, exitAfter) > 3_px) {
        const auto lowest = exitStretch.ExtremePixel(-165);
        const CFixedNumber drop = FromTop(exitStretch.BoundingRect(), lowest);
        run.PushFlag(RunsWithin(exitAfter, exitBefore, -70, -7) && RunsWithin(entryBefore, entryAfter, -70, -10) &&
                     drop > 1_px);
        run.PushRatio(drop, run.Height());
    } else {
        run.PushUndefined(2);
    }
}

/// The upper hole's slant, and how far its left side drops below its right.
void PushUpperHole(CDiffRun& run, const CConnectedContour& hole) {
    if (!hole || !(hole.ExtentAlong(-45) > 2_px))
        return run.PushUndefined(2);
    run.PushRatio(hole.ExtentAlong(45), hole.ExtentAlong(-45));
    run.PushRatio(DeltaY(hole.ExtremePixel(150), hole.ExtremePixel(30)), run.Height());
}

/// The course of the contour where the ray up through the middle first meets ink well above the bottom.
void PushBottomStroke(CDiffRun& run, const CFacingShape& shape) {
    const auto entry = run.HitFromBottom(512_fx);
    if (entry && !shape.lowerHole && FromBottom(run.ImageRect(), entry) > 204_fx * run.Height())
        run.PushDirection(entry.Next(5), entry.Prev(5));
    else
        run.PushUndefined();
}

/// The lower hole's slant, how far its left side rises above its right, and whether it sits high.
void PushLowerHole(CDiffRun& run, const CConnectedContour& hole) {
    if (!hole || !(hole.ExtentAlong(-45) > 2_px))
        return run.PushUndefined(3);
    run.PushRatio(hole.ExtentAlong(45), hole.ExtentAlong(-45));
    run.PushRatio(DeltaY(hole.ExtremePixel(-150), hole.ExtremePixel(-30)), run.Width());
    run.PushFlag(FromBottom(run.ImageRect(), hole.ExtremePixel(-157)) - 1_px > 317_fx * run.Height());
}

/// The strokes and holes of a single piece.
void MeasureSinglePiece(CDiffRun& run, const CFacingShape& shape) {
    if (shape.pieces != 1)
        return run.PushUndefined(10);
    PushTopStroke(run, shape);
    PushUpperHole(run, shape.upperHole);
    PushBottomStroke(run, shape);
    PushLowerHole(run, shape.lowerHole);
}

/// The right side of the left piece and the left side of the right one, which face each other, with the tips that
/// point into the space between them and the stretches from the upper end of each side to its tip.
struct CFacingSides {
    CConnectedContour rightPiece;
    CContourPixel leftSideStart;
    CContourPixel rightSideStart;
    CSingleContourPart leftSide;
    CSingleContourPart rightSide;
    CContourPixel leftTip;
    CContourPixel rightTip;
    CContourPixel leftOuter;   ///< the left side's rightmost pixel
    CContourPixel rightOuter;  ///< the right side's leftmost pixel
    CSingleContourPart leftUpper;
    CSingleContourPart rightUpper;
};

CFacingSides FindFacingSides(const CFacingShape& shape, const CConnectedContour& rightPiece) {
    CFacingSides sides;
    sides.rightPiece = rightPiece;
    const auto& leftPiece = shape.leftPiece;
    const CImageRect leftTopBand = leftPiece.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 215_fx);
    sides.leftSideStart = leftPiece.ExtremePixelInRect(-45, leftTopBand).Next(3);
    const auto rightSideEnd = rightPiece.ExtremePixel(-125).Prev(1);
    const auto leftSideEnd = leftPiece.ExtremePixel(45).Prev(1);
    sides.rightSideStart = rightPiece.ExtremePixel(125).Next(3);
    sides.leftSide = Between(sides.leftSideStart, leftSideEnd);
    sides.rightSide = Between(sides.rightSideStart, rightSideEnd);
    return sides;
}

/// Two tips that point at each other, the right one well above the left, each with a marked bay behind it: the
/// second reading for exactly two pieces.
bool HaveCrossedTips(const CFacingShape& shape, const CFacingSides& sides) {
    if (shape.pieces != 2 || !sides.leftTip || !sides.rightTip ||
        !(DeltaY(sides.rightPiece.ExtremePixel(90), sides.leftTip) >= 1_px) ||
        !(DeltaY(sides.rightTip, shape.leftPiece.ExtremePixel(-90)) >= 1_px))
        return false;
    const CFixedNumber pen = shape.pen;
    const CFixedNumber leftDepth = sides.leftSide.ConcavityDepth(0, Bend::Right);
    if (!(leftDepth >= 1_px))
        return false;
    const CFixedNumber rightDepth = sides.rightSide.ConcavityDepth(180, Bend::Right);
    return rightDepth >= 1_px &&
           (Pixels(sides.leftSide.MaxConcavityOpening(0)) < Max(3 * pen, 3_px) || leftDepth >= Max(2_px, pen)) &&
           (Pixels(sides.rightSide.MaxConcavityOpening(180)) < Max(2560_fx * pen, 3_px) ||
            rightDepth >= Max(2_px, pen)) &&
           DeltaY(sides.leftTip, sides.rightTip) > Max(2_px, pen);
}

/// The direction from one pixel to another, when they are apart or the bay behind them is deep.
void PushSlantIfMarked(CDiffRun& run, const CContourPixel& from, const CContourPixel& to, CFixedNumber bayDepth) {
    if (CPlace(from) != CPlace(to) && (Distance(from, to) >= 3_px || bayDepth >= 3_px))
        run.PushCount(Direction(from, to));
    else
        run.PushUndefined();
}

/// The upper stretches of the two sides down to their tips: how far apart they reach, and the bays under them. True
/// when they settle the pair.
bool MeasureUpperStretches(CDiffRun& run, const CFacingShape& shape, CFacingSides& sides) {
    const CFixedNumber pen = shape.pen;
    sides.leftOuter = sides.leftSide.ExtremePixel(-5);
    sides.leftUpper = Between(sides.leftSideStart, sides.leftTip);
    sides.rightOuter = sides.rightSide.ExtremePixel(175);
    sides.rightUpper = Between(sides.rightSideStart, sides.rightTip);
    if (sides.leftUpper && sides.rightUpper) {
        run.PushRatio(DeltaY(sides.leftUpper.ExtremePixel(150), sides.rightUpper.ExtremePixel(-30)), pen);
        const auto leftBay = sides.leftUpper.ConcavityPixel(90, Bend::Left);
        const auto rightBay = sides.rightUpper.ConcavityPixel(-90, Bend::Left);
        // Never false, `sides.leftTip` and `sides.rightTip`: the upper stretches end at the tips, so they are there.
        if (sides.leftTip && sides.rightTip && (leftBay || rightBay) &&
            DeltaY(sides.leftUpper.ExtremePixel(120), sides.rightUpper.ExtremePixel(-60)) > Max(512_fx * pen, 2_px)) {
            run.SecondWins();
            return true;
        }
    } else {
        run.PushUndefined();
    }
    // Never false, `sides.leftUpper`: the tip is the middle of a bottom of the left side, never its first pixel.
    if (sides.leftTip && sides.leftUpper) {
        const CFixedNumber bayDepth = sides.leftUpper.ConcavityDepth(90, Bend::Left);
        const CFixedNumber tipDepth = sides.leftSide.ConcavityDepth(0, Bend::Right);
        run.PushRatio(bayDepth, tipDepth);
        PushSlantIfMarked(run, sides.leftUpper.ExtremePixel(120), sides.leftOuter, tipDepth);
    } else {
        run.PushUndefined(2);
    }
    // Never false, `sides.rightUpper`: the tip is the middle of a bottom of the right side, never its first pixel.
    if (sides.rightTip && sides.rightUpper) {
        const CFixedNumber bayDepth = sides.rightUpper.ConcavityDepth(-90, Bend::Left);
        const CFixedNumber tipDepth = sides.rightSide.ConcavityDepth(180, Bend::Right);
        run.PushRatio(bayDepth, tipDepth);
        PushSlantIfMarked(run, sides.rightOuter, sides.rightUpper.ExtremePixel(-60), tipDepth);
    } else {
        run.PushUndefined(2);
    }
    return false;
}

/// Two tall pieces side by side in type of the ordinary kinds: a piece between them, and the sides they turn to
/// each other. True when they settle the pair.
bool MeasureTwoPieces(CDiffRun& run, const CFacingShape& shape) {
    if (shape.upperLeft.SameContour(shape.upperRight) || run.IsTypewriter() || run.IsPrinter() ||
        !(ContourHeight(shape.leftPiece) > 819_fx * run.Height())) {
        run.PushUndefined(8);
        return false;
    }
    const auto rightPiece = ContourOf(shape.upperRight);
    if (!(ContourHeight(rightPiece) > 819_fx * run.Height())) {
        run.PushUndefined(8);
        return false;
    }
    PushThirdPieceBetween(run, shape.upperLeft, shape.upperRight);

    CFacingSides sides = FindFacingSides(shape, rightPiece);
    if (!sides.leftSide || !sides.rightSide) {
        run.PushUndefined(6);
        return false;
    }
    sides.leftTip = sides.leftSide.ConcavityPixel(0, Bend::Right);
    sides.rightTip = sides.rightSide.ConcavityPixel(180, Bend::Right);
    if (HaveCrossedTips(shape, sides)) {
        run.SecondWins();
        return true;
    }
    if (sides.leftTip && sides.rightTip)
        run.PushRatio(DeltaY(sides.leftTip, sides.rightTip), shape.pen);
    else
        run.PushUndefined();
    return MeasureUpperStretches(run, shape, sides);
}

/// Whether a stretch is wide enough and dips deep enough towards a direction to be measured, by the type's own
/// standards.
bool DipsDeeply(const CDiffRun& run, const CSingleContourPart& stretch, int direction, CFixedNumber pen) {
    if (!stretch)
        return false;
    const bool isHeavy = run.IsBold() || run.IsPrinter();
    const CFixedNumber width = BoxWidth(stretch);
    if (!(width > pen || (isHeavy && width > 3_px)))
        return false;
    return (!run.IsBold() && stretch.MaxConcavityDepth(direction) > 1228_fx * pen) ||
           (isHeavy && stretch.MaxConcavityDepth(direction) > 204_fx * run.Height());
}

/// The slope and the low point of the top stretch. True when they settle the pair.
bool MeasureTop(CDiffRun& run, const CSingleContourPart& top, CFixedNumber pen) {
    if (!DipsDeeply(run, top, 90, pen)) {
        run.PushUndefined(2);
        return false;
    }
    const CImageRect box = top.BoundingRect();
    const auto left = top.ExtremePixelInRect(110, box.LeftHalf());
    const auto right = top.ExtremePixelInRect(30, box.RightHalf());
    const auto slope = Between(left, right);
    if (slope && slope.ChordDeviationPos() < pen)
        run.PushRatio(DeltaY(left, right) + 1_px, DeltaX(right, left) + 1_px);
    else
        run.PushUndefined();
    const auto lowest = top.ExtremePixel(70);
    if (CPlace(lowest) == CPlace(left) && DeltaX(box.Center(), lowest) >= Min(pen, 204_fx * run.Height())) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(DeltaX(lowest, left), Width(box));
    if (run.IsBold() && pen > 215_fx * run.Width() && pen > 3_px && DeltaX(run.Extreme(-50), right) < 215_fx * pen &&
        slope && Pixels(slope.Length()) > 440_fx * run.Width() && slope.ChordDeviationPos() < 102_fx * run.Width()) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The slope and the high point of the bottom stretch. True when they settle the pair.
bool MeasureBottom(CDiffRun& run, const CSingleContourPart& bottom, CFixedNumber pen) {
    if (!DipsDeeply(run, bottom, -90, pen)) {
        run.PushUndefined(2);
        return false;
    }
    const CImageRect box = bottom.BoundingRect();
    const auto right = bottom.ExtremePixelInRect(-70, box.RightHalf());
    const auto left = bottom.ExtremePixelInRect(-150, box.LeftHalf());
    const auto slope = Between(right, left);
    if (slope && slope.ChordDeviationPos() < pen)
        run.PushRatio(DeltaY(left, right) + 1_px, DeltaX(right, left) + 1_px);
    else
        run.PushUndefined();
    const auto highest = bottom.ExtremePixel(-110);
    run.PushRatio(DeltaX(right, highest), Width(box));
    if (CPlace(highest) == CPlace(right) && DeltaX(highest, box.Center()) >= Min(pen, 204_fx * run.Height())) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The room between the top and the bottom stretch, when both dip deeply.
void PushGapBetween(CDiffRun& run, const CFacingShape& shape) {
    const CFixedNumber pen = shape.pen;
    if (shape.top && shape.top.MaxConcavityDepth(90) > 1228_fx * pen && shape.bottom &&
        shape.bottom.MaxConcavityDepth(-90) > 1228_fx * pen) {
        const auto topLeft = shape.top.ExtremePixelInRect(120, shape.top.BoundingRect().LeftHalf());
        const auto bottomRight = shape.bottom.ExtremePixelInRect(-60, shape.bottom.BoundingRect().RightHalf());
        run.PushRatio(DeltaY(bottomRight, topLeft) - pen, run.Width());
    } else {
        run.PushUndefined();
    }
}

/// How high the left end of the bottom stretch lies, when the left piece has no lower hole.
void PushBottomLeftEnd(CDiffRun& run, const CFacingShape& shape) {
    const auto& bottom = shape.bottom;
    if (!bottom || !(BoxHeight(bottom) > 215_fx * run.Height()) || shape.lowerHole)
        return run.PushUndefined();
    const auto end = bottom.ExtremePixelInRect(-165, bottom.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 768_fx));
    const CFixedNumber height = FromBottom(run.ImageRect(), end);
    if (height < 583_fx * run.Height())
        run.PushRatio(height, run.Height());
    else
        run.PushUndefined();
}

/// Two tall holes one over the other, the lower one further right: the second reading.
bool HasStackedHoles(const CDiffRun& run, const CFacingShape& shape) {
    const auto& upper = shape.upperHole;
    const auto& lower = shape.lowerHole;
    return upper && lower && ContourHeight(upper) > 153_fx * run.Width() &&
           ContourHeight(lower) > 153_fx * run.Width() &&
           Height(upper.BoundingRect().United(lower.BoundingRect())) > 358_fx * run.Height() &&
           upper.BoundingRect().bottom - lower.BoundingRect().top > 1 &&
           DeltaX(lower.ExtremePixel(-100), upper.ExtremePixel(77)) > 1_px;
}

}  // namespace

// Holes and strokes of a single piece against two facing pieces, and the dips of the top and the bottom.
void RuleA1308(CDiffRun& run) {
    CFacingShape shape = FindSharedShape(run);
    MeasureSinglePiece(run, shape);
    FindTopAndBottom(run, shape);
    if (MeasureTwoPieces(run, shape))
        return;
    if (MeasureTop(run, shape.top, shape.pen))
        return;
    if (MeasureBottom(run, shape.bottom, shape.pen))
        return;
    PushGapBetween(run, shape);
    run.PushPair(DistancesThenWeights);
    PushBottomLeftEnd(run, shape);
    if (HasStackedHoles(run, shape))
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {1308, RuleA1308, 31},
};

extern constexpr CDiffTable RulesA1308 = Rows;

}  // namespace Draveth::Rules
