// Comparisons of two ways to divide one stretch of the image, however many letters each makes of it.

#include <algorithm>
#include <climits>

#include "classify/user/Cache.h"
#include "context/compare/CutHeuristics.h"
#include "context/compare/LinearDivisionExpert.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "fragment/FragmentServices.h"
#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/GraphicsType.h"

namespace Draveth::ComparatorRules {
namespace {

using enum LetterPieceFlag;

constinit const Cvx::CSetup<bool> UseStructLindivDiffPatterns{"Draveth\\Structural", "UseStructLindivDiffPatterns",
                                                              true};

std::span<const CContextLetter> LettersOf(const CStretch& side) {
    return side.variant.Letters().subspan(side.first, side.last - side.first + 1);
}

template <class Predicate>
int CountLetters(const CStretch& side, Predicate holds) {
    return static_cast<int>(std::ranges::count_if(LettersOf(side), holds));
}

template <class Predicate>
int CountPieces(const CStretch& side, Predicate holds) {
    return SumOverSteps(side.variant, side.first, side.last, [&](int i) { return holds(side.variant[i]) ? 1 : 0; });
}

int CountPiecesWith(const CStretch& side, LetterPieceFlag flag) {
    return CountPieces(side, [=](const CContextLetter& letter) { return PieceHas(letter, flag); });
}

/// True when the predicate holds for the two letters at each cut inside the stretch.
template <class Predicate>
bool EveryInnerCut(const CStretch& side, Predicate holds) {
    return EveryIndex(side.first, side.last, [&](int i) {
        return StartsLigature(side.variant, i) || holds(side.variant[i], side.variant[i + 1]);
    });
}

bool IsLigature(const CStretch& side) {
    return side.IsSingle() && StartsLigature(side.variant, side.first);
}

/// True when the user patterns have all of its shapes and yet vouch for none of its pieces.
bool IsSpurnedByUserPatterns(const CStretch& side, const CCache& patterns) {
    return std::ranges::all_of(LettersOf(side), [&](const CContextLetter& letter) {
        return !PieceHas(letter, Confident) && !LigatureGraphemes.Has(letter.grapheme) &&
               patterns.HasPatternOf(letter.grapheme);
    });
}

/// Up to 10, for the share of pieces that the user patterns know as shapes which no false cut gives.
int UserPatternSupport(const CStretch& side) {
    const int supported = CountPieces(side, [](const CContextLetter& letter) {
        const Grapheme shape = letter.piece->secondGrapheme;
        return PieceHas(letter, Confident) && BareBodyGraphemes.Has(shape) && UserPatternRoundGraphemes.Has(shape);
    });
    return Cvx::RoundDiv(10 * supported, CountPieces(side, [](const CContextLetter&) { return true; }));
}

int CacheCompare(const CBoundWord& word, const CStretch& a, const CStretch& b) {
    if (a.IsSingle() && b.IsSingle())
        return 0;
    const int supportA = UserPatternSupport(a), supportB = UserPatternSupport(b);
    // The word's line says whether the upright or the slanted patterns apply, as it does for the other rules.
    const CCache* patterns = supportA + supportB > 0
                                 ? IFragmentServices::Current().GetUserPatternCache(word.lineType.Has(LineType::Italic))
                                 : nullptr;
    if (!patterns)
        return 0;
    return (IsSpurnedByUserPatterns(b, *patterns) ? supportA : 0) -
           (IsSpurnedByUserPatterns(a, *patterns) ? supportB : 0);
}

/// A cut is not held against a side when the rival's piece is several characters too.
int FalseCutScore(const CStretch& side, const CStretch& rival) {
    if (IsLigature(rival) || CountPiecesWith(rival, MergeRejected) > 0)
        return 0;
    return CCutHeuristics::ScoreCuts(side.variant, side.first, side.last);
}

int CutCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    return FalseCutScore(b, a) - FalseCutScore(a, b);
}

/// The cuts through ink beside a piece that has a white gap to offer instead, the cut after the stretch's last piece
/// included. Both pieces must have an image: one without an image never has its cuts through ink or a gap marked, so
/// testing for it would find no cut at all. The rule would then never fire, and typewritten lines read worse:
/// "BARNETCH" becomes "BAIUJETCH" and "excellement" "excellenœnt", and their errors go from 8071 to 8074; Fraktur lines
/// go from 4272 to 4273.
int CountNeedlessCuts(const CStretch& side) {
    const CContextVariant& variant = side.variant;
    int lastLetter = side.last;
    while (lastLetter + 1 < variant.LetterCount() && variant[lastLetter + 1].piece == variant[side.last].piece)
        lastLetter++;
    // At the end of the variant there is no piece after the stretch, and so no cut after it to count. Every word
    // whose last letters are read in two ways compares such a stretch, so this is no fault to assert.
    return CountIndexes(side.first, std::min(lastLetter + 1, variant.LetterCount() - 1), [&](int i) {
        const CContextLetter &left = side.variant[i], &right = side.variant[i + 1];
        return left.piece != right.piece && HasImage(left) && HasImage(right) && PieceHas(left, InkCutRight) &&
               PieceHas(right, InkCutLeft) && (PieceHas(left, SpansGap) || PieceHas(right, SpansGap)) &&
               MonospaceNarrowGraphemes.Has(BestGrapheme(left)) && !BareBodyGraphemes.Has(BestGrapheme(right));
    });
}

int NotSpelledCutCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    return a.variant.IsConfirmed() || b.variant.IsConfirmed() ? 0 : 3 * (CountNeedlessCuts(b) - CountNeedlessCuts(a));
}

