#pragma once

#include "context/analysis/ContextVariant.h"

namespace Draveth {

class CContextAnalizer;
class CContextFragment;

/// Puts the variants of a word into their final order, by their weights and the verdicts of named rules.
class CDiffComparator {
public:
    explicit CDiffComparator(CContextAnalizer& analizer);
    virtual ~CDiffComparator() = default;

    /// Binds the comparator to a word. During line agreement `nextWord` is its right neighbour.
    virtual void Begin(CContextFragment& word, const CContextFragment* nextWord);
    virtual void End();

    /// Computes the variant's `bonusWeight` unless that is known; may stop once its total is below the bound.
    void ApplyBonusesOnce(CContextVariant& variant, int bound = UndefinedWeight);
    /// The score by which readings of a whole fragment are compared.
    int EvaluateSecondBonuses(CContextVariant& variant);
    /// Puts the best variant first and deletes those that are not worth keeping.
    void SortVariants(CVariantList& list);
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
