#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA662, RuleA665, RuleA668, RuleA669, RuleA673, RuleA677, RuleA678, RuleA681, RuleA687, RuleA691;

// The right side between two rays from the right: its dents, its bay and how far that lies from the middle, and the
// bay of the inner edge; then the height of a straight right side in pens, where a tall one is the first reading.
void RuleB127(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width() - 1_px;
    const auto outer = Between(run.HitFromRight(307_fx), run.HitFromRight(716_fx));

    if (outer) {
        run.PushRatio(outer.HullDeviation(Bend::Right), width);
        run.PushRatio(outer.MaxConcavityDepth(0), width);
        const auto tip = outer.ConcavityPixel(0, Bend::Right);
        if (tip)
            run.PushRatio(run.FromMiddleRow(tip), width);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }

    const auto inner = Between(run.ExitFromRight(716_fx), run.ExitFromRight(307_fx));
    if (inner) {
        const auto bay = inner.ConcavityPixel(0, Bend::Left);
        if (bay)
            run.PushRatio(run.FromMiddleRow(bay), width);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    if (outer && inner) {
        const auto lowest = outer.ExtremePixel(5);
        const auto highest = outer.ExtremePixel(-5);
        if (inner.HullDeviation(Bend::Left) == 0_fx && outer.ConcavityDepth(180, Bend::Left) == 0_fx) {
            const CFixedNumber edgeHeight = DeltaY(lowest, highest);
            if (edgeHeight + 1_px > pen + pen)
                return run.FirstWins();
            run.PushRatio(edgeHeight, pen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair({OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, ContourWeight,
                  OmnifontDistance, RasterDistance, ContourDistance});
}

// Each reading's omnifont and contour weights, whether the base has a single notch, and the proportions.
void RuleB147(CDiffRun& run) {
    run.PushPair({FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight, SecondContourWeight});
    if (const auto base = Between(run.Extreme(70), run.Extreme(110))) {
        const int notches = base.ConcavityCount(-90, 307_fx * run.PenWidth(), Bend::Left);
        run.PushFlag(notches == 1);
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Height(), run.Width());
}

// Slots 128, 131, 133, 134, 136, 140, 141, 145 and 146 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well. Slots 143 and 144 and module A's slots 681, 683 and 684 are one rule, which module A
// writes as that of its slot 681; a change to it changes them all.
constexpr CDiffSlot Rows[] = {
    {127, RuleB127, 13},
    {128, RuleA662, 4, Sight::Blind},
    {129, Weights},
    {130, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {131, RuleA665, 6},
    {132, {OmnifontPairScore, RasterWeight}},
    {133, RuleA668, 7},
    {134, RuleA669, 6},
    {135, {OmnifontPairScore, OmnifontDistance, RasterDistance}},
    {136, RuleA673, 8},
    {137, WeightsThenDistances},
    {138, Weights},
    {139, {RasterDistance, OmnifontPairScore, FirstRasterWeight, SecondRasterWeight}},
    {140, RuleA677, 7},
    {141, RuleA678, 7},
    {142, DistancesThenEachWeight},
    {143, RuleA681, 5},
    {144, RuleA681, 5},
    {145, RuleA687, 8},
    {146, RuleA691, 9},
    {147, RuleB147, 6},
    {148, RasterAndPairScore},
    {149, {OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance}},
};

extern constexpr CDiffTable RulesB0127To0149 = Rows;

}  // namespace Draveth::Rules
