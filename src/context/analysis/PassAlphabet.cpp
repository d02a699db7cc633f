/*
 * Derives the sets that one pass looks up from its letters and graphemes per script position and
 * word part. Letters and graphemes are each copied and then joined into one union, and the digit,
 * accent and geometry sets are worked out from these unions. The marks and their bases come from
 * the extended graphemes, so they are built after the extension. The geometry step reads both
 * unions and therefore runs last.
 */
#include "context/analysis/PassAlphabet.h"

#include <algorithm>

#include "fragment/passes/MergeRules.h"
#include "grapheme/accents/AccentMarkTable.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TranslationTable.h"

namespace Draveth {
namespace {

enum class AccentClass { None, Above, Below, Joined };

AccentClass AccentClassOf(Grapheme grapheme) {
    const AccentKind kind = GetGridAccentTable().GetKind(grapheme);
    return kind == AccentKind::None ? AccentClass::None
           : IsAccentAbove(kind)    ? AccentClass::Above
           : IsAccentBelow(kind)    ? AccentClass::Below
                                    : AccentClass::Joined;
}

/// True when the grapheme and its relatives in the set have their accents, if any, all on one side.
bool IsAccentConsistent(Grapheme grapheme, const CGridSet& graphemes) {
    const CGridAccentTable& accents = GetGridAccentTable();
    AccentClass side = AccentClassOf(grapheme);
    // The relatives form a ring, so the walk ends when it comes back to the grapheme it started
    // from. Relatives outside the set have no say.
    for (Grapheme relative = accents.Next(grapheme); relative != grapheme; relative = accents.Next(relative)) {
        if (!graphemes.Has(relative))
            continue;
        const AccentClass other = AccentClassOf(relative);
        // A bare grapheme takes its side from the first relative found in the set. With relatives
        // Above and Above the answer is true; with Above and then Below it is false. The assertion
        // holds that no second bare grapheme of the ring is in the set.
        if (side == AccentClass::None) {
            CVX_ASSERT(other != AccentClass::None);
            side = other;
        } else if (other != AccentClass::None && other != side) {
            return false;
        }
    }
    return true;
}

}  // namespace

void CPassAlphabet::SetLetters(const CWordSets<CLetterSet>& sets) {
    partLetters = sets;
    // The unknown letter joins the normal position of each part only; subscript and superscript
    // sets stay as given. The union is taken after this, so it contains the unknown letter too.
    for (WordPart part : AllWordParts)
        partLetters(part).Add(LetterUnknown);
    letters = partLetters.Union();
    digitLikeLetters = Digits2456789Letters;
    // The digit 3 counts only when neither case of the Cyrillic letter that looks like it occurs
    // in any part or script position.
    if (!letters.Has("_З"_letter) && !letters.Has("_з"_letter))
        digitLikeLetters.Add("3"_letter);
}

void CPassAlphabet::SetGraphemes(const CWordSets<CGridSet>& sets, bool withParts) {
    partGraphemes = sets;
    graphemes = sets.Union();

    // A stroke that sticks out of these may well be an accent grown onto another letter.
    static constexpr CGridSet LookAccented = "ь ъ b p q d 6 б б1 h k Q ( ) / \\ y"_graphemes;
    // Consistency is judged against the union, so an accented relative allowed in just one part of
    // the word counts for all parts.
    accentConsistentGraphemes.Empty();
    for (Grapheme grapheme : graphemes)
        if (!LookAccented.Has(grapheme) && IsAccentConsistent(grapheme, graphemes))
            accentConsistentGraphemes.Add(grapheme);

    extendedGraphemes = graphemes;
    if (withParts) {
        AddMergeRuleGraphemes(extendedGraphemes);
        for (Grapheme grapheme : extendedGraphemes)
            extendedGraphemes.Add(GetGridAccentTable().GetBase(grapheme));
    }
    BuildAccentSets();
}

void CPassAlphabet::BuildAccentSets() {
    // The sets below only grow, so they are emptied first; otherwise marks from an earlier call
    // would stay.
    marksAbove = marksBelow = basesWithMarkAbove = basesWithMarkBelow = {};
    const CGridAccentTable& accents = GetGridAccentTable();
    for (Grapheme grapheme : extendedGraphemes) {
        const AccentKind kind = accents.GetKind(grapheme);
        // These kinds add neither a mark nor a base to the sets.
        if (kind == AccentKind::None || kind == AccentKind::Tail || kind == AccentKind::Joined)
            continue;
        const CAccentMark& mark = CAccentMarkTable::FindByKind(kind);
        // Above is tested first: a mark that has both positions is treated as one above. Only
        // marks above are also checked for touching the body, and those that touch it are left out
        // together with their bases.
        if (!mark.position.Has(AccentPosition::Above)) {
            CVX_ASSERT(mark.position.Has(AccentPosition::Below));
            marksBelow.Add(mark.grapheme);
            basesWithMarkBelow.Add(accents.GetBase(grapheme));
        } else if (!accents.TouchesBody(grapheme)) {
            marksAbove.Add(mark.grapheme);
            basesWithMarkAbove.Add(accents.GetBase(grapheme));
        }
    }
    // A bare shape that stands in for an accented letter's base goes with that base. No base stands in for another,
    // so asking each shape for its base adds what a walk through the pairs of stand-in and base would add.
    for (Grapheme shape : ValidGraphemes())
        if (const Grapheme base = LookAlikeBase(shape); base != 0)
            for (CGridSet* bases : {&basesWithMarkAbove, &basesWithMarkBelow})
                if (bases->Has(base))
                    bases->Add(shape);
}

void CPassAlphabet::BuildNeutralGeometrySet(const CTranslationTable& table) {
    // The answer depends on the letters of the pass, since the geometries are gathered for the
    // letters that the grapheme can stand for among them. It must hold both with and without small
    // capitals.
    const auto keepsToBaseLine = [&](Grapheme grapheme, bool smallCaps) {
        CGeometryList geometries;
        GetGeometriesForLetterSet(table, grapheme, letters, smallCaps, geometries);
        return geometries.AllBottomZonesAre(Zones::Base);
    };
    for (Grapheme grapheme : graphemes)
        if (!IsUserGrapheme(grapheme) && keepsToBaseLine(grapheme, false) && keepsToBaseLine(grapheme, true))
            neutralBottomGraphemes.Add(grapheme);
}

}  // namespace Draveth
