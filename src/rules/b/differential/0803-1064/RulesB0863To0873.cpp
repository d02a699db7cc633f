#include "rules/kit/DiffRun.h"
#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

DiffRule RuleA2048, RuleA2060, RuleA2064, RuleA2067;
bool SettlesOnUpperPieceOrMeasuresUpright(CDiffRun& run);
bool SettlesOnTopPieceDiameterOrMeasures(CDiffRun& run);

namespace {

/// The directions of a diameter that lean like a slash, down to the left or up to the right.
bool LeansLikeSlash(int direction) {
    return AngleInSector(direction, -70, -5) || AngleInSector(direction, 110, 175);
}

/// A thin piece leaning like a slash is the second reading, a wide one leaning the other way the first: then it
/// answers true.
bool SettlesOnDiameter(CDiffRun& run, const CConnectedContour& piece, int direction) {
    const int across = NormalizeAngle(direction + 90);
    if (piece.ExtentAlong(across) < 512_fx * piece.ExtentAlong(direction) && LeansLikeSlash(direction)) {
        run.SecondWins();
        return true;
    }
    if (piece.ExtentAlong(30) > piece.ExtentAlong(120) && !LeansLikeSlash(direction)) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// How italics see the upper piece: after the classifiers, its slant and its shape along and across its diameter.
void RuleB872Italic(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    run.PushPair(DistancesThenWeights);
    if (top.SameContour(bottom))
        return run.PushUndefined(4);
    const auto upperPiece = ContourOf(top);
    const CImageSegment diameter = upperPiece.ContourDiameter();
    const CFixedNumber length = diameter.LengthFixed();
    if (length <= 1_px)
        return run.PushUndefined(4);
    const int direction = diameter.Direction();
    const int across = NormalizeAngle(direction + 90);
    if (SettlesOnDiameter(run, upperPiece, direction))
        return;
    run.PushCount(direction);
    run.PushRatio(length, run.PenWidthInRect(upperPiece.BoundingRect()));
    run.PushRatio(upperPiece.ExtentAlong(across) + 1_px, upperPiece.ExtentAlong(direction) + 1_px);
    run.PushRatio(upperPiece.ExtentAlong(30) + 1_px, upperPiece.ExtentAlong(120) + 1_px);
}

}  // namespace

// Under a small piece at the upper left above a tall one, the first reading. Otherwise in the upper half: how far
// apart the bays of the stretch over the top and of the stretch down the right lie, how close each comes to the other
// stretch, a tip of the right stretch and how low the left turn of the top lies. Level close bays, or one narrow bay
// close to the other stretch, are the first reading; in italics a hooked top over a bent middle is the second.
void RuleB867(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    const CImageRect upperHalf = run.TopHalf();
    const auto halfLowLeft = run.Extreme(upperHalf, 100);
    const auto halfLowRight = run.Extreme(upperHalf, 80);
    if (IsSmallPieceAboveHalfTall(run, upperLeft, halfLowLeft))
        return run.FirstWins();
    const auto overTop = upperLeft.SameContour(halfLowLeft) ? Between(halfLowLeft, upperRight) : CSingleContourPart();
    const auto downRight = overTop ? Between(upperLeft, halfLowRight) : CSingleContourPart();
    if (!overTop || !downRight) {
        run.PushUndefined(5);
        return run.PushPair(DistancesThenWeights);
    }
    const auto overTopBulge = overTop.ConcavityPixel(180, Bend::Right);
    const auto downRightBulge = downRight.ConcavityPixel(0, Bend::Right);
    const auto overTopBay = overTop.ConcavityPixel(0, Bend::Left);
    const auto downRightBay = downRight.ConcavityPixel(180, Bend::Left);
    const CPlace third = run.ImageRect().LeftSide().PointAt(337_fx);
    if (overTopBulge && downRightBulge && overTopBay && downRightBay && DeltaY(overTopBulge, overTopBay) > 0_fx &&
        DeltaY(downRightBulge, downRightBay) > 0_fx && DeltaY(third, overTopBay) > 0_fx &&
        DeltaY(third, downRightBay) > 0_fx && DeltaY(overTopBulge, overTopBay) <= run.PenWidth() &&
        DeltaY(downRightBulge, downRightBay) <= run.PenWidth())
        return run.FirstWins();
    if (overTopBay && Pixels(overTop.ConcavityOpening(0, Bend::Left)) < 2 * run.PenWidth() &&
        downRight.DistanceToPoint(CPlace(overTopBay)) + 1_px < 512_fx * run.PenWidth() &&
        overTop.ConcavityDepth(0, Bend::Left) > 1_px && overTop.ConcavityCount(0, 1024_fx, Bend::Left) == 1)
        return run.FirstWins();

    if (overTopBay && downRightBay && DeltaY(third, overTopBay) > 0_fx && DeltaY(third, downRightBay) > 0_fx)
        run.PushRatio(Distance(overTopBay, downRightBay) + 1_px, run.PenWidth());
    else
        run.PushUndefined();
    if (overTopBay && !downRightBay && overTop.ConcavityDepth(0, Bend::Left) > 1_px && DeltaY(third, overTopBay) > 0_fx)
        run.PushRatio(downRight.DistanceToPoint(CPlace(overTopBay)) + 1_px, run.PenWidth());
    else
        run.PushUndefined();
    if (downRightBay && !overTopBay && downRight.ConcavityDepth(180, Bend::Left) > 1_px &&
        DeltaY(third, downRightBay) > 0_fx)
        run.PushRatio(overTop.DistanceToPoint(CPlace(downRightBay)) + 1_px, run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(downRight.ConcavityDepth(0, Bend::Right), run.PenWidth());
    if (overTop.ConcavityDepth(180, Bend::Right) > 1_px)
        run.PushRatio(DeltaY(overTop.ExtremePixel(-170), upperLeft), run.PenWidth());
    else
        run.PushUndefined();

    const auto acrossHalf = Between(halfLowRight, halfLowLeft);
    if (acrossHalf && run.IsItalic() && overTop.ConcavityDepth(180, Bend::Right) > 2_px &&
        overTop.ConcavityDepth(-90, Bend::Left) > 0_fx && acrossHalf.ConcavityDepth(90, Bend::Left) > 0_fx &&
        acrossHalf.ConcavityDepth(0, Bend::Right) > 0_fx)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// How far apart the tops of the two halves lie, when they are one contour. Two small pieces at the top apart from the
// bottom are the second reading.
void RuleB871(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto bottom = run.Extreme(90);
    const auto rightPiece = ContourOf(rightTop);
    if (!rightTop.SameContour(leftTop) && !rightTop.SameContour(bottom) && !leftTop.SameContour(bottom) &&
        Pixels(rightPiece.ContourHeight()) >= 2_px && ContourHeight(rightPiece) < 307_fx * run.Height()) {
        const auto leftPiece = ContourOf(leftTop);
        if (Pixels(leftPiece.ContourHeight()) >= 2_px && ContourHeight(leftPiece) < 307_fx * run.Height())
            return run.SecondWins();
    }
    if (rightTop.SameContour(leftTop))
        run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The upper piece of a character in two pieces, through its diameter: a thin one leaning like a slash is the second
// reading, a wide one leaning the other way the first. Italic measures it after the classifiers; the upright types
// take the opening of RuleA2072.
void RuleB872(CDiffRun& run) {
    if (run.IsItalic())
        return RuleB872Italic(run);
    if (!SettlesOnUpperPieceOrMeasuresUpright(run))
        run.PushPair(DistancesThenWeights);
}

// For the top piece of a character in two pieces: a flat one is the first reading, a long thin one leaning down to
// the right the second; its length and proportions along its diameter, and in bold type across the diagonals.
// RuleA2073 goes on from it.
void RuleB873(CDiffRun& run) {
    if (!SettlesOnTopPieceDiameterOrMeasures(run))
        run.PushPair(DistancesThenWeights);
}

// Slots 863, 868, 869 and 870 have descriptions of their own, which ask what the rules of module A bound to them
// measure; they are bound so that the code is written once, and a change to one of those rules changes the slot here as
// well.
constexpr CDiffSlot Rows[] = {
    {863, RuleA2048, 10},
    {866,
     {OmnifontDistance, ContourDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight,
      ContourWeight}},
    {867, RuleB867, 12},
    {868, RuleA2060, 8},
    {869, RuleA2064, 8},
    {870, RuleA2067, 9},
    {871, RuleB871, 5},
    {872, RuleB872, CFeatureCount(15).But(Font::Italic, 11)},
    {873, RuleB873, CFeatureCount(9).But(Font::Bold, 10)},
};
extern constexpr CDiffTable RulesB0863To0873 = Rows;

}  // namespace Draveth::Rules
