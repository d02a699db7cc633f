#include "fragment/splitters/RasterImageSplitter.h"

#include "fragment/FragmentServices.h"
#include "fragment/RasterLineFragment.h"
#include "fragment/pieces/OpenBoundRecognizer.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "line/Line.h"

namespace Draveth {

CRasterImageSplitter::CRasterImageSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment)
    : CImageSplitter(bound, baseline, fragment) {
    CVX_ASSERT(dynamic_cast<const CRasterLineFragment*>(&fragment) && LeftEdge() <= fragment.EndBound().Left());
}

const CGap& CRasterImageSplitter::Gap(int gapIndex) const {
    return Line().GetGap(gapIndex);
}

int CRasterImageSplitter::LastGap() const {
    return static_cast<const CRasterLineFragment&>(Fragment()).LastGap();
}

int CRasterImageSplitter::EndColumn() const {
    return std::min(Fragment().EndBound().Left(), Fragment().EndBound().Right());
}

CGraphicBounds CRasterImageSplitter::CutAtColumn(int x) const {
    CGraphicBounds cut = Bound();
    cut.AdvanceTo(x);
    return cut;
}

CGraphicBounds CRasterImageSplitter::CutAtGap(int gapIndex) const {
    CGraphicBounds cut = Bound();
    cut.SetColumn(gapIndex);
    return cut;
}

CGraphicBounds CRasterImageSplitter::CutAtEnd() const {
    CGraphicBounds cut = Bound();
    cut.MoveTo(Fragment().EndBound());
    return cut;
}

void CRasterImageSplitter::PrepareCut() {
    CImageSplitter::PrepareCut();
    window.RaiseNextLower(RightEdge() + 1);
}

std::unique_ptr<CImageRecognizer> CRasterImageSplitter::MakePiece(CMetricImage image,
                                                                  const CGraphicBounds& leftCut) const {
    return std::make_unique<CRasterImageRecognizer>(std::move(image), Fragment(), leftCut);
}

std::unique_ptr<CImageRecognizer> CRasterImageSplitter::GetArcTo(const CImageSplitter& target, bool allowEmpty) {
    CMetricImage image = Bound().MakePieceImage(target.Bound(), Baseline(), allowEmpty);
    if (image.IsEmpty()) {
        CVX_ASSERT(allowEmpty);
        return nullptr;
    }
    return MakePiece(std::move(image), Bound());
}

std::unique_ptr<CImageRecognizer> CRasterImageSplitter::CreateEmptyArc() {
    return MakePiece({}, Bound());
}

std::unique_ptr<CImageRecognizer> CRasterImageSplitter::MakeMergedArc(const CImageRecognizer& left,
                                                                      const CImageRecognizer& right) {
    CVX_ASSERT(left.Target() == right.Owner());
    // Two neighbouring pieces always span ink: a span without any is cut as a blank piece, not an empty one.
    CMetricImage image = left.From().Bound().MakePieceImage(right.To().Bound(), Baseline(), false);
    CVX_ASSERT(!image.IsEmpty());
    // What was clipped off the halves should not come back with the whole.
    const Cvx::CRect halves = left.Rect().Union(right.Rect());
    const bool clipped = (image.rect.top < halves.top || image.rect.bottom > halves.bottom) &&
                         image.CutDetachedParts(Line().Image().Height(), true);
    CVX_ASSERT(!image.IsEmpty());
    auto merged = MakePiece(std::move(image), static_cast<const CRasterImageRecognizer&>(left).LeftCut());
    merged->flags.Set(PieceFlag::Clipped, clipped);
    merged->flags |= left.flags & PieceFlag::GraphicsJoined;
    return merged;
}

bool CRasterImageSplitter::HasEquivalentArc(const CGLDArc& arc, const CGLDVertex& target) const {
    const Cvx::CRect& rect = static_cast<const CImageRecognizer&>(arc).Rect();
    return Pieces().Find([&](const CImageRecognizer& own) { return own.Target() == &target && own.Rect() == rect; });
}

