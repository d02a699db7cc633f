#include "rules/a/differential/2385-2790/TopFifth.h"

namespace Draveth::Rules {

namespace {

/// How high the stretch from the next stroke right of the low one back to the low stroke's end reaches, against the
/// middle of the image, when the stretch keeps left of the middle. It settles the pair where it reaches into the upper
/// quarter, or above the middle beside a wide stroke under a deep bay in the top. Pushes one feature otherwise.
bool PushReachOfNextStroke(CDiffRun& run, const CContourPixel& lowStrokeEnd, const CSingleContourPart& top) {
    const CPlace centre = run.Center();
    const auto nextStroke = run.Hit(CPlace(lowStrokeEnd), 0);
    const auto stretch = Between(nextStroke, lowStrokeEnd);
    if (!(stretch && DeltaX(centre, stretch.ExtremePixel(0)) > 0_fx)) {
        run.PushUndefined();
        return false;
    }
    const auto strokeTop = stretch.ExtremePixel(-90);
    if (DeltaY(CPlace(run.TopHalf().Center()), strokeTop) >= 0_fx) {
        run.SecondWins();
        return true;
    }
    if (top && BoxWidth(stretch) > 3_px && top.ConcavityDepth(90, Bend::Left) > run.PenWidth() &&
        DeltaY(centre, strokeTop) <= 0_fx) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(DeltaY(centre, strokeTop), run.Height());
    return false;
}

}  // namespace

// The bay between the strokes that rays from the left meet in the upper part, and where the upper left lies against
// the top fifth; low images have no score.
void RuleA2670(CDiffRun& run) {
    if (run.Height() <= 10_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto middleStroke = run.HitFromLeft(512_fx);
    const auto upperStroke = run.HitFromLeft(204_fx);
    run.PushNumber(ConcavityRatio(Between(middleStroke, upperStroke), 180, pen));
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto topLeft = TopFifthExtreme(run, -170);
    run.PushRatio(DeltaY(topLeft, upperLeft), pen);
    run.PushRatio(DeltaX(upperLeft, topLeft), pen);
    run.PushPair(Weights);
}

// The room under the lower right, and the bay of the lower right side.
void RuleA2675(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto lowerRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 85);
    run.PushRatio(run.FromInkBottom(lowerRight), run.PenWidth());
    run.PushNumber(BayRatio(run.Outline(0, 85), 180, run.Width()));
}

// The tip to the left of the left side.
void RuleA2676(CDiffRun& run) {
    run.PushPair(RasterContourThenOwnWeights);
    run.PushNumber(TipRatio(run.Outline(135, -135), 180, run.PenWidth()));
}

// Whether the bottom piece has more than one hole, and the aspect ratio.
void RuleA2678(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushFlag(run.ContourAt(90).HoleCount(2_px) > 1);
    run.PushRatio(run.Width(), run.Height());
}

// When a ray up the middle meets ink in the lower half: in italic the tip of the left side of a piece it crosses
// whole, and otherwise how far the piece it comes out into strays from its hull and keeps from the one it met.
void RuleA2679(CDiffRun& run) {
    const CImageLine ray = run.RayFromBottom(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const CPlace lowerMiddle = run.BottomHalf().Center();
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && DeltaY(entry, lowerMiddle) > 0_fx) {
        const auto piece = ContourOf(entry);
        if (run.IsItalic()) {
            if (entry.SameContour(exit)) {
                const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
                run.PushNumber(TipRatio(leftSide, 180, run.Width()));
            } else {
                run.PushUndefined();
            }
        }
        if (entry.SameContour(exit)) {
            run.PushUndefined(2);
        } else {
            const auto upperPiece = ContourOf(exit);
            run.PushRatio(upperPiece.HullDeviation(), ContourWidth(upperPiece));
            run.PushRatio(piece.DistanceToWholeContour(upperPiece).LengthFixed(), run.PenWidth());
        }
    } else {
        run.PushUndefined(run.IsItalic() ? 3 : 2);
    }
    run.PushPair(Weights);
}

// Whether a ray up the middle crosses one piece, and how far the piece it comes out into keeps its upper left from
// the lower left piece.
void RuleA2683(CDiffRun& run) {
    const auto lowerLeftPiece = run.ContourAt(135);
    const CImageLine ray = run.RayFromBottom(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit) {
        run.PushFlag(entry.SameContour(exit));
        if (entry.SameContour(exit))
            run.PushUndefined();
        else
            run.PushRatio(lowerLeftPiece.DistanceToPoint(CPlace(ContourOf(exit).ExtremePixel(-150))), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The room right of the lower right, the dents of the hole of the rightmost piece, the tip to the left of the upper
// stroke, and the room left of the top of a tall bottom.
void RuleA2684(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(hole.HullDeviation(1024_fx), run.Width());
    else
        run.PushUndefined();
    const CImageLine ray = run.RayFromLeft(153_fx);
    run.PushNumber(TipRatio(Between(run.Hit(ray), run.Exit(ray)), 180, run.Width()));
    const auto bottom = run.Outline(70, 110);
    if (bottom && BoxHeight(bottom) > run.Height() * 215_fx)
        run.PushRatio(run.FromInkLeft(bottom.ExtremePixel(-100)), run.Width());
    else
        run.PushUndefined();
}

// The bays of the bottom and the top, the tips of the upper stroke, the bays of the low stroke, where the stroke
// right of it ends, and the gap between the middle strokes. A stroke right of the low one that ends in the upper
// quarter is the second reading, one that ends above the middle under a deep bay in the top the first, and so is a
// piece with three holes out of italic and bold.
void RuleA2685(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const CPlace centre = run.Center();
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto bottom = Between(rightBottom, lowerLeft);
    const auto top = Between(upperLeft, rightTop);
    if (run.IsBold())
        run.PushCount(run.RayCrossings(run.RayFromLeft(460_fx)));
    run.PushNumber(BayRatio(bottom, -90, height - 1_px));
    run.PushNumber(BayRatio(top, 90, height));
    if (!top || top.ConcavityDepth(90, Bend::Left) > height * 337_fx) {
        const CImageLine ray = run.RayFromLeft(307_fx);
        const auto upperStroke = Between(run.Hit(ray), run.Exit(ray));
        if (upperStroke)
            run.PushRatio(upperStroke.ConcavityDepth(0, Bend::Right) - upperStroke.ConcavityDepth(180, Bend::Right),
                          height - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto lowStrokeStart = run.Hit(lowRay);
    const auto lowStrokeEnd = run.Exit(lowRay);
    if (!lowStrokeEnd) {
        run.PushUndefined(2);
    } else {
        const auto lowStroke = Between(lowStrokeStart, lowStrokeEnd);
        if (lowStroke && DeltaX(centre, lowStroke.ExtremePixel(0)) > 0_fx &&
            CPlace(lowStroke.ExtremePixel(90)).Y() == CPlace(lowStrokeEnd).Y())
            run.PushRatio(lowStroke.MaxConcavityDepth(0) - lowStroke.MaxConcavityDepth(180), height - 1_px);
        else
            run.PushUndefined();
        if (PushReachOfNextStroke(run, lowStrokeEnd, top))
            return;
    }
    const auto lowerLeftPiece = ContourOf(lowerLeft);
    if (lowerLeft.SameContour(rightBottom) && lowerLeftPiece.HoleCount(1_px) == 3 && !run.IsItalic() && !run.IsBold())
        return run.FirstWins();
    if (!lowerLeft.SameContour(rightBottom) && ContourHeight(lowerLeftPiece) > height * 819_fx) {
        const auto middleStrokeEnd = run.ExitFromLeft(512_fx);
        // Never false: the lower left piece spans over four fifths of the rows, so it has ink on the middle row, which
        // the ray from the left meets and comes out of.
        const auto nextStroke = middleStrokeEnd ? run.Hit(CPlace(middleStrokeEnd), 0) : CContourPixel();
        // Never false: the middle row has ink, as above.
        if (middleStrokeEnd && nextStroke)
            run.PushRatio(DeltaX(nextStroke, middleStrokeEnd), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The height of the hole of the rightmost piece.
void RuleA2686(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2670, RuleA2670, 7},
    {2671, DistancesThenOwnRaster},
    {2672, DistancesThenOwnRaster},
    {2673, DistancesThenOwnRaster},
    {2674, DistancesThenWeights},
    {2675, RuleA2675, 7},
    {2676, RuleA2676, 8},
    {2677, WeightsThenDistances},
    {2678, RuleA2678, 7},
    {2679, RuleA2679, CFeatureCount(6).But(Font::Italic, 7)},
    {2680, Weights},
    {2681, {RasterDistance, ContourDistance, OmnifontPairScore, FirstContourWeight, SecondContourWeight}},
    {2682, OwnRasterWeights},
    {2683, RuleA2683, 6},
    {2684, RuleA2684, 8},
    {2685, RuleA2685, CFeatureCount(13).But(Font::Bold, 14)},
    {2686, RuleA2686, 7},
};
extern constexpr CDiffTable RulesA2670To2686 = Rows;

}  // namespace Draveth::Rules
