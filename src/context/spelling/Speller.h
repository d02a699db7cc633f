#pragma once

#include <optional>
#include <vector>

#include "context/analysis/ContextVariant.h"
#include "platform/morphology/ContextPattern.h"

namespace Draveth {

class CContextFragment;
class CImageRecognizer;
class CRecResult;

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
    /// Pieces over two of the graph's that the look-up cut and classified.
    std::vector<CImageRecognizer*> madePieces;

    /// A copy that spells a word a look-alike or two away from the reading of its source.
    struct CLookAlikeCopy {
        const CContextVariant* source;
        CContextVariant* copy;
        int cost;
        Tongara::CLetterString word;
    };
    std::vector<CLookAlikeCopy> lookAlikeCopies;
    /// Variants a look-alike away from two words that the classifiers do not tell apart.
    std::vector<const CContextVariant*> ambiguousSources;
    /// Within this, two look-alike words cost the same.
    static constexpr int LookAlikeTieMargin = 4;

    void TakeModelLanguages();
    void DropUnusedPieces();
    bool CollectWords();

    bool OnMatch(const Morphology::CMatch& match) override;
    bool IsBelievable(const Morphology::CMatch& match, const CContextVariant& variant) const;
    bool IsTurkishOnly() const;
    bool IsClearestLookAlike(const Morphology::CMatch& match, const CContextVariant& variant, int cost);
    /// Whether the classifiers leave room for the letters that the match changes, and what they charge for them.
    bool IsWorthUndoing(const Morphology::CMatch& match, const CContextVariant& variant, int& cost);
    bool IsForeignToLine() const;
    bool HasSeveralLanguages() const;
    int LookAlikeCost(const CContextLetter& letter, const Morphology::CLookAlikeEdit& edit, bool needsDoubt) const;
    static constexpr int CleanLetter = -1;
    int JoinCost(const CContextVariant& variant, std::span<const int> positions, const Morphology::CLookAlikeEdit& edit,
                 bool needsDoubt);
    CImageRecognizer* FindOrMakeWholePiece(CImageRecognizer& left, CImageRecognizer& right);
    std::optional<CPathStep> FindJoinedPiece(const CContextVariant& variant, int first, Letter meant);
    int FindReadingOf(const CContextLetter& letter, Letter wanted) const;
    int FindReadingOf(const CRecResult& readings, Letter wanted) const;
    void TakePairEdits(const Morphology::CMatch& match, Cvx::CFastArray<int, 100>& positions, CContextVariant& copy);
    void TakeMeantReadings(const Morphology::CMatch& match, std::span<const int> positions,
                           CContextVariant& copy) const;
    void AddConfirmedCopy(const Morphology::CMatch& match, CContextVariant& variant, int lookAlikeCost);
    int CopyAllowance(const Morphology::CMatch& match) const;
    uint32_t DictionariesHaving(const Morphology::CMatch& match) const;
    void ApplyMatch(const Morphology::CMatch& match, std::span<const int> positions, CContextVariant& variant) const;
    bool IsNeutral(Letter letter) const;
};

/// Tells the analyser's checker of a word that was read with confidence. Its letters must be settled.
void AddWordToSpellerCache(const CContextVariant& variant);

}  // namespace Draveth
