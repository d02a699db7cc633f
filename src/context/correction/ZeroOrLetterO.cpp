#include "context/correction/ZeroOrLetterO.h"

#include "context/analysis/ContextVariant.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/GridSet.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Rational.h"

namespace Draveth {
namespace {

/// Round shapes with a mark, by which a font tells the two apart.
constexpr CGridSet MarkedRoundGraphemes = "O1 01"_graphemes;

/// A plain round shape that may be a zero or a letter.
struct CRound {
    int index;
    Cvx::rational proportion;
};
using CRounds = Cvx::CFastArray<CRound, 16>;

CRounds MeasureRounds(const CContextVariant& variant) {
    CRounds rounds;
    for (int i = 0; i < variant.LetterCount(); i++) {
        const Cvx::CShortRect& rect = variant[i].piece->rect;
        if (variant[i].grapheme == GraphemeO && variant.CandidateCount(i) > 1 &&
            variant.HasCandidate(i, LetterDigitZero) && !rect.IsEmpty())
            rounds.push_back({i, {rect.Width(), rect.Height()}});
    }
    return rounds;
}

bool PrintsZerosMarked(const CContextVariant& variant) {
    bool hasMarkedZero = false;
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (!MarkedRoundGraphemes.Has(variant[i].grapheme))
            continue;
        if (variant.GetLetters(i).find_first_not_of(LetterDigitZero) != LetterView::npos)
            return false;
        hasMarkedZero = true;
    }
    return hasMarkedZero;
}

template <class Predicate>
void Decide(CContextVariant& variant, const CRounds& rounds, Predicate isZero) {
    for (const CRound& round : rounds) {
        if (isZero(round.proportion))
            variant.SetLetterChar(round.index, LetterDigitZero);
        else
            variant.RemoveLetter(round.index, LetterDigitZero);
    }
}

}  // namespace

void SplitZeroAndO(CContextVariant& variant) {
    const CRounds rounds = MeasureRounds(variant);
    if (rounds.empty())
        return;
    const auto never = [](Cvx::rational) { return false; };
    if (PrintsZerosMarked(variant))
        return Decide(variant, rounds, never);

    auto* withZeros = new CContextVariant(variant);
    variant.List()->AddLast(withZeros);
    const auto [narrowest, widest] = std::ranges::minmax(rounds, {}, &CRound::proportion);
    if (narrowest.proportion * 10 > widest.proportion * 9) {
        Decide(*withZeros, rounds, [](Cvx::rational) { return true; });
        Decide(variant, rounds, never);
    } else {
        const Cvx::rational middle = (narrowest.proportion + widest.proportion) / 2;
        Decide(*withZeros, rounds, [&](Cvx::rational proportion) { return proportion < middle; });
    }
}

}  // namespace Draveth
