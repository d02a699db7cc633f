#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftCornerOffsets.h"

namespace Draveth::Rules {

// The number of pieces longer than half a pen, and the mouth of a bay in the right side.
void RuleA947(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + Weights);
    run.PushCount(run.CountContours(512_fx * run.PenWidth()));
    if (const auto rightSide = Between(run.Extreme(-30), run.Extreme(50)))
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

namespace {

/// The distance from the lower right corner to the right side of a tall, nearly straight piece whose top lies below
/// the ink's top.
CRatio RightSideReach(const CDiffRun& run, const CFixedNumber pen) {
    const auto piece = run.ContourAt(-50);
    const auto rightSide = Between(piece.ExtremePixel(-70), piece.ExtremePixel(110));
    // Never true for the right side: the piece is taller than most of the character, so its extremes in opposite
    // directions are two pixels of its contour.
    if (ContourHeight(piece) <= 788_fx * run.Height() || !rightSide ||
        rightSide.HullDeviation(Bend::Right) >= 153_fx * run.Width())
        return CRatio::Missing();
    const CImageRect upperPart = rightSide.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 440_fx);
    const CPlace upperEnd = rightSide.ExtremePixelInRect(-30, upperPart);
    if (run.FromInkTop(upperEnd) <= pen)
        return CRatio::Missing();
    return CRatio::Of(rightSide.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)) / run.Width());
}

}  // namespace

// The holes of the lower right piece, the dents of the left side against those of the right, the reach of a straight
// right side, in italics the pens of the upper halves, and the dents of the right side.
void RuleA949(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(run.BottomHalf(), 20);
    run.PushCount(ContourOf(lowerRight).HoleCount(3_px));
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), -20);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto upperLeft = run.Extreme(run.TopHalf(), -160);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 160);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (rightSide && leftSide && BoxWidth(leftSide) < 512_fx * run.Width())
        run.PushRatio(leftSide.HullDeviation(Bend::Right) - rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();

    run.PushPair(OmnifontPairScore);
    if (run.IsPrinter() || run.IsBold())
        run.PushPair(Distances);
    run.PushPair(WeightDifferences);

    run.PushNumber(RightSideReach(run, pen));
    const CFixedNumber rightPen = run.PenWidthInRect(run.Region(512_fx, 0_fx, 1024_fx, 307_fx));
    const CFixedNumber leftPen = run.PenWidthInRect(run.Region(0_fx, 0_fx, 512_fx, 307_fx));
    if (run.IsItalic())
        run.PushRatio(leftPen - rightPen, run.Width());
    else
        run.PushUndefined();
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// A slanted bay in a narrow upper right, and whether a ray through the lower half crosses more than two strokes.
void RuleA950(CDiffRun& run) {
    run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
    const auto lowInUpperPart = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto upperRight = Between(run.Extreme(-65), lowInUpperPart);
    if (upperRight && BoxWidth(upperRight) < 440_fx * run.Width())
        run.PushRatio(upperRight.ConcavityDepth(165, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(run.RayCrossings(run.RayFromLeft(716_fx)) > 5);
}

namespace {

/// The sag, the bay and the bay's level of a narrow left side that has a single deepest bay.
void PushLeftBay(CDiffRun& run, const CSingleContourPart& leftSide) {
    if (!leftSide || BoxWidth(leftSide) >= 512_fx * run.Width())
        return run.PushUndefined(3);
    const CFixedNumber bayDepth = leftSide.ConcavityDepth(0, Bend::Left);
    int deepestBays = 1;
    if (bayDepth > 0_fx)
        deepestBays = leftSide.ConcavityCount(0, bayDepth - 1_px, Bend::Left);
    if (deepestBays == 1)
        run.PushRatio(leftSide.ChordDeviationPos(), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (Pixels(leftSide.MaxConcavityOpening(0)) > 0_fx && deepestBays == 1)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto bay = leftSide.ConcavityPixel(0, Bend::Left);
    if (deepestBays == 1 && bay) {
        const CPlace middleLeft = run.ImageRect().LeftSide().PointAt(460_fx);
        const CPlace bayPlace = bay;
        run.PushRatio(Abs(DeltaY(middleLeft, bayPlace)), run.Height());
    } else {
        run.PushUndefined();
    }
}

/// The dents of the left side against those of the right, and how far apart their bays lie in height.
void PushSideDents(CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide,
                   const CFixedNumber unit) {
    if (!leftSide || !rightSide)
        return run.PushUndefined(2);
    run.PushRatio(leftSide.HullDeviation(Bend::Right) - rightSide.HullDeviation(Bend::Right), unit);
    const auto leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    if (leftBay && rightBay) {
        const CPlace leftBayPlace = leftBay;
        const CPlace rightBayPlace = rightBay;
        run.PushRatio(Abs(DeltaY(rightBayPlace, leftBayPlace)), run.Height() - 1_px);
    } else {
        run.PushUndefined();
    }
}

}  // namespace

// The offsets of the upper and lower left corners from the ends of the top and bottom, the bays and dents of both
// sides between rays, in bold type a bay in the right side, and outside italics the tips of a narrow left side.
void RuleA951(CDiffRun& run) {
    const auto upperLeftSide = run.HitFromLeft(174_fx);
    const auto lowerLeftSide = run.HitFromLeft(788_fx);
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber unit = Max(pen, run.Height() / 15_px);

    const CPlace upperLeft = run.Extreme(run.LeftHalf(), -100);
    const CPlace topLeft = run.Extreme(run.TopHalf(), -175);
    run.PushRatio(DeltaX(upperLeft, topLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(topLeft, upperLeft), unit);
    const CPlace topCorner = run.Extreme(run.TopHalf(), -135);
    run.PushRatio(DeltaY(topCorner, upperLeft), unit);
    const CPlace lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const CPlace bottomLeft = run.Extreme(run.BottomHalf(), 175);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), unit);

    const auto leftSide = Between(lowerLeftSide, upperLeftSide);
    PushLeftBay(run, leftSide);
    const auto rightSide = Between(run.HitFromRight(256_fx), run.HitFromRight(727_fx));
    PushSideDents(run, leftSide, rightSide, unit);

    if (!run.IsItalic())
        run.PushPair(Distances);
    run.PushPair(Weights);
    if (run.IsBold() && rightSide && leftSide) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    const auto wholeLeft = Between(run.Extreme(110), run.Extreme(-110));
    if (!run.IsItalic() && wholeLeft && BoxWidth(wholeLeft) < 512_fx * run.Width())
        run.PushFlag(wholeLeft.ConcavityCount(0, 512_fx, Bend::Left) == 1 &&
                     wholeLeft.ConcavityCount(180, 512_fx, Bend::Right) == 2);
    else
        run.PushUndefined();
}

// The width in pens, a bay in the right side, and how much nearer a lower hole lies to the lower left corner than to
// the lower right, in a piece with two holes.
void RuleA952(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Width(), run.PenWidth());
    if (const auto rightSide = Between(run.Extreme(-50), run.Extreme(30)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto piece = run.ContourAt(130);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 153_fx * run.Height() && piece.HoleCount(2_px) == 2)
        run.PushRatio(hole.DistanceToPoint(CPlace(run.Extreme(45))) - hole.DistanceToPoint(CPlace(run.Extreme(135))),
                      run.Width());
    else
        run.PushUndefined();
}

// The levels of the upper band's leftmost and rightmost tops, and how far the lower right lies from the right edge.
void RuleA953(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect upperBand = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(upperBand, -170)), run.Height());
    run.PushRatio(run.FromInkTop(run.Extreme(upperBand, -10)), run.Height());
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(77)), run.Width());
}

