#pragma once

#include "context/correction/spaces/LineGap.h"

namespace Draveth {

inline constexpr CLetterSet OperatorSigns = "-- + ="_letters;

/// Measures the gaps of a line from left to right, and judges each by its own two letters.
class CGapClassifier {
public:
    explicit CGapClassifier(int letterHeight) : letterHeight(letterHeight) {}

    /// May write a decision into the words at once.
    CLineGap MeasureGap(CWordLetter before, CWordLetter after);

private:
    const int letterHeight;
    /// The line has shown letter-spaced text, in which white between digits means nothing.
    bool isLetterSpaced = false;

    bool DecideDigitGap(CLineGap& gap) const;
    LineGapKind ClassifyLetterGap(const CLineGap& gap);
    LineGapKind ClassifyWordGap(const CLineGap& gap) const;
};

}  // namespace Draveth
