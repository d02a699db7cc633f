#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The pair score and the contour distance before the weights without the raster classifier.
constexpr CPairBlock ScoreContourThenWeightsWithoutRaster =
    CPairBlock{OmnifontPairScore, ContourDistance} + WithoutRaster(Weights);
/// The same with the second reading's raster weight.
constexpr CPairBlock ScoreContourThenSecondRaster =
    CPairBlock{OmnifontPairScore, ContourDistance} + SecondRasterWeights;
/// The pair score, the distances without the raster one.
constexpr CPairBlock ScoreThenTwoDistances = OmnifontPairScore + WithoutRaster(Distances);
/// The pair score and the contour distance, then each reading's omnifont and contour weights.
constexpr CPairBlock ScoreContourThenEachWeightWithoutRaster =
    CPairBlock{OmnifontPairScore, ContourDistance} +
    CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight, SecondContourWeight};

/// How high a piece is against the height, but not in bold.
void PushHeightUnlessBold(CDiffRun& run, const CConnectedContour& piece) {
    if (!run.IsBold())
        run.PushRatio(ContourHeight(piece), run.Height());
}

}  // namespace

/// For an upper left piece apart from the right and nearly as tall as the character: how its ink leans, how its parts
/// lie from the lower left and from one another, and the dip of its top.
void PushTallLeftPiece(CDiffRun& run, const CContourPixel& upperLeft, const CFixedNumber pen) {
    const auto piece = ContourOf(upperLeft);
    if (ContourHeight(piece) <= run.Height() * 768_fx)
        return run.PushUndefined(5);
    const CImageRect box = piece.OuterRect();
    const CImagePoint upperInk = run.InkCentre(box.TopHalf());
    const CImagePoint lowerInk = run.InkCentre(box.BottomHalf());
    run.PushRatio(DeltaX(upperInk, lowerInk), pen);
    const auto topLeft = piece.ExtremePixel(-135);
    const auto topRight = piece.ExtremePixel(-60);
    const auto lowerRight = piece.ExtremePixel(60);
    const auto lowerLeft = run.Extreme(150);
    const auto lowTop = run.Extreme(run.BottomHalf(), -95);
    run.PushRatio(DeltaX(lowTop, lowerLeft), pen);
    run.PushRatio(Segment(lowTop, lowerRight).AbsDeltaXFixed() - pen, pen);
    const CFixedNumber half = pen * 512_fx;
    if (Abs(DeltaX(topRight, lowTop)) - half > 0_fx)
        run.PushRatio(Abs(DeltaX(topLeft, lowTop)) + half, Abs(DeltaX(topRight, lowTop)) - half);
    else
        run.PushUndefined();
    const auto top = Between(topLeft, topRight);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), pen);
    else
        run.PushUndefined();
}

// Whether the piece of the lower right has a hole wider than a pixel, and how high the lower right lies.
void RuleA2948(CDiffRun& run) {
    run.PushPair(ScoreContourThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(337_fx, 153_fx, 1024_fx, 716_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
}

// How the top of the left lies below that of the right, and where a narrow and tall stroke met from the left lies.
void RuleA2949(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -100);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    const auto entry = run.HitFromLeft(440_fx);
    const auto exit = run.ExitFromLeft(440_fx);
    const auto stroke = Between(exit, entry);
    if (stroke && BoxWidth(stroke) < run.Width() * 512_fx && BoxHeight(stroke) > run.Height() * 358_fx)
        run.PushRatio(run.FromInkLeft(stroke.ExtremePixel(110)), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether top left and lower left are one piece, the bay of the upper left side, how the tops lie, whether a bay of
// the left lies low, and whether the dip of the top is shallow.
void RuleA2950(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushFlag(run.Extreme(-110).SameContour(run.Extreme(110)));
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 358_fx), 100);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -110);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto upperLeftSide = Between(upperLeft, leftTop);
    if (upperLeftSide)
        run.PushRatio(upperLeftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(rightTop, leftTop), run.PenWidth());
    const auto leftSide = Between(run.Extreme(130), leftTop);
    if (leftSide && leftSide.ConcavityPixel(180, Bend::Right)) {
        const auto bay = leftSide.ConcavityPixel(180, Bend::Right);
        run.PushFlag(run.FromInkTop(bay) / run.Height() > 563_fx);
    } else {
        run.PushUndefined();
    }
    const auto top = Between(leftTop, rightTop);
    if (top)
        run.PushFlag(top.ConcavityDepth(90, Bend::Left) / run.PenWidth() < 512_fx);
    else
        run.PushUndefined();
}

