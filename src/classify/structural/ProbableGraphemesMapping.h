#pragma once

#include <cstdint>

#include "grapheme/GridSet.h"

namespace Draveth {

/// Codes the probable graphemes that a first-level rule names in the four class bits of a variant. Three bits stand
/// for graphemes listed with the recognised one, and the fourth for any other.
class CProbableGraphemesMapping {
public:
    static constexpr int NoPrice = INT32_MIN;

    /// The class bits of a set.
    static uint8_t Find(Grapheme grapheme, const CGridSet& probable);
    /// The listed graphemes among the bits.
    static CGridSet GetProbableGraphemes(Grapheme grapheme, uint8_t bits);
    static bool Has(Grapheme grapheme, Grapheme probable, uint8_t bits) {
        return GetPrice(grapheme, probable, bits) != NoPrice;
    }
    /// What it costs to read the probable grapheme instead; NoPrice unless the bits name it.
    static int GetPrice(Grapheme grapheme, Grapheme probable, uint8_t bits);
};

}  // namespace Draveth
