// Penalties for readings that do not suit the shape, size or position of their pieces.

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/CutHeuristics.h"
#include "context/compare/GeometryAnalyzer.h"
#include "context/compare/StructSubstitutions.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/Line.h"
#include "line/RecognitionState.h"

namespace Draveth::ComparatorRules {
namespace {

constinit const Cvx::CSetup<bool> UseStructApprovedSubstitutionBonus{"Draveth\\Structural",
                                                                     "UseStructApprovedSubstitutionBonus", true};

int SmallCapsBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext& context) {
    if (!variant.IsSmallCapitals() || word.arc.InitialState().flags.Has(StateFlag::SmallCapitals))
        return 0;
    CVX_ASSERT(!word.analizer.HasFlag(AnalizerFlag::UserPatternsOnly));
    return IsSet(context) || word.arc.height > 0 ? -5 : -1;
}

bool IsLatin(LanguageId language) {
    return language != 0 && GetLanguageGraphicsType(language) == GraphicsType::Latin;
}

/// Old-style figures belong to Latin text, and text that has shown them once will show them again.
int OldStyleFiguresCost(const CBoundWord& word, const CLeftContext& context) {
    const CRecognitionState& state = word.arc.InitialState();
    const bool hasRecent = !state.recentLanguages.empty() && state.recentLanguages.front() != 0;
    if (!IsLatin(hasRecent ? state.recentLanguages.front() : state.language) &&
        !(IsSet(context) && IsLatin(context.language)))
        return 30;
    if (!state.referenceSize.IsNear(word.arc.height))
        return 5;
    return state.referenceSize.markedWords > 0 ? 0 : state.referenceSize.numberWords > 2 ? 10 : 5;
}

int EnglishNumbersBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext& context) {
    if (!variant.flags.Has(VariantFlag::DigitAlternative))
        return 0;
    CVX_ASSERT(!word.analizer.HasFlag(AnalizerFlag::UserPatternsOnly));
    int cost = OldStyleFiguresCost(word, context);
    if (!variant.flags.Has(VariantFlag::FirstChoice))
        cost += 10;
    if (IsModel(variant, ModelClass::UnmodelWord))
        cost += 20;
    const int digits = CountIndexes(0, variant.LetterCount(),
                                    [&](int i) { return variant.HasCandidateInSet(i, Tongara::DigitLetters); });
    if (digits == 1 && variant.BodyLength() != 1)
        cost += 10;
    return -cost;
}

/// Only a typewriter prints an apostrophe like a double quote.
int BadApostrophesBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    if (word.lineType.Has(LineType::Typewriter))
        return 0;
    return -1000 * CountIndexes(0, variant.LetterCount(), [&](int i) {
        return variant[i].grapheme == GraphemeQuotationMark && IsOnly(variant, i, LetterApostrophe);
    });
}

int CuttedNarrowPunctBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    if (!word.lineType.Has(LineType::Typewriter) && !IsModel(variant, ModelClass::UnmodelWord))
        return 0;
    return SumOverSteps(variant, [&](int i) {
        const CContextLetter& letter = variant[i];
        // The other narrow step is a small piece with an image. Taken as one that the summary marks as having none,
        // whose rectangle and ink-cut marks it leaves clear, it would never be charged, and a small piece of a letter
        // cut through ink would be read as a hyphen inside its word: of the 2797 French typescript lines, 9 change,
        // 7 of them so ("demontrait" as "demon-trait", "avec" as "av-ec", "presente" as "pi-esente"), and their
        // wrong characters go from 12106 to 12114.
        const bool isSmall = HasImage(letter) && 3 * RectOf(letter).Width() <= word.arc.mainHeight &&
                             2 * RectOf(letter).Height() <= word.arc.mainHeight;
        if (!isSmall && !FigureOrDotGraphemes.Has(letter.grapheme))
            return 0;
        return -5 * (PieceHas(letter, LetterPieceFlag::InkCutLeft) + PieceHas(letter, LetterPieceFlag::InkCutRight));
    });
}

/// A user pattern knows the case of its letter, but for the plain narrow shapes, sticks and brackets that print alike
/// in either case. An accent tells a capital from a small letter, so the accented forms of those shapes are judged too.
int BadCacheCaseBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    return -3 * CountIndexes(0, variant.LetterCount(), [&](int i) {
        const CRecVariant& reading = variant[i].Reading();
        return reading.flags.HasAny({RVF_Cache, RVF_Taught}) && reading.letterCase != VariantCase::None &&
               !BareNarrowGraphemes.Has(reading.grapheme) &&
               !variant.HasCandidateInSet(i,
                                          CaseMaskLetters[CaseMask::Of(static_cast<LetterCase>(reading.letterCase))]);
    });
}

