/*
 * Gathers eight tables of pair rules, defined in other sources, into one list in ascending slot
 * order.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1009To1029;
extern const CDiffTable RulesA1030To1050;
extern const CDiffTable RulesA1051To1082;
extern const CDiffTable RulesA1083To1097;
extern const CDiffTable RulesA1098To1116;
extern const CDiffTable RulesA1117To1130;
extern const CDiffTable RulesA1131To1138;
extern const CDiffTable RulesA1139To1147;

// Holds addresses only, which are constant expressions even though the tables' contents are not
// visible here.
constexpr const CDiffTable* Tables[] = {
    &RulesA1009To1029, &RulesA1030To1050, &RulesA1051To1082, &RulesA1083To1097,
    &RulesA1098To1116, &RulesA1117To1130, &RulesA1131To1138, &RulesA1139To1147,
};

// Without extern, constexpr would give this internal linkage.
extern constexpr CDiffTables SlotsA1009To1147 = Tables;

}  // namespace Draveth::Rules
