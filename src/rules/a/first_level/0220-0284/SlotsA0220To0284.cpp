#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA220, RuleA237, RuleA253, RuleA265, RuleA266, RuleA284;

constexpr CFirstLevelSlot Rows[] = {
    // A stem with a bar across its top
    {220, RuleA220},
    // Two upright strokes joined by an arc at the bottom
    {237, RuleA237},
    // Two slanted strokes that meet at the bottom
    {253, RuleA253},
    // Bays along the top over one along the bottom
    {265, RuleA265},
    // Two crossing strokes
    {266, RuleA266},
    // Two arms over a stem, with one deep notch between them
    {284, RuleA284},
};

extern constexpr CFirstLevelTable SlotsA0220To0284 = Rows;

}  // namespace Draveth::Rules
