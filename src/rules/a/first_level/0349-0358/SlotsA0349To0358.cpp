#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA349, RuleA356, RuleA358;

constexpr CFirstLevelSlot Rows[] = {
    // A round letter with an eye above and a mouth at the lower right, mended first, then approved by its outline or
    // by an arc and a stroke across
    {349, RuleA349},
    // A high narrow letter with a hook over the top and a bar across its stem, on a mended copy
    {356, RuleA356},
    // Two holes one above the other in a letter of full height on the line or below it, mended first
    {358, RuleA358},
};

extern constexpr CFirstLevelTable SlotsA0349To0358 = Rows;

}  // namespace Draveth::Rules