/// A piece that is cut out of its neighbours' ink and yet put together across a gap.
bool IsForcedMerge(const CContextLetter& letter) {
    return letter.Reading().Has(RVF_Merge) && letter.piece->secondConfidence < UsableWeight &&
           !SideBySideGraphemes.Has(letter.grapheme) && PieceHas(letter, SpansGap) && IsCutThroughInk(letter);
}

int MergeCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    const auto crossesInk = [](const CContextLetter& left, const CContextLetter&) {
        return PieceHas(left, InkCutRight);
    };
    if (EveryInnerCut(a, crossesInk) && EveryInnerCut(b, crossesInk))
        return 0;
    return 10 * (CountPieces(b, IsForcedMerge) - CountPieces(a, IsForcedMerge));
}

int DotsCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    return DotsPenalty(a.variant, a.first, a.last) - DotsPenalty(b.variant, b.first, b.last);
}

/// What it costs a letter to have dropped the dot or the top of a stick that its rival reads. Every stick with a mark
/// above costs the most here, not the hooked "i," alone: with that one only, "l'inici" and "l'aigua" of the Catalan
/// bench pages are read "Finia" and "Faigua", the apostrophe and stick taken for one letter, and the pages' errors rise
/// from 0.70% to 1.09%.
int LostDotCost(const CContextLetter& letter, const CStretch& rival) {
    if (SideBySideGraphemes.Has(letter.grapheme) || RectOf(letter).IsEmpty())
        return 0;
    int cost = 0;
    for (const CContextLetter& other : LettersOf(rival))
        if (!RectOf(other).IsEmpty() && RectOf(other).top < RectOf(letter).top && !PieceHas(other, HangsFromBaseline))
            cost += DottedStickGraphemes.Has(other.grapheme) ? 15 : StickLikeGraphemes.Has(other.grapheme) ? 7 : 0;
    return cost;
}

bool HasDotAbove(const CStretch& side, const CStretch& rival) {
    int rivalTop = INT_MAX;
    for (const CContextLetter& letter : LettersOf(rival))
        if (!RectOf(letter).IsEmpty())
            rivalTop = std::min<int>(rivalTop, RectOf(letter).top);
    return std::ranges::any_of(LettersOf(side), [=](const CContextLetter& letter) {
        return letter.grapheme == "i,"_grapheme && !RectOf(letter).IsEmpty() && RectOf(letter).top < rivalTop;
    });
}

int ICompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    if (a.IsSingle())
        return b.IsSingle() ? 0 : -LostDotCost(a[0], b);
    return b.IsSingle() ? LostDotCost(b[0], a) : 15 * (HasDotAbove(a, b) - HasDotAbove(b, a));
}

/// The structural patterns judge every stretch: only a known merge gets an answer from them, whichever side reads it.
int StructLinearDivisionCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    if (!UseStructLindivDiffPatterns)
        return 0;
    CStructLinearDivisionExpert expert;
    expert.Init(a.variant, a.first, a.last, b.variant, b.first, b.last);
    const int score = expert.Evaluate();
    return score == CStructLinearDivisionExpert::NoOpinion ? 0 : 5 * std::clamp(score, -1, 1);
}

int FilterCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    const auto isClipped = [](const CContextLetter& letter) { return PieceHas(letter, Clipped); };
    return a.IsSingle() && b.IsSingle() ? 0 : 2 * (CountLetters(b, isClipped) - CountLetters(a, isClipped));
}

int BadOpenBoundCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    return 10 * (CountPiecesWith(b, MuchInkCropped) - CountPiecesWith(a, MuchInkCropped));
}

/// Pieces with white between them are no ligature. Letters of one piece are no gap to judge.
int SeparateLettersAdvantage(const CStretch& side, const CStretch& ligature) {
    if (!IsLigature(ligature) || side.IsSingle() || side.last - side.first > 2)
        return 0;
    const bool areSeparate = EveryInnerCut(side, [](const CContextLetter& left, const CContextLetter& right) {
        return !PieceHas(left, InkCutRight) && !PieceHas(right, InkCutLeft) && !RectOf(left).IsEmpty() &&
               !RectOf(right).IsEmpty() && RectOf(left).right < RectOf(right).left;
    });
    return !areSeparate ? 0 : PieceHas(ligature[0], SpansSeveralGaps) ? 10 : 5;
}

int LigatureWithGapCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    return SeparateLettersAdvantage(a, b) - SeparateLettersAdvantage(b, a);
}

/// For an "h" against "li": the second stem of an h is low, and has no dot.
int SmallHAdvantage(const CBoundWord& word, const CStretch& side, const CStretch& rival) {
    if (side.last - side.first > 1 || rival.IsSingle() || rival.last - rival.first > 2)
        return 0;
    const CContextLetter& second = rival[1];
    const bool isDotted = BestGrapheme(second) == "i,"_grapheme;
    if (!StickLikeGraphemes.Has(BestGrapheme(rival[0])) || !(isDotted || StickGraphemes.Has(BestGrapheme(second))))
        return 0;
    if (5 * second.piece->height <= 4 * word.arc.mainHeight)
        return 6;
    return isDotted && !PieceHas(second, HangsFromBaseline) ? -6 : 0;
}

int HliCompare(const CBoundWord& word, const CStretch& a, const CStretch& b) {
    if (a.first != b.first)
        return 0;
    if (BestGrapheme(a[0]) == "h"_grapheme)
        return SmallHAdvantage(word, a, b);
    return BestGrapheme(b[0]) == "h"_grapheme ? -SmallHAdvantage(word, b, a) : 0;
}

/// An f is better with more of its overhang.
int CuttedSmallFCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    if (!a.IsPair() || !b.IsPair() || a[0].grapheme != "f"_grapheme || b[0].grapheme != "f"_grapheme)
        return 0;
    return 4 * std::clamp(a[0].piece->endPosition - b[0].piece->endPosition, -1, 1);
}

