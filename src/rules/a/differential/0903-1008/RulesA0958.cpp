// A character measured after closing its gaps: on a copy, a stroke joins a low piece on the left to a tall one on
// the right, and a high piece on the right to a tall one on the left, when they come close. Its four sides, the
// contours that rays up and down the middle come out into, a bar across the lower right and its holes then tell the
// readings apart; a few clear shapes settle the pair.

#include "rules/kit/DiffRun.h"
#include "shape/RecognizerImage.h"

namespace Draveth::Rules {

namespace {

/// Paints a stroke from one piece to the other when they lie close and the pen is thin.
void JoinIfClose(const CDiffRun& run, CImageView& work, CPlace from, CPlace to, CFixedNumber pen) {
    if (Distance(from, to) < 512_fx * run.Width() && pen < 215_fx * run.Width())
        work.Image()->DrawSegment(Segment(from, to), Max(716_fx * pen, 1_px));
}

void JoinLowerLeft(const CDiffRun& run, CImageView& work, CFixedNumber pen) {
    const auto lowerLeftPiece = run.ContourAt(150);
    const auto lowerRightPiece = run.ContourAt(30);
    if (Pixels(lowerLeftPiece.BoundingRect().left - (run.ImageRect().left + 1)) < 153_fx * run.Width() &&
        ContourHeight(lowerRightPiece) > 512_fx * run.Height() && !lowerLeftPiece.SameContour(lowerRightPiece)) {
        const CPlace from = lowerLeftPiece.ExtremePixel(30);
        const CPlace to = lowerRightPiece.ExtremePixel(110);
        JoinIfClose(run, work, from, to, pen);
    }
}

void JoinUpperRight(const CDiffRun& run, CImageView& work, CFixedNumber pen) {
    const auto upperRightPiece = run.ContourAt(-30);
    const auto upperLeftPiece = run.ContourAt(-150);
    if (Pixels((run.ImageRect().right - 1) - upperRightPiece.BoundingRect().right) < 153_fx * run.Width() &&
        ContourHeight(upperLeftPiece) > 512_fx * run.Height() && !upperRightPiece.SameContour(upperLeftPiece)) {
        const CPlace to = upperRightPiece.ExtremePixel(-150);
        const CPlace from = upperLeftPiece.ExtremePixel(-30);
        JoinIfClose(run, work, from, to, pen);
    }
}

/// The joined copy's sides between the extreme corners of its upper and lower halves.
struct CSides {
    CContourPixel upperRight;
    CContourPixel lowerLeft;
    CSingleContourPart right;
    CSingleContourPart left;
    CSingleContourPart top;
    CSingleContourPart bottom;
    CConnectedContour upperRightPiece;

