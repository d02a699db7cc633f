#include "image/measure/GapFinder.h"

#include <algorithm>
#include <tuple>

#include "image/rle/RunWriter.h"

namespace Draveth {

namespace {

constexpr int MinShift = 3;
constexpr int MinChannelLimit = 20;
constexpr int MaxChannelLimit = 1000;

CGap MakeGap(int start, int end, int width, int lastStart, int lastEnd) {
    return {.start = static_cast<int16_t>(start),
            .end = static_cast<int16_t>(end),
            .width = static_cast<int16_t>(std::min<int>(width, INT16_MAX)),
            .lastStart = static_cast<int16_t>(lastStart),
            .lastEnd = static_cast<int16_t>(lastEnd)};
}

/// A channel being traced, with the passage it is in now: the rows since its white last widened. A channel that
/// leaves a passage on the far side of the columns by which it came in has wound sideways through it, and can be
/// no wider than the passage is tall.
struct CTrace {
    CGap channel;
    /// The columns by which the channel came into the passage.
    int16_t entryStart = 0;
    int16_t entryEnd = 0;
    /// The columns white in every row of the passage.
    int16_t passageStart = 0;
    int16_t passageEnd = 0;
    int16_t passageRows = 0;
};

/// The channel continued into the white interval [start, end) of the next row.
CTrace Continue(const CTrace& trace, int start, int end) {
    const CGap& channel = trace.channel;
    const int openingStart = std::max<int>(start, channel.lastStart);
    const int openingEnd = std::min<int>(end, channel.lastEnd);
    int width = std::min<int>(channel.width, openingEnd - openingStart);
    // A column of the passage between the way in and the way out would cut the channel through the passage's rows.
    const int crossedStart = openingEnd <= trace.entryStart ? openingEnd : trace.entryEnd;
    const int crossedEnd = openingEnd <= trace.entryStart ? trace.entryStart : openingStart;
    if (std::max<int>(crossedStart, trace.passageStart) < std::min<int>(crossedEnd, trace.passageEnd))
        width = std::min<int>(width, trace.passageRows);
    CTrace next{.channel = MakeGap(std::max<int>(start, channel.start), std::min<int>(end, channel.end), width,
                                   start, end),
                .entryStart = trace.entryStart,
                .entryEnd = trace.entryEnd,
                .passageStart = static_cast<int16_t>(start),
                .passageEnd = static_cast<int16_t>(end),
                .passageRows = static_cast<int16_t>(trace.passageRows + 1)};
    if (start < trace.passageStart || end > trace.passageEnd) {
        next.entryStart = static_cast<int16_t>(openingStart);
        next.entryEnd = static_cast<int16_t>(openingEnd);
        next.passageRows = 1;
    }
    return next;
}

/// Whether a later channel makes this winding one needless: it lies within the columns that this one winds through.
bool IsSuperseded(std::span<const CGap> channels, size_t index) {
    const int start = channels[index].start;
    const auto later = channels.subspan(index + 1);
    const auto next =
        std::ranges::find_if(later, [&](const CGap& gap) { return !gap.IsInverted() || gap.end > start; });
    return next != later.end() && next->start <= start;
}

/// Drops the winding channels that only repeat a straight one.
std::vector<CGap> FilterChannels(std::span<const CGap> channels) {
    std::vector<CGap> kept;
    for (size_t i = 0; i < channels.size(); ++i) {
        if (!channels[i].IsInverted()) {
            kept.push_back(channels[i]);
            while (i + 1 < channels.size() && channels[i + 1].IsInverted() && channels[i + 1].end <= channels[i].end)
                ++i;
        } else if (!IsSuperseded(channels, i)) {
            kept.push_back(channels[i]);
        }
    }
    return kept;
}

/// Of channels that wind through the same columns, keeps the one that winds least.
std::vector<CGap> MergeChannels(std::span<const CGap> channels) {
    std::vector<CGap> merged;
    for (size_t i = 0; i < channels.size();) {
        CGap best = channels[i++];
        if (best.IsInverted()) {
            for (int reach = best.start; i < channels.size() && channels[i].end <= reach; ++i) {
                reach = std::max<int>(reach, channels[i].start);
                if (channels[i].end - channels[i].start > best.end - best.start)
                    best = channels[i];
            }
        }
        merged.push_back(best);
    }
    return merged;
}

}  // namespace

CGapFinder::CGapFinder(const CRLEImage& lineImage, int lineHeight)
    : image(lineImage), maxShift(std::max(lineHeight / 3, MinShift)) {
    CVX_ASSERT(lineHeight >= 1);
    maxChannels = std::clamp(3 * image.GetRunWordCount() / lineHeight, MinChannelLimit, MaxChannelLimit);
}

void CGapFinder::FindGaps() {
    if (!TraceChannels()) {
        FindProjectionGaps();
        return;
    }
    std::ranges::stable_sort(gaps, {}, [](const CGap& gap) { return std::tuple(gap.end, gap.start); });
    gaps = MergeChannels(FilterChannels(gaps));
    CVX_ASSERT(!gaps.empty());
    gaps.front().start = 0;
    gaps.back().end = static_cast<int16_t>(image.Width());
}

/// Follows every white channel down the rows into `gaps`. Gives up when there are too many at once.
bool CGapFinder::TraceChannels() {
    const int width = image.Width();
    const CGap whole = MakeGap(-1, width + 1, width + 2, -1, width + 1);
    std::vector<CTrace> traces{{.channel = whole,
                                .entryStart = whole.lastStart,
                                .entryEnd = whole.lastEnd,
                                .passageStart = whole.lastStart,
                                .passageEnd = whole.lastEnd}};
    std::vector<CTrace> continued;
    const CRun* run = image.Rows();
    for (int y = 0; y < image.Height(); ++y) {
        continued.clear();
        auto first = traces.cbegin();
        do {
            const int whiteStart = run[-1].end;
            const int whiteEnd = run->start;
            while (first != traces.cend() && first->channel.lastEnd <= whiteStart)
                ++first;
            for (auto trace = first; trace != traces.cend() && trace->channel.lastStart < whiteEnd; ++trace) {
                const CTrace next = Continue(*trace, whiteStart, whiteEnd);
                if (next.channel.start - next.channel.end <= maxShift)
                    continued.push_back(next);
            }
            if (std::ssize(continued) >= maxChannels)
                return false;
        } while (!(run++)->IsRowEnd());
        traces.swap(continued);
    }
    gaps.clear();
    for (const CTrace& trace : traces)
        gaps.push_back(trace.channel);
    return true;
}

void CGapFinder::FindProjectionGaps() {
    CRowUnion ink(image.Width());
    const CRun* row = image.Rows();
    for (int y = 0; y < image.Height(); ++y, row = NextRow(row))
        ink.Add(row);

    gaps.clear();
    const CRun* run = ink.Row();
    do {
        const int start = std::max<int>(run[-1].end, 0);
        const int end = std::min<int>(run->start, image.Width());
        gaps.push_back(MakeGap(start, end, end - start, start, end));
    } while (!(run++)->IsRowEnd());
}

int CGapFinder::GetInkWidth() const {
    CVX_ASSERT(!gaps.empty());
    int inkWidth = gaps.back().end - gaps.front().start;
    for (const CGap& gap : gaps)
        inkWidth -= std::max(gap.end - gap.start, 0);
    CVX_ASSERT(inkWidth >= 0);
    return inkWidth;
}

int FindNearestGap(std::span<const CGap> gaps, int x) {
    if (gaps.empty())
        return -1;
    const auto gap = std::find_if(gaps.begin(), gaps.end() - 1, [x](const CGap& next) { return next.end > x; });
    const bool previousIsNearer = gap != gaps.begin() && gap->start - x > x - gap[-1].end;
    return static_cast<int>(gap - gaps.begin()) - previousIsNearer;
}

}  // namespace Draveth
