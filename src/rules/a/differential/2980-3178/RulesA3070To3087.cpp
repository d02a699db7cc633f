#include "rules/a/differential/2980-3178/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far the stretch between the upper and the lower right of the right half strays from its hull, against its own
/// height; undefined without the stretch.
void PushRightSideDent(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight) {
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), BoxHeight(rightSide) + 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// How far below the right part's top a tall hole of the lower right begins, in heights.
void RuleA3070(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(307_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 215_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()), run.Height());
    else
        run.PushUndefined();
}

// How far above the bottom the piece of the right half's upper right ends, in heights.
void RuleA3071(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const auto upperRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -55);
    run.PushRatio(Pixels(run.ImageRect().bottom - ContourOf(upperRight).BoundingRect().bottom), run.Height());
}

// The holes of the lower right and the lower left piece, where the piece that a slanted ray from the top comes out of
// ends at the right, how near the lower right piece comes to the lower right corner, the height of its hole at the
// right, and the bay from above between two pixels of the right strip. A low piece met from the top that ends near
// the left of the lower right piece, apart from the piece met from the bottom, is the second reading.
void RuleA3073(CDiffRun& run) {
    run.PushPair(ScoreThenEachOmnifontAndContourWeight);
    const auto lowerRight = run.Extreme(35);
    const auto lowerLeft = run.Extreme(135);
    if (lowerRight.SameContour(lowerLeft)) {
        run.PushUndefined(2);
    } else {
        run.PushFlag(ContourOf(lowerRight).HoleCount(3072_fx) == 2);
        const auto fromTop = run.Exit(run.PointAt(512_fx, 0_fx), 75);
        const auto fromBottom = run.Exit(run.PointAt(716_fx, 1024_fx), -110);
        if (fromTop && fromBottom &&
            Pixels(run.ImageRect().bottom - ContourOf(fromTop).BoundingRect().bottom) > 2048_fx) {
            const auto topPieceRight = ContourOf(fromTop).ExtremePixel(70);
            const CImageRect lowerRightBox = ContourOf(lowerRight).BoundingRect();
            const CFixedNumber nearLeft = Width(lowerRightBox) * 409_fx;
            const bool endsNearLeft = FromLeft(lowerRightBox, topPieceRight) < nearLeft;
            run.PushFlag(endsNearLeft);
            if (endsNearLeft && !fromTop.SameContour(fromBottom))
                return run.SecondWins();
        } else {
            run.PushUndefined();
        }
    }
    run.PushRatio(ContourOf(lowerRight).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    const auto hole = ContourOf(lowerRight).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(BoxHeight(hole), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(ContourOf(lowerLeft).HoleCount(3072_fx) == 3);
    const CImageRect rightStrip = run.Region(716_fx, 0_fx, 1024_fx, 1024_fx);
    const auto stripLeft = run.Extreme(rightStrip, 115);
    const auto stripRight = run.Extreme(rightStrip, 77);
    const auto stripBottom = Between(stripRight, stripLeft);
    if (stripBottom && stripBottom.ConcavityDepth(-90, Bend::Left) < run.PenWidth()) {
        run.PushRatio(stripBottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(BoxWidth(stripBottom), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// How near the lower left piece comes to the lower left corner, in pens.
void RuleA3075(CDiffRun& run) {
    run.PushPair(ContourDistance + ScoreThenEachOmnifontAndContourWeight);
    run.PushRatio(run.ContourAt(145).DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
}

// Whether the upper and the lower right of the right half lie on one piece and how the stretch between them strays
// from its hull, then the classifiers' weights. Module B's 1285 is this alone; module A's 3076 goes on from it.
void PushRightSideJoinAndDent(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushFlag(upperRight.SameContour(lowerRight));
    PushRightSideDent(run, upperRight, lowerRight);
    run.PushPair(Weights);
}

// Whether the upper and the lower right of the right half lie on one piece, how the stretch between them strays from
// its hull, and how far the top's left end lies below its right end, in pens.
void RuleA3076(CDiffRun& run) {
    PushRightSideJoinAndDent(run);
    const auto topLeft = run.Extreme(-120);
    const auto topRight = run.Extreme(-70);
    run.PushRatio(DeltaY(topLeft, topRight), run.PenWidth());
}

// Whether the upper and the lower right of the right half lie on different pieces, how the stretch between them
// strays from its hull and the strokes crossed upwards from inside the first stroke met from the lower right side,
// then the classifiers' weights. Module B's 1286 is this alone; module A's 3077 goes on from it.
void PushRightSideSplitAndCrossings(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushFlag(!upperRight.SameContour(lowerRight));
    PushRightSideDent(run, upperRight, lowerRight);
    const CImagePoint onRightSide = run.ImageRect().RightSide().PointAt(614_fx);
    if (const auto strokeOut = run.Exit(onRightSide, 180)) {
        const auto nextStroke = run.Hit(CPlace(strokeOut), 180);
        if (nextStroke && strokeOut.SameContour(nextStroke))
            run.PushCount(run.RayCrossings({Segment(strokeOut, nextStroke).PointAt(512_fx), -90}));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Whether the upper and the lower right of the right half lie on different pieces, how the stretch between them
// strays from its hull, the strokes crossed upwards from inside the first stroke met from the lower right side, and
// how far below the right part's top a tall hole of the lower right begins.
void RuleA3077(CDiffRun& run) {
    PushRightSideSplitAndCrossings(run);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 153_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()), run.Height());
    else
        run.PushUndefined();
}

// How far the right part's top lies from a hole of the lower right piece, in heights.
void RuleA3078(CDiffRun& run) {
    run.PushPair(CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + ScoreThenEachOmnifontAndContourWeight);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(hole.DistanceToPoint(CPlace(rightTop)), run.Height());
    else
        run.PushUndefined();
}

// How far the lower right lies inside the right side, whether the upper right lies near the left side, and how far
// below the upper right corner a hole of the lower right begins, in pens.
void RuleA3079(CDiffRun& run) {
    run.PushPair(CPairBlock{ContourDistance, OmnifontDistance} + ScoreThenEachOmnifontAndContourWeight);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    const CFixedNumber upperRightFromLeft = run.FromInkLeft(run.Extreme(-77)) / run.Width();
    run.PushFlag(upperRightFromLeft < 215_fx);
    const auto cornerTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -87);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(337_fx, 102_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 2048_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - CPlace(cornerTop).Y()), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the upper and the lower right of the right half lie on different pieces, how the stretch between them
// strays from its hull, and how far the right half's top lies below the left half's.
void RuleA3080(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushFlag(!upperRight.SameContour(lowerRight));
    PushRightSideDent(run, upperRight, lowerRight);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(upperRight, leftTop), run.Height() - 1_px);
    run.PushPair(Weights);
}

// How the stretch between the upper and the lower right of the right half strays from its hull. A small piece at the
// upper right apart from a lower one more than twice as tall is the second reading.
void RuleA3081(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const CConnectedContour upperPiece = ContourOf(upperRight);
    const CConnectedContour lowerPiece = ContourOf(lowerRight);
    if (ContourHeight(upperPiece) > 2048_fx && ContourWidth(upperPiece) > 2048_fx &&
        // Never false: on one piece, that piece would have to be more than twice its own height.
        lowerPiece.ContourHeight() > 2 * upperPiece.ContourHeight() && !upperRight.SameContour(lowerRight))
        return run.SecondWins();
    PushRightSideDent(run, upperRight, lowerRight);
    run.PushPair(Weights);
}

// The dents of the two sides of a large right piece between its upper left and lower right, or of the right side of
// a single piece, then the classifiers' block. Module B's 1289 is this alone; module A's 3082 goes on from it.
void PushRightPieceDents(CDiffRun& run) {
    const auto rightmost = run.Extreme(0);
    const auto leftmost = run.Extreme(180);
    const bool onePiece = rightmost.SameContour(leftmost);
    bool isLargeRightPiece = false;
    if (!onePiece) {
        const CConnectedContour rightPiece = ContourOf(rightmost);
        if (ContourHeight(rightPiece) > run.Height() * 512_fx && ContourWidth(rightPiece) > run.Width() * 337_fx) {
            isLargeRightPiece = true;
            const auto upperLeft = rightPiece.ExtremePixel(-135);
            const auto lowerRight = rightPiece.ExtremePixel(45);
            const auto upperSide = Between(upperLeft, lowerRight);
            const auto lowerSide = Between(lowerRight, upperLeft);
            if (upperSide && upperSide.MaxConcavityDepth(135) < ContourHeight(rightPiece) * 337_fx)
                run.PushRatio(upperSide.HullDeviation(Bend::Right, 1024_fx), ContourWidth(rightPiece));
            else
                run.PushUndefined();
            if (lowerSide && lowerSide.MaxConcavityDepth(45) < ContourHeight(rightPiece) * 337_fx)
                run.PushRatio(lowerSide.HullDeviation(Bend::Right, 1024_fx), ContourWidth(rightPiece));
            else
                run.PushUndefined();
        }
    }
    if (!isLargeRightPiece)
        run.PushUndefined(2);
    if (onePiece) {
        const auto rightSide = Between(run.Extreme(run.RightHalf(), -100), run.Extreme(run.TopHalf(), 60));
        if (rightSide && rightSide.MaxConcavityDepth(120) < run.Height() * 337_fx)
            run.PushRatio(rightSide.HullDeviation(Bend::Right, 1024_fx), BoxWidth(rightSide) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The dents of the two sides of a large right piece between its upper left and lower right, or of the right side of
// a single piece; whether the lower right piece has two holes and how near its inner hole comes to its upper right;
// and the dent of a hole of the lower right.
void RuleA3082(CDiffRun& run) {
    PushRightPieceDents(run);

    const auto lowerRight = run.Extreme(35);
    const auto lowerLeft = run.Extreme(135);
    if (!lowerRight.SameContour(lowerLeft)) {
        const CConnectedContour lowerRightPiece = ContourOf(lowerRight);
        run.PushFlag(lowerRightPiece.HoleCount(3072_fx) == 2);
        const auto hole = lowerRightPiece.LargestChildContourInRect(lowerRightPiece.BoundingRect());
        if (hole && hole.HoleCount(BoxWidth(hole) * 307_fx) == 0)
            run.PushRatio(hole.DistanceToPoint(CPlace(lowerRightPiece.ExtremePixel(-55))), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto lowHole = run.ContourAt(70).LargestChildContourInRect(run.Region(440_fx, 215_fx, 1024_fx, 1024_fx));
    if (lowHole)
        run.PushRatio(lowHole.HullDeviation(1024_fx), run.PenWidth());
    else
        run.PushUndefined();
}

// Unless the face is bold, the holes of the right half's top piece and the number of tall pieces; then how far the
// left half's top lies below the right half's, and the dent of the stretch from the lower left band to the left
// half's top.
void RuleA3083(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    if (!run.IsBold()) {
        run.PushCount(ContourOf(rightTop).HoleCount(3072_fx));
        run.PushCount(run.CountContours(run.Height() * 512_fx));
    }
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(leftTop, rightTop), pen);
    const CImageRect rect = run.ImageRect();
    const CImageRect lowerBand = CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.BottomRight());
    if (const auto leftSide = Between(run.Extreme(lowerBand, 170), leftTop))
        run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the right half's bottom piece has a hole in the right half and how many holes it has, whether the right
// half's top and bottom lie on different pieces, and the bays from the left between them.
void RuleA3085(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const CConnectedContour bottomPiece = ContourOf(rightBottom);
    run.PushFlag(bool(bottomPiece.LargestChildContourInRect(run.RightHalf())));
    run.PushCount(bottomPiece.HoleCountAll());
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushFlag(!rightBottom.SameContour(rightTop));
    if (const auto rightSide = Between(rightTop, rightBottom))
        run.PushCount(rightSide.ConcavityCount(180, 1024_fx, Bend::Left));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the right half's bottom piece has a hole in the right half, and the bays from above, unless there is that
// hole, and from the left of the stretch from the right half's top to its bottom.
void RuleA3086(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto hole = ContourOf(rightBottom).LargestChildContourInRect(run.RightHalf());
    run.PushFlag(bool(hole));
    const auto rightSide = Between(run.Extreme(run.RightHalf(), -80), rightBottom);
    const CFixedNumber innerHeight = run.Height() - 1_px;
    if (rightSide) {
        if (!hole)
            run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), innerHeight);
        else
            run.PushUndefined();
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), innerHeight);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

// How far down a ray from just left of the top strip's left end meets its piece again, whether the top piece has a
// wide hole in the upper right, the bay from the left of its right side down to the upper right, whether the top of
// the left part lies low, and, for a bold face, how wide the ink is in a band above that top.
void RuleA3087(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const CImageRect rect = run.ImageRect();
    if (const auto stripLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 102_fx), -170)) {
        const auto below = run.Hit(CImagePoint::Make(CPlace(stripLeft).X() - 1, rect.top), 90);
        if (below && stripLeft.SameContour(below))
            run.PushRatio(DeltaY(below, stripLeft), 1024_fx);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const CConnectedContour topPiece = run.ContourAt(-70);
    const auto hole = topPiece.LargestChildContourInRect(run.Region(512_fx, 112_fx, 1024_fx, 358_fx));
    run.PushFlag(hole && BoxWidth(hole) > 2048_fx);
    const auto nearUpperRight = topPiece.NearestPixel(run.PointAt(1024_fx, 440_fx));
    if (const auto rightSide = Between(topPiece.ExtremePixel(-70), nearUpperRight))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -90);
    run.PushFlag(FromTop(rect, leftTop) > run.Height() * 378_fx);
    const int bandGap = FixedRound(run.PenWidth() * 307_fx);
    const int leftTopRow = CPlace(leftTop).Y();
    const CImageRect band = CImageRect::FromPoints(CImagePoint::Make(rect.left, leftTopRow - rect.Height()),
                                                   CImagePoint::Make(rect.right, leftTopRow - bandGap));
    const auto bandLeft = run.Extreme(band, 180);
    const auto bandRight = run.Extreme(band, 0);
    // Never false: the band holds ink, its left having been found.
    if (run.IsBold() && bandLeft && bandRight)
        run.PushRatio(DeltaX(bandRight, bandLeft), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3070, RuleA3070, 6},
    {3071, RuleA3071, 8},
    {3072, DistancesThenEachWeightWithoutRaster},
    {3073, RuleA3073, 12},
    {3074, DistancesThenSecondRaster},
    {3075, RuleA3075, 7},
    {3076, RuleA3076, 7},
    {3077, RuleA3077, 8},
    {3078, RuleA3078, 9},
    {3079, RuleA3079, 10},
    {3080, RuleA3080, 7},
    {3081, RuleA3081, 5},
    {3082, RuleA3082, 13},
    {3083, RuleA3083, CFeatureCount(11).But(Font::Bold, 9)},
    {3084, WithoutRaster(WeightsThenDistances)},
    {3085, RuleA3085, 8},
    {3086, RuleA3086, 10},
    {3087, RuleA3087, 10},
};

extern constexpr CDiffTable RulesA3070To3087 = Rows;

}  // namespace Draveth::Rules
