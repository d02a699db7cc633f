/*
 * Turns the body of a variant's word into a list of codes and counts the runs of three that the
 * language's tables lack. The order is fixed: elements are collected, the word's ending is judged,
 * doubtful elements may be repaired, and only a list free of doubt is counted. Repairs narrow the
 * variant's own letters, which stay narrowed even when the word remains in doubt.
 */
#include "context/trigram/TrigrammProcessor.h"

#include <algorithm>

#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

void CTrigrammProcessor::Process(const CLetterSet& ignoredLetters, bool repair, bool useMiddleTable) {
    variant.flags.Set(VariantFlag::TrigramsChecked, false);
    CollectElements(ignoredLetters);
    isContinued = IsWordContinued();
    // With fewer than three elements there is no trigram to look up, so doubt does not matter: the
    // word gets 0 misses and counts as checked.
    if (elements.size() >= 3 && !AreAllKnown()) {
        if (!repair)
            return;
        RepairForward();
        RepairBackward();
        RepairMiddle();
        if (!AreAllKnown())
            return;
    }
    variant.trigramMisses = CountMisses(useMiddleTable);
    variant.flags.Set(VariantFlag::TrigramsChecked);
}

void CTrigrammProcessor::CollectElements(const CLetterSet& ignoredLetters) {
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++) {
        if (variant.HasCandidateInSet(i, ignoredLetters)) {
            // A position that mixes ignored and other letters ends the collection; the elements
            // before it are kept.
            if (variant.HasLetterOutsideSet(i, ignoredLetters))
                return;
        } else if (!variant.HasCandidate(i, LetterCarry) && !variant.HasCandidate(i, LetterNewLine)) {
            if (variant.HasCandidateInSet(i, checker.Alphabet())) {
                // Candidates without a code would make a clear element ambiguous: codes 5 and 0
                // differ, 5 alone does not. Where no candidate has a code, the element is known,
                // with code 0.
                const bool kept = variant.KeepLettersInSet(i, checker.Alphabet());
                CVX_ASSERT(kept);
            }
            elements.push_back({i, CodeOfCandidates(i)});
        }
    }
}

Repr CTrigrammProcessor::CodeOfCandidates(int letterIndex) const {
    const LetterView candidates = variant.GetLetters(letterIndex);
    const Repr code = checker.CodeOf(candidates.front());
    return std::ranges::all_of(candidates, [&](Letter letter) { return checker.CodeOf(letter) == code; }) ? code
                                                                                                          : Ambiguous;
}

bool CTrigrammProcessor::AreAllKnown() const {
    return std::ranges::find(elements, Ambiguous, &CElement::code) == elements.end();
}

bool CTrigrammProcessor::IsWordContinued() const {
    const int end = variant.bodyEnd;
    if (end < variant.LetterCount() && variant.HasCandidate(end, LetterPeriod))
        return true;
    return end + 2 == variant.LetterCount() && variant.HasCandidate(end, LetterHyphen) &&
           variant.HasCandidate(end + 1, LetterNewLine);
}

TrigramKind CTrigrammProcessor::KindAt(int first) const {
    // The start is tested first, so the single trigram of a three-element word is looked up as a
    // start, not as an end.
    if (first == 0)
        return TrigramKind::WordStart;
    return first == elements.size() - 3 && !isContinued ? TrigramKind::WordEnd : TrigramKind::AnyPosition;
}

int CTrigrammProcessor::CountMisses(bool useMiddleTable) const {
    int misses = 0;
    for (int i = 0; i + 2 < elements.size(); i++) {
        const TrigramKind kind = useMiddleTable ? TrigramKind::AnyPosition : KindAt(i);
        misses += !checker.HasTrigram(kind, elements[i].code, elements[i + 1].code, elements[i + 2].code);
    }
    return misses;
}

// An element that stays in doubt spoils the trigrams of the next two, so the passes jump over them.

void CTrigrammProcessor::RepairForward() {
    // Settles the last element of a trigram from the two before it. If element 5 stays in doubt,
    // the next one tried is 8, the first whose trigram (6, 7, 8) leaves 5 out.
    for (int i = 2; i < elements.size();)
        i += IsKnown(i) || (IsKnown(i - 1) && IsKnown(i - 2) && Repair(i, i - 2)) ? 1 : 3;
}

void CTrigrammProcessor::RepairBackward() {
    for (int i = elements.size() - 3; i >= 0;)
        i -= IsKnown(i) || (IsKnown(i + 1) && IsKnown(i + 2) && Repair(i, i)) ? 1 : 3;
}

void CTrigrammProcessor::RepairMiddle() {
    for (int i = 1; i < elements.size() - 1;) {
        if (IsKnown(i)) {
            i++;
        } else if (!IsKnown(i + 1)) {
            // Elements i + 1 and i + 2 would both have a doubtful left neighbour, so i + 3 is the
            // next that can be settled.
            i += 3;
        } else {
            if (IsKnown(i - 1))
                Repair(i, i - 1);
            i += 2;
        }
    }
}

bool CTrigrammProcessor::Repair(int element, int first) {
    CVX_ASSERT(!IsKnown(element));
    Repr codes[] = {elements[first].code, elements[first + 1].code, elements[first + 2].code};
    const auto fits = [&](Letter letter) {
        codes[element - first] = checker.CodeOf(letter);
        return checker.HasTrigram(KindAt(first), codes[0], codes[1], codes[2]);
    };
    const int letterIndex = elements[element].letterIndex;
    // When no candidate fits, the letters are left as they are instead of being filtered down to
    // none.
    if (std::ranges::any_of(variant.GetLetters(letterIndex), fits)) {
        variant.KeepLettersIf(letterIndex, fits);
        // The letters that fit may still differ in code, and then the element stays ambiguous with
        // fewer candidates.
        elements[element].code = CodeOfCandidates(letterIndex);
    }
    return IsKnown(element);
}

}  // namespace Draveth
