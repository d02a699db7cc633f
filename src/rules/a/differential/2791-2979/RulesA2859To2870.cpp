#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2839;

// The opening of the left side's bay, as slot 2839 measures it, the notch of the bottom, and how far the lower left
// lies inside.
void RuleA2859(CDiffRun& run) {
    RuleA2839(run);
    const auto bottom = Between(run.Extreme(30), run.Extreme(130));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The notch under a short upper right piece of its own. In one piece, a bottom without notches on either side of the
// top's right end is the first reading, and anything else has no score.
void RuleA2860(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 512_fx), -10);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 140);
    if (upperRight && !upperRight.SameContour(lowerRight) && !upperRight.SameContour(lowerLeft)) {
        const auto piece = ContourOf(upperRight);
        const CFixedNumber pieceHeight = ContourHeight(piece);
        if (pieceHeight < run.Height() * 409_fx && pieceHeight > 1024_fx) {
            const auto underside = Between(piece.ExtremePixel(0), piece.ExtremePixel(180));
            if (underside)
                run.PushRatio(underside.MaxConcavityDepth(-90), pieceHeight);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    if (run.CountContours(1024_fx) == 1) {
        const auto topRight = run.Extreme(run.Rows(0_fx, 337_fx), -10);
        const auto right = Between(topRight, lowerRight);
        const auto left = Between(lowerLeft, topRight);
        if (right && right.ConcavityDepth(-90, Bend::Left) == 0_fx && left &&
            left.ConcavityDepth(-90, Bend::Left) == 0_fx)
            return run.FirstWins();
        return run.NoScore();
    }
    run.PushPair(DistancesThenWeights);
}

// Not for images under ten pixels. A short piece of its own at the upper right apart from the stroke that a ray from
// the right meets, or a deep bay between them, is the second reading. Else the pieces, the bays between the two and
// their openings, how much lower the upper right lies than the right top, and the level of the right bay.
void RuleA2863(CDiffRun& run) {
    if (run.Height() < 10 * 1024_fx)
        return run.NoScore();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto fromRight = run.HitFromRight(512_fx);
    const auto piece = ContourOf(upperRight);
    const CFixedNumber pieceHeight = ContourHeight(piece);
    if (pieceHeight >= 2048_fx && pieceHeight < run.Height() * 256_fx && fromRight &&
        !upperRight.SameContour(fromRight))
        return run.SecondWins();
    run.PushCount(run.CountContours(2048_fx));

    const auto rightSide = Between(upperRight, fromRight);
    if (!rightSide) {
        run.PushUndefined(6);
    } else {
        if (rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth())
            return run.SecondWins();
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height());
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), 1024_fx);
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Height());
        run.PushRatio(Pixels(rightSide.ConcavityOpening(0, Bend::Right)), run.Height());
        const auto rightTop = run.Extreme(run.Region(675_fx, 0_fx, 1024_fx, 665_fx), -80);
        if (rightTop)
            run.PushRatio(DeltaY(upperRight, rightTop), run.Height());
        else
            run.PushUndefined();
        const auto bay = rightSide.ConcavityPixel(0, Bend::Right);
        if (bay) {
            const CImageRect box = rightSide.BoundingRect();
            run.PushRatio(DeltaY(box.Center(), bay), Height(box) + 1_px);
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// The strokes that a ray from the left crosses below the middle, and the holes of the top's piece.
void RuleA2864(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushCount(run.RayCrossings(run.RayFromLeft(583_fx)));
    const auto piece = ContourOf(run.Extreme(-90));
    run.PushCount(piece.HoleCount(1024_fx));
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 563_fx, 440_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1024_fx);
}

// The stroke of the right half that a ray from the right crosses into a hole: its inner bay in its widths, and the
// large holes of its piece.
void RuleA2865(CDiffRun& run) {
    const CImageLine fromRight = run.RayFromRight(512_fx);
    const auto entry = run.Hit(fromRight);
    const auto exit = run.Exit(fromRight);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && DeltaX(entry, run.Center()) > 0_fx && !entry.SameContour(exit)) {
        const CFixedNumber stroke = DeltaX(entry, exit) + 1_px;
        const auto inner = Between(exit, exit.Prev(1));
        if (inner)
            run.PushRatio(inner.MaxConcavityDepth(0), stroke);
        else
            run.PushUndefined();
        run.PushCount(ContourOf(entry).HoleCount(run.Height() * 307_fx));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far the lower left lies inside, the dents of the left side, the height of a hole on the left, and how high the
// lower left lies.
void RuleA2866(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-120));
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right, 1536_fx), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = ContourOf(run.Extreme(-150)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 563_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(440_fx, 1024_fx), 165)), run.Height());
}

// How far the lower right lies inside.
void RuleA2867(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(run.Rows(358_fx, 1024_fx), 10)), run.Width());
}

// The bay of the upper right side.
void RuleA2868(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto cornerBottom = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 512_fx), 70);
    const auto rightSide = Between(run.Extreme(-70), cornerBottom);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The ink's density.
void RuleA2869(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushNumber(run.InkDensity());
}

// How far the upper right lies inside, the bay of the right side and whether it reaches high, whether a hole lies on
// the right, and how far below that hole the bay reaches.
void RuleA2870(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-77)), run.Width());
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushFlag(run.FromInkTop(rightSide.ExtremePixel(175)) / run.Height() < 358_fx);
    } else {
        run.PushUndefined(2);
    }
    const auto hole = ContourOf(run.Extreme(-30)).LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 768_fx));
    run.PushFlag(static_cast<bool>(hole));
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 1024_fx && hole)
        run.PushRatio(DeltaY(rightSide.ExtremePixel(180), hole.BoundingRect().BottomLeft()), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2859, RuleA2859, 9},
    {2860, RuleA2860, 8},
    {2861, DistancesThenSecondRaster},
    {2862, {OmnifontDistance, OmnifontPairScore, OmnifontWeight}},
    {2863, RuleA2863, 14},
    {2864, RuleA2864, 8},
    {2865, RuleA2865, 6},
    {2866, RuleA2866, 9},
    {2867, RuleA2867, 6},
    {2868, RuleA2868, 6},
    {2869, RuleA2869, 7},
    {2870, RuleA2870, 10},
};
extern constexpr CDiffTable RulesA2859To2870 = Rows;

}  // namespace Draveth::Rules
