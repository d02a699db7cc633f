/*
 * Adapts the second-pass search to leaning letters by moving two limits: the window of allowed
 * cuts and the index of the last gap tried. PrepareCut and ComputeLookAhead start by drawing both
 * in to a near gap. LookBeyond then lets the search go one gap further when a piece is a sliver or
 * a splitter is joined, while OnConfidentPiece and OnUsablePiece narrow the window around ends
 * that good readings support. These overrides run the base class first and refine what it has set.
 */
#include "fragment/splitters/ItalicSplitter.h"

#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {
namespace {

/// Narrow, and either hardly read or read as something that any part of a letter resembles.
bool IsSliver(const CImageRecognizer& piece) {
    const Grapheme best = piece.BestGrapheme();
    return 100 * piece.Width() / std::max(piece.LetterHeight(), piece.Height()) < 50 &&
           (piece.BestWeight() < 40 || FigureOrDotGraphemes.Has(best) || StickGraphemes.Has(best));
}

/// Whether a piece cut out of ink on both sides is just a stroke that links two letters.
bool IsLinkingStroke(const CImageRecognizer& piece) {
    const Grapheme best = piece.BestGrapheme();
    if (SlashGraphemes.Has(best) && piece.Height() < piece.LetterHeight())
        return true;
    // With a letter height of 30, a hyphen up to 10 wide counts as a link, and so does a figure or
    // stroke up to 24 high.
    if (best == GraphemeHyphen)
        return 3 * piece.Width() <= piece.LetterHeight();
    return FigureOrStrokeGraphemes.Has(best) && 5 * piece.Height() <= 4 * piece.LetterHeight();
}

}  // namespace

std::unique_ptr<CRasterImageSplitter> CItalicSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return std::make_unique<CItalicSplitter>(cut, Baseline(), Fragment());
}

int CItalicSplitter::FindOverlapGapAfter() const {
    // Negative widths are overlaps: at a line height of 40, a gap of -4 still counts and one of -5
    // does not.
    return FindGap([&](const CGap& gap) { return 10 * (gap.end - gap.start) >= -LineHeight(); });
}

void CItalicSplitter::PrepareCut() {
    CSecondPassSplitter::PrepareCut();
    if (const int gap = FindOverlapGapAfter(); gap != NoGap)
        window.LowerUpper(Gap(gap).start, CrossesInk());
}

void CItalicSplitter::ComputeLookAhead() {
    CSecondPassSplitter::ComputeLookAhead();
    if (const int gap = CrossesInk() ? FindOverlapGapAfter() : FindGapAfter(0); gap != NoGap)
        lookAheadGap = std::min(lookAheadGap, gap);
}

void CItalicSplitter::LookBeyond(const CImageSplitter& target) {
    const int gap = target.GapIndex();
    // Only a clean cut at or past the present limit moves it, and by one gap at a time, so a
    // sliver that ends earlier changes nothing.
    if (!target.CrossesInk() && gap >= lookAheadGap && Gap(gap).kind != GapKind::NarrowInsideWord)
        lookAheadGap = std::min(lookAheadGap + 1, LastGap());
}

void CItalicSplitter::EvaluateArc(CImageRecognizer& piece) {
    if (IsSliver(piece))
        LookBeyond(piece.To());
    CSecondPassSplitter::EvaluateArc(piece);
}

void CItalicSplitter::JoinVertex(CImageSplitter& target, JoinReason reason) {
    LookBeyond(target);
    CSecondPassSplitter::JoinVertex(target, reason);
}

bool CItalicSplitter::IsUnwantedPiece(const CImageRecognizer& piece) const {
    const Grapheme best = piece.BestGrapheme();
    const bool endsInInk = piece.To().CrossesInk();
    return (CrossesInk() && endsInInk && IsLinkingStroke(piece)) ||
           (endsInInk && DotPunctuationGraphemes.Has(best) && piece.RightBoundaryKind() != CutLocation::Touching) ||
           (piece.TouchesInkCut() && LowQuoteGraphemes.Has(best)) || CSecondPassSplitter::IsUnwantedPiece(piece);
}

void CItalicSplitter::OnConfidentPiece(const CImageRecognizer& piece) {
    CSecondPassSplitter::OnConfidentPiece(piece);
    const Grapheme shape = piece.SecondGrapheme();
    // An h or m shape moves the limit only if its weight is good. Of the pieces that end in ink
    // only stems do, and one from a user pattern needs the good weight too.
    const bool isSure = piece.SecondConfidence() >= GoodWeight;
    if (window.IsClosed() || (SmallHMGraphemes.Has(shape) && !isSure))
        return;
    const CPieceEnd end = EndOf(piece);
    if (!end.crossesInk)
        window.RaiseCleanLower(end.Nearest());
    else if (StemGraphemes1.Has(shape) && (isSure || !piece.flags.Has(PieceFlag::Marked)))
        window.RaiseCleanLower(end.left - InkCutTolerance());
}

void CItalicSplitter::OnUsablePiece(const CImageRecognizer& piece) {
    CSecondPassSplitter::OnUsablePiece(piece);
    if (window.IsClosed() || piece.BestWeight() < GoodWeight)
        return;
    const Grapheme best = piece.BestGrapheme();
    const CPieceEnd end = EndOf(piece);
    const bool isWhole = !IsDoubtfulReading(piece, false);
    const bool isRounded = RoundedGraphemes2.Has(best);
    const bool isMerged = MergedGraphemes2.Has(best);

    // A whole rounded letter that ends at column 120, with a tolerance of 3, keeps the clean range
    // within 117 to 123. A reading that is only merged sets just the upper end, so shorter cuts
    // remain possible.
    if (end.crossesInk) {
        if (isRounded && isWhole)
            window.RaiseCleanLower(end.left - InkCutTolerance());
        if (isRounded || isMerged)
            window.LowerCleanUpper(end.left + InkCutTolerance());
    } else {
        const bool isOpen = OpenGraphemes2.Has(best);
        if (isWhole && (isRounded || isOpen || (!isMerged && !RightStemGraphemes.Has(best))))
            window.RaiseCleanLower(end.left);
        if (isMerged)
            window.LowerNextUpper(end.left + end.slack);
        if (isRounded)
            CloseBehindRoundLetter(piece, end.left + end.slack);
        if (isOpen)
            window.LowerNextUpper(end.left + LineHeight() / 3);
    }
    // Leaves room for one more part as wide as this piece: a stem 12 wide that ends at 140 sets
    // the limit at 152.
    if (StemGraphemes2.Has(best))
        window.LowerUpper(end.left + piece.Width(), !end.crossesInk);
}

}  // namespace Draveth
