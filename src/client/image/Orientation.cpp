/*
 * Turns a page in place where a flip or half turn will do, and into a new image for a quarter
 * turn.
 */
#include "client/image/Orientation.h"

#include <leptonica/allheaders.h>
#include <tiff.h>

namespace Draveth::Client {

Pix* TurnAsShown(Pix* pix, uint16_t orientation) {
    // Frees the old image even when the turn failed and gave null.
    const auto replace = [&](Pix* turned) {
        pixDestroy(&pix);
        return turned;
    };
    switch (orientation) {
        case ORIENTATION_TOPRIGHT:
            return pixFlipLR(pix, pix);
        case ORIENTATION_BOTRIGHT:
            return pixRotate180(pix, pix);
        case ORIENTATION_BOTLEFT:
            return pixFlipTB(pix, pix);
        case ORIENTATION_LEFTTOP:
            // The clockwise turn takes the first row to the right edge; the mirror then brings it
            // to the left.
            pix = replace(pixRotate90(pix, 1));
            return pix ? pixFlipLR(pix, pix) : nullptr;
        case ORIENTATION_RIGHTTOP:
            return replace(pixRotate90(pix, 1));
        case ORIENTATION_RIGHTBOT:
            pix = replace(pixRotate90(pix, -1));
            return pix ? pixFlipLR(pix, pix) : nullptr;
        case ORIENTATION_LEFTBOT:
            return replace(pixRotate90(pix, -1));
        default:
            return pix;
    }
}

}  // namespace Draveth::Client
