#include "image/measure/GapFinder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "image/rle/RunWriter.h"

namespace Draveth {

namespace {

constexpr int MinShift = 3;
constexpr int MinChannelLimit = 20;
constexpr int MaxChannelLimit = 1000;

CGap MakeGap(int start, int end, int width, int lastStart, int lastEnd) {
    // The channel that starts as the whole line is two columns wider than it, 32768 for a line of 32766 columns, which
    // a 16-bit width can't hold; widths are compared only with measures of letters and spaces, far below either, so
    // 32767 reads the same.
    return {.start = static_cast<int16_t>(start),
            .end = static_cast<int16_t>(end),
            .width = static_cast<int16_t>(std::min<int>(width, INT16_MAX)),
            .lastStart = static_cast<int16_t>(lastStart),
            .lastEnd = static_cast<int16_t>(lastEnd)};
}

/// Where the white of a stretch of columns came from when the channel first took them in.
enum class Entry : uint8_t { FromAbove, FromLeft, FromRight };

/// Columns of a channel's last row that have been white in it since the same row, and from which side the
/// channel came into them.
struct CStretch {
    int16_t end = 0;
    int16_t firstRow = 0;
    Entry entry = Entry::FromAbove;
};

/// How many stretches a channel keeps; beyond them the two oldest side by side are taken as one, as old as the
/// older, so a passage may be taken for taller than it is but never for lower.
constexpr int MaxStretches = 6;

/// A channel being traced. Its last row is cut into stretches, newest at both ends. A channel that leaves columns on
/// the other side from the one by which it came into them has wound sideways through them: their white is a
/// passage as tall as the rows since. A channel that winds all the way across, with no column white from its top to
/// its bottom, can be no wider than the lowest of its passages; a straight one keeps the width of its narrowest row.
///
/// Measured by its narrowest row alone, a channel that winds between the dot and the comma of a semicolon is as wide as
/// the spaces beside it and parts the two as a word space. Set in DejaVu Serif with a space on each side, as in French,
/// every semicolon that has more text after it on its line comes apart so: on a test page of 16, the 12 not at a line's
/// end, at each of 34, 42 and 50 pixels to the em, read as ",;", ",:" or "; ;", where with the passage all 16 read
/// right at each size. Without it the book pages read 0.48 % of characters and 1.57 % of words wrong where they read
/// 0.45 % and 1.42 % (9 of 40 pages change, semicolons and colons parting into a bullet and another mark 7 times), all
/// the books 0.64 % and 1.88 % against 0.62 % and 1.81 % (23 of 184 pages), the black-letter lines 4,367 errors against
/// 4,270, the random selection of typed pages 4,245 against 4,235 in 62,576 characters and another set of typed pages
/// 1,021 against 1,009 in 12,643; the other typescripts move by at most 5, and the rendered degraded pages read 0.44 %
/// and, in French, 1.24 % wrong against 0.43 % and 1.21 %. Limiting straight channels as well changes none of these
/// pages.
struct CTrace {
    CGap channel;
    std::array<CStretch, MaxStretches + 2> stretches{};
    int count = 0;
    /// The rows of the lowest passage that the channel wound through.
    int passage = INT_MAX;

    int StretchAt(int x) const {
        int i = 0;
        while (i < count - 1 && stretches[i].end <= x)
            ++i;
        return i;
    }

    /// The passage height of the columns left at row y that the channel took in from the given side.
    int PassageRows(int x, Entry entry, int y) const {
        const CStretch& stretch = stretches[StretchAt(x)];
        return stretch.entry == entry ? y - stretch.firstRow : INT_MAX;
    }

    void Keep(int start, int end) {
        int first = 0;
        while (stretches[first].end <= start)
            ++first;
        int last = first;
        while (stretches[last].end < end)
            ++last;
        std::copy(stretches.begin() + first, stretches.begin() + last + 1, stretches.begin());
        count = last - first + 1;
        stretches[count - 1].end = static_cast<int16_t>(end);
    }

    void Add(int at, CStretch stretch) {
        std::copy_backward(stretches.begin() + at, stretches.begin() + count, stretches.begin() + count + 1);
        stretches[at] = stretch;
        ++count;
    }

    void MergeOldest() {
        int oldest = 0;
        for (int i = 1; i + 1 < count; ++i)
            if (std::max(stretches[i].firstRow, stretches[i + 1].firstRow) <
                std::max(stretches[oldest].firstRow, stretches[oldest + 1].firstRow))
                oldest = i;
        CStretch& kept = stretches[oldest];
        const CStretch& next = stretches[oldest + 1];
        kept = {.end = next.end,
                .firstRow = std::min(kept.firstRow, next.firstRow),
                .entry = kept.entry == next.entry ? kept.entry : Entry::FromAbove};
        std::copy(stretches.begin() + oldest + 2, stretches.begin() + count, stretches.begin() + oldest + 1);
        --count;
    }
};

/// The channel continued into the white interval [start, end) of row y.
CTrace Continue(const CTrace& trace, int y, int start, int end) {
    const CGap& channel = trace.channel;
    const int openingStart = std::max<int>(start, channel.lastStart);
    const int openingEnd = std::min<int>(end, channel.lastEnd);
    const int width = std::min<int>(channel.width, openingEnd - openingStart);
    // The columns the channel leaves, nearest to where it goes on; it crossed them if it came in from their far side.
    int passage = trace.passage;
    if (openingEnd < channel.lastEnd)
        passage = std::min(passage, trace.PassageRows(openingEnd, Entry::FromRight, y));
    if (openingStart > channel.lastStart)
        passage = std::min(passage, trace.PassageRows(openingStart - 1, Entry::FromLeft, y));

    CTrace next = trace;
    next.passage = passage;
    next.channel = MakeGap(std::max<int>(start, channel.start), std::min<int>(end, channel.end), width, start, end);
    next.Keep(openingStart, openingEnd);
    const auto row = static_cast<int16_t>(y);
    if (start < openingStart)
        next.Add(0, {.end = static_cast<int16_t>(openingStart), .firstRow = row, .entry = Entry::FromRight});
    if (end > openingEnd)
        next.Add(next.count, {.end = static_cast<int16_t>(end), .firstRow = row, .entry = Entry::FromLeft});
    while (next.count > MaxStretches)
        next.MergeOldest();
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
    CTrace top{.channel = MakeGap(-1, width + 1, width + 2, -1, width + 1), .count = 1};
    top.stretches[0] = {.end = static_cast<int16_t>(width + 1), .firstRow = 0, .entry = Entry::FromAbove};
    std::vector<CTrace> traces{top};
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
                const CTrace next = Continue(*trace, y, whiteStart, whiteEnd);
                if (next.channel.start - next.channel.end <= maxShift)
                    continued.push_back(next);
            }
            if (std::ssize(continued) >= maxChannels)
                return false;
        } while (!(run++)->IsRowEnd());
        traces.swap(continued);
    }
    gaps.clear();
    for (const CTrace& trace : traces) {
        gaps.push_back(trace.channel);
        if (trace.channel.IsInverted())
            gaps.back().width = static_cast<int16_t>(std::min<int>(trace.channel.width, trace.passage));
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
