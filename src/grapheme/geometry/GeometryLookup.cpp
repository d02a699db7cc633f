/*
 * Answers which zones a letter's edges should fall in, given the grapheme that draws it. A single
 * letter gets one geometry: from the old-style figures, from the translation table or, when the
 * table has no row for it, the one that fits anything. The list functions gather pointers rather
 * than copies, so duplicates are told by address, and two equal geometries at different addresses
 * both stay.
 */
#include "grapheme/geometry/GeometryLookup.h"

#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

namespace {

constexpr TranslationGeometry SmallFigure{Zones::XHeight, Zones::AnyTop, Zones::Base, Zones::AnyBottom};
constexpr TranslationGeometry DescendingFigure{Zones::XHeight, Zones::AnyTop, Zones::Descender, Zones::AnyBottom};
// The one figure here that sets a second bottom: it reaches down to the descender while another
// lower edge stays on the base line.
constexpr TranslationGeometry FigureFour{Zones::XHeight, Zones::AnyTop, Zones::Descender, Zones::Base};
constexpr TranslationGeometry AscendingFigure{Zones::Capital, Zones::AnyTop, Zones::Base, Zones::AnyBottom};

constexpr const TranslationGeometry* OldStyleFigures[10] = {
    &SmallFigure,      &SmallFigure,     &SmallFigure,      &DescendingFigure, &FigureFour,
    &DescendingFigure, &AscendingFigure, &DescendingFigure, &AscendingFigure,  &DescendingFigure,
};

}  // namespace

const TranslationGeometry& GetTranslationGeometry(const CTranslationTable& table, Grapheme grapheme, Letter letter,
                                                  bool digitMode, bool smallCaps) {
    if (grapheme == GraphemeUnknown)
        return Geometries::Unknown;
    // Tested before the table, so in digit mode a digit's own row is not consulted.
    if (digitMode && Tongara::DigitLetters.Has(letter))
        return *OldStyleFigures[DigitValue(letter)];
    const CTranslationRow* row = table.FindWithLetterOrSubstitute(grapheme, letter, smallCaps);
    return row != nullptr ? row->Geometry() : Geometries::Unknown;
}

void GetTranslationGeometries(const CTranslationTable& table, Grapheme grapheme, LetterView letters, bool digitMode,
                              bool smallCaps, CGeometryList& geometries) {
    for (const Letter letter : letters)
        geometries.push_back(&GetTranslationGeometry(table, grapheme, letter, digitMode, smallCaps));
    geometries.RemoveDuplicates();
}

void GetGeometriesForLetterSet(const CTranslationTable& table, Grapheme grapheme, const CLetterSet& letters,
                               bool smallCaps, CGeometryList& geometries) {
    for (const CTranslationRow& row : table.Rows(grapheme)) {
        // Each letter of the reading must be in the set: a two-letter reading with one letter
        // outside it is skipped.
        if (HoldsInMode(row.flags, smallCaps) && letters.HasAll(row.Letters()))
            geometries.push_back(&row.Geometry());
    }
    geometries.RemoveDuplicates();
}

void GetGeometriesForLetter(const CTranslationTable& table, const CGridSet& graphemes, Letter letter, bool smallCaps,
                            CGeometryList& geometries) {
    if (letter == LetterUnknown)
        return geometries.push_back(&Geometries::Unknown);
    for (const Grapheme grapheme : graphemes) {
        for (const CTranslationRow& row : table.Rows(grapheme)) {
            // Without a matching row nothing is appended, where GetTranslationGeometry would
            // answer Unknown, so the list may stay empty.
            if (row.IsSingleLetter(letter) && IsPrimaryReading(row.flags) && HoldsInMode(row.flags, smallCaps))
                geometries.push_back(&row.Geometry());
        }
    }
    geometries.RemoveDuplicates();
}

}  // namespace Draveth
