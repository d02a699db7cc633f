/*
 * Narrows the columns in which the next cut may fall as the first reading finds good pieces.
 * PrepareCut sets the starting window; the handlers, called as pieces are judged and accepted, run
 * the inherited handler first and then move the ends of that same window. Raising takes a maximum
 * and lowering a minimum, so a looser limit from a later piece cannot undo a tighter one.
 */
#include "fragment/splitters/FirstPassSplitter.h"

#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/translation/GridMap.h"

namespace Draveth {
namespace {

bool IsSurelySeparate(const CImageRecognizer& piece) {
    return piece.BestWeight() >= ExcellentWeight &&
           (SplitGraphemes2.Has(piece.BestGrapheme()) ||
            (piece.IsConfident() && SplitGraphemes1.Has(piece.SecondGrapheme())));
}

}  // namespace

CFirstPassSplitter::CFirstPassSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment)
    : CItalicSplitter(bound, baseline, fragment) {
    allowUncleanCuts = false;
    maxAspect = fragment.FirstPassAspect();
}

std::unique_ptr<CRasterImageSplitter> CFirstPassSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return std::make_unique<CFirstPassSplitter>(cut, Baseline(), Fragment());
}

void CFirstPassSplitter::PrepareCut() {
    CItalicSplitter::PrepareCut();
    const int minWidth = Fragment().MinPieceWidth();
    // Capped at the line's end so that a narrow last piece stays possible: with the right edge at
    // 100, a minimum width of 6 and the end at 103, the limit is 103, not 106.
    window.RaiseLower(std::min(Fragment().EndBound().Left(), RightEdge() + minWidth), CrossesInk());
    // A cut through ink must leave a minimum width before the gap too: a gap starting at 140 with
    // a minimum of 6 gives 134.
    if (const int gap = FindOverlapGapAfter(); gap != NoGap)
        window.LowerCleanUpper(Gap(gap).start - minWidth);
}

bool CFirstPassSplitter::IsUnwantedPiece(const CImageRecognizer& piece) const {
    return (piece.To().CrossesInk() && DotPunctuationGraphemes.Has(piece.BestGrapheme())) ||
           CItalicSplitter::IsUnwantedPiece(piece);
}

void CFirstPassSplitter::OnConfidentPiece(const CImageRecognizer& piece) {
    CItalicSplitter::OnConfidentPiece(piece);
    if (window.IsClosed())
        return;
    const Grapheme shape = piece.SecondGrapheme();
    const CPieceEnd end = EndOf(piece);
    if (!end.crossesInk && OpenGraphemes1.Has(shape))
        window.LowerNextUpper(end.left + LineHeight() / 3);
    if (!Fragment().Flags().Has(FragmentFlag::StrictAcceptance))
        return;
    window.RaiseNextLower(end.left);
    // A stick may be the first stem of a wider letter, so the upper end stays open.
    if (StickGraphemes.Has(shape))
        return;
    if (!end.crossesInk)
        window.LowerCleanUpper(end.left);
    // For merged shapes both ends meet here, the window closes and EvaluateArc skips
    // OnUsablePiece. Others leave three quarters of their width: 20 columns ending at 100 give
    // 115.
    window.LowerNextUpper(end.left + (MergedGraphemes1.Has(shape) ? 0 : 3 * piece.Width() / 4));
}

bool HasSeveralReadings(const CGridMap& letterMap, Grapheme grapheme) {
    return letterMap.Strings(grapheme).Count() > 1 || LigatureGraphemes.Has(grapheme);
}

void CFirstPassSplitter::OnUsablePiece(const CImageRecognizer& piece) {
    CItalicSplitter::OnUsablePiece(piece);
    const int weight = piece.BestWeight();
    const Grapheme best = piece.BestGrapheme();
    const CPieceEnd end = EndOf(piece);
    // The splitter's own expected quality is the mean weight of the readings chosen so far on the line.
    const bool isBelowPar = weight < GoodWeight && ExpectedQuality() - weight >= 15;
    // Below GoodWeight, a mean of 80 drops a weight of 65 but not 66.
    if (window.IsClosed() || weight < UsableWeight || end.crossesInk || isBelowPar ||
        HasSeveralReadings(Fragment().Analyser().GetLetterMapAll(Fragment().Direction()), best))
        return;

    const bool isRounded = RoundedGraphemes2.Has(best);
    const bool isMerged = MergedGraphemes2.Has(best);
    const bool looksWhole = weight >= ExcellentWeight || (weight >= GoodWeight && !isMerged) ||
                            (!CrossesInk() && (isRounded || OpenGraphemes2.Has(best)));
    if (looksWhole && !IsDoubtfulReading(piece, false))
        window.RaiseCleanLower(end.Nearest());
    // The limits below bind all cuts, so they are not drawn from a piece that itself starts at a
    // cut through ink.
    if (CrossesInk())
        return;
    if (isMerged)
        window.LowerNextUpper(end.left + end.slack);
    if (isRounded)
        CloseBehindRoundLetter(piece, end.left + end.slack);
}

void CFirstPassSplitter::OnAcceptedPair(const CImageRecognizer& piece, const CImageRecognizer& next) {
    CItalicSplitter::OnAcceptedPair(piece, next);
    if (window.IsClosed() || TellsNothingOfItsEnd(piece))
        return;
    const Grapheme best = piece.BestGrapheme();
    const CPieceEnd end = EndOf(piece);
    const bool isWhole = !IsDoubtfulReading(piece, true);
    const bool nextIsWhole = BodyGraphemes.Has(next.BestGrapheme());
    if (IsSurelySeparate(piece) && IsSurelySeparate(next)) {
        if (isWhole)
            window.RaiseCleanLower(end.left);
        // If the next piece is no body letter, only cuts through ink are held back.
        window.LowerUpper(end.left, nextIsWhole);
    }
    if (!nextIsWhole)
        return;
    if (isWhole && !MergedGraphemes2.Has(best))
        window.RaiseCleanLower(end.left);
    if (piece.IsConfident() && !MergedGraphemes1.Has(piece.SecondGrapheme()))
        window.RaiseLower(end.left, RoundedGraphemes1.Has(piece.SecondGrapheme()));
    // After a confident rounded shape that raised the lower end for all cuts, this closes the
    // window at the piece's end.
    if (!end.crossesInk || !MonospaceNarrowGraphemes.Has(best))
        window.LowerNextUpper(end.left);
}

}  // namespace Draveth
