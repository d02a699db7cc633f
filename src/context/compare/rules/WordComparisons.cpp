// Comparisons by spelling, language and punctuation.

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/EquivalentSticks.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "context/correction/PunctClasses.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Rounding.h"

namespace Draveth::ComparatorRules {
namespace {

// Off by default, and while it is off StructDecisionCompare returns 0 for any pair.
constinit const Cvx::CSetup<bool> UseStructDecisionCompare2{"Draveth\\Structural", "UseStructDecisionCompare2", false};

// Confirmation alone is not enough here: a confirmed word whose capitals are irregular keeps its
// own length allowance in SpellingCompare and cannot shield a rival in ExclamationPenalty.
bool IsRegularWord(const CContextVariant& variant) {
    return variant.IsConfirmed() && !variant.flags.Has(VariantFlag::IrregularCase);
}

/// Weighs both models at one length, so that neither gains from cutting the image into more letters.
int SpellingCompare(const CBoundWord&, const CComparedVariant& first, const CComparedVariant& second) {
    // As in the other comparisons here, a positive result favours the first variant and a negative
    // one the second.
    const CContextVariant &a = *first.variant, &b = *second.variant;
    const auto isFreeForm = [](const CContextVariant& variant) {
        return IsModel(variant, ModelClass::UnmodelWord) || IsModel(variant, ModelClass::ParWord) ||
               IsModel(variant, ModelClass::Number);
    };
    // When just one side is free-form, the smaller piece count serves for both; otherwise their
    // rounded mean does. Counts of 6 and 8 give 6 in the first case and 7 in the second.
    const int length = isFreeForm(a) != isFreeForm(b) ? std::min(a.shortestPiece, b.shortestPiece)
                                                      : Cvx::RoundDiv(a.shortestPiece + b.shortestPiece, 2);
    int percentA = a.lengthAllowance, percentB = b.lengthAllowance;
    // Two regular words that both have a language item, or both lack one, share the mean
    // percentage: 100 and 80 become 90 each. What then separates them is how their models turn the
    // same length and percentage into an allowance. The test is for the presence of an item, not
    // for the same item.
    if (IsRegularWord(a) && IsRegularWord(b) && !a.model->Item() == !b.model->Item())
        percentA = percentB = Cvx::RoundDiv(percentA + percentB, 2);
    return a.model->Allowance(length, percentA) - b.model->Allowance(length, percentB);
}

// One-sided: it scores `roman` against `other` and gives 0 unless the first really is of the Roman
// model. RomeNumbersCompare calls it both ways round and subtracts.
int RomanAdvantage(const CBoundWord& word, const CContextVariant& roman, const CContextVariant& other) {
    if (!IsModel(roman, ModelClass::RomeNumbers))
        return 0;
    if (IsModel(other, ModelClass::NumberPlusSuffix) || IsModel(other, ModelClass::PrefixPlusNumber))
        return 1;
    // Against a plain number the place decides: inside a table the Roman reading loses a point,
    // elsewhere it gains one.
    if (IsModel(other, ModelClass::Number))
        return word.IsInTable() ? -1 : 1;
    return 0;
}

/// Words of one letter that any language with such a shape could claim.
struct CShortWord {
    Letter letter;
    CLanguageIdSet languages;
};

// A letter may have several rows, as "I" has for English and for Italian. FitsContextLanguage
// looks through all the rows, so their order does not matter.
constexpr CShortWord ShortWords[] = {
    {"a"_letter, "@English"_languages},
    {"A"_letter, "@English"_languages},
    {"I"_letter, "@English"_languages},
    {"_а"_letter, "Russian Ukrainian"_languages},
    {"_А"_letter, "Russian Ukrainian"_languages},
    {"o"_letter, "@French"_languages},
    {"O"_letter, "@French"_languages},
    {"I"_letter, "@Italian"_languages},
};

// The answer is true unless everything speaks against the word: it is confirmed, its body is one
// letter, its language item is active and differs in language from the context, and the table
// lists that letter for that language. An English "a" after French text does not fit, while a
// longer English word there still passes, as this rule does not judge it.
bool FitsContextLanguage(const CContextVariant& variant, LanguageId language) {
    const ITextLanguageItem* item = variant.model->Item();
    if (!item || !variant.IsConfirmed() || ItemLanguage(variant) == language || variant.BodyLength() != 1 ||
        !IsActive(*item))
        return true;
    return std::ranges::none_of(ShortWords, [&](const CShortWord& shortWord) {
        return variant.HasCandidate(variant.bodyStart, shortWord.letter) &&
               shortWord.languages.Has(ItemLanguage(variant));
    });
}

/// A word must not be spelled by making an exclamation mark of the stick that ends it.
int ExclamationPenalty(const CContextVariant& x, const CContextVariant& y) {
    // A regular rival with at least as large a length allowance clears `x` of the charge, as does
    // the lack of a dictionary confirmation for `x` itself.
    if (!x.IsConfirmed() || (IsRegularWord(y) && y.lengthAllowance >= x.lengthAllowance))
        return 0;
    // The search covers the letters behind the body of `x`, where closing punctuation stands. A
    // mark counts when it is read as "!", its best shape is a stick, and `y` reads the very same
    // piece as a stick inside its body: "vi!" against "vil" costs the first 1000.
    const bool turnsStick = AnyIndex(x.bodyEnd, x.LetterCount(), [&](int i) {
        return x[i].grapheme == "!"_grapheme && StickGraphemes.Has(BestGrapheme(x[i])) &&
               x[i].arc->result[0].Has(RVF_Omnifont) && AnyIndex(y.bodyStart, y.bodyEnd, [&](int j) {
                   return y[j].piece == x[i].piece && StickGraphemes.Has(y[j].grapheme);
               });
    });
    return turnsStick ? -1000 : 0;
}

// Taking the penalty both ways round and subtracting makes the rule antisymmetric: swapping the
// variants just flips the sign, and equal penalties cancel.
int SubstitutedExclamationCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    return ExclamationPenalty(*a.variant, *b.variant) - ExclamationPenalty(*b.variant, *a.variant);
}

/// As in "5-th".
int HyphenatedSuffixAdvantage(const CContextVariant& number, const CContextVariant& other) {
    if (!IsModel(number, ModelClass::NumberPlusSuffix) || !IsModel(other, ModelClass::LangDigitWord))
        return 0;
    // The first letter that cannot be a digit decides, and the loop ends there. In "5-th" the 5 is
    // passed over and the hyphen gives 2; in "5th" the t gives 0. A body of digits alone runs
    // through the loop and gives 0 as well.
    for (int i = number.bodyStart; i < number.bodyEnd; i++)
        if (!number.HasCandidateInSet(i, Tongara::DigitLetters))
            return number.HasCandidate(i, LetterHyphen) ? 2 : 0;
    return 0;
}

int LangWithDigitsCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    return HyphenatedSuffixAdvantage(*a.variant, *b.variant) - HyphenatedSuffixAdvantage(*b.variant, *a.variant);
}

