#include <algorithm>
#include <cstdlib>

#include "rules/kit/DiffRun.h"
#include "rules/shared/StrokeDownFromTop.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

// Whether there are three pieces. Three pieces at the upper left, the upper right and the bottom, or a straight stretch
// running leftwards from the right half's lower right to the upper half's, are the first reading.
void RuleA3390(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(3_px) == 3)
        return run.FirstWins();
    const auto rightLower = run.Extreme(run.RightHalf(), 80);
    const auto upperLower = run.Extreme(run.TopHalf(), 80);
    if (const auto stretch = Between(upperLower, rightLower);
        stretch && stretch.HullDeviation(Bend::Right) == 0_fx && DeltaX(upperLower, rightLower) >= run.PenWidth())
        return run.FirstWins();
    run.PushFlag(run.CountContours(2_px) == 3);
    run.PushPair(DistancesThenWeights);
}

// How far apart the two tops lie; two low marks either side of the middle column over a third piece are the first
// reading. A single upper piece over a lowest one gives its dents, proportions, slope and lean, a tall one being the
// second reading; then the number of pieces.
void RuleA3391(CDiffRun& run) {
    const auto rightTop = run.Extreme(-70);
    const auto leftTop = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());

    if (LieOnThreePieces(rightTop, leftTop, bottom)) {
        const CConnectedContour rightMark = ContourOf(rightTop);
        const CConnectedContour leftMark = ContourOf(leftTop);
        if (ContourHeight(rightMark) < run.Height() * 307_fx && ContourHeight(leftMark) < run.Height() * 307_fx &&
            DeltaX(rightMark.ExtremePixel(0), run.Center()) > 0_fx &&
            DeltaX(run.Center(), leftMark.ExtremePixel(180)) > 0_fx && run.CountContours(1_px) == 3)
            return run.FirstWins();
    }

    if (run.CountContours(1_px) == 2 && !rightTop.SameContour(bottom) && rightTop.SameContour(leftTop)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        run.PushRatio(upperPiece.HullDeviation(1_px), ContourHeight(upperPiece));
        if (ContourHeight(upperPiece) >= ContourWidth(upperPiece) * 1280_fx)
            return run.SecondWins();
        run.PushFlag(upperPiece.ContourHeight() > upperPiece.ContourWidth());
        run.PushFlag(upperPiece.ContourWidth() >= 2 * upperPiece.ContourHeight());
        const auto pieceLeft = upperPiece.ExtremePixel(-170);
        const auto pieceRight = upperPiece.ExtremePixel(-10);
        run.PushDirection(pieceLeft, pieceRight);
        run.PushRatio(upperPiece.ExtentAlong(45) + 1_px, upperPiece.ExtentAlong(135) + 1_px);
    } else {
        run.PushUndefined(5);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The bays of the outer sides of the two halves, and where the lower half's right end lies from the right half's lower
// right. Two low marks over a third piece are the first reading.
void RuleA3392(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);

    if (const auto leftSide = Between(leftBottom, leftTop))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto rightSide = Between(rightTop, rightBottom))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowerRight, rightBottom), run.Height() - 1_px);

    if (!leftTop.SameContour(rightTop) && !leftBottom.SameContour(leftTop) && !rightTop.SameContour(rightBottom) &&
        run.CountContours(1_px) == 3 && ContourHeight(ContourOf(leftTop)) < run.Height() * 307_fx &&
        ContourHeight(ContourOf(rightTop)) < run.Height() * 307_fx)
        return run.FirstWins();
    run.PushPair(Weights);
}

