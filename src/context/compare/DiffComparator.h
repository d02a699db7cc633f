#pragma once

#include <optional>

#include "context/analysis/ContextVariant.h"
#include "context/compare/RuleMap.h"

namespace Draveth {

/// Puts the variants of a word into their final order, by their weights and the verdicts of named rules.
class CDiffComparator {
public:
    /// The rules must outlive the comparator.
    CDiffComparator(CContextAnalizer& analizer, const CDiffComparatorRuleMap& rules)
        : analizer(analizer), rules(rules) {}
    virtual ~CDiffComparator() = default;

    /// Binds the comparator to a word. During line agreement `nextWord` is its right neighbour.
    void Begin(CContextFragment& word, const CContextFragment* nextWord);
    void End();

    /// Computes the variant's `bonusWeight` unless that is known; may stop once its total is below the bound.
    void ApplyBonusesOnce(CContextVariant& variant, int bound = UndefinedWeight);
    /// The score by which readings of a whole fragment are compared.
    int EvaluateSecondBonuses(const CContextVariant& variant);
    /// Puts the best variant first and deletes those that are not worth keeping.
    void SortVariants(CVariantList& list);
    /// For line agreement: weighs each record in its own context, sorts them, drops the hopeless ones and marks the
    /// letter at which the rest begin to differ. No variant is deleted.
    void CompareVariantArray(CComparedVariantArray& records);

    /// 1 while the records of line agreement are compared, 0 while a word's variants are sorted or one is weighed.
    uint32_t PairMode() const { return pairMode; }

private:
    CContextAnalizer& analizer;
    const CDiffComparatorRuleMap& rules;
    std::optional<CBoundWord> word;
    bool hasNextWord = false;
    uint32_t pairMode = 0;

    void ApplyBonuses(CComparedVariant& record, int bound) const;
    int SumBonuses(const CComparedVariant& record, int64_t budget) const;
    int RunBonusRule(const CBonusRule& rule, const CComparedVariant& record) const;
    void CompareNeighbours(CComparedVariantArray& records, int limit) const;
    int ScorePair(const CComparedVariant& a, const CComparedVariant& b) const;
    int ScoreStretches(const CComparedVariant& a, const CComparedVariant& b) const;
    int ScoreStretch(const CStretch& a, const CStretch& b) const;
    /// The verdict of the first decisive rule that has one; 0 when none has.
    int RunPairRules(const CComparedVariant& a, const CComparedVariant& b) const;
    int RunPairRule(const CPairRule& rule, const CComparedVariant& a, const CComparedVariant& b) const;
    int BreakTie(const CComparedVariant& a, const CComparedVariant& b) const;
    void CollectRunnersUp(CComparedVariantArray& records, CVariantList& kept) const;
};

/// Keeps a comparator bound to a word for a scope.
class CComparatorBinding {
public:
    CComparatorBinding(CDiffComparator& comparator, CContextFragment& word, const CContextFragment* nextWord = nullptr)
        : comparator(comparator) {
        comparator.Begin(word, nextWord);
    }
    CComparatorBinding(const CComparatorBinding&) = delete;
    CComparatorBinding& operator=(const CComparatorBinding&) = delete;
    ~CComparatorBinding() { comparator.End(); }

    CDiffComparator* operator->() const { return &comparator; }

private:
    CDiffComparator& comparator;
};

}  // namespace Draveth
