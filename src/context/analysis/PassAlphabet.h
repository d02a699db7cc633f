#pragma once

#include "context/analysis/WordPart.h"
#include "grapheme/GridSet.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

class CTranslationTable;

/// The letters and graphemes that the processors of one pass can produce.
struct CPassAlphabet {
    CWordSets<CLetterSet> partLetters;
    CLetterSet letters;
    /// Digits that look like no letter of the pass.
    CLetterSet digitLikeLetters;

    CWordSets<CGridSet> partGraphemes;
    CGridSet graphemes;
    /// With the halves that merge into them and the bases of their accented forms: what the classifiers may answer.
    CGridSet extendedGraphemes;
    CGridSet marksAbove;
    CGridSet marksBelow;
    CGridSet basesWithMarkAbove;
    CGridSet basesWithMarkBelow;
    /// A confident reading of one of these needs no search for an accent.
    CGridSet accentConsistentGraphemes;
    /// These stand on the base line whatever letter they are.
    CGridSet neutralBottomGraphemes;

    /// The three steps of building it, in order.
    void SetLetters(const CWordSets<CLetterSet>& sets);
    /// `withParts` extends the graphemes by those that they are put together from.
    void SetGraphemes(const CWordSets<CGridSet>& sets, bool withParts);
    void BuildNeutralGeometrySet(const CTranslationTable& table);

private:
    void BuildAccentSets();
};

}  // namespace Draveth
