#pragma once

#include <deque>
#include <span>
#include <vector>

#include "grapheme/translation/TranslationTable.h"

namespace Draveth {

/// The source rows, and the readings that follow from them for accented graphemes, for mistaken accents and for small
/// capitals; unsorted, and some twice. The rows point into `geometries`, where each distinct geometry is stored once.
std::vector<CTranslationRow> DeriveTranslations(std::span<const CTranslationRow> sources,
                                                const CAccentKindSubstitutions& accentSubstitutions,
                                                std::deque<TranslationGeometry>& geometries);

}  // namespace Draveth
