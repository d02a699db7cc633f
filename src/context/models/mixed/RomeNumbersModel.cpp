/*
 * Reads a word as a Roman numeral from 1 to 39, with an optional raised ending from one of the
 * active languages. PrepareLetterSets gathers those endings through LoadEndings before matching
 * starts. MatchWord then has MatchNumeral rewrite each variant in place: it takes a tens part and
 * a units part with FindNumeral, adds their values and, if letters remain, asks FindEnding for an
 * ending that suits the last digit. Variants that fail are deleted.
 */
#include "context/models/mixed/RomeNumbersModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/mixed/LanguageTable.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"

namespace Draveth {
namespace {

// The longest numeral has four letters, so a zero letter closes the array. A default numeral has
// length 0 and value 0, so a missing tens or units part adds nothing to the sums.
struct CNumeral {
    Letter letters[5] = {};
    int value = 0;

    int Length() const { return static_cast<int>(LetterView(letters).size()); }
};

constexpr Letter I = "I"_letter, V = "V"_letter, X = "X"_letter;
constexpr CLetterSet RomanLetters{I, V, X};
// The first that fits is taken, so the longer ones come first.
constexpr CNumeral Tens[] = {{{X, X, X}, 30}, {{X, X}, 20}, {{X}, 10}};
constexpr CNumeral Units[] = {{{V, I, I, I}, 8}, {{I, I, I}, 3}, {{V, I, I}, 7}, {{I, I}, 2}, {{I, V}, 4},
                              {{V, I}, 6},       {{I, X}, 9},    {{I}, 1},       {{V}, 5}};

/// Gothic print sets its numerals in Roman type, so these shapes are letters.
constexpr CGridSet RomanLookalikeGraphemes = "g_I g_I1 g_V g_V1 g_V2 g_X G_IJ G_V G_X"_graphemes;

/// Empty when none fits.
CNumeral FindNumeral(std::span<const CNumeral> numerals, const CContextVariant& variant, int start) {
    for (const CNumeral& numeral : numerals) {
        // The bound is checked before any letter is read. Raised letters do not count, so the
        // numeral cannot swallow its ending.
        const int end = start + numeral.Length();
        if (end <= variant.bodyEnd && variant.CanRead(start, numeral.letters) &&
            variant.HasScriptPosition(start, end, ScriptPosition::Normal))
            return numeral;
    }
    return {};
}

LanguageId ExpectedLanguage(const CRecognitionState& state) {
    // A zero at the front counts as no language and falls back to the state's own, just as an
    // empty list does.
    return !state.recentLanguages.empty() && state.recentLanguages.front() != 0 ? state.recentLanguages.front()
                                                                                : state.language;
}

}  // namespace

CRomeNumbersModel::CRomeNumbersModel(CContextAnalizer& analizer) : CModel(analizer, nullptr, 0) {
    RegisterModelClass(ModelClass::RomeNumbers);
}

bool CRomeNumbersModel::PrepareLetterSets() {
    CVX_ASSERT(IsBaseLanguage());
    letterSets(WordPart::Body) |= RomanLetters;
    // One model serves several languages, so the endings of the active items in this pass are
    // pooled. Each keeps its own language, which the change of the language field below does not
    // touch.
    for (const ITextLanguageItem* other : analizer.Items())
        if (IsActive(*other) && PassOf(*other) == pass)
            LoadEndings(other->GetLanguageId());
    language = GetDefaultEnglish();
    ignoresMiddleDotRule = true;
    FillBaseLetterSets();
    return CModel::PrepareLetterSets();
}

void CRomeNumbersModel::LoadEndings(LanguageId ofLanguage) {
    for (CNumberSuffix& suffix : GetLanguageGroupSuffixes(ofLanguage)) {
        if (suffix.flags.Has(SuffixFlag::MayBeRaised)) {
            // The letters must be added first, since the move on the next line takes them out of
            // the suffix.
            AddLetters(letterSets(ScriptPosition::Superscript, WordPart::Body), suffix.letters);
            endings.push_back({ofLanguage, std::move(suffix)});
        }
    }
}

void CRomeNumbersModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.DeleteIf([&](CContextVariant& variant) { return !MatchNumeral(variant); });
}

bool CRomeNumbersModel::MatchNumeral(CContextVariant& variant) const {
    const int start = variant.bodyStart;
    // XXXIX gives XXX and IX, so 30 + 9 = 39. V has no tens, so its units start at the same
    // position.
    const CNumeral tens = FindNumeral(Tens, variant, start);
    const CNumeral units = FindNumeral(Units, variant, start + tens.Length());
    const int end = start + tens.Length() + units.Length();
    const auto isGothicLetter = [&](int i) { return RomanLookalikeGraphemes.Has(variant[i].grapheme); };
    if (end == start || (fragment->LineFlags().Has(LineType::Gothic) && AnyIndex(start, end, isGothicLetter)))
        return false;

    variant.shortestPiece = end - start;
    variant.NarrowRange(start, end, RomanLetters);
    if (end == variant.bodyEnd)
        return true;
    // A plain letter after the numeral refuses the word. The variant is already narrowed by now,
    // which does no harm because MatchWord deletes it.
    if (!variant.HasScriptPosition(end, variant.bodyEnd, ScriptPosition::Superscript))
        return false;
    const CNumberSuffix* ending = FindEnding(variant, end, tens.value + units.value);
    if (ending)
        variant.SetLettersText(end, ending->letters);
    return ending != nullptr;
}

/// The endings of the language that the text is in come first.
const CNumberSuffix* CRomeNumbersModel::FindEnding(const CContextVariant& variant, int start, int value) const {
    const LanguageId expected = ExpectedLanguage(fragment->InitialState());
    const CNumberSuffix* foreign = nullptr;
    for (const auto& [ofLanguage, suffix] : endings) {
        // The ending has to fill the rest of the body exactly. For XXI the value is 21, so
        // numberEnds must hold the digit 1.
        if (start + suffix.letters.Length() != variant.bodyEnd || !suffix.numberEnds.Has(DigitLetter(value % 10)) ||
            !variant.CanRead(start, suffix.letters))
            continue;
        if (ofLanguage == expected)
            return &suffix;
        // Several languages may share an ending, so the first foreign match is only kept in
        // reserve while the search goes on for the expected language.
        if (!foreign)
            foreign = &suffix;
    }
    return foreign;
}

}  // namespace Draveth
