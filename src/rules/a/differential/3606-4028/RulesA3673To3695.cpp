#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3666;
DiffRule RuleA3668;

namespace {

/// For a piece at the top apart from the bottom, neither very low nor tall, the direction from its upper left to its
/// lower left; then a block.
void PushTopPieceSlant(CDiffRun& run, const CPairBlock& block) {
    const auto upperLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const CFixedNumber height = ContourHeight(piece);
        if (height <= 2048_fx || height >= run.Height() * 512_fx) {
            run.PushUndefined();
        } else {
            const auto lowerLeft = piece.ExtremePixel(110);
            if (lowerLeft.Point() == upperLeft.Point())
                run.PushUndefined();
            else
                run.PushCount(Segment(upperLeft, lowerLeft).Direction());
        }
    }
    run.PushPair(block);
}

/// For a top piece apart from the bottom: a tall one is the second reading and a wide one the first; otherwise, unless
/// it is tiny, its aspect and how its upper left side sinks, as dents or from its chord. True when it has settled.
bool SettleOrMeasureTopPiece(CDiffRun& run, int upperLeftDirection, bool fromChord) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
        return false;
    }
    const CConnectedContour piece = ContourOf(top);
    const CFixedNumber height = ContourHeight(piece);
    const CFixedNumber width = ContourWidth(piece);
    if (height > width * 2560_fx) {
        run.SecondWins();
        return true;
    }
    if (width > height * 2560_fx) {
        run.FirstWins();
        return true;
    }
    if (DiagonalOf(piece.OuterRect()) <= 3072_fx) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(height + 1024_fx, width + 1024_fx);
    const auto upperLeft = Between(piece.ExtremePixel(upperLeftDirection), piece.ExtremePixel(-45));
    if (!upperLeft)
        run.PushUndefined();
    else if (fromChord)
        run.PushRatio(upperLeft.ChordDeviationPos(), BoxWidth(upperLeft) + 1024_fx);
    else
        run.PushRatio(upperLeft.HullDeviation(Bend::Right, NoThreshold), BoxWidth(upperLeft) + 1024_fx);
    return false;
}

/// For a piece at the right half's top apart from the bottom and at least two pixels high: a piece whose lowest and
/// left pixels meet is the first reading; otherwise how far its left end lies below the top, its bays from above less
/// those from below, and if asked the bays of its lower side. True when it has settled.
bool SettleOrMeasureRightTopPiece(CDiffRun& run, bool withLowerBays) {
    const int count = withLowerBays ? 4 : 2;
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    if (rightTop.SameContour(bottom)) {
        run.PushUndefined(count);
        return false;
    }
    const CConnectedContour piece = ContourOf(rightTop);
    if (ContourHeight(piece) < 2048_fx) {
        run.PushUndefined(count);
        return false;
    }
    const auto lowest = piece.ExtremePixel(95);
    const auto leftEnd = piece.ExtremePixel(170);
    if (lowest.Point() == leftEnd.Point()) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(DeltaY(leftEnd, rightTop), Height(piece.OuterRect()));
    const auto rightEnd = piece.ExtremePixel(10);
    const auto upperSide = Between(leftEnd, rightEnd);
    const auto lowerSide = Between(rightEnd, leftEnd);
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    if (upperSide && lowerSide)
        run.PushRatio(upperSide.MaxConcavityDepth(90) - lowerSide.MaxConcavityDepth(-90), ContourHeight(piece));
    else
        run.PushUndefined();
    if (withLowerBays) {
        if (lowerSide) {
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
            run.PushRatio(lowerSide.ConcavityDepth(90, Bend::Right), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    }
    return false;
}

}  // namespace

// How far the lower left piece lies from the bottom left corner.
void RuleA3673(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    run.PushRatio(run.ContourAt(135).DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.Width());
}

// The direction in which a top piece apart from the bottom runs from its upper left to its lower left.
void RuleA3675(CDiffRun& run) {
    PushTopPieceSlant(run, DistancesPairDistanceThenWeights);
}

// For a wide bottom piece, not the whole height, with a shallow bay from above in its top: the bay seen slanting and
// where its bottom lies across the width.
void RuleA3676(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CConnectedContour piece = run.ContourAt(110);
    const auto top = Between(piece.ExtremePixel(-110), piece.ExtremePixel(-70));
    const auto bayBottom = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (ContourHeight(piece) >= run.Height() * 921_fx || ContourWidth(piece) <= run.Width() * 512_fx || !top ||
        !bayBottom || top.ConcavityDepth(90, Bend::Left) >= run.Height() * 358_fx) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(top.ConcavityDepth(50, Bend::Left), run.Height());
        run.PushRatio(FromLeft(run.ImageRect(), bayBottom), run.Width());
    }
}

// A tall top piece apart from the bottom is the second reading, a wide one the first; the aspect of one that is not
// tiny, and the dents of its upper left side.
void RuleA3677(CDiffRun& run) {
    if (SettleOrMeasureTopPiece(run, 135, false))
        return;
    run.PushPair(DistancesThenWeights);
}

