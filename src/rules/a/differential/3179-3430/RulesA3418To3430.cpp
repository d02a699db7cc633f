#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftSideBay.h"
#include "rules/shared/StrokeDownFromTop.h"
#include "rules/shared/TwinMarksOverBody.h"

namespace Draveth::Rules {

namespace {

/// The stretch over the top from the top toward the upper left to the one toward the upper right.
CSingleContourPart TopBetweenTops(const CDiffRun& run) {
    const auto rightTop = run.Extreme(-75);
    const auto leftTop = run.Extreme(-100);
    return Between(leftTop, rightTop);
}

}  // namespace

// Where the top lies from the middle column; for a piece at the top apart from the bottom, the direction of its
// diameter; for a single piece, the bay from the left between the top and the upper half's right end.
void RuleA3418(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(top, run.Center()), run.Width());
    if (!top.SameContour(bottom)) {
        const CImageSegment diameter = ContourOf(top).ContourDiameter();
        if (diameter.LengthFixed() > 2_px)
            run.PushCount(diameter.Direction());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (top.SameContour(bottom)) {
        const auto upperRight = run.Extreme(run.TopHalf(), 10);
        if (const auto stretch = Between(top, upperRight))
            run.PushRatio(stretch.ConcavityDepth(180, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// For a piece at the top apart from the bottom, how much lower its left end lies than its right end and the dip in its
// top between them.
void RuleA3420(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const CConnectedContour topPiece = ContourOf(top);
        const auto pieceLeft = topPiece.ExtremePixel(175);
        const auto pieceRight = topPiece.ExtremePixel(5);
        if (ContourHeight(topPiece) > 2_px)
            run.PushRatio(DeltaY(pieceLeft, pieceRight), ContourHeight(topPiece));
        else
            run.PushUndefined();
        if (const auto upperSide = Between(pieceLeft, pieceRight))
            run.PushRatio(upperSide.MaxConcavityDepth(90), ContourHeight(topPiece) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// Whether the tops toward the upper left and the upper right lie on one piece, and for a low piece at the top the bay
// from below in its underside, in pens.
void RuleA3421(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    const auto leftTop = run.Extreme(-125);
    const auto rightTop = run.Extreme(-75);
    run.PushFlag(leftTop.SameContour(rightTop));
    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    const auto lowerLeft = topPiece.ExtremePixel(100);
    const auto lowerRight = topPiece.ExtremePixel(70);
    if (const auto underside = Between(lowerRight, lowerLeft);
        ContourHeight(topPiece) < run.Height() * 358_fx && underside)
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Two like marks over the halves of a tall body are the second reading. For a piece holding both tops over the lowest
// one, its dip in the top against its bay in the underside, how low the dip lies and how thick the stroke is there;
// the number of pieces; for a low, wide top piece, the bay in its top, a deep one being the second reading, and
// whether its underside has two notches; and whether the upper right and the upper left are one piece.
void RuleA3422(CDiffRun& run) {
    if (PushUpperPieceDipOrSettle(run, true))
        return;

    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    const auto belowTop = Between(topPiece.ExtremePixel(-5), topPiece.ExtremePixel(-175));
    if (ContourHeight(topPiece) < run.Height() * 358_fx && ContourWidth(topPiece) > run.Width() * 512_fx && belowTop) {
        run.PushRatio(belowTop.ConcavityDepth(-90, Bend::Left), Max(ContourHeight(topPiece), 1_px));
        if (belowTop.ConcavityDepth(-90, Bend::Left) > 2_px)
            return run.SecondWins();
        run.PushFlag(belowTop.ConcavityCount(90, 1_px, Bend::Right) == 2);
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.Extreme(-55).SameContour(run.Extreme(-155)));
}

// The dip in the top between the two tops, and the width of that stretch, in pens.
void RuleA3423(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    if (const auto top = TopBetweenTops(run)) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(BoxWidth(top), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The dip in the top between the two tops, in pens.
void RuleA3424(CDiffRun& run) {
    run.PushPair(WithoutContour(ScoreDistancesWeights));
    if (const auto top = TopBetweenTops(run))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The bays from the right in the lower left and the upper part, and from the left in the left side, in pens.
void RuleA3426(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect lowerLeftRegion = run.Region(0_fx, 665_fx, 358_fx, 1024_fx);
    const auto lowerLeftTop = run.Extreme(lowerLeftRegion, -130);
    const auto lowerLeftBottom = run.Extreme(lowerLeftRegion, 50);
    if (const auto lowerLeft = Between(lowerLeftBottom, lowerLeftTop))
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const CImageRect upperRegion = run.Region(0_fx, 0_fx, 1024_fx, 563_fx);
    const auto upperLeftBottom = run.Extreme(upperRegion, 130);
    const auto upperRightBottom = run.Extreme(upperRegion, 50);
    if (const auto upper = Between(upperLeftBottom, upperRightBottom);
        upper && Pixels(upper.BoundingRect().top - run.ImageRect().top) > 2_px)
        run.PushRatio(upper.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto lowerLeftEnd = run.Extreme(150);
    const auto upperLeftEnd = run.Extreme(-156);
    if (const auto leftSide = Between(lowerLeftEnd, upperLeftEnd))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

bool PushUpperPieceStrokeAndEnds(CDiffRun& run, const CContourPixel& rightTop, const CContourPixel& leftTop,
                                 const CContourPixel& bottom) {
    if (rightTop.SameContour(leftTop) && !rightTop.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CFixedNumber pen = run.PenWidthInRect(upperPiece.OuterRect());
        if (PushStrokeDownFromTop(run, pen))
            return false;

        const auto pieceLeft = upperPiece.ExtremePixel(180);
        const auto pieceRight = upperPiece.ExtremePixel(0);
        const auto upperSide = Between(pieceLeft, pieceRight);
        const auto underside = Between(pieceRight, pieceLeft);
        CContourPixel upperDip;
        CContourPixel lowerDip;
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && underside) {
            upperDip = upperSide.ConcavityPixel(90, Bend::Left);
            lowerDip = underside.ConcavityPixel(-90, Bend::Left);
        }
        if (upperDip && lowerDip)
            run.PushRatio(DeltaX(upperDip, lowerDip), ContourWidth(upperPiece));
        else
            run.PushUndefined();

        const auto upperLeft = upperPiece.ExtremePixel(-170);
        const auto upperRight = upperPiece.ExtremePixel(-10);
        const auto lowerRight = upperPiece.ExtremePixel(10);
        const auto lowerLeft = upperPiece.ExtremePixel(170);
        const auto bottomRight = upperPiece.ExtremePixel(80);
        const auto topLeft = upperPiece.ExtremePixel(-100);
        run.PushRatio(DeltaY(upperLeft, upperRight), ContourWidth(upperPiece));
        run.PushRatio(DeltaY(lowerLeft, lowerRight), ContourWidth(upperPiece));
        run.PushRatio(DeltaX(lowerRight, bottomRight), ContourWidth(upperPiece));
        run.PushRatio(DeltaX(topLeft, upperLeft), ContourWidth(upperPiece));
    } else {
        run.PushUndefined(6);
    }
    return true;
}

// Outside italic type, two upper pieces apart are the first reading. A single upper piece over the lowest one gives the
// stroke down from the middle of the top, a thin one being the first reading, how far apart its dips lie and the
// slopes and insets of its ends.
void RuleA3428(CDiffRun& run) {
    const auto rightTop = run.Extreme(-60);
    const auto leftTop = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (!run.IsItalic() && !rightTop.SameContour(leftTop) &&
        // Never false: the two tops lie on different pieces, so they cannot both lie on the bottom's.
        (!rightTop.SameContour(bottom) || !leftTop.SameContour(bottom)))
        return run.FirstWins();

    if (!PushUpperPieceStrokeAndEnds(run, rightTop, leftTop, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// Whether the two tops lie on one piece, and for a low, wide piece at the upper right the dip in its top, in pens.
void RuleA3429(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto leftTop = run.Extreme(-100);
    const auto rightTop = run.Extreme(-75);
    run.PushFlag(leftTop.SameContour(rightTop));
    const CConnectedContour rightPiece = ContourOf(rightTop);
    if (const auto top = Between(rightPiece.ExtremePixel(-100), rightPiece.ExtremePixel(-75));
        ContourHeight(rightPiece) < run.Height() * 358_fx && ContourWidth(rightPiece) > run.PenWidth() * 1280_fx && top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

void PushPieceFallAndTopDip(CDiffRun& run, const CConnectedContour& piece, const CImageRect& box) {
    const auto upperLeft = piece.ExtremePixelInRect(-110, box.LeftHalf());
    const auto pieceLeft = piece.ExtremePixelInRect(-170, box.TopHalf());
    run.PushRatio(DeltaY(pieceLeft, upperLeft), ContourHeight(piece));
    run.PushRatio(DeltaX(upperLeft, pieceLeft), ContourWidth(piece));
    if (const auto top = Between(piece.ExtremePixel(-135), piece.ExtremePixel(-45)))
        run.PushRatio(top.MaxConcavityDepth(90), ContourHeight(piece));
    else
        run.PushUndefined();
}

// The large holes of the piece of the left half's lower left; for a tall one that holds neither top of the right half
// nor of the left, how its upper left falls off to its left end, the dip in its top and the bay from the right in its
// upper left.
void RuleA3430(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const CConnectedContour piece = ContourOf(leftBottom);
    run.PushCount(piece.HoleCount(3_px));
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);

    if (!leftBottom.SameContour(rightTop) && !leftTop.SameContour(rightTop) &&
        ContourHeight(piece) > run.Height() * 512_fx) {
        const CImageRect box = piece.BoundingRect();
        PushPieceFallAndTopDip(run, piece, box);
        const auto leftColumnsTop = piece.ExtremePixelInRect(-100, box.SubRect(0_fx, 0_fx, 512_fx, 1024_fx));
        const auto leftColumnsBottom = piece.ExtremePixelInRect(110, box.SubRect(0_fx, 0_fx, 512_fx, 563_fx));
        if (const auto leftSide = Between(leftColumnsBottom, leftColumnsTop);
            leftSide && BoxWidth(leftSide) < ContourWidth(piece) * 440_fx)
            run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

namespace {

constexpr CDiffSlot Rows[] = {
    {3418, RuleA3418, 10}, {3419, DistancesThenWeights},   {3420, RuleA3420, 6},  {3421, RuleA3421, 9},
    {3422, RuleA3422, 14}, {3423, RuleA3423, 9},           {3424, RuleA3424, 6},  {3425, ScoreDistancesWeights},
    {3426, RuleA3426, 10}, {3427, DistancesThenOwnRaster}, {3428, RuleA3428, 13}, {3429, RuleA3429, 7},
    {3430, RuleA3430, 12},
};

}  // namespace

extern constexpr CDiffTable RulesA3418To3430 = Rows;

}  // namespace Draveth::Rules
