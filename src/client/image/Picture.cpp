/*
 * Keeps a Leptonica image under shared ownership, with its size and row layout cached so that
 * pixels are read without library calls.
 */
#include "client/image/Picture.h"

#include <leptonica/allheaders.h>

#include "platform/corvix/Errors.h"

namespace Draveth::Client {

CPicture::CPicture(Pix* owned) {
    if (!owned)
        Cvx::ThrowMemoryException();
    pix.reset(owned, [](Pix* dying) { pixDestroy(&dying); });
    pixGetDimensions(owned, &width, &height, &depth);
    words = pixGetData(owned);
    wordsPerRow = pixGetWpl(owned);
}

CPicture::CPicture(int width, int height, int depth) : CPicture(pixCreate(width, height, depth)) {}

CPicture CPicture::Cropped(const Cvx::CRect& rect) const {
    // Cropping to the whole picture shares its pixels; a smaller part gets a copy of its own.
    if (rect == Bounds())
        return *this;
    const CPicture part(rect.Width(), rect.Height(), depth);
    pixRasterop(part.Get(), 0, 0, rect.Width(), rect.Height(), PIX_SRC, Get(), rect.left, rect.top);
    return part;
}

}  // namespace Draveth::Client
