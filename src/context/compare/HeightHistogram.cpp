#include "context/compare/HeightHistogram.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/BoundWord.h"
#include "context/compare/VariantTerms.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

using Cvx::rational;

/// The height of capitals over that of small letters.
rational AscenderRatio(GraphicsType script, CLineTypeFlags lineType) {
    if (script == GraphicsType::Armenian)
        return {175, 100};
    return {lineType.Has(LineType::Typewriter) ? 135 : 145, 100};
}

int SmallHeightOf(int capitalHeight, rational ascenderRatio) {
    return (capitalHeight / ascenderRatio).RoundHalfUp();
}

/// A word that can be read all in one case may have been given that case by the very height in question. A word can
/// be read all small when each of its letters has a small or caseless candidate, as its case class says.
bool IsCaseTrustworthy(const CContextFragment& word) {
    const CContextVariant& variant = word.Best();
    const auto canBeAll = [&](int caseMask) {
        return variant.EachLetterHasCandidateIn(0, variant.LetterCount(),
                                                CaseMaskLetters[caseMask | CaseMask::Caseless]);
    };
    return (word.mainHeight != 0 || variant.IsSmallCapitals()) && !canBeAll(CaseMask::Small) &&
           !canBeAll(CaseMask::Capital);
}

/// How far below the assumed base line the letter really stands, where its shape tells.
int BaselineError(const CLetterPiece& piece, const CGeometryList& geometries) {
    if (geometries.AllBottomZonesAre(Zones::Base))
        return piece.depth;
    const bool hasFoot =
        piece.lowerMark != CLetterPiece::NotMeasured && geometries.AllSecondBottomZonesAre(Zones::Base);
    return hasFoot ? piece.lowerMark : 0;
}

/// Falls from 1 to 0 as the excess grows to `scale`.
rational Falloff(rational excess, rational scale) {
    return std::max<rational>(0, 1 - std::max<rational>(0, excess) / scale);
}

}  // namespace

Cvx::CPtr<CHeightHistogram> CHeightHistogram::Clone() const {
    auto copy = Cvx::MakeObject<CHeightHistogram>();
    copy->bins = bins;
    copy->lastLine = lastLine;
    copy->clusters = clusters;
    return copy;
}

void CHeightHistogram::AddVariant(const CContextFragment& word, CLineTypeFlags lineType) {
    const CContextVariant& variant = word.Best();
    if (variant.flags.Has(VariantFlag::DigitAlternative))
        return;
    const CContextAnalizer& analizer = variant.model->Analizer();
    const CTranslationTable& table = analizer.GetTranslationTable(word.Pass());
    // The line's language is the one that the words read so far on the line have settled on. A word reaches that
    // record of the line beside the line itself, with the languages read lately, the size of recent words and the
    // line's histogram; here it is the reading state, whose language gives way only to a run of words in another. So
    // the first Armenian words after Latin text still count as Latin, and the page's histogram is aged with the same
    // language when the state starts on a line.
    const LanguageId language = word.LiveState().language;
    const rational ratio = AscenderRatio(language ? GetLanguageGraphicsType(language) : GraphicsType::None, lineType);
    const bool byLetters = IsCaseTrustworthy(word);
    for (const int i : variant.StepStarts()) {
        const CContextLetter& letter = variant[i];
        const CLetterPiece& piece = *letter.piece;
        // Only a piece read well enough to be a letter at all tells the height: the zones of a bad reading's letter
        // are those of a letter that may not be there, so its best reading must reach the least usable weight, 30.
        // The test is meant for the piece record's size value, but that slot holds a user pattern, not a size:
        // - the piece record keeps, after the second reading's grapheme and weight, `secondPattern`, which the
        //   recognition arc's summary copies from the 32-bit pattern field of the arc's second reading;
        // - the second reading (the arc's `second`) is the reading the character recogniser keeps as its best so
        //   far, which the heaviest reading of the user patterns replaces when it weighs more;
        // - a user-pattern reading carries the pattern that matched, its number in that field (from 1 up) and the
        //   pattern itself in its list entry's tag; where no user pattern matched the field stays 0.
        // So "at least 30" there can only ask whether a user pattern matched. Asked that, the test leaves the
        // histogram empty on every page read without trained patterns, and no line learns its letters' height: the
        // 184 pages of the books read 0.72% of their characters wrong instead of 0.66% (words 2.06% instead of 1.98%;
        // 16 pages worse, 5 better), a typewritten book 8.14% instead of 7.89%, and of the rendered pages Armenian
        // 5.11% instead of 2.92% (at 150 dpi 2.19% instead of 0%), Armenian italic 2.19% instead of 0.73% and small
        // capitals 4.64% instead of 0%.
        if (PieceHas(letter, LetterPieceFlag::DropCapital) || IsShifted(letter) || piece.bestWeight < UsableWeight)
            continue;
        CGeometryList geometries;
        if (byLetters)
            GetTranslationGeometries(table, letter.grapheme, variant.GetLetters(i), false, variant.IsSmallCapitals(),
                                     geometries);
        else
            GetGeometriesForLetterSet(table, letter.grapheme, analizer.Alphabet(word.Pass()).letters,
                                      variant.IsSmallCapitals(), geometries);
        const int error = BaselineError(piece, geometries);
        AddTopHeight(piece.height + error + GetMargin(word), geometries, ratio);
        if (piece.upperMark != CLetterPiece::NotMeasured)
            AddSecondTopHeight(piece.upperMark + error, geometries, ratio);
    }
}

