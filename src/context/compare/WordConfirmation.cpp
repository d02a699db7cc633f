// How sure a word is, and what the user patterns may learn from it.

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/compare/VariantTerms.h"
#include "context/search/PathStep.h"
#include "fragment/accents/DiacriticTable.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"

namespace Draveth {
namespace {

bool IsShortWordSure(const CContextVariant& variant, int superscripts) {
    if (variant.BodyLength() < 2 || (variant.model->IsNumberLike() && variant.flags.Has(VariantFlag::DigitAlternative)))
        return false;
    if (!variant.flags.Has(VariantFlag::FirstChoice) && variant.errorCount != 0)
        return false;
    // Sure while fewer letters are raised than one, or than half the letters. The half is a threshold, and every
    // threshold of the word models is compared exactly, as a product, unless it is said to be cut to a whole, which
    // this one is not: one raised letter of three is below half.
    return superscripts < 1 || 2 * superscripts < variant.LetterCount();
}

/// A slash in a compound may well be a misread letter of one word.
bool IsCompoundWithSlash(const CContextVariant& variant) {
    return IsModel(variant, ModelClass::Word) && variant.flags.Has(VariantFlag::Compound) &&
           variant.FindCandidate(0, variant.LetterCount(), LetterSlash) >= 0;
}

WordReliability ReliabilityOf(const CContextFragment& word) {
    using enum WordReliability;
    const CContextVariant& variant = word.Best();
    if (!variant.IsConfirmed() && !variant.model->IsNumberLike())
        return variant.flags.Has(VariantFlag::TrigramsChecked) && variant.trigramMisses == 0 ? Plausible : Unknown;
    if (variant.unknownCount > 0)
        return variant.BodyLength() < 10 ? Plausible : Sure;
    if (variant.BodyLength() < 5)
        return IsShortWordSure(variant, word.CountPlusMarkedLetters()) ? Sure : Plausible;
    return IsCompoundWithSlash(variant) ? Plausible : Sure;
}

/// The shape that the piece has been shown to be; 0 when it is better not learnt from.
Grapheme ConfirmedGrapheme(const CContextFragment& word, int index) {
    const CContextVariant& variant = word.Best();
    const Grapheme read = variant[index].grapheme;
    if (read == "rn"_grapheme || read == "l.l"_grapheme)
        return 0;
    if (read == GraphemeDash)
        return GraphemeHyphen;
    const Letter letter = variant.FirstCandidate(index);
    // A ligature's shape translates to each letter of its string, one letter to each of the records it fills.
    if (read != GraphemeUnknown && !IsStickGroup(read) &&
        CContextAnalizer::Current().GetLetterMap(word.Pass()).HasLetter(read, letter, variant.IsSmallCapitals()))
        return read;

    const Grapheme usual = word.FindSingleLetterGrapheme(letter, variant.IsSmallCapitals());
    if (usual == 0)
        return 0;
    // The piece keeps its own shape where the two may stand for each other, either holding the other or both sticks.
    const CDiacriticTable& diacritics = GetDiacriticTable();
    if (diacritics.IsPairAllowed(usual, read))
        return read;
    return diacritics.HasEntries(read) == diacritics.HasEntries(usual) ? usual : Grapheme{0};
}

/// The index marks of the reading as they stand, both when it has both.
PositionMark MarksOf(const CRecVariant& reading) {
    return static_cast<PositionMark>(IndexMarksOf(reading));
}

}  // namespace

int CContextFragment::GetReliabilityClass() const {
    return static_cast<int>(ReliabilityOf(*this));
}

void CContextFragment::MarkLetters() const {
    const WordReliability reliability = ReliabilityOf(*this);
    for (int i = 0; i < Best().LetterCount(); i++) {
        const CContextLetter& letter = Best()[i];
        // A piece already learnt is passed over. That mark is the drop-capital bit of the piece's own flag word,
        // which the line driver sets on the piece it adds for the line's drop capital, read for it on the page and
        // not by the line's patterns. A piece the user has taught is refused by the hook itself.
        if (letter.arc->flags.Has(PieceFlag::DropCapital))
            continue;
        const CRecVariant& reading = letter.Reading();
        const bool hasPercentage = reading.flags.HasAll({RVF_Percentage, RVF_Raster});
        if (const Grapheme grapheme = ConfirmedGrapheme(*this, i))
            letter.arc->UserPatternHook(grapheme, reliability, MarksOf(reading),
                                        hasPercentage ? reading.percentage : CRecVariant::NoPercentage);
    }
}

}  // namespace Draveth
