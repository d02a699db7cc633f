#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The pair score and the distances, then each reading's weights with the pair score once more.
constexpr CPairBlock ScoreDistancesThenEachWeight = OmnifontPairScore + Distances + EachWeight;
/// The pair score and the distances, then each reading's weights.
constexpr CPairBlock ScoreDistancesThenEachWeightWithoutScore =
    OmnifontPairScore + Distances + CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight,
                                               SecondRasterWeight,  FirstContourWeight,   SecondContourWeight};

/// For a right piece apart from the left: a tall one whose ends stand far apart is the second reading, as are two
/// sizable pieces met from its corners, and a round one met on both sides by one piece is the first; else the dents
/// of its two sides and both together. True when the pair is settled.
bool SettlesOrPushesRightPieceSides(CDiffRun& run) {
    const auto piece = run.ContourAt(0);
    const auto upperLeft = piece.ExtremePixel(-120);
    const auto lowerRight = piece.ExtremePixel(60);
    const auto upperRight = piece.ExtremePixel(-60);
    const auto lowerLeft = piece.ExtremePixel(120);
    const CFixedNumber pen = run.PenWidth();
    if (DeltaY(upperLeft, upperRight) > pen * 1536_fx || DeltaY(lowerLeft, lowerRight) > pen * 1536_fx) {
        run.SecondWins();
        return true;
    }
    const auto fromUpperLeft = run.Exit(upperLeft, 45);
    const auto fromLowerRight = run.Exit(lowerRight, -135);
    if (!fromUpperLeft.SameContour(fromLowerRight) && !fromUpperLeft.SameContour(upperLeft) &&
        !fromLowerRight.SameContour(lowerRight) && ContourHeight(ContourOf(fromUpperLeft)) > pen &&
        ContourHeight(ContourOf(fromLowerRight)) > pen) {
        run.SecondWins();
        return true;
    }
    if (fromUpperLeft.SameContour(fromLowerRight) && !run.Extreme(0).SameContour(fromLowerRight)) {
        const CFixedNumber dent = piece.HullDeviation();
        if (dent < pen * 204_fx || dent < 768_fx) {
            run.FirstWins();
            return true;
        }
    }
    const auto leftSide = Between(upperLeft, lowerRight);
    const auto rightSide = Between(lowerRight, upperLeft);
    const CFixedNumber leftBay = leftSide ? leftSide.ConcavityDepth(135, Bend::Left) : 0_fx;
    const CFixedNumber rightBay = rightSide ? rightSide.ConcavityDepth(-45, Bend::Left) : 0_fx;
    const bool isLeftShallow = leftSide && leftBay < pen;
    const bool isRightShallow = rightSide && rightBay < pen;
    // Never true: the stretch back between the same two pixels is there whenever the one forth is.
    if (isLeftShallow && (!rightSide || rightBay > pen))
        run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    // Never true: the stretch back between the same two pixels is there whenever the one forth is.
    if (isRightShallow && (!leftSide || leftBay > pen))
        run.PushRatio(rightSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    if (isLeftShallow && isRightShallow)
        run.PushRatio(rightSide.HullDeviation(Bend::Right) + leftSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    return false;
}

/// For one piece: where a piece met from the lower right toward the upper left lies against the middle, and the dent
/// of the stretch under it when it lies high.
void PushPieceAcrossLowerRight(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto across = run.Exit(lowerRight, -135);
    if (lowerRight.SameContour(across))
        return run.PushUndefined(2);
    const CImagePoint pieceMiddle = ContourOf(across).OuterRect().Center();
    const CImagePoint middle = run.Center();
    if (DeltaY(pieceMiddle, middle) < 1_px) {
        const auto below = Between(run.Exit(pieceMiddle, -90), lowerRight);
        if (below)
            run.PushRatio(below.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(pieceMiddle, middle), run.PenWidth());
}

}  // namespace

/// For the right side of a bowl: the mouth of a deep bay, how near a stroke on the right comes, and where the nearest
/// place lies from the middle row when it comes close. With `farStrokeOnly`, a stroke that begins within 563/1024 of
/// the width from the left is not measured.
void PushBowlAndRightStroke(CDiffRun& run, const CSingleContourPart& side, bool farStrokeOnly) {
    if (side.MaxConcavityDepth(180) > run.Height() * 256_fx)
        run.PushRatio(Pixels(side.MaxConcavityOpening(180)), run.PenWidth());
    else
        run.PushUndefined();
    const auto strokeLeft = run.ExitFromRight(512_fx);
    const auto strokeRight = run.HitFromRight(512_fx);
    // Never true, `!strokeLeft`, `!strokeRight`: both callers give a side that joins a pixel of the top half to one of
    // the bottom half, so the middle row holds ink, which a ray from the paper meets and leaves within the frame.
    if (!strokeLeft || !strokeRight || strokeLeft.SameContour(strokeRight) ||
        (farStrokeOnly && run.FromInkLeft(strokeLeft) <= run.Width() * 563_fx))
        return run.PushUndefined(2);
    const auto stroke = ContourOf(strokeLeft);
    const CImageSegment gap = side.DistanceToContourOf(stroke);
    run.PushRatio(gap.LengthFixed(), run.PenWidth());
    if (gap.LengthFixed() < run.PenWidth() * 409_fx) {
        const CImagePoint gapMiddle = gap.PointAt(512_fx);
        run.PushRatio(Abs(DeltaY(run.Center(), gapMiddle)), ContourHeight(stroke) + 1_px);
    } else {
        run.PushUndefined();
    }
}

/// The bulge of the right half, in pens; how far a ray from the right meets ink inside the lower right, and how the
/// right half's top lies from the top's right end, in heights.
void PushRightHalfBulgeAndStrokes(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.RightHalf(), -70), run.Extreme(run.RightHalf(), 70));
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    const auto stroke = run.HitFromRight(614_fx);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    if (!stroke)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(stroke, lowerRight), run.Height());
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(upperRight, rightTop), run.Height());
}

