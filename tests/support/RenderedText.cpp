/*
 * Draws a line of text with FreeType into a grey raster and thresholds that into a run-length
 * image. RenderText loads each character twice: the first pass sums the advances, so the raster
 * can be made at its final width, and the second draws the glyphs at the pen. Both passes use the
 * one glyph slot of the face, so a loaded glyph holds only until the next load.
 */
#include "support/RenderedText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "image/binarize/Thresholding.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"

namespace Draveth::Testing {

namespace {

FT_Face OpenFace(FT_Library library, const std::string& font) {
    FT_Face face = nullptr;
    // FT_New_Face returns 0 on success, so the first folder that has the font wins and the
    // exception means that neither did.
    for (const std::string folder : {"liberation2", "liberation"})
        if (FT_New_Face(library, ("/usr/share/fonts/truetype/" + folder + "/" + font + ".ttf").c_str(), 0, &face) == 0)
            return face;
    throw std::runtime_error("The font " + font + " is not installed.");
}

/// Renders the character with the pen `fraction` of a pixel to the right.
const FT_GlyphSlotRec& LoadGlyph(FT_Face face, char16_t character, double fraction = 0) {
    // The shift is in 64ths of a pixel: a fraction of 0.25 becomes 16.
    FT_Vector shift{std::lround(fraction * 64), 0};
    // The transform stays on the face between loads, so it is set each time, also for a zero
    // shift.
    FT_Set_Transform(face, nullptr, &shift);
    CVX_ASSERT(FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0);
    return *face->glyph;
}

double AdvanceOf(const FT_GlyphSlotRec& glyph) {
    // The linear advance is a 16.16 fixed-point number that hinting does not round.
    return static_cast<double>(glyph.linearHoriAdvance) / 65536;
}

// Clips the glyph to the target: with `left` at -2 drawing starts at column 0 with the bitmap's
// column 2. Taking the maximum keeps the ink of a neighbour whose box overlaps this one.
void Draw(const FT_Bitmap& bitmap, int left, int top, CGrayImage& target) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    for (int y = std::max(top, 0); y < std::min(top + height, target.Height()); ++y) {
        uint8_t* const row = target.MutableRow(y);
        for (int x = std::max(left, 0); x < std::min(left + width, target.Width()); ++x)
            row[x] = std::max(row[x], bitmap.buffer[(y - top) * bitmap.pitch + x - left]);
    }
}

}  // namespace

CRenderedText RenderText(std::string_view text, double pixelSize, const std::string& font) {
    FT_Library library = nullptr;
    CVX_ASSERT(FT_Init_FreeType(&library) == 0);
    // Closing the library also frees its faces. The guard stands before OpenFace so that a missing
    // font still releases the library.
    const Cvx::CScopeExit closer([&] { FT_Done_FreeType(library); });
    const FT_Face face = OpenFace(library, font);
    // At 72 dpi a point is a pixel, so the size is the em in pixels, in 64ths: 42 gives 2688.
    FT_Set_Char_Size(face, 0, std::lround(pixelSize * 64), 72, 72);

    const std::u16string characters = Cvx::ToUtf16(text);
    const int margin = static_cast<int>(pixelSize / 3);
    CRenderedText line;
    line.baseLine = static_cast<int>(pixelSize);
    line.letterHeight = LoadGlyph(face, u'x').bitmap_top;
    for (const char16_t character : characters)
        line.advance += AdvanceOf(LoadGlyph(face, character));

    line.gray = CGrayImage(static_cast<int>(line.advance) + 2 * margin, line.baseLine + margin, 300);
    double pen = margin;
    for (const char16_t character : characters) {
        // The pen's fraction goes into the glyph and its whole part into the column: a pen at
        // 14.25 draws from column 14 with a shift of 16/64. Rounding the pen instead would make
        // the spacing uneven.
        const FT_GlyphSlotRec& glyph = LoadGlyph(face, character, pen - std::floor(pen));
        Draw(glyph.bitmap, static_cast<int>(pen) + glyph.bitmap_left, line.baseLine - glyph.bitmap_top, line.gray);
        pen += AdvanceOf(glyph);
    }
    line.image = BuildByThreshold(line.gray, std::vector<uint8_t>(line.gray.Width(), 128), 0);
    return line;
}

}  // namespace Draveth::Testing
