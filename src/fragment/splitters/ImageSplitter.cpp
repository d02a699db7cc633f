#include "fragment/splitters/ImageSplitter.h"

#include "fragment/LineFragment.h"
#include "line/Line.h"

namespace Draveth {
namespace {

uint32_t splitterCount = 0;

/// A piece is worth no more than the best piece after it.
int ArcValue(const CImageRecognizer& piece) {
    const CImageSplitter& target = piece.To();
    return target.IsEnd() ? piece.BestWeight() : std::min(piece.BestWeight(), target.BestOutQuality());
}

/// An open, whole piece read as an ordinary character with at least this weight.
bool IsPlainPiece(const CImageRecognizer& piece, int minWeight) {
    return piece.IsOpen() && piece.BestWeight() >= minWeight && !piece.IsBestShifted() &&
           !piece.flags.Has(PieceFlag::Clipped);
}

}  // namespace

CImageSplitter::CImageSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment)
    : maxAspect(CLineFragment::MaxAspect),
      fragment(fragment),
      bound(bound),
      reachBound(bound),
      serial(++splitterCount),
      lineHeight(bound.Line().Height()),
      baseline(baseline),
      baselineX(fragment.Position().baseColumn),
      expectedQuality(fragment.State().ExpectedQuality()) {
    fragment.ChargeSplitter();
    flags.Set(SplitterFlag::SpaceSure, Line().Description().flags.Has(LineFlag::SingleWord));
    flags.Set(SplitterFlag::BaselineNear, baselineX >= 0 && RightEdge() - baselineX <= 5 * lineHeight);
}

void CImageSplitter::SetSpaceMark(bool sure) {
    flags.Set(SplitterFlag::SpaceMark);
    if (sure)
        flags.Set(SplitterFlag::SpaceSure);
}

void CImageSplitter::SetStrongSpaceMark(bool sure) {
    flags.Set(SplitterFlag::StrongSpaceMark);
    if (sure)
        flags.Set(SplitterFlag::SpaceSure);
}

void CImageSplitter::ClearSpaceMarks() {
    flags.Clear({SplitterFlag::SpaceMark, SplitterFlag::StrongSpaceMark, SplitterFlag::SpaceSure});
}

void CImageSplitter::GenerateArcs() {
    if (IsEnd())
        return;
    const CutOrder order = Cut().Compare(fragment.EndBound());
    if (order == CutOrder::Same)
        return MakeEnd();
    CVX_ASSERT(order == CutOrder::Left);

    PrepareCut();
    ReuseArcs();
    if (fragment.IsOverMemoryLimit())
        return fragment.TruncateGraph();
    GenerateMoreCuts1();
    AddOpenBoundArcs();
    GenerateMoreCuts2();
    fragment.CountGeneratedArcs(ArcCount());
}

void CImageSplitter::PrepareCut() {
    const CRLEBound& end = fragment.EndBound();
    cutWidth = Span();
    widestRightEdge = RightEdge();
    window.RaiseNextLower(RightEdge());
    window.LowerNextUpper(end.Left());
    window.RaiseCleanLower(std::min(end.Left(), RightEdge() + Line().MinGap()));
    window.RaiseCleanLower(LeftEdge());
    window.LowerCleanUpper(end.Right());
}

bool CImageSplitter::WantsMoreCuts() const {
    return !fragment.IsOverMemoryLimit() || !fragment.IsFinished();
}

bool CImageSplitter::AcceptArc(CGLDArc& arc) {
    auto& piece = static_cast<CImageRecognizer&>(arc);
    piece.Recognize(RivalPieces::Allowed);
    EvaluateArc(piece);
    if (piece.IsSettled() || !IsCompetitive(piece))
        return false;
    piece.To().OnIncomingArc(piece);
    return true;
}

bool CImageSplitter::IsCompetitive(const CImageRecognizer& piece) const {
    const DivisionKind kind = piece.To().GetCutKind();
    if (kind == DivisionKind::Fixed)
        return true;
    const bool strict = fragment.Flags().Has(FragmentFlag::StrictAcceptance);
    if (strict && piece.BestWeight() < WeakWeight)
        return false;
    return kind == DivisionKind::Clean || piece.BestWeight() >= bestPathValue - (strict ? 10 : 15);
}

