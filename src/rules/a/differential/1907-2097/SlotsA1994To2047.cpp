/*
 * Lists the seven tables from 1994 to 2047, where 2044 and 2045 each have a table of their own.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1994To2005;
extern const CDiffTable RulesA2006To2017;
extern const CDiffTable RulesA2018To2028;
extern const CDiffTable RulesA2030To2043;
extern const CDiffTable RulesA2044;
extern const CDiffTable RulesA2045;
extern const CDiffTable RulesA2046To2047;

// Only addresses are taken, which are constant expressions even though the tables are merely
// declared here.
constexpr const CDiffTable* Tables[] = {
    &RulesA1994To2005, &RulesA2006To2017, &RulesA2018To2028, &RulesA2030To2043,
    &RulesA2044,       &RulesA2045,       &RulesA2046To2047,
};

extern constexpr CDiffTables SlotsA1994To2047 = Tables;

}  // namespace Draveth::Rules
