#include "client/layout/Blob.h"

#include <leptonica/allheaders.h>

#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"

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
    PIXA* components = nullptr;
    BOXA* boxes = pixConnComp(joined.Get(), &components, 8);
    const Cvx::CScopeExit cleaner([&] {
        boxaDestroy(&boxes);
        pixaDestroy(&components);
    });
    if (!boxes)
        Cvx::ThrowMemoryException();

    std::vector<CBlob> blobs;
    for (int i = 0; i < boxaGetCount(boxes); i++) {
        int left, top;
        boxaGetBoxGeometry(boxes, i, &left, &top, nullptr, nullptr);
        const CPicture pixels(pixaGetPix(components, i, L_CLONE));
        if (bridge > 0)
            pixRasterop(pixels.Get(), 0, 0, pixels.Width(), pixels.Height(), PIX_SRC & PIX_DST, ink.Get(), left, top);
        if (CBlob blob = BlobOf(pixels, left, top); blob.area > 0)
            blobs.push_back(std::move(blob));
    }
    return blobs;
}

}  // namespace Draveth::Client
