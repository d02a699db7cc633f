/*
 * Corrects the best variants of a line's words in a fixed order of steps. Leaders are flagged
 * first, then spaces, runs of one sign, other punctuation and words of strokes are mended, and at
 * the end the leader flags are spread to glued neighbours. The steps share the words and their
 * flags, so each works on what the one before left.
 */
#include "context/correction/LineWordsCorrector.h"

#include "classify/patterns/RecVariant.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/correction/PunctClasses.h"
#include "context/correction/PunctCorrector.h"
#include "context/correction/spaces/SpacesPostCorrector.h"
#include "context/models/Model.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr Letter ReadingIl[] = {LetterCapitalI, LetterSmallL, 0};
constexpr Letter ReadingIll[] = {LetterCapitalI, LetterSmallL, LetterSmallL, 0};
constexpr Letter ReadingIli[] = {LetterCapitalI, LetterSmallL, "i"_letter, 0};

/// True for a word that is far likelier to be a numeral than what it was read as.
bool IsStrokeWord(const CContextVariant& variant) {
    // The letters alone do not suffice for `ReadingIli`: each must also have the shape of a stick.
    const auto isStick = [&](int i) { return StickGraphemes.Has(variant[i].grapheme); };
    return variant.MatchesLetterString(ReadingIll) || variant.MatchesLetterString(ReadingIl) ||
           (variant.MatchesLetterString(ReadingIli) && EveryIndex(variant.bodyStart, variant.bodyEnd, isStick));
}

bool LooksLikeOnes(const CContextVariant& variant) {
    const auto count = [&](Grapheme grapheme) {
        return CountIndexes(variant.bodyStart, variant.bodyEnd, [&](int i) { return variant[i].grapheme == grapheme; });
    };
    // A tie goes to the Roman numeral: shapes I, l, l give 1 against 2 and so ones, while I, l
    // gives 1 against 1 and does not.
    return count(GraphemeCapitalI) < count(GraphemeOne) + count(GraphemeSmallL);
}

bool CanRead(const CContextAnalizer& analizer, Letter letter, ModelClass modelClass) {
    return (analizer.Alphabet(0).letters.Has(letter) || analizer.Alphabet(1).letters.Has(letter)) &&
           analizer.HasModelOfClass(modelClass);
}

/// A word that only repeats the sign of the leader it is glued to is part of that leader.
void SpreadDashMark(const CContextFragment& from, CContextFragment& to) {
    if (!from.flags.Has(WordArcFlag::DashWord))
        return;
    // The word marked must consist of this sign alone, so the sign stays the same along a chain of
    // glued words.
    const Letter sign = from.Best().FirstCandidate(0);
    const CContextVariant& variant = to.Best();
    if (EveryIndex(0, variant.LetterCount(), [&](int i) { return variant.FirstCandidate(i) == sign; }))
        to.flags.Set(WordArcFlag::DashWord);
}

}  // namespace

void CLineWordsCorrector::Correct(CMonospaceCell& cell) {
    // `SpreadDashMarks` relies on the test for no words, as `words.size() - 1` would wrap round.
    if (words.empty() || CContextAnalizer::Current().HasFlag(AnalizerFlag::UserPatternsOnly))
        return;
    MarkDashWords();
    CSpacesPostCorrector(words, carriedIn).Correct(cell);
    CheckPunctuationStrings();
    CorrectPunctuation();
    CorrectStrokeWords();
    SpreadDashMarks();
}

/// A leader comes as one letter that was never recognised. A short solid one is just a dash.
void CLineWordsCorrector::MarkDashWords() {
    for (CContextFragment* word : words) {
        CContextVariant& variant = word->Best();
        if (variant.LetterCount() != 1 || !variant[0].Reading().Has(RVF_Trivial))
            continue;
        const Grapheme grapheme = variant[0].Reading().grapheme;
        // Only these two shapes can be a dash. At a `mainHeight` of 20 a width of 59 gives one and
        // 60 a leader.
        const bool isSolid = grapheme == GraphemeHyphen || grapheme == GraphemeDash;
        // Where the agreed height is unknown the line's estimate stands in, or every dash there would be a leader.
        const bool isDash = isSolid && variant[0].piece->rect.Width() < 3 * word->mainHeight;
        if (isSolid)
            variant.SetLetterChar(0, isDash ? LetterDash : LetterHyphen);
        if (!isDash)
            word->flags.Set(WordArcFlag::DashWord);
    }
}

void CLineWordsCorrector::CheckPunctuationStrings() {
    for (const CContextFragment* word : words) {
        CContextVariant& variant = word->Best();
        if (!variant.model->IsBaseLanguage())
            continue;
        // Other words are checked only before and after the body, so that the body cannot be
        // overwritten by a sign.
        if (!variant.model->IsOfModelClass(ModelClass::PunctString)) {
            CheckPunctString(variant, 0, variant.bodyStart);
            CheckPunctString(variant, variant.bodyEnd, variant.LetterCount());
        } else if (CheckPunctString(variant, 0, variant.LetterCount())) {
            variant.flags.Set(VariantFlag::Confirmed);
        }
    }
}

void CLineWordsCorrector::CorrectPunctuation() {
    // A word glued to its right neighbour is left out; the last word has no neighbour to pass.
    for (size_t i = 0; i < words.size(); i++)
        if (!words[i]->TestGlueFlags())
            CPunctCorrector(*words[i], i + 1 < words.size() ? words[i + 1] : nullptr).Correct();
}

void CLineWordsCorrector::CorrectStrokeWords() {
    const CContextAnalizer& analizer = CContextAnalizer::Current();
    const bool allowsRoman = CanRead(analizer, LetterCapitalI, ModelClass::RomeNumbers);
    const bool allowsOnes = CanRead(analizer, LetterDigitOne, ModelClass::Number);
    if (!allowsRoman && !allowsOnes)
        return;
    for (const CContextFragment* word : words) {
        CContextVariant& variant = word->Best();
        if (!IsStrokeWord(variant) || !variant.model->IsBaseLanguage())
            continue;
        // At the start of a sentence a capital before small letters is ordinary, so the word stays
        // as read.
        const bool opensSentence = word->FollowsSpecialWord() && !word->HasSpecialLetters();
        if (opensSentence)
            continue;
        // If only one kind can be read, it is taken whatever the shapes are. The choice must be
        // made before the loop overwrites the letters.
        const bool readsOnes = allowsOnes && (!allowsRoman || LooksLikeOnes(variant));
        for (int i = variant.bodyStart; i < variant.bodyEnd; i++)
            variant.SetLetterChar(i, readsOnes ? LetterDigitOne : LetterCapitalI);
    }
}

void CLineWordsCorrector::SpreadDashMarks() {
    // One pass each way carries a flag through a whole chain: if the middle of three glued words
    // is flagged, this pass reaches the third and the next one the first.
    for (size_t i = 1; i < words.size(); i++)
        if (words[i - 1]->TestGlueFlags())
            SpreadDashMark(*words[i - 1], *words[i]);
    for (size_t i = words.size() - 1; i > 0; i--)
        if (words[i - 1]->TestGlueFlags())
            SpreadDashMark(*words[i], *words[i - 1]);
    // Comes last so that words flagged by the two passes count as well.
    for (size_t i = 1; i < words.size(); i++)
        if (words[i]->flags.Has(WordArcFlag::DashWord))
            words[i - 1]->flags.Set(WordArcFlag::BeforeDashWord);
}

}  // namespace Draveth
