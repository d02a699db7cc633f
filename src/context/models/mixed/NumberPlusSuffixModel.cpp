/*
 * Reads a number followed by an ending or unit from the language's suffix table. PrepareLetterSets
 * loads the suffixes and widens the body letters to cover them, and CanMatch relies on the suffix
 * letters gathered there. MatchWord then tries each suffix on each reading; TrySuffix adds a
 * narrowed copy for every one that fits, with FindNumberEnd deciding how the suffix may be
 * attached. The original reading is dropped at the end.
 */
#include "context/models/mixed/NumberPlusSuffixModel.h"

#include <optional>

#include "context/analysis/ContextAnalizer.h"
#include "context/models/mixed/LanguageTable.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

using Tongara::DigitLetters;

/// The last letter of the number, when the suffix from `start` on is attached to it in a way that it allows.
std::optional<int> FindNumberEnd(const CContextVariant& variant, int start, SuffixFlags flags) {
    const bool hasHyphen = variant.HasCandidate(start - 1, LetterHyphen);
    const bool hasApostrophe = variant.HasCandidate(start - 1, LetterApostrophe);
    if ((hasHyphen && !flags.HasAny({SuffixFlag::MayHaveHyphen, SuffixFlag::NeedsHyphen})) ||
        (hasApostrophe && !flags.Has(SuffixFlag::MayHaveApostrophe)))
        return std::nullopt;

    const auto isAll = [&](ScriptPosition position) {
        return variant.HasScriptPosition(start, variant.bodyEnd, position);
    };
    // A raised suffix must follow the number directly, while a level one may need a hyphen. A
    // suffix that mixes raised and level letters fits neither case.
    const bool fitsRaised = isAll(ScriptPosition::Superscript) && flags.Has(SuffixFlag::MayBeRaised) && !hasHyphen;
    const bool fitsLevel = isAll(ScriptPosition::Normal) && (hasHyphen || !flags.Has(SuffixFlag::NeedsHyphen));
    if (!fitsRaised && !fitsLevel)
        return std::nullopt;

    // Steps over both marks in a form like "5.-": with the suffix at 3, the number ends at 0.
    if (hasHyphen && start >= 2 && variant.HasCandidate(start - 2, LetterPeriod))
        return start - 3;
    return hasHyphen || hasApostrophe ? start - 2 : start - 1;
}

/// Puts the reading with this suffix, if there is one, in front of the variant.
void TrySuffix(CContextVariant& variant, const CNumberSuffix& suffix) {
    const int first = variant.bodyStart, end = variant.bodyEnd;
    const int start = end - suffix.letters.Length();
    // A suffix that fills the whole body leaves no number. This check also keeps `start - 1`
    // inside the word for FindNumberEnd.
    if (start <= first || !variant.CanRead(start, suffix.letters))
        return;
    // The full stop is looked for just behind the body, so it isn't part of the suffix letters.
    if (suffix.flags.Has(SuffixFlag::NeedsFullStop) &&
        (end == variant.LetterCount() || !variant.HasCandidate(end, LetterPeriod)))
        return;

    // A refusal becomes -1, which is below `first`, as is the result when only a hyphen stands
    // before the suffix. For "21st" the suffix starts at 2 and the number ends at 1.
    const int last = FindNumberEnd(variant, start, suffix.flags).value_or(-1);
    const auto endsNumber = [&](Letter letter) { return suffix.numberEnds.Has(letter); };
    if (last < first || !variant.HasLetterInSet(first, last + 1, DigitLetters) ||
        !variant.EachLetterHasCandidateIn(first, last, DigitsPeriodCommaColonLetters) ||
        std::ranges::none_of(variant.GetLetters(last), endsNumber) ||
        !variant.HasScriptPosition(first, start, ScriptPosition::Normal))
        return;

    CContextVariant& copy = InsertCopyBefore(variant);
    copy.SetLettersText(start, suffix.letters);
    copy.NarrowRange(first, last, DigitsPeriodCommaColonLetters);
    // Can't fail, since the none_of test above found such a letter and the narrowing before this
    // stops short of `last`.
    const bool kept = copy.KeepLettersIf(last, endsNumber);
    CVX_ASSERT(kept);
    copy.shortestPiece = last - first;
}

}  // namespace

CNumberPlusSuffixModel::CNumberPlusSuffixModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CModel(analizer, &item, 0) {
    RegisterModelClass(ModelClass::NumberPlusSuffix);
}

bool CNumberPlusSuffixModel::PrepareLetterSets() {
    if (!analizer.QueryLanguageSetMode())
        return false;
    setsLanguage = hasLanguageBonus = allowsEdgeSeparators = true;
    suffixes = GetLanguageGroupSuffixes(language);
    // Without suffixes, because the language has no row or an empty one, the model isn't used.
    if (suffixes.empty())
        return false;
    SuffixFlags anyFlags;
    for (const CNumberSuffix& suffix : suffixes) {
        AddLetters(suffixLetters, suffix.letters);
        anyFlags |= suffix.flags;
    }

    FillBaseLetterSets();
    letterSets(WordPart::Body) |= DigitLetters | suffixLetters | CLetterSet{LetterHyphen};
    // An ending that may follow an apostrophe needs the apostrophe in the body, or no such word could ever match.
    if (anyFlags.Has(SuffixFlag::MayHaveApostrophe))
        letterSets(WordPart::Body).Add(LetterApostrophe);
    // Raised letters enter the body only if some suffix of the language may be raised.
    if (anyFlags.Has(SuffixFlag::MayBeRaised))
        letterSets(ScriptPosition::Superscript, WordPart::Body) |= DigitLetters | suffixLetters;
    separatorLetters |= PeriodCommaColonLetters;
    return CModel::PrepareLetterSets();
}

bool CNumberPlusSuffixModel::CanMatch(const CContextVariant& variant) const {
    return CModel::CanMatch(variant) && variant.HasLettersInOrder(DigitLetters, suffixLetters);
}

void CNumberPlusSuffixModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.ForEach([&](CContextVariant& variant) {
        for (const CNumberSuffix& suffix : suffixes)
            TrySuffix(variant, suffix);
        delete &variant;
    });
}

}  // namespace Draveth
