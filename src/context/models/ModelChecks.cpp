#include <algorithm>
#include <string>
#include <vector>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/compare/VariantTerms.h"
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
        // A lone candidate stays: it passed the mode's test, or its shape is one that no table holds.
        if (variant.CandidateCount(i) == 1)
            continue;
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

/// Where the letters read first are no usual sequence but other candidates of theirs are, the text takes those: after
/// an Armenian word the shape of a colon is the Armenian full stop, which the table lists and the colon it does not.
/// Only marking the part as usual, and leaving its letters as read, the rendered Armenian pages read each of their 4
/// full stops as a colon, upright and leant, at 300 and at 150 dpi (4 more errors in 274 characters on each), while
/// every other page read, rendered, typed or printed, reads the same.
void ShowUsualPunctuation(CContextVariant& variant, int from, int to, const CPunctSequences& sequences) {
    std::basic_string<Letter> first;
    for (int i = from; i < to; i++)
        first += variant.FirstCandidate(i);
    if (sequences.Has(first))
        return;
    if (const LetterView usual = sequences.Match(variant, from, to); !usual.empty())
        variant.SetLettersText(from, usual);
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
    if (HasDictionaries())
        SpellCheckVariants();
    variants.DeleteIf(IsCarryRejected);
    if (trigrammChecker)
        CheckTrigrams();
    if (!analizer.UsesOnlyUserPatterns())
        for (CContextVariant& variant : variants)
            CheckPunctuationParts(variant);
    // After the punctuation checks, which may give a trailing part the letters of its usual sequence instead.
    variants.DeleteIf(
        [](const CContextVariant& variant) { return variant.IsSmallCapitals() && !HasSmallLetter(variant); });
    if (!analizer.UsesOnlyUserPatterns())
        AddDigitAlternatives();
    if (!variants.IsEmpty()) {
        MarkApostropheVariants();
        SettleQuotationMarks();
        PenalizeSemicolonsBetweenFigures();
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
            ShowUsualPunctuation(variant, start, end, *trailingPunctuation);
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

namespace {

constexpr Letter QuoteLetter = "\""_letter;

/// Takes the letter from the reading where the piece has others, and otherwise lets the variant give way.
void DropReading(CContextVariant& variant, int index, Letter letter) {
    if (variant.GetLetters(index).size() > 1)
        variant.RemoveLetter(index, letter);
    else
        variant.flags.Set(VariantFlag::Penalized);
}

/// Whether the body of the word from `from` on is a plural or an adjective ending: ים, ות, ית or י.
bool IsEnding(const CContextVariant& variant, int from) {
    static constexpr Letter Yod = "yod"_letter;
    const auto is = [&](int offset, Letter letter) { return variant.HasCandidate(from + offset, letter); };
    switch (variant.bodyEnd - from) {
        case 1:
            return is(0, Yod);
        case 2:
            return (is(0, Yod) && is(1, "memf"_letter)) || ((is(0, "vav"_letter) || is(0, Yod)) && is(1, "tav"_letter));
        default:
            return false;
    }
}

/// Whether a quotation mark stands where a Hebrew word holds none: between two of its letters, neither before the last
/// one or the last but an ending, as the gershayim of an abbreviation does (צה"ל, ח"כים, דו"חות), nor after the
/// prefixes of a quoted word (ה"באוהאוז, וב"צבי), which are at most three, a vav only first.
bool IsQuoteAmidWord(const CContextVariant& variant, int index) {
    static constexpr CLetterSet Prefixes = "he bet kaf lamed mem shin"_letters;
    if (!variant.HasCandidate(index, QuoteLetter) || index <= variant.bodyStart || index + 2 >= variant.bodyEnd ||
        !variant.HasCandidateInSet(index - 1, HebrewLetters) || !variant.HasCandidateInSet(index + 1, HebrewLetters) ||
        IsEnding(variant, index + 2))
        return false;
    if (index - variant.bodyStart > 3)
        return true;
    return !EveryIndex(variant.bodyStart, index, [&](int i) {
        return variant.HasCandidateInSet(i, Prefixes) ||
               (i == variant.bodyStart && variant.HasCandidate(i, "vav"_letter));
    });
}

/// Where the tops and the feet of a word's letters that stand between the base line and the top line run: the
/// medians, which a letter or two cut badly do not move. Unknown where the word has no such letter.
struct CStandingLines {
    int top = 0;
    int bottom = 0;
    bool isKnown = false;
};

CStandingLines StandingLinesOf(const CContextVariant& variant) {
    static constexpr CLetterSet Standing =
        "alef bet gimel dalet he vav zayin het tet kaf memf mem nun samekh pe tsadi resh shin tav"_letters;
    std::vector<int> tops, bottoms;
    for (int i = 0; i < variant.LetterCount(); i++)
        if (HasImage(variant[i]) && !variant.GetLetters(i).empty() &&
            std::ranges::all_of(variant.GetLetters(i), [](Letter letter) { return Standing.Has(letter); })) {
            tops.push_back(variant[i].piece->rect.top);
            bottoms.push_back(variant[i].piece->rect.bottom);
        }
    if (tops.empty())
        return {};
    // Of two middle rows, the upper one, so that a stroke stands the less high against them.
    const auto middle = (tops.size() - 1) / 2;
    std::ranges::nth_element(tops, tops.begin() + middle);
    std::ranges::nth_element(bottoms, bottoms.begin() + middle);
    return {tops[middle], bottoms[middle], true};
}

/// A yod hangs from the top line, its head level with the other letters' tops, to about half their height; the strokes
/// of a quotation mark and the geresh stand higher, reaching above the top line or ending well above half way. Where
/// the word's base line was measured a little off, the letters that stand between the two lines tell where they run:
/// a stroke stands higher only against both.
bool StandsAboveYod(const CLetterPiece& piece, int letterHeight, const CStandingLines& lines) {
    const bool isHigh =
        100 * piece.height >= 108 * letterHeight && 100 * (lines.top - piece.rect.top) >= 8 * letterHeight;
    const bool endsHigh =
        -100 * piece.depth >= 62 * letterHeight && 100 * (lines.bottom - piece.rect.bottom) >= 62 * letterHeight;
    return isHigh || endsHigh;
}

}  // namespace

/// A quotation mark on a Hebrew line is two strokes that hang from the top line over some two fifths of the letters'
/// height and stand free, while a maqaf or a hyphen is one bar, some two tenths as high or less, and the roof of a
/// letter cut from its stem is no mark at all; the patterns read all these shapes as the mark. Beside a Hebrew letter,
/// a reading of a mark less than three tenths as high as the letters, or cut from them through ink, goes to the
/// piece's other readings, or gives way to the other variants when it has none. Elsewhere between two letters than a
/// Hebrew word holds the mark, the model of words offers no such word; where it may hold one, the mark must stand
/// higher than a yod does, for in most faces two yods (הייתה, הספרייה) are the mark's two strokes level with the
/// letters' tops, and taken for it they made a prefix and a word of a plain one (ה"תה).
///
/// Without the flat-mark test a maqaf reads as the mark (בית"הכנסת in Shofar, ל"250 in Nachlieli Light at 150 dots);
/// without the test of a mark within a word a geresh and a yod read as one (ג"רפה in Simple Bold) and a prefix loses
/// its space (הביתה"ישן" in Simple at 150 dots); without the test of its height two yods read as it (וה"נו in Simple,
/// ה"רוה in Hadasim Bold at 150 dots). On the pages above the three read 327 errors against 324 without them, the one
/// page that gains (David at 150 dots) misreading its line either way.
void CModel::SettleQuotationMarks() {
    const int letterHeight = fragment->mainHeight;
    const auto isFlat = [&](const CContextVariant& variant, int i) {
        if (!variant.HasCandidate(i, QuoteLetter) || !HasImage(variant[i]) ||
            (10 * variant[i].piece->rect.Height() >= 3 * letterHeight && !IsCutThroughInk(variant[i])))
            return false;
        return (i > 0 && variant.HasCandidateInSet(i - 1, HebrewLetters)) ||
               (i + 1 < variant.LetterCount() && variant.HasCandidateInSet(i + 1, HebrewLetters));
    };
    for (CContextVariant& variant : variants)
        for (int i = 0; i < variant.LetterCount(); i++)
            if (isFlat(variant, i))
                DropReading(variant, i, QuoteLetter);
    if (!IsOfModelClass(ModelClass::Word))
        return;
    variants.DeleteIf([](const CContextVariant& variant) {
        return AnyIndex(0, variant.LetterCount(), [&](int i) { return IsQuoteAmidWord(variant, i); });
    });
    for (CContextVariant& variant : variants) {
        const CStandingLines lines = StandingLinesOf(variant);
        for (int i = variant.bodyStart + 1; lines.isKnown && i + 1 < variant.bodyEnd; i++)
            if (variant.HasCandidate(i, QuoteLetter) && HasImage(variant[i]) &&
                variant.HasCandidateInSet(i - 1, HebrewLetters) && variant.HasCandidateInSet(i + 1, HebrewLetters) &&
                !StandsAboveYod(*variant[i].piece, letterHeight, lines))
                DropReading(variant, i, QuoteLetter);
    }
}

/// Print sets no semicolon between two figures, while a colon there parts the hours of a time from its minutes; but
/// blurred, the colon's lower dot takes a comma's tail, and "12:15" read as "12;15" is no longer one number, so that
/// on a Hebrew line its two halves changed places. A variant that reads so gives way to any other. Without this the
/// Hebrew pages above have 330 errors against 327, "12:15" reading as "15;12"; nothing else read changes.
void CModel::PenalizeSemicolonsBetweenFigures() {
    static constexpr Letter Semicolon = ";"_letter;
    for (CContextVariant& variant : variants) {
        const bool hasOne = AnyIndex(1, variant.LetterCount() - 1, [&](int i) {
            return variant.GetLetters(i) == LetterView{&Semicolon, 1} &&
                   variant.HasCandidateInSet(i - 1, Tongara::DigitLetters) &&
                   variant.HasCandidateInSet(i + 1, Tongara::DigitLetters);
        });
        if (hasOne)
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
