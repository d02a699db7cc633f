#include "rules/kit/DiffRun.h"
#include "rules/shared/OppositeSideBays.h"
#include "rules/shared/SideDentsAgainstOtherSide.h"

namespace Draveth::Rules {

DiffRule RuleA906;

// The bay of the right side against that of the left, and how far the leftmost point lies from the middle row.
void RuleA965(CDiffRun& run) {
    PushOppositeSideBays(run, 60, 180);
    run.PushPair(DistancesThenWeights);
}

// The holes of the top piece, and the dents of its outline and of its largest hole.
void RuleA966(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto topPiece = run.ContourAt(-90);
    run.PushCount(topPiece.HoleCount(1_px));
    run.PushRatio(topPiece.HullDeviation(1_px), run.Width());
    if (const auto hole = topPiece.LargestChildContourInRect(run.ImageRect()))
        run.PushRatio(hole.HullDeviation(1_px), run.Width());
    else
        run.PushUndefined();
}

namespace {

/// The level and the depth of the right side's bay, when the side is narrow.
void PushNarrowRightBay(CDiffRun& run, const CSingleContourPart& rightSide, CFixedNumber pen) {
    if (!rightSide || BoxWidth(rightSide) >= 512_fx * run.Width())
        return run.PushUndefined(2);
    if (const auto bay = rightSide.ConcavityPixel(180, Bend::Left)) {
        const CPlace levelOnTheLeft = run.PointAt(0_fx, 440_fx);
        const CPlace bayPlace = bay;
        run.PushRatio(Abs(DeltaY(levelOnTheLeft, bayPlace)), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
}

}  // namespace

// The tip of the right side against the bay of a narrow left side, the level of the rightmost point, the inset of
// the lower left corner in a tall character with a wide bay on the right, the level of the top's left end, and the
// right side's bay.
void RuleA967(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(70));
    if (leftSide && rightSide && BoxWidth(leftSide) < 563_fx * run.Width())
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Left) - leftSide.ConcavityDepth(180, Bend::Left), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.FromMiddleRow(run.Extreme(0)), run.Height());
    run.PushPair(DistancesThenWeights);

    const auto lowerLeft = run.Extreme(120);
    const CImageRect rect = run.ImageRect();
    if (rightSide && Pixels(rightSide.ConcavityOpening(180, Bend::Left)) > 102_fx * run.Height() &&
        rect.Height() > rect.Width())
        run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), -165)), run.Height());
    PushNarrowRightBay(run, rightSide, pen);
}

// The level of a bay in the left side.
void RuleA968(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(145), run.Extreme(-145));
    const auto bay = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(run.FromInkTop(bay), run.Height());
    else
        run.PushUndefined();
}

// The holes of the bottom piece.
void RuleA969(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.ContourAt(90).HoleCount(1_px));
}

// Whether there is an upper hole.
void RuleA970(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(-110).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// The strokes a ray up the middle crosses, and the holes of the upper right piece.
void RuleA971(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromBottom(512_fx)));
    run.PushCount(run.ContourAt(-60).HoleCount(3_px));
    run.PushPair(Weights);
}

namespace {

/// The turn from straight down to the segment, where it is long enough.
void PushTurnFromVertical(CDiffRun& run, CImageSegment segment, CFixedNumber minLength, bool isStrict) {
    if (segment.IsDefined() && (isStrict ? segment.LengthFixed() > minLength : segment.LengthFixed() >= minLength)) {
        const int downwards = run.ImageRect().LeftSide().OrientAlong(-90).Direction();
        run.PushAngle(AngleDifference(downwards, segment.Direction()));
    } else {
        run.PushUndefined();
    }
}

/// Where the upper hole lies against the lower one, and the slant from the lower hole's top left to the upper's
/// bottom left.
void PushHolesAbove(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& bottomLeft) {
    const auto upperHole = ContourOf(topLeft).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    const auto lowerHole = ContourOf(bottomLeft).LargestChildContourInRect(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx));
    if (!upperHole || !lowerHole)
        return run.PushUndefined(2);
    const CPlace lowerMiddle = lowerHole.BoundingRect().Center();
    const CPlace upperMiddle = upperHole.BoundingRect().Center();
    run.PushRatio(DeltaX(upperMiddle, lowerMiddle), run.Width());
    const auto upperHoleLeft = upperHole.ExtremePixel(170);
    const auto lowerHoleLeft = lowerHole.ExtremePixel(-170);
    const CPlace from = lowerHoleLeft;
    const CPlace to = upperHoleLeft;
    PushTurnFromVertical(run, Segment(from, to), 1_px, false);
}

}  // namespace

// The dents and bay mouth of the left side against the right, their heights, the slant of the left side, and two
// holes one above the other.
void RuleA972(CDiffRun& run) {
    PushLeftSideAgainstRight(run);

    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), -170);
    const auto bottomLeft = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), 170);
    const CPlace bottomLeftPlace = bottomLeft;
    const CPlace topLeftPlace = topLeft;
    run.PushRatio(DeltaX(topLeftPlace, bottomLeftPlace), run.Width());
    PushTurnFromVertical(run, Segment(bottomLeftPlace, topLeftPlace), 1_px, true);
    PushHolesAbove(run, topLeft, bottomLeft);
}

