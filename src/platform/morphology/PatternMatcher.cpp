/*
 * Searches the candidate letters of each pattern word for spellings that the dictionaries accept,
 * and hands them to the pattern's OnMatch. The search adds one letter at a time to a shared
 * spelling and moves a whole set of cursors along with it, one for each way to read the letters so
 * far. A branch ends as soon as no cursor is left. At full length the cursors are judged together
 * for each word form, and the best one gives the verdict. The match and step counters start afresh
 * with each word, while a false from OnMatch ends the whole run.
 */
#include "platform/morphology/PatternMatcher.h"

#include <algorithm>
#include <optional>

#include "platform/morphology/WordWalker.h"

namespace Morphology {
namespace {

using Tongara::Letter;
using Tongara::LetterView;

// A row of sticks and hyphens is a compound in exponentially many ways.
constexpr int MaxMatchesOfWord = 64;
// Counts the letters tried, dead ends included, so it also bounds the work on a word that yields
// few matches.
constexpr int MaxStepsOfWord = 50000;
constexpr size_t LongestWord = 255;

/// What the dictionaries say of a spelling in one form.
struct CVerdict {
    WordForm form;
    int value;
    bool isProperName;
    bool hasIrregularCase;
    bool isCompound;
};

/// Tries the candidates depth first. All the ways to read one spelling move together, so it is reported once.
class CPatternMatcher {
public:
    CPatternMatcher(CContextPattern& pattern, bool fillsWildcards)
        : pattern(pattern),
          compounds(CompoundsOf(pattern.dictionary)),
          walker(pattern.languages, compounds, true),
          fillsWildcards(fillsWildcards) {}

    int Run() {
        const CCursors start = walker.Start();
        int total = 0;
        for (wordIndex = 0; wordIndex < pattern.WordCount() && !isStopped; wordIndex++) {
            word = pattern.Word(wordIndex);
            matchCount = stepCount = 0;
            // Extend and TryLetter recurse one level for each letter, so this bounds the depth of
            // the recursion too. A longer word adds nothing to the total.
            if (word.size() <= LongestWord)
                Extend(start);
            total += matchCount;
        }
        return total;
    }

private:
    CContextPattern& pattern;
    // Must stay declared before the walker, which is built from it: members are initialised in the
    // order of their declaration.
    const Compounds compounds;
    const CWordWalker walker;
    const bool fillsWildcards;
    bool isStopped = false;

    int wordIndex = 0;
    std::span<const LetterView> word;
    Cvx::CFastArray<Letter, 64> spelling;
    int matchCount = 0;
    int stepCount = 0;

    void Extend(const CCursors& cursors) {
        if (spelling.size() == std::ssize(word)) {
            for (int form = 0; form < WordFormCount && !isStopped; form++)
                Report(cursors, static_cast<WordForm>(form));
            return;
        }
        const LetterView candidates = word[spelling.size()];
        for (size_t i = 0; i < candidates.size(); i++) {
            // A letter listed twice is tried once: in "aba" the last "a" is first found at 0,
            // before its own index 2, and is skipped.
            if (candidates.find(candidates[i]) < i)
                continue;
            if (candidates[i] == WildcardLetter && fillsWildcards)
                TryOtherLetters(cursors, candidates);
            else
                TryLetter(cursors, candidates[i]);
        }
    }

    // Leaves out the letters that are candidates themselves. Extend tries those in their own turn,
    // and the same spelling would otherwise be reported twice.
    [[gnu::noinline]] void TryOtherLetters(const CCursors& cursors, LetterView candidates) {
        const Tongara::CLetterSet letters = walker.Letters();
        for (Letter letter : letters)
            if (candidates.find(letter) == LetterView::npos && !IsSeparator(letter))
                TryLetter(cursors, letter);
    }

    void TryLetter(const CCursors& cursors, Letter letter) {
        // The matches are tested before a letter is added, not between forms. A word at 63 matches
        // can still complete one more spelling and report it in several forms, ending above 64.
        if (isStopped || matchCount >= MaxMatchesOfWord || ++stepCount > MaxStepsOfWord)
            return;
        const CCursors next = Advance(cursors, letter);
        if (next.empty())
            return;
        spelling.push_back(letter);
        Extend(next);
        spelling.pop_back();
    }

    CCursors Advance(const CCursors& cursors, Letter letter) const {
        CCursors next;
        for (const CCursor& cursor : cursors)
            walker.Step(cursor, letter, next);
        // A separator starts the next part at a root again, so readings that differed before it
        // can become equal. Numbers can do the same in mixed compounds.
        if (!next.empty() && (IsSeparator(letter) || compounds == Compounds::Mixed))
            RemoveDuplicates(next);
        return next;
    }

    std::optional<CVerdict> Judge(const CCursors& cursors, WordForm form) const {
        const CCursor* best = nullptr;
        int bestValue = 0;
        int nameValue = 0;
        for (const CCursor& cursor : cursors) {
            const int value = walker.Value(cursor, form);
            // Strictly greater, so a cursor worth 0 is never chosen, and the first of several
            // equals wins.
            if (value > bestValue) {
                best = &cursor;
                bestValue = value;
            }
            // With a best value of 80, a name reading worth 40 makes the word a proper name and
            // one worth 39 does not. A reading without its capital is not counted here.
            if (cursor.isProperName && cursor.casings != CCursor::LoweredName)
                nameValue = std::max(nameValue, value);
        }
        if (best == nullptr)
            return std::nullopt;
        // "May" counts as a name, but "The" does not become one through some obscure surname.
        return CVerdict{.form = form,
                        .value = bestValue,
                        .isProperName = 2 * nameValue >= bestValue,
                        .hasIrregularCase = best->casings == CCursor::LoweredName,
                        .isCompound = best->isCompound};
    }

    void Report(const CCursors& cursors, WordForm form) {
        if (const auto verdict = Judge(cursors, form))
            Send(*verdict, {spelling.begin(), spelling.end()});
    }

    void Send(const CVerdict& verdict, LetterView letters) {
        Cvx::CFastArray<CJoint, 8> joints;
        if (verdict.isCompound)
            FindJoints(letters, joints);
        // Counted before the receiver answers, so the match at which it stops the run is part of
        // the total.
        matchCount++;
        isStopped = !pattern.OnMatch({.wordIndex = wordIndex,
                                      .form = verdict.form,
                                      .word = letters,
                                      .value = verdict.value,
                                      .isProperName = verdict.isProperName,
                                      .hasIrregularCase = verdict.hasIrregularCase,
                                      .joints = joints});
    }

    // Positions are indexes into the spelling. "ab-12c" gives a separated joint at 2 with length 1
    // and a solid one at 5 with length 0, where a digit meets a letter. A carry letter leaves
    // `previous` as it was, so a change from digit to letter is still seen across it.
    static void FindJoints(LetterView spelling, Cvx::CFastArray<CJoint, 8>& joints) {
        Letter previous = 0;
        for (int i = 0; i < std::ssize(spelling); i++) {
            const Letter letter = spelling[i];
            if (letter == CarryLetter)
                continue;
            if (IsSeparator(letter))
                joints.push_back({CJoint::Separated, i, 1});
            else if (previous != 0 && !IsSeparator(previous) &&
                     Tongara::DigitLetters.Has(previous) != Tongara::DigitLetters.Has(letter))
                joints.push_back({CJoint::Solid, i, 0});
            previous = letter;
        }
    }
};

}  // namespace

int MatchPattern(CContextPattern& pattern, bool fillsWildcards) {
    return CPatternMatcher(pattern, fillsWildcards).Run();
}

}  // namespace Morphology
