#include "client/layout/Blob.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cstdint>

#include "platform/corvix/Assert.h"

namespace Draveth::Client {

namespace {

CBlob BlobOf(const CPicture& pixels, int left, int top) {
    CBlob blob;
    blob.runs.reserve(2 * pixels.Height());
    for (int y = 0; y < pixels.Height(); y++)
        pixels.ForEachRun(y, [&](int start, int end) { blob.Add({top + y, left + start, left + end}); });
    return blob;
}

}  // namespace

bool IsFigureShaped(const CBlob& blob) {
    return blob.Width() >= 0.25 * blob.Height() && blob.Width() <= 1.2 * blob.Height() && blob.Density() > 0.15 &&
           blob.Density() <= 0.75;
}

CBlob CBlob::Scaled(double factor, Cvx::CPoint corner) const {
    const CPicture pixels(Width(), Height(), 1);
    for (const CInkRun& run : runs)
        pixRasterop(pixels.Get(), run.start - box.left, run.row - box.top, run.end - run.start, 1, PIX_SET, nullptr, 0,
                    0);
    const auto scale = static_cast<float>(factor);
    // Leptonica's smoothing reduction refuses images of a few pixels at many factors; those are sampled instead, and
    // one that would shrink to nothing is no capital.
    Pix* const smoothed = pixScaleToGray(pixels.Get(), scale);
    Pix* const sampled = smoothed ? nullptr : pixScale(pixels.Get(), scale, scale);
    if (!smoothed && !sampled)
        return {};
    const CPicture scaled =
        smoothed ? CPicture(pixThresholdToBinary(CPicture(smoothed).Get(), 150)) : CPicture(sampled);
    return BlobOf(scaled, std::max(corner.x - scaled.Width(), 0), corner.y - scaled.Height());
}

std::vector<CBlob> FindBlobs(const CPicture& ink, int bridge) {
    const CPicture joined = bridge > 0 ? CPicture(pixDilateBrick(nullptr, ink.Get(), bridge + 1, bridge + 1)) : ink;

    // The runs of the joined picture, row by row, each joined to the runs of the row above that it touches at an edge
    // or a corner. A group's root is its first run, and every run points to an earlier one of its group, so that
    // numbering the groups by their roots gives them in the order of their first pixel, from the top row down and
    // from left to right.
    std::vector<CInkRun> runs;
    std::vector<size_t> rowStarts(joined.Height() + 1);
    std::vector<uint32_t> link;
    const auto root = [&](uint32_t run) {
        while (link[run] != run)
            run = link[run] = link[link[run]];
        return run;
    };
    for (int y = 0; y < joined.Height(); y++) {
        rowStarts[y] = runs.size();
        size_t above = y > 0 ? rowStarts[y - 1] : 0;
        joined.ForEachRun(y, [&](int start, int end) {
            const auto run = static_cast<uint32_t>(runs.size());
            runs.push_back({y, start, end});
            link.push_back(run);
            while (above < rowStarts[y] && runs[above].end < start)
                above++;
            for (size_t touched = above; touched < rowStarts[y] && runs[touched].start <= end; touched++) {
                const uint32_t first = root(static_cast<uint32_t>(touched)), second = root(run);
                link[std::max(first, second)] = std::min(first, second);
            }
        });
    }
    rowStarts[joined.Height()] = runs.size();

    // From here on a run's link is the number of its group: a root takes the next one, any other run the number that
    // the earlier run it points to already holds.
    uint32_t groupCount = 0;
    for (size_t run = 0; run < runs.size(); run++)
        link[run] = link[run] == run ? groupCount++ : link[link[run]];

    // Bridged ink keeps its own runs; each lies inside one run of the joined picture, whose group it takes.
    std::vector<CInkRun> bridgedInk;
    std::vector<uint32_t> bridgedGroups;
    for (int y = 0; bridge > 0 && y < ink.Height(); y++) {
        size_t covering = rowStarts[y];
        ink.ForEachRun(y, [&](int start, int end) {
            while (covering + 1 < rowStarts[y + 1] && runs[covering].end < end)
                covering++;
            CVX_ASSERT(runs[covering].start <= start && runs[covering].end >= end);
            bridgedInk.push_back({y, start, end});
            bridgedGroups.push_back(link[covering]);
        });
    }
    const std::vector<CInkRun>& inkRuns = bridge > 0 ? bridgedInk : runs;
    const std::vector<uint32_t>& groups = bridge > 0 ? bridgedGroups : link;

    std::vector<uint32_t> sizes(groupCount);
    for (const uint32_t group : groups)
        sizes[group]++;
    std::vector<CBlob> blobs(groupCount);
    for (uint32_t group = 0; group < groupCount; group++)
        blobs[group].runs.reserve(sizes[group]);
    for (size_t run = 0; run < inkRuns.size(); run++)
        blobs[groups[run]].Add(inkRuns[run]);
    std::erase_if(blobs, [](const CBlob& blob) { return blob.area == 0; });
    return blobs;
}

}  // namespace Draveth::Client
