/*
 * Settles letters that could be small, capital or digits in one pass from left to right. At each
 * stop the run of every kind is measured from `index`, one kind wins, and the other candidates in
 * its run are dropped. `index` only moves forward, so an adjuster serves once.
 */
#include "context/correction/CaseAdjuster.h"

#include "classify/patterns/RecVariant.h"
#include "context/models/Model.h"
#include "grapheme/letters/StandardLetters.h"

#include <draveth/TextLanguage.h>

namespace Draveth {

using Tongara::DigitLetters, Tongara::LinguisticCapitalLetters, Tongara::LinguisticLetters,
    Tongara::LinguisticSmallLetters;

bool IsOfUserLanguage(const CContextVariant& variant) {
    const ITextLanguageItem* item = variant.model->Item();
    return item && item->GetLanguageId() == LanguageUser;
}

CCaseAdjuster::CCaseAdjuster(CContextVariant& variant, bool prefersLetters)
    : variant(variant),
      prefersLetters(prefersLetters),
      isPeriodNeutral(!variant.model->IsOfModelClass(ModelClass::URL)) {}

void CCaseAdjuster::Adjust() {
    if (IsOfUserLanguage(variant))
        return;
    while (index < variant.LetterCount()) {
        const CRuns runs = MeasureRuns();
        // A letter that fits no kind is stepped over with its candidates untouched. The winning
        // run is at least one letter long, so the loop ends.
        if (runs.small > 0 || runs.capital > 0 || runs.digit > 0)
            KeepLongestRun(runs);
        else
            index++;
    }
}

bool CCaseAdjuster::Fits(Letter letter, const CLetterSet& kind) const {
    return kind.Has(letter) || letter == LetterUnknown || (isPeriodNeutral && letter == LetterPeriod);
}

bool CCaseAdjuster::CanBe(int position, const CLetterSet& kind) const {
    return std::ranges::any_of(variant.GetLetters(position), [&](Letter letter) { return Fits(letter, kind); });
}

uint16_t CCaseAdjuster::MarksAt(int position) const {
    return IndexMarksOf(variant[position].Reading());
}

int CCaseAdjuster::MeasureRun(const CLetterSet& kind) const {
    int end = index;
    while (end < variant.LetterCount() && MarksAt(end) == MarksAt(index) && CanBe(end, kind))
        end++;
    return end - index;
}

CCaseAdjuster::CRuns CCaseAdjuster::MeasureRuns() const {
    CVX_ASSERT(index < variant.LetterCount());
    return {MeasureRun(LinguisticSmallLetters), TrimCapitalRun(MeasureRun(LinguisticCapitalLetters)),
            MeasureRun(DigitLetters)};
}

/// The end of a run of capitals is left to the digits or small letters that follow it, when it can be those.
int CCaseAdjuster::TrimCapitalRun(int length) const {
    if (index + length == variant.LetterCount())
        return length;
    // Walks back from the letter after the run. For A, B, O or 0, then 5, `length` is 3 and `kept`
    // falls from 4 to 2, which leaves the O to the digits.
    const auto lengthBefore = [&](const CLetterSet& kind) {
        int kept = length + 1;
        while (kept > 0 && CanBe(index + kept - 1, kind))
            kept--;
        return std::min(kept, length);
    };
    const int beforeDigits = lengthBefore(DigitLetters);
    const int beforeSmall = lengthBefore(LinguisticSmallLetters);
    if (beforeDigits <= beforeSmall)
        return beforeDigits;
    // One sure capital yields to small letters: T, O or o, then w gives 1. After two, as in A, B,
    // O or o, then w, all 3 stay.
    return beforeSmall < 2 ? beforeSmall : length;
}

bool CCaseAdjuster::IsBesideSmallLetter(int length) const {
    return (index > 0 && CanBe(index - 1, LinguisticSmallLetters)) ||
           (index + length < variant.LetterCount() && CanBe(index + length, LinguisticSmallLetters));
}

void CCaseAdjuster::KeepLongestRun(const CRuns& runs) {
    // Index marks give ties to digits; without them small letters win theirs. For l or 1, O or 0,
    // then n, digits reach 2 and letters of any case 3, so `prefersLetters` keeps lOn.
    if (MarksAt(index) != 0 && runs.digit >= runs.small && runs.digit >= runs.capital)
        KeepRun(DigitLetters, runs.digit);
    else if (runs.small >= runs.capital && runs.small >= runs.digit)
        KeepRun(LinguisticSmallLetters, runs.small);
    else if (runs.capital > runs.digit || (runs.capital == runs.digit && IsBesideSmallLetter(runs.capital)))
        KeepRun(LinguisticCapitalLetters, runs.capital);
    else if (const int letters = prefersLetters ? MeasureRun(LinguisticLetters) : 0; letters > runs.digit)
        KeepRun(LinguisticLetters, letters);
    else
        KeepRun(DigitLetters, runs.digit);
}

void CCaseAdjuster::KeepRun(const CLetterSet& kind, int length) {
    for (const int end = index + length; index < end; index++) {
        // Never empties a position: the run was measured with the same test.
        const bool isLeft = variant.KeepLettersIf(index, [&](Letter letter) { return Fits(letter, kind); });
        CVX_ASSERT(isLeft);
    }
}

}  // namespace Draveth
