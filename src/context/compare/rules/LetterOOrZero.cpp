// A capital O and a zero are one shape. Their company and their width tell them apart.

#include <algorithm>

#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"

namespace Draveth::ComparatorRules {
namespace {

using Cvx::rational;

// Strictly within ten percent of `expected`: for 1/2, anything between 9/20 and 11/20, both ends
// excluded. Cross-multiplying keeps the test exact, and an `expected` of 0 is near nothing.
bool IsNear(rational proportion, rational expected) {
    return 9 * expected < 10 * proportion && 10 * proportion < 11 * expected;
}

LetterCase CaseAt(const CContextVariant& variant, int index) {
    return Tongara::LinguisticLetterCase(variant.FirstCandidate(index));
}

/// True for a round shape read as anything but a small letter.
bool IsTallRound(const CContextVariant& variant, int index) {
    return variant[index].grapheme == GraphemeO && CaseAt(variant, index) != LetterCase::Small;
}

// While the letters are being gathered `value` holds their sum; it is a mean only once
// MeanProportion returns. With `count` 0 it says nothing, so callers look at `count` first.
struct CMeanProportion {
    rational value;
    int count = 0;
};

template <class Predicate>
CMeanProportion MeanProportion(const CContextVariant& variant, Predicate counts) {
    CMeanProportion mean;
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (counts(i)) {
            // ProportionOf asserts a non-empty rectangle, so `counts` must accept only letters
            // whose piece has one.
            mean.value += ProportionOf(variant[i]);
            mean.count++;
        }
    }
    // The divisor is kept at 1 or more so that a word with no counted letter does not divide by
    // zero.
    mean.value /= std::max(mean.count, 1);
    return mean;
}

/// A zero is as wide as the other digits of its word, and a letter is wider.
int WidthAmongDigitsScore(const CContextVariant& variant) {
    // The one is left out of the yardstick as narrow, and the zero because its shape is what is
    // being judged.
    static constexpr CGridSet WideDigits = "2 3 4 5 6 7 8 9"_graphemes;
    const CMeanProportion digits = MeanProportion(variant, [&](int i) { return WideDigits.Has(variant[i].grapheme); });
    if (digits.count == 0)
        return 0;
    CVX_ASSERT(digits.value > 0);
    // Never negative. Each fitting round letter earns a third of the digit count, at least 1: five
    // digits give 1, six give 2. With a digit mean of 1/2, a zero fits at 13/25, and an O fits at
    // 7/10, being over 6/5 of the mean; an O also needs two digits to be measured against.
    return std::max(1, digits.count / 3) * CountIndexes(0, variant.LetterCount(), [&](int i) {
               if (!IsTallRound(variant, i))
                   return false;
               const rational proportion = ProportionOf(variant[i]);
               return variant.HasCandidate(i, LetterDigitZero) ? IsNear(proportion, digits.value)
                                                               : digits.count >= 2 && 5 * proportion > 6 * digits.value;
           });
}

/// The zeros that end the word after a separator, as in "1.000".
int FinalZeroRun(const CContextVariant& variant) {
    static constexpr CGridSet Separators = "- ' , ."_graphemes;
    bool followsSeparator = false, followsCharacter = false;
    int run = 0;
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (Separators.Has(variant[i].grapheme)) {
            // A new separator starts the run afresh, so "1.0.00" gives 2.
            followsSeparator = true;
            run = 0;
        } else if (followsSeparator && followsCharacter && !variant.GetLetters(i).empty() &&
                   IsOnly(variant, i, LetterDigitZero) && !IsShifted(variant[i])) {
            // Emptiness is tested beforehand because IsOnly holds for a place with no letters at
            // all. `followsSeparator` stays set here, which lets the run go on.
            run++;
        } else {
            // Any other letter ends the run for good until the next separator, so "1.005" gives 0.
            // A zero with no character before its separator also lands here, so ".00" gives 0.
            followsCharacter = true;
            followsSeparator = false;
            run = 0;
        }
    }
    return run;
}

/// The penalty for a zero among nothing but letters, or an O among nothing but digits.
int CompanyScore(const CContextVariant& variant) {
    int letters = 0, digits = 0;
    bool hasO = false, hasZero = false;
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (IsShifted(variant[i]))
            continue;
        if (variant.HasCandidateInSet(i, Tongara::LinguisticLetters)) {
            hasO |= IsTallRound(variant, i);
            // Round shapes are not counted as company, since they are what the company is to
            // judge.
            letters += variant[i].grapheme != GraphemeO;
        } else if (variant.HasCandidate(i, LetterDigitZero)) {
            hasZero = true;
        } else {
            digits += variant.HasCandidateInSet(i, Tongara::DigitLetters);
        }
    }
    // Two to seven letters cost 1, eight cost 2. A word that reads both an O and a zero is not
    // penalized either way.
    if (hasZero && !hasO && digits == 0 && letters >= 2)
        return -std::max(1, letters / 4);
    if (hasO && !hasZero && letters == 0 && digits >= 2)
        return -std::max(1, digits / 4);
    return 0;
}

/// Of the word's letters of ordinary width; 0 when there are too few.
rational MeanLetterProportion(const CContextVariant& variant) {
    const CMeanProportion mean = MeanProportion(variant, [&](int i) {
        const Grapheme shape = variant[i].grapheme;
        // Both sides of a ligature are skipped, because its one rectangle spans several letters.
        return !StartsLigature(variant, i) && !(i > 0 && StartsLigature(variant, i - 1)) && shape != GraphemeUnknown &&
               shape != GraphemeO && !BareNarrowGraphemes.Has(shape) && !IsShifted(variant[i]) &&
               variant.HasCandidateInSet(i, Tongara::LinguisticLetters);
    });
    // 0 can serve as "unknown" because the proportion of a real rectangle is positive.
    return mean.count >= 2 ? mean.value : 0;
}

