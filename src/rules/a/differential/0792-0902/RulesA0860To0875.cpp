#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

CFixedNumber BaysOfBothSides(const CDiffRun& run);

namespace {

/// How far the right half's lower right corner lies below the left half's lower corner in a direction.
void PushCornerDrop(CDiffRun& run, int leftCornerDirection) {
    const auto rightCorner = run.Extreme(run.RightHalf(), 45);
    const auto leftCorner = run.Extreme(run.LeftHalf(), leftCornerDirection);
    run.PushRatio(DeltaY(rightCorner, leftCorner), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);
}

/// Whether the top belongs to a tall piece with a single hole.
bool IsTallWithOneHole(const CDiffRun& run) {
    const auto piece = run.ContourAt(-90);
    return run.IsTaller(piece, 716_fx) && piece.HoleCount(3_px) == 1;
}

}  // namespace

// How far the lower right corner lies below the lower left one.
void RuleA860(CDiffRun& run) {
    PushCornerDrop(run, 150);
}

// How far the lower right corner lies below the left end of the bottom.
void RuleA862(CDiffRun& run) {
    PushCornerDrop(run, 135);
}

// The bulge of the bottom, and the number of pieces.
void RuleA863(CDiffRun& run) {
    run.PushNumber(BulgeRatio(run.Outline(100, -100), run.Height()));
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// Bays in both sides, the holes of a tall piece, and the proportions.
void RuleA865(CDiffRun& run) {
    run.PushNumber(BaysOfBothSides(run));
    run.PushHolesIfTall(run.ContourAt(-90), 716_fx, 3_px);
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// How far the bottom lies inside the ink's left edge, after the first reading's own raster weight.
void RuleA868(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
}

// As the rule of slot 868, and how far the ink reaches below the base line and a bay in the right side.
void RuleA869(CDiffRun& run) {
    RuleA868(run);
    run.PushRatio(run.Descent(), run.Height());
    const auto rightSide =
        Between(run.Extreme(run.Columns(716_fx, 1024_fx), -70), run.Extreme(run.Rows(0_fx, 665_fx), 70));
    run.PushNumber(BayRatio(rightSide, 180, run.Width()));
}

// The dents of the left side. A tall piece with one hole is the first reading.
void RuleA870(CDiffRun& run) {
    if (IsTallWithOneHole(run))
        return run.FirstWins();
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
    const auto leftSide = Between(run.Extreme(run.Rows(0_fx, 716_fx), 170), run.Extreme(-110));
    run.PushNumber(DentRatio(leftSide, run.Width()));
}

// The proportions. A tall piece with one hole is the first reading.
void RuleA871(CDiffRun& run) {
    if (IsTallWithOneHole(run))
        return run.FirstWins();
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights + RasterDistance);
}

// As the rule of slot 868, and the level of the lower half's left end.
void RuleA872(CDiffRun& run) {
    RuleA868(run);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(512_fx, 1024_fx), 170)), run.Height());
}

// The strokes that a ray from the left crosses a third of the way down.
void RuleA874(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(337_fx)));
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
}

// The proportions of the ink.
void RuleA875(CDiffRun& run) {
    run.PushRatio(run.Width() - 1_px, run.Height() - 1_px);
    run.PushPair(Weights + RasterDistance);
}

constexpr CDiffSlot Rows[] = {
    {860, RuleA860, 8},
    {861, DistancesThenWeights},
    {862, RuleA862, 8},
    {863, RuleA863, 9},
    {864, DistancesThenWeights},
    {865, RuleA865, 7},
    {866, Weights},  // the rule of several other slots
    {867, DistancesThenWeights},
    {868, RuleA868, 7},
    {869, RuleA869, 9},
    {870, RuleA870, 8},
    {871, RuleA871, 9},
    {872, RuleA872, 8},
    {873, DistancesThenWeights},  // the rule of slot 810
    {874, RuleA874, 8},           // also module B's rule of slot 251
    {875, RuleA875, 6},
};

extern constexpr CDiffTable RulesA0860To0875 = Rows;

}  // namespace Draveth::Rules
