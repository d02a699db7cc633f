#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The column halfway across the rectangle, rounded towards zero.
int MiddleColumn(CImageRect rect) {
    return (rect.left + rect.right) / 2;
}

}  // namespace

// Pieces larger than half the pen.
void RuleA1747(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushCount(run.CountContours(run.PenWidth() * 512_fx));
}

// Where a bay from below in the top between the upper corners lies across the width, if it is deeper than the pen.
void RuleA1748(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto top = Between(upperLeft, upperRight);
    const CFixedNumber minDepth = 2_px > run.PenWidth() ? 2_px : run.PenWidth();
    const int middle = MiddleColumn(rect);

    if (top && top.ConcavityDepth(90, Bend::Left) > minDepth)
        run.PushRatio(Pixels(CPlace(top.ConcavityPixel(90, Bend::Left)).X() - middle), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Offsets between the right extremes of the lower and right halves, and between the upper corners; the bay from
// above between the upper corners of a single piece. Nothing for a printer's font.
void RuleA1749(CDiffRun& run) {
    if (run.IsPrinter())
        return run.NoScore();
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto rightLower = run.Extreme(run.RightHalf(), 45);
    const auto leftLower = run.Extreme(run.LeftHalf(), 135);

    run.PushRatio(DeltaX(lowerRight, rightBottom), run.Width() - 1_px);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(rightLower, leftLower), run.Width() - 1_px);
    if (run.CountContours(1024_fx) == 1) {
        const auto top = Between(run.Extreme(run.LeftHalf(), -110), run.Extreme(run.RightHalf(), -70));
        if (top)
            run.PushRatio(top.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The bay from below in the top, and the bays deeper than two pixels from above in the bottom.
void RuleA1750(CDiffRun& run) {
    const auto top = Between(run.Extreme(-120), run.Extreme(-60));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);

    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushCount(bottom.ConcavityCount(-90, 2048_fx, Bend::Left));
    else
        run.PushUndefined();
}

// In italics, the bay from above in the lower right, and the bay from the right in the lower left.
void RuleA1751(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = Between(run.Extreme(70), run.Extreme(100));
    if (run.IsItalic() && lowerRight)
        run.PushRatio(lowerRight.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    if (run.IsItalic() && lowerRight) {
        const auto lowerLeft = Between(run.Extreme(110), run.Extreme(-150));
        if (lowerLeft)
            run.PushRatio(lowerLeft.ConcavityDepth(0, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// How the top of the left half lies against the leftmost pixel, the bay from the left in the right side, and the
// pieces taller than three fifths of the height.
void RuleA1752(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftmost = run.Extreme(180);
    run.PushRatio(DeltaX(leftTop, leftmost), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftmost, leftTop), run.Height() - 1_px);

    const auto rightSide = Between(run.Extreme(run.RightHalf(), -80), run.Extreme(run.RightHalf(), 60));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(run.Height() * 614_fx));
    run.PushPair(Weights);
}

// Where the lowest and the upper right pixels lie, the dents in the bottom, the lower right pixel, and the bay from
// below in the top right of three eighths.
void RuleA1753(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());

    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushCount(bottom.ConcavityCount(-90, 1024_fx, Bend::Left));
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(30)), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());

    const CImageRect rect = run.ImageRect();
    const CImageRect rightPart = rect.SubRect(378_fx, 0_fx, 1024_fx, 1024_fx);
    const auto top = Between(run.Extreme(rightPart, -110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// The bay from above in the bottom, where the bottom has no such bay towards the lower left of the right half.
void RuleA1756(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(120);
    const auto lowerRight = run.Extreme(60);
    const auto rightLowerLeft = run.Extreme(run.RightHalf(), 120);
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto rightBottom = Between(lowerRight, rightLowerLeft);

    if (bottom && rightBottom && rightBottom.ConcavityDepth(-90, Bend::Left) == 0_fx)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The height of the lower right pixel, and whether the upper right one lies below the middle.
void RuleA1757(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(30)), run.Height());
    run.PushFlag(run.FromInkTop(run.Extreme(-5)) / run.Height() > 563_fx);
}

// Where the lowest pixel lies, the bays from below in the top, and whether there is a hole in the left half.
void RuleA1758(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());

    const auto top = Between(run.Extreme(-130), run.Extreme(-70));
    if (top)
        run.PushCount(top.ConcavityCount(90, run.Height() * 563_fx, Bend::Left));
    else
        run.PushUndefined();

    const CImageRect rect = run.ImageRect();
    const CImageRect leftHalf = rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx);
    const auto hole = ContourOf(run.Extreme(180)).LargestChildContourInRect(leftHalf);
    run.PushFlag(static_cast<bool>(hole));
}

// Where the upper left pixel lies across the width.
void RuleA1759(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// The rise from the top of the left half to the top of the right half and on to its upper right pixel, and where the
// upper left pixel lies.
void RuleA1762(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);

    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaY(upperRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(upperRight, rightTop), run.Height() - 1_px);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// Where the lowest pixel lies across the width.
void RuleA1765(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
}

// Where the highest and the lowest pixels lie across the width, and the bays from below in the top deeper than
// three tenths of the height.
void RuleA1767(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushCount(top.ConcavityCount(90, run.Height() * 307_fx, Bend::Left));
    else
        run.PushUndefined();
}

// The height of the lower left pixel of the bottom half, where the upper left pixel lies, and the bay from below in
// the top.
void RuleA1768(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CImageRect rect = run.ImageRect();
    const CImageRect bottomHalf = rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx);
    run.PushRatio(run.FromInkBottom(run.Extreme(bottomHalf, 165)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// Where the upper and lower left pixels lie across the width, and the bay from the left in the right side.
void RuleA1769(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());

    const auto rightSide = Between(run.Extreme(-35), run.Extreme(70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The strokes crossed high up from the left where the right side reaches far left, and the bay from above in a
// narrow bottom. A bay of middling depth is the first reading.
void RuleA1770(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const CImagePoint leftStart = rect.LeftSide().PointAt(307_fx);
    const auto rightHit = run.Hit(rect.RightSide().PointAt(307_fx), 180);

    if (rightHit && run.FromInkLeft(rightHit) > run.Width() * 768_fx && run.RayCrossings({leftStart, 0}) > 2)
        run.PushCount(run.RayCrossings({leftStart, 0}));
    else
        run.PushUndefined();

    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && BoxWidth(bottom) < run.Width() * 716_fx) {
        const CFixedNumber depth = bottom.ConcavityDepth(-90, Bend::Left);
        run.PushRatio(depth, run.Height());
        if (depth > run.Height() * 215_fx && depth < run.Height() * 768_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// The tip from above in the top.
void RuleA1772(CDiffRun& run) {
    run.PushPair(Weights);
    const auto top = Between(run.Extreme(-150), run.Extreme(-30));
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();
}

// The tip from above in the top, and the bays from below in it deeper than three tenths of the height.
void RuleA1773(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto top = Between(run.Extreme(-120), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    if (top)
        run.PushCount(top.ConcavityCount(90, run.Height() * 307_fx, Bend::Left));
    else
        run.PushUndefined();
}

// The rise across the top and its bays deeper than the pen, and where and how deep the bay from above in the bottom
// lies.
void RuleA1774(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(leftTop, rightTop);
    run.PushRatio(DeltaY(rightTop, leftTop), run.PenWidth());
    if (top)
        run.PushCount(top.ConcavityCount(90, run.PenWidth(), Bend::Left));
    else
        run.PushUndefined();

    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(rightBottom, leftBottom);
    const int middle = MiddleColumn(run.ImageRect());
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 0_fx)
        run.PushRatio(Pixels(middle - CPlace(bottom.ConcavityPixel(-90, Bend::Left)).X()), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > run.PenWidth())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {1747, RuleA1747, 6},
    {1748, RuleA1748, 5},
    {1749, RuleA1749, CFeatureCount(8).But(Font::Printer, 0)},
    {1750, RuleA1750, 6},
    {1751, RuleA1751, 9},
    {1752, RuleA1752, 8},
    {1753, RuleA1753, 9},
    {1754, Weights},
    {1755, Weights},
    {1756, RuleA1756, 5},
    {1757, RuleA1757, 9},
    {1758, RuleA1758, 7},
    {1759, RuleA1759, 7},
    {1760, OwnRasterThenDistances},
    {1761, OwnRasterThenDistances},
    {1762, RuleA1762, 8},
    {1763, WeightsThenDistancesWithoutRaster},
    {1764, WeightsThenDistancesWithoutRaster},
    {1765, RuleA1765, 7},
    {1766, OwnRasterThenDistances},
    {1767, RuleA1767, 9},
    {1768, RuleA1768, 9},
    {1769, RuleA1769, 9},
    {1770, RuleA1770, 9},
    {1771, OwnRasterThenDistances},
    {1772, RuleA1772, 5},
    {1773, RuleA1773, 8},
    {1774, RuleA1774, 11},
};
extern constexpr CDiffTable RulesA1747To1774 = Rows;

}  // namespace Draveth::Rules
