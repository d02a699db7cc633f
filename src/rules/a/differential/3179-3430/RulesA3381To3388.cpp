#include "rules/a/differential/3179-3430/MarksOverHalves.h"
#include "rules/a/differential/3179-3430/TopsJoin.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Like the marks over the halves of 3373, with steeper tops, the spread set against the width between the ink's outer
// columns, the bays of the piece in its heights and only pieces longer than three pixels counted.
void RuleA3381(CDiffRun& run) {
    PushMarksOverHalves(
        run,
        {.leftDirection = -110, .rightDirection = -70, .widthTrim = 1_px, .baysPerHeight = true, .pieceSize = 3_px});
}

// Whether there are two pieces; for a low piece at the top, the dip in its top, the bays and sag of its upper side and
// the bends of the two shoulders beside the dip, then the dip in its underside, the bays and bulge of that side.
void RuleA3382(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.CountContours(3_px) == 2);

    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    if (ContourHeight(topPiece) >= run.Height() * 307_fx)
        return run.PushUndefined(10);

    const auto upperRight = topPiece.ExtremePixel(-10);
    const auto upperLeft = topPiece.ExtremePixel(-170);
    const auto upperSide = Between(upperLeft, upperRight);
    const auto lowerLeft = topPiece.ExtremePixel(170);
    const auto lowerRight = topPiece.ExtremePixel(10);
    const auto underside = Between(lowerRight, lowerLeft);
    const CImageRect pieceBox = topPiece.BoundingRect();

    CContourPixel upperDip;
    if (upperSide)
        upperDip = upperSide.ConcavityPixel(-90, Bend::Right);
    if (upperDip) {
        run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Right), Max(ContourHeight(topPiece), 1_px));
        run.PushRatio(FromLeft(pieceBox, upperDip), Max(ContourWidth(topPiece), 1_px));
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(upperSide.ChordDeviationPos(), run.PenWidth());
        const auto leftOfTop = upperSide.ExtremePixel(-91);
        const auto pieceLeft = topPiece.ExtremePixel(-170);
        if (const auto leftShoulder = Between(pieceLeft, leftOfTop))
            run.PushRatio(leftShoulder.ChordDeviationNeg() + leftShoulder.ChordDeviationPos(), run.PenWidth());
        else
            run.PushUndefined();
        const auto pieceRight = topPiece.ExtremePixel(-10);
        const auto rightOfTop = upperSide.ExtremePixel(-89);
        if (const auto rightShoulder = Between(rightOfTop, pieceRight))
            run.PushRatio(rightShoulder.ChordDeviationNeg() + rightShoulder.ChordDeviationPos(), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(6);
    }

    CContourPixel lowerDip;
    if (underside)
        lowerDip = underside.ConcavityPixel(-90, Bend::Left);
    if (lowerDip) {
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), Max(1_px, ContourHeight(topPiece)));
        const auto slantedDip = underside.ConcavityPixel(-95, Bend::Left);
        run.PushRatio(FromLeft(pieceBox, slantedDip), Max(1_px, ContourWidth(topPiece)));
        run.PushRatio(underside.ConcavityDepth(90, Bend::Right), run.PenWidth());
        run.PushRatio(underside.ChordDeviationNeg(), run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
}

// Settles the pair by the piece of the lower left and the piece at the top: four pieces with a flat, very wide lower
// left one are the second reading; a low, wide top piece with straight arcs the first, a low one with sagging arcs the
// second. Any other image gets no features.
void RuleA3383(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(130);
    const CConnectedContour lowerLeftPiece = ContourOf(lowerLeft);
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();

    if (run.CountContours(2_px) == 4) {
        const auto pieceUpperLeft = lowerLeftPiece.ExtremePixel(-135);
        const auto pieceUpperRight = lowerLeftPiece.ExtremePixelInRect(
            -45, lowerLeftPiece.BoundingRect().SubRect(716_fx, 0_fx, 1024_fx, 1024_fx));
        if (DeltaY(pieceUpperRight, pieceUpperLeft) < height * 153_fx && ContourWidth(lowerLeftPiece) > width * 890_fx)
            return run.SecondWins();
    }

    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    run.PushRatio(ContourWidth(topPiece), width);

    const auto leftOfTop = topPiece.ExtremePixel(-95);
    const auto pieceLeft = topPiece.ExtremePixel(-175);
    const auto leftArc = Between(pieceLeft, leftOfTop);
    const auto pieceRight = topPiece.ExtremePixel(-5);
    const auto rightOfTop = topPiece.ExtremePixel(-85);
    const auto rightArc = Between(rightOfTop, pieceRight);

    if (ContourHeight(topPiece) < height * 440_fx && ContourWidth(topPiece) > width * 409_fx && leftArc && rightArc &&
        leftArc.ChordDeviationPos() + leftArc.ChordDeviationNeg() + rightArc.ChordDeviationNeg() +
                rightArc.ChordDeviationPos() <
            width * 71_fx)
        return run.FirstWins();
    if (ContourHeight(topPiece) < height * 440_fx && leftArc && rightArc &&
        leftArc.ChordDeviationPos() + rightArc.ChordDeviationPos() > width * 153_fx)
        return run.SecondWins();
    run.NoScore();
}

