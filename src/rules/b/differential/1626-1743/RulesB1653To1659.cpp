#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3838, RuleA3839, RuleA3845, RuleB563;

// Settles the pair without features, by a low top piece apart from the bottom one. Deep bays from above and below with
// the upper one more than a pixel right of the lower one are the first reading; a deep bay from above only, near or
// left of the piece's middle, the second. Anything else leaves the record as it was.
void RuleB1653(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        return;
    const auto topPiece = ContourOf(top);
    if (!(ContourHeight(topPiece) < 337_fx * run.Height()))
        return;
    SettlesByTopPieceBays(run, topPiece);
}

// 1656 and 1657 run the rule of slot 563.
//
// Slots 1654, 1655 and 1659 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1653, RuleB1653, 0}, {1654, RuleA3838, 6},       {1655, RuleA3839, 8}, {1656, RuleB563, 8},
    {1657, RuleB563, 8},  {1658, RasterAndPairScore}, {1659, RuleA3845, 7},
};

extern constexpr CDiffTable RulesB1653To1659 = Rows;

}  // namespace Draveth::Rules