// How the top left lies below the top right, how far the lower right lies inside the right side, the proportions, and
// the bay of a narrow piece of the lower left.
void RuleA2951(CDiffRun& run) {
    run.PushPair(ScoreContourThenSecondRaster);
    run.PushRatio(DeltaY(run.Extreme(-130), run.Extreme(-80)), run.PenWidth());
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(80)), run.PenWidth());
    run.PushRatio(run.Width(), run.Height());
    const auto piece = run.ContourAt(150);
    const auto rightSide = Between(piece.ExtremePixel(-70), piece.ExtremePixel(70));
    if (ContourWidth(piece) < run.Width() * 665_fx && rightSide)
        run.PushRatio(rightSide.ConcavityDepth(-155, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How the tops of the halves lie, how the left top lies below a top further left, how the upper left overhangs; for
// a left top apart from the right, the upper right of a tall piece and the bends of a stroke met from the left.
void RuleA2953(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto topRight = run.Extreme(run.TopHalf(), 0);
    const auto leftTop = run.Extreme(run.LeftHalf(), -95);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    if (DeltaX(leftTop, topLeft) > 1_px)
        run.PushRatio(DeltaY(topLeft, leftTop), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    if (topLeft.SameContour(topRight)) {
        run.PushUndefined(2);
    } else {
        const auto piece = ContourOf(topLeft);
        if (ContourHeight(piece) > run.Height() * 768_fx)
            run.PushRatio(DeltaY(piece.ExtremePixel(-10), leftTop), run.PenWidth());
        else
            run.PushUndefined();
        const auto entry = run.HitFromLeft(337_fx);
        const auto exit = run.ExitFromLeft(337_fx);
        const auto stroke = Between(entry, exit);
        if (stroke)
            run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

/// Where the piece under a ray from the top lies and how tall it is, the bend and mouth of the right side, and a piece
/// reached from the lower right toward the upper left; the heights are left out in bold.
void PushPiecesUnderTopAndAcross(CDiffRun& run) {
    const auto below = run.ExitFromTop(768_fx);
    const auto above = run.HitFromTop(768_fx);
    // Never true once the ray has come out of ink: it sets out from the paper round the ink, so it met ink first.
    if (!below || !above || below.SameContour(above)) {
        if (!run.IsBold())
            run.PushUndefined();
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(below);
        const CImagePoint pieceMiddle = piece.OuterRect().Center();
        run.PushRatio(DeltaY(run.Center(), pieceMiddle), run.Height());
        PushHeightUnlessBold(run, piece);
    }
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto across = run.Exit(lowerRight, -135);
    run.PushFlag(across && lowerRight.SameContour(across) && DeltaY(lowerRight, across) < run.Height() * 256_fx);
    if (!across || lowerRight.SameContour(across)) {
        run.PushUndefined();
        if (!run.IsBold())
            run.PushUndefined();
    } else {
        const auto piece = ContourOf(across);
        const CImagePoint pieceMiddle = piece.OuterRect().Center();
        run.PushRatio(DeltaY(pieceMiddle, run.Center()), run.Height());
        PushHeightUnlessBold(run, piece);
    }
}

// Where the piece under a ray from the top lies and how tall it is, the bend and mouth of the right side, a piece
// reached from the lower right toward the upper left, where a hole lies, and the dents of the upper right piece.
void RuleA2954(CDiffRun& run) {
    PushPiecesUnderTopAndAcross(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto upperPiece = run.ContourAt(-30);
    const auto hole = upperPiece.LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 153_fx)
        run.PushRatio(Abs(DeltaY(upperPiece.BoundingRect().Center(), hole.BoundingRect().Center())), run.Height());
    else
        run.PushUndefined();
    if (ContourWidth(upperPiece) < run.Width() * 716_fx)
        run.PushRatio(upperPiece.HullDeviation(1024_fx), run.Width());
    else
        run.PushUndefined();
}

// A tall upper left piece apart from the right, or for one piece where the lower left lies across the stroke; the bays
// of the left, how near the top left corner comes, the reach and bay of the lower pieces, and how far the lower left
// lies inside the left side, where touching it is the first reading; the upper left corner of a deep bay.
void RuleA2955(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -35);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -150);
    if (upperRight.SameContour(upperLeft))
        run.PushUndefined(5);
    else
        PushTallLeftPiece(run, upperLeft, pen);
    if (!upperRight.SameContour(upperLeft)) {
        run.PushUndefined();
    } else {
        const auto left = run.Extreme(run.Rows(0_fx, 583_fx), 100);
        const auto strokeEnd = run.Exit(left, 0);
        const auto nextStroke = run.Hit(left, 0);
        // Never true: the ray starts on ink, so it comes out of it, and any stroke it meets after that lies further
        // right.
        if (!strokeEnd || !nextStroke || DeltaX(nextStroke, strokeEnd) <= 0_fx)
            run.PushUndefined();
        else
            run.PushRatio(DeltaX(left, upperLeft), DeltaX(nextStroke, strokeEnd));
    }
    run.PushPair(ScoreThenTwoDistances);

    const auto lowerLeft = run.Extreme(run.Rows(0_fx, 665_fx), 100);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -30);
    const auto leftSide = Between(lowerLeft, leftTop);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(0_fx, 0_fx)), pen);
    const auto bottomLeft = run.Extreme(120);
    const auto bottom = Between(run.Extreme(80), bottomLeft);
    const CFixedNumber reach = FromLeft(run.ImageRect(), lowerLeft);
    if (reach <= 0_fx || !bottom || BoxHeight(bottom) <= run.Height() * 563_fx ||
        FromBottom(run.ImageRect(), bottom.ExtremePixel(-25)) <= run.Height() * 358_fx) {
        run.PushUndefined();
    } else {
        const auto bottomTop = bottom.ExtremePixel(-100);
        const auto bottomRight = bottom.ExtremePixel(-25);
        run.PushRatio(DeltaX(bottomRight, bottomTop), reach);
    }
    const auto lowPiece = ContourOf(bottomLeft);
    const auto lowRightSide =
        Between(lowPiece.ExtremePixel(-150), lowPiece.ExtremePixelInRect(70, run.Rows(0_fx, 460_fx)));
    if (ContourWidth(lowPiece) < run.Width() * 665_fx && lowRightSide && run.CountContours(2_px) == 2)
        run.PushRatio(lowRightSide.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
    const auto leftmost = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), 130);
    run.PushRatio(run.FromInkLeft(leftmost), run.Width());
    if (run.FromInkLeft(leftmost) == 0_fx)
        return run.FirstWins();
    const auto cornerTop = run.Extreme(run.Rows(0_fx, 358_fx), -135);
    const auto cornerLeft = run.Extreme(run.Rows(0_fx, 358_fx), 165);
    if (leftSide && leftSide.ConcavityDepth(180, Bend::Right) > 1_px &&
        leftSide.ConcavityDepth(180, Bend::Right) < 2 * pen) {
        run.PushRatio(DeltaY(cornerLeft, cornerTop), pen);
        run.PushRatio(run.FromInkTop(cornerTop), pen);
    } else {
        run.PushUndefined(2);
    }
}

