/*
 * Lists nine rule tables by address as one constant, SlotsB803To899.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB803To821;
extern const CDiffTable RulesB822To833;
extern const CDiffTable RulesB834To858;
extern const CDiffTable RulesB859;
extern const CDiffTable RulesB860;
extern const CDiffTable RulesB861To862;
extern const CDiffTable RulesB863To873;
extern const CDiffTable RulesB874To891;
extern const CDiffTable RulesB892To899;

// The ranges in the names join without gap or overlap: 821 is followed by 822, 873 by 874, up to
// 899.
constexpr const CDiffTable* Tables[] = {
    &RulesB803To821, &RulesB822To833, &RulesB834To858, &RulesB859,      &RulesB860,
    &RulesB861To862, &RulesB863To873, &RulesB874To891, &RulesB892To899,
};

extern constexpr CDiffTables SlotsB803To899 = Tables;

}  // namespace Draveth::Rules
