/*
 * Gathers ten rule tables into one array of pointers and exports that as a single CDiffTables; the
 * rows stay in the tables it points to.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0012To0019;
extern const CDiffTable RulesB0020To0029;
extern const CDiffTable RulesB0030To0036;
extern const CDiffTable RulesB0037To0047;
extern const CDiffTable RulesB0048To0059;
extern const CDiffTable RulesB0060To0071;
extern const CDiffTable RulesB0072To0080;
extern const CDiffTable RulesB0081To0090;
extern const CDiffTable RulesB0091To0099;
extern const CDiffTable RulesB0100To0111;

constexpr const CDiffTable* Tables[] = {
    &RulesB0012To0019, &RulesB0020To0029, &RulesB0030To0036, &RulesB0037To0047, &RulesB0048To0059,
    &RulesB0060To0071, &RulesB0072To0080, &RulesB0081To0090, &RulesB0091To0099, &RulesB0100To0111,
};

// A constexpr at namespace scope has internal linkage by default, so without extern other files
// could not link to this name.
extern constexpr CDiffTables SlotsB0012To0111 = Tables;

}  // namespace Draveth::Rules