// Two upper pieces of like width are the first reading. A single upper piece over a lowest one gives the dent and the
// upper left of the lowest piece, the stroke down from the middle of the top, a thin one being the first reading, and
// the slope, the width between the sides and the bulge of the upper piece, in its pens.
void RuleA3393(CDiffRun& run) {
    const auto rightTop = run.Extreme(-60);
    const auto leftTop = run.Extreme(-120);
    const auto bottom = run.Extreme(90);

    if (!rightTop.SameContour(leftTop)) {
        const CConnectedContour rightPiece = ContourOf(rightTop);
        const CConnectedContour leftPiece = ContourOf(leftTop);
        if (std::abs(rightPiece.ContourWidth() - leftPiece.ContourWidth()) <
            std::min(rightPiece.ContourWidth(), leftPiece.ContourWidth()))
            return run.FirstWins();
    }

    if (rightTop.SameContour(leftTop) && !rightTop.SameContour(bottom) && run.CountContours(3_px) == 2) {
        const CConnectedContour lowestPiece = ContourOf(bottom);
        const CFixedNumber innerWidth = run.Width() - 1_px;
        run.PushRatio(lowestPiece.HullDeviation(819_fx), innerWidth);
        const CImageRect lowestBox = lowestPiece.BoundingRect();
        const auto lowestLeft = lowestPiece.ExtremePixelInRect(-170, lowestBox.TopHalf());
        const auto lowestTop = lowestPiece.ExtremePixelInRect(-100, lowestBox.LeftHalf());
        run.PushRatio(DeltaY(lowestLeft, lowestTop), innerWidth);
        run.PushRatio(DeltaX(lowestTop, lowestLeft), innerWidth);

        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CFixedNumber pen = run.PenWidthInRect(upperPiece.OuterRect());
        if (PushStrokeDownFromTop(run, pen))
            return;

        const auto upperLeft = upperPiece.ExtremePixel(-135);
        const auto upperRight = upperPiece.ExtremePixel(-45);
        const auto lowerRight = upperPiece.ExtremePixel(45);
        const auto lowerLeft = upperPiece.ExtremePixel(135);
        run.PushRatio(DeltaY(upperLeft, upperRight), pen);
        const auto upperSide = Between(upperLeft, upperRight);
        const auto underside = Between(lowerRight, lowerLeft);
        if (upperSide && underside) {
            const auto undersideTop = underside.ExtremePixel(-100);
            const auto upperSideBottom = upperSide.ExtremePixel(100);
            run.PushRatio(DeltaX(upperSideBottom, undersideTop), pen);
            const auto undersideBottom = underside.ExtremePixel(100);
            const auto upperSideTop = upperSide.ExtremePixel(-100);
            run.PushRatio(DeltaX(upperSideTop, undersideBottom), pen);
            run.PushRatio(upperSide.HullDeviation(Bend::Left), pen);
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(8);
    }
    run.PushPair(DistancesThenWeights);
}

// The pieces over a tall lowest one. Two low marks over it are the first reading; a single low, wide piece gives its
// proportions, its dent and the bays and sags of its top and underside, a flat one being the second reading and one
// pinched from above and below at one column the first. Without other pieces, the spread of the lowest piece's upper
// corners and the bay between them, a flat top being the second reading.
void RuleA3394(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const CConnectedContour lowestPiece = ContourOf(bottom);
    const CMultipleContourParts others = OtherOuterContours(lowestPiece);
    const CFixedNumber height = run.Height();

    if (others) {
        const auto othersRight = others.ExtremePixel(-60);
        const auto othersLeft = others.ExtremePixel(-120);
        const CConnectedContour rightPiece = ContourOf(othersRight);
        const CConnectedContour leftPiece = ContourOf(othersLeft);
        const auto lowestTop = lowestPiece.ExtremePixel(-90);
        const auto rightPieceBottom = rightPiece.ExtremePixel(90);
        const auto leftPieceBottom = leftPiece.ExtremePixel(90);
        if (!othersRight.SameContour(othersLeft) && ContourHeight(rightPiece) < height * 307_fx &&
            ContourHeight(leftPiece) < height * 307_fx && ContourHeight(lowestPiece) > height * 614_fx &&
            DeltaY(lowestTop, rightPieceBottom) > 0_fx && DeltaY(lowestTop, leftPieceBottom) > 0_fx)
            return run.FirstWins();

        if (othersRight.SameContour(othersLeft) && ContourHeight(leftPiece) < height * 307_fx &&
            ContourHeight(lowestPiece) > height * 614_fx && DeltaY(lowestTop, rightPieceBottom) > 0_fx &&
            rightPiece.ContourHeight() < rightPiece.ContourWidth()) {
            run.PushRatio(ContourHeight(rightPiece), ContourWidth(rightPiece));
            run.PushRatio(rightPiece.HullDeviation(), ContourWidth(rightPiece));
            const auto upperSide = Between(othersLeft, othersRight);
            const auto lowerRight = rightPiece.ExtremePixel(60);
            const auto lowerLeft = rightPiece.ExtremePixel(120);
            const auto underside = Between(lowerRight, lowerLeft);
            if (upperSide && underside) {
                if (upperSide.ChordDeviationPos() == 0_fx && underside.ChordDeviationPos() == 0_fx &&
                    upperSide.ChordDeviationNeg() == 0_fx && underside.ChordDeviationNeg() == 0_fx)
                    return run.SecondWins();
                if (upperSide.ConcavityDepth(90, Bend::Left) > 0_fx &&
                    underside.ConcavityDepth(-90, Bend::Left) > 0_fx &&
                    Abs(DeltaX(upperSide.ConcavityPixel(90, Bend::Left), underside.ConcavityPixel(-90, Bend::Left))) <=
                        2_px)
                    return run.FirstWins();
                run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left) + underside.ConcavityDepth(-90, Bend::Left),
                              ContourHeight(rightPiece));
                run.PushRatio(upperSide.ChordDeviationPos(), ContourHeight(rightPiece));
                run.PushRatio(underside.ChordDeviationPos(), ContourHeight(rightPiece));
            } else {
                run.PushUndefined(3);
            }
        } else {
            run.PushUndefined(5);
        }
    } else {
        run.PushUndefined(5);
    }

    if (!others) {
        const CImageRect lowestBox = lowestPiece.BoundingRect();
        const auto upperRight = lowestPiece.ExtremePixelInRect(-70, lowestBox.RightHalf());
        const auto upperLeft = lowestPiece.ExtremePixelInRect(-110, lowestBox.LeftHalf());
        const CFixedNumber innerWidth = run.Width() - 1_px;
        run.PushRatio(DeltaX(upperRight, upperLeft), innerWidth);
        if (const auto top = Between(upperLeft, upperRight)) {
            if (top.ChordDeviationPos() == 0_fx && top.ChordDeviationNeg() == 0_fx)
                return run.SecondWins();
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), innerWidth);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The bay from below between the tops of a character in one piece; for an upper piece over a lowest one, its ink,
// proportions and dents, a piece pinched from above and below being the first reading; two like low marks, both solid
// at their middles, are the first reading too. Then the number of pieces.
void RuleA3395(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);

    if (const auto between = Between(leftTop, rightTop); leftTop.SameContour(rightTop) &&
                                                         rightTop.SameContour(bottom) && between &&
                                                         between.ConcavityDepth(90, Bend::Left) < run.PenWidth())
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    if (leftTop.SameContour(rightTop) && !rightTop.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CImageRect box = upperPiece.OuterRect();
        const int boxArea = (box.bottom - box.top + 1) * (box.right - box.left + 1);
        // In 64 bits: the ink of a large piece times 1024 would not fit in 32.
        // Never false: a piece covers at least one pixel, and so does its box.
        if (boxArea > 0)
            run.PushNumber(
                FixedDivideWide(CFixedNumber::FromRaw(run.BlackPixelCount(box)), CFixedNumber::FromRaw(boxArea)));
        else
            run.PushUndefined();
        run.PushRatio(ContourWidth(upperPiece), ContourHeight(upperPiece));
        if (upperPiece.HullDeviation() < ContourHeight(upperPiece) * 512_fx)
            run.PushRatio(upperPiece.HullDeviation(1_px), ContourHeight(upperPiece));
        else
            run.PushUndefined();
        const auto pieceLeft = upperPiece.ExtremePixel(180);
        const auto pieceRight = upperPiece.ExtremePixel(0);
        const auto upperSide = Between(pieceLeft, pieceRight);
        const auto underside = Between(pieceRight, pieceLeft);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && underside && upperSide.ConcavityDepth(90, Bend::Left) > 0_fx &&
            underside.ConcavityDepth(-90, Bend::Left) > 0_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined(3);
    }

    if (!leftTop.SameContour(rightTop) && !leftTop.SameContour(bottom)) {
        const CConnectedContour leftMark = ContourOf(leftTop);
        const CConnectedContour rightMark = ContourOf(rightTop);
        if (ContourHeight(leftMark) < run.Height() * 307_fx && ContourHeight(rightMark) < run.Height() * 307_fx &&
            std::abs(leftMark.ContourHeight() - rightMark.ContourHeight()) <
                std::min(leftMark.ContourHeight(), rightMark.ContourHeight()) &&
            run.IsBlackAt(leftMark.OuterRect().Center()) && run.IsBlackAt(rightMark.OuterRect().Center()))
            return run.FirstWins();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

namespace {

constexpr CDiffSlot Rows[] = {
    {3389, DistancesThenWeights}, {3390, RuleA3390, 8},  {3391, RuleA3391, 14}, {3392, RuleA3392, 8},
    {3393, RuleA3393, 15},        {3394, RuleA3394, 14}, {3395, RuleA3395, 12},
};

}  // namespace

extern constexpr CDiffTable RulesA3389To3395 = Rows;

}  // namespace Draveth::Rules
