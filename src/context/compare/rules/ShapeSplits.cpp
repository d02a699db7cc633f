// One letter against two on the same stretch of the image. Every score is positive in favour of the one.

#include <algorithm>
#include <cstdlib>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth::ComparatorRules {
namespace {

using enum LetterPieceFlag;

constinit const Cvx::CSetup<bool> DontUseSuspiciousMergeCompare{"Draveth\\Context", "DontUseSuspiciousMergeCompare",
                                                                true};

bool IsCup(Grapheme grapheme) {
    return grapheme == "U"_grapheme || grapheme == "u1"_grapheme;
}

bool IsDot(Grapheme grapheme) {
    return grapheme == GraphemePeriod || grapheme == GraphemeComma;
}

bool IsStem(Grapheme grapheme) {
    return StickLikeGraphemes.Has(grapheme) || grapheme == "i,"_grapheme;
}

bool IsDeepInBody(const CStretch& side) {
    return side.first > side.variant.bodyStart && side.last < side.variant.bodyEnd - 1;
}

/// True when one of the two letters is a dot and the other satisfies the predicate.
template <class Predicate>
bool IsDotBeside(const CStretch& two, Predicate holds) {
    return (holds(two[0].grapheme) && IsDot(two[1].grapheme)) || (IsDot(two[0].grapheme) && holds(two[1].grapheme));
}

/// What it costs a letter inside a word to rise above the small letter before it.
int RiseCost(const CBoundWord& word, const CStretch& one) {
    const CContextVariant& variant = one.variant;
    const CLetterPiece &own = *one[0].piece, &before = *one[-1].piece;
    if (own.rect.IsEmpty() || before.rect.IsEmpty() ||
        2 * (own.rect.left - before.rect.right) > word.HeightOrFallbackOf(one.context))
        return 0;
    CGeometryList geometries;
    GetTranslationGeometries(word.analizer.GetTranslationTable(word.arc.Pass()), one[-1].grapheme,
                             variant.GetLetters(one.first - 1), variant.flags.Has(VariantFlag::DigitAlternative),
                             variant.IsSmallCapitals(), geometries);
    const auto costOf = [&](int rise) { return rise > 1 ? 35 * rise / own.rect.Height() : 0; };
    const int rise = before.rect.top - own.rect.top;
    const int cost = geometries.AllTopZonesAre(Zones::XHeight) ? costOf(rise) : 0;
    if (before.upperMark == CLetterPiece::NotMeasured || !geometries.AllSecondTopZonesAre(Zones::XHeight))
        return cost;
    const int height = word.HeightOf(one.context);
    if (height != 0 && std::abs(before.upperMark - height) > height / 5)
        return cost;
    return cost + costOf(rise - before.upperMark + before.height) / 2;
}

int TwoStemCompare(const CBoundWord& word, const CStretch& one, const CStretch& two) {
    if (one.variant.IsConfirmed() || !HasTwoStems(one[0].grapheme) || !IsStem(two[0].grapheme) ||
        !IsStem(two[1].grapheme))
        return 0;
    int cost = 0;
    if (IsCup(one[0].grapheme) && PieceHas(one[0], SpansGap))
        cost = two[0].grapheme != "l1"_grapheme ? 3 : word.lineType.Has(LineType::Italic) ? 1 : 0;
    if (!IsDeepInBody(one))
        return -cost;
    CVX_ASSERT(&one.variant.model->Analizer() == &two.variant.model->Analizer());
    return -cost - RiseCost(word, one);
}

int LiUCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    if (one.variant.IsConfirmed() || !IsCup(one[0].grapheme) || !PieceHas(one[0], SpansGap) ||
        two[0].grapheme != "L"_grapheme || !BareNarrowGraphemes.Has(two[1].grapheme))
        return 0;
    return two[1].grapheme == "i,"_grapheme ? -7 : StickLikeGraphemes.Has(two[1].grapheme) ? -5 : 0;
}

/// The foot of a letter like J against a mark of its own: a white gap decides, unless the letter is read well.
int CuttedLRusCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    const Grapheme whole = one[0].grapheme, foot = two[0].grapheme, stem = two[1].grapheme;
    const bool isHook = (whole == "Л"_grapheme || whole == "J"_grapheme) && RasterLowMarkGraphemes.Has(foot) &&
                        (BareNarrowGraphemes.Has(stem) || stem == "T"_grapheme);
    const bool isTent =
        whole == "Л1"_grapheme && (RasterLowMarkGraphemes.Has(foot) || foot == ":"_grapheme) && stem == "\\"_grapheme;
    if ((!isHook && !isTent) || one.variant.IsConfirmed())
        return 0;
    const CRecVariant& reading = one[0].Reading();
    if ((reading.Has(RVF_Omnifont) && reading.omnifont.distance < 300) ||
        (reading.Has(RVF_Contour) && reading.contour.distance < 500))
        return 0;
    return PieceHas(one[0], SpansGap) ? -5 : 5;
}

