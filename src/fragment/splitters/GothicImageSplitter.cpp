/*
 * Sets the cut window for blackletter and vetoes readings that scraps of neighbouring letters can
 * imitate. PrepareCut limits the next cut by the widest piece and by the first open gap within the
 * look-ahead. EvaluateArc then asks IsUnwantedPiece about unshifted readings, and a vetoed piece
 * is rejected before it reaches the handlers that could narrow the window.
 */
#include "fragment/splitters/GothicImageSplitter.h"

#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {
namespace {

constexpr CGridSet GothicFtStGraphemes = "g_ft g_st"_graphemes;
constexpr CGridSet GothicLCGraphemes = "g_l g_c"_graphemes;

bool CutsThroughLetter(CutLocation location) {
    return location == CutLocation::FullHeight || location == CutLocation::TopAndBottom ||
           location == CutLocation::Scattered;
}

}  // namespace

CGothicImageSplitter::CGothicImageSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment)
    : CProportionalSplitter(bound, baseline, fragment) {
    // This splitter has a walk of its own over the records, not the second-pass splitter's.
    nearestRecordAlone = false;
}

std::unique_ptr<CRasterImageSplitter> CGothicImageSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return std::make_unique<CGothicImageSplitter>(cut, Baseline(), Fragment());
}

void CGothicImageSplitter::PrepareCut() {
    CRasterImageSplitter::PrepareCut();
    maxPieceWidth = Cvx::CeilDiv(LineHeight() * 12, 5);
    ComputeLookAhead();
    // Slightly overlapping neighbours still count as open: at a line height of 30 an overlap of 2
    // columns passes and one of 3 does not.
    const int open = FindGap([&](const CGap& gap) { return gap.end - gap.start > -(LineHeight() / 10); });
    if (open != NoGap && open <= lookAheadGap)
        window.LowerCleanUpper(Gap(open).start);
    window.LowerNextUpper(RightEdge() + maxPieceWidth);
}

bool CGothicImageSplitter::IsUnwantedPiece(const CImageRecognizer& piece) const {
    const Grapheme best = piece.BestGrapheme();
    if (piece.To().CrossesInk() && DotPunctuationGraphemes.Has(best))
        return true;
    // Agreement of both readings overrides the vetoes below, but not the one on dots above.
    if (piece.BestWeight() > 0 && piece.SecondGrapheme() == best && piece.SecondConfidence() >= UsableWeight)
        return false;
    if (piece.TouchesInkCut() && GothicLCGraphemes.Has(best))
        return CutsThroughLetter(piece.LeftBoundaryKind()) || CutsThroughLetter(piece.RightBoundaryKind());
    return piece.CountInnerGaps() >= 1 && GothicFtStGraphemes.Has(best);
}

}  // namespace Draveth
