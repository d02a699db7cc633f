#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA220;

constexpr CFirstLevelSlot Rows[] = {
    // A stem with a bar across its top
    {220, RuleA220},
};

extern constexpr CFirstLevelTable SlotsA220To284 = Rows;

}  // namespace Draveth::Rules
