#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA153;

constexpr CFirstLevelSlot Rows[] = {
    // Two arms parting to the right from an upright back
    {153, RuleA153},
};

extern constexpr CFirstLevelTable SlotsA153To168 = Rows;

}  // namespace Draveth::Rules