// A piece at the right half's top whose lowest and left pixels meet is the first reading; how far its left end lies
// below the top and its bays from above less those from below.
void RuleA3678(CDiffRun& run) {
    if (SettleOrMeasureRightTopPiece(run, false))
        return;
    run.PushPair(DistancesThenWeights);
}

// How the right half's top lies against the left half's and the bay from below between them; for a low top piece
// apart from the bottom, a tall one being the second reading and a wide one the first, its aspect and how far its top
// swells.
void RuleA3679(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Width() - 1024_fx);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width() - 1024_fx);
    if (const auto top = Between(leftTop, rightTop))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1024_fx);
    else
        run.PushUndefined();
    const auto bottom = run.Extreme(90);
    if (leftTop.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(leftTop);
        const CFixedNumber height = ContourHeight(piece);
        const CFixedNumber width = ContourWidth(piece);
        if (height >= run.Height() * 409_fx) {
            run.PushUndefined(2);
        } else if (height > width * 2560_fx) {
            return run.SecondWins();
        } else if (width > height * 2560_fx) {
            return run.FirstWins();
        } else if (DiagonalOf(piece.BoundingRect()) <= 3072_fx) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(height, width);
            if (const auto upperSide = Between(piece.ExtremePixel(-135), piece.ExtremePixel(-45)))
                run.PushRatio(upperSide.ChordDeviationPos(), BoxWidth(upperSide) + 1024_fx);
            else
                run.PushUndefined();
        }
    }
    run.PushPair(WithoutRaster(Distances) + Weights);
}

// For a top piece lower than half the height, where its upper left lies across the width and how far it lies from
// its box's lower left corner.
void RuleA3681(CDiffRun& run) {
    run.PushPair(Weights + RasterFirstDistances);
    const CConnectedContour piece = run.ContourAt(-95);
    if (ContourHeight(piece) >= run.Height() * 512_fx) {
        run.PushUndefined(2);
    } else {
        const auto upperLeft = piece.ExtremePixel(-150);
        run.PushRatio(FromLeft(run.ImageRect(), upperLeft), run.Width());
        run.PushRatio(DistanceToBoxPoint(piece, 0_fx, 1024_fx), run.PenWidth());
    }
}

// The concavity from above across the top, and how the left half's bottom lies against the lower half's left.
void RuleA3682(CDiffRun& run) {
    if (const auto top = Between(run.Extreme(-120), run.Extreme(-60)))
        run.PushRatio(top.MaxConcavityDepth(90), run.Width() - 1024_fx);
    else
        run.PushUndefined();
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, lowerLeft), run.Width() - 1024_fx);
    run.PushRatio(DeltaX(leftBottom, lowerLeft), run.Width() - 1024_fx);
    run.PushPair(Weights);
}

// A tall top piece apart from the bottom is the second reading, a wide one the first; the aspect of one that is not
// tiny, and how far its top swells from its chord.
void RuleA3683(CDiffRun& run) {
    if (SettleOrMeasureTopPiece(run, -135, true))
        return;
    run.PushPair(DistancesPairDistanceThenWeights);
}

// As the rule of 3678, with the bays of the piece's lower side.
void RuleA3684(CDiffRun& run) {
    if (SettleOrMeasureRightTopPiece(run, true))
        return;
    run.PushPair(DistancesThenWeights);
}

// A tall bottom piece with a large hole is the first reading.
void RuleA3685(CDiffRun& run) {
    const CConnectedContour bottomPiece = run.ContourAt(90);
    if (ContourHeight(bottomPiece) > run.Height() * 512_fx && bottomPiece.HasHoleLargerThan(run.Height() * 409_fx))
        return run.FirstWins();
    run.PushPair(Weights);
}

