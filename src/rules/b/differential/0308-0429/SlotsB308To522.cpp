/*
 * Puts the addresses of eleven rule tables, in ascending order of slot number, behind one
 * constant.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB308To325;
extern const CDiffTable RulesB326To342;
extern const CDiffTable RulesB343;
extern const CDiffTable RulesB344To360;
extern const CDiffTable RulesB361To377;
extern const CDiffTable RulesB378To390;
extern const CDiffTable RulesB391To399;
extern const CDiffTable RulesB400To410;
extern const CDiffTable RulesB411To419;
extern const CDiffTable RulesB420To428;
extern const CDiffTable RulesB429;

constexpr const CDiffTable* Tables[] = {
    &RulesB308To325, &RulesB326To342, &RulesB343,      &RulesB344To360, &RulesB361To377, &RulesB378To390,
    &RulesB391To399, &RulesB400To410, &RulesB411To419, &RulesB420To428, &RulesB429,
};

// A constexpr at namespace scope has internal linkage by default; without extern here, another
// source that declares this name would fail to link.
extern constexpr CDiffTables SlotsB308To522 = Tables;

}  // namespace Draveth::Rules
