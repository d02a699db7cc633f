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

/// The channel continued into the white interval [start, end) of the next row.
CGap Continue(const CGap& channel, int start, int end) {
    const int opening = std::min<int>(end, channel.lastEnd) - std::max<int>(start, channel.lastStart);
    return MakeGap(std::max<int>(start, channel.start), std::min<int>(end, channel.end),
                   std::min<int>(channel.width, opening), start, end);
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
    gaps.assign(1, MakeGap(-1, width + 1, width + 2, -1, width + 1));
    std::vector<CGap> continued;
    const CRun* run = image.Rows();
    for (int y = 0; y < image.Height(); ++y) {
        continued.clear();
        auto first = gaps.cbegin();
        do {
            const int whiteStart = run[-1].end;
            const int whiteEnd = run->start;
            while (first != gaps.cend() && first->lastEnd <= whiteStart)
                ++first;
            for (auto channel = first; channel != gaps.cend() && channel->lastStart < whiteEnd; ++channel) {
                const CGap next = Continue(*channel, whiteStart, whiteEnd);
                if (next.start - next.end <= maxShift)
                    continued.push_back(next);
            }
            if (std::ssize(continued) >= maxChannels)
                return false;
        } while (!(run++)->IsRowEnd());
        gaps.swap(continued);
    }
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