/// How many strokes cross above the middle of a stroke met from the right, the dent of a tall right piece apart from
/// the left, or for one piece that of the right side.
void PushMiddleStrokeAndRightDents(CDiffRun& run) {
    const auto middleRight = run.HitFromRight(512_fx);
    if (!middleRight) {
        run.PushUndefined();
    } else {
        const auto strokeEnd = run.Exit(middleRight, 180);
        // Never true: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
        if (!strokeEnd)
            run.PushUndefined();
        else
            run.PushCount(run.RayCrossings({Segment(middleRight, strokeEnd).PointAt(512_fx), -90}));
    }
    const auto right = run.Extreme(run.RightHalf(), 0);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (right.SameContour(left)) {
        run.PushUndefined();
    } else {
        const auto rightPiece = ContourOf(right);
        if (ContourHeight(rightPiece) > run.Height() * 768_fx && ContourWidth(rightPiece) > run.Width() * 337_fx)
            run.PushRatio(rightPiece.HullDeviation(), run.Width());
        else
            run.PushUndefined();
    }
    if (right.SameContour(left) && middleRight) {
        const auto rightSide = Between(middleRight, run.Extreme(run.RightHalf(), 95));
        if (rightSide)
            run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// How many strokes cross above the middle of a stroke met from the right, the dent of a tall right piece apart from
// the left, or for one piece that of the right side; whether the lower right is high, and in bold a hole on the right.
void RuleA2957(CDiffRun& run) {
    PushMiddleStrokeAndRightDents(run);
    run.PushPair(Weights);
    run.PushFlag(run.FromInkBottom(run.Extreme(15)) / run.Height() > 204_fx);
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    if (!run.IsBold() || !hole || ContourWidth(hole) <= 1_px || ContourHeight(hole) <= 1_px) {
        run.PushUndefined(2);
    } else {
        run.PushFlag(ContourHeight(hole) > run.Height() * 563_fx);
        run.PushRatio(Abs(DeltaY(hole.BoundingRect().Center(), run.Center())), ContourHeight(hole));
    }
}

constexpr CDiffSlot Rows[] = {
    {2948, RuleA2948, 7},
    {2949, RuleA2949, 7},
    {2950, RuleA2950, 11},
    {2951, RuleA2951, 10},
    {2952, ScoreRasterAndContourDistancesThenWeights},
    {2953, RuleA2953, 12},
    {2954, RuleA2954, CFeatureCount(14).But(Font::Bold, 12)},
    {2955, RuleA2955, 16},
    {2956, ScoreContourThenEachWeightWithoutRaster},
    {2957, RuleA2957, 10},
};
extern constexpr CDiffTable RulesA2948To2957 = Rows;

}  // namespace Draveth::Rules
