#include "context/models/PunctStringModel.h"

#include <algorithm>

#include "classify/patterns/RecVariant.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

// clang-format off
constexpr std::string_view NumeroSequences[] = {"нм", "N", "N N", "N dg"};

constexpr std::string_view PunctStringSequences[] = {
    "-", "( ! )", "( ! ! ! )", "( ? )", "( ? ? ? )", "( . . . )", "? !", "blt", "$", "&", "%", "(c)", "нм", "pm", "--",
    ". . .", "<< . . .", "\" . . .", ". . . >>", ". . . \"", "*", ". . . .", "N", "N N", "N dg", "f1", "Yen", "Pnd",
    "Euro", "|",
};

/// French and Italian print sets these off from their words.
constexpr std::string_view GuillemetStringSequences[] = {
    "<<", ">>", ":", ";", ">> ,", "!", "?", ">> .", ">> . . .", "%", "? !", "? . .", "! . .", "-- ,", ">> !", ">> ?",
    "! \"", "? \"", "! >>", "? >>", "- ,",
};
// clang-format on

constexpr CLetterSet NumeroLetters = "N dg"_letters;

void FillBody(CContextVariant& variant, int from, Letter letter) {
    for (int i = from; i < variant.bodyEnd; i++)
        variant.SetLetterChar(i, letter);
}

bool ReadLeader(CContextVariant& variant) {
    // The line has taken a whole leader for one piece.
    if (variant.LetterCount() == 1 && variant[0].Reading().Has(RVF_Trivial))
        return true;
    const Letter filler =
        variant.BodyLength() > 4 ? variant.FindRepeatedLetter(variant.bodyStart, variant.bodyEnd, FillerLetters) : 0;
    if (filler != 0)
        FillBody(variant, variant.bodyStart, filler);
    return filler != 0;
}

}  // namespace

CPunctStringModel::CPunctStringModel(CContextAnalizer& analizer)
    : CModel(analizer, nullptr, 0), numeroSigns(NumeroSequences) {
    RegisterModelClass(ModelClass::PunctString);
}

int CPunctStringModel::GetLengthAllowancePercent(int length, bool /*withoutDictionary*/) const {
    constexpr int Percents[] = {0, 30, 50, 100};
    return Percents[std::min(length, 3)];
}

bool CPunctStringModel::PrepareLetterSets() {
    if (IsBaseLanguage()) {
        strings = CPunctSequences(PunctStringSequences);
        if (analizer.HasLanguage(LanguageFrench) || analizer.HasLanguage(LanguageItalian))
            strings.Append(CPunctSequences(GuillemetStringSequences));
        strings.Normalize();
    }
    // Only the letters of the known strings join the punctuation. With all letters and digits, a reading that is no
    // known string would stay, weighed like a word the dictionary lacks, and at six letters or more it would count
    // as reliable: a whole fragment such as "resolve, suggested" would then outrank its words and lose its spaces.
    // With them the books read 0.67% of letters and 2.76% of words wrong against 0.48% and 1.57% ("reso1ve,suggested",
    // "vesse1s,havingforsails"; all 184 pages: 0.80% and 2.89% against 0.66% and 2.01%), and of the rendered pages
    // 16 cases read worse and 2 better (upright 0.11% against 0.05%, quotations 0.70% against 0.26%, 150 dpi 0.46%
    // against 0.18%, degraded 0.84% against 0.43%; French 0.41% against 0.48%, OCR-A 0 against 0.15%).
    // A numero sign with dots after it is read whatever the strings: a model of a language that is not the base one
    // knows none of them, and its body must still take "N".
    const CLetterSet wordLetters =
        (Tongara::LinguisticLetters | Tongara::DigitLetters) - strings.Letters() - numeroSigns.Letters();
    letterSets(WordPart::Body) = LanguageSet().GetLetterSet(LetterSetKind::All) - wordLetters;
    language = analizer.MainLanguage();
    ignoresMiddleDotRule = true;
    return CModel::PrepareLetterSets();
}

void CPunctStringModel::MatchWord(CVariantList& list) {
    list.DeleteIf([&](CContextVariant& variant) {
        if (variant.HasCandidate(variant.LetterCount() - 1, LetterNewLine))
            variant.bodyEnd = variant.LetterCount() - 1;
        if (!ReadKnownString(variant) && !ReadLeader(variant) && !FindPunctuation(variant))
            return variant.HasLetterInSet(variant.bodyStart, variant.bodyEnd, NumeroLetters);
        variant.lengthAllowance = GetLengthAllowancePercent(variant.BodyLength(), false);
        variant.flags.Set(VariantFlag::Confirmed);
        return false;
    });
}

bool CPunctStringModel::ReadKnownString(CContextVariant& variant) const {
    const LetterView string = strings.Match(variant, variant.bodyStart, variant.bodyEnd);
    const bool isBullet = string.size() == 1 && SymbolLetters.Has(string[0]);
    if (string.empty() || (isBullet && !fragment->flags.Has(WordArcFlag::StartsAlone)))
        return false;
    variant.SetLettersText(variant.bodyStart, string);
    return true;
}

/// A numero sign with dots after it, as on a form.
bool CPunctStringModel::FindPunctuation(CContextVariant& variant) const {
    const LetterView sign = numeroSigns.MatchLongest(variant, variant.bodyStart, variant.bodyEnd - 1);
    const int dots = variant.bodyStart + static_cast<int>(sign.size());
    if (sign.empty() ||
        !EveryIndex(dots, variant.bodyEnd, [&](int i) { return variant.HasCandidate(i, LetterPeriod); }))
        return false;
    variant.SetLettersText(variant.bodyStart, sign);
    FillBody(variant, dots, LetterPeriod);
    return true;
}

}  // namespace Draveth
