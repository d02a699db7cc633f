#pragma once

#include <map>
#include <string>
#include <vector>

#include "fonts/Outline.h"

namespace Draveth::Patterns {

/// The glyphs of one font, scaled so that its small letters are 1 high.
class CTypeface {
public:
    /// Reads the glyphs named, each a character in UTF-8 or a "{glyph name}", as far as the font has them.
    /// A slant leans the tops of the glyphs to the right by that share of their height.
    static CTypeface FromFile(const std::string& path, const std::vector<std::string>& glyphs, float slant = 0);
    /// The fourteen signs at the foot of a cheque, which no free font has.
    static CTypeface E13B();

    /// Null when the font lacks the glyph.
    const COutline* Find(const std::string& glyph) const;
    /// Gives a blackletter that lacks a long s one made from its f (see LongSFromF).
    void AddLongS();

    float CapitalHeight() const { return capitalHeight; }
    float StemWidth() const { return stemWidth; }
    /// How far a stem leans to the right for each unit of height.
    float Slant() const { return slant; }

private:
    std::map<std::string, COutline> outlines;
    float capitalHeight = 1.4f;
    float stemWidth = 0.17f;
    float slant = 0;

    const COutline* FindFirst(std::initializer_list<const char*> glyphs) const;
    void Measure();
};

/// A long s made from the f of a blackletter, whose two differ only in the bar: the long s keeps the bar's left arm
/// alone. The points of the right arm are moved back onto the stem, whose edge is taken just below the bar. The glyph
/// is measured in small-letter heights.
COutline LongSFromF(const COutline& f);

/// A large upright picture of an outline, for asking about its form. Places are fractions of its box, from the top
/// left.
class CGlyphPicture {
public:
    explicit CGlyphPicture(COutline outline, float slant = 0);

    /// The inked share of a part of the box.
    float InkShare(float left, float top, float right, float bottom) const;
    /// The width and the middle of the first stroke that a row meets, in the outline's units.
    std::pair<float, float> FirstStroke(float row) const;
    /// The distance from the first ink of a row to its last, in the outline's units.
    float Extent(float row) const;
    /// The number of strokes that a column meets.
    int StrokesDown(float column) const;

private:
    static constexpr float PixelsPerUnit = 96;
    CCoverage picture;

    bool IsInk(int x, int y) const { return picture.At(x, y) >= 0.5f; }
    int RowAt(float row) const;
};

}  // namespace Draveth::Patterns