/// A word in one language against a word in two: the language's own penalty of the one-language word, turned into an
/// advantage of two more, favours it; without such a penalty the rule has nothing to say.
int DualLangCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    // The penalty is zero or negative, so subtracting it adds to the advantage: -5 gives 2 + 5 = 7
    // for the first variant. With the two-language word first, the same penalty gives -5 - 2 = -7.
    if (IsModel(*a.variant, ModelClass::Word) && IsModel(*b.variant, ModelClass::DualLangWord))
        if (const int penalty = LanguageBonus(word, *a.variant, a.context); penalty != 0)
            return 2 - penalty;
    if (IsModel(*a.variant, ModelClass::DualLangWord) &&
        (IsModel(*a.variant, ModelClass::Word) || IsModel(*b.variant, ModelClass::Word)))
        if (const int penalty = LanguageBonus(word, *b.variant, b.context); penalty != 0)
            return penalty - 2;
    return 0;
}

bool HasEquivalentSticks(const CContextVariant& variant, int index) {
    const auto stepAt = [&](int i) { return CPathStep{variant[i].arc, variant[i].grapheme, variant[i].variantIndex}; };
    const int next = variant.NextPathLetter(index);
    const CPathStep step = stepAt(index), before = stepAt(std::max(index - 1, 0)), after = stepAt(std::max(next, 0));
    return CEquivalentSticks::Contains(step) ||
           CEquivalentSticks::Check(step, index > 0 ? &before : nullptr, next >= 0 ? &after : nullptr);
}

