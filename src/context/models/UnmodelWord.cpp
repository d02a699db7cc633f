/*
 * Prepares the letter sets and filters the variants for runs of letters mixed with digits and
 * symbols, and for compounds across the languages of a pass. One model serves a single language
 * item, the other unites the alphabets of the items in its pass. Both fill their sets before they
 * hand over to CModel::PrepareLetterSets. The first then filters after the base matching, using a
 * letter set stored during preparation; the second filters before the base apostrophe step.
 */
#include "context/models/UnmodelWord.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr Letter QuoteOneLetter = "\"1"_letter;
constexpr CLetterSet UnmodelSymbolLetters = "UNKNOWN # @ \\ ~ +- |"_letters;
constexpr CLetterSet MixedUnmodelLetters = "CARRY / - % & + : dg"_letters;

/// Splinters of other letters have the simple shapes, so an index needs some other one. The suspect shapes are the
/// grapheme tables' own sets, which take in the accented forms of their members as those tables define them.
bool IsPlausibleIndex(const CContextLetter& letter) {
    // A subscript is checked against the narrow shapes and has no exception for "1"; at other
    // positions a "1" passes when its piece is flagged as confirmed.
    if (letter.position == ScriptPosition::Subscript)
        return !UnderlineNarrowGraphemes.Has(letter.grapheme);
    return !UnderlineStickGraphemes.Has(letter.grapheme) ||
           (letter.grapheme == GraphemeOne && letter.piece->flags.Has(LetterPieceFlag::OneConfirmed));
}

// Walks the variant in runs of equal script position: Normal, Normal, Subscript, Subscript gives
// [0, 2) and [2, 4). A run off the normal line is bad when the piece of its first letter is cut
// through ink or when none of its letters is a plausible index, so one plausible letter clears the
// second test for the whole run.
bool HasBadIndexRun(const CContextVariant& variant) {
    for (int start = 0, end = 0; start < variant.LetterCount(); start = end) {
        while (end < variant.LetterCount() && variant[end].position == variant[start].position)
            end++;
        if (variant[start].position != ScriptPosition::Normal &&
            (IsCutThroughInk(*variant[start].piece) ||
             !AnyIndex(start, end, [&](int i) { return IsPlausibleIndex(variant[i]); })))
            return true;
    }
    return false;
}

}  // namespace

CUnmodelWord::CUnmodelWord(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CModel(analizer, &item, PassOfItem) {
    RegisterModelClass(ModelClass::UnmodelWord);
}

bool CUnmodelWord::PrepareLetterSets() {
    const CLetterSet body = CollectBodyLetters();
    letterSets(WordPart::Body) = body;
    // The index sets start from the body set, so a body letter stays possible in an index even if
    // the item does not list it there.
    letterSets(ScriptPosition::Subscript, WordPart::Body) = body | item->GetLetterSet(LetterSetKind::Subscript);
    letterSets(ScriptPosition::Superscript, WordPart::Body) = body | item->GetLetterSet(LetterSetKind::Superscript);
    FillBaseLetterSets();
    setsLanguage = hasLanguageBonus = true;
    neutralLetters |= item->GetLetterSet(LetterSetKind::Neutral);
    pureWordLetters = item->GetLetterSet(LetterSetKind::All) & Tongara::LinguisticLetters;
    return CModel::PrepareLetterSets();
}

CLetterSet CUnmodelWord::CollectBodyLetters() const {
    CLetterSet letters = LanguageSet().GetLetterSet(LetterSetKind::All);
    letters.Remove(QuoteOneLetter);
    letters |= UnmodelSymbolLetters;
    for (LetterSetKind kind : {LetterSetKind::LeadingPunctuation, LetterSetKind::TrailingPunctuation})
        letters |= LanguageSet().GetLetterSet(kind) | item->GetLetterSet(kind);
    // Must come before the alphabet is added: it takes out the symbols and linguistic letters that
    // the wide sets above brought in, and would strip the item's own letters too if it ran later.
    letters -= SymbolLetters | Tongara::LinguisticLetters;

    letters |= item->GetLetterSet(LetterSetKind::Alphabet);
    if (analizer.GetLanguageAlphabetClass(*item) == GraphicsType::Latin)
        letters |= LatinLetters;
    if (analizer.QueryLanguageSetMode())
        return letters | Tongara::DigitLetters;
    for (const ITextLanguageItem* other : analizer.Items())
        if (PassOf(*other) == pass)
            letters |= Tongara::DigitLetters & other->GetLetterSet(LetterSetKind::Alphabet);
    return letters;
}

void CUnmodelWord::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    bool hasDroppedPureWord = false;
    // std::exchange returns the old flag, so the first pure word visited is deleted and later ones
    // stay.
    list.DeleteIf([&](const CContextVariant& variant) {
        return IsPureWord(variant) && !std::exchange(hasDroppedPureWord, true);
    });
    for (CContextVariant& variant : list)
        if (HasBadIndexRun(variant))
            variant.flags.Set(VariantFlag::Penalized);
}

// The position test covers the whole variant, the letter test the body alone. A single candidate
// outside the set makes the word impure, even if the same position could also be a word letter.
bool CUnmodelWord::IsPureWord(const CContextVariant& variant) const {
    return variant.HasScriptPosition(0, variant.LetterCount(), ScriptPosition::Normal) &&
           !AnyIndex(variant.bodyStart, variant.bodyEnd,
                     [&](int i) { return variant.HasLetterOutsideSet(i, pureWordLetters); });
}

CMixedUnmodelWord::CMixedUnmodelWord(CContextAnalizer& analizer, int pass) : CModel(analizer, nullptr, pass) {
    RegisterModelClass(ModelClass::MixedUnmodelWord);
}

bool CMixedUnmodelWord::PrepareLetterSets() {
    language = analizer.MainLanguage();
    // The analyser must hold a language set, and the items walked below must be the whole list that the set gives.
    CVX_ASSERT(analizer.HasLanguageSet());
    CVX_ASSERT(std::ssize(analizer.Items()) == analizer.LanguageSet().GetItems().GetCount());
    CLetterSet& body = letterSets(WordPart::Body);
    for (const ITextLanguageItem* other : analizer.Items()) {
        if (PassOf(*other) != pass)
            continue;
        body |= other->GetLetterSet(LetterSetKind::Alphabet);
        if (analizer.GetLanguageAlphabetClass(*other) == GraphicsType::Latin)
            body |= LatinLetters;
    }
    // Has to be tested before the symbols go in, since after that the body would not be empty even
    // when no item of the pass gave a letter.
    if (body.IsEmpty())
        return false;
    body |= MixedUnmodelLetters;
    if (analizer.QueryLanguageSetMode())
        body |= Tongara::DigitLetters;
    FillBaseLetterSets();
    AddPassBaseLanguages();
    return !ContextLanguages().empty() && CModel::PrepareLetterSets();
}

bool CMixedUnmodelWord::CanMatch(const CContextVariant& variant) const {
    return !analizer.HasFlag(AnalizerFlag::NoMixedUnmodelledWords) && CModel::CanMatch(variant);
}

void CMixedUnmodelWord::MarkApostropheVariants() {
    variants.DeleteIf([](const CContextVariant& variant) {
        return !variant.IsConfirmed() || variant.flags.Has(VariantFlag::IrregularCase);
    });
    CModel::MarkApostropheVariants();
}

}  // namespace Draveth
