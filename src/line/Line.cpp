#include "line/Line.h"

#include "grapheme/GridSet.h"

#include <algorithm>
#include <climits>

namespace Draveth {
namespace {

// The rows are weighted so that the least ink that makes a character sums to a thousand.
constexpr int SmallObjectWeight = 1000;
constexpr int FaintObjectWeight = 1800;

}  // namespace

CLine::CLine(CLineSource source)
    : image(std::move(source.image)),
      description(source.description),
      type(source.type),
      baseRows{description.baseLine, description.baseLine},
      directionIndex(source.directionIndex),
      options(source.options),
      bound(image),
      owner(std::move(source.binarizations)),
      minGap(std::max(3, Cvx::RoundHalfUpDiv(description.height, 8))),
      wideSpace(description.height),
      narrowSpace(description.height) {
    CVX_ASSERT(description.height >= 1 && description.baseLine >= 1);
}

CLine::~CLine() {
    cutFinder.reset();
    std::vector<CGap>().swap(gaps);
    for (CFragmentRecords& records : fragmentRecords)
        records = CFragmentRecords();
    rowWeights = Cvx::CFastArray<int, 100>();
}

void CLine::TakeOverFragmentRecords(const CLine& parent) {
    for (size_t i = 0; i < fragmentRecords.size(); i++)
        fragmentRecords[i].insert(fragmentRecords[i].end(), parent.fragmentRecords[i].begin(),
                                  parent.fragmentRecords[i].end());
    // A letter read on this line is written underlined or struck out where one of these spans lies under it. A line
    // made from a part of another would start with none of them, and the letters of an underlined word read on it,
    // an italic word on the line that sets it upright, say, or a word read again with its strokes thinned, would come
    // out plain while their neighbours on the same underline, read on the line itself, come out underlined.
    const auto append = [](std::vector<CErasedSpan>& spans, const std::vector<CErasedSpan>& more) {
        spans.insert(spans.end(), more.begin(), more.end());
    };
    append(erasedSpans.stray, parent.erasedSpans.stray);
    append(erasedSpans.underlines, parent.erasedSpans.underlines);
    append(erasedSpans.strikeThroughs, parent.erasedSpans.strikeThroughs);
}

bool CLine::MayRead(Grapheme grapheme) const {
    // The page gives every line the sets of its parameter set; only a line built without one, as in a test, has none,
    // and it may read every grapheme, periods and commas among them.
    const CGridSet* allowed = options.graphemes[directionIndex];
    return allowed == nullptr || allowed->Has(grapheme);
}

bool CLine::IsSmallObject(int top, std::span<const int> rowInk, int base) const {
    return WeightedRowSum(top, rowInk, base) <= SmallObjectWeight;
}

bool CLine::IsHeightAcceptable(int top, std::span<const int> rowInk, int base) const {
    return WeightedRowSum(top, rowInk, base) <= FaintObjectWeight;
}

int64_t CLine::WeightedRowSum(int top, std::span<const int> rowInk, int base) const {
    const int lastRow = static_cast<int>(rowWeights.size()) - 1;
    int row = description.baseLine - base + top;
    int64_t sum = 0;
    for (int ink : rowInk)
        sum += int64_t{ink} * rowWeights[std::clamp(row++, 0, lastRow)];
    return sum;
}

void CLine::RemoveCutsNearGaps(CCutFinder& finder) const {
    for (const CGap& gap : gaps)
        finder.RemoveCutsBetween(gap.start - minGap, gap.end + minGap);
}

bool CLine::FindSpaces() {
    for (CGap& gap : InteriorGaps(std::span(gaps)))
        SetGapKind(gap, GapKind::InsideWord);
    SetGapKind(gaps.front(), GapKind::WordSpace);
    SetGapKind(gaps.back(), GapKind::WordSpace);
    ComputeAverageSpace();
    return true;
}

std::optional<CBaseRows> CLine::AdjustBaseLine() const {
    return MeasureBaseRows(INT_MAX);
}

CBaseRows CLine::MeasureBaseRows(int rightLimit) const {
    return CBaseLineAdjuster(image, type, Height(), description.baseLine)
        .AdjustBaseLine(gaps, description.flags.Has(LineFlag::WholeLine), rightLimit);
}

void CLine::BuildGapList() {
    CVX_ASSERT(gaps.empty());
    CGapFinder finder(image, Height());
    // The finder's one setting is how far it lets a channel shift sideways, a third of the height; in cell print it
    // falls to an eighth, so that a gap between cells runs nearly straight.
    if (type.HasAny(CellPrintTypes))
        finder.SetMaxShift(std::max(3, Height() / 8));
    finder.FindGaps();
    inkWidth = finder.GetInkWidth();
    gaps = std::move(finder.Gaps());
    CVX_ASSERT(gaps.front().start == 0 && gaps.back().end == image.Width());
    SetGapKind(gaps.front(), GapKind::WordSpace);
    SetGapKind(gaps.back(), GapKind::WordSpace);
}

CGraphicBounds CLine::StartBoundAt(int x) const {
    // The fragment's first cut moves as the fragment's bounds do, not as the line's own walk.
    CGraphicBounds start = startBound.AsFragmentBound();
    // A word mostly begins where a gap ends; from the cut through that gap, which the line keeps, the walk is short.
    const auto gap = std::ranges::find_if(gaps, [x](const CGap& gap) { return gap.end == x && gap.start < gap.end; });
    const int gapIndex = static_cast<int>(gap - gaps.begin());
    if (gap != gaps.end() && gapIndex > start.Column())
        start.SetColumn(gapIndex);
    start.AdvanceTo(x);
    return start;
}

const CRLEBound& CLine::CutThroughGap(int gapIndex, const CRLEBound& from) const {
    const CGap& gap = gaps[gapIndex];
    CVX_ASSERT(gap.start < gap.end);
    gapCuts.resize(gaps.size());
    CGapCut& known = gapCuts[gapIndex];
    if (known.cut.IsNull() || known.start != gap.start || known.end != gap.end ||
        !known.cut.Image().SharesBodyWith(from.Image())) {
        known = {gap.start, gap.end, from.Clone()};
        known.cut.SetRange(gap.start, gap.end);
    }
    return known.cut;
}

void CLine::BuildCutFinder() {
    CVX_ASSERT(!cutFinder);
    cutFinder.emplace(image, Height(), description.baseLine, description.scale);
    cutFinder->FindCuts();
    RemoveCutsNearGaps(*cutFinder);
}

void CLine::SetSpaceBounds(int wide, int narrow, int average) {
    CVX_ASSERT(wide >= narrow && narrow >= 0);
    wideSpace = wide;
    narrowSpace = narrow;
    averageSpace = average;
}

void CLine::ComputeAverageSpace() {
    const int widest = 18 * Height() / 10;
    int sum = 0;
    int count = 0;
    for (const CGap& gap : InteriorGaps(Gaps())) {
        if (gap.kind == GapKind::WordSpace) {
            sum += std::min<int>(gap.width, widest);
            ++count;
        }
    }
    averageSpace = count > 0 ? Cvx::RoundDiv(sum, count) : -1;
}

}  // namespace Draveth