// Whether a low top lies near the left side, and how far the lower left and the lower right lie inside the sides.
void RuleA2958(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowTop = run.Extreme(run.Rows(512_fx, 1024_fx), -100);
    run.PushFlag(run.FromInkLeft(lowTop) / run.PenWidth() < 512_fx);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.PenWidth());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The dent and dip of an open bottom, the bulge of the right half, how the right stroke and the top lie, and how near
// a hole comes to the lower right; bold adds how far the bottom reaches.
void RuleA2959(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowTop = run.Extreme(run.BottomHalf(), -80);
    const auto lowerLeft = run.Extreme(
        CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), CImagePoint::Make(rect.right, rect.bottom)), 135);
    const auto bottom = Between(lowTop, lowerLeft);
    if (bottom && bottom.MaxConcavityDepth(-90) < run.Height() * 512_fx &&
        Pixels(bottom.ConcavityOpening(90, Bend::Right)) > 1_px) {
        run.PushRatio(bottom.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    } else {
        run.PushUndefined(2);
    }
    PushRightHalfBulgeAndStrokes(run);
    run.PushPair(DistancesThenWeights);

    const auto hole = run.ContourAt(-50).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 256_fx) {
        run.PushRatio(hole.DistanceToPoint(CPlace(run.Extreme(50))), run.PenWidth());
        if (bottom)
            run.PushRatio(hole.DistanceToPoint(CPlace(bottom.ExtremePixel(50))), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (run.IsBold())
        run.PushRatio(DeltaX(lowTop, run.Extreme(70)), run.PenWidth());
}

// The mouth of the bowl of the right side and a stroke beside it, the dent of a hole, and the bays of a small stroke
// under the top.
void RuleA2960(CDiffRun& run) {
    const auto side = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    if (!side)
        run.PushUndefined(3);
    else
        PushBowlAndRightStroke(run, side, true);
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && Pixels(hole.BoundingRect().Diagonal().Length()) > run.PenWidth() * 2)
        run.PushRatio(hole.HullDeviation(), run.PenWidth());
    else
        run.PushUndefined();
    const auto stroke = Between(run.HitFromTop(768_fx), run.ExitFromTop(768_fx));
    if (stroke && BoxWidth(stroke) < run.Width() * 358_fx && BoxHeight(stroke) < run.Height() * 378_fx) {
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Left), 1_px);
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), 1_px);
    } else {
        run.PushUndefined(2);
    }
}

/// A right piece apart from the left may settle the pair by its shape; else the dents of its sides, or for one piece a
/// piece across the lower right. True when the pair is settled.
bool SettlesOrPushesSidesOrPieceAcross(CDiffRun& run) {
    if (run.Extreme(0).SameContour(run.Extreme(180))) {
        run.PushUndefined(3);
    } else if (SettlesOrPushesRightPieceSides(run)) {
        return true;
    }
    if (!run.Extreme(0).SameContour(run.Extreme(180)))
        run.PushUndefined(2);
    else
        PushPieceAcrossLowerRight(run);
    return false;
}