int StructDecisionCompare(const CBoundWord&, const CComparedVariant& first, const CComparedVariant& second) {
    if (!UseStructDecisionCompare2)
        return 0;
    const CContextVariant &a = *first.variant, &b = *second.variant;
    const auto isApproved = [](const CContextLetter& letter) {
        return letter.Reading().Has(RVF_Structural) && letter.Reading().structDecision == StructDecision::Approved;
    };
    // Each step of one variant is set against each step of the other. A pair counts if both start
    // at the same position but take different arcs, so steps that the variants share add nothing.
    // Pairs with equivalent sticks on either side are left out too. A pair is worth 40 to the side
    // whose reading alone was approved and 0 if both or neither were; two such pairs won by the
    // first variant make 80.
    return 40 * SumOverSteps(a, [&](int i) {
               return SumOverSteps(b, [&](int j) {
                   const bool areRivals =
                       a[i].piece->startPosition == b[j].piece->startPosition && a[i].arc != b[j].arc;
                   return areRivals && !HasEquivalentSticks(a, i) && !HasEquivalentSticks(b, j)
                              ? isApproved(a[i]) - isApproved(b[j])
                              : 0;
               });
           });
}

int SpellWordAttributesCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    if (!a.variant->IsConfirmed() || !b.variant->IsConfirmed())
        return 0;
    // The flags subtract as 0 or 1, so the result is 1, 0 or -1, and a dot included in both words
    // or in neither changes nothing.
    return a.variant->flags.Has(VariantFlag::IncludesDot) - b.variant->flags.Has(VariantFlag::IncludesDot);
}

bool HasLeadingApostrophe(const CContextVariant& variant) {
    // The body must start at index 1, so the apostrophe is the one sign before it; a word with
    // further signs in front does not qualify.
    return variant.flags.Has(VariantFlag::LeadingUnconfirmed) && variant.bodyStart == 1 &&
           IsOnly(variant, 0, LetterApostrophe);
}

bool HasTrailingApostrophe(const CContextVariant& variant) {
    // With `bodyEnd` at the last index, exactly one letter follows the body, and `bodyEnd` is the
    // index of that letter.
    return variant.flags.Has(VariantFlag::TrailingUnconfirmed) && variant.bodyEnd == variant.LetterCount() - 1 &&
           IsOnly(variant, variant.bodyEnd, LetterApostrophe);
}

/// With an apostrophe at the word's other end, even a stick passes for one.
bool LooksLikeApostrophe(const CContextLetter& letter, bool isPaired) {
    // The best shape of the piece is asked, not the one this variant chose, since the variant has
    // already read it as an apostrophe.
    const Grapheme shape = BestGrapheme(letter);
    return shape == "'"_grapheme || (isPaired && (shape == GraphemeStick || shape == GraphemeSmallL));
}

/// The apostrophe may have been swallowed by the arm of a T or a V.
bool MayHideApostrophe(const CContextLetter& letter) {
    // A piece that was clipped or joined to graphics is excluded, as its outline is no evidence of
    // a swallowed mark.
    return PieceHas(letter, LetterPieceFlag::SpansGap) &&
           (BestGrapheme(letter) == "T"_grapheme || BestGrapheme(letter) == "V"_grapheme) &&
           !letter.arc->flags.HasAny({PieceFlag::Clipped, PieceFlag::GraphicsJoined});
}

/// Gives back the penalty for an apostrophe at an end of `x` that `y` lacks, if it is really there.
int ApostropheScore(const CContextVariant& x, const CContextVariant& y) {
    // Each end is worth 5, the amount that BadPunctuatorsBonus takes for an unconfirmed leading or
    // trailing sign. With both ends borne out and missing from `y`, the score is 10.
    const bool leads = HasLeadingApostrophe(x), trails = HasTrailingApostrophe(x);
    if (IsModel(x, ModelClass::UnmodelWord))
        return 0;
    int score = 0;
    // If both variants begin with the same piece, its shape must pass for an apostrophe. If they
    // cut the image differently, the first piece of `y` must be one that could have swallowed the
    // mark.
    if (leads && !HasLeadingApostrophe(y) &&
        (x[0].piece == y[0].piece ? LooksLikeApostrophe(x[0], trails) : MayHideApostrophe(y[0])))
        score += 5;
    // At this end the variants must share the last piece; there is no counterpart to the T and V
    // case.
    if (trails && !HasTrailingApostrophe(y) && x.Letters().back().piece == y.Letters().back().piece &&
        LooksLikeApostrophe(x.Letters().back(), leads))
        score += 5;
    return score;
}

int ApostropheCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    return ApostropheScore(*a.variant, *b.variant) - ApostropheScore(*b.variant, *a.variant);
}

bool IsLoneSign(const CContextVariant& variant) {
    return variant.LetterCount() == 1 && IsModel(variant, ModelClass::PunctString);
}

/// True when one of two neighbouring signs is a usual misreading of the other.
bool BreaksRunOfSigns(const CContextVariant& sign, const CContextVariant& neighbour) {
    // The class relation is asked in both directions because either sign may be the misreading,
    // and equal signs are ruled out beforehand.
    const Letter own = sign.FirstCandidate(0), other = neighbour.FirstCandidate(0);
    return sign.model->IsBaseLanguage() && neighbour.model->IsBaseLanguage() && own != other &&
           (IsPunctClassLetter(other, own) || IsPunctClassLetter(own, other));
}

int PunctSequenceCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    const auto standsInRun = [](const CComparedVariant& record) {
        // A variant without a predecessor is turned away first, since the later tests look into
        // it.
        return record.predecessor && IsSet(record.predecessor->context) && IsLoneSign(*record.variant) &&
               IsLoneSign(*record.predecessor->variant);
    };
    if (!standsInRun(a) || !standsInRun(b))
        return 0;
    // Each sign is judged against its own predecessor, and the operands are reversed because a
    // break is a fault: if `b` alone breaks its run, the result is 1 in favour of `a`.
    return BreaksRunOfSigns(*b.variant, *b.predecessor->variant) -
           BreaksRunOfSigns(*a.variant, *a.predecessor->variant);
}

int UnknownsCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    const auto isInSpelledBody = [](const CStretch& side) {
        // Tests whether the stretch, whose `last` is inclusive, overlaps the body, whose end is
        // exclusive. With a body from 1 to 4, a stretch that starts at 4 lies outside it.
        return side.variant.IsConfirmed() && side.first < side.variant.bodyEnd && side.last >= side.variant.bodyStart;
    };
    const auto countUnknowns = [](const CStretch& side) {
        return CountIndexes(side.first, side.last + 1,
                            [&](int i) { return side.variant.HasCandidate(i, LetterUnknown); });
    };
    if (isInSpelledBody(a) || isInSpelledBody(b))
        return 0;
    const int unknownA = countUnknowns(a), unknownB = countUnknowns(b);
    // Fewer unread pieces win, 50 for each one of difference: 1 against 3 gives 100. Two sides
    // with none also leave here, with 0, so the tie-break below sees equal counts above zero. It
    // gives at most 25 either way, less than a single unread piece.
    if (unknownA != unknownB || unknownA == 0)
        return 50 * (unknownB - unknownA);
    // As many unread pieces, but one side has read more beside them.
    return 25 * std::clamp((a.last - a.first) - (b.last - b.first), -1, 1);
}

/// A small guillemet beats two brackets.
int QuoteCompare(const CBoundWord& word, const CStretch& one, const CStretch& two) {
    static constexpr CGridSet Opening = "( <"_graphemes, Closing = ") >"_graphemes;
    // The halves may be mixed: "(" followed by "<" is as good as two of a kind, as long as both
    // open or both close.
    const CGridSet* halves = one[0].grapheme == "<<"_grapheme   ? &Opening
                             : one[0].grapheme == ">>"_grapheme ? &Closing
                                                                : nullptr;
    if (!halves || !halves->Has(two[0].grapheme) || !halves->Has(two[1].grapheme))
        return 0;
    int height = word.arc.mainHeight;
    // The size limit is the smallest of the line's main height and the heights known from both
    // contexts. Heights below 1 are skipped, as they would bring the limit down to nothing. With a
    // main height of 30 and a context height of 24, a mark 22 wide and 20 high passes and one 26
    // wide does not.
    for (const CLeftContext* context : {&one.context, &two.context})
        if (IsSet(*context) && context->height >= 1)
            height = std::min(height, context->height);
    return RectOf(one[0]).Width() <= height && RectOf(one[0]).Height() <= height ? 5 : 0;
}