/// A file path must not get its backslash by cutting a letter.
int CuttedSlashCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    static constexpr CGridSet Vees = "w v y u"_graphemes;
    const bool hasBackslash = two[0].grapheme == "\\"_grapheme || two[1].grapheme == "\\"_grapheme;
    return hasBackslash && Vees.Has(one[0].grapheme) && IsModel(two.variant, ModelClass::FilePath) ? 5 : 0;
}

/// The stem of a "d" stands well above its bowl.
int CldCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    if (one[0].grapheme != "d"_grapheme || two[0].grapheme != "c"_grapheme || !StickLikeGraphemes.Has(two[1].grapheme))
        return 0;
    const CLetterPiece &bowl = *two[0].piece, &stem = *two[1].piece;
    const int bowlHeight = bowl.height + bowl.depth;
    // A piece with no rows above or below the base line gives no ratio to judge by.
    if (bowlHeight == 0)
        return 0;
    return -std::max(0, Cvx::CeilDiv(100 * (115 * bowl.height - 100 * stem.height), 115 * bowlHeight));
}

int RnmCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    if ((one[0].grapheme != "m"_grapheme && one[0].grapheme != GraphemeTripleStick) ||
        PieceHas(one[0], MergeRejected) || !SmallRGraphemes.Has(two[0].grapheme) ||
        !SmallNGraphemes.Has(two[1].grapheme))
        return 0;
    return PieceHas(two[0], InkCutRight) ? 5 : -5;
}

/// An apostrophe that stands over its neighbour is half of a diaeresis.
int DiaeresisCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    constexpr Grapheme Apostrophe = "'"_grapheme;
    const CGridAccentTable& accents = GetGridAccentTable();
    const AccentKind kind = accents.GetKind(BestGrapheme(one[0]));
    if (kind != AccentKind::Diaeresis && kind != AccentKind::DoubleAcute)
        return 0;
    const Grapheme base = accents.GetBase(BestGrapheme(one[0]));
    const CLetterPiece &left = *two[0].piece, &right = *two[1].piece;
    if (left.bestGrapheme == Apostrophe)
        return accents.GetBase(right.bestGrapheme) == base && left.rect.left > right.rect.left ? 5 : 0;
    const bool isStick = StickGraphemes.Has(base) && StickGraphemes.Has(left.bestGrapheme);
    if (right.bestGrapheme != Apostrophe || (!isStick && accents.GetBase(left.bestGrapheme) != base))
        return 0;
    if (right.rect.right < left.rect.right)
        return 5;
    const bool isElision = isStick && right.rect.bottom > left.rect.top && StickLikeGraphemes.Has(left.bestGrapheme) &&
                           IsModel(two.variant, ModelClass::RomanicWord);
    return isElision ? -5 : 0;
}

int SuspiciousMergeCompare(const CBoundWord&, const CStretch& one, const CStretch&) {
    return !DontUseSuspiciousMergeCompare && PieceHas(one[0], MergeRejected) ? -6 : 0;
}

int CuttedColonCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    const auto isUpperDot = [](Grapheme grapheme) { return FigureGraphemes.Has(grapheme) || grapheme == "'"_grapheme; };
    return (one[0].grapheme == ":"_grapheme || one[0].grapheme == ";"_grapheme) && IsDotBeside(two, isUpperDot) ? 10
                                                                                                                : 0;
}

/// The dot beside a sign must not be clipped away.
int FilteredPunctCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    static constexpr CGridSet Trademarks = "(c) (R) TM"_graphemes;
    const auto isSign = [](Grapheme grapheme) { return FigureGraphemes.Has(grapheme) || Trademarks.Has(grapheme); };
    return PieceHas(one[0], Clipped) && isSign(one[0].grapheme) && IsDotBeside(two, isSign) ? -10 : 0;
}

/// Two undotted sticks at the end of a Ukrainian word are one letter.
int UkrainainFlexCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    static constexpr CLetterSet Whole = "_и _И"_letters, Left = "_I _i"_letters, Right = "_i: _I:"_letters;
    const ITextLanguageItem* item = one.variant.model->Item();
    if (ItemLanguage(one.variant) != LanguageUkrainian || item != two.variant.model->Item() || !IsActive(*item) ||
        one.last != one.variant.bodyEnd - 1 || two.last != two.variant.bodyEnd - 1)
        return 0;
    const bool isSplitEnding = one.variant.HasCandidateInSet(one.first, Whole) &&
                               two.variant.HasCandidateInSet(two.first, Left) &&
                               two.variant.HasCandidateInSet(two.last, Right);
    return isSplitEnding && StickGraphemes.Has(two[0].grapheme) && StickGraphemes.Has(two[1].grapheme) ? 5 : 0;
}

