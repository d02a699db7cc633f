#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The bay from the left, seen from a direction, of the stretch from the upper half's lower left up to the upper left.
void PushUpperLeftBay(CDiffRun& run, int lowerLeftDirection, int bayDirection) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto leftSide = Between(run.Extreme(run.Rows(0_fx, 512_fx), lowerLeftDirection), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(bayDirection, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace

// For a low piece at the far upper right, its deeper dents; how far it lies inside the ink's right; and how tall the
// upper piece's hole is against the drop from that piece to the lower right.
void RuleA3780(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const CConnectedContour piece = ContourOf(upperRight);
    if (ContourHeight(piece) < run.Height() * 307_fx)
        run.PushRatio(piece.HullDeviation(1024_fx), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
    const auto upperLowerRight = run.Extreme(run.Rows(0_fx, 716_fx), 30);
    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), 70);
    const auto hole =
        ContourOf(upperLowerRight).LargestChildContourInRect(run.Region(440_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole && hole.ContourHeight() > 1)
        run.PushRatio(ContourHeight(hole), Max(DeltaY(lowerRight, upperRight), 1024_fx));
    else
        run.PushUndefined();
}

// The height and top of the lower right piece's hole against the right part's top; for a low narrow piece at the upper
// right, its bays from above and below and how far it lies from its box's lower corners; and the height of its hole.
void RuleA3781(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -87);
    // Never false: a hole needs ink at least three columns wide, and then these columns take in the ink's rightmost
    // one.
    if (hole && rightTop) {
        run.PushRatio(ContourHeight(hole), Max(FromBottom(run.ImageRect(), rightTop), 1024_fx));
        run.PushRatio(Pixels(run.ImageRect().bottom - hole.BoundingRect().top), FromBottom(run.ImageRect(), rightTop));
    } else {
        run.PushUndefined(2);
    }
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -55));
    const auto lowerSide = Between(piece.ExtremePixel(50), piece.ExtremePixel(130));
    const CFixedNumber height = Max(ContourHeight(piece), 1024_fx);
    if (ContourHeight(piece) < run.Height() * 358_fx && ContourWidth(piece) < run.Width() * 563_fx && lowerSide) {
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), height);
        run.PushRatio(lowerSide.ConcavityDepth(90, Bend::Right), height);
        run.PushRatio(piece.DistanceToPoint(piece.BoundingRect().BottomLeft()), run.PenWidth());
        run.PushRatio(piece.DistanceToPoint(piece.BoundingRect().BottomRight()), run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
    const auto pieceHole = piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 563_fx));
    if (pieceHole)
        run.PushRatio(ContourHeight(pieceHole), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the left end of a mark at the upper right lies below its right end.
void RuleA3784(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const CConnectedContour mark = ContourOf(upperRight);
        run.PushRatio(DeltaY(mark.ExtremePixel(180), mark.ExtremePixel(0)), ContourHeight(mark) + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The dents of the lower side of the lower right piece's hole, and how far the top's bay from below lies from the
// middle column.
void RuleA3785(CDiffRun& run) {
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight,
                  ContourWeight});
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(215_fx, 215_fx, 1024_fx, 1024_fx));
    const auto holeBottom = hole ? Between(hole.ExtremePixel(180), hole.ExtremePixel(0)) : CSingleContourPart();
    // Never false: the ink round a hole spans three columns at least, so its leftmost and rightmost pixels differ.
    if (hole && holeBottom)
        run.PushRatio(holeBottom.HullDeviation(Bend::Left, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(-150), run.Extreme(-50));
    const auto bayBottom = top.ConcavityPixel(90, Bend::Left);
    if (top && bayBottom)
        run.PushRatio(Abs(DeltaX(bayBottom, run.Center())), run.Width());
    else
        run.PushUndefined();
}

// How tall the hole of a tall lower right piece is, and how many deep bays the left side has.
void RuleA3787(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const CConnectedContour piece = run.ContourAt(50);
    const auto hole = piece.LargestChildContourInRect(run.Region(256_fx, 215_fx, 1024_fx, 1024_fx));
    if (ContourHeight(piece) > run.Height() * 440_fx && hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushCount(leftSide.ConcavityCount(0, 2048_fx, Bend::Left));
    else
        run.PushUndefined();
}

// The size of the bottom piece's hole; for a bottom piece apart from the lower left and the upper right, its left
// side's bay from the right and how high its bottom lies.
void RuleA3788(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto bottom = run.Extreme(70);
    const CConnectedContour piece = ContourOf(bottom);
    const auto hole = piece.LargestChildContourInRect(run.Region(307_fx, 256_fx, 1024_fx, 1024_fx));
    if (hole && hole.ContourHeight() > 1) {
        const CImageRect holeBox = hole.BoundingRect();
        run.PushRatio(Height(holeBox), run.Height());
        run.PushRatio(Width(holeBox), Height(holeBox));
    } else {
        run.PushUndefined(2);
    }
    const auto leftSide = !bottom.SameContour(run.Extreme(165)) && !bottom.SameContour(run.Extreme(-70))
                              ? Between(piece.ExtremePixel(150), piece.ExtremePixel(-150))
                              : CSingleContourPart();
    if (leftSide) {
        run.PushRatio(leftSide.ConcavityDepth(10, Bend::Left), run.Width());
        const auto bayBottom = leftSide.ConcavityPixel(10, Bend::Left);
        if (bayBottom)
            run.PushRatio(FromBottom(run.ImageRect(), bayBottom), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// Settles without features. Four pieces apart at the leftmost pixel, the right half's tops and the bottom are the
// second reading; so is one flat top piece without holes apart from the rest; a round low top piece with one hole, or
// a hole in the upper right piece near the top, is the first reading.
void RuleA3790(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto topLeft = run.Extreme(run.RightHalf(), -100);
    const auto topRight = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    if (!topLeft.SameContour(leftmost) && !topRight.SameContour(leftmost) && !topLeft.SameContour(topRight) &&
        !topLeft.SameContour(bottom) && !topRight.SameContour(bottom))
        return run.SecondWins();
    if (!topLeft.SameContour(leftmost) && topLeft.SameContour(topRight) && !topLeft.SameContour(bottom)) {
        const CConnectedContour top = ContourOf(topLeft);
        if (top.HoleCount(0_fx) == 0 && ContourWidth(top) > ContourHeight(top) * 1536_fx)
            return run.SecondWins();
    }
    if (!topLeft.SameContour(leftmost) && topLeft.SameContour(topRight) && !topLeft.SameContour(bottom)) {
        const CConnectedContour top = ContourOf(topLeft);
        if (top.HoleCount(1024_fx) == 1 && ContourWidth(top) < ContourHeight(top) * 1433_fx &&
            ContourHeight(top) < ContourWidth(top) * 1433_fx && ContourHeight(top) < run.Height() * 337_fx)
            return run.FirstWins();
    }
    const auto hole = ContourOf(topRight).LargestChildContourInRect(
        CImageRect::FromPoints(run.PointAt(512_fx, 0_fx), run.PointAt(1024_fx, 337_fx)));
    if (hole && hole.ContourHeight() > 2)
        return run.FirstWins();
}

// The height of the lower right piece's hole against the right part's top; a low hole high up is the second reading.
void RuleA3791(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -87);
    // Never false: a hole needs ink at least three columns wide, and then these columns take in the ink's rightmost
    // one.
    if (hole && rightTop) {
        const CFixedNumber topHeight = FromBottom(run.ImageRect(), rightTop);
        run.PushRatio(ContourHeight(hole), Max(topHeight, 1024_fx));
        if (ContourHeight(hole) < topHeight * 409_fx &&
            Pixels(run.ImageRect().bottom - hole.BoundingRect().top) < topHeight * 440_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
}

// The bay from the right of a small stretch between two rays from the left, the lower one following the upper left's
// level.
void RuleA3793(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperLeft = run.Extreme(-165);
    const CFixedNumber level = Max(Min(run.FromInkTop(upperLeft) / run.Height(), 307_fx), 194_fx);
    const auto strokeIn = run.Hit(run.PointAt(0_fx, 194_fx), 0);
    const auto strokeOut = run.Exit(run.PointAt(0_fx, level), 0);
    const auto stretch = Between(strokeIn, strokeOut);
    if (stretch && BoxWidth(stretch) < run.Width() * 358_fx && BoxHeight(stretch) < run.Height() * 440_fx)
        run.PushRatio(stretch.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The bay from the right of the upper left side.
void RuleA3795(CDiffRun& run) {
    PushUpperLeftBay(run, 150, 0);
}

// The slanting bay from the right of the upper left side.
void RuleA3796(CDiffRun& run) {
    PushUpperLeftBay(run, 130, -20);
}

// How the upper half's upper left, the left part's top and the right half's top lie; and the bays on both sides of a
// low stroke in the left half, each where the ray leaves it at its end.
void RuleA3797(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftTop = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), run.PointAt(337_fx, 1024_fx)), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    const auto strokeIn = run.Hit(run.PointAt(0_fx, 614_fx), 0);
    const auto strokeOut = run.Exit(run.PointAt(0_fx, 614_fx), 0);
    const auto upperSide = Between(strokeOut, strokeIn);
    if (upperSide && strokeOut.Y() == upperSide.ExtremePixel(-90).Y() && strokeOut.X() < rect.Center().x)
        run.PushRatio(upperSide.MaxConcavityDepth(0) - upperSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerSide = Between(strokeIn, strokeOut);
    if (lowerSide && strokeOut.Y() == lowerSide.ExtremePixel(90).Y() && strokeOut.X() < rect.Center().x)
        run.PushRatio(lowerSide.MaxConcavityDepth(0) - lowerSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far the top lies left of the middle, and the upper half's upper left right of the lower left.
void RuleA3798(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    run.PushRatio(DeltaX(run.Center(), top), run.Width() - 1_px);
    const auto lowerLeft = run.Extreme(120);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width() - 1_px);
    run.PushPair(Weights);
}

constexpr CPairBlock OwnOmnifontWeightsSecondRaster = {OmnifontDistance,    ContourDistance,      OmnifontPairScore,
                                                       FirstOmnifontWeight, SecondOmnifontWeight, SecondRasterWeight,
                                                       ContourWeight};

constexpr CDiffSlot Rows[] = {
    {3780, RuleA3780, 8},
    {3781, RuleA3781, 14},
    {3782, OwnOmnifontWeightsSecondRaster},
    {3783, OwnOmnifontWeightsSecondRaster},
    {3784, RuleA3784, 5},
    {3785, RuleA3785, 8},
    {3786, WithoutRaster(WeightsThenDistances)},
    {3787, RuleA3787, 7},
    {3788, RuleA3788, 9},
    {3789, WithoutRaster(WeightsThenDistances)},
    {3790, RuleA3790, 0},
    {3791, RuleA3791, 8},
    {3792, DistancesThenWeightsWithoutRaster},
    {3793, RuleA3793, 6},
    {3794, DistancesThenWeightsWithoutRaster},
    {3795, RuleA3795, 6},
    {3796, RuleA3796, 6},
    {3797, RuleA3797, 12},
    {3798, RuleA3798, 6},
};

extern constexpr CDiffTable RulesA3780To3798 = Rows;

}  // namespace Draveth::Rules
