// The penalty for letters that their shapes do not usually stand for, or not in this text.

#include <algorithm>
#include <climits>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/TranslationTable.h"
#include "line/RecognitionState.h"

namespace Draveth::ComparatorRules {
namespace {

class CTranslationCost {
public:
    CTranslationCost(const CBoundWord& word, const CContextVariant& variant)
        : word(word), variant(variant), shapesSoFar(word.arc.GetLeftContextTable()) {}

    int Total() {
        int cost = 0;
        for (int i = 0; i < variant.LetterCount(); i++)
            cost += LetterCost(i) + (DeniesSureOne(i) ? 10 : 0);
        return cost + ZerosCost();
    }

private:
    const CBoundWord& word;
    const CContextVariant& variant;
    CLeftContextTranslationsTable& shapesSoFar;
    const CGridAccentTable& accents = GetGridAccentTable();
    /// The proportions of the pieces read as zeros; both 0 without any.
    Cvx::rational narrowestZero, widestZero;

    bool DeniesSureOne(int index) const {
        return variant[index].grapheme == GraphemeOne && PieceHas(variant[index], LetterPieceFlag::OneConfirmed) &&
               !variant.HasCandidate(index, LetterDigitOne);
    }

    int LetterCost(int index) {
        static constexpr CLetterSet Arches = "n _п _П"_letters;
        const CContextLetter& letter = variant[index];
        const Grapheme shape = letter.grapheme;
        const bool isOldStyle = variant.flags.Has(VariantFlag::DigitAlternative);
        if (IsStickGroup(shape))
            return 3;
        if (SmallNGraphemes.Has(shape) && variant.HasCandidateInSet(index, Arches))
            return CheapestCandidate(index, 2, [&](Letter candidate) { return IsUsual(shape, candidate) ? 0 : 2; });
        if (letter.variantIndex != 0 && accents.GetBase(shape) == "a1"_grapheme &&
            accents.GetBase(BestGrapheme(letter)) == GraphemeO)
            return CheapestCandidate(index, 1000, [&](Letter candidate) { return IsUsual(shape, candidate) ? 0 : 3; });
        if (!isOldStyle && shape == GraphemeO && IsOnly(variant, index, LetterDigitZero)) {
            NoteZero(ProportionOf(letter));
            return 0;
        }
        if ((shape == "c"_grapheme && MayBeWornE()) || (isOldStyle && shape == "g_o"_grapheme))
            return 0;
        return CheapestCandidate(index, 5, [&](Letter candidate) { return ReadingCost(shape, candidate); });
    }

    /// `otherShapeCost` is added for a letter that the text so far has printed in another shape.
    template <class Cost>
    int CheapestCandidate(int index, int otherShapeCost, Cost costOf) const {
        int cheapest = variant.CandidateCount(index) > 0 ? INT_MAX : 0;
        for (const Letter candidate : variant.GetLetters(index)) {
            if (cheapest == 0)
                break;
            const bool hadOtherShape = TranslateLeftContext(shapesSoFar, variant, index, candidate);
            cheapest = std::min(cheapest, costOf(candidate) + (hadOtherShape ? otherShapeCost : 0));
        }
        return cheapest;
    }

    /// A ligature's shape translates to each letter of its string, as a letter of the ligature is its own record.
    bool IsUsual(Grapheme shape, Letter letter) const {
        return word.letterMap.HasLetter(shape, letter, variant.IsSmallCapitals());
    }

    /// Once a text has shown e's without their bars, they come free in words that no dictionary has settled.
    bool MayBeWornE() const {
        if (variant.IsConfirmed() || word.arc.InitialState().shapes.cAsECount == 0)
            return false;
        return variant.HasSeveralCandidates() ||
               !variant.HasLetterInSet(0, variant.LetterCount(), Tongara::LinguisticCapitalLetters);
    }

    int ReadingCost(Grapheme shape, Letter letter) const {
        if (IsUsual(shape, letter))
            return 0;
        const bool accentIsPartOfLetter = letter == "_й"_letter || letter == "i"_letter || letter == "I."_letter;
        if (!accentIsPartOfLetter && IsUsual(accents.GetBase(shape), GetLetterAccentTable().GetBase(letter)))
            return 6;
        if (word.lineType.Has(LineType::Typewriter) &&
            ((shape == GraphemeCapitalI && letter == LetterDigitOne && HasOtherThanIAndL()) ||
             (shape == GraphemeOBreve && OTildeLetters.Has(letter))))
            return 0;
        const CTranslationRow* row = word.analizer.GetTranslationTable(word.arc.Pass())
                                         .FindWithLetterOrSubstitute(shape, letter, variant.IsSmallCapitals());
        const TranslationFlags flags = row ? row->flags : TranslationFlags();
        if (flags.Has(TranslationFlag::AsGoodAsPrimary))
            return 0;
        return flags.Has(TranslationFlag::Likely) ? 1 : flags.Has(TranslationFlag::Plausible) ? 2 : 3;
    }

    /// A typist without a key for the figure one typed a capital I for it, so a typed I is one as freely as it is the
    /// letter, in a year ("I9I7") as in a rank ("Ier"). A word of nothing but typed I's and l's is no number on that
    /// account: the l is as much a one as a letter, so with the I free as well nothing speaks for the letters, and the
    /// pronoun becomes eleven. Such a word pays for its ones as any other does. Measured on the French typescript lines
    /// of the shared pages: with the I free in such words too, 64 of their 2797 lines change and their errors on those
    /// lines go from 49 to 168 characters, every "Il" of them read "11" (the line "Il a bu la ciguë" of
    /// 12148-btv1b10583038c reads "11 a bu la ciguë", "III" reads "111"), and none reads better.
    bool HasOtherThanIAndL() const {
        for (int i = 0; i < variant.LetterCount(); i++) {
            const Grapheme shape = variant[i].grapheme;
            if (shape != GraphemeCapitalI && shape != "l"_grapheme &&
                (variant.HasCandidateInSet(i, Tongara::DigitLetters) ||
                 variant.HasCandidateInSet(i, Tongara::LinguisticLetters)))
                return true;
        }
        return false;
    }

    void NoteZero(Cvx::rational proportion) {
        narrowestZero = narrowestZero == 0 ? proportion : std::min(narrowestZero, proportion);
        widestZero = std::max(widestZero, proportion);
    }

    /// Zeros are all of one width, and narrower than they are high.
    int ZerosCost() const {
        if (widestZero == 0)
            return 0;
        if (4 * widestZero > 5 * narrowestZero)
            return 5;
        return !word.lineType.Has(LineType::BlockKind3) && widestZero > Cvx::rational(95, 100) ? 10 : 0;
    }
};

}  // namespace

int BadTranslationBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    return -CTranslationCost(word, variant).Total();
}

}  // namespace Draveth::ComparatorRules
