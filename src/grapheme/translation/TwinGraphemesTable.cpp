/*
 * Builds, for each allowed non-user grapheme that has letters, the list of other such graphemes
 * whose readings it covers. Every ordered pair is tested, first on 32-bit digests of the letters
 * and only then reading by reading. The relation is one-way unless both graphemes have the same
 * readings. Pairs that pass are weighed by ranks from the translation table and appended to one
 * flat array, which the index cuts into a run for each grapheme.
 */
#include "grapheme/translation/TwinGraphemesTable.h"

#include <algorithm>

#include "grapheme/accents/AccentTables.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/TranslationTable.h"

namespace Draveth {

namespace {

using enum TranslationFlag;

/// A grapheme with a digest of its letters, which rules out most pairs without a look at their strings.
struct CSignedGrapheme {
    Grapheme grapheme;
    uint32_t signature;
};

std::vector<CSignedGrapheme> SignGraphemes(const CGridMap& map, const CGridSet& allowed) {
    std::vector<CSignedGrapheme> graphemes;
    for (Grapheme grapheme : allowed) {
        uint32_t signature = 0;
        for (const CGridMap::CString string : map.Strings(grapheme))
            for (Letter letter : string.letters)
                signature |= uint32_t{1} << (letter % 32);
        // A signature of 0 would pass the subset test against every grapheme, so graphemes without
        // letters are dropped here.
        if (signature != 0 && !IsUserGrapheme(grapheme))
            graphemes.push_back({grapheme, signature});
    }
    return graphemes;
}

// A reading that holds in both modes must be found in both; one mode is not enough.
bool HasAllReadingsOf(Grapheme grapheme, Grapheme other, const CGridMap& map) {
    for (const auto [letters, flags] : map.Strings(other))
        for (bool smallCaps : {false, true})
            if (HoldsInMode(flags, smallCaps) && !map.HasTranslation(grapheme, letters, smallCaps))
                return false;
    return true;
}

/// How far-fetched it is to read the grapheme as the letters: 0 for a primary reading, up to 6.
int TranslationRank(Grapheme grapheme, LetterView letters, const CTranslationTable& table, bool smallCaps) {
    const CTranslationRow* row = table.Find(grapheme, letters, smallCaps);
    // A reading without a row also ranks 0, like a primary one.
    if (row == nullptr || !row->flags.Has(Secondary) || row->flags.Has(AsGoodAsPrimary))
        return 0;
    if (row->flags.Has(Likely))
        return 1;
    if (row->flags.Has(Plausible))
        return 2;
    CVX_ASSERT(!letters.empty());
    if (letters.size() > 1)
        return 6;
    if (letters[0] == "_й"_letter || letters[0] == "i"_letter)
        return 3;
    // Worst is a reading that differs from a primary one only by an accent: the accent is there to be seen.
    const Letter baseLetter = GetLetterAccentTable().GetBase(letters[0]);
    const CTranslationRow* baseRow = table.Find(GetGridAccentTable().GetBase(grapheme), {&baseLetter, 1}, smallCaps);
    // The rank is 6 only if the base grapheme gives the base letter without the `Secondary` flag.
    return baseRow == nullptr || baseRow->flags.Has(Secondary) ? 3 : 6;
}

// The greatest rank difference wins: if the grapheme ranks two readings 2 and 0 where the twin
// ranks them 0 and 1, the differences are 2 and -1, and the weight is 2.
int16_t TwinWeight(Grapheme grapheme, Grapheme twin, const CGridMap& map, const CTranslationTable& table) {
    int weight = INT16_MIN;
    for (const auto [letters, flags] : map.Strings(twin))
        for (bool smallCaps : {false, true})
            if (HoldsInMode(flags, smallCaps))
                weight = std::max(weight, TranslationRank(grapheme, letters, table, smallCaps) -
                                              TranslationRank(twin, letters, table, smallCaps));
    return static_cast<int16_t>(weight);
}

}  // namespace

CTwinGraphemesTable::CTwinGraphemesTable(const CGridMap& map, const CTranslationTable& table, const CGridSet& allowed) {
    const std::vector<CSignedGrapheme> graphemes = SignGraphemes(map, allowed);
    for (const auto [grapheme, signature] : graphemes) {
        const size_t start = twins.size();
        // Letter codes 33 and 65 share bit 1, so passing the digest test proves nothing, while
        // failing it rules the pair out.
        for (const auto [other, otherSignature] : graphemes)
            if ((otherSignature & ~signature) == 0 && other != grapheme && HasAllReadingsOf(grapheme, other, map))
                twins.push_back({other, TwinWeight(grapheme, other, map, table)});
        if (twins.size() > start) {
            CVX_ASSERT(start < 32767);
            // This relies on graphemes coming in ascending order, as a smaller one would cut off
            // entries already written. Skipped graphemes get a count of 0 and so an empty run.
            index.resize(grapheme + 1);
            index[grapheme] = {static_cast<uint32_t>(start), static_cast<uint32_t>(twins.size() - start)};
        }
    }
}

}  // namespace Draveth