/// True when more than a column of white parts each piece of the stretch from the next: a hairline that the threshold
/// broke leaves a crack of one.
bool HasPiecesApart(const CStretch& side) {
    return EveryInnerCut(side, [](const CContextLetter& left, const CContextLetter& right) {
        const Cvx::CShortRect &own = left.piece->rect, &next = right.piece->rect;
        return !own.IsEmpty() && !next.IsEmpty() && own.right + 1 < next.left;
    });
}

/// The cut table and the rules of one letter against two know the stems and arches of Latin and Cyrillic letters. An
/// Armenian or Hebrew letter cut through its ink gives pieces that read as whole letters too, such as the stem of a he
/// as a zayin, or a het as a zayin, a yod and a vav, and the longer reading, which a word model allows more errors,
/// wins every tie. No other rule speaks for the whole letter there, so in such a word a cut through ink speaks for the
/// whole letter, as it does for m against rn. Two letters that stand apart, with white between them, are no more one
/// letter than r and n are, as a bet and a yod are no mem; but a he or a qof is printed as two pieces of ink, its leg
/// under its roof, and they keep their chance.
///
/// Measured on the Hebrew and Armenian pages of bench/pages/accuracy, errors per hundred characters with this rule and
/// without it: Hebrew 0.00 and 2.16 (1.73 at 150 dpi, from 0.00), Hebrew numbers 0.00 and 0.63, quoted Hebrew 1.84 and
/// 2.46, pointed Hebrew 13.6 and 19.6, Armenian italic 0.73 and 3.65 (0.36 and 2.55 at 150 dpi), Armenian at 150 dpi
/// 0.00 and 1.09; only upright Armenian at 300 dpi reads the same (2.92). Without it the plain Hebrew page reads "אחד"
/// as "אדוד", "אופים" as "אופיום" and "באביב" as "באמב", the same page at 150 dpi "הנמל" as "זתנמל", and the Armenian
/// italic page "բայց" as "բւսյց".
int WholeScriptLetterAdvantage(const CStretch& one, const CStretch& several) {
    const LanguageId language = ItemLanguage(one.variant);
    if (language == 0 || PieceHas(one[0], MergeRejected))
        return 0;
    const GraphicsType script = GetLanguageGraphicsType(language);
    if (script != GraphicsType::Armenian && script != GraphicsType::Hebrew)
        return 0;
    const auto isCutThroughInk = [](const CContextLetter& left, const CContextLetter&) {
        return PieceHas(left, InkCutRight);
    };
    if (EveryInnerCut(several, isCutThroughInk))
        return 5;
    const bool isPartedByWhite = EveryInnerCut(several, [&](const CContextLetter& left, const CContextLetter& right) {
        return !isCutThroughInk(left, right);
    });
    return isPartedByWhite && PieceHas(one[0], SpansGap) && HasPiecesApart(several) ? -5 : 0;
}

int CutScriptLetterCompare(const CBoundWord&, const CStretch& a, const CStretch& b) {
    if (a.IsSingle() == b.IsSingle())
        return 0;
    return a.IsSingle() ? WholeScriptLetterAdvantage(a, b) : -WholeScriptLetterAdvantage(b, a);
}

constexpr CNamedRule<StretchRule> Stretches[] = {
    {"CacheCompare", CacheCompare},
    {"CutCompare", CutCompare},
    {"NotSpelledCutCompare", NotSpelledCutCompare},
    {"MergeCompare", MergeCompare},
    {"DotsCompare", DotsCompare},
    {"ICompare", ICompare},
    {"StructLinearDivisionCompare", StructLinearDivisionCompare},
    {"FilterCompare", FilterCompare},
    {"BadOpenBoundCompare", BadOpenBoundCompare},
    {"LigatureWithGapCompare", LigatureWithGapCompare},
    {"HliCompare", HliCompare},
    {"CuttedSmallFCompare", CuttedSmallFCompare},
    {"CutScriptLetterCompare", CutScriptLetterCompare},
};

}  // namespace

constinit const CRuleTable<StretchRule> ShapeStretches = Stretches;

}  // namespace Draveth::ComparatorRules