std::unique_ptr<CImageRecognizer> CImageSplitter::MakeMergedArc(const CImageRecognizer& left,
                                                                const CImageRecognizer& right) {
    CVX_ASSERT(left.Target() == right.Owner());
    return GetArcTo(right.To(), false);
}

void CImageSplitter::EvaluateArc(CImageRecognizer& piece) {
    bestOutQuality = std::max(bestOutQuality, piece.BestWeight());
    if (piece.IsSettled() || piece.flags.Has(PieceFlag::GraphicsJoined))
        return;
    if (piece.HasReadings() && !piece.IsBestShifted() && IsUnwantedPiece(piece))
        return piece.Reject();
    if (!IsPlainPiece(piece, UsableWeight) || window.IsClosed())
        return;
    if (piece.IsConfident())
        OnConfidentPiece(piece);
    if (!window.IsClosed())
        OnUsablePiece(piece);
}

void CImageSplitter::OnArcAccepted(CGLDArc& arc) {
    const auto& piece = static_cast<CImageRecognizer&>(arc);
    const CImageSplitter& target = piece.To();
    bestPathValue = std::max(bestPathValue, ArcValue(piece));
    if (!IsPlainPiece(piece, GoodWeight) || piece.flags.Has(PieceFlag::GraphicsJoined) ||
        target.flags.Has(SplitterFlag::MergedWider) || window.IsClosed())
        return;
    if (target.IsEnd())
        return OnAcceptedAtEnd(piece);
    if (target.bestOutQuality >= GoodWeight)
        OnAcceptedBeforeGood(piece);
    for (const CImageRecognizer& next : target.Pieces())
        if (IsPlainPiece(next, GoodWeight) && !window.IsClosed())
            OnAcceptedPair(piece, next);
}

void CImageSplitter::OnIncomingArc(const CImageRecognizer& piece) {
    if (piece.BestWeight() <= bestInQuality)
        return;
    bestInQuality = piece.BestWeight();
    // In page columns: the base-line column is carried on to the next part of the line, which measures its own
    // columns against it in page columns. A part at page column 500 read stretched to twice its width has its
    // origin at 1000: a base-line piece 20 columns in lies at page column 510, where the origin plus the column gives
    // 1020, and the next part, at page column 560, would find its base line measured 460 columns to its right: a
    // sixth of that would let its base line jump by up to half a letter at its first piece, where 50 columns allow 8.
    const int x = Line().PageColumn(LeftEdge());
    if (piece.IsBaselinePiece())
        return FollowBaseline(piece, x);
    const CImageSplitter& owner = piece.From();
    baseline = owner.baseline;
    baselineX = piece.BestWeight() >= ExcellentWeight ? x : owner.baselineX;
    flags.Set(SplitterFlag::BaselineNear, owner.flags.Has(SplitterFlag::BaselineNear));
}

// The estimate moves to the bottom of the piece, but no faster than a base line can slope.
void CImageSplitter::FollowBaseline(const CImageRecognizer& piece, int x) {
    const CImageSplitter& owner = piece.From();
    // The first gap's end stands in for a column not yet measured, so it is taken in the same page columns as x.
    const int lastMeasured = owner.baselineX >= 0 ? owner.baselineX : Line().PageColumn(Line().GetGap(0).end);
    const int maxMove = std::min(lineHeight / 2, std::abs(x - lastMeasured) / 6);
    baseline = owner.baseline + std::clamp(piece.Depth(), -maxMove, maxMove);
    baselineX = x;
    flags.Set(SplitterFlag::BaselineNear);
}

void CImageSplitter::AddArcTo(CImageSplitter& target, bool marked) {
    if (State() != VertexState::Created || IsEnd() || fragment.IsOverMemoryLimit())
        return;
    auto piece = GetArcTo(target, true);
    if (!piece)
        return JoinVertex(target, JoinReason::Blank);
    if (piece->IsGraphics())
        JoinVertex(target, JoinReason::Graphics);
    if (marked) {
        piece->flags.Set(PieceFlag::Marked);
        piece->flags.Clear(PieceFlag::MuchInkCropped);
    }
    AddPiece(std::move(piece), target);
}

