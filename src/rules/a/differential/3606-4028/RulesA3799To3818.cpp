#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The bay from below across the top, in the height, after a block.
void PushTopBay(CDiffRun& run, const CPairBlock& block) {
    run.PushPair(block);
    if (const auto top = Between(run.Extreme(-150), run.Extreme(-10)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

}  // namespace

// How the right half's bottom lies against the lower half's right, and how many holes the lower right piece has.
void RuleA3800(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowerRight, rightBottom), run.Height() - 1_px);
    run.PushCount(ContourOf(lowerRight).HoleCount(1024_fx));
    run.PushPair(Weights);
}

// Whether the right part's top lies on one piece.
void RuleA3801(CDiffRun& run) {
    run.PushPair(
        {OmnifontPairScore, OmnifontWeight, FirstRasterWeight, ContourWeight, OmnifontDistance, ContourDistance});
    const auto topLeft = run.Extreme(run.Region(460_fx, 0_fx, 1024_fx, 1024_fx), -130);
    const auto topRight = run.Extreme(run.Region(460_fx, 0_fx, 1024_fx, 1024_fx), -70);
    run.PushFlag(topLeft.SameContour(topRight));
}

// How far the left half's top lies right of where a low ray leaves a stroke in the left half, a pen or more being the
// first reading but in italic type; for a tall leftmost piece apart from the rightmost, how far its top lies right of
// its bottom; how the top rows' upper left lies against the left half's top, and the bays from the left below that
// top and from above below the upper left.
void RuleA3802(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const auto leftTopRight = run.Extreme(run.LeftHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto lowOut = run.Exit(run.PointAt(0_fx, 768_fx), 0);
    if (lowOut && lowOut.X() < run.ImageRect().Center().x) {
        if (!run.IsItalic() && DeltaX(leftTopRight, lowOut) >= run.PenWidth())
            return run.FirstWins();
        run.PushRatio(DeltaX(leftTopRight, lowOut), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (!leftmost.SameContour(rightmost)) {
        const CConnectedContour piece = ContourOf(leftmost);
        if (ContourHeight(piece) > run.Height() * 512_fx && piece.ContourWidth() > 1)
            run.PushRatio(DeltaX(piece.ExtremePixel(-85), piece.ExtremePixel(85)), ContourWidth(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (run.Height() > 6_px) {
        const auto upperLeft =
            run.Extreme(CImageRect::FromPoints(run.ImageRect().TopLeft(), run.PointAt(1024_fx, 204_fx)), -170);
        run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
        run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto strokeIn = run.Hit(run.PointAt(665_fx, 0_fx), 100);
    if (const auto side = Between(leftTop, strokeIn))
        run.PushRatio(side.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const auto highOut = run.Exit(run.PointAt(0_fx, 337_fx), 0);
    const auto upperLeftSide = Between(run.Extreme(-100), highOut);
    if (upperLeftSide && BoxHeight(upperLeftSide) < run.Height() * 563_fx) {
        run.PushRatio(upperLeftSide.ConcavityDepth(-157, Bend::Left), run.PenWidth());
        const auto right = upperLeftSide.ExtremePixelInRect(0, run.Region(0_fx, 0_fx, 716_fx, 153_fx));
        if (right)
            run.PushRatio(FromLeft(run.ImageRect(), right), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// Whether the lower right piece has two holes.
void RuleA3803(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    run.PushFlag(run.ContourAt(70).HoleCount(3072_fx) == 2);
}

// How far the top lies from the middle column.
void RuleA3805(CDiffRun& run) {
    run.PushRatio(Abs(DeltaX(run.Center(), run.Extreme(-90))), run.Width() - 1_px);
    run.PushPair(WeightsThenDistances);
}

// How far the right part's top lies below the left part's.
void RuleA3806(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftTop = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), run.PointAt(409_fx, 1024_fx)), -120);
    const auto rightTop = run.Extreme(CImageRect::FromPoints(run.PointAt(614_fx, 0_fx), rect.BottomRight()), -60);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    run.PushPair(WeightsThenDistances);
}

// The bay from the right of the left side above the left part's lower left.
void RuleA3807(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    if (const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 120), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the upper half's upper left lies below the top, and the bays of the upper side of a low stroke at the left
// that ends where the ray leaves it.
void RuleA3808(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto top = run.Extreme(-90);
    run.PushRatio(DeltaY(upperLeft, top), run.PenWidth());
    const auto strokeIn = run.Hit(run.PointAt(0_fx, 614_fx), 0);
    const auto strokeOut = run.Exit(run.PointAt(0_fx, 614_fx), 0);
    const auto upperSide = Between(strokeOut, strokeIn);
    if (upperSide && strokeOut.Y() == upperSide.ExtremePixel(-90).Y())
        run.PushRatio(upperSide.MaxConcavityDepth(0) - upperSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Images under ten pixels are not scored. How far past a middle stroke in the left half the left part's top reaches
// but in bold type; how the top rows' upper left lies against the left half's top; for a low side below that top, how
// far its right lies and its bay from the left; a hole in the upper left piece near the top is the first reading but
// in bold type; then the slope of the top rows' right from a low stroke, the bays of the lower left stretch up to a
// ray above the base line, and for a narrow image how far the left top lies from the bay above the bottom.
void RuleA3812(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto leftTopRight = run.Extreme(run.LeftHalf(), -85);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto middleOut = run.Exit(run.PointAt(0_fx, 512_fx), 0);
    if (!run.IsBold() && middleOut && middleOut.X() < run.ImageRect().Center().x)
        run.PushRatio(DeltaX(leftTopRight.Next(1), middleOut), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft =
        run.Extreme(CImageRect::FromPoints(run.ImageRect().TopLeft(), run.PointAt(1024_fx, 204_fx)), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    const auto strokeIn = run.Hit(run.PointAt(665_fx, 0_fx), 100);
    const auto side = Between(leftTopRight, strokeIn);
    if (side && BoxHeight(side) < run.Height() * 512_fx) {
        run.PushRatio(FromLeft(run.ImageRect(), side.ExtremePixel(0)), run.PenWidth());
        const auto bayBottom = side.ConcavityPixel(180, Bend::Left);
        if (bayBottom && bayBottom.Y() < run.Extreme(-5).Y())
            run.PushRatio(side.MaxConcavityDepth(180), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto hole = run.ContourAt(-135).LargestChildContourInRect(run.Region(0_fx, 0_fx, 512_fx, 512_fx));
    if (!run.IsBold()) {
        if (hole && hole.ContourWidth() > 2)
            return run.FirstWins();
        run.PushUndefined();
    } else {
        run.PushFlag(hole && hole.ContourHeight() > 1);
    }
    run.PushPair(DistancesThenWeights);
    const auto lowOut = run.Exit(run.PointAt(0_fx, 716_fx), 0);
    const auto topRight = run.Extreme(run.Rows(0_fx, 153_fx), -10);
    if (lowOut && topRight) {
        run.PushFlag(DeltaX(topRight, lowOut) / run.PenWidth() > 256_fx);
        run.PushRatio(DeltaY(topRight, lowOut), 1024_fx);
    } else {
        run.PushUndefined(2);
    }
    const int rayRow = run.BaseRow() - FixedRound(2 * run.PenWidth()) - 1;
    const auto baseStroke = run.Hit(CImagePoint::Make(run.ImageRect().left, rayRow), 0);
    const auto lowerLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 215_fx, 1024_fx), 77), baseStroke);
    if (lowerLeft && BoxWidth(lowerLeft) < run.Width() * 358_fx) {
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.Width());
        const auto bottom =
            lowerLeft.ExtremePixelInRect(110, lowerLeft.BoundingRect().SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
        run.PushRatio(DeltaX(baseStroke, bottom), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto bottom = run.Width() < 6 * run.PenWidth()
                            ? Between(run.Extreme(run.Rows(512_fx, 1024_fx), 100), run.Extreme(170))
                            : CSingleContourPart();
    const auto bayBottom = bottom && bottom.ConcavityDepth(-90, Bend::Left) > run.PenWidth()
                               ? bottom.ConcavityPixel(-155, Bend::Left)
                               : CContourPixel();
    if (bayBottom) {
        const auto leftTopOn = run.Extreme(run.Region(0_fx, 0_fx, 563_fx, 1024_fx), -85).Next(2);
        run.PushRatio(DeltaX(leftTopOn, bayBottom), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// The bay from below across the top.
void RuleA3813(CDiffRun& run) {
    PushTopBay(run, DistancesThenWeightsWithoutRaster);
}

// The bay from below across the top.
void RuleA3815(CDiffRun& run) {
    PushTopBay(run, WithoutRaster(WeightsThenDistances));
}

// How far the right half's top lies below the left half's.
void RuleA3816(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    run.PushPair(Weights);
}

// Images under ten pixels are not scored. The holes of one piece holding the leftmost and rightmost pixels, and how
// the upper half's right lies against the right half's top.
void RuleA3817(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    if (leftmost.SameContour(rightmost))
        run.PushCount(ContourOf(leftmost).HoleCount(3072_fx));
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(upperRight, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(upperRight, rightTop), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3799, WithoutRaster(WeightsThenDistances)},
    {3800, RuleA3800, 7},
    {3801, RuleA3801, 7},
    {3802, RuleA3802, 14},
    {3803, RuleA3803, 6},
    {3804, WeightsThenDistances},
    {3805, RuleA3805, 8},
    {3806, RuleA3806, 8},
    {3807, RuleA3807, 8},
    {3808, RuleA3808, 9},
    {3809, DistancesThenEachWeightWithoutRaster},
    {3810, DistancesThenEachWeightWithoutRaster},
    {3811, DistancesThenEachWeightWithoutRaster},
    {3812, RuleA3812, 18},
    {3813, RuleA3813, 6},
    {3814, DistancesThenWeightsWithoutRaster},
    {3815, RuleA3815, 6},
    {3816, RuleA3816, 5},
    {3817, RuleA3817, 10},
    {3818, DistancesThenWeightsWithoutRaster},
};

extern constexpr CDiffTable RulesA3799To3818 = Rows;

}  // namespace Draveth::Rules