CImageRecognizer* CRasterImageSplitter::FindPiece(const Cvx::CRect& rect, const CRLEBound& rightCut) const {
    return Pieces().Find([&](const CImageRecognizer& piece) {
        return piece.Rect() == rect && piece.To().Cut().Compare(rightCut) == CutOrder::Same;
    });
}

// The window may have narrowed since the piece was made; then it is not worth a full recognition.
bool CRasterImageSplitter::AcceptArc(CGLDArc& arc) {
    const auto& piece = static_cast<CImageRecognizer&>(arc);
    const bool isTrusted = piece.IsConfident() && !piece.flags.HasAll({PieceFlag::Clipped, PieceFlag::Marked});
    const Grapheme best = piece.BestGrapheme();
    if (isTrusted)
        return CImageSplitter::AcceptArc(arc);
    // Only a piece that is not trusted on its own is let through for its user shape, which must then be one we know.
    CVX_ASSERT(!IsUserGrapheme(best) || IsValidGrapheme(best));
    if (!IsUserGrapheme(best) && !LigatureGraphemes.Has(best) && !IsInsideWindow(piece))
        return false;
    return CImageSplitter::AcceptArc(arc);
}

bool CRasterImageSplitter::IsInsideWindow(const CImageRecognizer& piece) const {
    const CImageSplitter& target = piece.To();
    return window.NextCutRange().Contains(target.LeftEdge()) &&
           (!target.CrossesInk() || window.CleanCutRange().Contains(target.LeftEdge()));
}

void CRasterImageSplitter::AddCut(const CGraphicBounds& bound, bool marked) {
    const CRLEBound& cut = bound.Cut();
    if (!Fragment().Contains(cut))
        return;
    const CutOrder order = Cut().Compare(cut);
    if (order == CutOrder::Same)
        return;
    CVX_ASSERT(order == CutOrder::Left);

    if (!Fragment().Flags().Has(FragmentFlag::Hasty)) {
        CImageRecognizer* known = Pieces().Find([&](const CImageRecognizer& piece) {
            return piece.Width() == cut.Left() - RightEdge() && piece.To().Cut().Compare(cut) == CutOrder::Same;
        });
        if (known)
            return AddPiece(*known, FindOrCreateSuccessor(bound, marked));
    }
    if (cut.CrossesInk() && (IsSameJoint(cut) || IsNearConfidentCut(cut)))
        return;
    AddArcTo(FindOrCreateSuccessor(bound, marked), marked);
}

// Two cuts through one joint between letters are alternatives, with no character between them.
bool CRasterImageSplitter::IsSameJoint(const CRLEBound& cut) const {
    if (!CrossesInk() || 3 * (cut.Left() - RightEdge()) > LineHeight())
        return false;
    const int own = Line().CutFinder().FindNearestCutIndex(LeftEdge(), false);
    const int other = Line().CutFinder().FindNearestCutIndex(cut.Left(), false);
    const auto& records = Line().CutFinder().Cuts();
    return own >= 0 && other >= 0 && records[own].group == records[other].group;
}

bool CRasterImageSplitter::IsNearConfidentCut(const CRLEBound& cut) const {
    const int tolerance = std::max(Cvx::RoundDiv(LineHeight(), 20), 1);
    return Pieces().Find([&](const CImageRecognizer& piece) {
        return !piece.flags.Has(PieceFlag::Clipped) && piece.IsConfident() && cut.IsNear(piece.To().Cut(), tolerance);
    });
}

CImageSplitter& CRasterImageSplitter::FindOrCreateSuccessor(const CGraphicBounds& cut, bool marked) {
    if (CImageSplitter* existing = FindSuccessor(cut.Cut()))
        return *existing;
    CImageSplitter& successor = InsertSuccessor(CreateSuccessor(cut));
    successor.flags.Set(SplitterFlag::Marked, marked);
    return successor;
}

CImageRecognizer& CRasterImageSplitter::AddArcToCut(const CGraphicBounds& cut) {
    CVX_ASSERT(Cut().Compare(cut.Cut()) == CutOrder::Left);
    CImageSplitter& target = FindOrCreateSuccessor(cut);
    return AddArc(GetArcTo(target, false), target);
}

