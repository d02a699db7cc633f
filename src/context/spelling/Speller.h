#pragma once

#include "context/analysis/ContextVariant.h"
#include "platform/morphology/ContextPattern.h"

namespace Draveth {

class CContextFragment;

/// Looks the variants of a list up in dictionaries. A speller serves for one look-up.
class CSpeller final : private Morphology::CContextPattern {
public:
    /// The model may be null only for `SuggestWithLanguage`.
    CSpeller(const CModel* model, const CContextFragment& word, CVariantList& list);

    /// Adds a confirmed copy for each match of a variant whose letters are in doubt only as to their case. Answers the
    /// checker's verdict on the words, 0 when there were none to look up.
    int Check();
    /// The same for any candidates, and for unknown letters.
    void Suggest();
    /// Moves the variants that the language surely has to `matched`, and marks those that it may have.
    void SuggestWithLanguage(CVariantList& matched, Morphology::IContextLanguage& language);

private:
    const CModel* const model;
    const CContextFragment& word;
    CVariantList& list;
    CVariantList* matchedVariants = nullptr;
    /// The variant behind each word of the pattern.
    Cvx::CFastArray<CContextVariant*, 100> sources;

    /// False when no variant is to be looked up.
    bool CollectModelWords();
    void CollectWords();

    bool OnMatch(const Morphology::CMatch& match) override;
    bool IsBelievable(const Morphology::CMatch& match, const CContextVariant& variant) const;
    bool IsTurkishOnly() const;
    void AddConfirmedCopy(const Morphology::CMatch& match, CContextVariant& variant);
    int CopyAllowance(const Morphology::CMatch& match) const;
    uint32_t DictionariesHaving(const Morphology::CMatch& match) const;
    void ApplyMatch(const Morphology::CMatch& match, std::span<const int> positions, CContextVariant& variant) const;
    bool IsNeutral(Letter letter) const;
};

/// Tells the analyser's checker of a word that was read with confidence. Its letters must be settled.
void AddWordToSpellerCache(const CContextVariant& variant);

}  // namespace Draveth