/// A slash must not be made of two marks that lie well apart.
int SlashGap(const CStretch& side, const CStretch& two) {
    // Finds the first slash in the stretch; without one there is nothing to charge.
    int index = side.first;
    while (index <= side.last && !SlashGraphemes.Has(side.variant[index].grapheme))
        index++;
    if (index > side.last)
        return 0;
    const Cvx::CShortRect &slash = RectOf(side.variant[index]), &left = RectOf(two[0]), &right = RectOf(two[1]);
    // The marks must lie at least a quarter of the slash's width apart and a third of its height above each other, and
    // at least 3 pixels each way; the fractions are compared exactly, so a gap of 3 does not reach a quarter of 14.
    const int gap = right.left - left.right;
    if (slash.IsEmpty() || left.IsEmpty() || right.IsEmpty() || gap < 3 || 4 * gap < slash.Width())
        return 0;
    // The marks of a backslash descend from left to right, those of other slashes rise, so the
    // upper mark is the left one in the first case and the right one in the second. Marks that
    // overlap in height give a negative separation and no charge.
    const int separation =
        side.variant[index].grapheme == "\\"_grapheme ? right.top - left.bottom : left.top - right.bottom;
    // At a separation of 4, a slash 12 high is charged, as 3 * 4 reaches 12, but one 13 high is
    // not.
    return separation >= 3 && 3 * separation >= slash.Height() ? -5 : 0;
}

int SlashWithGapCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    // SlashGap charges the side that has the slash, so its result is negated when that side is
    // `b`: the -5 then counts as 5 for `a`.
    return b.IsPair() ? SlashGap(a, b) : a.IsPair() ? -SlashGap(b, a) : 0;
}

// A rule takes part through its entry here, since WordComparisons is built from this array.
constexpr CNamedRule<CompareRule> Comparisons[] = {
    {"SpellingCompare", SpellingCompare},
    {"RomeNumbersCompare", RomeNumbersCompare},
    {"RightLangCompare", RightLangCompare},
    {"SubstitutedExclamationCompare", SubstitutedExclamationCompare},
    {"LangWithDigitsCompare", LangWithDigitsCompare},
    {"DualLangCompare", DualLangCompare},
    {"StructDecisionCompare", StructDecisionCompare},
    {"SpellWordAttributesCompare", SpellWordAttributesCompare},
    {"ApostropheCompare", ApostropheCompare},
    {"OneLetterDigitCompare", OneLetterDigitCompare},
    {"PunctSequenceCompare", PunctSequenceCompare},
};

// These rules compare stretches of two variants, not whole variants, and so need a table of their
// own type.
constexpr CNamedRule<StretchRule> Stretches[] = {
    {"UnknownsCompare", UnknownsCompare},
    {"SlashWithGapCompare", SlashWithGapCompare},
};

constexpr CNamedRule<SplitRule> Splits[] = {{"QuoteCompare", QuoteCompare}};

}  // namespace

int RomeNumbersCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    return RomanAdvantage(word, *a.variant, *b.variant) - RomanAdvantage(word, *b.variant, *a.variant);
}

// Says nothing in a listing, or when either context is unset or has no language. Otherwise each
// variant is judged against its own context, and the one that alone fits gains 3.
int RightLangCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    if (word.IsInListing() || !IsSet(a.context) || !IsSet(b.context) || a.context.language == 0 ||
        b.context.language == 0)
        return 0;
    return 3 *
           (FitsContextLanguage(*a.variant, a.context.language) - FitsContextLanguage(*b.variant, b.context.language));
}

// `constinit` makes the compiler reject a table that would need initialising at run time, so the
// tables are ready before any dynamic initialisation starts.
constinit const CRuleTable<CompareRule> WordComparisons = Comparisons;
constinit const CRuleTable<StretchRule> WordStretches = Stretches;
constinit const CRuleTable<SplitRule> WordSplits = Splits;

}  // namespace Draveth::ComparatorRules