CImageRecognizer* CRasterImageSplitter::AddFallbackArcTo(int x) {
    return WantsMoreCuts() ? &AddArcToCut(x >= EndColumn() ? CutAtEnd() : CutAtColumn(x)) : nullptr;
}

void CRasterImageSplitter::JoinVertex(CImageSplitter& target, JoinReason reason) {
    if (flags.Has(SplitterFlag::Marked) && CrossesInk())
        return;
    if (reason == JoinReason::Tail || (!CrossesInk() && !target.CrossesInk()) ||
        (GetCutKind() == DivisionKind::Fixed && target.GetCutKind() == DivisionKind::Fixed))
        CImageSplitter::JoinVertex(target, reason);
}

void CRasterImageSplitter::ReuseArcs() {
    if (Fragment().IsOverMemoryLimit() || !Fragment().EarlierFragment())
        return;
    for (const CImageSplitter& twin : Fragment().EarlierFragment()->Splitters()) {
        if (twin.Cut().Compare(Cut()) != CutOrder::Same)
            continue;
        ReuseArcsOf(twin);
        // Pieces that start at this cut may have moved to a splitter that swallowed it.
        for (const CImageSplitter* before = twin.PrevSplitter(); before; before = before->PrevSplitter())
            if (before->flags.Has(SplitterFlag::MergedWider) && before->ReachBound().Cut().Right() >= LeftEdge())
                ReuseArcsOf(*before);
        return;
    }
}

void CRasterImageSplitter::ReuseArcsOf(const CImageSplitter& earlier) {
    for (const auto& piece : earlier.Arcs<CRasterImageRecognizer>()) {
        if (!piece.HasImage() || !piece.flags.Has(PieceFlag::Added) || piece.flags.Has(PieceFlag::GraphicsJoined) ||
            piece.CompareLeftCut(*this) != CutOrder::Same)
            continue;
        const CImageSplitter& oldTarget = piece.To();
        // The old piece leads to a splitter of the old graph, so a twin here is known by its rectangle and end cut.
        if (Cut().Compare(oldTarget.Cut()) != CutOrder::Left || FindPiece(piece.Rect(), oldTarget.Cut()))
            continue;
        std::unique_ptr<CRasterImageRecognizer> copy = piece.TakeOver(Fragment());
        // Every reading but the unknown one is kept: the later graph's finish gives the piece that one afresh, below
        // the readings as they then stand.
        copy->RemoveUnknownReading();
        CImageSplitter& target = FindOrCreateSuccessor(oldTarget.Bound(), oldTarget.flags.Has(SplitterFlag::Marked));
        EvaluateArc(AddArc(std::move(copy), target));
    }
}

void CRasterImageSplitter::AddOpenBoundArcs() {
    if (!Fragment().Flags().Has(FragmentFlag::OpenBound) || IsEnd() || window.CleanCutRange().IsEmpty())
        return;
    CCache* cache = Fragment().UserPatterns();
    if (!cache)
        return;
    const int limit = BestOutQuality() <= 40 ? window.NextCutRange().upper : window.CleanCutRange().upper;
    COpenBoundRecognizer recognizer(*this, *cache, window.CleanCutRange().lower - RightEdge(), limit - RightEdge());
    recognizer.Run();
    for (int i = 0; i < recognizer.GetResultCount(); ++i) {
        auto piece = recognizer.TakeResult(i);
        if (!piece)
            continue;
        const CGraphicBounds& cut = recognizer.GetResultCut(i);
        // The whole piece up to that cut deserves a try beside the clipped one.
        if (piece->flags.Has(PieceFlag::Clipped))
            AddCut(cut, true);
        // When the piece up to that cut is no character, the cut joins this splitter to its target; a target that
        // ends the fragment makes this splitter an end too, and clears its arcs. An end holds no arcs: the walk
        // never looks at them, and the next join into this splitter would fail on them.
        if (IsEnd())
            return;
        CImageSplitter& target = FindOrCreateSuccessor(cut, true);
        if (CImageRecognizer* known = FindPiece(piece->Rect(), cut.Cut()))
            AddPiece(*known, target);
        else
            AddPiece(std::move(piece), target);
    }
}

}  // namespace Draveth
