/*
 * Joins twelve externally defined rule tables into one constant that other translation units reach
 * by a single name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA595To616;
extern const CDiffTable RulesA617To630;
extern const CDiffTable RulesA631To644;
extern const CDiffTable RulesA645To660;
extern const CDiffTable RulesA661To671;
extern const CDiffTable RulesA672To695;
extern const CDiffTable RulesA696To713;
extern const CDiffTable RulesA714To734;
extern const CDiffTable RulesA735To746;
extern const CDiffTable RulesA747To763;
extern const CDiffTable RulesA764To781;
extern const CDiffTable RulesA782To791;

// Holds only addresses, which are constant expressions even though the tables' contents are not
// visible here; a further table needs an extern declaration above as well.
constexpr const CDiffTable* Tables[] = {
    &RulesA595To616, &RulesA617To630, &RulesA631To644, &RulesA645To660, &RulesA661To671, &RulesA672To695,
    &RulesA696To713, &RulesA714To734, &RulesA735To746, &RulesA747To763, &RulesA764To781, &RulesA782To791,
};

extern constexpr CDiffTables SlotsA595To791 = Tables;

}  // namespace Draveth::Rules
