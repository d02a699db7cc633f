#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

// The bay under the stroke that runs from the right part's upper left down to where a slanting ray from the top right
// meets ink, whether the upper left and the top of the right part are one low piece, the shape of the low piece at the
// top, and how far right the top's right end lies of its left end when the top is right of the left part.
void RuleA3482(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const auto upperLeft = run.Extreme(run.Region(542_fx, 0_fx, 1024_fx, 1024_fx), -150);
    const auto top = run.Extreme(run.Region(542_fx, 0_fx, 1024_fx, 1024_fx), -80);
    const auto slantHit = run.Hit(run.ImageRect().TopSide().PointAt(921_fx), 110);
    const auto underTop = Between(upperLeft, slantHit);
    if (underTop)
        run.PushRatio(underTop.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();

    if (ContourHeight(ContourOf(upperLeft)) < 358_fx * run.Height() &&
        ContourHeight(ContourOf(top)) < 358_fx * run.Height())
        run.PushFlag(upperLeft.SameContour(top));
    else
        run.PushUndefined();

    const auto topPiece = ContourOf(top);
    const auto topSide = Between(topPiece.ExtremePixel(-170), topPiece.ExtremePixel(-10));
    if (ContourHeight(topPiece) < 440_fx * run.Height() && ContourHeight(topPiece) > 1_px &&
        topPiece.ContainsPixel(upperLeft) && topSide) {
        run.PushRatio(topSide.ConcavityDepth(90, Bend::Left), ContourHeight(topPiece));
        const auto leftTop = topPiece.ExtremePixel(-100);
        const auto rightTop = topPiece.ExtremePixel(-80);
        const CFixedNumber width = Max(ContourWidth(topPiece), 1_px);
        run.PushRatio(DeltaX(rightTop, leftTop), width);
        const auto notch = topSide.ConcavityPixel(-90, Bend::Right);
        if (!notch)
            run.PushUndefined();
        else
            run.PushRatio(Abs(DeltaX(notch, topPiece.BoundingRect().Center())), width);
    } else {
        run.PushUndefined(3);
    }

    const auto summit = run.Extreme(-95);
    if (FromLeft(run.ImageRect(), summit) <= 440_fx * run.Width())
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(run.Extreme(-87), summit), run.PenWidth());
}

