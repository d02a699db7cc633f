#pragma once

#include <deque>
#include <span>
#include <vector>

#include "grapheme/translation/TranslationTable.h"

namespace Draveth {

/// The source rows, and the readings that follow from them for accented graphemes, for mistaken accents and for small
/// capitals; unsorted, and some twice. The rows point into the pools, where each distinct geometry is stored once.
struct CGeometryPools {
    /// Those of the rows given and of their accented forms.
    std::deque<TranslationGeometry>& given;
    /// Those of the rows derived for small capitals.
    std::deque<TranslationGeometry>& smallCaps;
};

std::vector<CTranslationRow> DeriveTranslations(std::span<const CTranslationRow> sources,
                                                const CAccentKindSubstitutions& accentSubstitutions,
                                                CGeometryPools pools);

}  // namespace Draveth
