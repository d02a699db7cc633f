#include "platform/morphology/PatternMatcher.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/morphology/LookAlikes.h"
#include "platform/morphology/WordWalker.h"
#include "platform/tongara/CaseMapping.h"

namespace Morphology {
namespace {

using Tongara::Letter;
using Tongara::LetterView;

// A row of sticks and hyphens is a compound in exponentially many ways.
constexpr int MaxMatchesOfWord = 64;
constexpr int MaxStepsOfWord = 50000;
constexpr size_t LongestWord = 255;

// A word two rare confusions away from the reading is more likely a word the dictionary lacks.
constexpr int MaxLookAlikeCost = 8;
constexpr int MaxLookAlikeMatches = 4;
constexpr int MaxLookAlikeSteps = 4000;

/// At most one look-alike in a short word, where one letter more or less makes any other short word.
int MaxLookAlikesIn(size_t length) {
    return length < 2 ? 0 : length < 5 ? 1 : 2;
}

/// The same letters but for their case.
bool IsSameWord(LetterView a, LetterView b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](Letter x, Letter y) {
               return x == y || Tongara::LinguisticCaseDifferenceOnly(x, y, 0);
           });
}

bool HasWildcard(std::span<const LetterView> word) {
    return std::ranges::any_of(
        word, [](LetterView candidates) { return candidates.find(WildcardLetter) != LetterView::npos; });
}

/// What the dictionaries say of a spelling in one form.
struct CVerdict {
    WordForm form;
    int value;
    bool isProperName;
    bool hasIrregularCase;
    bool isCompound;
};

/// A spelling a few look-alikes away from the word, kept until the cheapest ones are known.
struct CLookAlikeSpelling {
    CVerdict verdict;
    Tongara::CLetterString spelling;
    Cvx::CFastArray<CLookAlikeEdit, 2> edits;
    int cost;
};

/// Tries the candidates depth first. All the ways to read one spelling move together, so it is reported once.
class CPatternMatcher {
public:
    CPatternMatcher(CContextPattern& pattern, bool fillsWildcards)
        : pattern(pattern), walker(pattern.languages, pattern.compounds, true), fillsWildcards(fillsWildcards) {}

    int Run() {
        const CCursors start = walker.Start();
        int total = 0;
        for (wordIndex = 0; wordIndex < pattern.WordCount() && !isStopped; wordIndex++) {
            word = pattern.Word(wordIndex);
            matchCount = stepCount = 0;
            if (word.size() <= LongestWord) {
                Extend(start);
                if (matchCount == 0 && pattern.undoesLookAlikes && !isStopped && !HasWildcard(word))
                    UndoLookAlikes(start);
            }
            total += matchCount;
        }
        return total;
    }

private:
    CContextPattern& pattern;
    const CWordWalker walker;
    const bool fillsWildcards;
    bool isStopped = false;

    int wordIndex = 0;
    std::span<const LetterView> word;
    Cvx::CFastArray<Letter, 64> spelling;
    int matchCount = 0;
    int stepCount = 0;

    /// Read only where look-alikes are asked for.
    const CLookAlikeTable* lookAlikes = nullptr;
    int maxEdits = 0;
    int editCost = 0;
    Cvx::CFastArray<CLookAlikeEdit, 2> edits;
    std::vector<CLookAlikeSpelling> found;

    void Extend(const CCursors& cursors) {
        if (spelling.size() == std::ssize(word)) {
            for (int form = 0; form < WordFormCount && !isStopped; form++)
                Report(cursors, static_cast<WordForm>(form));
            return;
        }
        const LetterView candidates = word[spelling.size()];
        for (size_t i = 0; i < candidates.size(); i++) {
            if (candidates.find(candidates[i]) < i)
                continue;
            if (candidates[i] == WildcardLetter && fillsWildcards)
                TryOtherLetters(cursors, candidates);
            else
                TryLetter(cursors, candidates[i]);
        }
    }

    [[gnu::noinline]] void TryOtherLetters(const CCursors& cursors, LetterView candidates) {
        const Tongara::CLetterSet letters = walker.Letters();
        for (Letter letter : letters)
            if (candidates.find(letter) == LetterView::npos && !IsSeparator(letter))
                TryLetter(cursors, letter);
    }

    void TryLetter(const CCursors& cursors, Letter letter) {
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
        if (!next.empty() && (IsSeparator(letter) || pattern.compounds == Compounds::Mixed))
            RemoveDuplicates(next);
        return next;
    }

