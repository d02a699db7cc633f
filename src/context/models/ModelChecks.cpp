#include <algorithm>
#include <string>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TranslationTable.h"

// The checks that a model runs on its variants before it hands them over.
namespace Draveth {
namespace {

bool HasSmallLetter(const CContextVariant& variant) {
    return variant.HasLetterInSet(0, variant.LetterCount(), Tongara::LinguisticSmallLetters);
}

/// True when every shape gives one of its candidates in ordinary text or, with `smallCapitals`, in small capitals.
bool CanTranslate(const CContextVariant& variant, const CTranslationTable& table, bool smallCapitals) {
    if (smallCapitals && !HasSmallLetter(variant))
        return false;
    return EveryIndex(0, variant.LetterCount(), [&](int i) {
        const Grapheme grapheme = variant[i].grapheme;
        if (grapheme == GraphemeUnknown)
            return true;
        if (!smallCapitals) {
            CVX_ASSERT(IsValidGrapheme(grapheme));
            if (IsUserGrapheme(grapheme))
                return true;
        }
        return std::ranges::any_of(variant.GetLetters(i), [&](Letter letter) {
            return letter == LetterUnknown || table.FindWithLetterOrSubstitute(grapheme, letter, smallCapitals);
        });
    });
}

/// Drops the candidates that belong to the other mode alone.
void ApplyTranslationMode(CContextVariant& variant, const CTranslationTable& table, bool smallCapitals) {
    variant.flags.Set(VariantFlag::SmallCapitals, smallCapitals);
    for (int i = 0; i < variant.LetterCount(); i++) {
        const Grapheme grapheme = variant[i].grapheme;
        Letter lastKept = 0;
        const bool hasCandidates = variant.KeepLettersIf(i, [&](Letter letter) {
            const bool belongs = table.FindWithLetterOrSubstitute(grapheme, letter, smallCapitals) ||
                                 !table.FindWithLetterOrSubstitute(grapheme, letter, !smallCapitals);
            return belongs && std::exchange(lastKept, letter) != letter;
        });
        CVX_ASSERT(hasCandidates);
    }
}

/// Only a dictionary word keeps a carry hyphen. True when the variant is of no use without the dictionary's word.
bool IsCarryRejected(CContextVariant& variant) {
    if (variant.IsConfirmed())
        return false;
    return variant.flags.Has(VariantFlag::NeedsDictionary) ||
           !EveryIndex(0, variant.LetterCount(), [&](int i) { return variant.RemoveLetter(i, LetterCarry); });
}

/// True for a known sequence, or a leader at least `minLeaderLength` long, that stands on the line.
bool IsUsualPunctuation(const CContextVariant& variant, int from, int to, const CPunctSequences& sequences,
                        int minLeaderLength, bool isTypewriter) {
    const bool isLeader = to - from >= minLeaderLength && variant.FindRepeatedLetter(from, to, FillerLetters) != 0;
    return (isLeader || !sequences.Match(variant, from, to, isTypewriter).empty()) &&
           variant.HasScriptPosition(from, to, ScriptPosition::Normal);
}

/// The Armenian full stop has the shape of a colon, and the colon, read first, is what the text takes of it, so that
/// every full stop of an Armenian text comes out as a colon. Armenian set in six faces, upright and leant, at 300 and
/// at 150 dots an inch (48 pages, 384 full stops): of the 336 full stops that are read at all, every one reads as a
/// colon without this and as a full stop with it, and the pages have 3.03% and 5.01% of their characters wrong
/// without it against 1.75% and 2.05%. Where the trailing part read first is no usual sequence but the sequence that
/// it matches holds the full stop in the place of a colon, that letter takes the full stop; every other letter stays
/// as it is read.
void ShowArmenianFullStops(CContextVariant& variant, int from, int to, const CPunctSequences& sequences) {
    static constexpr Letter ArmenianFullStop = "ar_."_letter;
    std::basic_string<Letter> first;
    for (int i = from; i < to; i++)
        first += variant.FirstCandidate(i);
    if (sequences.Has(first))
        return;
    const LetterView usual = sequences.Match(variant, from, to);
    for (int i = from; i < to && i - from < std::ssize(usual); i++)
        if (variant.FirstCandidate(i) == LetterColon && usual[i - from] == ArmenianFullStop)
            variant.SetLetterChar(i, ArmenianFullStop);
}

/// True when a cut beside the letter, other than the ends of [from, to), has a gap for which the test holds.
template <class Test>
bool HasGapBeside(const CContextVariant& variant, int index, int from, int to, Test isSuspect) {
    const CImageRecognizer& arc = *variant[index].arc;
    return (index > from && isSuspect(arc.From().gapWidth)) || (index < to - 1 && isSuspect(arc.To().gapWidth));
}

}  // namespace

void CModel::FinishVariants(CVariantList& finished) {
    if (variants.IsEmpty())
        return;
    SplitTranslationModes();
    // Each check has its own gate: the speller needs dictionaries, the trigram check (and its choice of an "e" for a
    // "c") a checker, and the punctuation of the parts more than the user's patterns. The digit alternatives have
    // that gate too: the account of this finishing, which orders the checks, gives it them, where the checks' own
    // account of the alternatives leaves it out.
    if (HasDictionaries())
        SpellCheckVariants();
    variants.DeleteIf(IsCarryRejected);
    if (trigrammChecker)
        CheckTrigrams();
    if (!analizer.UsesOnlyUserPatterns())
        for (CContextVariant& variant : variants)
            CheckPunctuationParts(variant);
    variants.DeleteIf(
        [](const CContextVariant& variant) { return variant.IsSmallCapitals() && !HasSmallLetter(variant); });
    if (!analizer.UsesOnlyUserPatterns())
        AddDigitAlternatives();
    if (!variants.IsEmpty()) {
        MarkApostropheVariants();
        SetAllowances();
    }
    finished.TakeAll(variants);
}

/// Makes each variant either ordinary text or small capitals, and copies it when it may be both.
void CModel::SplitTranslationModes() {
    const CTranslationTable& table = analizer.GetTranslationTable(pass);
    const bool allowsSmallCapitals =
        !analizer.RecognitionFlags().HasAny({AnalizerFlag::NoHeightContext, AnalizerFlag::UserPatternsOnly}) &&
        !fragment->LineFlags().HasAny(SpecialPrintTypes | LineType::NoWordSpacing);
    variants.DeleteIf([&](CContextVariant& variant) {
        const bool mayBeOrdinary = CanTranslate(variant, table, false);
        const bool mayBeSmallCapitals = allowsSmallCapitals && CanTranslate(variant, table, true);
        if (!mayBeOrdinary && !mayBeSmallCapitals)
            return true;
        if (mayBeOrdinary && mayBeSmallCapitals)
            ApplyTranslationMode(InsertCopyBefore(variant), table, true);
        ApplyTranslationMode(variant, table, !mayBeOrdinary);
        return false;
    });
}

void CModel::CheckPunctuationParts(CContextVariant& variant) const {
    const bool isTypewriter = fragment->LineFlags().Has(LineType::Typewriter);
    if (leadingPunctuation && variant.bodyStart > 0)
        variant.flags.Set(VariantFlag::LeadingUnconfirmed,
                          !IsUsualPunctuation(variant, 0, variant.bodyStart, *leadingPunctuation, 5, isTypewriter));
    if (!trailingPunctuation)
        return;

    int start = variant.bodyEnd;
    const int end = variant.LetterCount() - variant.HasCandidate(variant.LetterCount() - 1, LetterNewLine);
    if (variant.flags.HasAll({VariantFlag::Confirmed, VariantFlag::IncludesDot})) {
        CVX_ASSERT(variant.HasCandidate(start, LetterPeriod));
        start++;
    }
    if (start < end) {
        variant.flags.Set(VariantFlag::TrailingUnconfirmed,
                          !IsUsualPunctuation(variant, start, end, *trailingPunctuation, 6, isTypewriter));
        if (!variant.flags.Has(VariantFlag::TrailingUnconfirmed))
            ShowArmenianFullStops(variant, start, end, *trailingPunctuation);
    }
}

void CModel::AddDigitAlternatives() {
    if (IsOfModelClass(ModelClass::UnmodelWord))
        return;
    variants.ForEach([&](CContextVariant& variant) {
        if (!variant.IsSmallCapitals() && (IsNumberLike() || variant.flags.Has(VariantFlag::FirstChoice)) &&
            variant.HasLetterInSet(variant.bodyStart, variant.bodyEnd, Digits01234579Letters))
            InsertCopyBefore(variant).flags.Set(VariantFlag::DigitAlternative);
    });
}

/// An apostrophe that all but touches its neighbour is rather a splinter of it.
void CModel::MarkApostropheVariants() {
    if (analizer.UsesOnlyUserPatterns())
        return;
    for (CContextVariant& variant : variants) {
        const int count = variant.LetterCount();
        const auto isSplinter = [&](int i) {
            return variant.HasCandidate(i, LetterApostrophe) && !(variant.IsConfirmed() && variant.IsInBody(i)) &&
                   HasGapBeside(variant, i, 0, count, [](int gap) { return gap == 1; });
        };
        if (AnyIndex(0, count, isSplinter))
            variant.flags.Set(VariantFlag::Penalized);
    }
}

void CModel::MarkDotVariants(CVariantList& list) const {
    if (analizer.UsesOnlyUserPatterns())
        return;
    const int minGap = fragment->LineFlags().Has(LineType::NoWordSpacing) ? 0 : Cvx::CeilDiv(fragment->mainHeight, 10);
    for (CContextVariant& variant : list) {
        const auto isSplinter = [&](int i) {
            return variant.HasCandidate(i, LetterPeriod) &&
                   HasGapBeside(variant, i, variant.bodyStart, variant.bodyEnd,
                                [=](int gap) { return gap == 1 || gap < minGap; });
        };
        if (AnyIndex(variant.bodyStart, variant.bodyEnd, isSplinter))
            variant.flags.Set(VariantFlag::Penalized);
    }
}

}  // namespace Draveth