    /// How far the upper right corner lies right of the right side's leftmost point.
    CFixedNumber RightSpan() const { return DeltaX(upperRight, right.ExtremePixel(180)); }
    /// How far the left side's rightmost point lies right of the lower left corner.
    CFixedNumber LeftSpan() const { return DeltaX(left.ExtremePixel(0), lowerLeft); }
};

CSides SidesOf(const CDiffRun& run, const CImageView& work) {
    const CImageRect lowerHalf = run.BottomHalf();
    const auto upperRight = work.Extreme(run.TopHalf(), -30);
    const auto upperLeft = work.Extreme(run.TopHalf(), -150);
    const auto lowerRight = work.Extreme(lowerHalf, 5);
    const auto lowerLeft = work.Extreme(lowerHalf, 150);
    return {
        .upperRight = upperRight,
        .lowerLeft = lowerLeft,
        .right = Between(upperRight, lowerRight),
        .left = Between(lowerLeft, upperLeft),
        .top = Between(upperLeft, upperRight),
        .bottom = Between(lowerRight, lowerLeft),
        .upperRightPiece = ContourOf(upperRight),
    };
}

/// Whether the sides join round one outline, and whether the top or the bottom is notched. Plain sides with notches
/// at both ends are the first reading, wide sides with a shallow bottom the second.
bool MeasureSides(CDiffRun& run, const CSides& sides, CFixedNumber pen) {
    const auto& right = sides.right;
    const auto& left = sides.left;
    const auto& top = sides.top;
    const auto& bottom = sides.bottom;
    run.PushFlag(right && left && !top && !bottom);
    run.PushFlag(right && left &&
                 ((top && top.ConcavityDepth(90, Bend::Left) > pen + pen) ||
                  (bottom && bottom.ConcavityDepth(-90, Bend::Left) > pen + pen)));
    if (right && right.ConcavityDepth(-90, Bend::Left) == 0_fx && left && left.ConcavityDepth(90, Bend::Left) == 0_fx &&
        top && top.ConcavityDepth(90, Bend::Left) > pen + pen && bottom &&
        bottom.ConcavityDepth(-90, Bend::Left) > pen + pen) {
        run.FirstWins();
        return true;
    }
    if (right && left && sides.RightSpan() > 409_fx * run.Width() && sides.LeftSpan() > 409_fx * run.Width() &&
        left.ConcavityDepth(-90, Bend::Right) / pen < 2560_fx &&
        left.ConcavityDepth(90, Bend::Left) < pen + pen + pen && bottom &&
        bottom.ConcavityDepth(-90, Bend::Left) < 215_fx * run.Height()) {
        run.SecondWins();
        return true;
    }
    if (right) {
        run.PushRatio(sides.RightSpan(), run.Width());
        run.PushRatio(right.ConcavityDepth(-90, Bend::Right), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    if (left) {
        run.PushRatio(sides.LeftSpan(), run.Width());
        run.PushRatio(left.ConcavityDepth(90, Bend::Right), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    return false;
}

/// The gap from the upper right piece to the contour into which a ray up the middle comes out: the direction from
/// its upper end to that contour's middle, and its length. A short gap under a right side with a shallow notch
/// is the second reading.
bool MeasureGapBelow(CDiffRun& run, const CSides& sides, const CConnectedContour& lowerPiece, CFixedNumber pen) {
    const CImageSegment gap = lowerPiece.DistanceToWholeContour(sides.upperRightPiece);
    const CPlace middle = lowerPiece.BoundingRect().Center();
    const CPlace upperEnd = gap.UpperEnd();
    const CPlace gapMiddle = gap.PointAt(512_fx);
    if (upperEnd != middle)
        run.PushCount(Segment(upperEnd, middle).Direction());
    else
        run.PushUndefined();
    if (DeltaY(middle, upperEnd) > 0_fx && DeltaX(middle, gapMiddle) > 0_fx)
        run.PushRatio(gap.LengthFixed(), pen);
    else
        run.PushUndefined();
    const auto& right = sides.right;
    if (right && right.ConcavityDepth(-90, Bend::Right) <= 512_fx * pen && sides.RightSpan() > 409_fx * run.Width() &&
        DeltaY(middle, upperEnd) >= 0_fx && DeltaX(middle, gapMiddle) >= 0_fx && gap.LengthFixed() < 512_fx * pen &&
        right.ConcavityDepth(-90, Bend::Left) > 0_fx && right.ConcavityDepth(-90, Bend::Left) < 2201_fx * pen) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The hole or piece into which a ray up the middle of the copy comes out of another contour, when that lies low: its
/// dents, and its gap to the upper right piece. Deep dents are the second reading.
bool MeasureFromBelow(CDiffRun& run, const CSides& sides, const CContourPixel& entry, const CContourPixel& exit,
                      const CContourPixel& exitFromAbove, CFixedNumber pen) {
    const CPlace lowOnTheLeft = run.ImageRect().LeftSide().PointAt(768_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!entry || !exit || entry.SameContour(exit) || DeltaY(entry, lowOnTheLeft) <= 0_fx) {
        run.PushUndefined(3);
        return false;
    }
    const auto lowerPiece = ContourOf(exit);
    // Never false: the rays up and down the middle run in one column, so the one down meets ink and leaves it too.
    if (exitFromAbove && !exitFromAbove.SameContour(exit)) {
        const CFixedNumber height = ContourHeight(lowerPiece);
        run.PushRatio(lowerPiece.HullDeviation(), height);
        if (lowerPiece.HullDeviation() > 512_fx * height) {
            run.SecondWins();
            return true;
        }
    } else {
        run.PushUndefined();
    }
    if (ContourHeight(sides.upperRightPiece) > 819_fx * run.Height())
        return MeasureGapBelow(run, sides, lowerPiece, pen);
    run.PushUndefined(2);
    return false;
}

/// Likewise for the contour that a ray down the middle comes out into, under a left side with a shallow notch.
bool MeasureGapAbove(CDiffRun& run, const CSides& sides, const CConnectedContour& upperPiece, CFixedNumber pen) {
    const CImageSegment gap = upperPiece.DistanceToWholeContour(sides.upperRightPiece);
    const CPlace middle = upperPiece.BoundingRect().Center();
    const CPlace lowerEnd = gap.LowerEnd();
    const CPlace gapMiddle = gap.PointAt(512_fx);
    run.PushRatio(gap.LengthFixed(), pen);
    if (lowerEnd != middle)
        run.PushCount(Segment(lowerEnd, middle).Direction());
    else
        run.PushUndefined();
    const auto& left = sides.left;
    if (left && left.ConcavityDepth(90, Bend::Right) <= 512_fx * pen && sides.LeftSpan() > 409_fx * run.Width() &&
        left.ConcavityDepth(90, Bend::Left) > 0_fx && DeltaY(lowerEnd, middle) >= 0_fx &&
        DeltaX(gapMiddle, middle) >= 0_fx && gap.LengthFixed() < 512_fx * pen &&
        left.ConcavityDepth(90, Bend::Left) / run.Height() < 276_fx &&
        left.ConcavityDepth(90, Bend::Left) < 2201_fx * pen) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The same with a ray down the middle.
bool MeasureFromAbove(CDiffRun& run, const CSides& sides, const CContourPixel& entry, const CContourPixel& exit,
                      CFixedNumber pen) {
    const CPlace highOnTheLeft = run.ImageRect().LeftSide().PointAt(256_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!entry || !exit || entry.SameContour(exit) || DeltaY(highOnTheLeft, entry) <= 0_fx) {
        run.PushUndefined(2);
        return false;
    }
    const auto upperPiece = ContourOf(exit);
    if (ContourHeight(sides.upperRightPiece) > 819_fx * run.Height())
        return MeasureGapAbove(run, sides, upperPiece, pen);
    run.PushUndefined(2);
    return false;
}

/// The notches under a long, low bar that a ray from the lower right crosses.
void MeasureLowerBar(CDiffRun& run, const CImageView& work, CFixedNumber pen) {
    const CImageLine across = run.RayFromRight(768_fx);
    const auto bar = Between(work.Hit(across), work.Exit(across));
    if (bar && BoxWidth(bar) > 768_fx * run.Width() && BoxHeight(bar) < 563_fx * run.Height()) {
        run.PushRatio(bar.ConcavityDepth(-90, Bend::Right), run.Height());
        run.PushRatio(bar.ConcavityDepth(-90, Bend::Left), pen);
    } else {
        run.PushUndefined(2);
    }
}

/// In bold type, how much higher the lower right corner lies than the lower left, and the levels of the inner ends
/// of two narrow bayed sides.
void MeasureBoldSides(CDiffRun& run, CFixedNumber pen) {
    if (!run.IsBold())
        return run.PushUndefined(2);
    const CPlace lowerLeft = run.Extreme(165);
    const CPlace lowerRight = run.Extreme(15);
    run.PushRatio(run.FromInkBottom(lowerRight) - run.FromInkBottom(lowerLeft), pen);

    const CImageRect lowerPart = run.Region(0_fx, 665_fx, 1024_fx, 1024_fx);
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 378_fx);
    const auto bottomLeft = run.Extreme(lowerPart, 170);
    const auto topLeft = run.Extreme(upperPart, -170);
    const auto bottomRight = run.Extreme(lowerPart, 10);
    const auto topRight = run.Extreme(upperPart, -10);
    const auto leftSide = Between(bottomLeft, topLeft);
    const auto rightSide = Between(topRight, bottomRight);
    if (leftSide && BoxWidth(leftSide) < 563_fx * run.Width() && leftSide.ConcavityPixel(0, Bend::Left) && rightSide &&
        BoxWidth(rightSide) < 563_fx * run.Width() && rightSide.ConcavityPixel(180, Bend::Left))
        run.PushRatio(DeltaY(leftSide.ExtremePixel(5), rightSide.ExtremePixel(-175)), run.Height());
    else
        run.PushUndefined();
}

/// Where a bay at the top of a lower hole lies across it, when the left side has a bay. Far to the right is the first
/// reading.
bool MeasureLowerHole(CDiffRun& run, const CSides& sides, const CConnectedContour& hole, CFixedNumber pen) {
    if (!hole || !sides.left || sides.left.ConcavityDepth(0, Bend::Left) < 1_px) {
        run.PushUndefined(2);
        return false;
    }
    const auto holeTop = Between(hole.ExtremePixel(55), hole.ExtremePixel(115));
    const int holeLeft = hole.BoundingRect().left;
    if (!holeTop || BoxWidth(holeTop) <= 890_fx * pen ||
        Pixels(CPlace(hole.ExtremePixel(110)).X() - holeLeft) <= 1_px ||
        holeTop.ConcavityCount(-90, 512_fx, Bend::Left) != 1) {
        run.PushUndefined(2);
        return false;
    }
    const CFixedNumber bayInset = Pixels(CPlace(holeTop.ExtremePixel(-105)).X() - holeLeft);
    run.PushRatio(bayInset, pen);
    run.PushRatio(bayInset, ContourWidth(hole));
    if (bayInset / ContourWidth(hole) > 512_fx) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// Outside bold type, with wide holes above and below, how much lower the bay of the left side lies than that of the
/// right side, when each lies on its own side of the middle.
void MeasureWaist(CDiffRun& run, const CSides& sides, const CConnectedContour& upperHole,
                  const CConnectedContour& lowerHole, CFixedNumber pen) {
    const auto& right = sides.right;
    const auto& left = sides.left;
    if (run.IsBold() || !upperHole || !lowerHole || ContourWidth(upperHole) <= 102_fx * run.Width() ||
        ContourWidth(lowerHole) <= 102_fx * run.Width() || !left || !right ||
        left.ConcavityDepth(0, Bend::Left) <= 512_fx * pen || right.ConcavityDepth(180, Bend::Left) <= 512_fx * pen)
        return run.PushUndefined();
    const auto leftBay = left.ConcavityPixel(0, Bend::Left);
    const auto rightBay = right.ConcavityPixel(180, Bend::Left);
    const CPlace middle = run.Center();
    // Never false: both bays are deeper than half a pen, so each has a deepest pixel.
    if (leftBay && rightBay && DeltaX(middle, leftBay) >= 0_fx && DeltaX(rightBay, middle) >= 0_fx)
        run.PushRatio(DeltaY(leftBay, rightBay), run.Width());
    else
        run.PushUndefined();
}

}  // namespace

// See the head of the file.
void RuleA958(CDiffRun& run) {
    CImageView work = run.WorkCopy();
    const CFixedNumber pen = run.PenWidth();
    JoinLowerLeft(run, work, pen);
    JoinUpperRight(run, work, pen);

    const CSides sides = SidesOf(run, work);
    if (MeasureSides(run, sides, pen))
        return;
    const CImageLine up = run.RayFromBottom(512_fx);
    const auto entryFromBelow = work.Hit(up);
    const auto exitFromBelow = work.Exit(up);
    const CImageLine down = run.RayFromTop(512_fx);
    const auto entryFromAbove = work.Hit(down);
    const auto exitFromAbove = work.Exit(down);
    if (MeasureFromBelow(run, sides, entryFromBelow, exitFromBelow, exitFromAbove, pen))
        return;
    if (MeasureFromAbove(run, sides, entryFromAbove, exitFromAbove, pen))
        return;

    const CPlace upperRight = work.Extreme(run.RightHalf(), -80);
    const CPlace topRight = work.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, upperRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, upperRight), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
    MeasureLowerBar(run, work, pen);

    const auto upperHole =
        ContourOf(work.Extreme(-90)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    if (upperHole && ContourHeight(upperHole) > 2_px)
        run.PushFlag(ContourHeight(upperHole) / pen > 1740_fx);
    else
        run.PushUndefined();
    MeasureBoldSides(run, pen);
    const auto lowerHole =
        ContourOf(work.Extreme(110)).LargestChildContourInRect(run.Region(0_fx, 440_fx, 1024_fx, 1024_fx));
    if (MeasureLowerHole(run, sides, lowerHole, pen))
        return;
    MeasureWaist(run, sides, upperHole, lowerHole, pen);
}

constexpr CDiffSlot Rows[] = {
    {958, RuleA958, 28},
};

extern constexpr CDiffTable RulesA0958 = Rows;

}  // namespace Draveth::Rules
