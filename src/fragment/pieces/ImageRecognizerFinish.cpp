// The last touches to a piece's readings, and its summary for context analysis.

#include "classify/omnifont/OmnifontPatterns.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/StickReadings.h"

namespace Draveth {
namespace {

int16_t ToShort(int value) {
    CVX_ASSERT(value >= INT16_MIN && value <= INT16_MAX);
    return static_cast<int16_t>(value);
}

/// The variant number of the pattern behind a reading. A user pattern is a single pattern, known by its number alone,
/// so a reading of the user patterns alone names variant 0; a reading that a classifier's pattern backs as well names
/// that pattern's variant, the omnifont one before the raster and the contour ones.
uint16_t PatternVariantOf(const CRecVariant& reading) {
    const std::pair<RecVariantFlag, const CClassifierMatch*> blocks[] = {
        {RVF_Omnifont, &reading.omnifont}, {RVF_Raster, &reading.raster}, {RVF_Contour, &reading.contour}};
    for (const auto& [flag, match] : blocks)
        if (reading.Has(flag))
            return static_cast<uint16_t>(match->pattern);
    return 0;
}

}  // namespace

void CImageRecognizer::FinishResult() {
    SummarizeReadings();
    if (HasImage()) {
        SummarizeGeometry();
        AddUnknownReading();
        ResolveStickReadings();
        summary.flags.Set(LetterPieceFlag::Reliable, IsReliablePiece());
    }
    SetConfidenceLevels();
}

void CImageRecognizer::SummarizeReadings() {
    using enum LetterPieceFlag;
    const auto confirmations = summary.flags & Cvx::CFlags{OneConfirmed, CommaConfirmed};
    summary = {};
    summary.startPosition = ToShort(From().index);
    summary.endPosition = ToShort(To().index);
    summary.bestGrapheme = BestGrapheme();
    summary.bestWeight = ToShort(BestWeight());
    summary.secondGrapheme = second.grapheme;
    summary.secondConfidence = second.weight;
    summary.secondPattern = second.cache.pattern;
    // The letter records written out name the variant of the pattern behind each letter, as the text writer's
    // account of them asks, and the piece summary is where the writer finds it.
    summary.secondPatternVariant = PatternVariantOf(second);
    summary.leftCut = LeftBoundaryKind();
    summary.rightCut = RightBoundaryKind();
    summary.isBaselineNear = From().flags.Has(SplitterFlag::BaselineNear);
    summary.flags = confirmations;
    summary.flags.Set(ResultFinished);
    summary.flags.Set(Confident, IsConfident());
    summary.flags.Set(NoImage, !HasImage());
    summary.flags.Set(Clipped, flags.Has(PieceFlag::Clipped));
    summary.flags.Set(MuchInkCropped, flags.Has(PieceFlag::MuchInkCropped));
    summary.flags.Set(DropCapital, flags.Has(PieceFlag::DropCapital));
}

void CImageRecognizer::SummarizeGeometry() {
    using enum LetterPieceFlag;
    summary.height = ToShort(BaselineRow());
    summary.depth = ToShort(Depth());
    // Space correction splits a bullet off the next word by where the bullet stands: its account reads the signed
    // vertical position of the bullet's piece, which the piece summary holds.
    summary.verticalPosition = ToShort(BaselineRow() - Height());
    summary.upperMark = ToShort(piece.upperMark);
    summary.lowerMark = ToShort(piece.lowerMark);
    summary.rect = SlantedRect();
    summary.flags.Set(HangsFromBaseline, BaselineRow() == 0);
    summary.flags.Set(SpansGap, CountInnerGaps() > 0);
    summary.flags.Set(SpansSeveralGaps, CountInnerGaps() > 1);
    summary.flags.Set(InkCutLeft, From().CrossesInk());
    summary.flags.Set(InkCutRight, To().CrossesInk());
}

Cvx::CShortRect CImageRecognizer::SlantedRect() const {
    Cvx::CRect rect = Rect();
    if (const Cvx::rational slant = Line().GetSlant(); slant != 0) {
        // The rectangle is read as the letter's place on the page: the boxes of the words written out, and the
        // spans of erased underlines and strokes that it is matched against, through the page columns below. The
        // shear that set the line upright left the line's row 0 in place and moved every other row by the slant
        // times its distance from row 0, so only that distance undoes it. Measured from the base line instead,
        // every box of the line would lie the slant times the base-line row off its ink (5 columns at a slant of
        // 1/4 with the base line in row 20).
        int left = INT_MAX, right = INT_MIN;
        piece.image.ForEachRun([&](int y, CRun run) {
            const auto shift =
                static_cast<int>(Cvx::RoundDiv(-int64_t{rect.top + y} * slant.Numerator(), slant.Denominator()));
            left = std::min(left, run.start + shift);
            right = std::max(right, run.end + shift);
        });
        // A piece with an image has ink in some row. Only a cut made without the ink check could give a blank one,
        // and none does on a slanted line: not on the 56000 slanted pieces of the 184 book pages, nor on awkward ones.
        CVX_ASSERT(left < right);
        rect = {rect.left + left, rect.top, rect.left + right, rect.bottom};
    }
    // The text writer takes the box as page columns, and a stretched line's origin lies in the stretched page's. A
    // part at page column 500 read stretched to twice its width has its origin at 1000: a letter 20 to 40 columns
    // in lies at page columns 510 to 520, where the origin plus the columns gives 1020 to 1040, so its word would be
    // written 510 columns right of its ink, past the end of its own line, and would meet no erased span there.
    const int left = std::max(Line().PageColumn(rect.left), 0);
    return {ToShort(left), ToShort(rect.top), ToShort(std::max(Line().PageColumn(rect.right), left + 1)),
            ToShort(std::max(rect.bottom, rect.top + 1))};
}

// Every piece may be something that no pattern shows. No parameter set has a rule that would spare a sure reading
// this rival, so every piece with an image gets it.
void CImageRecognizer::AddUnknownReading() {
    if (FindReadingOf(GraphemeUnknown))
        return;
    constexpr int Last = CRecResult::MaxCount - 1;
    int weight = 10;
    if (result.Count() > Last) {
        result.KeepFirst(Last);
        weight = std::min<int>(weight, result[Last - 1].weight);
    } else if (HasReadings()) {
        weight = std::min(weight, result[result.Count() - 1].weight - 1);
    }
    result.InsertAt(MakeReading(GraphemeUnknown, weight, RVF_Synthetic), result.Count());
}

int CImageRecognizer::KeepFirstReadingOf(const CGridSet& graphemes) {
    const auto isMember = [&](const CRecVariant& reading) { return graphemes.Has(reading.grapheme); };
    const int first = static_cast<int>(std::ranges::find_if(result, isMember) - result.begin());
    if (first == result.Count())
        return -1;
    RemoveReadings(first + 1, isMember);
    return first;
}

// A row of sticks stands for every letter with as many stems. Either it or those letters should remain to be tried.
void CImageRecognizer::ResolveStickReadings() {
    for (CRecVariantEntry& reading : result)
        reading.tag = 0;
    const int index = KeepFirstReadingOf(MultiStickGraphemes);
    if (index < 0)
        return;
    const CRecVariant sticks = result[index];
    const auto isCovered = [&](const CRecVariant& reading) {
        return reading.grapheme != sticks.grapheme && MapPairGrapheme(reading.grapheme) == sticks.grapheme;
    };
    for (int i = 0; i < result.Count(); ++i) {
        if (!isCovered(result[i]))
            continue;
        if (CountInnerGaps() < 1 && result[i].weight >= ExcellentWeight)
            return result.RemoveAt(index);
        if (result[i].weight > sticks.weight) {
            CVX_ASSERT(i < index);
            return RemoveReadings(index + 1, isCovered);
        }
        result[i].tag = 1;
    }
}

bool CImageRecognizer::IsReliablePiece() const {
    if (!HasReadings())
        return false;
    const CRecVariant& best = result[0];
    if ((second.grapheme != 0 && second.grapheme != best.grapheme) || !best.flags.HasAll({RVF_Omnifont, RVF_Raster}))
        return false;
    if (result.Count() > 1 && result[1].Has(RVF_Raster) && result[1].raster.distance <= best.raster.distance)
        return false;
    // Two accounts give this test, and they disagree. This step's names the structural patterns' quality test, of a
    // grapheme with its omnifont and raster distances, but no account of the structural patterns (their services,
    // their sets, their file) has such a test. The omnifont set's own account has one, its distance limits, and
    // names this reading of an image piece as its caller, "with the omnifont and raster distances of its best
    // variant". The test is built once, where its owner's account puts it, and called here.
    return fragment->PatternSets().omnifont->PassesDistanceLimits(best.grapheme, best.omnifont.distance,
                                                                  best.raster.distance);
}

void CImageRecognizer::SetConfidenceLevels() {
    for (CRecVariant& reading : result) {
        reading.firstConfidence = reading.secondConfidence = CRecVariant::MaxConfidenceLevel;
        // Past the weights below 15 come two caps side by side, each under its own condition: the second level's for
        // a weight below 35, and the first level's for a raised or lowered reading of any weight from 15 on.
        if (reading.grapheme == GraphemeUnknown || reading.weight < 15)
            reading.firstConfidence = 1;
        else if (reading.IsShifted())
            reading.firstConfidence = 2;
        if (reading.weight >= 15 && reading.weight < 35)
            reading.secondConfidence = 1;
    }
}

}  // namespace Draveth
