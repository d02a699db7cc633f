#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The pair score and the raster and contour weights, then the raster and contour distances.
constexpr CPairBlock ScoreTwoWeightsThenTwoDistances = {OmnifontPairScore, RasterWeight, ContourWeight, RasterDistance,
                                                        ContourDistance};

}  // namespace

/// For one piece with holes: the height of a hole on the right, the mouth of the right side, how many strokes cross
/// through the hole, and how far below it a ray from the bottom meets ink.
void PushHoleOfOnePiece(CDiffRun& run) {
    const auto piece = run.ContourAt(180);
    const int holes = piece.HoleCount(1_px);
    run.PushCount(holes);
    if (holes == 0)
        return run.PushUndefined(4);
    const CImageRect box = piece.BoundingRect();
    const auto hole = piece.LargestChildContourInRect(holes == 1 ? box : box.RightHalf());
    if (!(hole && hole.BoundingRect().Center().X() - run.Center().X() > 0))
        return run.PushUndefined(4);
    run.PushRatio(ContourHeight(hole), run.PenWidth());
    const auto rightSide = Between(run.Extreme(run.RightHalf(), -45), run.Extreme(run.RightHalf(), 45));
    if (rightSide)
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.PenWidth());
    else
        run.PushUndefined();
    const CImagePoint holeMiddle = hole.BoundingRect().Center();
    if (holes == 1)
        run.PushCount(run.RayCrossings({holeMiddle, 90}));
    else
        run.PushCount(run.RayCrossings({holeMiddle, -90}) + run.RayCrossings({holeMiddle, 90}));
    const auto bottomStroke = run.HitFromBottom(675_fx);
    // Never true: both callers come here only when the leftmost and the rightmost ink lie on one contour, which then
    // crosses every column of the ink, so a ray up from the paper below meets it.
    if (!bottomStroke)
        run.PushUndefined();
    else
        run.PushRatio(DeltaY(bottomStroke, hole.ExtremePixel(90)), run.PenWidth());
}