// A right piece apart from the left may settle the pair by its shape; else the dents of its sides, or for one piece a
// piece across the lower right; then how near the top right comes to its corner and the holes of the lower right.
void RuleA2961(CDiffRun& run) {
    if (SettlesOrPushesSidesOrPieceAcross(run))
        return;
    run.PushPair(ScoreDistancesThenEachWeight);

    run.PushRatio(run.ContourAt(-50).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.PenWidth());
    const auto lowerRightPiece = run.ContourAt(50);
    run.PushCount(lowerRightPiece.HoleCount(2_px));
    const auto hole = lowerRightPiece.LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (lowerRightPiece.HoleCount(run.Height() * 153_fx) == 1 && hole) {
        const CFixedNumber dent = Between(hole.ExtremePixel(30), hole.ExtremePixel(70)).HullDeviation(Bend::Left);
        run.PushRatio(dent, run.PenWidth());
        run.PushFlag(dent < run.PenWidth() * 204_fx);
    } else {
        run.PushUndefined(2);
    }
}

// The bottom right reaching below the left is the second reading and a bottom without a notch the first; else the
// notch and how the right lies below the corner of the bottom.
void RuleA2962(CDiffRun& run) {
    const auto right = run.Extreme(10);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 80);
    const auto bottom = Between(right, lowerLeft);
    if (!bottom) {
        run.PushUndefined(2);
    } else {
        if (DeltaY(bottom.ExtremePixel(90), lowerLeft) > 0_fx)
            return run.SecondWins();
        if (bottom.ConcavityDepth(-90, Bend::Left) == 0_fx)
            return run.FirstWins();
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaY(right, bottom.ExtremePixel(-135)), run.Width());
    }
    run.PushPair(Weights);
}

// The dip of the top.
void RuleA2963(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The bend of the left side between where rays from the left meet it high and low.
void RuleA2964(CDiffRun& run) {
    const auto leftSide = Between(run.HitFromLeft(819_fx), run.HitFromLeft(204_fx));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The notch of the lower right and how high it lies, the bay of the right side, how the top lies right of the top
// left, the number of pieces, and whether bottom and top are one piece.
void RuleA2965(CDiffRun& run) {
    run.PushPair(ScoreDistancesThenEachWeightWithoutScore);
    const auto lowerRight = Between(run.Extreme(0), run.Extreme(75));
    if (!lowerRight) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(lowerRight.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        const auto notch = lowerRight.ConcavityPixel(-130, Bend::Left);
        if (!notch)
            run.PushUndefined();
        else
            run.PushRatio(FromBottom(run.ImageRect(), notch), run.Height());
    }
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(-100)), run.PenWidth());
    run.PushCount(run.CountContours(3_px));
    run.PushFlag(run.Extreme(90).SameContour(run.Extreme(-90)));
}

// For one piece the ink of the upper half against the lower, and the number of pieces. Characters under eight pixels
// high are not judged.
void RuleA2967(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    if (run.CountContours(2_px) == 1)
        run.PushNumber(run.InkRatio(run.TopHalf(), run.BottomHalf()));
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// For one piece the bend of the upper left, and the number of pieces.
void RuleA2968(CDiffRun& run) {
    if (run.CountContours(2_px) == 1) {
        const CImageRect rect = run.ImageRect();
        const auto upperLeft = run.Extreme(
            CImageRect::FromPoints(CImagePoint::Make(rect.left, rect.top), rect.RightSide().PointAt(256_fx)), 120);
        const auto leftSide = Between(upperLeft, run.Extreme(-120));
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2958, RuleA2958, 8},         {2959, RuleA2959, CFeatureCount(14).But(Font::Bold, 15)},
    {2960, RuleA2960, 11},        {2961, RuleA2961, 20},
    {2962, RuleA2962, 6},         {2963, RuleA2963, 6},
    {2964, RuleA2964, 8},         {2965, RuleA2965, 16},
    {2966, DistancesThenWeights}, {2967, RuleA2967, 9},
    {2968, RuleA2968, 9},
};
extern constexpr CDiffTable RulesA2958To2968 = Rows;

}  // namespace Draveth::Rules
