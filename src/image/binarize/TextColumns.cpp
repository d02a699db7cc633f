#include "image/binarize/TextColumns.h"

#include "image/binarize/LevelCurves.h"

#include <algorithm>
#include <numeric>

namespace Draveth {

namespace {

constexpr int MaxTextLevel = 150;
constexpr int FaintLevelOnWhite = 30;

int GetFaintLevel(std::span<const uint8_t> background) {
    constexpr size_t SampleStep = 5;
    uint8_t lightest = UINT8_MAX;
    for (size_t x = 0; x < background.size(); x += SampleStep)
        lightest = std::min(lightest, background[x]);
    return (256 - lightest) * FaintLevelOnWhite / 256;
}

/// The columns strictly between the first and the last that hold anything but white and margin.
CColumnRange FindInkedColumns(const CGrayImage& band) {
    const auto isInked = [&](int x) {
        for (int y = 0; y < band.Height(); ++y)
            if (band.Row(y)[x] > CGrayImage::MarginValue)
                return true;
        return false;
    };
    int first = 0;
    while (first < band.Width() && !isInked(first))
        ++first;
    int last = band.Width() - 1;
    while (last > first && !isInked(last))
        --last;
    return {first + 1, last};
}

/// The stretches with a third of the text's contrast, each widened by `margin` on both sides.
std::vector<CColumnRange> GroupColumns(std::span<const uint8_t> contrast, CColumnRange inked, int level, int margin) {
    std::vector<CColumnRange> ranges;
    for (int x = inked.start; x < inked.end; ++x) {
        if (3 * contrast[x] <= level)
            continue;
        const int start = std::max(x - margin, inked.start);
        while (x < inked.end && 3 * contrast[x] >= level)
            ++x;
        if (ranges.empty() || start > ranges.back().end)
            ranges.push_back({start, start});
        ranges.back().end = std::min(x + margin, inked.end);
    }
    return ranges;
}

}  // namespace

CTextColumns FindColumnRanges(const CGrayImage& band, const CBinarizerParams& line) {
    const CColumnAnalysis columns = AnalyseColumns(band, line);
    const std::span contrast = columns.contrast;
    CTextColumns text;
    text.faintLevel = GetFaintLevel(columns.background);
    // Never 0, since the column analysis starts its greatest contrast at 1: no pass keeps the ranges of one before.
    text.level = std::clamp(columns.level, text.faintLevel, MaxTextLevel);
    text.totalContrast = std::accumulate(contrast.begin(), contrast.end(), 0);

    const CColumnRange inked = FindInkedColumns(band);
    const bool isTall = 8 * int64_t{band.Height()} >= 3 * int64_t{band.Resolution()};
    if (!isTall)
        text.ranges = GroupColumns(contrast, inked, text.level, GetCellWidth(band.Resolution()) / 2);
    else if (inked.Width() > 0)
        text.ranges = {inked};
    std::erase_if(text.ranges, [&](CColumnRange range) {
        return 2 * std::ranges::max(contrast.subspan(range.start, range.Width())) <= text.level;
    });
    return text;
}

}  // namespace Draveth