void CImageSplitter::AddPiece(std::unique_ptr<CImageRecognizer> newPiece, CImageSplitter& target) {
    // A piece marked as added belongs to a vertex, and a new one belongs to none.
    CVX_ASSERT(!newPiece->flags.Has(PieceFlag::Added));
    if (!MarkAdded(*newPiece))
        return;
    CImageRecognizer& piece = AddArc(std::move(newPiece), target);
    piece.Prerecognize(target.GetCutKind() != DivisionKind::ThroughInk);
    EvaluateArc(piece);
    CVX_ASSERT(piece.Target() == &target);
}

void CImageSplitter::AddPiece(CImageRecognizer& piece, const CImageSplitter& target) {
    if (piece.flags.Has(PieceFlag::Added))
        CVX_ASSERT(piece.Owner() != nullptr);
    else if (!MarkAdded(piece))
        return;
    CVX_ASSERT(piece.Target() == &target);
}

bool CImageSplitter::MarkAdded(CImageRecognizer& piece) const {
    piece.flags.Set(PieceFlag::Added);
    // The arc's minimum height is the line's letter height that its piece image carries: a piece is judged as wide
    // against the larger of that and its own height.
    const int height = std::max(piece.Height(), piece.LetterHeight());
    return maxAspect.Numerator() * height >= piece.Width() * maxAspect.Denominator();
}

// Splitters whose cuts cross this one are passed over like those left of it.
CImageSplitter* CImageSplitter::FirstSuccessorNotLeftOf(const CRLEBound& cut, CutOrder& order) const {
    for (CImageSplitter& splitter : CVertexRange<CImageSplitter>(Next())) {
        order = splitter.Cut().Compare(cut);
        if (order == CutOrder::Same || order == CutOrder::Right)
            return &splitter;
    }
    order = CutOrder::Right;
    return nullptr;
}

CImageSplitter* CImageSplitter::FindSuccessor(const CRLEBound& cut) const {
    CutOrder order{};
    CImageSplitter* splitter = FirstSuccessorNotLeftOf(cut, order);
    return order == CutOrder::Same ? splitter : nullptr;
}

CImageSplitter& CImageSplitter::InsertSuccessor(std::unique_ptr<CImageSplitter> candidate) {
    CutOrder order{};
    CImageSplitter* splitter = FirstSuccessorNotLeftOf(candidate->Cut(), order);
    return order == CutOrder::Same ? *splitter : Graph()->Insert(std::move(candidate), splitter);
}

void CImageSplitter::JoinVertex(CImageSplitter& target, JoinReason reason) {
    target.EnsureState(VertexState::Generated);
    MergeWith(target, reason == JoinReason::Graphics);
}

void CImageSplitter::MergeWith(const CImageSplitter& other, bool overGraphics) {
    if (fragment.IsOverMemoryLimit() || (overGraphics && other.IsEnd()))
        return;
    const int ownCount = ArcCount();
    MergeArcs(other);
    for (int i = ownCount; overGraphics && i < ArcCount(); ++i) {
        // One speck may be skipped on the way to a piece, two in a row may not.
        CImageRecognizer& piece = PieceAt(i);
        if (piece.flags.Has(PieceFlag::GraphicsJoined))
            piece.Reject();
        piece.flags.Set(PieceFlag::GraphicsJoined);
    }
    if (reachBound.Cut().Compare(other.reachBound.Cut()) == CutOrder::Left) {
        reachBound = other.reachBound;
        flags.Set(SplitterFlag::MergedWider);
    }
    bestOutQuality = std::max(bestOutQuality, other.bestOutQuality);
    bestPathValue = std::max(bestPathValue, other.bestPathValue);
    bestInQuality = std::max(bestInQuality, other.bestInQuality);
    if (!overGraphics) {
        extraWidth = std::max(extraWidth, other.extraWidth + other.RightEdge() - RightEdge());
        cutWidth = std::max(cutWidth, other.cutWidth);
        widestRightEdge = std::max(widestRightEdge, other.widestRightEdge);
    }
    MergeWindow(other, overGraphics);
}

void CImageSplitter::MergeWindow(const CImageSplitter& other, bool overGraphics) {
    if (State() != VertexState::Created) {
        window.RaiseNextLower(RightEdge());
        window.LowerNextUpper(RightEdge());
        return;
    }
    if (!overGraphics)
        window.RaiseNextLower(other.window.NextCutRange().lower);
    window.RaiseCleanLower(other.window.CleanCutRange().lower);
    window.ExtendTo(other.window);
}

}  // namespace Draveth
