#include "fragment/splitters/SecondPassSplitter.h"

#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"
#include "line/Line.h"

namespace Draveth {

CSecondPassSplitter::CSecondPassSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment)
    : CProportionalSplitter(bound, baseline, fragment) {
    allowUncleanCuts = true;
}

std::unique_ptr<CRasterImageSplitter> CSecondPassSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return std::make_unique<CSecondPassSplitter>(cut, Baseline(), Fragment());
}

void CSecondPassSplitter::PrepareCut() {
    CRasterImageSplitter::PrepareCut();
    ComputeMaxPieceWidth();
    ComputeLookAhead();
    if (const int gap = FindGapAfter(0); gap != NoGap)
        window.LowerCleanUpper(Gap(gap).start);
    window.LowerNextUpper(RightEdge() + maxPieceWidth);
}

void CSecondPassSplitter::ComputeMaxPieceWidth() {
    maxPieceWidth = Cvx::RoundDiv(LineHeight() * 55, 20);
}

void CSecondPassSplitter::GenerateMoreCuts1() {
    const int gap = FindGapAfter(0);
    ProposeGaps(gap != NoGap && Gap(gap).start <= RightEdge() + LineHeight() ? gap : NoGap);
}

CGLDArc* CSecondPassSplitter::MakeFallbackArc() {
    if (!WantsMoreCuts())
        return nullptr;
    if (GapIndex() >= LastGap())
        return &AddArcToCut(CutAtEnd());
    int x = Gap(GapIndex() + 1).start;
    if (x > RightEdge() + maxPieceWidth)
        x = std::min(x, RightEdge() + Cvx::CeilDiv(3 * LineHeight(), 2));
    const CGraphicBounds cut = x > EndColumn() ? CutAtGap(lookAheadGap) : CutAtColumn(x);
    if (Cut().Compare(cut.Cut()) == CutOrder::Left)
        return &AddArcToCut(cut);
    // A cut after a matched pattern may wind so far round the ink that its left edge lies more than a piece's width
    // beyond its right edge. On a page of 30-pixel print strewn with specks of 1 to 3 pixels, such a cut ran in front
    // of a speck in its upper rows and 10 columns on in its lower ones, on a line whose small letters are 4 pixels
    // high, and the straight cut 6 columns on crossed it. The fallback then goes past the left edge instead, which
    // lies right of this cut in every row.
    return AddFallbackArcTo(std::max(x, LeftEdge() + 1));
}

void CSecondPassSplitter::OnIncomingArc(const CImageRecognizer& piece) {
    CImageSplitter::OnIncomingArc(piece);
    if (!tailJoined && CutsTailOf(piece)) {
        JoinTail();
        tailJoined = true;
    }
}

bool CSecondPassSplitter::CutsTailOf(const CImageRecognizer& piece) const {
    return piece.BestWeight() >= GoodWeight && TailGraphemes.Has(piece.BestGrapheme()) && LeftEdge() > 0 &&
           RightEdge() < Line().Image().Width() - 1 &&
           Line().CutFinder().SmoothedProfiles().lower[RightEdge()] >= Baseline() + Cvx::RoundDiv(LineHeight(), 10) &&
           Cut().IsStraight();
}

// The next letter may as well start where the rest of the tail ends.
void CSecondPassSplitter::JoinTail() {
    int limit = std::min(Fragment().EndBound().Left(), RightEdge() + LineHeight() / 4 + 1);
    if (GapIndex() + 1 < Line().GapCount())
        limit = std::min<int>(limit, Gap(GapIndex() + 1).start);
    const auto& contour = Line().CutFinder().SmoothedProfiles().lower;
    const int aboveTail = contour[RightEdge()] - std::max(LineHeight() / 6, 1);
    // The limit is the first column not tried: the one added to a quarter of the height leaves exactly that many
    // columns of tail to search, a cut at the end bound's left edge would be the end itself, and at the next gap's
    // start the gap's own cut is proposed anyway.
    for (int x = RightEdge() + 1; x < limit; ++x) {
        if (contour[x] > aboveTail)
            continue;
        const CGraphicBounds cut = CutAtColumn(x);
        // A winding end bound lies partly left of its left edge, so a cut short of the limit may still cross it. Such
        // a cut is neither left nor right of the end, so no successor is found for it and its splitter would be put
        // after the end of the graph.
        if (Fragment().Contains(cut.Cut()))
            JoinVertex(FindOrCreateSuccessor(cut), JoinReason::Tail);
        return;
    }
}

