/*
 * Chooses a power-of-two scale for each line of a page and decides which neighbouring lines form a
 * run. BuildLineRecords comes first: it derives scales from the page's resolution and the line
 * heights, and links lines as the blocks allow. GroupLines then changes those records in place,
 * cutting links between unlike lines and levelling the scales of lines still linked.
 */
#include "engine/page/LineScales.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/corvix/Rounding.h"

namespace Draveth {
namespace {

constexpr int MinWorkingResolution = 295;
constexpr int MinWorkingHeight = 15;
constexpr int MaxWorkingHeight = 59;

/// The exponent that brings the page to about 300 dpi or more.
int BaseScale(int resolution) {
    int scale = 0;
    // A page of 200 dpi gets 1, one of 300 dpi gets 0. A resolution of 0 would loop for ever;
    // CheckBlockGeometry refuses it for the first block.
    while (ScaleByPowerOfTwo(resolution, scale) < MinWorkingResolution)
        scale++;
    return scale;
}

/// A block that is not read may be of any size, so the doubling is done in 64 bits.
int MaxScale(const IRecognizerBlockImage& image) {
    const int64_t size = std::max(image.GetWidth(), image.GetHeight());
    int scale = 0;
    while (size << (scale + 1) <= MaxBlockImageSize)
        scale++;
    return scale;
}

// With base scale 0, a height of 10 gives 1, a single step up however small the line, while 150 is
// halved to 75 and 37 and gives -2.
int PreferredScale(int height, int baseScale) {
    int scaledHeight = ScaleByPowerOfTwo(height, baseScale);
    if (scaledHeight < MinWorkingHeight)
        return baseScale + 1;
    int scale = baseScale;
    for (; scaledHeight > MaxWorkingHeight; scaledHeight /= 2)
        scale--;
    return scale;
}

bool BlocksCompatible(const CPageBlock& a, const CPageBlock& b) {
    if (!a.params || !b.params)
        return false;
    return a.params->GetTextType() == b.params->GetTextType() && a.contextId == b.contextId &&
           a.params->GetUserPatternsPath() == b.params->GetUserPatternsPath() &&
           a.params->GetFlags().Has(ParamsFlag::PlainText) == b.params->GetFlags().Has(ParamsFlag::PlainText);
}

bool RunsOnIntoNextBlock(std::span<const CPageBlock> blocks, size_t index) {
    return index + 1 < blocks.size() && BlocksCompatible(blocks[index], blocks[index + 1]) &&
           !blocks[index].params->GetFlags().HasAny({ParamsFlag::DontJoinLines, ParamsFlag::DontJoinBlocks});
}

// Neither height may exceed 1.8 times the other: 20 and 36 are alike, 20 and 37 are not.
bool AreAlike(const CLineScaleRecord& a, const CLineScaleRecord& b) {
    return 5 * a.height <= 9 * b.height && 5 * b.height <= 9 * a.height && std::abs(a.scale - b.scale) <= 1;
}

/// Lines near the run's mean scale take it. The run is cut wherever the scales still differ.
void LevelScales(std::span<CLineScaleRecord> run) {
    int sum = 0;
    for (const CLineScaleRecord& line : run)
        sum += line.scale;
    const int mean = Cvx::RoundDiv(sum, static_cast<int>(run.size()));
    for (size_t i = 0; i < run.size(); i++) {
        // Scales 0, 1, 2, 3, 4 have the mean 2: the middle three take it if their maxScale allows,
        // the outer two keep their own and are cut off.
        if (std::abs(run[i].scale - mean) <= 1)
            run[i].scale = std::min(mean, run[i].maxScale);
        if (i > 0 && run[i].scale != run[i - 1].scale)
            run[i - 1].linked = false;
    }
}

}  // namespace

std::vector<CLineScaleRecord> BuildLineRecords(std::span<const CPageBlock> blocks) {
    std::vector<CLineScaleRecord> records;
    if (blocks.empty())
        return records;

    const int baseScale = BaseScale(blocks.front().client->GetImage().GetResolution());
    for (size_t i = 0; i < blocks.size(); i++) {
        const int maxScale = MaxScale(blocks[i].client->GetImage());
        const bool joinsLines = blocks[i].params && !blocks[i].params->GetFlags().Has(ParamsFlag::DontJoinLines);
        for (const IBlockLine& line : blocks[i].client->GetLines()) {
            const int height = LineHeight(line);
            records.push_back({.linked = joinsLines && !line.GetFlags().Has(BlockLineFlag::NotJoinedToNext),
                               .height = height,
                               .scale = std::min(maxScale, PreferredScale(height, baseScale)),
                               .maxScale = maxScale});
        }
        // After a block without lines, back() is an earlier block's last line, whose link is cut
        // too unless the empty block itself runs on.
        if (!records.empty() && !RunsOnIntoNextBlock(blocks, i))
            records.back().linked = false;
    }
    return records;
}

void GroupLines(std::span<CLineScaleRecord> lines) {
    // Compares the scales chosen line by line, so it must precede the levelling that overwrites
    // them.
    for (size_t i = 1; i < lines.size(); i++)
        if (!AreAlike(lines[i - 1], lines[i]))
            lines[i - 1].linked = false;

    for (size_t start = 0, last = 0; start + 1 < lines.size(); start = ++last) {
        while (last + 1 < lines.size() && lines[last].linked)
            last++;
        LevelScales(lines.subspan(start, last - start + 1));
    }
}

}  // namespace Draveth
