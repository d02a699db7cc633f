#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The stretch between two extreme pixels in a region, when it is taller than half the character.
CSingleContourPart TallStretch(const CDiffRun& run, CImageRect region, int firstDirection, int lastDirection) {
    const auto stretch = Between(run.Extreme(region, firstDirection), run.Extreme(region, lastDirection));
    return stretch && BoxHeight(stretch) > 512_fx * run.Height() ? stretch : CSingleContourPart();
}

/// The line's letters against the height, and how far the bottom lies above the base line, in letters.
void PushPlaceOnLine(CDiffRun& run) {
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushRatio(run.AboveBase(run.Extreme(90)) + 1_px, run.LetterHeight() + 1_px);
    run.PushPair(Weights);
}

/// The depths of the four bays that a stretch may have, one for each side, added.
CFixedNumber AllBays(const CSingleContourPart& stretch) {
    return stretch.ConcavityDepth(180, Bend::Left) + stretch.ConcavityDepth(90, Bend::Left) +
           stretch.ConcavityDepth(0, Bend::Left) + stretch.ConcavityDepth(-90, Bend::Left);
}

}  // namespace

// Deep dents in the top.
void RuleA673(CDiffRun& run) {
    const auto top = Between(run.Extreme(run.LeftHalf(), -150), run.Extreme(run.RightHalf(), -30));
    run.PushNumber(DentRatio(top, run.Height() - 1_px, 819_fx));
    run.PushPair(WeightsThenDistances);
}

// In a single piece, how far a large hole lies from the middle.
void RuleA675(CDiffRun& run) {
    run.PushPair(Weights);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(102_fx, 102_fx, 921_fx, 921_fx));
    if (hole && ContourHeight(hole) > 102_fx * run.Height() && run.CountContours(1_px) == 1)
        run.PushRatio(run.FromMiddleRow(hole.BoundingRect().Center()), run.Height());
    else
        run.PushUndefined();
}

// The level of the lower right corner, and the inset of the lower left one.
void RuleA676(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(10)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(165)), run.Width());
}

// A bay in a tall right side, and the place on the line.
void RuleA677(CDiffRun& run) {
    const auto rightSide = TallStretch(run, run.RightHalf(), 80, -80);
    run.PushNumber(ConcavityRatio(rightSide, 0, run.Width() - 1_px));
    PushPlaceOnLine(run);
}

// A bay in a tall left side, and the place on the line.
void RuleA678(CDiffRun& run) {
    const auto leftSide = TallStretch(run, run.LeftHalf(), 110, -110);
    run.PushNumber(ConcavityRatio(leftSide, 180, run.Width()));
    PushPlaceOnLine(run);
}

// In italics: dents in the upper left.
void RuleA680(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upperLeft = Between(run.Extreme(-110), run.Extreme(run.Rows(0_fx, 716_fx), 70));
    run.PushNumber(run.IsItalic() ? DentRatio(upperLeft, run.Width()) : Unmeasured);
}

// The proportions.
void RuleA681(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// Dents in the right side.
void RuleA686(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(DentRatio(run.Outline(-70, 70), run.Width()));
}

// Deep dents in a tall left side.
void RuleA687(CDiffRun& run) {
    run.PushNumber(DentRatio(TallStretch(run, run.LeftHalf(), 90, -90), run.Height(), 614_fx));
    run.PushPair(DistancesThenWeights);
}

// Dents and holes of the bottom piece.
void RuleA688(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto piece = run.ContourAt(90);
    run.PushRatio(piece.HullDeviation(1_px), run.Height());
    run.PushCount(piece.HoleCount(1_px));
}

// In dense ink, deep dents of the piece on the right.
void RuleA689(CDiffRun& run) {
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, ContourWeight});
    const auto piece = run.ContourAt(0);
    if (run.InkDensity() > 512_fx)
        run.PushRatio(piece.HullDeviation(788_fx), run.Height());
    else
        run.PushUndefined();
}

// A bay in a tall right side, and its deep dents.
void RuleA691(CDiffRun& run) {
    if (const auto rightSide = TallStretch(run, run.RightHalf(), -85, 85)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height());
        run.PushRatio(rightSide.HullDeviation(Bend::Right, 614_fx), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the top and the base reach to the right of their left ends, whichever is less.
void RuleA692(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CFixedNumber top = DeltaX(run.Extreme(-77), run.Extreme(-100));
    const CFixedNumber base = DeltaX(run.Extreme(77), run.Extreme(100));
    run.PushRatio(Min(top, base), run.Width());
}

// Very dense ink is the second reading. Otherwise how dense it is, dents of a tall piece on the left, and its bays
// when it is the only piece.
void RuleA695(CDiffRun& run) {
    const CFixedNumber density = run.InkDensity();
    if (density >= 870_fx)
        return run.SecondWins();
    run.PushFlag(density < 512_fx);
    run.PushFlag(density > 716_fx);
    const auto topLeft = run.Extreme(run.LeftHalf(), -135);
    const auto piece = ContourOf(topLeft);
    if (run.IsTaller(piece, 716_fx))
        run.PushRatio(piece.HullDeviation(512_fx), ContourHeight(piece));
    else
        run.PushUndefined();
    const auto outline = Between(topLeft.Next(1), topLeft);
    if (outline && run.CountContours(1_px) == 1)
        run.PushRatio(AllBays(outline), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {672, WeightsThenDistances},
    {673, RuleA673, 8},
    {674, Weights},
    {675, RuleA675, 5},
    {676, RuleA676, 6},
    {677, RuleA677, 7},
    {678, RuleA678, 7},
    {679, DistancesThenWeights},
    {680, RuleA680, 5},
    {681, RuleA681, 5},  // also module B's rule of slots 143, 144 and 335
    {682, DistancesThenWeights},
    {683, RuleA681, 5},
    {684, RuleA681, 5},
    {685, RuleA681, 5},
    {686, RuleA686, 8},
    {687, RuleA687, 8},
    {688, RuleA688, 8},
    {689, RuleA689, 6},
    {690, DistancesThenWeights},
    {691, RuleA691, 9},
    {692, RuleA692, 8},
    {693, DistancesThenWeights},
    {694, Weights},
    {695, RuleA695, 11},
};

extern constexpr CDiffTable RulesA0672To0695 = Rows;

}  // namespace Draveth::Rules
