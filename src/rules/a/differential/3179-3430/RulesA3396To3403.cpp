#include <cstdlib>

#include "rules/a/differential/3179-3430/TopsJoin.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

void PushLowUpperPiece(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    const CConnectedContour upperPiece = ContourOf(upperLeft);
    const CFixedNumber lowBound = run.Height() * 337_fx;

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && ContourHeight(upperPiece) > 1_px &&
        ContourWidth(upperPiece) > 1_px && ContourHeight(upperPiece) < lowBound) {
        run.PushRatio(ContourHeight(upperPiece), ContourWidth(upperPiece));
        const auto pieceLeft = upperPiece.ExtremePixel(180);
        const auto pieceRight = upperPiece.ExtremePixel(0);
        const auto upperSide = Between(pieceLeft, pieceRight);
        const auto underside = Between(pieceRight, pieceLeft);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && underside && upperSide.ConcavityDepth(90, Bend::Left) > 0_fx &&
            underside.ConcavityDepth(-90, Bend::Left) > 0_fx) {
            const auto lowerDip = underside.ConcavityPixel(-90, Bend::Left);
            const auto upperDip = upperSide.ConcavityPixel(90, Bend::Left);
            run.PushRatio(DeltaX(upperDip, lowerDip), ContourWidth(upperPiece));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && ContourHeight(upperPiece) > 1_px &&
        ContourHeight(upperPiece) < lowBound)
        run.PushRatio(upperPiece.ExtentAlong(-45) + 1_px, upperPiece.ExtentAlong(45) + 1_px);
    else
        run.PushUndefined();
}

// For a low piece holding both upper corners, its proportions and how far the dip in its underside lies from the one
// in its top; for a low piece at the upper left alone, its lean; then, for a low piece in the top rows, its width
// below its upper right and how low its right end lies, in pens; and where the top of the left half lies.
void RuleA3396(CDiffRun& run) {
    PushLowUpperPiece(run);
    run.PushPair(DistancesThenWeights);

    const auto topRowsRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), -35);
    CConnectedContour topPiece;
    if (topRowsRight)
        topPiece = ContourOf(topRowsRight);
    if (topPiece && ContourHeight(topPiece) < run.Height() * 358_fx) {
        const auto pieceLowerRight = topPiece.ExtremePixel(75);
        run.PushRatio(DeltaX(topRowsRight, pieceLowerRight), run.PenWidth());
        const auto pieceRight = topPiece.ExtremePixel(-10);
        run.PushRatio(FromTop(topPiece.BoundingRect(), pieceRight), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -95);
    run.PushRatio(run.FromInkLeft(leftTop), run.Width());
}

// The dent and the bay from above of the stretch from the upper half's lower right to the left half's lower left; where
// the lower half's right end lies from the right half's lower right; the height in letter heights; and, for a tall
// piece apart from both tops, the bays of the stroke that a ray from its left side meets.
void RuleA3397(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto upperBottom = run.Extreme(run.TopHalf(), 80);
    const auto stretch = Between(upperBottom, leftBottom);
    const CFixedNumber innerHeight = run.Height() - 1_px;
    const CFixedNumber innerWidth = run.Width() - 1_px;

    if (stretch) {
        run.PushRatio(stretch.HullDeviation(Bend::Right), innerHeight);
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), innerHeight);
        const auto rightBottom = run.Extreme(run.RightHalf(), 80);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
        run.PushRatio(DeltaX(lowerRight, rightBottom), innerWidth);
        run.PushRatio(DeltaY(rightBottom, lowerRight), innerWidth);
    } else {
        run.PushUndefined(4);
    }

    run.PushRatio(run.Height() - 1_px, run.LetterHeight());

    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    CConnectedContour lowerPiece;
    if (!leftTop.SameContour(leftBottom) && !rightTop.SameContour(leftBottom))
        lowerPiece = ContourOf(leftBottom);
    if (lowerPiece && ContourHeight(lowerPiece) > run.Height() * 512_fx) {
        const CImagePoint start = lowerPiece.OuterRect().LeftSide().PointAt(307_fx);
        const auto strokeIn = run.Hit(start, 0);
        const auto strokeOut = run.Exit(start, 0);
        if (const auto stroke = Between(strokeIn, strokeOut))
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Right) + stroke.ConcavityDepth(180, Bend::Right),
                          run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Where the top toward the upper right lies from the middle column; for the pieces over a tall lowest one, how low
