#include "support/RenderedLine.h"

#include "platform/corvix/Text.h"
#include "support/TextArt.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace Draveth::Testing {
namespace {

/// The black pixels of a character, counted from the pen on the base line.
struct CGlyph {
    std::vector<Cvx::CPoint> pixels;
    Cvx::CRect box;
    int advance = 0;
};

class CFont {
public:
    explicit CFont(const CTypeStyle& style) {
        const std::string path = "/usr/share/fonts/truetype/" + style.font;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("Cannot load the font " + path);
        FT_Set_Pixel_Sizes(face, 0, style.size);
    }
    CFont(const CFont&) = delete;
    ~CFont() { FT_Done_FreeType(library); }

    CGlyph Draw(char16_t character) const {
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            throw std::runtime_error("Cannot draw a character");
        const FT_GlyphSlot slot = face->glyph;
        CGlyph glyph;
        glyph.advance = static_cast<int>((slot->advance.x + 32) / 64);
        for (int y = 0; y < static_cast<int>(slot->bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(slot->bitmap.width); ++x) {
                if (slot->bitmap.buffer[y * slot->bitmap.pitch + x] < 128)
                    continue;
                const Cvx::CPoint pixel{slot->bitmap_left + x, y - slot->bitmap_top};
                glyph.pixels.push_back(pixel);
                glyph.box = glyph.box.Union({pixel.x, pixel.y, pixel.x + 1, pixel.y + 1});
            }
        }
        return glyph;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

}  // namespace

CRenderedLine RenderLine(std::string_view text, const CTypeStyle& style) {
    const CFont font(style);
    CRenderedLine line;
    line.baseLine = style.size;
    line.xHeight = font.Draw(u'x').box.Height();

    std::vector<Cvx::CPoint> pixels;
    int pen = style.margin;
    bool startsWord = true;
    for (char16_t character : Cvx::ToUtf16(text)) {
        const CGlyph glyph = font.Draw(character);
        for (Cvx::CPoint pixel : glyph.pixels)
            pixels.push_back({pen + pixel.x, line.baseLine + pixel.y});
        if (!glyph.pixels.empty()) {
            line.letters.push_back({character, glyph.box.Shifted(pen, line.baseLine)});
            if (startsWord)
                line.words.emplace_back();
            line.words.back() = line.words.back().Union(line.letters.back().box);
        }
        startsWord = glyph.pixels.empty();
        pen += glyph.advance + style.tracking;
    }

    const Cvx::CRect frame(0, 0, std::max(pen + style.margin, 1), line.baseLine + style.size * 3 / 10);
    std::vector<bool> isBlack(frame.Width() * frame.Height());
    for (Cvx::CPoint pixel : pixels) {
        if (frame.Contains(pixel))
            isBlack[pixel.y * frame.Width() + pixel.x] = true;
    }
    line.image =
        ImageFromPixels(frame.Width(), frame.Height(), [&](int x, int y) { return isBlack[y * frame.Width() + x]; });
    return line;
}

}  // namespace Draveth::Testing
