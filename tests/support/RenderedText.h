#pragma once

#include <string>
#include <string_view>

#include "image/raster/GrayImage.h"
#include "image/rle/RleImage.h"

namespace Draveth::Testing {

/// One line of text with a white margin around it.
struct CRenderedText {
    CGrayImage gray;  ///< from 0 for paper to 255 for ink, at 300 dpi
    CRLEImage image;  ///< the pixels that are at least half covered
    int baseLine = 0;
    int letterHeight = 0;  ///< of a small x
    double advance = 0;    ///< the length of the text in pixels, without the margins
};

/// Draws UTF-8 text without hinting. `font` names a file of the Liberation family, and `pixelSize` is its em.
CRenderedText RenderText(std::string_view text, double pixelSize = 42,
                         const std::string& font = "LiberationSerif-Regular");

}  // namespace Draveth::Testing
