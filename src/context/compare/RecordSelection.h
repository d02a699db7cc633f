#pragma once

#include "context/compare/ComparedVariant.h"

// The comparator's work that needs no rules. Removing a record leaves its variant alone.
namespace Draveth {

class CContextAnalizer;

/// The heaviest first; equals stay in their order.
void SortByWeight(CComparedVariantArray& records);
/// Of equal neighbours, keeps the one that the search found sooner.
void RemoveDuplicates(CComparedVariantArray& records);
/// Removes from a sorted array the variants that no rule is likely to save.
void RemoveWeakRecords(CComparedVariantArray& records);

/// Keeps the best record of each letter height while several heights are in the running, or else the few best.
void ReduceLineVariants(CComparedVariantArray& records);
/// Marks the letter at which the best variant and its rival part, where that should make the reader doubt.
void MarkDisagreement(const CComparedVariantArray& records, const CContextAnalizer& analizer);

}  // namespace Draveth
