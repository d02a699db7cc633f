/*
 * Links two static rule maps and hands out the one for shapes, from which the word rules are
 * reached through the parent pointer.
 */
#include "context/compare/RasterFragmentComparator.h"

#include "context/compare/rules/RuleTables.h"

namespace Draveth {

const CDiffComparatorRuleMap& CRasterFragmentComparator::Rules() {
    using namespace ComparatorRules;
    static const CDiffComparatorRuleMap wordRules{
        .bonuses = WordBonuses,
        .secondBonuses = WordSecondBonuses,
        .comparisons = WordComparisons,
        .stretches = WordStretches,
        .splits = WordSplits,
    };
    // The decisive rules stand here because a parent's are not inherited. The parent is static
    // too, so its address stays valid.
    static const CDiffComparatorRuleMap shapeRules{
        .parent = &wordRules,
        .bonuses = ShapeBonuses,
        .secondBonuses = ShapeSecondBonuses,
        .comparisons = ShapeComparisons,
        .stretches = ShapeStretches,
        .splits = ShapeSplits,
        .decisive = DecisiveRules,
    };
    return shapeRules;
}

}  // namespace Draveth