bool CSecondPassSplitter::IsUnwantedPiece(const CImageRecognizer& piece) const {
    if (!piece.TouchesInkCut())
        return false;
    const Grapheme best = piece.BestGrapheme();
    if (CrossesInk() && piece.To().CrossesInk()) {
        if (LowQuoteGraphemes.Has(best))
            return true;
        if (DotPunctuationGraphemes.Has(best) &&
            (piece.LeftBoundaryKind() != CutLocation::Touching || piece.RightBoundaryKind() != CutLocation::Touching))
            return true;
    }
    if (NarrowGraphemes.Has(best) &&
        (piece.LeftBoundaryKind() == CutLocation::FullHeight || piece.RightBoundaryKind() == CutLocation::FullHeight))
        return true;
    return Line().Type().Has(LineType::NoWordSpacing) && NarrowMarkOrBracketGraphemes.Has(best);
}

CSecondPassSplitter::CPieceEnd CSecondPassSplitter::EndOf(const CImageRecognizer& piece) const {
    const CImageSplitter& target = piece.To();
    const bool windsThroughWhite = !target.CrossesInk() && target.WhiteWidth() < 0;
    // The slack is (h + 2) / 5 rounded to nearest as written, the + 2 part of the slack and not a rounding of h / 5.
    return {target.LeftEdge(), target.RightEdge(), target.CrossesInk(),
            windsThroughWhite ? Cvx::RoundDiv(LineHeight() + 2, 5) : 0};
}

int CSecondPassSplitter::InkCutTolerance() const {
    return 2 * Line().CutFinder().GapThreshold();
}

void CSecondPassSplitter::CloseBehindRoundLetter(const CImageRecognizer& piece, int x) {
    window.LowerUpper(x, !IsNarrowCutBeforeGap(piece));
}

void CSecondPassSplitter::OnConfidentPiece(const CImageRecognizer& piece) {
    const Grapheme shape = piece.SecondGrapheme();
    const CPieceEnd end = EndOf(piece);
    if (RoundedGraphemes1.Has(shape)) {
        if (end.crossesInk) {
            window.RaiseNextLower(end.left - InkCutTolerance());
            window.LowerCleanUpper(end.left + InkCutTolerance());
        } else {
            window.RaiseLower(end.Nearest(), piece.CountInnerGaps() < 1 || ArcCount() != 1);
            CloseBehindRoundLetter(piece, end.left + end.slack);
        }
    }
    if (!end.crossesInk && OpenGraphemes1.Has(shape)) {
        window.RaiseLower(end.Nearest(), piece.CountInnerGaps() < 1);
        if (!SmallCVGraphemes.Has(shape))
            window.LowerNextUpper(end.left + LineHeight() / 3);
    }

    const bool endsSurely = !end.crossesInk && !SmallHMGraphemes.Has(shape);
    if (MergedGraphemes1.Has(shape))
        window.LowerNextUpper(end.left + (end.crossesInk ? InkCutTolerance() : end.slack));
    else if (endsSurely)
        window.RaiseCleanLower(end.Nearest());
    if (StemGraphemes1.Has(shape)) {
        if (endsSurely)
            window.RaiseCleanLower(end.left);
        window.LowerNextUpper(end.left + piece.Width());
    }
}

void CSecondPassSplitter::OnUsablePiece(const CImageRecognizer& piece) {
    if (piece.BestWeight() < GoodWeight || piece.TouchesInkCut())
        return;
    const Grapheme best = piece.BestGrapheme();
    const CPieceEnd end = EndOf(piece);
    if (RoundedGraphemes2.Has(best)) {
        window.RaiseCleanLower(end.left);
        CloseBehindRoundLetter(piece, end.left + end.slack);
    } else if (OpenGraphemes2.Has(best) && !IsDoubtfulReading(piece, false)) {
        window.RaiseCleanLower(end.left);
    }
    if (MergedGraphemes2.Has(best))
        window.LowerNextUpper(end.left + end.slack);
}