// Whether the tops toward the upper left and the upper right lie on one piece, and the two near the top; the bay from
// below between the first two; for a low piece at the top, how far the dip in its top lies from its middle column and
// how low its upper right lies; and how far apart two tops lie.
void RuleA3384(CDiffRun& run) {
    const auto [leftTop, rightTop] = PushWhetherTopsJoin(run);

    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    const auto between = Between(leftTop, rightTop);
    if (between && between.ConcavityPixel(90, Bend::Left))
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto pieceLeft = topPiece.ExtremePixel(150);
    const auto pieceRight = topPiece.ExtremePixel(30);
    const auto upperSide = Between(pieceRight, pieceLeft);
    const CImageRect pieceBox = topPiece.BoundingRect();
    CContourPixel dip;
    if (ContourHeight(topPiece) < run.Height() * 440_fx && upperSide)
        dip = upperSide.ConcavityPixel(-90, Bend::Left);
    if (dip) {
        run.PushRatio(Abs(DeltaX(dip, pieceBox.Center())), run.PenWidth());
        const auto pieceUpperRight = topPiece.ExtremePixel(-21);
        run.PushRatio(FromTop(pieceBox, pieceUpperRight), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-70);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
}

// How far apart the tops of the halves lie; for a piece at the upper left above the lowest one, where its right end
// lies from the right top and the bays of its top against its underside.
void RuleA3385(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());

    const auto bottom = run.Extreme(90);
    if (!leftTop.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(leftTop);
        const auto pieceRight = upperPiece.ExtremePixel(-10);
        run.PushRatio(DeltaX(pieceRight, rightTop), run.Width());
        run.PushRatio(DeltaY(pieceRight, rightTop), run.Width());
        const auto pieceLeft = upperPiece.ExtremePixel(-170);
        const auto underside = Between(pieceRight, pieceLeft);
        const auto upperSide = Between(pieceLeft, pieceRight);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && upperSide && BoxWidth(underside) > 1_px)
            run.PushRatio(underside.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), BoxWidth(underside));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// The large holes of the lowest piece; when it stands apart from both tops and is tall, how its upper left falls off to
// its left end, and the bay from below across its upper left. In bold type a bay deeper than half the piece is the
// first reading.
void RuleA3386(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const CConnectedContour lowestPiece = ContourOf(bottom);
    run.PushCount(lowestPiece.HoleCount(3_px));
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);

    if (!bottom.SameContour(leftTop) && !bottom.SameContour(rightTop) &&
        ContourHeight(lowestPiece) > run.Height() * 512_fx) {
        const CImageRect pieceBox = lowestPiece.OuterRect();
        const auto upperLeft = lowestPiece.ExtremePixelInRect(-120, pieceBox.LeftHalf());
        const auto pieceLeft = lowestPiece.ExtremePixelInRect(-170, pieceBox.TopHalf());
        run.PushRatio(DeltaY(pieceLeft, upperLeft), ContourHeight(lowestPiece));
        run.PushRatio(DeltaX(upperLeft, pieceLeft), run.Width());
        const auto upperRight = lowestPiece.ExtremePixel(-60);
        if (const auto upperSide = Between(upperLeft, upperRight)) {
            if (run.IsBold() && upperSide.MaxConcavityDepth(90) > ContourHeight(lowestPiece) * 512_fx)
                return run.FirstWins();
            run.PushRatio(upperSide.MaxConcavityDepth(90), ContourHeight(lowestPiece));
            if (upperSide.MaxConcavityDepth(90) > ContourHeight(lowestPiece) * 512_fx)
                run.PushRatio(Pixels(upperSide.MaxConcavityOpening(90)), ContourHeight(lowestPiece));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

// A small mark at the upper left apart from the rest is the first reading; a piece that holds both upper tops gives
// its proportions and how far its left end lies from the middle column; then how the upper left top lies from the left
// end of the upper half.
void RuleA3387(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 180);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);

    if (!rightTop.SameContour(leftTop) && !leftTop.SameContour(lowerLeft)) {
        const CConnectedContour mark = ContourOf(leftTop);
        if (ContourHeight(mark) > 1_px && ContourWidth(mark) > 1_px && ContourHeight(mark) < run.Height() * 307_fx)
            return run.FirstWins();
    }

    if (rightTop.SameContour(leftTop) && !leftTop.SameContour(lowerLeft)) {
        const CConnectedContour upperPiece = ContourOf(leftTop);
        run.PushRatio(ContourHeight(upperPiece), ContourWidth(upperPiece));
        const auto pieceLeft = upperPiece.ExtremePixel(180);
        run.PushRatio(DeltaX(pieceLeft, run.Center()), ContourWidth(upperPiece));
    } else {
        run.PushUndefined(2);
    }

    const auto upperLeftTop = run.Extreme(run.LeftHalf(), -110);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeftTop, upperLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(upperLeft, upperLeftTop), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// How many strokes lie left of a small piece at the upper right, the number of pieces, and how the lower left of the
// left half lies from the left end of the lower half.
void RuleA3388(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 0);
    if (!rightTop.SameContour(lowerRight)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        if (ContourHeight(upperPiece) > 1_px && ContourHeight(upperPiece) < ContourHeight(lowerPiece) * 512_fx)
            run.PushCount(run.RayCrossings({upperPiece.OuterRect().Center(), 180}));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(1_px));

    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(leftBottom, lowerLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftBottom, lowerLeft), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

namespace {

constexpr CDiffSlot Rows[] = {
    {3381, RuleA3381, 12}, {3382, RuleA3382, 18}, {3383, RuleA3383, 0},  {3384, RuleA3384, 13},
    {3385, RuleA3385, 11}, {3386, RuleA3386, 12}, {3387, RuleA3387, 11}, {3388, RuleA3388, 11},
};

}  // namespace

extern constexpr CDiffTable RulesA3381To3388 = Rows;

}  // namespace Draveth::Rules
