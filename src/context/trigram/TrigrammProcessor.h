#pragma once

#include "context/analysis/ContextVariant.h"
#include "context/trigram/TrigrammChecker.h"

namespace Draveth {

/// Counts the trigrams of one variant that its language lacks, and may first settle doubtful letters by them.
class CTrigrammProcessor {
public:
    CTrigrammProcessor(const CTrigrammChecker& checker, CContextVariant& variant)
        : checker(checker), variant(variant) {}

    /// The variant is marked as checked unless some letter remains in doubt.
    void Process(const CLetterSet& ignoredLetters, bool repair, bool useMiddleTable);

private:
    static constexpr Repr Ambiguous = 255;

    struct CElement {
        int letterIndex;
        Repr code;
    };

    const CTrigrammChecker& checker;
    CContextVariant& variant;
    Cvx::CFastArray<CElement, 50> elements;
    /// The word is abbreviated or broken, so its last trigram ends no word.
    bool isContinued = false;

    void CollectElements(const CLetterSet& ignoredLetters);
    Repr CodeOfCandidates(int letterIndex) const;
    bool IsKnown(int element) const { return elements[element].code != Ambiguous; }
    bool AreAllKnown() const;
    bool IsWordContinued() const;
    TrigramKind KindAt(int first) const;
    int CountMisses(bool useMiddleTable) const;

    void RepairForward();
    void RepairBackward();
    void RepairMiddle();
    /// By the trigram that starts at `first`; true when the element has a code afterwards.
    bool Repair(int element, int first);
};

}  // namespace Draveth
