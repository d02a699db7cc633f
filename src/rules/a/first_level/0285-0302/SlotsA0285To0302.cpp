#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA285, RuleA302;

constexpr CFirstLevelSlot Rows[] = {
    // A top bar, a bottom bar and a diagonal between them
    {285, RuleA285},
    // Three arcs, each fitted to what the ones before it left
    {302, RuleA302},
};

extern constexpr CFirstLevelTable SlotsA0285To0302 = Rows;

}  // namespace Draveth::Rules
