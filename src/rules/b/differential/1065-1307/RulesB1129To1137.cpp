#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2662;
DiffRule RuleA2665;
DiffRule RuleA2666;
DiffRule RuleA2669;
DiffRule RuleA2670;
DiffRule RuleA2679;
DiffRule RuleA2683;

// Slots 1129, 1131, 1132, 1133, 1134, 1136 and 1137 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1129, RuleA2662, 5},
    {1130, {OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, OmnifontPairScore, RasterDistance}},
    {1131, RuleA2665, 6},
    {1132, RuleA2666, 5},
    {1133, RuleA2669, 9},
    {1134, RuleA2670, 7},
    {1135, OmnifontDistance},
    {1136, RuleA2679, CFeatureCount(6).But(Font::Italic, 7)},
    {1137, RuleA2683, 6},
};
extern constexpr CDiffTable RulesB1129To1137 = Rows;

}  // namespace Draveth::Rules
