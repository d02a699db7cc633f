#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3884, RuleA3889, RuleA3891, RuleA3893, RuleA3894, RuleA3897, RuleA3902;
bool EndsOnTopPieceOrMeasuresTop(CDiffRun& run);

// Outside italics: which way the underside of the top half bays, in the width.
void RuleB1680(CDiffRun& run) {
    if (!run.IsItalic()) {
        const auto upperBottom = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.TopHalf(), 80));
        if (upperBottom)
            run.PushRatio(upperBottom.MaxConcavityDepth(180) - upperBottom.MaxConcavityDepth(0), run.Width());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Of a top piece apart from the bottom one, how its ends differ in height, how far its left end lies right of its
// bottom, and the bay from above between its ends; of a single piece, how the corners of the top strip differ in
// height and the bay between them. A top piece with a bay two pixels deep is the second reading; an image under ten
// pixels high gives no score. RuleA3887 goes on from it.
void RuleB1683(CDiffRun& run) {
    if (!EndsOnTopPieceOrMeasuresTop(run))
        run.PushPair(DistancesThenWeights);
}

// Slots 1681, 1684, 1685, 1686, 1687, 1688 and 1689 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1680, RuleB1680, CFeatureCount(8).But(Font::Italic, 7)},
    {1681, RuleA3884, 8},
    {1682, RasterAndContourDistancesThenScore + CPairBlock{RasterWeight, ContourWeight}},
    {1683, RuleB1683, 12},
    {1684, RuleA3889, 5},
    {1685, RuleA3891, 8},
    {1686, RuleA3893, 11},
    {1687, RuleA3894, 6},
    {1688, RuleA3897, 11},
    {1689, RuleA3902, 7, Sight::Blind},
};

extern constexpr CDiffTable RulesB1680To1689 = Rows;

}  // namespace Draveth::Rules
