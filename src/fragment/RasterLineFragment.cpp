/*
 * Picks how a word interval of a line image is read and builds its graph of vertices and arcs. The
 * free CreateFragment hands the interval to its own line, which makes a trivial fragment for a
 * leader and a full one otherwise. A full fragment leaves the graph to the base class and then
 * lets the line add a drop capital. A trivial one builds its graph alone, with one arc at most.
 */
#include "fragment/RasterLineFragment.h"

#include "classify/user/Cache.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "fragment/splitters/FirstPassSplitter.h"
#include "fragment/splitters/GothicImageSplitter.h"
#include "fragment/splitters/IndexSplitter.h"
#include "fragment/splitters/MonospaceSplitter.h"
#include "line/RasterLine.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {

CRasterLineFragment::CRasterLineFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                         FragmentFlags flags, const CLineFragment* earlier)
    : CLineFragment(state, entry, flags, earlier),
      firstGap(entry.Interval().firstGap),
      lastGap(entry.Interval().lastGap) {
    CVX_ASSERT(entry.Interval().right == EndBound().Left());
}

std::unique_ptr<CImageSplitter> CRasterLineFragment::CreateFirstVertex() {
    const CGraphicBounds start = Line().StartBoundAt(Entry().Interval().left);
    const int baseline = Position().baseRow;
    // Training is tested first, so it wins over the line's kinds and the Careful flag.
    if (Flags().Has(FragmentFlag::Training))
        return IFragmentServices::Current().CreateTeachSplitter(start, baseline, *this);

    const CLineTypeFlags kinds = LineKinds();
    // Gothic or italic print rules out the index and monospace splitters. A line that is both
    // Index and Italic gets the first pass splitter, or with Careful the italic one.
    const bool overlaps = kinds.HasAny({LineType::Gothic, LineType::Italic});
    if (kinds.Has(LineType::Index) && !overlaps)
        return std::make_unique<CIndexSplitter>(start, baseline, *this);
    if (!Flags().Has(FragmentFlag::Careful)) {
        if (kinds.Has(LineType::Monospace) && !overlaps)
            return std::make_unique<CMonospaceSplitter>(start, baseline, *this);
        return std::make_unique<CFirstPassSplitter>(start, baseline, *this);
    }
    // Gothic comes before Italic, so a line marked as both is split as Gothic.
    if (kinds.Has(LineType::Gothic))
        return std::make_unique<CGothicImageSplitter>(start, baseline, *this);
    if (kinds.HasAny({LineType::Italic, LineType::Monospace}))
        return std::make_unique<CItalicSplitter>(start, baseline, *this);
    return std::make_unique<CSecondPassSplitter>(start, baseline, *this);
}

void CRasterLineFragment::BuildGraph() {
    // While the user teaches, the patterns record their changes, so that a step back can undo them.
    CCache* const cache = UserPatterns();
    if (cache)
        cache->SetTrainingMode(Flags().Has(FragmentFlag::Training));
    {
        // The inner block ends the recording before the drop capital is added, and also when
        // building the graph throws.
        const Cvx::CScopeExit stopRecording([cache] {
            if (cache)
                cache->SetTrainingMode(false);
        });
        CLineFragment::BuildGraph();
    }
    static_cast<const CRasterLine&>(Line()).AddDropCapArc(*this);
}

// The state word that lets the capital in is the count of the fragments read on the line so far: it is 1 only within
// the line's first fragment, beside which the capital stands.
void CRasterLine::AddDropCapArc(CRasterLineFragment& fragment) const {
    CMetricImage image;
    CRecResult readings;
    // The count is tested first, so the search for a capital runs for no later fragment.
    if (fragment.Position().fragmentCount != 1 || !IFragmentServices::Current().FindDropCapital(*this, image, readings))
        return;
    auto& first = static_cast<CRasterImageSplitter&>(*fragment.First());
    auto capital = std::make_unique<CRasterImageRecognizer>(std::move(image), fragment, startBound);
    capital->result = readings;
    capital->flags.Set(PieceFlag::DropCapital);
    // The capital's arc leads from a new vertex at the line's start bound to the old first vertex,
    // so it is read ahead of the word.
    fragment.Insert(first.CreateSuccessor(startBound), &first).AddArc(std::move(capital), first);
    first.SetSpaceMark(false);
}

void CTrivialFragment::BuildGraph() {
    auto& first = static_cast<CRasterImageSplitter&>(Insert(CreateFirstVertex()));
    const Grapheme grapheme = Entry().Interval().leaderGrapheme;
    // Without a grapheme the first vertex is also the end, and the graph has no arcs.
    if (grapheme == 0)
        return first.MakeEnd();
    // The piece is cut while the successor is still held here; the arc is added only once the
    // graph owns that vertex.
    std::unique_ptr<CRasterImageSplitter> successor = first.CreateSuccessor(first.CutAtEnd());
    std::unique_ptr<CImageRecognizer> piece = first.GetArcTo(*successor, false);
    piece->SetSingleReading(grapheme, RVF_Trivial);
    CImageSplitter& end = first.InsertSuccessor(std::move(successor));
    first.AddArc(std::move(piece), end);
    end.MakeEnd();
}

std::unique_ptr<CLineFragment> CRasterLine::CreateFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                                           FragmentFlags flags, const CLineFragment* earlier) const {
    CVX_ASSERT(entry.line.Ptr() == this);
    // A leader takes neither the flags nor the earlier fragment.
    if (entry.Interval().isLeader)
        return std::make_unique<CTrivialFragment>(state, entry);
    return std::make_unique<CRasterLineFragment>(state, entry, flags, earlier);
}

std::unique_ptr<CLineFragment> CreateFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                              FragmentFlags flags, const CLineFragment* earlier) {
    return entry.line->CreateFragment(state, entry, flags, earlier);
}

}  // namespace Draveth
