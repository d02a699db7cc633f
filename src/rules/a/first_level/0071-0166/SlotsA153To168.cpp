#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA153, RuleA166;

constexpr CFirstLevelSlot Rows[] = {
    // A tall stem whose foot curls to the left
    {153, RuleA153},
    // Two sides and a pocket in the top
    {166, RuleA166},
};

extern constexpr CFirstLevelTable SlotsA153To168 = Rows;

}  // namespace Draveth::Rules