    std::optional<CVerdict> Judge(const CCursors& cursors, WordForm form) const {
        const CCursor* best = nullptr;
        int bestValue = 0;
        int nameValue = 0;
        for (const CCursor& cursor : cursors) {
            const int value = walker.Value(cursor, form);
            if (value > bestValue) {
                best = &cursor;
                bestValue = value;
            }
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
            Send(*verdict, {spelling.begin(), spelling.end()}, {});
    }

    void Send(const CVerdict& verdict, LetterView letters, std::span<const CLookAlikeEdit> changes) {
        Cvx::CFastArray<CJoint, 8> joints;
        if (verdict.isCompound)
            FindJoints(letters, joints);
        matchCount++;
        isStopped = !pattern.OnMatch({.wordIndex = wordIndex,
                                      .form = verdict.form,
                                      .word = letters,
                                      .value = verdict.value,
                                      .isProperName = verdict.isProperName,
                                      .hasIrregularCase = verdict.hasIrregularCase,
                                      .joints = joints,
                                      .edits = changes});
    }

    // A bounded walk of the dictionaries in which a letter may also be one of its look-alikes. Only the cheapest
    // spellings are reported, so that a word with many near neighbours does not flood the speller.
    [[gnu::noinline]] void UndoLookAlikes(const CCursors& start) {
        maxEdits = MaxLookAlikesIn(word.size());
        if (maxEdits == 0)
            return;
        lookAlikes = &StandardLookAlikes();
        stepCount = 0;
        found.clear();
        ExtendWithLookAlikes(start, 0);
        std::ranges::stable_sort(found, {}, &CLookAlikeSpelling::cost);
        // Two words that are equally cheap to reach leave the letters as much in doubt as they were.
        const auto isOtherWord = [&](const CLookAlikeSpelling& other) {
            return other.cost == found.front().cost && !IsSameWord(other.spelling, found.front().spelling);
        };
        if (std::ranges::any_of(found, isOtherWord))
            return;
        for (size_t i = 0; i < found.size() && i < MaxLookAlikeMatches && !isStopped; i++)
            Send(found[i].verdict, found[i].spelling, found[i].edits);
    }

    // `position` is the place in the pattern word, which a pair of letters makes differ from the spelling's length.
    void ExtendWithLookAlikes(const CCursors& cursors, int position) {
        if (position == std::ssize(word)) {
            if (!edits.empty())
                for (int form = 0; form < WordFormCount; form++)
                    Remember(cursors, static_cast<WordForm>(form));
            return;
        }
        const LetterView candidates = word[position];
        for (size_t i = 0; i < candidates.size(); i++)
            if (candidates.find(candidates[i]) == i)
                StepWithLookAlikes(cursors, std::span(&candidates[i], 1), position + 1);
        if (edits.size() >= maxEdits)
            return;
        const LetterView nextCandidates = position + 1 < std::ssize(word) ? word[position + 1] : LetterView();
        for (size_t i = 0; i < candidates.size(); i++) {
            if (candidates.find(candidates[i]) < i || IsSeparator(candidates[i]))
                continue;
            for (const CLookAlike& lookAlike : lookAlikes->Of(candidates[i])) {
                if (editCost + lookAlike.cost > MaxLookAlikeCost)
                    break;
                if (IsSeparator(lookAlike.meant) || IsSeparator(lookAlike.meantSecond))
                    continue;
                const bool takesPair = lookAlike.readSecond != 0;
                if (takesPair && (nextCandidates.find(lookAlike.readSecond) == LetterView::npos ||
                                  IsSeparator(lookAlike.readSecond)))
                    continue;
                // Where the position may be the meant letter anyway, the plain walk has tried it.
                if (!takesPair && lookAlike.meantSecond == 0 && candidates.find(lookAlike.meant) != LetterView::npos)
                    continue;
                edits.push_back({.position = position,
                                 .read = lookAlike.read,
                                 .meant = lookAlike.meant,
                                 .cost = lookAlike.cost,
                                 .readSecond = lookAlike.readSecond,
                                 .meantSecond = lookAlike.meantSecond});
                editCost += lookAlike.cost;
                const Letter meant[] = {lookAlike.meant, lookAlike.meantSecond};
                StepWithLookAlikes(cursors, std::span(meant, lookAlike.meantSecond != 0 ? 2 : 1),
                                   position + (takesPair ? 2 : 1));
                editCost -= lookAlike.cost;
                edits.pop_back();
            }
        }
    }

    void StepWithLookAlikes(const CCursors& cursors, std::span<const Letter> letters, int nextPosition) {
        if (++stepCount > MaxLookAlikeSteps)
            return;
        CCursors next = Advance(cursors, letters.front());
        if (!next.empty() && letters.size() == 2)
            next = Advance(next, letters.back());
        if (next.empty())
            return;
        for (Letter letter : letters)
            spelling.push_back(letter);
        ExtendWithLookAlikes(next, nextPosition);
        for (size_t i = 0; i < letters.size(); i++)
            spelling.pop_back();
    }

    void Remember(const CCursors& cursors, WordForm form) {
        const auto verdict = Judge(cursors, form);
        if (!verdict)
            return;
        const LetterView letters(spelling.begin(), spelling.end());
        const auto same = std::ranges::find_if(found, [&](const CLookAlikeSpelling& other) {
            return other.verdict.form == form && LetterView(other.spelling) == letters;
        });
        if (same == found.end())
            found.push_back({*verdict, Tongara::CLetterString(letters), edits, editCost});
        else if (editCost < same->cost)
            *same = {*verdict, Tongara::CLetterString(letters), edits, editCost};
    }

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
