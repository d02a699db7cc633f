/*
 * Keeps one copy of the merge rules sorted by their two halves, so that the rules for a pair are
 * found by binary search, and works out which graphemes must be recognised for merges to be
 * possible. Halves are compared exactly as the rules name them, so readings have to go through
 * ClassOf before a look-up.
 */
#include "fragment/passes/MergeRules.h"

#include <algorithm>
#include <tuple>

#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/substitution/StandardSubstitutions.h"

namespace Draveth {

CFragmentMergeRules::CFragmentMergeRules()
    : rules(GetMergeRuleTable().begin(), GetMergeRuleTable().end()), classes{"| I l 1 l1", "н- и-", "i ! !1"} {
    classes.AddClass(GraphemeBullet, FigureGraphemes);
    // Find needs the order by left, then right; the result as third key gives the order inside the
    // span it returns.
    std::ranges::stable_sort(rules, {},
                             [](const auto& rule) { return std::tuple(rule.left, rule.right, rule.result); });
    for (const FragmentMergeRule& rule : rules) {
        leftHalves.Add(rule.left);
        rightHalves.Add(rule.right);
    }
}

const CFragmentMergeRules& CFragmentMergeRules::Get() {
    static const CFragmentMergeRules instance;
    return instance;
}

std::span<const FragmentMergeRule> CFragmentMergeRules::Find(Grapheme left, Grapheme right) const {
    return std::ranges::equal_range(rules, std::pair(left, right), {},
                                    [](const auto& rule) { return std::pair(rule.left, rule.right); });
}

void AddMergeRuleGraphemes(CGridSet& graphemes) {
    const CFragmentMergeRules& rules = CFragmentMergeRules::Get();
    CGridSet halves;
    // A half may itself be the result of a rule.
    for (CGridSet before; before != graphemes;) {
        before = graphemes;
        for (const FragmentMergeRule& rule : GetMergeRuleTable()) {
            if (graphemes.Has(rule.result)) {
                halves.Add(rule.left);
                halves.Add(rule.right);
            }
        }
        // The set only grows, so the loop ends with the first round that adds nothing.
        graphemes |= halves;
        // Rules name only the representative of a class, but a reading of another member can serve
        // as the half too.
        for (Grapheme member = 1; member < FirstUserGrapheme; ++member)
            if (member != "!1"_grapheme && halves.Has(rules.ClassOf(member)))
                graphemes.Add(member);
    }
    // The standard table of underlined-print rows is read as the similar-shape one: the others have no such rows.
    SimilarShapeSubstitutions().AddSubstitutes(graphemes, SubstitutionFlag::InUnderlinedLine);
    // Comes after the substitutes, so a dash they brought in counts as well.
    if (graphemes.Has(GraphemeDash))
        graphemes.Add(GraphemeHyphen);
}

}  // namespace Draveth
