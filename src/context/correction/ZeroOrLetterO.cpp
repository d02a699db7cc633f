#include "context/correction/ZeroOrLetterO.h"

#include <algorithm>

#include "context/analysis/ContextVariant.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/GridSet.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Rational.h"

namespace Draveth {
namespace {

/// Round shapes with a mark, by which a font tells the two apart.
constexpr CGridSet MarkedRoundGraphemes = "O1 01"_graphemes;

Cvx::rational ProportionOf(const CContextVariant& variant, int index) {
    const Cvx::CShortRect& rect = variant[index].piece->rect;
    return {rect.Width(), rect.Height()};
}

/// A plain round shape that may be a zero or a letter, with rows and columns to measure.
bool IsMeasurableRound(const CContextVariant& variant, int index) {
    return variant[index].grapheme == GraphemeO && variant.CandidateCount(index) > 1 &&
           variant.HasCandidate(index, LetterDigitZero) && !variant[index].piece->rect.IsEmpty();
}

/// Settles every round shape that was measured: a zero where `isZero` holds for its proportion, a letter elsewhere.
template <class Predicate>
void Decide(CContextVariant& variant, Predicate isZero) {
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (!variant[i].flags.Has(ContextLetterFlag::MeasuredRound))
            continue;
        if (isZero(ProportionOf(variant, i)))
            variant.SetLetterChar(i, LetterDigitZero);
        else
            variant.RemoveLetter(i, LetterDigitZero);
    }
}

}  // namespace

void SplitZeroAndO(CContextVariant& variant) {
    bool hasMarkedZero = false, hasOtherMarkedRound = false;
    Cvx::rational narrowest = 1000, widest = -1000;
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (MarkedRoundGraphemes.Has(variant[i].grapheme)) {
            const bool isZeroOnly = variant.GetLetters(i).find_first_not_of(LetterDigitZero) == LetterView::npos;
            (isZeroOnly ? hasMarkedZero : hasOtherMarkedRound) = true;
        }
        const bool isMeasured = IsMeasurableRound(variant, i);
        variant[i].flags.Set(ContextLetterFlag::MeasuredRound, isMeasured);
        if (isMeasured) {
            narrowest = std::min(narrowest, ProportionOf(variant, i));
            widest = std::max(widest, ProportionOf(variant, i));
        }
    }
    if (narrowest > widest)
        return;
    const auto never = [](Cvx::rational) { return false; };
    // A font that marks its zeros has printed one here, and none of its rounds unmarked is a zero.
    if (hasMarkedZero && !hasOtherMarkedRound)
        return Decide(variant, never);

    auto* withZeros = new CContextVariant(variant);
    variant.List()->AddLast(withZeros);
    if (narrowest * 10 > widest * 9) {
        Decide(*withZeros, [](Cvx::rational) { return true; });
        Decide(variant, never);
    } else {
        const Cvx::rational middle = (narrowest + widest) / 2;
        Decide(*withZeros, [&](Cvx::rational proportion) { return proportion < middle; });
    }
}

}  // namespace Draveth