/// A ligature must not be cut in two at the price of its second letter's top.
int CuttedLigatureCompare(const CBoundWord& word, const CStretch& one, const CStretch& two) {
    CVX_ASSERT(&one.variant.model->Analizer() == &two.variant.model->Analizer());
    const int top = RectOf(one[0]).top;
    if (!PieceHas(two[0], InkCutRight) || !PieceHas(two[1], InkCutLeft) || !PieceHas(two[1], Clipped) ||
        top > RectOf(two[0]).top || top >= RectOf(two[1]).top)
        return 0;
    // The table of the current language and alphabet is entry 2 x translation index + pass: the analyser's index,
    // which is 0 in every use, and the arc's pass, the alphabet; so no language picks another table than this one.
    const auto rows = word.analizer.GetTranslationTable(word.arc.Pass()).Rows(one[0].grapheme);
    return std::ranges::any_of(rows, [](const CTranslationRow& row) { return row.Letters().size() > 1; }) ? 10 : 0;
}

/// Inside a number, a pair of brackets is a broken digit.
int ParenthesisCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    static constexpr CGridSet Rounds = "0 6 9"_graphemes, Lefts = "( | I l l1"_graphemes,
                              Rights = ") | I l 1"_graphemes;
    const bool hasBracket = two[0].grapheme == GraphemeLeftParenthesis || two[1].grapheme == GraphemeRightParenthesis;
    const bool isBrokenDigit =
        hasBracket && Rounds.Has(one[0].grapheme) && Lefts.Has(two[0].grapheme) && Rights.Has(two[1].grapheme);
    const auto isInNumber = [](const CStretch& side) {
        return IsModel(side.variant, ModelClass::Number) && IsDeepInBody(side);
    };
    return isBrokenDigit && isInNumber(one) && isInNumber(two) ? 5 : 0;
}

int PseudoLigatureCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    const bool areFused =
        two[0].piece->rightCut == CutLocation::Irregular && two[1].piece->leftCut == CutLocation::Irregular;
    return areFused && LigatureGraphemes.Has(one[0].grapheme) ? 3 : 0;
}

/// A tall letter of two stems whose first one has the flag of a one is a number.
// Tall is against `mainHeight`: the letter height `height` that the line is sure of where that is known, the line's
// estimate where it is 0, against which every such letter would count as tall. Taken against `height`, a Fraktur
// line reads "ſinn" as "fliin" (2205 lines, 4272 errors become 4275), and a book page's "born 11 May", read
// "born n May", becomes "born ii May".
int TwoStem1Compare(const CBoundWord& word, const CStretch& one, const CStretch& two) {
    if (!HasTwoStems(BestGrapheme(one[0])) || one[0].piece->height <= word.arc.mainHeight ||
        BestGrapheme(two[0]) != GraphemeOne || !StickGraphemes.Has(BestGrapheme(two[1])))
        return 0;
    return PieceHas(two[0], OneConfirmed) ? -12 : -4;
}

int RomeIISansserifCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    const bool areTwinStems =
        BestGrapheme(two[0]) == BestGrapheme(two[1]) && CapitalIStickGraphemes.Has(BestGrapheme(two[0]));
    return areTwinStems && BestGrapheme(one[0]) == GraphemeDoubleStick && IsModel(two.variant, ModelClass::RomeNumbers)
               ? -4
               : 0;
}

/// An L with a gap in it is a stick and a full stop.
int CapitalLCompare(const CBoundWord&, const CStretch& one, const CStretch& two) {
    const bool isBrokenL = one[0].grapheme == "L"_grapheme && PieceHas(one[0], SpansGap) && !one.variant.IsConfirmed();
    return isBrokenL && StickLikeGraphemes.Has(two[0].grapheme) && two[1].grapheme == GraphemePeriod ? -2 : 0;
}

constexpr CNamedRule<SplitRule> Splits[] = {
    {"TwoStemCompare", TwoStemCompare},
    {"LiUCompare", LiUCompare},
    {"CuttedLRusCompare", CuttedLRusCompare},
    {"CuttedSlashCompare", CuttedSlashCompare},
    {"CldCompare", CldCompare},
    {"RnmCompare", RnmCompare},
    {"DiaeresisCompare", DiaeresisCompare},
    {"SuspiciousMergeCompare", SuspiciousMergeCompare},
    {"CuttedColonCompare", CuttedColonCompare},
    {"FilteredPunctCompare", FilteredPunctCompare},
    {"UkrainainFlexCompare", UkrainainFlexCompare},
    {"CuttedLigatureCompare", CuttedLigatureCompare},
    {"ParenthesisCompare", ParenthesisCompare},
    {"PseudoLigatureCompare", PseudoLigatureCompare},
    {"TwoStem1Compare", TwoStem1Compare},
    {"RomeIISansserifCompare", RomeIISansserifCompare},
    {"CapitalLCompare", CapitalLCompare},
};

}  // namespace

constinit const CRuleTable<SplitRule> ShapeSplits = Splits;

}  // namespace Draveth::ComparatorRules
