#pragma once

#include "context/analysis/ContextVariant.h"

namespace Morphology {
class IContextLanguage;
}

namespace Draveth {

class CContextFragment;

/// Looks the variants of a list up in dictionaries.
class CSpeller {
public:
    /// The model may be null only for `SuggestWithLanguage`.
    CSpeller(const CModel* model, const CContextFragment& word, CVariantList& list);

    /// Adds a confirmed copy for each match of a variant whose letters are in doubt only as to their case.
    void Check();
    /// The same for any candidates, and for unknown letters.
    void Suggest();
    /// Moves the variants that the language surely has to `matched`, and marks those that it may have.
    void SuggestWithLanguage(CVariantList& matched, Morphology::IContextLanguage& language);
};

/// Lets the dictionaries accept the body of the word from now on.
void AddWordToSpellerCache(const CContextVariant& variant);

}  // namespace Draveth