/// Positive when the proportion is rather the first of two expected ones.
int ChooseNearer(rational proportion, rational first, rational second, int samples) {
    // Both expected values must not be 0 together. Expectations within a tenth of each other
    // decide nothing, and those within a fifth give only the nearer side, 1 or -1.
    const rational likeness = std::min(first, second) / std::max(first, second);
    const int side = (proportion - first).Abs() < (proportion - second).Abs() ? 1 : -1;
    if (likeness >= rational(4, 5))
        return likeness >= rational(9, 10) ? 0 : side;
    // From here the smaller expectation is below 4/5 of the larger, so the two ten percent bands
    // cannot overlap. For 1/2 against 4/5, a proportion of 13/25 gives 4 with five samples and 2
    // with four, while 31/50 is near neither and gives 1.
    if (samples > 4 && IsNear(proportion, first))
        return 4;
    if (samples > 4 && IsNear(proportion, second))
        return -4;
    return IsNear(proportion, side > 0 ? first : second) ? 2 * side : side;
}

/// Judges a round piece by the zeros and O's read so far. Positive in favour of the first variant.
int WidthScore(const CLetterShapeStatistics& seen, rational proportion, rational letterProportion, bool isFirstZero,
               bool companyHasSpoken) {
    // The O's width is kept relative to the mean letter, so it is scaled by this word's letters;
    // the zero's is used as it is.
    const rational zero = seen.numberOProportion, letter = letterProportion * seen.relativeOProportion;
    const int forZero = isFirstZero ? 1 : -1;
    if (seen.numberOCount == 0 && seen.relativeOCount == 0)
        return 0;
    if (seen.numberOCount == 0) {
        if (IsNear(proportion, letter))
            return -2 * forZero;
        if (proportion > letter)
            return -forZero;
        // A narrow shape speaks for the zero, but one wider than 7/10 adds nothing once the
        // company has given its verdict.
        return companyHasSpoken && proportion > rational(7, 10) ? 0 : forZero;
    }
    if (seen.relativeOCount == 0)
        return IsNear(proportion, zero) ? 2 * forZero : proportion > zero ? -forZero : forZero;
    // The widths seen contradict the rule that a letter is wider, so they are not used.
    if (zero >= letter)
        return 0;
    // The expectations are swapped to keep a positive result in favour of the first variant, and
    // the rarer shape sets the sample count.
    return ChooseNearer(proportion, isFirstZero ? zero : letter, isFirstZero ? letter : zero,
                        std::min(seen.numberOCount, seen.relativeOCount));
}

bool IsDisputedRound(const CContextVariant& a, const CContextVariant& b, int index) {
    // The same index must mean the same place in both variants, which the caller ensures by
    // comparing letter counts. The empty rectangle is refused here because ProportionOf would
    // assert on it.
    return IsTallRound(a, index) && !IsShifted(a[index]) && !RectOf(a[index]).IsEmpty() &&
           RectOf(a[index]) == RectOf(b[index]) && CaseAt(b, index) != CaseAt(a, index) &&
           CaseAt(b, index) != LetterCase::Small;
}

int CompareByCompanyAndWidth(const CBoundWord& word, const CContextVariant& a, const CContextVariant& b) {
    const CLetterShapeStatistics& seen = word.arc.InitialState().shapes;
    int score = CompanyScore(a);
    // A penalty on the second variant favours the first, hence the sign. It is asked for only when
    // the first has none.
    if (score == 0)
        score = -CompanyScore(b);
    const bool companyHasSpoken = score != 0;
    for (int i = 0; i < a.LetterCount(); i++) {
        if (!IsDisputedRound(a, b, i))
            continue;
        const bool isFirstZero = a.HasCandidate(i, LetterDigitZero);
        // The mean comes from the variant that reads the letter O here. If it has too few letters,
        // the proportion kept in the recognition state stands in, except on a BlockKind3 line,
        // where the place is then skipped.
        const rational letters = MeanLetterProportion(isFirstZero ? b : a);
        if (letters != 0 || !word.lineType.Has(LineType::BlockKind3))
            score += WidthScore(seen, ProportionOf(a[i]), letters != 0 ? letters : seen.letterProportion, isFirstZero,
                                companyHasSpoken);
    }
    return score;
}

}  // namespace

// Positive favours the first variant. The tests run in order and the first that is not 0 decides,
// so "1.000" against "1.OOO" is settled by the final zeros, 3 to 0, unless the widths among the
// digits have already differed.
int OLetterDigitCompare(const CBoundWord& word, const CComparedVariant& first, const CComparedVariant& second) {
    const CContextVariant &a = *first.variant, &b = *second.variant;
    if (a.LetterCount() != b.LetterCount() || a.HasSeveralCandidates() || b.HasSeveralCandidates())
        return 0;
    // A draft printer makes all characters equally wide.
    if (!word.arc.InitialState().position.lineType.HasAll({LineType::Monospace, LineType::DraftPrinter}))
        if (const int score = WidthAmongDigitsScore(a) - WidthAmongDigitsScore(b))
            return score;
    if (const int score = FinalZeroRun(a) - FinalZeroRun(b))
        return score;
    return CompareByCompanyAndWidth(word, a, b);
}

}  // namespace Draveth::ComparatorRules