// Where the right half's lower right lies against the lower half's right, whether rays come out of the right half's
// bottom and top onto their own pieces, the shape of a low piece at the top of the right half apart from its bottom,
// and the dents of the bottom's piece when it stands apart from the left.
void RuleA3483(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    run.PushRatio(DeltaY(rightBottom, lowerRight), innerWidth);
    run.PushRatio(DeltaX(lowerRight, rightBottom), innerWidth);

    const auto rightTop = run.Extreme(run.RightHalf(), -95);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto upFromBottom = run.Exit(bottom, -90);
    // Never true: the right half holds ink, its bottom having been measured above, so its lowest pixel is ink, and a
    // ray from ink comes out of it, the frame keeping paper all round the ink.
    if (!upFromBottom)
        run.PushUndefined();
    else
        run.PushFlag(bottom.SameContour(upFromBottom));

    const bool topOnBottom = rightTop.SameContour(bottom);
    if (topOnBottom) {
        const auto downFromTop = run.Exit(rightTop, 90);
        // Never true: the right top lies on a piece, so it is ink, and a ray from ink comes out of it.
        if (!downFromTop)
            run.PushUndefined();
        else
            run.PushFlag(rightTop.SameContour(downFromTop));
    } else {
        run.PushUndefined();
    }

    if (topOnBottom) {
        run.PushUndefined(3);
    } else {
        const auto topPiece = ContourOf(rightTop);
        const CFixedNumber pieceHeight = ContourHeight(topPiece);
        if (pieceHeight <= 2_px || pieceHeight >= 409_fx * run.Height()) {
            run.PushUndefined(3);
        } else {
            run.PushRatio(topPiece.HullDeviation(NoThreshold), pieceHeight);
            run.PushFlag(topPiece.HasHoles());
            const auto pieceBottom = Between(topPiece.ExtremePixel(0), topPiece.ExtremePixel(180));
            if (pieceBottom)
                run.PushRatio(pieceBottom.MaxConcavityDepth(-90), pieceHeight);
            else
                run.PushUndefined();
        }
    }

    const auto leftmost = run.Extreme(180);
    if (topOnBottom || leftmost.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const auto bottomPiece = ContourOf(bottom);
        const auto leftSide = Between(bottomPiece.ExtremePixel(135), bottomPiece.ExtremePixel(-135));
        if (leftSide)
            run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), ContourWidth(bottomPiece));
        else
            run.PushUndefined();
        const auto rightSide = Between(bottomPiece.ExtremePixel(-45), bottomPiece.ExtremePixel(45));
        if (rightSide)
            run.PushRatio(rightSide.MaxConcavityDepth(180), ContourWidth(bottomPiece));
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The bay under the top of the right part when it is wide, the width of a low piece at the right and how far it lies
// in from the left, how far in from the left the left part's top lies, and the bay from the top left band to the
// right part's top.
void RuleA3485(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto rightPartTop = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -100);
    const auto top = Between(rightPartTop, rightTop);
    if (top && BoxWidth(top) > 215_fx * run.Width())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1_px);
    else
        run.PushUndefined();

    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) >= 358_fx * run.Height() || ContourHeight(piece) <= 1_px || ContourWidth(piece) <= 1_px) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(ContourWidth(piece), run.Width());
        if (ContourWidth(piece) <= 1740_fx * run.PenWidth() ||
            run.FromInkLeft(piece.BoundingRect().TopLeft()) <= 440_fx * run.Width()) {
            run.PushUndefined();
        } else {
            const auto pieceLeft = piece.ExtremePixel(-110);
            const auto pieceRight = piece.ExtremePixel(-70);
            run.PushRatio(DeltaX(pieceRight, pieceLeft), ContourWidth(piece));
        }
    }

    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    run.PushRatio(run.FromInkLeft(leftTop), run.Width());

    const auto topBandLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), 110);
    const auto toRightTop = Between(topBandLeft, rightPartTop);
    if (toRightTop)
        run.PushRatio(toRightTop.ConcavityDepth(50, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Which of the left part's top, the lower left and the right part's top lie on one piece, the width of a low piece at
// the right and how far in from the right it lies, the bay between the two tops at the right, and how far down the top
// half's upper right lies.
void RuleA3486(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    run.PushFlag(leftTop.SameContour(run.Extreme(150)));
    const auto rightPartTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -110);
    run.PushFlag(leftTop.SameContour(rightPartTop));

    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) >= 358_fx * run.Height())
        run.PushUndefined();
    else
        run.PushRatio(ContourWidth(piece), run.Width());
    run.PushRatio(run.FromInkRight(rightTop), run.Width());

    const auto top = Between(rightPartTop, rightTop);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), -10);
    run.PushRatio(run.FromInkTop(upperRight), run.Width());
}

// Whether the upper left and the upper left of the lower half lie on one stretch.
void RuleA3487(CDiffRun& run) {
    run.PushPair(SecondRasterThenDistances);
    const auto upperLeft = run.Extreme(-130);
    const auto lowerUpperLeft = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -130);
    run.PushFlag(Between(lowerUpperLeft, upperLeft).HasContour());
}

// Whether the lower left and the upper left of the top left corner are joined and how wide that stretch is, and how
// far in from the left the bay of the top lies.
void RuleA3488(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto cornerLow = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 512_fx), 120);
    const auto cornerHigh = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 307_fx), -120);
    const auto corner = Between(cornerLow, cornerHigh);
    run.PushFlag(corner.HasContour());
    if (corner)
        run.PushRatio(BoxWidth(corner), run.Width());
    else
        run.PushUndefined();

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    const auto notch = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (notch)
        run.PushRatio(FromLeft(run.ImageRect(), notch), run.Width());
    else
        run.PushUndefined();
}

// The dents and the tilt of a piece at the top that stands apart from the right and the left, and where the corner of
// the upper right quarter lies against the right part's top.
void RuleA3489(CDiffRun& run) {
    PushTopPieceAndCorner(run);
    run.PushPair(DistancesAroundPairScore);
}

constexpr CDiffSlot Rows[] = {
    {3482, RuleA3482, 13}, {3483, RuleA3483, 13}, {3484, SecondRasterThenDistances},
    {3485, RuleA3485, 10}, {3486, RuleA3486, 11}, {3487, RuleA3487, 7},
    {3488, RuleA3488, 9},  {3489, RuleA3489, 9},
};

extern constexpr CDiffTable RulesA3482To3489 = Rows;

}  // namespace Draveth::Rules
