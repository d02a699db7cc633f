#pragma once

#include <optional>

#include "context/analysis/ContextVariant.h"
#include "platform/morphology/ContextPattern.h"

namespace Draveth {

class CContextFragment;
class CRecResult;

/// Looks the variants of a list up in dictionaries. A speller serves for one look-up.
class CSpeller final : private Morphology::CContextPattern {
public:
    /// The model may be null only for `SuggestWithLanguage`.
    CSpeller(const CModel* model, const CContextFragment& word, CVariantList& list);

    /// Adds a confirmed copy for each match of a variant whose letters are in doubt only as to their case.
    void Check();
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

    void TakeModelLanguages();
    bool CollectWords();

    bool OnMatch(const Morphology::CMatch& match) override;
    bool IsBelievable(const Morphology::CMatch& match, const CContextVariant& variant) const;
    bool IsTurkishOnly() const;
    /// Whether the classifiers leave room for the letters that the match changes, and what they charge for them.
    bool IsWorthUndoing(const Morphology::CMatch& match, const CContextVariant& variant, int& cost) const;
    int LookAlikeCost(const CContextLetter& letter, const Morphology::CLookAlikeEdit& edit) const;
    static constexpr int CleanLetter = -1;
    int JoinCost(const CContextVariant& variant, std::span<const int> positions,
                 const Morphology::CLookAlikeEdit& edit) const;
    std::optional<CPathStep> FindJoinedPiece(const CContextVariant& variant, int first, Letter meant) const;
    int FindReadingOf(const CContextLetter& letter, Letter wanted) const;
    int FindReadingOf(const CRecResult& readings, Letter wanted) const;
    void TakePairEdits(const Morphology::CMatch& match, Cvx::CFastArray<int, 100>& positions,
                       CContextVariant& copy) const;
    void TakeMeantReadings(const Morphology::CMatch& match, std::span<const int> positions,
                           CContextVariant& copy) const;
    void AddConfirmedCopy(const Morphology::CMatch& match, CContextVariant& variant, int lookAlikeCost);
    void ApplyMatch(const Morphology::CMatch& match, std::span<const int> positions, CContextVariant& variant) const;
    bool IsNeutral(Letter letter) const;
};

/// Tells the analyser's checker of a word that was read with confidence. Its letters must be settled.
void AddWordToSpellerCache(const CContextVariant& variant);

}  // namespace Draveth
