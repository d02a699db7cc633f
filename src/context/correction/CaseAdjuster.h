#pragma once

#include "context/analysis/ContextVariant.h"

namespace Draveth {

/// True for a word in an alphabet of the user's own, of whose case nothing is known.
bool IsOfUserLanguage(const CContextVariant& variant);

/// Cuts a variant into runs of small letters, capitals and digits, always taking the kind that reaches furthest, and
/// keeps in each run only the candidates of its kind. A run holds letters whose readings carry the same index marks.
class CCaseAdjuster {
public:
    /// With `prefersLetters`, a run of letters in any case wins over a shorter one of digits.
    CCaseAdjuster(CContextVariant& variant, bool prefersLetters);

    void Adjust();

private:
    /// How many letters from the current one on can be of each kind.
    struct CRuns {
        int small;
        int capital;
        int digit;
    };

    CContextVariant& variant;
    const bool prefersLetters;
    /// In an address a full stop ends a run; elsewhere it fits into any.
    const bool isPeriodNeutral;
    int index = 0;

    uint16_t MarksAt(int position) const;
    bool Fits(Letter letter, const CLetterSet& kind) const;
    bool CanBe(int position, const CLetterSet& kind) const;
    int MeasureRun(const CLetterSet& kind) const;
    CRuns MeasureRuns() const;
    int TrimCapitalRun(int length) const;
    bool IsBesideSmallLetter(int length) const;
    void KeepLongestRun(const CRuns& runs);
    void KeepRun(const CLetterSet& kind, int length);
};

}  // namespace Draveth
