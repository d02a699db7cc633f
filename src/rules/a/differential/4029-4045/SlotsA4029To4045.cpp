/*
 * Lists four rule tables, defined in other files, as one table of pointers.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA4029;
extern const CDiffTable RulesA4030To4033;
extern const CDiffTable RulesA4034To4039;
extern const CDiffTable RulesA4040To4045;

constexpr const CDiffTable* Tables[] = {
    &RulesA4029,
    &RulesA4030To4033,
    &RulesA4034To4039,
    &RulesA4040To4045,
};

// Without extern, constexpr would give the list internal linkage.
extern constexpr CDiffTables SlotsA4029To4045 = Tables;

}  // namespace Draveth::Rules
