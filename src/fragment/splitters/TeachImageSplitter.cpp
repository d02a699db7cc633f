#include "fragment/splitters/TeachImageSplitter.h"

#include <algorithm>

#include "classify/user/Cache.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "fragment/splitters/TrainingResult.h"
#include "grapheme/substitution/CompoundGraphemeTable.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

bool IsTaught(const CImageRecognizer& piece) {
    return piece.HasReadings() && piece.result[0].Has(RVF_Taught);
}

/// Only the user's word and the user's patterns tell the style.
bool HasKnownStyle(const CImageRecognizer& piece) {
    return piece.HasReadings() && piece.result[0].flags.HasAny({RVF_Cache, RVF_Taught});
}

bool IsKnownItalic(const CImageRecognizer& piece) {
    return HasKnownStyle(piece) && (piece.result[0].style & RVS_Italic) != 0;
}

/// Whether `whole` goes on behind `part` and reads about as well, as a compound of which `part`'s reading is one side.
/// Both start at this splitter, yet the shorter piece may read as the right side: a stroke before the letter that the
/// cut left out of it can read as nothing of its own.
bool Completes(const CImageRecognizer& whole, const CImageRecognizer& part) {
    if (whole.BestGrapheme() == 0 || part.BestGrapheme() == 0 || std::abs(whole.BestWeight() - part.BestWeight()) > 10)
        return false;
    const Grapheme component = part.BestGrapheme();
    return whole.To().Cut().Compare(part.To().Cut()) == CutOrder::Right &&
           std::ranges::any_of(CCompoundGraphemeTable::Find(whole.BestGrapheme()), [=](const CCompoundGrapheme& row) {
               return row.left == component || row.right == component;
           });
}

int RankOf(const CImageRecognizer& piece) {
    if (piece.BestWeight() <= 10 || !piece.Fragment().Graphemes().readable->Has(piece.BestGrapheme()))
        return 0;
    return piece.IsConfident() ? 2 : 1;
}

/// Negative when `b` is the better one to show first.
int CompareCandidates(const CImageRecognizer& a, const CImageRecognizer& b) {
    if (IsTaught(a) != IsTaught(b))
        return IsTaught(a) ? 1 : -1;
    for (const PieceFlag blemish : {PieceFlag::Clipped, PieceFlag::Marked})
        if (a.flags.Has(blemish) != b.flags.Has(blemish))
            return a.flags.Has(blemish) ? -1 : 1;
    if (Completes(a, b))
        return 1;
    if (Completes(b, a))
        return -1;
    if (const int difference = RankOf(a) - RankOf(b); difference != 0)
        return difference;
    return b.IsWorseThan(a) ? 1 : -1;
}

int FindPreferred(std::span<CImageRecognizer* const> candidates) {
    int preferred = 0;
    for (int i = 1; i < std::ssize(candidates); ++i)
        if (CompareCandidates(*candidates[preferred], *candidates[i]) < 0)
            preferred = i;
    return preferred;
}

bool IsSameImage(const CMetricImage& a, const CMetricImage& b) {
    const bool isSameInk = a.IsEmpty() || b.IsEmpty() ? a.IsEmpty() == b.IsEmpty() : a.image.IsEqual(b.image);
    return isSameInk && a.rect == b.rect && a.baseLine == b.baseLine && a.height == b.height && a.scale == b.scale &&
           a.upperMark == b.upperMark && a.lowerMark == b.lowerMark && a.cutInk == b.cutInk && a.flags == b.flags;
}

// The current parameter set's user patterns, asked of the parameter pool for the line: on an italic line that is its
// second set, the one that the piece is taught to and that records the change. A step taken of the first set would
// leave an italic piece taught on the way back, and undo that set's own later teaching instead.
CCache& CurrentUserPatterns(const CLineFragment& fragment) {
    CCache* patterns = fragment.UserPatterns();
    CVX_ASSERT(patterns != nullptr);
    return *patterns;
}

