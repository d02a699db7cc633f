#pragma once

#include "grapheme/geometry/GeometryDescription.h"
#include "grapheme/translation/TranslationTable.h"

// Finds how a letter stands on the line when a certain grapheme draws it. The functions that fill a list append to it
// and then remove its duplicates.

namespace Draveth {

/// With `digitMode`, digits are old-style figures. A reading that the table does not know fits anything.
const TranslationGeometry& GetTranslationGeometry(const CTranslationTable& table, Grapheme grapheme, Letter letter,
                                                  bool digitMode, bool smallCaps);

/// GetTranslationGeometry of each of the letters.
void GetTranslationGeometries(const CTranslationTable& table, Grapheme grapheme, LetterView letters, bool digitMode,
                              bool smallCaps, CGeometryList& geometries);

/// The geometries of the grapheme's readings that are made of letters of the set.
void GetGeometriesForLetterSet(const CTranslationTable& table, Grapheme grapheme, const CLetterSet& letters,
                               bool smallCaps, CGeometryList& geometries);

/// The geometries of the primary readings of any of the graphemes as this one letter.
void GetGeometriesForLetter(const CTranslationTable& table, const CGridSet& graphemes, Letter letter, bool smallCaps,
                            CGeometryList& geometries);

}  // namespace Draveth
