/*
 * Draws text with FreeType into a grey image and notes the ink box of each character and word.
 * RenderLine first adds up the advances to size the image, then draws at a pen that moves by those
 * same advances, and last thresholds the grey into the ink image. Letter boxes use the same
 * threshold constant.
 */
#include "support/RenderedLine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "image/binarize/Thresholding.h"
#include "platform/corvix/Text.h"

namespace Draveth::Testing {
namespace {

constexpr uint8_t InkThreshold = 128;

class CFont {
public:
    // The style is kept by reference and must outlive the font.
    explicit CFont(const CTypeStyle& style) : style(style) {
        const std::string path = "/usr/share/fonts/truetype/" + style.font;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("Cannot load the font " + path);
        // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: size 50 is
        // passed as 3200.
        FT_Set_Char_Size(face, 0, std::lround(style.size * 64), 72, 72);
    }
    CFont(const CFont&) = delete;
    ~CFont() { FT_Done_FreeType(library); }

    double Advance(char16_t character) const {
        // The linear advance is a 16.16 fixed-point number, so 65536 stands for one pixel.
        // Tracking is added after rounding: 25.4 with a tracking of 2 gives 27 when snapping.
        const double exact = static_cast<double>(Load(character, 0).linearHoriAdvance) / 65536;
        return (style.snapsToPixels ? std::round(exact) : exact) + style.tracking;
    }

    /// Returns the box of the character's ink.
    Cvx::CRect Draw(char16_t character, double pen, int baseLine, CGrayImage& target) const {
        // The glyph itself is shifted by the pen's fraction and its corner by the whole part: a
        // pen at 30.25 shifts the outline by 16/64 and starts from column 30.
        const FT_GlyphSlotRec& glyph = Load(character, pen - std::floor(pen));
        const Cvx::CPoint corner{static_cast<int>(std::floor(pen)) + glyph.bitmap_left, baseLine - glyph.bitmap_top};
        const Cvx::CRect visible =
            Cvx::CRect(0, 0, static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows))
                .Shifted(corner.x, corner.y)
                .Intersection({0, 0, target.Width(), target.Height()});
        Cvx::CRect box;
        for (int y = visible.top; y < visible.bottom; ++y) {
            uint8_t* const row = target.MutableRow(y);
            for (int x = visible.left; x < visible.right; ++x) {
                const uint8_t cover = glyph.bitmap.buffer[(y - corner.y) * glyph.bitmap.pitch + x - corner.x];
                // Keeping the darker value stops a glyph's empty margin from erasing a neighbour
                // that it overlaps.
                row[x] = std::max(row[x], cover);
                if (cover >= InkThreshold)
                    box = box.Union({x, y, x + 1, y + 1});
            }
        }
        return box;
    }

private:
    const CTypeStyle& style;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    /// Renders the character `fraction` of a pixel to the right.
    const FT_GlyphSlotRec& Load(char16_t character, double fraction) const {
        FT_Vector shift{std::lround(fraction * 64), 0};
        FT_Set_Transform(face, nullptr, &shift);
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            throw std::runtime_error("Cannot draw a character");
        // FreeType reuses this slot, so the reference holds only until the next Load.
        return *face->glyph;
    }
};

}  // namespace

CRenderedLine RenderLine(std::string_view text, const CTypeStyle& style) {
    const CFont font(style);
    const std::u16string characters = Cvx::ToUtf16(text);
    CRenderedLine line;
    line.baseLine = static_cast<int>(style.size);
    // Size 50 puts the baseline at 50 and gives 65 rows.
    const int rowCount = line.baseLine + line.baseLine * 3 / 10;
    CGrayImage scratch(rowCount, rowCount, 300);
    line.xHeight = font.Draw(u'x', 0, line.baseLine, scratch).Height();
    for (char16_t character : characters)
        line.advance += font.Advance(character);

    // At least one column remains, even for empty text without margins.
    line.gray = CGrayImage(std::max(static_cast<int>(line.advance) + 2 * style.margin, 1), rowCount, 300);
    double pen = style.margin;
    bool startsWord = true;
    for (char16_t character : characters) {
        const Cvx::CRect box = font.Draw(character, pen, line.baseLine, line.gray);
        if (!box.IsEmpty()) {
            line.letters.push_back({character, box});
            if (startsWord)
                line.words.emplace_back();
            line.words.back() = line.words.back().Union(box);
        }
        // A character without ink ends the word, and the next one with ink opens a new box.
        startsWord = box.IsEmpty();
        pen += font.Advance(character);
    }
    line.image = BuildByThreshold(line.gray, std::vector<uint8_t>(line.gray.Width(), InkThreshold), 0);
    return line;
}

}  // namespace Draveth::Testing