// their left end lies, the strokes right of the left one, its dent, the dips in their top and underside and their
// height. Two like pieces side by side at one level, among three, are the first reading.
void RuleA3398(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto rightTop = run.Extreme(-80);
    run.PushRatio(DeltaX(rightTop, run.Center()), run.Width());

    const CConnectedContour lowestPiece = ContourOf(bottom);
    const CMultipleContourParts others = OtherOuterContours(lowestPiece);
    if (ContourHeight(lowestPiece) > run.Height() * 614_fx && others &&
        DeltaY(lowestPiece.ExtremePixel(-90), others.ExtremePixel(-90)) > run.PenWidth() &&
        DeltaY(others.ExtremePixel(90), others.ExtremePixel(-90)) < run.Height() * 307_fx) {
        const auto othersLeft = others.ExtremePixel(-170);
        const CConnectedContour leftPiece = ContourOf(others.ExtremePixel(170));
        const CConnectedContour rightPiece = ContourOf(others.ExtremePixel(10));

        if (ContourHeight(leftPiece) > 1_px) {
            run.PushRatio(DeltaY(othersLeft, rightTop), ContourWidth(leftPiece));
            run.PushCount(run.RayCrossings({leftPiece.BoundingRect().Center(), 0}));
        } else {
            run.PushUndefined(2);
        }

        const int pieceCount = run.CountContours(1_px);
        if (pieceCount == 2) {
            run.PushRatio(leftPiece.HullDeviation(2_px), ContourWidth(leftPiece));
        } else {
            run.PushUndefined();
            if (pieceCount == 3) {
                const auto rightPieceTop = rightPiece.ExtremePixel(-90);
                const auto leftPieceTop = leftPiece.ExtremePixel(-90);
                if (Abs(DeltaY(rightPieceTop, leftPieceTop)) <= 1_px &&
                    std::abs(leftPiece.ContourHeight() - rightPiece.ContourHeight()) <= 1 &&
                    std::abs(leftPiece.ContourWidth() - rightPiece.ContourWidth()) <= 1)
                    return run.FirstWins();
            }
        }

        const auto roundTheRight = Between(others.ExtremePixel(-150), others.ExtremePixel(150));
        CContourPixel roundDip;
        if (roundTheRight)
            roundDip = roundTheRight.ConcavityPixel(90, Bend::Left);
        if (roundDip)
            run.PushRatio(Abs(DeltaX(roundDip, run.Center())), run.PenWidth());
        else
            run.PushUndefined();

        const auto underside = Between(others.ExtremePixel(50), others.ExtremePixel(130));
        CContourPixel lowerDip;
        if (underside)
            lowerDip = underside.ConcavityPixel(-90, Bend::Left);
        if (lowerDip)
            run.PushRatio(Abs(DeltaX(lowerDip, run.Center())), run.PenWidth());
        else
            run.PushUndefined();

        run.PushRatio(BoxHeight(others), run.PenWidth());
    } else {
        run.PushUndefined(6);
    }
    run.PushPair(DistancesThenWeights);
}

// Two low marks apart over a tall piece, among three, are the first reading.
void RuleA3399(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(3_px) == 3 &&
        run.IsLower(ContourOf(upperLeft), 307_fx) && run.IsLower(ContourOf(upperRight), 307_fx) &&
        run.IsTaller(ContourOf(bottom), 614_fx))
        return run.FirstWins();
    run.PushPair(Weights);
}

// How much lower the upper left of the left half lies than the upper right of the right half; two low marks over a
// tall piece in the lower half are the first reading; a single upper piece gives its slope and its proportions.
void RuleA3401(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(run.BottomHalf(), 90);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Width() - 1_px);

    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !bottom.SameContour(upperRight) &&
        run.IsLower(ContourOf(upperLeft), 307_fx) && run.IsLower(ContourOf(upperRight), 307_fx) &&
        run.IsTaller(ContourOf(bottom), 614_fx))
        return run.FirstWins();

    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(upperLeft);
        const auto pieceRight = upperPiece.ExtremePixel(5);
        const auto pieceLeft = upperPiece.ExtremePixel(175);
        run.PushRatio(DeltaY(pieceLeft, pieceRight), ContourWidth(upperPiece));
        run.PushRatio(ContourHeight(upperPiece), ContourWidth(upperPiece));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the tops toward the upper left and the upper right lie on one piece, and the two near the top; how far the
