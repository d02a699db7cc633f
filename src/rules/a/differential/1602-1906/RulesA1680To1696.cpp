#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/a/differential/1602-1906/Shared.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Joins a small piece to a tall one with a band half a pen wide, where the two lie close.
void JoinSmallPiece(const CDiffRun& run, CImageView& work, const CConnectedContour& tall,
                    const CConnectedContour& small, bool smallFirst) {
    // Never false, `!small.SameContour(tall)`: the two heights just tested differ, so the pieces do.
    if (!(ContourWidth(small) < 512_fx * run.Width() && ContourHeight(small) < 307_fx * run.Height() &&
          ContourHeight(tall) > 716_fx * run.Height() && !small.SameContour(tall)))
        return;
    const CImageSegment join = smallFirst ? small.DistanceToWholeContour(tall) : tall.DistanceToWholeContour(small);
    // Never false, `join.IsDefined()`: the search starts from the first pixels of both and only takes others.
    if (join.IsDefined() && join.LengthFixed() < 512_fx * run.Width() && ContourWidth(small) > 1_px)
        work.Image()->DrawSegment(join, Max(512_fx * run.PenWidth(), 1024_fx));
}

/// For a piece that spans the top between its upper corners: how many holes larger than `holeSize` it has, and the
/// deepest notch in its top, in the height, when it has none.
void PushTopPieceHolesAndNotch(CDiffRun& run, CFixedNumber holeSize) {
    const auto topLeft = run.Extreme(-135);
    const auto topRight = run.Extreme(-45);
    if (topLeft.SameContour(topRight)) {
        run.PushCount(ContourOf(topLeft).HoleCount(holeSize));
        const auto top = Between(topLeft, topRight);
        if (top && ContourOf(topLeft).HoleCount(holeSize) == 0)
            run.PushRatio(top.MaxConcavityDepth(90), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The bay from the right in the left side, and the width of a lower hole.
void RuleA1680(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto leftSide = run.Outline(150, -150);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const CConnectedContour hole =
        run.ContourAt(50).LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourWidth(hole), run.Width());
    else
        run.PushUndefined();
}

// For a normal or italic face: the pieces longer than two pixels, and the dent of the bottom.
void RuleA1681(CDiffRun& run) {
    if (!run.IsNormal() && !run.IsItalic())
        return;
    run.PushCount(run.CountContours(2048_fx));
    const auto bottom = run.Outline(45, 135);
    if (bottom)
        run.PushRatio(bottom.HullDeviation(Bend::Right), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The notches in the top and in the left of the upper left, and the bays from the left in the upper right; a notch
// in the upper right no lower than the one in the top is the first reading.
void RuleA1683(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(-60);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    const CImageRect upperBand = CImageRect::FromPoints(rect.LeftSide().start, rect.RightSide().PointAt(358_fx));
    const auto leftTop = Between(run.Extreme(upperBand, 170), upperLeft);
    if (leftTop)
        run.PushRatio(leftTop.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto rightSide = Between(upperRight, run.Extreme(run.RightHalf(), 60));
    if (rightSide)
        run.PushCount(rightSide.ConcavityCount(180, 1024_fx, Bend::Left));
    else
        run.PushUndefined();

    if (top && rightSide) {
        const auto topNotch = top.ConcavityPixel(90, Bend::Left);
        const auto rightNotch = rightSide.ConcavityPixel(-90, Bend::Left);
        if (topNotch && rightNotch && CPlace(rightNotch).Y() - CPlace(topNotch).Y() <= 0)
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// How low the bottom lies against the base line, the strokes on the way from the top right corner to it, and the
// proportions.
void RuleA1684(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint topRightCorner = rect.TopSide().end;
    const int towardBottom = Direction(topRightCorner, run.Extreme(95));
    run.PushRatio(Pixels(CPlace(run.Extreme(95)).Y() - run.BaseRow()), run.Height());
    run.PushCount(run.RayCrossings(CImageLine{topRightCorner, towardBottom}));
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// Below a deep bay from the right in the left side: how low the far left lies, and the bay from the left in the right
// side.
void RuleA1685(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto leftSide = run.Outline(155, -155);
    const auto rightSide = run.Outline(-35, 55);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 358_fx * run.Width() && rightSide) {
        const int middleRow = CPlace(run.Center()).Y();
        run.PushRatio(Pixels(CPlace(leftSide.ExtremePixel(0)).Y() - middleRow), run.Height());
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Whether both sides have bays deeper than a pixel, and how far in the top left and the bottom right lie.
void RuleA1686(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CImageRect rect = run.ImageRect();
    const auto leftSide = run.Outline(155, -165);
    const auto rightSide = run.Outline(-35, 35);
    if (leftSide && rightSide) {
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Left) > 1024_fx);
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > 1024_fx);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(Pixels(CPlace(run.Extreme(-110)).X() - (rect.left + 1)), run.Width());
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(80)).X()), run.Width());
}

// How far the left side reaches right of its lower end and the notch in its top, and whether a ray up from the
// bottom enters and leaves the same piece.
void RuleA1687(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -175);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 150);
    const auto leftSide = Between(bottomLeft, topLeft);
    const CFixedNumber pen = run.PenWidth();
    if (leftSide) {
        run.PushRatio(DeltaX(leftSide.ExtremePixel(0), bottomLeft), run.Width());
        run.PushRatio(leftSide.ConcavityDepth(90, Bend::Right), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto into = run.HitFromBottom(512_fx);
    const auto outOf = run.ExitFromBottom(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (into && outOf)
        run.PushFlag(into.SameContour(outOf));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The dent of the upper left between the ink met from the top and from the left.
void RuleA1688(CDiffRun& run) {
    run.PushPair(EachWeightThenDistances);
    const auto fromTop = run.HitFromTop(512_fx);
    const auto fromLeft = run.HitFromLeft(358_fx);
    const auto upperLeft = Between(fromLeft, fromTop);
    if (upperLeft && CPlace(fromLeft).Y() - CPlace(fromTop).Y() > 1)
        run.PushRatio(upperLeft.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The length of the left side from the bottom to the top left.
void RuleA1689(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), -165);
    const auto leftSide = Between(run.Extreme(100), topLeft);
    if (leftSide)
        run.PushRatio(Pixels(leftSide.Length()), run.Height());
    else
        run.PushUndefined();
}

// The holes of a piece that spans the top, and the deepest notch in a top without them.
void RuleA1690(CDiffRun& run) {
    PushTopPieceHolesAndNotch(run, 3072_fx);
    run.PushPair(Weights);
}

// How far in from the left the lower left lies.
void RuleA1692(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(CPlace(run.Extreme(110)).X() - (rect.left + 1)), run.Width());
}

// The sag of the upper left, the holes of a piece that spans the top, and the deepest notch in a top without them.
void RuleA1693(CDiffRun& run) {
    const auto leftOfTop = run.Extreme(run.TopHalf(), 175);
    const auto fromLeft = run.HitFromLeft(675_fx);
    const auto upperLeft = Between(fromLeft, leftOfTop);
    if (upperLeft)
        run.PushRatio(upperLeft.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    PushTopPieceHolesAndNotch(run, 1024_fx);
    run.PushPair(DistancesThenWeights);
}

// How low the top left lies, and the notch in a narrow top of the lower part.
void RuleA1694(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), -175);
    run.PushRatio(Pixels(CPlace(topLeft).Y() - (rect.top + 1)), run.Height());
    const auto lowerTop = run.Extreme(run.Region(0_fx, 583_fx, 1024_fx, 1024_fx), -100);
    const auto stretch = Between(lowerTop, run.Extreme(-110));
    if (stretch && BoxWidth(stretch) < 665_fx * run.Width())
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How far the upper right lies right of the lower right, and the lower left right of the upper left.
void RuleA1695(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect upper = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    const CImageRect lower = run.Region(0_fx, 512_fx, 1024_fx, 1024_fx);
    const auto upperRight = run.Extreme(upper, -10);
    const auto lowerRight = run.Extreme(lower, 10);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width());
    const auto upperLeft = run.Extreme(upper, -170);
    const auto lowerLeft = run.Extreme(lower, 170);
    run.PushRatio(DeltaX(lowerLeft, upperLeft), run.Height());
}

// With small pieces at the top joined to the tall one: how the ink of the top half lies against that of the bottom
// half, the bays at mid-height, the deepest notch in the top, and whether it is wider than high.
void RuleA1696(CDiffRun& run) {
    CImageView work = run.WorkCopy();
    const CConnectedContour tall = ContourOf(run.Extreme(run.Region(0_fx, 0_fx, 563_fx, 1024_fx), -30));
    const CConnectedContour upperRight = run.ContourAt(-65);
    JoinSmallPiece(run, work, tall, upperRight, false);
    JoinSmallPiece(run, work, tall, run.ContourAt(-135), true);

    const CImagePoint upperInk = work.InkCentre(run.TopHalf());
    const CImagePoint lowerInk = work.InkCentre(run.BottomHalf());
    run.PushRatio(DeltaX(upperInk, lowerInk), run.Width());
    const CImagePoint leftMiddle = run.ImageRect().LeftSide().PointAt(512_fx);
    const auto across = Between(work.Hit(leftMiddle, 0), work.Exit(leftMiddle, 0));
    if (across)
        run.PushRatio(across.ConcavityDepth(0, Bend::Right) - across.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto top = work.Outline(-135, -45);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.Width() > run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1680, RuleA1680, 8},
    {1681, RuleA1681, CFeatureCount(0).But(Font::Normal, 6).But(Font::Italic, 6)},
    {1682, CPairBlock{OmnifontPairScore, OmnifontWeight, ContourWeight, OmnifontDistance, ContourDistance}},
    {1683, RuleA1683, 7},
    {1684, RuleA1684, 7},
    {1685, RuleA1685, 7},
    {1686, RuleA1686, 9},
    {1687, RuleA1687, 7},
    {1688, RuleA1688, 11},
    {1689, RuleA1689, 8},
    {1690, RuleA1690, 6},
    {1691, Weights},
    {1692, RuleA1692, 8},
    {1693, RuleA1693, 10},
    {1694, RuleA1694, 9},
    {1695, RuleA1695, 9},
    {1696, RuleA1696, 11},
};

extern constexpr CDiffTable RulesA1680To1696 = Rows;

}  // namespace Draveth::Rules
