// How far the readings of a raster piece are to be trusted.

#include "fragment/LineFragment.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/translation/GridMap.h"

namespace Draveth {
namespace {

/// Letters that are also the halves of others.
constexpr CGridSet SplitNarrowGraphemes = "n r i v"_graphemes;
/// No dictionary can vouch for these. The figure symbols are constant data, ready before this set is made.
const CGridSet SymbolGraphemes =
    "(c) (R) TM Euro $ $1 Pnd ( ) { } [ ] _ -- - + = +- != ~= == <= >= > < >> << . , : ; ;rev ,rev ar_: / \\ ' ` ~ * "
    "\" \"1 ^ # @ ! ar_! !1 ? ?1 ?rev ar_? % %rev -% & &1"_graphemes |
    FigureGraphemes;

void Limit(uint8_t& level, uint8_t limit) {
    level = std::min(level, limit);
}

}  // namespace

void CRasterImageRecognizer::FinishResult() {
    AddDashReading();
    CImageRecognizer::FinishResult();
    if (HasImage())
        KeepFirstReadingOf(StickGraphemes);
    summary.flags.Set(LetterPieceFlag::Strong, IsStrongReading());
    // Wholly right as cuts of one image are compared: right of the owner's or on it in every row.
    summary.flags.Set(LetterPieceFlag::StartsAfterOwner, leftCut.Cut().Compare(From().Cut()) == CutOrder::Right);
    if (flags.Has(PieceFlag::MergeRejected)) {
        summary.flags.Set(LetterPieceFlag::MergeRejected);
        result.AddToWeights(std::min(-2, 53 - BestWeight()));
    }
    const bool hasDictionary = Fragment().Analyser().HasDictionaryProcessor(Fragment().Direction());
    for (CRecVariant& reading : result) {
        // A taught reading is the user's word: no limit lowers its levels, not even those for where the piece stands.
        if (reading.Has(RVF_Taught))
            continue;
        hasDictionary ? LimitConfidenceInWords(reading) : LimitConfidenceWithoutWords(reading);
        if ((To().IsEnd() && To().flags.Has(SplitterFlag::MergedWider)) ||
            summary.flags.Has(LetterPieceFlag::MuchInkCropped))
            Limit(reading.firstConfidence, 2);
        if (reading.Has(RVF_Merge) && summary.flags.Has(LetterPieceFlag::MergeRejected))
            reading.firstConfidence = 2;
    }
    RescaleBestWeight();
    // The search's piece check weighs a chosen reading against the weight that the piece's record holds for it, which
    // nothing else gives: it is the best weight as the piece is finished, after these last changes to the weights, so
    // that the check sees the weights that the search chooses among.
    summary.referenceWeight = static_cast<int16_t>(BestWeight());
}

void CRasterImageRecognizer::AddDashReading() {
    const CRecVariantEntry* hyphen = FindReadingOf(GraphemeHyphen);
    if (!hyphen || !HasImage() || 5 * Width() < 6 * LetterHeight())
        return;
    CRecVariantEntry dash = *hyphen;
    dash.grapheme = GraphemeDash;
    dash.weight += 2;
    result.Add(dash);
}

// A shape that stands for several strings, as "c" does for the Latin and the Cyrillic letter, is never strong: the
// letters of a ligature such as "fi" make one string, and count as one.
bool CRasterImageRecognizer::IsStrongReading() const {
    const Grapheme best = BestGrapheme();
    if (BestWeight() < GoodWeight || flags.Has(PieceFlag::Clipped) ||
        Fragment().Analyser().GetLetterMap(Fragment().Direction()).Strings(best).Count() > 1)
        return false;
    const bool isConfirmed = best == SecondGrapheme() && IsConfident();
    if (BestWeight() >= ExcellentWeight && CountInnerGaps() <= 0 && !TouchesInkCut()) {
        const bool mayBeTwoLetters = isConfirmed ? SmallHMGraphemes.Has(best) || MergedGraphemes1.Has(best)
                                                 : RightStemGraphemes.Has(best) || MergedGraphemes2.Has(best);
        return !mayBeTwoLetters || BestWeight() >= 54;
    }
    return (isConfirmed ? RoundedGraphemes1 : RoundedGraphemes2).Has(best) &&
           (From().GetCutKind() == DivisionKind::Clean || BodyGraphemes.Has(best));
}

bool CRasterImageRecognizer::IsConfirmedComma(const CRecVariant& reading) const {
    return reading.grapheme == GraphemeComma && summary.flags.Has(LetterPieceFlag::CommaConfirmed);
}

void CRasterImageRecognizer::LimitConfidenceWithoutWords(CRecVariant& reading) const {
    const bool isStrong = summary.flags.Has(LetterPieceFlag::Strong) && reading.Has(RVF_Omnifont);
    if (SymbolGraphemes.Has(reading.grapheme) && reading.weight < 54 && !IsConfirmedComma(reading) && !isStrong)
        Limit(reading.firstConfidence, 2);
}

void CRasterImageRecognizer::LimitConfidenceInWords(CRecVariant& reading) const {
    if (summary.flags.Has(LetterPieceFlag::Strong))
        return;
    if (SplitNarrowGraphemes.Has(reading.grapheme))
        return Limit(reading.secondConfidence, 3);
    if (reading.weight >= 54)
        return;
    const bool isUnrivalled = result.Count() == 1 && reading.weight >= 53;
    if (isUnrivalled || (reading.grapheme == SecondGrapheme() && reading.weight >= ExcellentWeight))
        return Limit(reading.secondConfidence, 3);

    Limit(reading.secondConfidence, 2);
    if (reading.weight < BestWeight())
        Limit(reading.firstConfidence, 3);
    if (!SymbolGraphemes.Has(reading.grapheme))
        return;
    if (reading.weight < 35)
        Limit(reading.firstConfidence, 2);
    else if (!IsConfirmedComma(reading))
        Limit(reading.firstConfidence, 3);
}

// A clean, whole piece that only the user patterns have read is better than their weights say.
void CRasterImageRecognizer::RescaleBestWeight() {
    constexpr RecVariantFlags OtherOrigins{RVF_Omnifont, RVF_Raster, RVF_Contour,   RVF_Position,   RVF_Synthetic,
                                           RVF_Merge,    RVF_Accent, RVF_Subscript, RVF_Superscript};
    if (BestWeight() < ExcellentWeight || result[0].flags.HasAny(OtherOrigins) || TouchesInkCut() ||
        CountInnerGaps() > 0 || flags.HasAny({PieceFlag::TakenOver, PieceFlag::GraphicsJoined}))
        return;
    const int penalty = Cvx::CeilDiv((MaxVariantWeight - BestWeight()) * 128, WidthFactor());
    result[0].weight = static_cast<int16_t>(MaxVariantWeight - penalty);
}

}  // namespace Draveth