// dip between the first two lies from the middle of the top piece and how deep it is; how far the dip in that piece's
// underside lies from its middle; and how far apart the two dips lie.
void RuleA3402(CDiffRun& run) {
    const auto [leftTop, rightTop] = PushWhetherTopsJoin(run);

    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    const CImageRect pieceBox = topPiece.BoundingRect();
    auto upperDip = run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -90);
    auto lowerDip = upperDip;
    const auto between = Between(leftTop, rightTop);

    if (between && between.ConcavityPixel(90, Bend::Left)) {
        upperDip = between.ConcavityPixel(90, Bend::Left);
        run.PushRatio(Abs(DeltaX(upperDip, pieceBox.Center())), run.PenWidth());
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto underside = Between(topPiece.ExtremePixel(30), topPiece.ExtremePixel(150));
    if (ContourHeight(topPiece) < run.Height() * 440_fx && underside && underside.ConcavityPixel(-90, Bend::Left)) {
        lowerDip = underside.ConcavityPixel(-90, Bend::Left);
        run.PushRatio(Abs(DeltaX(lowerDip, pieceBox.Center())), run.PenWidth());
    } else {
        run.PushUndefined();
    }

    if (lowerDip && upperDip)
        run.PushRatio(DeltaX(upperDip, lowerDip), 1_px);
    else
        run.PushUndefined();
}

void PushArchesOfUpperEnds(CDiffRun& run, COthersOf othersOf) {
    auto rightTop = run.Extreme(-60);
    auto leftTop = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (run.CountContours(0_px) == 3) {
        // Never false: three outer contours were counted, so at least two are left without that of the bottom.
        if (const CMultipleContourParts others = othersOf(ContourOf(bottom))) {
            rightTop = others.ExtremePixel(-60);
            leftTop = others.ExtremePixel(-120);
        }
    }

    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-100);
    // Never false, `BoxWidth(top) > 0_fx`: two extremes that both point upwards are one pixel only when the stretch
    // between them is not there, and are otherwise in two columns, the higher pixel of a column reaching further.
    if (const auto top = Between(topLeft, topRight); top && BoxWidth(top) > 0_fx)
        run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    else
        run.PushUndefined();

    if (LieOnThreePieces(rightTop, leftTop, bottom))
        return run.FirstWins();

    CConnectedContour upperPiece;
    if (rightTop.SameContour(leftTop) && !rightTop.SameContour(bottom))
        upperPiece = ContourOf(rightTop);
    if (upperPiece && ContourWidth(upperPiece) >= run.PenWidth() * 1536_fx) {
        const auto upperSide = Between(leftTop, rightTop);
        const auto underside = Between(rightTop, leftTop);
        if (upperSide)
            run.PushRatio(upperSide.ChordDeviationPos(), run.PenWidth());
        else
            run.PushUndefined();
        if (underside)
            run.PushRatio(underside.MaxConcavityDepth(-90), run.PenWidth());
        else
            run.PushUndefined();
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && underside) {
            run.PushRatio(underside.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), run.PenWidth());
            const auto upperSideDip = upperSide.ConcavityPixel(90, Bend::Left);
            const auto undersideDip = underside.ConcavityPixel(-90, Bend::Left);
            if (upperSideDip && undersideDip && DeltaY(upperSideDip, undersideDip) == 0_fx && run.PenWidth() > 2_px &&
                ContourHeight(upperPiece) >= run.PenWidth())
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// How far apart the two upper tops lie; three pieces apart are the first reading. For a wide upper piece over the
// lowest one, the sag of its top, the deepest bend of its underside and how much deeper that is than the deepest bend
// of its top; the two bends at one level in a piece not thinner than the pen are the first reading.
void RuleA3403(CDiffRun& run) {
    PushArchesOfUpperEnds(run, OtherOuterContours);
}

namespace {

constexpr CDiffSlot Rows[] = {
    {3396, RuleA3396, 13},           {3397, RuleA3397, 13}, {3398, RuleA3398, 14}, {3399, RuleA3399, 4, Sight::Blind},
    {3400, DistancesThenEachWeight}, {3401, RuleA3401, 10}, {3402, RuleA3402, 13}, {3403, RuleA3403, 11},
};

}  // namespace

extern constexpr CDiffTable RulesA3396To3403 = Rows;

}  // namespace Draveth::Rules
