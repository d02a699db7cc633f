#include "context/correction/spaces/GapClassifier.h"

#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/GraphemeSpacing.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/Line.h"

#include <algorithm>
#include <initializer_list>

namespace Draveth {
namespace {

using Tongara::DigitLetters, Tongara::LinguisticLetters;

constexpr CLetterSet ClosingPunctuation = ". , : ; ! ?"_letters;

const CGraphemeSpacing* SpacingOf(CWordLetter letter) {
    const Grapheme grapheme = letter.Record().grapheme;
    return IsUserGrapheme(grapheme) ? nullptr
                                    : FindGraphemeSpacing(grapheme, letter.word->LineFlags().Has(LineType::Italic));
}

/// Two overhangs at the same height hide one another; otherwise they add up.
int MeasureOverhang(CWordLetter before, CWordLetter after) {
    const CGraphemeSpacing *left = SpacingOf(before), *right = SpacingOf(after);
    const int fromLeft = left ? left->rightReach * before.Rect().Width() : 0;
    const int fromRight = right ? right->leftReach * after.Rect().Width() : 0;
    const bool areLevel =
        left && right && left->group == right->group && left->rightReach >= 0 && right->leftReach >= 0;
    return std::max(Cvx::RoundDiv(areLevel ? std::max(fromLeft, fromRight) : fromLeft + fromRight, 100), 0);
}

/// The line's record of the gap that the cut has reached carries one of the marks, and another bound holds the same
/// cut: a cut that its bound alone holds takes no mark from its gap. A cut through ink reads the gap left of it.
bool IsCellMarked(const CImageSplitter& cut, std::initializer_list<GapMark> marks) {
    const CGraphicBounds& cell = cut.Bound();
    return cell.Cut().IsShared() &&
           std::ranges::any_of(marks, [&](GapMark mark) { return HasMark(cell.GetWordCell(), mark); });
}

bool IsMostlySpaced(const CContextVariant& variant) {
    const auto isSpaced = [&](int i) { return variant[i].flags.Has(ContextLetterFlag::AfterSpaceMark); };
    return CountIndexes(1, variant.LetterCount(), isSpaced) > (variant.LetterCount() - 1) / 2;
}

bool FollowsGothicLetter(const CLineGap& gap) {
    return gap.before.word->LineFlags().Has(LineType::Gothic) && gap.before.IsIn(LinguisticLetters);
}

/// Gothic print sets its punctuation off from the word.
bool IsBeforeGothicPunctuation(const CLineGap& gap) {
    return FollowsGothicLetter(gap) && gap.after.IsIn(ClosingPunctuation);
}

/// The pieces of the word's range, from its start to its end, that is without its leading and trailing punctuation.
int CountBodyPieces(const CContextVariant& variant) {
    int count = 0;
    for (int i = variant.bodyStart; i >= 0 && i < variant.bodyEnd; i = variant.NextPathLetter(i))
        count++;
    return count;
}

/// Two words met in a stretch that may be letter-spaced, so the short ones are probably scraps of one.
LineGapKind ClassifyInSpacedStretch(const CLineGap& gap, const CImageSplitter& cut) {
    const CContextVariant &left = gap.before.Variant(), &right = gap.after.Variant();
    // The cut's own test is the one that answers its flag bit 6, which the Gothic splitter sets on every cut whose
    // span is wider than its letters may be.
    if (cut.flags.Has(SplitterFlag::WideGothicGap) || (left.IsConfirmed() && right.IsConfirmed()))
        return LineGapKind::Undecided;
    const auto [shorter, longer] = std::minmax({CountBodyPieces(left), CountBodyPieces(right)});
    gap.before.word->SetGlued(shorter <= 1 || longer <= 3);
    return LineGapKind::Settled;
}

}  // namespace

CLineGap CGapClassifier::MeasureGap(CWordLetter before, CWordLetter after) {
    CLineGap gap{before, after, before.Rect().right, after.Rect().left, MeasureOverhang(before, after)};
    // A "1" is so narrow that the white beside it says nothing about the line's spaces.
    if (!DecideDigitGap(gap) && before.Text() != LetterDigitOne && after.Text() != LetterDigitOne)
        gap.kind = gap.IsBetweenWords() ? ClassifyWordGap(gap) : ClassifyLetterGap(gap);
    return gap;
}

/// A possible space between two digits is measured against their height.
bool CGapClassifier::DecideDigitGap(CLineGap& gap) const {
    const auto isPlainDigit = [](CWordLetter letter) {
        return letter.IsIn(DigitLetters) && letter.Record().position == ScriptPosition::Normal;
    };
    if (gap.IsBetweenWords() || isLetterSpaced || !isPlainDigit(gap.before) || !isPlainDigit(gap.after) ||
        gap.before.Text() == LetterDigitOne || !gap.LaterLetter().flags.Has(ContextLetterFlag::AfterSpaceMark) ||
        gap.before.Variant().flags.Has(VariantFlag::DigitAlternative))
        return false;

    // The gap is weighed against the digit's height by cross-multiplying, which agrees with the ratio for every
    // height there is. A piece without rows would make the ratio a division by zero and fail the whole line; here a
    // gap beside it counts as a space, as it does beside any digit much lower than the gap is wide.
    const int digitHeight = gap.before.Rect().Height();
    if (gap.after.Text() != LetterDigitOne)
        gap.Settle(3 * gap.Width() > digitHeight);
    else if (2 * gap.Width() > digitHeight)
        gap.Settle(true);
    return true;
}

LineGapKind CGapClassifier::ClassifyLetterGap(const CLineGap& gap) {
    CVX_ASSERT(!gap.IsBetweenWords());
    const CContextVariant& variant = gap.before.Variant();
    // The cut between the two pieces follows the letter that comes first in the word's own order. In a word read
    // against the line that is the letter after the gap: the cut that follows the letter before the gap lies on that
    // letter's far side, and at the word's last letter it is the word's boundary.
    const CImageSplitter& cut = variant[std::min(gap.before.index, gap.after.index)].arc->To();
    CVX_ASSERT(cut.wordBoundary == 0);
    CVX_ASSERT(!cut.Bound().Cut().IsNull());
    if (IsMostlySpaced(variant) || IsCellMarked(cut, {GapMark::LetterSpaced, GapMark::MaybeLetterSpaced})) {
        isLetterSpaced = true;
        return LineGapKind::Settled;
    }

    const auto flags = gap.LaterLetter().flags;
    const bool maySplit = flags.Has(ContextLetterFlag::AfterSpaceMark);
    if (flags.Has(ContextLetterFlag::AfterJoint) || (maySplit && gap.IsBeforeNumberSuffix()))
        return LineGapKind::Undecided;
    if (IsBeforeGothicPunctuation(gap))
        return LineGapKind::BeforeClosingMark;
    if (!maySplit || variant.IsConfirmed())
        return LineGapKind::InsideWord;
    return FollowsGothicLetter(gap) && gap.after.IsIn(LinguisticLetters) ? LineGapKind::Undecided
                                                                         : LineGapKind::Settled;
}

LineGapKind CGapClassifier::ClassifyWordGap(const CLineGap& gap) const {
    CVX_ASSERT(gap.IsBetweenWords());
    const CImageSplitter& cut = gap.before.Record().arc->To();
    if (&cut == &gap.after.Record().arc->From() && !cut.Bound().Cut().IsNull() &&
        IsCellMarked(cut, {GapMark::MaybeLetterSpaced}) && gap.before.IsIn(LinguisticLetters) &&
        gap.after.IsIn(LinguisticLetters))
        return ClassifyInSpacedStretch(gap, cut);
    if (gap.Width() >= 2 * letterHeight || gap.before.IsIn(OperatorSigns) || gap.after.IsIn(OperatorSigns) ||
        gap.before.IsIn(SymbolLetters))
        return LineGapKind::Settled;
    if (IsBeforeGothicPunctuation(gap))
        return LineGapKind::BeforeClosingMark;

    const auto isOfDictionaryWord = [](CWordLetter letter) {
        return letter.Variant().IsInBody(letter.index) && letter.Variant().IsConfirmed();
    };
    const bool isSure =
        gap.Width() > 3 * letterHeight / 5 || (isOfDictionaryWord(gap.before) && isOfDictionaryWord(gap.after));
    return isSure && !gap.before.word->TestGlueFlags() ? LineGapKind::Space : LineGapKind::Undecided;
}

}  // namespace Draveth
