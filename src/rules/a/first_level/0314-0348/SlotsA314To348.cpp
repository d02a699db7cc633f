#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA314;

constexpr CFirstLevelSlot Rows[] = {
    // Two arcs, the second fitted to what the first left
    {314, RuleA314},
};

extern constexpr CFirstLevelTable SlotsA314To348 = Rows;

}  // namespace Draveth::Rules