void CHeightHistogram::AddTopHeight(int height, const CGeometryList& geometries, rational ascenderRatio) {
    if (geometries.AllTopZonesAre(Zones::XHeight)) {
        AddHeight(height, 500);
    } else if (geometries.AllTopZonesAre(Zones::Capital)) {
        AddHeight(SmallHeightOf(height, ascenderRatio), 200);
    } else if (geometries.AnyTopZoneIs(Zones::XHeight) && geometries.AnyTopZoneIs(Zones::Capital)) {
        AddHeight(height, 100);
        AddHeight(SmallHeightOf(height, ascenderRatio), 100);
    }
}

void CHeightHistogram::AddSecondTopHeight(int height, const CGeometryList& geometries, rational ascenderRatio) {
    if (geometries.AllSecondTopZonesAre(Zones::XHeight)) {
        AddHeight(height, 250);
    } else if (geometries.AllSecondTopZonesAre(Zones::Capital)) {
        AddHeight(SmallHeightOf(height, ascenderRatio), 100);
    } else if (geometries.AllSecondTopZonesAreEither(Zones::XHeight, Zones::Capital)) {
        AddHeight(height, 50);
        AddHeight(SmallHeightOf(height, ascenderRatio), 50);
    }
}

void CHeightHistogram::AddHeight(int height, int weight) {
    if (height <= 0)
        return;
    if (height >= bins.size())
        bins.resize(height + 1);
    bins[height] += weight;
    clusters.reset();
}

void CHeightHistogram::AgeForFragment(const CLineSize& line, GraphicsType script) {
    CVX_ASSERT(line.height >= 1);
    if ((line.type ^ lastLine.type).HasAny({LineType::BlockKind2, LineType::BlockKind3})) {
        bins.clear();
    } else if (GetMainHeight() > 0) {
        const int weight = GetClusters().mainWeight;
        const int remaining = (std::min(weight, 1500) * Similarity(line, script)).Round();
        Decay(weight, std::max(remaining, std::min(weight, 50)));
    }
    clusters.reset();
    lastLine = line;
}

// A line of capitals reports their height as its own, so that reading of it is tried as well.
rational CHeightHistogram::Similarity(const CLineSize& line, GraphicsType script) const {
    CVX_ASSERT(lastLine.height >= 1);
    const int smallHeight = SmallHeightOf(line.height, AscenderRatio(script, line.type));
    const int jump = std::min(std::abs(lastLine.height - smallHeight), std::abs(lastLine.height - line.height));
    const int tolerance = std::max(1, Cvx::RoundDiv(lastLine.height, 10));
    const rational byHeight = Falloff({jump - tolerance, lastLine.height}, {15, 100});
    if (line.position == 0 || lastLine.position == 0)
        return byHeight;
    const rational change = (lastLine.position - line.position).Abs() / line.position;
    return byHeight * Falloff(change - rational(1, 10), {1, 10});
}

void CHeightHistogram::Decay(int oldWeight, int newWeight) {
    CVX_ASSERT(oldWeight >= newWeight);
    Cvx::CheckOrThrow(oldWeight != 0, Cvx::ERR_DIVIDE_ZERO);
    // In 64 bits: bins grow undecayed while the clusters are ambiguous, and 3000 small letters of one height (1.5M)
    // times a new weight of 1500 pass 2^31.
    for (int& bin : bins)
        bin = static_cast<int>(Cvx::RoundHalfUpDiv(int64_t{bin} * newWeight, oldWeight));
    while (!bins.empty() && bins.back() == 0)
        bins.pop_back();
}

CHeightClusters CHeightHistogram::GetClusters() const {
    if (!clusters)
        clusters = FindClusters();
    return *clusters;
}

CHeightClusters CHeightHistogram::FindClusters() const {
    const CWindow main = FindDensestWindow(1, bins.size());
    if (main.weight == 0)
        return {};
    const CWindow lower = FindDensestWindow(1, main.from), higher = FindDensestWindow(main.to, bins.size());
    const CWindow& second = higher.weight > lower.weight ? higher : lower;
    CVX_ASSERT(second.weight <= main.weight);
    if (second.weight == 0)
        return {MeanHeight(main), main.weight, 0, false};
    return {MeanHeight(main), main.weight, MeanHeight(second), main.weight - second.weight <= main.weight / 6};
}

CHeightHistogram::CWindow CHeightHistogram::FindDensestWindow(int from, int to) const {
    CVX_ASSERT(from >= 1 && to <= std::ssize(bins));
    CWindow densest;
    for (int start = from; start < to; start++) {
        const int end = std::min(start + std::max(2, Cvx::RoundHalfUpDiv(start, 5)), to);
        const int weight = std::accumulate(bins.begin() + start, bins.begin() + end, 0);
        if (weight > densest.weight)
            densest = {start, end, weight};
    }
    return densest;
}

int CHeightHistogram::MeanHeight(const CWindow& window) const {
    // In 64 bits: while the heights stay ambiguous nothing ages them, and over a large page of small print the heights
    // times their weights pass 2^31.
    CVX_ASSERT(window.weight > 0);
    int64_t moment = 0;
    for (int height = window.from; height < window.to; height++)
        moment += int64_t{height} * bins[height];
    return static_cast<int>(Cvx::RoundDiv(moment, window.weight));
}

}  // namespace Draveth