bool IsChosen(const CImageRecognizer& piece, const CTrainingResult& result) {
    return piece.To().Cut().Compare(result.rightCut.Cut()) == CutOrder::Same &&
           IsSameImage(piece.Piece(), result.metricImage);
}

}  // namespace

std::unique_ptr<CRasterImageSplitter> CreateTeachImageSplitter(const CGraphicBounds& bound, int baseline,
                                                               CLineFragment& fragment) {
    return std::make_unique<CTeachImageSplitter>(bound, baseline, fragment);
}

std::unique_ptr<CRasterImageSplitter> CTeachImageSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return CreateTeachImageSplitter(cut, Baseline(), Fragment());
}

void CTeachImageSplitter::SortArcs() {
    CSecondPassSplitter::SortArcs();
    if (asked || !IFragmentServices::Current().IsTraining())
        return;
    if (const std::vector<CImageRecognizer*> candidates = CollectCandidates(); NeedsTraining(candidates))
        AskUser(candidates);
    asked = true;
}

std::vector<CImageRecognizer*> CTeachImageSplitter::CollectCandidates() {
    std::vector<CImageRecognizer*> candidates;
    // Judging a piece may add a rival, which gets its turn too.
    for (int i = 0; i < ArcCount(); ++i) {
        CImageRecognizer& piece = PieceAt(i);
        if (!piece.IsOpen())
            continue;
        if (IsAcceptable(piece))
            candidates.push_back(&piece);
        else
            piece.Reject();
    }
    return candidates;
}

bool CTeachImageSplitter::NeedsTraining(std::span<CImageRecognizer* const> candidates) const {
    if (candidates.size() != 1)
        return !candidates.empty();
    const CImageRecognizer& piece = *candidates.front();
    const bool hasCloseSecond = piece.result.Count() >= 2 && piece.BestWeight() - piece.result[1].weight < 5;
    return piece.BestWeight() < GoodWeight || hasCloseSecond || IsTaught(piece) ||
           DiffersInSlantFromEarlierPieces(piece);
}

bool CTeachImageSplitter::DiffersInSlantFromEarlierPieces(const CImageRecognizer& candidate) const {
    for (const CImageSplitter* earlier = PrevSplitter(); earlier; earlier = earlier->PrevSplitter()) {
        const auto& teacher = static_cast<const CTeachImageSplitter&>(*earlier);
        const auto differs = [&](const CImageRecognizer& piece) {
            return teacher.HasAccepted(piece) && HasKnownStyle(piece) &&
                   IsKnownItalic(piece) != IsKnownItalic(candidate);
        };
        if (earlier->Pieces().Find(differs))
            return true;
    }
    return false;
}

bool CTeachImageSplitter::CanGoBack() const {
    for (const CImageSplitter* earlier = PrevSplitter(); earlier; earlier = earlier->PrevSplitter()) {
        const int64_t step = static_cast<const CTeachImageSplitter*>(earlier)->teachingStep;
        if (step != NotTaught && CurrentUserPatterns(Fragment()).CanRollback(step))
            return true;
    }
    return false;
}

void CTeachImageSplitter::AskUser(std::span<CImageRecognizer* const> candidates) {
    CTrainingResult result;
    IFragmentServices::Current().TrainFragment(result, candidates, FindPreferred(candidates), CanGoBack());
    switch (result.action) {
        case TrainingAction::Train:
            return ApplyTraining(result);
        case TrainingAction::Stop:
            return;
        case TrainingAction::GoBack:
            ThrowRollback();
    }
    CVX_FAIL();
}