// Whether the bottom piece has a large hole; for a bottom piece apart from the top, its dents when it is tall with a
// large hole and one other piece, and in bold type how wide its top is.
void RuleA3686(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CConnectedContour bottomPiece = ContourOf(bottom);
    run.PushFlag(bottomPiece.HasHoleLargerThan(run.Height() * 307_fx));
    if (top.SameContour(bottom)) {
        run.PushUndefined();
        if (run.IsBold())
            run.PushUndefined();
    } else {
        if (ContourHeight(bottomPiece) > run.Height() * 512_fx && run.CountContours(3072_fx) == 2 &&
            bottomPiece.HasHoleLargerThan(run.Height() * 307_fx))
            run.PushRatio(bottomPiece.HullDeviation(NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        if (run.IsBold()) {
            const auto topLeft = bottomPiece.ExtremePixel(-100);
            const auto topRight = bottomPiece.ExtremePixel(-80);
            run.PushRatio(DeltaX(topRight, topLeft), run.Width());
        }
    }
    run.PushPair(DistancesPairDistanceThenWeights);
}

// For a top piece apart from the bottom, a tall one is the first reading and a very wide one the second; one at least
// three pixels high gives its dents and aspect, and is the second reading when its left end lies no lower than its
// right.
void RuleA3687(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const CFixedNumber height = ContourHeight(piece);
        const CFixedNumber width = ContourWidth(piece);
        if (height < 2048_fx) {
            run.PushUndefined(2);
        } else if (height > width * 2560_fx) {
            return run.FirstWins();
        } else if (width > height * 3584_fx) {
            return run.SecondWins();
        } else if (height < 3072_fx) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(piece.HullDeviation(NoThreshold), height);
            run.PushRatio(width, height);
            const auto leftEnd = piece.ExtremePixel(175);
            const auto rightEnd = piece.ExtremePixel(-5);
            if (leftEnd.Y() <= rightEnd.Y())
                return run.SecondWins();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// Italic type is not scored. For a top piece apart from the bottom, how many pieces there are and its dents when there
// are two; and how many strokes a ray just below the top crosses.
void RuleA3688(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    PushTopPieceDentsAndCrossings(run, -90);
    run.PushPair(Weights);
}

// Whether the bottom piece has a hole, and with two pieces how many strokes a ray from its middle to the right crosses.
void RuleA3689(CDiffRun& run) {
    const CConnectedContour bottomPiece = run.ContourAt(90);
    run.PushFlag(bottomPiece.HasHoleLargerThan(3072_fx));
    if (run.CountContours(2048_fx) == 2)
        run.PushCount(run.RayCrossings({bottomPiece.OuterRect().Center(), 0}));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The direction in which a top piece apart from the bottom runs from its upper left to its lower left.
void RuleA3690(CDiffRun& run) {
    PushTopPieceSlant(run, DistancesThenWeights);
}

// A low top piece standing above a separate bottom piece is the first reading. How many pieces there are, and for one
// piece how far its top's right end lies below its top.
void RuleA3691(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const CConnectedContour topPiece = ContourOf(top);
        const CConnectedContour bottomPiece = ContourOf(bottom);
        if (ContourHeight(topPiece) < ContourHeight(bottomPiece) * 614_fx && ContourHeight(topPiece) > 2048_fx &&
            bottomPiece.ExtremePixel(-90).Y() >= topPiece.ExtremePixel(90).Y())
            return run.FirstWins();
    }
    run.PushCount(run.CountContours(2048_fx));
    if (top.SameContour(bottom)) {
        const CImageRect rect = run.ImageRect();
        const auto topRight = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(256_fx)), -5);
        run.PushRatio(DeltaY(topRight, top), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// For a top piece lower than half the height: where its upper right and left end lie, its aspect, and the bays of its
// upper and lower sides; then how wide the top is and the bay from below across it when there is one piece.
void RuleA3695(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, RasterDistance, OmnifontDistance});
    const CConnectedContour piece = run.ContourAt(-95);
    if (ContourHeight(piece) >= run.Height() * 512_fx) {
        run.PushUndefined(5);
    } else {
        const CFixedNumber height = Max(ContourHeight(piece), 1024_fx);
        const auto upperRight = piece.ExtremePixel(-5);
        run.PushRatio(FromTop(run.ImageRect(), upperRight), height);
        run.PushRatio(ContourWidth(piece), height);
        if (const auto upperSide = Between(piece.ExtremePixel(-170), piece.ExtremePixel(-10)))
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        if (const auto lowerSide = Between(piece.ExtremePixel(15), piece.ExtremePixel(165)))
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        const auto leftEnd = piece.ExtremePixel(-170);
        run.PushRatio(FromTop(piece.BoundingRect(), leftEnd), height);
    }
    const auto topRight = run.Extreme(-73);
    const auto topLeft = run.Extreme(-115);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    const auto top = Between(topLeft, topRight);
    if (top && run.CountContours(2048_fx) == 1)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3673, RuleA3673, 6},
    {3674, RuleA3666, 11},
    {3675, RuleA3675, 8},
    {3676, RuleA3676, 7},
    {3677, RuleA3677, 9},
    {3678, RuleA3678, 9},
    {3679, RuleA3679, 11},
    {3680, Weights + RasterFirstDistances},
    {3681, RuleA3681, 9},
    {3682, RuleA3682, 7},
    {3683, RuleA3683, 9},
    {3684, RuleA3684, 11},
    {3685, RuleA3685, 4, Sight::Blind},
    {3686, RuleA3686, CFeatureCount(9).But(Font::Bold, 10)},
    {3687, RuleA3687, 9},
    {3688, RuleA3688, CFeatureCount(7).But(Font::Italic, 0)},
    {3689, RuleA3689, 6},
    {3690, RuleA3690, 8},
    {3691, RuleA3691, 6},
    {3692, RuleA3668, 10},
    {3693, {OmnifontPairScore, OmnifontWeight, RasterWeight, RasterDistance, OmnifontDistance}},
    {3694,
     {OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, SecondRasterWeight,
      RasterDistance, OmnifontDistance}},
    {3695, RuleA3695, 12},
};

extern constexpr CDiffTable RulesA3673To3695 = Rows;

}  // namespace Draveth::Rules
