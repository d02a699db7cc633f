#include "fragment/LineFragment.h"

#include "fragment/passes/BestPath.h"
#include "fragment/passes/DiacriticOverlaps.h"
#include "fragment/passes/GraphicsJoins.h"
#include "fragment/passes/MergePass.h"
#include "fragment/passes/WordSpaces.h"
#include "grapheme/letters/GraphicsType.h"
#include "line/measure/BoldAnalyzer.h"

namespace Draveth {
namespace {

int InkHeightOf(const CRLEImage& image) {
    if (image.IsNull())
        return 0;
    const CInkBounds ink = image.GetInkBounds();
    return ink.HasInk() ? image.Height() - ink.emptyTop - ink.emptyBottom : 0;
}

bool EndsFragment(const CImageRecognizer& piece) {
    return piece.To().IsEnd() || piece.To().Pieces().Find([](const auto& next) { return next.IsNewLinePiece(); });
}

}  // namespace

CWidthRatios WidthRatiosOf(LanguageId language, const CLetterSet& letters) {
    static constexpr CLetterSet NarrowLetters = "I J i j l t _I _J _I: _i _j _i: Iota iota"_letters;
    const CWidthRatios usual{{3, 4}, {1, 8}};
    switch (language == 0 ? GraphicsType::None : GetLanguageGraphicsType(language)) {
        case GraphicsType::Latin:
        case GraphicsType::Hebrew:
            return {{2, 3}, {1, 8}};
        case GraphicsType::Cyrillic:
            return letters.Intersects(NarrowLetters) ? usual : CWidthRatios{{4, 5}, {1, 4}};
        case GraphicsType::Greek:
        case GraphicsType::Armenian:
        case GraphicsType::None:
            return usual;
    }
    CVX_FAIL();
}

CLineFragment::CLineFragment(const CRecognitionState& state, const CQueuedInterval& entry, FragmentFlags flags,
                             const CLineFragment* earlier)
    : state(state),
      entry(entry),
      flags(flags),
      earlier(earlier),
      position(state.position),
      spaceLimits{Line().WideSpace(), Line().NarrowSpace()},
      strokeWidth(Line().StrokeWidth()),
      // Where a dictionary can mend a word, wide pieces are not worth a first look.
      firstPassAspect(Analyser().HasEnabledProcessor(Direction()) ? Cvx::rational(7, 4) : MaxAspect),
      inkHeight(InkHeightOf(entry.image)) {
    stateFlags.Set(FragmentStateFlag::WordGoesOn, entry.Interval().wordContinues);
    stateFlags.Set(FragmentStateFlag::EndsAtNarrowGap, entry.Interval().endsAtNarrowGap);
    ++position.fragmentCount;
    if (position.lineNumber != Line().LineNumber())
        position.StartLine(Line(), entry.useStrictBase);
    position.lineType = Line().Type();
    AnalyseStroke();
    BlendStartBaseline();
    EstimateWidths();
}

void CLineFragment::AnalyseStroke() {
    if (LineKinds().HasAny(SpecialPrintTypes))
        return;
    const CStrokeWeight weight = CBoldAnalyzer(entry, position.baseRow, state).Run();
    if (weight.valid)
        strokeWidth = weight.strokeWidth;
    if (weight.bold)
        position.lineType.Set(LineType::Bold);
    stateFlags.Set(FragmentStateFlag::SuperThin, weight.superThin);
}

// The running estimate counts for more the nearer it was measured, a fresh one the more text it rests on.
void CLineFragment::BlendStartBaseline() {
    const CLine& line = Line();
    const CWordInterval& interval = entry.Interval();
    const int height = line.Height();
    int measured = entry.BaseRow(), extent = line.Image().Width();
    if (!entry.useLineBase || !line.IsBaseLineMeasured()) {
        if (interval.isLeader || interval.Width() < 4 * height)
            return;
        const CBaseLineAdjuster adjuster(entry.image, LineKinds() & LineType::Italic, height,
                                         position.baseRow - entry.offset.y);
        measured = adjuster.BaseLineHelper() + entry.offset.y;
        extent = entry.image.Width();
    }
    // The base-line column that the state carries comes from the cuts in page columns, so the start is measured in
    // them too. A part at page column 500 read stretched to twice its width has its origin at 1000: a start 40
    // columns in lies at page column 520, where the origin plus the column gives 1040, and a base line measured at
    // page column 510 would look 530 columns away, not 10, so the running estimate would count for almost nothing.
    const int lastMeasured = position.baseColumn >= 0 ? position.baseColumn : line.PageColumn(line.GetGap(0).end);
    const int distance = std::max(line.PageColumn(interval.left) - height - lastMeasured, 1);
    const int oldShare = std::clamp(10 * height / distance, 1, 10);
    const int newShare = std::clamp(extent / height, 1, 10);
    position.baseRow = (position.baseRow * oldShare + measured * newShare) / (oldShare + newShare);
}

void CLineFragment::EstimateWidths() {
    // Of the analyser's letter sets, those of its passes and the one of the current language, this is the latter, as
    // the analyser's own account of its sets gives it for the narrow-letter test: a Cyrillic language whose letters
    // hold no stick letter has wider letters, even when another language of the pass, such as English beside Russian,
    // brings "i" and "l" to the pass's letters.
    const CWidthRatios ratios = WidthRatiosOf(state.language, Analyser().GetLanguageLetters(state.language));
    expectedWidth = (ratios.expected * Line().Height()).Round();
    minPieceWidth = std::max(Line().MinGap(), (ratios.least * Line().Height()).Round());
}

CCache* CLineFragment::UserPatterns() const {
    return IFragmentServices::Current().GetUserPatternCache(LineKinds().Has(LineType::Italic));
}

const CCharPatternSets& CLineFragment::PatternSets() const {
    if (!patternSets)
        patternSets = IFragmentServices::Current().GetPatternSets(LineKinds());
    return *patternSets;
}

bool CLineFragment::Contains(const CRLEBound& cut) const {
    const CutOrder order = cut.Compare(EndBound());
    return order == CutOrder::Left || order == CutOrder::Same;
}

void CLineFragment::Recognize() {
    BuildGraph();
    earlier = nullptr;
    PruneGraph();
    if (const CImageSplitter* last = LastSplitter()) {
        position.baseRow = last->Baseline();
        position.baseColumn = last->BaselineX();
    }
    NumberVertices(0);
    for (CImageSplitter& splitter : Splitters())
        FinishVertex(splitter);
    bestPath = FindBestPath(*this);
    CSpaceMarker(*this).MarkSpaces();
    stateFlags.Set(FragmentStateFlag::Empty, IsEmpty());
}

void CLineFragment::FinishVertex(CImageSplitter& splitter) {
    ApplyDiacriticOverlaps(splitter);
    AdjustGraphicsJoinedPieces(splitter);
    for (CImageRecognizer& piece : splitter.Pieces())
        piece.FinishResult();
}

void CLineFragment::BuildGraph() {
    Start(CreateFirstVertex());
    MergePieces(*this);
}

void CLineFragment::TruncateGraph() {
    if (!stateFlags.HasAny({FragmentStateFlag::Truncated, FragmentStateFlag::TruncationUnmarked})) {
        stateFlags.Set(FragmentStateFlag::Truncated);
        stateFlags.Clear({FragmentStateFlag::TruncationUnmarked, FragmentStateFlag::Defective});
        if (!Last()->IsEnd())
            stateFlags.Set(FragmentStateFlag::TruncatedEarly);
    }
    Last()->MakeEnd();
}

int CLineFragment::NumberVertices(int first) {
    for (CImageSplitter& splitter : Splitters())
        splitter.index = first++;
    return first;
}

CFragmentEnding CLineFragment::CheckPieces() const {
    CFragmentEnding ending;
    if (IsEmpty() || inkHeight < Line().Height() / 3)
        return ending;
    // A hyphen on its own carries no word over, so the first cut's pieces are not looked at.
    for (const CImageSplitter& splitter : CVertexRange<CImageSplitter>(First()->Next())) {
        for (const CImageRecognizer& piece : splitter.Pieces()) {
            if (!EndsFragment(piece))
                continue;
            ending.mayBeHyphen |= piece.HasHyphenReading();
            ending.strongHyphen |= piece.BestGrapheme() == piece.HyphenGrapheme() && piece.BestWeight() >= GoodWeight &&
                                   (!piece.result[0].Has(RVF_Merge) || piece.CountInnerGaps() <= 0);
            ending.dash |= piece.BestGrapheme() == GraphemeDash;
        }
    }
    return ending;
}

void CLineFragment::JoinToNextFragment(CLineFragment& next) {
    CVX_ASSERT(!IsEmpty());
    // The line joins only fragments that kept a path, so the next one has a first cut to lead to.
    CVX_ASSERT(!next.IsEmpty());
    CImageSplitter& start = *next.FirstSplitter();
    for (CImageSplitter& splitter : Splitters()) {
        if (!splitter.IsEnd())
            continue;
        splitter.MakeOrdinary();
        CVX_ASSERT(splitter.ArcCount() == 0);
        CImageRecognizer& piece = splitter.AddArc(splitter.CreateEmptyArc(), start);
        piece.SetSingleReading(GraphemeNewLine, RVF_Synthetic);
        piece.FinishResult();
        splitter.ClearSpaceMarks();
        start.ClearSpaceMarks();
    }
}

void CLineFragment::RemarkSpaces(CSpaceLimits limits, int minWidth) {
    spaceLimits = limits;
    for (CImageSplitter& splitter : Splitters())
        splitter.ClearSpaceMarks();
    if (minWidth > 0) {
        CVX_ASSERT(LineKinds().Has(LineType::Gothic));
        for (CImageSplitter& splitter : Splitters()) {
            if (splitter.Span() > minWidth)
                splitter.flags.Set(SplitterFlag::WideGothicGap);
        }
    }
    CSpaceMarker(*this).MarkSpaces();
}

bool CLineFragment::CanBeSpace(const CReadPiece& left, const CReadPiece& right) const {
    return CSpaceMarker(*this).CanBeSpace(left, right);
}

// The text writer looks a cut up from the boxes of the pieces, which leave the line in page columns, so the cuts are
// kept in them too. A part at page column 500 read stretched to twice its width has its origin at 1000: a cut 20
// columns in lies at page column 510, beside the boxes of its pieces, where the origin plus the column gives 1020,
// past every box of the line, so no letter would find the cut after it.
void CLineFragment::AddKnownCut(const CImageSplitter& splitter) {
    const int x = Line().PageColumn(splitter.LeftEdge());
    const auto place = std::ranges::lower_bound(knownCuts, x);
    if (place == knownCuts.end() || *place != x)
        knownCuts.insert(place, x);
}

int CLineFragment::FindCutAfter(int x) const {
    const auto place = std::ranges::upper_bound(knownCuts, x);
    return place == knownCuts.end() ? -1 : *place;
}

}  // namespace Draveth
