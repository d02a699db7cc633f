/*
 * Reads a word as a number: digits with signs between them and punctuation around them.
 * PrepareLetterSets fills the letter sets and sequences that matching works from, and CanMatch
 * turns variants away by script position. MatchWord lets the base class match, then deletes
 * variants whose body is not digit-like enough or holds two signs in a row that may not follow
 * each other. That last test reads the separator set filled during preparation.
 */
#include "context/models/NumberModel.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/correction/PunctTables.h"
#include "fragment/hypotheses/LetterPairTable.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

// These may lead a number even when the language set lacks them; trailing signs get no such
// exception.
constexpr CLetterSet NumberSignLetters = "# +-"_letters;
constexpr CLetterSet NumberInnerPunctuation = "- -- . , / : + * ( ) = x X"_letters;

/// The signs that may follow each other inside a number.
const CLetterPairTable& NumberPunctuationPairs() {
    static const CLetterPairTable table = [] {
        // Order matters: ".-" is allowed by the first row, while "-." has no row and is refused.
        static constexpr CLetterPairRow Rows[] = {
            {".", "-"}, {",", "-"}, {".", "("}, {",", "("}, {"/", "("}, {"-", "/"}, {"*", "*"},
        };
        CLetterPairTable built;
        BuildLetterTable(built, Rows);
        return built;
    }();
    return table;
}

CPunctSequences Combine(CPunctTexts aroundNumbers, const CPunctSequences& aroundWords) {
    CPunctSequences sequences(aroundNumbers);
    sequences.Append(aroundWords);
    sequences.Normalize();
    return sequences;
}

// Wants a digit in the body, raised letters only when the body is the whole variant, and at most a
// third of the body unknown. With five letters one unknown passes (3 <= 5) and two fail (6 > 5).
bool LooksLikeNumber(const CContextVariant& variant) {
    const auto isRaised = [&](int i) { return variant[i].position == ScriptPosition::Superscript; };
    const auto isUnknown = [&](int i) { return variant.HasCandidate(i, LetterUnknown); };
    return variant.HasLetterInSet(variant.bodyStart, variant.bodyEnd, Tongara::DigitLetters) &&
           (variant.BodyLength() == variant.LetterCount() || !AnyIndex(0, variant.LetterCount(), isRaised)) &&
           3 * CountIndexes(variant.bodyStart, variant.bodyEnd, isUnknown) <= variant.BodyLength();
}

/// True when the signs at `index` and after it are two clear pieces that may follow each other.
bool IsAllowedPair(const CContextVariant& variant, int index) {
    const CLetterPiece &left = *variant[index].piece, &right = *variant[index + 1].piece;
    if (left.flags.Has(LetterPieceFlag::InkCutRight) || right.flags.Has(LetterPieceFlag::InkCutLeft) ||
        FigureGraphemes.Has(left.bestGrapheme) || FigureGraphemes.Has(right.bestGrapheme))
        return false;
    // Bullets need not be read as one letter here: no bullet is a sign of a number, so none comes this far.
    return std::ranges::any_of(variant.GetLetters(index), [&](Letter first) {
        // One fitting pair of candidates is enough, so a piece read as "." or "x" before a "-"
        // passes through its period.
        return std::ranges::any_of(NumberPunctuationPairs().RowsOf(first), [&](const CLetterPairRow& row) {
            return variant.HasCandidate(index + 1, row.second);
        });
    });
}

}  // namespace

CNumberModel::CNumberModel(CContextAnalizer& analizer) : CModel(analizer, nullptr, 0) {
    RegisterModelClass(ModelClass::Number);
}

bool CNumberModel::PrepareLetterSets() {
    if (!analizer.QueryLanguageSetMode())
        return false;
    setsLanguage = ignoresMiddleDotRule = allowsRepeatedSeparators = true;
    language = analizer.MainLanguage();

    // The base class is handed pointers to these merged sequences, so they are members; locals
    // would leave the pointers dangling.
    leadIns = Combine(NumberPrefixPunct, analizer.LeadingSequences());
    tails = Combine(NumberSuffixPunct, analizer.TrailingSequences());
    leadingPunctuation = &leadIns;
    trailingPunctuation = &tails;
    const CLetterSet& known = LanguageSet().GetLetterSet(LetterSetKind::All);
    letterSets(WordPart::Leading) = leadIns.Letters() & (known | NumberSignLetters);
    letterSets(WordPart::Trailing) = tails.Letters() & known;
    AddClientPunctuation();

    // An unread piece does not rule a number out at normal height; LooksLikeNumber limits how many
    // there may be.
    letterSets(WordPart::Body) = Tongara::DigitLetters | CLetterSet{LetterUnknown};
    letterSets(ScriptPosition::Superscript, WordPart::Body) = Tongara::DigitLetters;
    separatorLetters = NumberInnerPunctuation;
    return CModel::PrepareLetterSets();
}

// The position tests span the whole variant, signs around the body included.
bool CNumberModel::CanMatch(const CContextVariant& variant) const {
    const auto isAll = [&](ScriptPosition position) {
        return variant.HasScriptPosition(0, variant.LetterCount(), position);
    };
    // A raised number by itself is the mark that opens a footnote.
    return CModel::CanMatch(variant) &&
           (isAll(ScriptPosition::Normal) ||
            (fragment->flags.Has(WordArcFlag::StartsAlone) && isAll(ScriptPosition::Superscript)));
}

void CNumberModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.DeleteIf(
        [&](const CContextVariant& variant) { return !LooksLikeNumber(variant) || HasBadPunctuationPair(variant); });
}

// A position counts as a sign only if no candidate lies outside the separators, so one that could
// also be a digit is never held against the variant. In "1-,2" the pair "-," has no row and
// condemns it; "1,-2" stays. The range stops one short of the body's end because each step looks
// at the next position too.
bool CNumberModel::HasBadPunctuationPair(const CContextVariant& variant) const {
    const auto isSign = [&](int i) { return !variant.HasLetterOutsideSet(i, separatorLetters); };
    return AnyIndex(variant.bodyStart, variant.bodyEnd - 1,
                    [&](int i) { return isSign(i) && isSign(i + 1) && !IsAllowedPair(variant, i); });
}

}  // namespace Draveth
