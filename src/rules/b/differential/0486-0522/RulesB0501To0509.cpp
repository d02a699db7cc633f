#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1313, RuleA1314, RuleA1317, RuleA1318, RuleA1320, RuleA1325, RuleA1326, RuleA1327, RuleA1328;

// Every rule of these slots is one of module A's.
//
// Slots 501, 502, 503, 504, 505, 506, 507, 508 and 509 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {501, RuleA1313, CFeatureCount(5).But(Font::Printer, 8).But(Font::Italic, 8)},
    {502, RuleA1314, 15},
    {503, RuleA1317, 8},
    {504, RuleA1318, 12},
    {505, RuleA1320, 6},
    {506, RuleA1325, 14},
    {507, RuleA1326, 8},
    {508, RuleA1327, 7, Sight::Blind},
    {509, RuleA1328, 8},
};

extern constexpr CDiffTable RulesB0501To0509 = Rows;

}  // namespace Draveth::Rules
