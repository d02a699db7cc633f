#include "context/compare/GeometryAnalyzer.h"

#include <algorithm>
#include <climits>

#include "classify/omnifont/OmnifontPatterns.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/compare/BoundWord.h"
#include "context/compare/HeightHistogram.h"
#include "context/compare/VariantTerms.h"
#include "context/search/PathStep.h"
#include "fragment/FragmentServices.h"
#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"

namespace Draveth {
namespace {

constexpr int SmallDropCapitalCost = 10;

IndexMark MarkOf(const CContextLetter& letter) {
    return IndexMarkOf(IndexMarksOf(letter.Reading()));
}

CMeasuredGeometry Measure(const CLetterPiece& piece) {
    return {piece.height, piece.depth, piece.upperMark, piece.lowerMark, piece.isBaselineNear, piece.rect};
}

/// How far below the assumed base line the piece stands if it has this geometry.
int BaselineShift(const CLetterPiece& piece, const TranslationGeometry& geometry) {
    int shift = 0;
    if (geometry.bottom == Zones::Base)
        shift = piece.depth;
    else if (piece.lowerMark != CLetterPiece::NotMeasured && geometry.secondBottom == Zones::Base)
        shift = piece.lowerMark;
    return piece.isBaselineNear ? std::min(shift, 0) : shift;
}

/// The tops are counted from the letter's own foot, so that a wrong base line is not held against it twice.
CMeasuredGeometry MeasureAs(const CContextLetter& letter, const TranslationGeometry& geometry) {
    CMeasuredGeometry measured = Measure(*letter.piece);
    // A raised or lowered reading is judged by its piece as measured: neither shifted to its foot nor given stand-ins.
    if (IsShifted(letter))
        return measured;
    if (letter.grapheme == "O1"_grapheme) {
        if (measured.secondTop == CMeasuredGeometry::Unknown)
            measured.secondTop = measured.top;
        if (measured.secondBottom == CMeasuredGeometry::Unknown)
            measured.secondBottom = measured.bottom;
    }
    const int shift = BaselineShift(*letter.piece, geometry);
    measured.top = static_cast<int16_t>(measured.top + shift);
    if (measured.secondTop != CMeasuredGeometry::Unknown)
        measured.secondTop = static_cast<int16_t>(measured.secondTop + shift);
    return measured;
}

}  // namespace

CGeometryAnalyzer::CGeometryAnalyzer(const CContextVariant& variant, int letterHeight, CLineTypeFlags lineType)
    : variant(variant),
      table(variant.model->Analizer().GetTranslationTable(variant.model->Pass())),
      letterHeight(letterHeight),
      lineType(lineType) {
    CVX_ASSERT(letterHeight > 0);
}

int CGeometryAnalyzer::Evaluate() const {
    int sum = 0;
    for (int i = 0; i < variant.LetterCount(); i++)
        sum += LetterCost(i, variant.GetLetters(i));
    return sum;
}

int CGeometryAnalyzer::EvaluateLocal() const {
    if (variant.LetterCount() == 0)
        return 0;
    const auto geometriesAt = [&](int i) {
        const bool isAtEdge = i == variant.bodyStart || i == variant.bodyEnd - 1;
        return GeometriesOf(i, variant.GetLetters(i), isAtEdge ? Unknowns::Judge : Unknowns::Skip);
    };
    int sum = 0;
    CGeometryList previous = geometriesAt(0);
    for (int left = 0, right; (right = variant.NextPathLetter(left)) >= 0; left = right) {
        CGeometryList current = geometriesAt(right);
        sum += PairCost(left, previous, right, current);
        previous = std::move(current);
    }
    return sum / letterHeight;
}

int CGeometryAnalyzer::EvaluateLetter(int index, Letter letter) const {
    return LetterCost(index, {&letter, 1});
}

int CGeometryAnalyzer::EvaluateLetterInContext(int index, Letter letter) const {
    const CGeometryList own = GeometriesOf(index, {&letter, 1});
    int previous = index - 1;
    while (previous >= 0 && variant[previous].piece == variant[index].piece)
        previous--;
    int sum = 0;
    if (previous >= 0)
        sum += PairCost(previous, GeometriesOf(previous, variant.GetLetters(previous)), index, own);
    if (const int next = variant.NextPathLetter(index); next >= 0)
        sum += PairCost(index, own, next, GeometriesOf(next, variant.GetLetters(next)));
    return sum / letterHeight;
}

Cvx::CFastArray<Letter, 32> CGeometryAnalyzer::FittingLetters(int index) const {
    Cvx::CFastArray<Letter, 32> best;
    int lowestCost = INT_MAX;
    for (Letter letter : variant.GetLetters(index)) {
        const int cost = EvaluateLetter(index, letter) + EvaluateLetterInContext(index, letter);
        if (cost < lowestCost)
            best.clear();
        if (cost <= lowestCost)
            best.push_back(letter);
        lowestCost = std::min(lowestCost, cost);
    }
    return best;
}

CGeometryList CGeometryAnalyzer::GeometriesOf(int index, LetterView letters, Unknowns unknowns) const {
    CGeometryList geometries;
    const CContextLetter& position = variant[index];
    const bool isUnknown = position.grapheme == GraphemeUnknown;
    // The piece's summary sets 0x0002 where the piece has no image, and leaves its heights and rectangle 0 with it,
    // so the list is taken where the bit is clear. Taken where it is set, the geometry judged no letter with an image
    // and the books read 1.69% of letters and 5.43% of words wrong against 0.47% and 1.51% (all 184 pages: 1.71% and
    // 5.44% against 0.66% and 1.99%; 172 of them change).
    if (!HasImage(position) || PieceHas(position, LetterPieceFlag::DropCapital) ||
        (isUnknown && unknowns == Unknowns::Skip))
        return geometries;
    const bool digitMode = variant.flags.Has(VariantFlag::DigitAlternative);
    for (const Letter letter : letters) {
        if (isUnknown)
            AddUsualGeometries(letter, geometries);
        else if (const TranslationGeometry* special = FindSpecialGeometry(index, letter))
            geometries.push_back(special);
        else
            geometries.push_back(
                &GetTranslationGeometry(table, position.grapheme, letter, digitMode, variant.IsSmallCapitals()));
    }
    geometries.RemoveDuplicates();
    return geometries;
}

const TranslationGeometry* CGeometryAnalyzer::FindSpecialGeometry(int index, Letter letter) const {
    const CLetterPiece& piece = *variant[index].piece;
    switch (variant[index].grapheme) {
        case "p"_grapheme:
            if ((letter != "p"_letter && letter != "_р"_letter) || variant.IsSmallCapitals())
                return nullptr;
            return piece.upperMark != CLetterPiece::NotMeasured ? &Geometries::PWithLetterHeight
                                                                : &Geometries::PWithoutLetterHeight;
        case "TM"_grapheme:
            return -3 * piece.depth <= letterHeight ? &Geometries::TrademarkHigh : &Geometries::Unknown;
        case "Й"_grapheme:
            return letter == "_Й"_letter && lineType.Has(LineType::DraftPrinter) ? &Geometries::ShortIWithBreve
                                                                                 : nullptr;
        default:
            return nullptr;
    }
}

void CGeometryAnalyzer::AddUsualGeometries(Letter letter, CGeometryList& geometries) const {
    CGridSet graphemes;
    if (letter != LetterUnknown)
        if (const COmnifontPatterns* patterns = IFragmentServices::Current().GetPatternSets(lineType).omnifont)
            patterns->GetGraphemes(graphemes);
    GetGeometriesForLetter(table, graphemes, letter, variant.IsSmallCapitals(), geometries);
}

int CGeometryAnalyzer::LetterCost(int index, LetterView letters) const {
    const CContextLetter& letter = variant[index];
    if (PieceHas(letter, LetterPieceFlag::DropCapital))
        return Tongara::LinguisticSmallLetters.HasAll(letters) ? SmallDropCapitalCost : 0;
    const CGeometryList geometries = GeometriesOf(index, letters);
    if (geometries.empty())
        return 0;
    int cost = INT_MAX;
    for (const TranslationGeometry* geometry : geometries)
        cost = std::min(cost, CGeometryDescription::LetterCost(*geometry, MarkOf(letter), MeasureAs(letter, *geometry),
                                                               letterHeight));
    return cost / letterHeight;
}

int CGeometryAnalyzer::PairCost(int left, const CGeometryList& leftGeometries, int right,
                                const CGeometryList& rightGeometries) const {
    if (leftGeometries.empty() || rightGeometries.empty())
        return 0;
    const CContextLetter &a = variant[left], &b = variant[right];
    const CMeasuredGeometry measuredA = Measure(*a.piece), measuredB = Measure(*b.piece);
    int cost = INT_MAX;
    for (const TranslationGeometry* geometryA : leftGeometries) {
        for (const TranslationGeometry* geometryB : rightGeometries) {
            cost = std::min(cost, CGeometryDescription::PairCost(*geometryA, MarkOf(a), measuredA, *geometryB,
                                                                 MarkOf(b), measuredB, letterHeight));
            if (cost == 0)
                return 0;
        }
    }
    return cost;
}

// The stored penalty is for a word without a main height of its own, judged against the line's likelier height; a word
// with one is judged by its geometry in its bonuses. Recognition gives a word its main height, the line's estimate
// where it has no sure one, before its variants are weighed, so a recognised word keeps the penalty it has.
void CContextFragment::GetGeometryPenalty(CContextVariant& variant) const {
    if (variant.flags.Has(VariantFlag::GeometryPenaltyKnown))
        return;
    variant.flags.Set(VariantFlag::GeometryPenaltyKnown);
    if (mainHeight != 0)
        return;
    const int likelyHeight = initialState.lineHeights->GetMainHeight();
    if (likelyHeight != 0 && likelyHeight > GetMargin(*this))
        variant.geometryPenalty = -CGeometryAnalyzer(variant, likelyHeight - GetMargin(*this), LineFlags()).Evaluate();
}

}  // namespace Draveth
