#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "grapheme/GridSet.h"

namespace Draveth {

class CGridMap;
class CTranslationTable;

/// For each standard grapheme, its twins: the other graphemes all of whose readings it has too, so that a piece
/// recognised as the grapheme may stand for any of them.
class CTwinGraphemesTable {
public:
    struct CTwin {
        Grapheme grapheme;
        /// By how much the twin reads its own letters better than the grapheme does, at the most.
        int16_t weight;
    };

    CTwinGraphemesTable(const CGridMap& map, const CTranslationTable& table, const CGridSet& allowed);

    /// In ascending order.
    std::span<const CTwin> Twins(Grapheme grapheme) const {
        if (static_cast<size_t>(grapheme) >= index.size())
            return {};
        return {twins.data() + index[grapheme].start, index[grapheme].count};
    }

private:
    struct CEntry {
        uint32_t start = 0;
        uint32_t count = 0;
    };

    std::vector<CEntry> index;
    std::vector<CTwin> twins;
};

}  // namespace Draveth