// The holes of a tall upper left piece, and the width between the sides at the lower left.
void RuleA954(CDiffRun& run) {
    const auto piece = ContourOf(run.Extreme(run.TopHalf(), -135));
    if (ContourHeight(piece) > 819_fx * run.Height())
        run.PushCount(piece.HoleCount(2_px));
    else
        run.PushUndefined();
    const auto leftHit = run.HitFromLeft(614_fx);
    const auto rightHit = run.HitFromRight(614_fx);
    // Never false for the right: the rays from the left and from the right run along one row, so both meet ink or
    // neither.
    if (leftHit && rightHit) {
        const CPlace left = leftHit;
        const CPlace right = rightHit;
        run.PushRatio(DeltaX(right, left), run.Width() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The offsets of the upper and lower left corners from the ends of the top and bottom, a single bay in a narrow
// middle of the left side, and the level of the lower right.
void RuleA955(CDiffRun& run) {
    PushLeftCornerOffsets(run);
    run.PushPair(Weights);

    const CImageRect middleBand = run.Region(0_fx, 307_fx, 1024_fx, 716_fx);
    const auto leftSide = Between(run.Extreme(middleBand, 110), run.Extreme(middleBand, -110));
    if (leftSide && leftSide.ConcavityCount(0, 1_px, Bend::Left) == 1 && BoxWidth(leftSide) < 512_fx * run.Width())
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), 30)), run.PenWidth());
}

// The dents of a tall top piece that is nearly convex, and its holes.
void RuleA956(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) > 716_fx * run.Height()) {
        const CFixedNumber dents = topPiece.HullDeviation();
        if (dents < 512_fx * run.Width())
            run.PushRatio(dents, run.Width());
        else
            run.PushUndefined();
        run.PushCount(topPiece.HoleCount(3_px));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The mouth of a bay in the left side deeper than a pixel.
void RuleA957(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(165), run.Extreme(-165));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1_px)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {947, RuleA947, 9},
    {948, {RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore}},
    {949, RuleA949, CFeatureCount(9).But(Font::Printer, 12).But(Font::Bold, 12)},
    {950, RuleA950, 9},
    {951, RuleA951, CFeatureCount(20).But(Font::Italic, 17)},
    {952, RuleA952, 10},
    {953, RuleA953, 10},
    {954, RuleA954, 6},
    {955, RuleA955, 10},
    {956, RuleA956, 6},
    {957, RuleA957, 8},
};

extern constexpr CDiffTable RulesA0947To0957 = Rows;

}  // namespace Draveth::Rules
