#pragma once

#include <cstdint>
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
/// Counts only towards the score of a whole word, not in the order of its variants. It is run with an empty context
/// and no word before, so a bonus after the word before takes this form here too.
using SecondBonusRule = int(const CContextVariant&);
using CompareRule = int(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b);
using StretchRule = int(const CBoundWord&, const CStretch& a, const CStretch& b);
/// Runs only where one variant reads one letter and the other two, and always gets them in this order; with the sides
/// the other way round its answer is negated.
using SplitRule = int(const CBoundWord&, const CStretch& one, const CStretch& two);

template <class Rule>
struct CNamedRule {
    std::string_view name;
    Rule* function;
};

template <class Rule>
using CRuleTable = std::span<const CNamedRule<Rule>>;

/// The forms of rule that a rule entry may hold. Only the two pair forms are run where a tie is to be broken.
enum class RuleKind : uint32_t {
    End = 0,  ///< no rule: the table stops here
    Bonus = 1,
    BonusAfterPredecessor = 2,
    Pair = 3,
    PairWithPredecessors = 4,
    Stretch = 5,
};

/// A pair rule that also sees, for each side, the variant of the neighbouring word that it continues (none when the
/// variants are not chained) and that word's context, or its own context when there is no such word.
using PredecessorRule = int(const CBoundWord&, const CContextVariant& a, const CContextVariant* aPrevious,
                            const CLeftContext& aContext, const CContextVariant& b, const CContextVariant* bPrevious,
                            const CLeftContext& bContext);

/// A bonus that also sees the variant of the neighbouring word that the variant continues, and that word's context;
/// none and the variant's own context when the variant continues no word.
using PredecessorBonusRule = int(const CBoundWord&, const CContextVariant& variant, const CContextVariant* previous,
                                 const CLeftContext& context);

/// An entry of a bonus table: its kind says which of the two forms it holds.
struct CBonusRule {
    RuleKind kind = RuleKind::End;
    std::string_view name;
    BonusRule* plain = nullptr;
    PredecessorBonusRule* afterPredecessor = nullptr;

    constexpr CBonusRule(std::string_view name, BonusRule* rule) : kind(RuleKind::Bonus), name(name), plain(rule) {}
    constexpr CBonusRule(std::string_view name, PredecessorBonusRule* rule)
        : kind(RuleKind::BonusAfterPredecessor), name(name), afterPredecessor(rule) {}
};

using CBonusTable = std::span<const CBonusRule>;

/// An entry of the rules that break a tie: its kind says which of the two forms it holds. An entry of any other kind
/// holds no rule that a tie is broken by, and is passed over.
struct CPairRule {
    RuleKind kind = RuleKind::End;
    std::string_view name;
    CompareRule* pair = nullptr;
    PredecessorRule* withPredecessors = nullptr;

    constexpr CPairRule(std::string_view name, CompareRule* rule) : kind(RuleKind::Pair), name(name), pair(rule) {}
    constexpr CPairRule(std::string_view name, PredecessorRule* rule)
        : kind(RuleKind::PairWithPredecessors), name(name), withPredecessors(rule) {}
    /// An entry that holds no pair rule.
    constexpr CPairRule(RuleKind kind, std::string_view name) : kind(kind), name(name) {}
};

/// The rules that one comparator class adds to those of its base class. Its own run first.
struct CDiffComparatorRuleMap {
    const CDiffComparatorRuleMap* parent = nullptr;
    CBonusTable bonuses;
    CRuleTable<SecondBonusRule> secondBonuses;
    CRuleTable<CompareRule> comparisons;
    CRuleTable<StretchRule> stretches;
    CRuleTable<SplitRule> splits;
    /// Asked in turn when all else comes out even. They are not inherited.
    std::span<const CPairRule> decisive;
};

}  // namespace Draveth
