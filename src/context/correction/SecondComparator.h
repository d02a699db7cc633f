#pragma once

#include "context/analysis/ContextVariant.h"
#include "context/analysis/LeftContext.h"

namespace Draveth {

class CContextFragment;

/// Rebuilds the readings of a word for one context of its line, with every letter decided.
class CSecondComparator {
public:
    CSecondComparator(const CContextFragment& word, const CLeftContext& context) : word(word), context(context) {}

    /// Fills an empty list, and leaves the word's own variants as they are.
    void Refine(CVariantList& refined) const;

private:
    const CContextFragment& word;
    const CLeftContext context;

    void BuildVariants(CVariantList& refined) const;
    bool NarrowByGeometry(CContextVariant& variant) const;
    void Retranslate(CContextVariant& variant) const;
    void TellOneFromStick(CContextVariant& variant, int index) const;
    void SettleRemainingLetters(CContextVariant& variant) const;
    void Spell(CVariantList& list) const;
};

}  // namespace Draveth