void CSecondPassSplitter::OnAcceptedAtEnd(const CImageRecognizer& piece) {
    const Grapheme best = piece.BestGrapheme();
    const CPieceEnd end = EndOf(piece);
    if (!MergedGraphemes2.Has(best) && !RightStemGraphemes.Has(best) && !IsDoubtfulReading(piece, true))
        window.RaiseCleanLower(end.left);
    if (piece.IsConfident())
        RuleOutShorterPieces(piece.SecondGrapheme(), end);
}

void CSecondPassSplitter::RuleOutShorterPieces(Grapheme confirmed, const CPieceEnd& end) {
    if (RoundedGraphemes1.Has(confirmed) && !end.CutsOverlap())
        window.RaiseNextLower(end.left);
    else if (!MergedGraphemes1.Has(confirmed) && !SmallHMGraphemes.Has(confirmed))
        window.RaiseCleanLower(end.left);
}

void CSecondPassSplitter::OnAcceptedBeforeGood(const CImageRecognizer& piece) {
    if (TellsNothingOfItsEnd(piece))
        return;
    const Grapheme best = piece.BestGrapheme();
    const CPieceEnd end = EndOf(piece);
    const bool isSure = piece.IsConfident() && RoundedGraphemes1.Has(piece.SecondGrapheme()) && !end.CutsOverlap();
    const bool standsApart = (RoundedGraphemes2.Has(best) || OpenGraphemes2.Has(best)) && end.right > end.left;
    if (!isSure && !standsApart)
        return;
    if (!IsDoubtfulReading(piece, true))
        window.RaiseLower(end.left, isSure);
    CloseBehindRoundLetter(piece, end.left);
}

void CSecondPassSplitter::OnAcceptedPair(const CImageRecognizer& piece, const CImageRecognizer& next) {
    if (TellsNothingOfItsEnd(piece))
        return;
    const CPieceEnd end = EndOf(piece);
    const bool nextIsWhole = (BodyGraphemes.Has(next.BestGrapheme()) && !end.crossesInk) ||
                             (next.IsConfident() && BodyGraphemes.Has(next.SecondGrapheme()));
    if (!nextIsWhole)
        return;
    const Grapheme best = piece.BestGrapheme();
    if (!IsDoubtfulReading(piece, true)) {
        if (!MergedGraphemes2.Has(best) && !RightStemGraphemes.Has(best))
            window.RaiseCleanLower(end.left);
        if (piece.IsConfident())
            RuleOutShorterPieces(piece.SecondGrapheme(), end);
    }
    if (!MonospaceNarrowGraphemes.Has(best))
        window.LowerUpper(end.left, !end.CutsOverlap());
    if (!end.crossesInk)
        window.LowerCleanUpper(end.left);
}

bool CSecondPassSplitter::TellsNothingOfItsEnd(const CImageRecognizer& piece) {
    const Grapheme best = piece.BestGrapheme();
    return NarrowOrMarkGraphemes.Has(best) || (TailGraphemes.Has(best) && piece.To().CrossesInk());
}

bool CSecondPassSplitter::IsDoubtfulReading(const CImageRecognizer& piece, bool strict) {
    const CRecVariant& best = piece.result[0];
    const auto omnifontBelow = [&](int weight) { return !best.Has(RVF_Omnifont) || best.omnifont.weight < weight; };
    return (SmallMNDGraphemes.Has(best.grapheme) && (!strict || omnifontBelow(GoodWeight))) ||
           (ArchStemGraphemes.Has(best.grapheme) && 10 * piece.Height() >= 11 * piece.LetterHeight()) ||
           (WideStemGraphemes.Has(best.grapheme) && omnifontBelow(WeakWeight));
}

// A hairline gap with a wider one just behind it may be a break inside the letter.
bool CSecondPassSplitter::IsNarrowCutBeforeGap(const CImageRecognizer& piece) const {
    const CImageSplitter& target = piece.To();
    if (piece.flags.Has(PieceFlag::Marked) || target.CrossesInk() || target.WhiteWidth() >= LineHeight() / 8 ||
        target.GapIndex() + 1 >= Line().GapCount())
        return false;
    const CGap& next = Gap(target.GapIndex() + 1);
    return next.start - target.RightEdge() < LineHeight() / 3 &&
           target.WhiteWidth() <= std::max(next.end - next.start, 0);
}

}  // namespace Draveth
