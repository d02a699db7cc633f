/*
 * Matches abbreviations made of capitals, digits and joining signs. Preparation limits the body to
 * those letters, CanMatch demands a capital among them, and after the base matching the dotted
 * forms are settled as initials. That last step moves the end of the body, so it relies on the
 * checks of IsDotted.
 */
#include "context/models/mixed/AbbreviationsModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

using Tongara::DigitLetters, Tongara::LinguisticCapitalLetters;

/// No word starts with the hard or the soft sign.
constexpr CLetterSet AbbrevExcludedLetters = "_Ъ _Ь"_letters;

/// True when single letters alternate with full stops, and the last of those follows the body.
bool IsDotted(const CContextVariant& variant) {
    // Odd offsets must be able to read as a full stop and even ones must not. For "U.S.A." the
    // body is "U.S.A", of length 5, and offset 5 is the stop just after it.
    const auto alternates = [&](int i) {
        return variant.HasCandidate(i, LetterPeriod) == ((i - variant.bodyStart) % 2 == 1);
    };
    return variant.BodyLength() >= 3 && variant.BodyLength() % 2 == 1 && variant.bodyEnd < variant.LetterCount() &&
           EveryIndex(variant.bodyStart, variant.bodyEnd + 1, alternates);
}

// Takes the closing stop into the body, then visits the initials at even offsets. Digits are
// removed only where another candidate exists, so the position keeps a letter; a confirmed "1" is
// left as it is.
void ReadAsInitials(CContextVariant& variant) {
    variant.bodyEnd++;
    for (int i = variant.bodyStart; i < variant.bodyEnd; i += 2)
        if (variant.HasLetterOutsideSet(i, DigitLetters) &&
            !variant[i].piece->flags.Has(LetterPieceFlag::OneConfirmed)) {
            const bool kept = variant.RemoveLettersInSet(i, DigitLetters);
            CVX_ASSERT(kept);
        }
}

}  // namespace

CAbbreviationsModel::CAbbreviationsModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CModel(analizer, &item, PassOfItem) {
    RegisterModelClass(ModelClass::Abbreviations);
}

bool CAbbreviationsModel::IsBaseLanguage() const {
    CVX_ASSERT(IsActive(*item));
    return true;
}

bool CAbbreviationsModel::PrepareLetterSets() {
    const CLetterSet capitals = LinguisticCapitalLetters & item->GetLetterSet(LetterSetKind::Alphabet);
    letterSets(WordPart::Body) = (capitals - AbbrevExcludedLetters) | DigitLetters | SlashDashPlusLetters |
                                 CLetterSet{LetterAmpersand, LetterPeriod};
    FillBaseLetterSets();
    return CModel::PrepareLetterSets();
}

// Digits and signs are in the body set too, so without the capital a body such as "24/7" would
// pass this test.
bool CAbbreviationsModel::CanMatch(const CContextVariant& variant) const {
    return CModel::CanMatch(variant) &&
           variant.HasLetterInSet(variant.bodyStart, variant.bodyEnd, LinguisticCapitalLetters);
}

void CAbbreviationsModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    for (CContextVariant& variant : list)
        if (IsDotted(variant))
            ReadAsInitials(variant);
}

}  // namespace Draveth
