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
    /// RecVariantStyle bits; the file keeps 32 bits, of which readings carry the low 16.
    uint32_t styleFlags = 0;

    /// Letters and style do not count.
    bool IsSameReading(const CTrainingItem& other) const {
        return grapheme == other.grapheme && scriptPosition == other.scriptPosition &&
               translationTable == other.translationTable;
    }
};

}  // namespace Draveth