/// The bay of a right piece's side, where in bold a flat side with one hole longer than `flatHoleSize` settles the
/// pair for the first reading and a bowed one with two longer than three pixels for the second, as a hole taller than
/// seven tenths of the piece does for the first; then the mouth of the side and the holes. True when the pair is
/// settled.
bool SettlesOrPushesRightSideHoles(CDiffRun& run, const CConnectedContour& piece, const CSingleContourPart& rightSide,
                                   CFixedNumber flatHoleSize) {
    const CFixedNumber bay = rightSide ? rightSide.MaxConcavityDepth(180) : 0_fx;
    const CFixedNumber pen = run.PenWidth();
    if (rightSide && bay < pen) {
        if (run.IsBold()) {
            if (bay == 0_fx && piece.HoleCount(flatHoleSize) == 1) {
                run.FirstWins();
                return true;
            }
            if (bay > 0_fx && piece.HoleCount(3_px) == 2) {
                run.SecondWins();
                return true;
            }
        }
        run.PushRatio(bay, pen);
        const int holes = piece.HoleCount(1_px);
        run.PushCount(holes);
        if (holes == 1) {
            const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
            // Never false: the one hole over a pixel is the longest of the piece's holes, and it lies inside the
            // piece's box.
            if (hole) {
                run.PushRatio(ContourHeight(hole), ContourHeight(piece));
                if (ContourHeight(hole) > ContourHeight(piece) * 716_fx) {
                    run.FirstWins();
                    return true;
                }
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    if (rightSide && DeltaX(piece.BoundingRect().Center(), rightSide.ExtremePixel(180)) > 0_fx) {
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), ContourHeight(piece));
        const int holes = piece.HoleCount(1_px);
        run.PushCount(holes);
        if (holes == 1) {
            const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
            // Never false: the one hole over a pixel is the longest of the piece's holes, and it lies inside the
            // piece's box.
            if (hole)
                run.PushRatio(ContourHeight(hole), ContourHeight(piece));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    return false;
}

namespace {

/// For a right piece apart from the left: the bay of its right side, where a flat side with one hole, or a bowed one
/// with two in bold, settles the pair, and so does a large hole; the mouth of the side and the hole; a low piece on the
/// right of three may settle the pair as well. True when the pair is settled or not judged.
bool EndsOrPushesRightPiece(CDiffRun& run) {
    const auto piece = run.ContourAt(0);
    const auto upperRight = piece.ExtremePixel(-45);
    const auto lowerRight = piece.ExtremePixel(45);
    if (SettlesOrPushesRightSideHoles(run, piece, Between(upperRight, lowerRight), 2_px))
        return true;
    const CFixedNumber pen = run.PenWidth();
    // Never true: both are extreme pixels of one piece, so the count of pieces is never asked.
    if (!upperRight.SameContour(lowerRight) && run.CountContours(2_px) == 3) {
        const auto lowerPiece = ContourOf(lowerRight);
        const CImageRect lowerBox = lowerPiece.OuterRect();
        const auto pieceLowerRight = piece.ExtremePixelInRect(60, piece.OuterRect().RightHalf());
        const auto lowerTopRight = lowerPiece.ExtremePixelInRect(
            -45,
            CImageRect::FromPoints(lowerBox.PointAtFraction(614_fx, 0_fx), lowerBox.PointAtFraction(1024_fx, 1024_fx)));
        if (DeltaY(lowerTopRight, pieceLowerRight) > Max(3_px, pen * 2)) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(DeltaY(lowerTopRight, pieceLowerRight), run.Height());
    } else {
        run.PushUndefined();
    }
    if (run.CountContours(2_px) > 3) {
        run.NoScore();
        return true;
    }
    return false;
}

/// In bold, for a round hole on the right: whether it lies level with the middle of the right stroke, and how steep
/// that stroke is against the hole's height.
void PushRightHoleInBold(CDiffRun& run) {
    if (!run.IsBold())
        return run.PushUndefined(2);
    const CImageRect rightPart = run.Region(716_fx, 0_fx, 1024_fx, 1024_fx);
    const auto strokeTop = run.Extreme(rightPart, -77);
    const auto strokeBottom = run.Extreme(rightPart, 77);
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(378_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 1_px && hole.HullDeviation() < ContourHeight(hole) * 215_fx) {
        const CImageSegment stroke = Segment(strokeTop, strokeBottom);
        run.PushFlag(Abs(DeltaY(stroke.Midpoint(), hole.BoundingRect().Center())) / ContourHeight(hole) < 215_fx);
        run.PushRatio(stroke.AbsDeltaYFixed(), ContourHeight(hole));
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

/// Where a stroke on the right lies from the piece of the right side: how near, how far from its middle row, and, from
/// a white middle, how wide the next stroke to the right is.
void PushStrokeBesideSide(CDiffRun& run, const CSingleContourPart& side) {
    const auto strokeLeft = run.ExitFromRight(675_fx);
    const auto strokeRight = run.HitFromRight(675_fx);
    // Never true once the ray has come out of ink: it sets out from the paper round the ink, so it met ink first.
    if (!strokeLeft || !strokeRight || strokeLeft.SameContour(strokeRight))
        return run.PushUndefined(3);
    const auto stroke = ContourOf(strokeLeft);
    const CImageSegment gap = side.DistanceToContourOf(stroke);
    run.PushRatio(gap.LengthFixed(), run.PenWidth());
    const CImagePoint strokeMiddle = stroke.OuterRect().Center();
    if (gap.LengthFixed() < run.PenWidth() * 409_fx)
        run.PushRatio(Abs(DeltaY(strokeMiddle, gap.PointAt(512_fx))), ContourHeight(stroke) + 1_px);
    else
        run.PushUndefined();
    if (run.IsBlackAt(strokeMiddle)) {
        run.PushUndefined();
    } else {
        const auto nextStrokeEnd = run.Exit(strokeMiddle, 0);
        const auto nextStrokeStart = run.Hit(strokeMiddle, 0);
        // Never true, `!nextStrokeStart`: the ray sets out from paper, so before it came out of ink it came into it.
        if (!nextStrokeEnd || !nextStrokeStart)
            run.PushUndefined();
        else
            run.PushRatio(Distance(nextStrokeEnd, nextStrokeStart), run.PenWidth());
    }
}

// The bend of the right side.
void RuleA2969(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -60), run.Extreme(run.BottomHalf(), 60));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the piece of the bottom has a hole.
void RuleA2970(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushFlag(run.ContourAt(90).HasHoles());
}

// How far the lower left lies above the bottom.
void RuleA2972(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(run.LeftHalf(), 120), run.Extreme(90)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The bay of the top left.
void RuleA2973(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topLeft = Between(run.Extreme(-100), run.Extreme(-70));
    if (topLeft)
        run.PushRatio(topLeft.ConcavityDepth(135, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The hole of one piece or the right side of a piece apart from the left, either of which may settle the pair; in
// bold a round hole on the right. Four or more pieces are not judged.
void RuleA2978(CDiffRun& run) {
    const bool isOnePiece = run.Extreme(180).SameContour(run.Extreme(0));
    if (isOnePiece)
        PushHoleOfOnePiece(run);
    else
        run.PushUndefined(5);
    if (!isOnePiece) {
        if (EndsOrPushesRightPiece(run))
            return;
    } else {
        run.PushUndefined(7);
    }
    run.PushPair(Weights);
    PushRightHoleInBold(run);
}

// The mouth and bays of the right side, a stroke on its right, and the dent of a hole, which settles the pair when it
// touches the bay of the right side.
void RuleA2979(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    if (!rightSide) {
        run.PushUndefined(6);
    } else {
        if (rightSide.MaxConcavityDepth(180) > run.Width() * 204_fx) {
            run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), pen);
            const CFixedNumber height = Max(BoxHeight(rightSide), 1_px);
            run.PushRatio(rightSide.ConcavityDepth(90, Bend::Right), height);
            run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Right), height);
        } else {
            run.PushUndefined(3);
        }
        PushStrokeBesideSide(run, rightSide);
    }
    run.PushPair(DistancesThenWeights);

    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 194_fx) {
        run.PushRatio(hole.HullDeviation(run.LineScale() * 747_fx), pen);
        if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) < pen * 1536_fx &&
            rightSide.ConcavityPixel(180, Bend::Left) && pen > 4_px) {
            const CFixedNumber nearness = hole.DistanceToPoint(CPlace(rightSide.ConcavityPixel(180, Bend::Left))) / pen;
            run.PushNumber(nearness);
            if (nearness == 0_fx)
                return run.SecondWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {2969, RuleA2969, 8},
    {2970, RuleA2970, 8},
    {2971, DistancesThenOwnRaster},
    {2972, RuleA2972, 8},
    {2973, RuleA2973, 8},
    {2974, RasterAndPairScore},
    {2975, ScoreTwoWeightsThenTwoDistances},
    {2976, WeightsThenDistances},
    {2977, WeightsThenDistancesWithoutContour},
    {2978, RuleA2978, 18},
    {2979, RuleA2979, 15},
};
extern constexpr CDiffTable RulesA2969To2979 = Rows;

}  // namespace Draveth::Rules
