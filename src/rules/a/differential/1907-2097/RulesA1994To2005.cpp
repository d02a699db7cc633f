#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Whether the upper left and the bottom lie on one piece, and the dip of the top between the upper corners. A short
// piece above a tall one, with a gap of more than a pixel between them, is the second reading.
void RuleA1994(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const int pieces = run.CountContours(2_px);
    if (pieces == 2 && !upperLeft.SameContour(bottom)) {
        const auto upperPiece = ContourOf(upperLeft);
        const auto lowerPiece = ContourOf(bottom);
        if (Pixels(upperPiece.ContourHeight()) < 307_fx * run.Height() &&
            Pixels(lowerPiece.ContourHeight()) > 614_fx * run.Height()) {
            const CPlace lowerTop = lowerPiece.ExtremePixel(-90);
            const CPlace upperBottom = upperPiece.ExtremePixel(90);
            if (DeltaY(lowerTop, upperBottom) > 1_px)
                return run.SecondWins();
        }
    }
    run.PushFlag(upperLeft.SameContour(bottom));
    const auto top = Between(upperLeft, run.Extreme(-60));
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the top of the upper left lies below the top, and how far it lies left of the top, in the height and width.
void RuleA1995(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, top), run.Height() - 1_px);
    run.PushRatio(DeltaX(top, upperLeft), run.Width() - 1_px);
    run.PushPair(Weights);
}

// Whether the upper left and the bottom lie on one piece, the dip of the top between the upper corners and how far
// the middle of that stretch lies from the middle, in pen widths.
void RuleA1996(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    run.PushFlag(upperLeft.SameContour(bottom));
    const auto top = Between(upperLeft, run.Extreme(-60));
    if (top) {
        run.PushRatio(top.MaxConcavityDepth(90), pen);
        run.PushRatio(DeltaX(top.BoundingRect().Center(), run.Center()), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The stroke that a ray from the left meets low down: how much deeper it bends to the right than to the left, in the
// width. Italics are not measured.
void RuleA1997(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CImageLine ray{run.ImageRect().LeftSide().PointAt(614_fx), 0};
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(exit, entry);
    if (stroke)
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay of the left side between the upper part's right and the lower part's left, in pen widths.
void RuleA1999(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upper = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), 110);
    const auto lower = run.Extreme(run.Region(0_fx, 768_fx, 1024_fx, 1024_fx), 180);
    const auto side = Between(lower, upper);
    if (side)
        run.PushRatio(side.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the piece through the top strays from its hull, in the width, and how many holes it has.
void RuleA2001(CDiffRun& run) {
    run.PushPair(Weights);
    const auto piece = run.ContourAt(-90);
    run.PushRatio(piece.HullDeviation(512_fx * run.PenWidth()), run.Width());
    run.PushCount(piece.HoleCount(1_px));
}

// The bay of the left side between the upper and lower left corners, in the width, and how high the deepest point of
// the right side between the upper right and the lower right lies above the middle, in the height.
void RuleA2005(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(45);
    const auto left = Between(lowerLeft, upperLeft);
    if (left)
        run.PushRatio(left.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto right = Between(upperRight, lowerRight);
    const auto deepest = right ? right.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (deepest)
        run.PushRatio(DeltaY(run.Center(), deepest), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1994, RuleA1994, 6},
    {1995, RuleA1995, 6},
    {1996, RuleA1996, 7},
    {1997, RuleA1997, 8},
    {1998, DistancesThenWeights},
    {1999, RuleA1999, 8},
    {2000, DistancesThenWeights},
    {2001, RuleA2001, 6},
    {2002, WeightsThenRasterContourOmnifont},
    {2003, WeightsThenRasterContourOmnifont},
    {2004, OwnRasterWeights + CPairBlock{RasterDistance, OmnifontDistance}},
    {2005, RuleA2005, 6},
};
extern constexpr CDiffTable RulesA1994To2005 = Rows;

}  // namespace Draveth::Rules