void CTeachImageSplitter::ApplyTraining(const CTrainingResult& result) {
    teachingStep = CurrentUserPatterns(Fragment()).ChangeStep();
    CImageRecognizer* chosen =
        Pieces().Find([&](const CImageRecognizer& piece) { return piece.IsOpen() && IsChosen(piece, result); });
    for (CImageRecognizer& piece : Pieces())
        if (&piece != chosen)
            piece.Reject();
    if (chosen) {
        chosen->Reopen();
    } else {
        // A frame whose top or bottom the user dragged, its right edge left on a candidate's, holds other ink than any
        // candidate but ends at the cut where that candidate's splitter stands. It leads to that splitter, as every
        // piece proposed to a cut does. A second splitter there would stand before it, so that a lookup of the cut
        // finds only the new one; the candidates passed over would end at one that nothing walks, and the merge pass
        // and the overlap checks, which take two pieces to end together only where they lead to one splitter, would
        // part the taught piece from its rivals.
        chosen = &AddArc(std::make_unique<CRasterImageRecognizer>(result.metricImage, Fragment(), Bound()),
                         FindOrCreateSuccessor(result.rightCut));
    }
    static_cast<CRasterImageRecognizer*>(chosen)->TeachPiece(result.item);
}

CRecResult CTeachImageSplitter::ReadFramedPiece(const CMetricImage& image, const CGraphicBounds& rightCut) {
    CVX_ASSERT(!image.IsEmpty() && Cut().Compare(rightCut.Cut()) == CutOrder::Left);
    // The piece is read between two splitters, as every piece is. Where the frame ends at no splitter of the graph,
    // it ends at one of a graph of its own, which goes with the reading.
    CGLD aside;
    CImageSplitter* end = FindSuccessor(rightCut.Cut());
    if (!end) {
        end = &aside.Insert(CreateSuccessor(rightCut));
        // Made for this reading alone, it does not count against what the fragment's graph may hold.
        Fragment().RefundSplitter();
    }
    auto& piece =
        AddArc(std::make_unique<CRasterImageRecognizer>(image, Fragment(), Bound(), PieceLifetime::Passing), *end);
    const Cvx::CScopeExit letGo([&] { DeleteArcsIf([&](const CGLDArc& arc) { return &arc == &piece; }); });
    piece.Prerecognize(end->GetCutKind() != DivisionKind::ThroughInk);
    piece.Recognize(RivalPieces::Forbidden);
    return piece.result;
}

// The slant test asks which pieces were already accepted, and an arc's settlement does not tell: it stays open from
// when the arc is made until it is judged, and after it is accepted. On "ox", where the first cut has both "o" and a
// narrow piece that the user's patterns read as an italic "c", the walk reaches "x" (60, its rival 50) while the "c"
// is still open and unjudged; counted as taken, it would make the user judge a sure "x" for a slant no piece taken
// has. So the splitter notes what the walk itself accepts, as the walk judges it.
bool CTeachImageSplitter::AcceptArc(CGLDArc& arc) {
    if (!IsAcceptable(arc))
        return false;
    acceptedPieces.push_back(static_cast<const CImageRecognizer&>(arc).Serial());
    return true;
}

bool CTeachImageSplitter::IsAcceptable(CGLDArc& arc) {
    if (teachingStep == NotTaught)
        return CSecondPassSplitter::AcceptArc(arc);
    CVX_ASSERT(!Arcs().Find([&](const CGLDArc& other) { return other.IsOpen() && &other != &arc; }));
    return true;
}

bool CTeachImageSplitter::HasAccepted(const CImageRecognizer& piece) const {
    return std::ranges::find(acceptedPieces, piece.Serial()) != acceptedPieces.end();
}

bool CTeachImageSplitter::ResetToGenerated(const CGLDRollbackException& rollback) {
    CSecondPassSplitter::ResetToGenerated(rollback);
    for (CGLDArc& arc : Arcs())
        arc.Reopen();
    acceptedPieces.clear();
    const bool hadTaught = teachingStep != NotTaught;
    if (hadTaught)
        CurrentUserPatterns(Fragment()).Rollback(teachingStep);
    asked = false;
    teachingStep = NotTaught;
    return (hadTaught && rollback.vertex != this) || Prev() == nullptr;
}

}  // namespace Draveth
