#include "line/RasterLine.h"

#include "line/measure/BoldAnalyzer.h"
#include "line/words/NoiseTrimming.h"
#include "line/words/WordDivision.h"

#include <algorithm>

namespace Draveth {
namespace {

Cvx::rational TypicalStrokeWidth(int height) {
    return std::max(2, height / 10);
}

/// Moves a cut to an interval's edge: through the whole gap if the edge is that gap's, else straight.
void MoveToEdge(const CLine& line, CRLEBound& cut, int x, int gapIndex, bool isGapEdge) {
    const CGap& gap = line.GetGap(gapIndex);
    if (isGapEdge && gap.start < gap.end) {
        cut = line.CutThroughGap(gapIndex, cut);
        return;
    }
    // The cut may be the line's own for the gap, or the other edge of the interval.
    if (cut.IsShared())
        cut = cut.Clone();
    if (isGapEdge)
        cut.SetRange(gap.start, gap.end);
    else
        cut.AdvanceTo(x);
}

}  // namespace

CRasterLine::CRasterLine(CLineSource source) : CLine(std::move(source)) {
    startBound = CGraphicBounds::Unplaced();
}

bool CRasterLine::Prepare() {
    BuildGapList();
    startBound = CGraphicBounds(*this, true);
    MeasureStrokes();
    WeighRows();
    if (!FindSpaces())
        return false;
    BuildCutFinder();
    FindLeaders();
    const auto measured = AdjustBaseLine();
    if (measured)
        baseRows = *measured;
    SetBaseLineResult(measured ? 1 : 0);
    MarkBreakGaps();
    const bool isDivided = CanSplitIntoWords() || !breakPositions.empty();
    intervals = isDivided ? DivideIntoWords(*this, leaderFinder->Leaders(), breakPositions) : TakeAsOneWord(*this);
    breakPositions.clear();
    TrimNoise(*this, intervals);
    if (description.flags.Has(LineFlag::SingleWord))
        JoinWordIntervals(intervals);
    return true;
}

CRLEImage CRasterLine::GetIntervalImage(int index, Cvx::CPoint& offset, CRLEBound& rightCut) const {
    CVX_ASSERT(rightCut.IsNull());
    CVX_ASSERT(index >= 0 && index < IntervalCount());
    const CWordInterval& interval = intervals[index];
    const CGap& firstGap = gaps[interval.firstGap];
    const CGap& lastGap = gaps[interval.lastGap];
    const bool startsAtGap = interval.left == firstGap.end;
    const bool endsAtGap = interval.right == lastGap.start;

    rightCut = Bound().Clone();
    if (startsAtGap && endsAtGap && interval.firstGap == 0 && interval.lastGap == GapCount() - 1) {
        offset = {};
        rightCut.AdvanceTo(interval.right);
        return image;
    }
    MoveToEdge(*this, rightCut, interval.left, interval.firstGap, startsAtGap);
    const CRLEBound leftCut = rightCut;
    MoveToEdge(*this, rightCut, interval.right, interval.lastGap, endsAtGap);
    // Untrimmed: all rows stay, so that lines derived from the interval count their rows as this one does.
    return leftCut.CutImageBetween(rightCut, offset, false);
}

std::optional<CBaseRows> CRasterLine::AdjustBaseLine() const {
    CVX_ASSERT(leaderFinder != nullptr);
    const std::vector<CLeader>& leaders = leaderFinder->Leaders();
    const auto lowLeader = std::ranges::find_if(leaders, [](const CLeader& leader) {
        return leader.kind == LeaderKind::Dots || leader.kind == LeaderKind::LowLine;
    });
    return MeasureBaseRows(lowLeader != leaders.end() ? lowLeader->left : INT_MAX);
}

void CRasterLine::MeasureStrokes() {
    // Strokes that were thickened for the line, as a negative stroke mark tells, say nothing of its print's weight.
    if (description.strokeMark < 0)
        DiscountStrokes();
    const CStrokeWeight weight = CBoldAnalyzer(*this).Run();
    if (!type.HasAny(SpecialPrintTypes))
        type.Set(LineType::Bold, weight.bold && DoStrokesCount());
    strokeWidth = weight.valid ? weight.strokeWidth : TypicalStrokeWidth(Height());
}

/// A dot of the pen is the least that counts as a character among the letters. Far from them it takes three times
/// as much, and on the base line, where periods stand, half.
void CRasterLine::WeighRows() {
    const int height = Height();
    const Cvx::rational pen = description.strokeMark < 0 ? TypicalStrokeWidth(height) : strokeWidth;
    int bodyInk = std::max(1, (pen * pen).RoundHalfUp());
    if (!type.HasAny(SpecialPrintTypes))
        bodyInk = std::max(1, std::min((height / 5) * (height / 5), (2 * bodyInk + 1) / 3));
    const int baseInk = MayRead("."_grapheme) || MayRead(","_grapheme) ? (bodyInk + 1) / 2 : bodyInk;
    const int outerInk = 3 * bodyInk;

    rowWeights.resize(image.Height());
    for (int row = 0; row < image.Height(); ++row) {
        const int depth = row - description.baseLine;
        const bool isOuter = depth < -3 * height / 2 || depth >= height / 4;
        rowWeights[row] = Cvx::CeilDiv(1000, isOuter ? outerInk : depth < -height / 4 ? bodyInk : baseInk);
    }
    maxRowDivisor = outerInk;
}

void CRasterLine::FindLeaders() {
    const CColumnProfiles& profiles = CutFinder().Profiles();
    leaderFinder = std::make_unique<CLeaderFinder>(image.Width(), image.Height(), description.baseLine, Height(),
                                                   profiles.ink.data(), profiles.upper.data(), profiles.lower.data());
    if (Options().findLeaders)
        leaderFinder->Find();
}

void CRasterLine::MarkBreakGaps() {
    for (CGap& gap : InteriorGaps(std::span(gaps))) {
        const auto next = std::ranges::lower_bound(breakPositions, int{gap.start});
        if (next != breakPositions.end() && *next <= gap.end)
            SetGapKind(gap, GapKind::WordSpace);
    }
}

}  // namespace Draveth
