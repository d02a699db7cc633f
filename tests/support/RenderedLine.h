#pragma once

#include "image/raster/GrayImage.h"
#include "image/rle/RleImage.h"

#include <string>
#include <string_view>
#include <vector>

// Lines of text drawn from the system's fonts.

namespace Draveth::Testing {

// Font files, relative to /usr/share/fonts/truetype.
inline constexpr const char* SerifFont = "liberation2/LiberationSerif-Regular.ttf";
inline constexpr const char* SerifBoldFont = "liberation2/LiberationSerif-Bold.ttf";
inline constexpr const char* SerifItalicFont = "liberation2/LiberationSerif-Italic.ttf";
inline constexpr const char* SansFont = "liberation2/LiberationSans-Regular.ttf";
inline constexpr const char* MonoFont = "liberation2/LiberationMono-Regular.ttf";
inline constexpr const char* WideSerifFont = "dejavu/DejaVuSerif.ttf";
inline constexpr const char* HeavySansFont = "dejavu/DejaVuSans-Bold.ttf";

struct CTypeStyle {
    std::string font = SerifFont;
    double size = 50;  ///< pixels to the em; 50 is 12 points at 300 dpi, and gives MonoFont ten characters an inch
    int tracking = 0;  ///< pixels added after every character; negative makes letters touch
    int margin = 20;   ///< white columns on either side
    bool snapsToPixels = true;  ///< every character starts on a whole column
};

struct CRenderedLetter {
    char16_t character;
    Cvx::CRect box;  ///< of its ink
};

struct CRenderedLine {
    CRLEImage image;   ///< tall enough for accents and descenders
    int baseLine = 0;  ///< the first row below the letter bodies
    int xHeight = 0;
    std::vector<CRenderedLetter> letters;  ///< without the spaces
    std::vector<Cvx::CRect> words;
    CGrayImage gray;     ///< what `image` was thresholded from: 0 for paper to 255 for ink, at 300 dpi
    double advance = 0;  ///< the length of the text without the margins
};

/// `text` is UTF-8. Throws when the font is not installed.
CRenderedLine RenderLine(std::string_view text, const CTypeStyle& style = {});

}  // namespace Draveth::Testing
