#pragma once

#include "classify/patterns/RecVariant.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

/// What a user pattern means.
struct CTrainingItem {
    Grapheme grapheme = 0;
    PositionMark scriptPosition = PositionMark::None;
    /// 1 for right-to-left text, whose patterns are drawn mirrored.
    int translationTable = 0;
    /// The letters that the user gave; may be empty.
    CLetterString letters;
    uint16_t styleFlags = 0;  ///< RecVariantStyle bits

    /// Letters and style do not count.
    bool IsSameReading(const CTrainingItem& other) const {
        return grapheme == other.grapheme && scriptPosition == other.scriptPosition &&
               translationTable == other.translationTable;
    }
};

}  // namespace Draveth