// Outside bold type: the holes of the upper left piece, and the mouth of the left side's bay.
void RuleA973(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    run.PushCount(ContourOf(upperLeft).HoleCount(3_px));
    if (const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), upperLeft))
        run.PushRatio(Pixels(leftSide.MaxConcavityOpening(0)), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A tip on the upper left between the lowest points of the top band and of the upper part.
void RuleA974(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto topBandLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), 110);
    const auto upperPartLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 110);
    if (const auto upperLeft = Between(upperPartLeft, topBandLeft))
        run.PushRatio(upperLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

namespace {

/// Two low marks at the top, each on its own piece, over a tall, nearly convex body that begins below them.
bool IsBodyUnderTwoMarks(const CDiffRun& run, const CContourPixel& left, const CContourPixel& right,
                         const CContourPixel& body) {
    const auto leftMark = ContourOf(left);
    const auto rightMark = ContourOf(right);
    const auto bodyContour = ContourOf(body);
    if (ContourHeight(leftMark) >= 307_fx * run.Height() || ContourHeight(rightMark) >= 307_fx * run.Height() ||
        ContourHeight(bodyContour) <= 614_fx * run.Height())
        return false;
    const CPlace bodyTop = bodyContour.ExtremePixel(-90);
    const CPlace leftMarkBottom = leftMark.ExtremePixel(90);
    if (DeltaY(bodyTop, leftMarkBottom) <= 0_fx)
        return false;
    const CPlace bodyTopAgain = bodyContour.ExtremePixel(-90);
    const CPlace rightMarkBottom = rightMark.ExtremePixel(90);
    return DeltaY(bodyTopAgain, rightMarkBottom) > 0_fx && bodyContour.HullDeviation() < run.PenWidth();
}

/// Where the bays of both sides lie against the middle row, when they face each other at one level.
void PushFacingBays(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                    const CContourPixel& lowerLeft) {
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto rightSide = Between(upperRight, lowerLeft);
    if (!leftSide || !rightSide)
        return run.PushUndefined();
    const auto leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    if (!leftBay || leftSide.ConcavityDepth(0, Bend::Left) <= 1_px || !rightBay ||
        rightSide.ConcavityDepth(180, Bend::Left) <= 1_px)
        return run.PushUndefined();
    const CPlace rightBayPlace = rightBay;
    const CPlace leftBayPlace = leftBay;
    const CFixedNumber tolerance = Max(2_px, run.PenWidth());
    if (Abs(DeltaY(rightBayPlace, leftBayPlace)) > tolerance)
        return run.PushUndefined();
    run.PushRatio(DeltaY(run.Center(), leftBayPlace), run.Height() - 1_px);
}

}  // namespace

// Whether there are three pieces, the bays and the top's dents of one piece, the holes of the lower left piece and
// the height of its hole. Two low marks over a tall body are the second reading.
void RuleA979(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerLeft = run.Extreme(100);
    run.PushFlag(!upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft) &&
                 !upperLeft.SameContour(upperRight));
    if (!upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft) &&
        IsBodyUnderTwoMarks(run, upperLeft, upperRight, lowerLeft))
        return run.SecondWins();

    if (upperLeft.SameContour(lowerLeft) && upperRight.SameContour(lowerLeft)) {
        PushFacingBays(run, upperLeft, upperRight, lowerLeft);
        const auto top = Between(run.Extreme(run.TopHalf(), 170), run.Extreme(run.TopHalf(), 10));
        if (top)
            run.PushRatio(top.HullDeviation(Bend::Right, 819_fx), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto piece = ContourOf(lowerLeft);
    if (run.IsItalic())
        run.PushCount(piece.HoleCount(ContourHeight(piece) * 614_fx));
    else
        run.PushCount(piece.HoleCount(1_px));
    if (const auto hole = piece.LargestChildContourInRect(piece.BoundingRect()))
        run.PushRatio(ContourHeight(hole), ContourHeight(piece));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The inset of the upper right corner, and whether there is an upper hole and how low it reaches.
void RuleA980(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    run.PushFlag(hole.HasContour());
    if (hole)
        run.PushRatio(run.FromInkTop(hole.BoundingRect().BottomLeft()), run.Height());
    else
        run.PushUndefined();
    const auto highHole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 256_fx));
    run.PushFlag(highHole.HasContour());
}

constexpr CDiffSlot Rows[] = {
    {964, RuleA906, 6},  // the same rule as slot 906
    {965, RuleA965, 9},
    {966, RuleA966, 9},
    {967, RuleA967, 13},
    {968, RuleA968, 8},
    {969, RuleA969, 8},
    {970, RuleA970, 8},
    {971, RuleA971, 6},
    {972, RuleA972, 12},
    {973, RuleA973, CFeatureCount(9).But(Font::Bold, 0)},
    {974, RuleA974, 7},
    {975, DistancesThenOwnRaster},  // the block of slot 697
    {976, DistancesThenWeights},    // the block of slot 496
    {977, Weights},                 // the block of slot 540
    {978, DistancesThenWeights},
    {979, RuleA979, 12},
    {980, RuleA980, 11},
};

extern constexpr CDiffTable RulesA0964To0980 = Rows;

}  // namespace Draveth::Rules