constexpr CLetterSet OpeningSigns[] = {"("_letters,     "["_letters,      "bl"_letters, "<"_letters,
                                       "<< >>"_letters, "\" \"1"_letters, "'"_letters};
constexpr CLetterSet ClosingSigns[] = {")"_letters,     "]"_letters,  "br"_letters, ">"_letters,
                                       "<< >>"_letters, "\""_letters, "'"_letters};

/// The kind of the bracket or quote that is nearest to letter `start` in a direction, or -1.
int FindPairedSign(const CContextVariant& variant, int start, int step, std::span<const CLetterSet> kinds) {
    for (int i = start; i >= 0 && i < variant.LetterCount(); i += step)
        for (int kind = 0; kind < std::ssize(kinds); kind++)
            if (variant.HasCandidateInSet(i, kinds[kind]))
                return kind;
    return -1;
}

int MismatchedPunctBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    const int opening = FindPairedSign(variant, variant.bodyStart - 1, -1, OpeningSigns);
    if (opening < 0 || !variant.model->IsBaseLanguage())
        return 0;
    const int closing = FindPairedSign(variant, variant.bodyEnd, 1, ClosingSigns);
    return closing >= 0 && closing != opening ? -5 : 0;
}

int UnmodelSuperscriptBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    if (!IsModel(variant, ModelClass::UnmodelWord))
        return 0;
    const auto marksAt = [&](int i) { return IndexMarksOf(variant[i].Reading()); };
    return -5 * CountIndexes(variant.bodyStart, variant.bodyEnd, [&](int i) {
        return marksAt(i) != 0 && (i == variant.bodyStart || marksAt(i - 1) != marksAt(i));
    });
}

/// Where the line knows how wide its ones are printed, a much thinner stick is no one.
int HelveticOneBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    const Cvx::rational usualProportion = word.arc.Fragment().Line().ReferenceOneProportion();
    const bool hasSureOne = std::ranges::any_of(variant.Letters(), [](const CContextLetter& letter) {
        return letter.grapheme == GraphemeOne && PieceHas(letter, LetterPieceFlag::OneConfirmed);
    });
    if (hasSureOne || usualProportion.Numerator() < 1)
        return 0;
    return -5 * CountIndexes(0, variant.LetterCount(), [&](int i) {
        const CContextLetter& letter = variant[i];
        return letter.grapheme != GraphemeOne && StickGraphemes.Has(letter.grapheme) &&
               IsOnly(variant, i, LetterDigitOne) &&
               Cvx::rational(5 * RectOf(letter).Width(), std::max(RectOf(letter).Height(), 1)) < 3 * usualProportion;
    });
}

/// An apostrophe or a dot seldom joins a word to a number, but for Dutch.
int NumberApostropheWordBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    if ((!IsModel(variant, ModelClass::LangDigitWord) && !IsModel(variant, ModelClass::UnmodelWord)) ||
        variant.model->Language() == "Dutch"_language)
        return 0;
    const auto isJoint = [&](int i) {
        return variant.HasCandidate(i, LetterApostrophe) || variant.HasCandidate(i, LetterPeriod);
    };
    int first = variant.bodyStart, last = variant.bodyEnd - 1;
    while (first < variant.bodyEnd && IsDigit(variant, first))
        first++;
    while (last >= variant.bodyStart && IsDigit(variant, last))
        last--;
    const bool followsNumber = first < variant.bodyEnd - 1 && isJoint(first) && !IsDigit(variant, first + 1);
    const bool precedesNumber = last > variant.bodyStart && isJoint(last) && !IsDigit(variant, last - 1);
    return followsNumber || precedesNumber ? -2 : 0;
}

int BadAbbreviationBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    const ITextLanguageItem* item = variant.model->Item();
    if (!IsModel(variant, ModelClass::Abbreviations) || !item || item->GetKind() != LanguageItemKind::NoDictionary)
        return 0;
    return -2 * CountIndexes(variant.bodyStart, variant.bodyEnd, [&](int i) {
        return variant[i].grapheme == GraphemeSmallL && IsOnly(variant, i, LetterDigitOne);
    });
}

/// A letter height as it is in the line image; 0 when it is not known.
int HeightInImage(const CBoundWord& word, int height) {
    return height == 0 ? 0 : std::max(height - GetMargin(word.arc), 0);
}

int TranslationGeometryBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext& context) {
    // On Gothic lines the line's own flag, set on the first line of a block, must be there, and a context must have
    // a valid main height.
    const bool isHeightValid = word.arc.Fragment().Line().Description().flags.Has(LineFlag::FirstInBlock) &&
                               (!IsSet(context) || context.flags.Has(LeftContextFlag::MainHeightValid));
    if (word.lineType.Has(LineType::Gothic) && !isHeightValid)
        return 0;
    const int height = HeightInImage(word, word.HeightOf(context));
    return height > 0 ? -CGeometryAnalyzer(variant, height, word.lineType).Evaluate() : 0;
}

int LocalGeometryBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    const int height = HeightInImage(word, word.arc.mainHeight);
    return height > 0 ? -CGeometryAnalyzer(variant, height, word.lineType).EvaluateLocal() : 0;
}

int StructApprovedSubstitutionBonus(const CBoundWord& word, const CContextVariant& variant,
                                    const CLeftContext& context) {
    if (!UseStructApprovedSubstitutionBonus)
        return 0;
    const int height = HeightInImage(word, word.HeightOf(context));
    return SumOverSteps(variant, [&](int i) { return CStructSubstitutions::Evaluate(variant, i, height); });
}

/// A dot or a comma that reaches under a neighbour may be a part of it.
int OverlapCost(const CContextVariant& variant, int index) {
    static constexpr CGridSet TailedOnRight = "г1 E E1"_graphemes, TailedOnLeft = "s 5"_graphemes;
    const CLetterPiece& dot = *variant[index].piece;
    const int centre = (dot.rect.left + dot.rect.right) / 2;
    const bool isCommaLike = dot.height <= dot.depth;
    int cost = 0;
    if (index > 0) {
        const CLetterPiece& left = *variant[index - 1].piece;
        if ((isCommaLike || TailedOnRight.Has(left.bestGrapheme)) &&
            (left.bestGrapheme == GraphemeNewLine || centre <= left.rect.right))
            cost += 7;
    }
    if (index + 1 < variant.LetterCount()) {
        const CLetterPiece& right = *variant[index + 1].piece;
        if ((isCommaLike || TailedOnLeft.Has(right.bestGrapheme)) &&
            (right.bestGrapheme == GraphemeNewLine || centre >= right.rect.left))
            cost += 7;
    }
    return cost;
}

int CutMarkCost(const CContextLetter& letter) {
    if (!IsCutThroughInk(letter))
        return 0;
    if (FigureOrStrokeGraphemes.Has(letter.grapheme))
        return 3;
    if (DotPunctuationGraphemes.Has(letter.grapheme))
        return PieceHas(letter, LetterPieceFlag::InkCutRight) ? 10 : 3;
    return LowQuoteGraphemes.Has(letter.grapheme) ? 15 : 0;
}

int IntegralCutBonus(const CContextVariant& variant) {
    // The rows that speak for a cut never outweigh the rows for any shape on that side, so no pair's score is below 0.
    return variant.LetterCount() == 0 ? 0 : -CCutHeuristics::ScoreCuts(variant, 0, variant.StepStarts().back());
}

int IntegralDotsBonus(const CContextVariant& variant) {
    return DotsPenalty(variant, 0, variant.LetterCount() - 1);
}

int SuperscriptBonus(const CContextVariant& variant) {
    return -2 * static_cast<int>(std::ranges::count_if(variant.Letters(), IsShifted));
}

constexpr CBonusRule Bonuses[] = {
    {"SmallCapsBonus", SmallCapsBonus},
    {"EnglishNumbersBonus", EnglishNumbersBonus},
    {"BadApostrophesBonus", BadApostrophesBonus},
    {"CuttedNarrowPunctBonus", CuttedNarrowPunctBonus},
    {"BadCacheCaseBonus", BadCacheCaseBonus},
    {"MismatchedPunctBonus", MismatchedPunctBonus},
    {"UnmodelSuperscriptBonus", UnmodelSuperscriptBonus},
    {"HelveticOneBonus", HelveticOneBonus},
    {"NumberApostropheWordBonus", NumberApostropheWordBonus},
    {"BadAbbreviationBonus", BadAbbreviationBonus},
    {"BadTranslationBonus", BadTranslationBonus},
    {"TranslationGeometryBonus", TranslationGeometryBonus},
    {"LocalGeometryBonus", LocalGeometryBonus},
    {"StructApprovedSubstitutionBonus", StructApprovedSubstitutionBonus},
};

constexpr CNamedRule<SecondBonusRule> SecondBonuses[] = {
    {"IntegralCutBonus", IntegralCutBonus},
    {"IntegralDotsBonus", IntegralDotsBonus},
    {"SuperscriptBonus", SuperscriptBonus},
};

}  // namespace

int DotsPenalty(const CContextVariant& variant, int first, int last) {
    return -SumOverSteps(variant, first, last, [&](int i) {
        const bool isDot = variant[i].grapheme == GraphemePeriod || variant[i].grapheme == GraphemeComma;
        return (isDot ? OverlapCost(variant, i) : 0) + CutMarkCost(variant[i]);
    });
}

constinit const CBonusTable ShapeBonuses = Bonuses;
constinit const CRuleTable<SecondBonusRule> ShapeSecondBonuses = SecondBonuses;

}  // namespace Draveth::ComparatorRules
