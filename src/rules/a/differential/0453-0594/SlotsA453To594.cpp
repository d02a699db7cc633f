/*
 * Gathers the addresses of eight rule tables, in ascending order of their ranges, behind one
 * constant with external linkage.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA453To463;
extern const CDiffTable RulesA464To473;
extern const CDiffTable RulesA474To489;
extern const CDiffTable RulesA490To512;
extern const CDiffTable RulesA513To533;
extern const CDiffTable RulesA534To556;
extern const CDiffTable RulesA557To581;
extern const CDiffTable RulesA582To594;

// Being constexpr, the array is internal to this file, so another file's Tables does not clash
// with it.
constexpr const CDiffTable* Tables[] = {
    &RulesA453To463, &RulesA464To473, &RulesA474To489, &RulesA490To512,
    &RulesA513To533, &RulesA534To556, &RulesA557To581, &RulesA582To594,
};

extern constexpr CDiffTables SlotsA453To594 = Tables;

}  // namespace Draveth::Rules
