#pragma once

#include <span>
#include <string_view>

#include "context/compare/BoundWord.h"
#include "context/compare/ComparedVariant.h"

// The forms of the comparator's rules. A bonus is never positive; a comparison is positive in favour of its first side.
namespace Draveth {

/// A variant's reading of a part of the image that its rival reads differently.
struct CStretch {
    const CContextVariant& variant;
    const CLeftContext& context;
    /// The first letters of its first piece and of its last one.
    int first;
    int last;

    /// Counts from the first letter.
    const CContextLetter& operator[](int offset) const { return variant[first + offset]; }
    /// True for a ligature too.
    bool IsSingle() const { return last == first; }
    bool IsPair() const { return last == first + 1; }
};

using BonusRule = int(const CBoundWord&, const CContextVariant&, const CLeftContext&);
/// Counts only towards the score of a whole word, not in the order of its variants.
using SecondBonusRule = int(const CContextVariant&);
using CompareRule = int(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b);
using StretchRule = int(const CBoundWord&, const CStretch& a, const CStretch& b);
/// Runs only where one variant reads one letter and the other two, and always gets them in this order.
using SplitRule = int(const CBoundWord&, const CStretch& one, const CStretch& two);

template <class Rule>
struct CNamedRule {
    std::string_view name;
    Rule* function;
};

template <class Rule>
using CRuleTable = std::span<const CNamedRule<Rule>>;

/// The rules that one comparator class adds to those of its base class. Its own run first.
struct CDiffComparatorRuleMap {
    const CDiffComparatorRuleMap* parent = nullptr;
    CRuleTable<BonusRule> bonuses;
    CRuleTable<SecondBonusRule> secondBonuses;
    CRuleTable<CompareRule> comparisons;
    CRuleTable<StretchRule> stretches;
    CRuleTable<SplitRule> splits;
    /// Asked in turn when all else comes out even. They are not inherited.
    CRuleTable<CompareRule> decisive;
};

}  // namespace Draveth
