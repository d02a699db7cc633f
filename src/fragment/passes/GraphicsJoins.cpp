/*
 * Lowers the weights of pieces that were joined across a speck, so that reading the speck as a
 * character of its own can compete with skipping it. The penalty comes from the graphics pieces
 * that leave the same splitter.
 */
#include "fragment/passes/GraphicsJoins.h"

#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {
namespace {

constexpr CGridSet StopGraphemes = ". , : ;"_graphemes;
constexpr CGridSet DigitShapes = "01 1 2 3 4 5 6 7 8 9"_graphemes;

/// Whether the speck would make sense before the piece: a sign before a digit, or a dot before another.
bool BelongsBefore(Grapheme speck, Grapheme piece) {
    const bool isFigure = FigureGraphemes.Has(speck);
    if (DigitShapes.Has(piece))
        return isFigure || speck == "'"_grapheme || speck == GraphemeHyphen;
    return isFigure && (piece == GraphemePeriod || piece == GraphemeComma);
}

int SkippingPenalty(const CImageRecognizer& piece) {
    if (piece.To().IsEnd() && piece.result.HasAnyOf(StopGraphemes))
        return 30;
    // The weight is that of the best speck, but any speck that fits raises the margin.
    int speckWeight = 0, margin = 1;
    for (const CImageRecognizer& speck : piece.From().Pieces()) {
        if (!speck.IsGraphics())
            continue;
        speckWeight = std::max(speckWeight, speck.BestWeight());
        if (BelongsBefore(speck.BestGrapheme(), piece.BestGrapheme()))
            margin = 10;
    }
    // Skipping costs the speck's own shortfall plus the margin: a fitting speck of weight 60 gives
    // the highest weight less 50.
    return speckWeight > 10 ? MaxVariantWeight - speckWeight + margin : 0;
}

}  // namespace

void AdjustGraphicsJoinedPieces(const CImageSplitter& splitter) {
    for (CImageRecognizer& piece : splitter.Pieces())
        if (piece.flags.Has(PieceFlag::GraphicsJoined))
            piece.result.AddToWeights(-SkippingPenalty(piece));
}

}  // namespace Draveth
