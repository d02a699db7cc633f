/*
 * Keeps grey pixels in counted bodies that image handles share until one writes. Writing goes
 * through MakeUnique, which first gives the handle a body that is held once and owns its pixels.
 */
#include "image/raster/GrayImage.h"

#include <algorithm>

namespace Draveth {

CGrayImageBody::CGrayImageBody(int bandWidth, int bandHeight, int dotsPerInch)
    : CGrayImageBody(bandWidth, bandHeight, dotsPerInch, nullptr) {
    // The added bytes are 0, which is white; `view` stays null and so marks the body as an owner.
    ownPixels.resize(DataSize());
}

CGrayImageBody::CGrayImageBody(int bandWidth, int bandHeight, int dotsPerInch, const uint8_t* pixels)
    : width(bandWidth), height(bandHeight), resolution(dotsPerInch), view(pixels) {
    CVX_ASSERT(width >= 0 && height >= 0);
}

Cvx::CPtr<CGrayImageBody> CGrayImageBody::Clone() const {
    auto copy = Cvx::MakeObject<CGrayImageBody>(width, height, resolution, nullptr);
    copy->ownPixels.assign(Data(), Data() + DataSize());
    return copy;
}

uint8_t* CGrayImageBody::MutableData() {
    CVX_ASSERT(!IsView());
    return ownPixels.data();
}

CGrayImage::CGrayImage(int width, int height, int resolution)
    : body(Cvx::MakeObject<CGrayImageBody>(width, height, resolution)) {}

CGrayImageBody& CGrayImage::MakeUnique() {
    // Later bands may overlap a view, so it is cloned even by its only holder.
    if (body->RefCount() != 1 || body->IsView())
        body = body->Clone();
    return *body;
}

void CGrayImage::FillColumns(int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, Width());
    // Leaving here keeps a shared body shared when there is nothing to mark.
    if (from >= to)
        return;
    // Only the first MutableRow can clone; later rows find the body unique.
    for (int y = 0; y < Height(); ++y)
        std::fill_n(MutableRow(y) + from, to - from, MarginValue);
}

}  // namespace Draveth
