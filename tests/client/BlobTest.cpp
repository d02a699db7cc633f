/*
 * Checks FindBlobs against a slow flood fill on speckled pictures of several densities and
 * bridges. Both searches get the same ink and bridge, and their blobs are compared by index, so
 * the order of blobs and of the runs within them is tested along with box, area and run ends.
 */
#include "client/layout/Blob.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <cstdint>
#include <tuple>

namespace Draveth::Client {
namespace {

/// Speckle of every density, from lone dots to solid patches, with runs that touch at corners only.
CPicture Speckle(int width, int height, int percent) {
    const CPicture ink(width, height, 1);
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            state = state * 1103515245 + 12345;
            // The high half is used because the low bits of such a generator repeat after short
            // periods.
            if (static_cast<int>(state >> 16) % 100 < percent)
                pixSetPixel(ink.Get(), x, y, 1);
        }
    }
    return ink;
}

/// The blobs found pixel by pixel: a flood fill of the joined picture from each black pixel not yet reached, in
/// reading order, keeping the ink that lies under the fill.
std::vector<CBlob> NaiveBlobs(const CPicture& ink, int bridge) {
    // A brick of bridge + 1 makes ink touch across up to `bridge` white pixels: with bridge 2,
    // dots at columns 0 and 3 grow to -1..1 and 2..4, which are neighbours.
    const CPicture joined = bridge > 0 ? CPicture(pixDilateBrick(nullptr, ink.Get(), bridge + 1, bridge + 1)) : ink;
    const int width = ink.Width(), height = ink.Height();
    std::vector<int> group(static_cast<size_t>(width) * height, -1);
    int groups = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (!joined.IsBlackAt(x, y) || group[y * width + x] >= 0)
                continue;
            std::vector<std::pair<int, int>> stack{{x, y}};
            // Marked when pushed, not when popped, so no pixel enters the stack twice.
            group[y * width + x] = groups;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, height - 1); ny++) {
                    for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, width - 1); nx++) {
                        if (joined.IsBlackAt(nx, ny) && group[ny * width + nx] < 0) {
                            group[ny * width + nx] = groups;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            groups++;
        }
    }
    std::vector<CBlob> blobs(groups);
    for (int y = 0; y < height; y++) {
        // Dilation keeps the ink itself black, so a run's start has a group, and its adjoining
        // pixels share it.
        ink.ForEachRun(y, [&](int start, int end) { blobs[group[y * width + start]].Add({y, start, end}); });
    }
    return blobs;
}

TEST(Blobs, AreTheConnectedInkInReadingOrder) {
    for (const auto& [percent, bridge] : {std::tuple{3, 0}, {30, 0}, {45, 0}, {70, 0}, {3, 1}, {10, 2}, {30, 1}}) {
        SCOPED_TRACE(testing::Message() << percent << "% ink, bridge " << bridge);
        const CPicture ink = Speckle(97, 61, percent);
        const std::vector<CBlob> found = FindBlobs(ink, bridge), expected = NaiveBlobs(ink, bridge);
        // Fatal, since the loop indexes both lists by the size of one.
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); i++) {
            EXPECT_EQ(found[i].box, expected[i].box) << "blob " << i;
            EXPECT_EQ(found[i].area, expected[i].area) << "blob " << i;
            ASSERT_EQ(found[i].runs.size(), expected[i].runs.size()) << "blob " << i;
            for (size_t r = 0; r < found[i].runs.size(); r++) {
                EXPECT_EQ(std::tie(found[i].runs[r].row, found[i].runs[r].start, found[i].runs[r].end),
                          std::tie(expected[i].runs[r].row, expected[i].runs[r].start, expected[i].runs[r].end));
            }
        }
    }
}

}  // namespace
}  // namespace Draveth::Client
