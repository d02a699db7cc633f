#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA349;

constexpr CFirstLevelSlot Rows[] = {
    // A bowl closed at the top with a straight outline on the left, mended first, then approved by its outline or by
    // an arc and a stroke across
    {349, RuleA349},
};

extern constexpr CFirstLevelTable SlotsA349To358 = Rows;

}  // namespace Draveth::Rules
