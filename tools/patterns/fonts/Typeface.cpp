/*
 * Loads chosen glyphs of a font as outlines, brings them to a common scale and measures strokes on
 * rasterized pictures of them. FromFile looks up each glyph, copies its outline in font units,
 * leans it if asked, and then has Measure divide by the height of a small letter. Only after that
 * scaling do the capital height, stem width and slant make sense, as their thresholds and defaults
 * are in small-letter heights. The picture class serves both Measure and the making of a long s.
 */
#include "fonts/Typeface.h"

#include <algorithm>
#include <cmath>

#include "fonts/FreeType.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"

namespace Draveth::Patterns {

namespace {

/// Flat-topped small letters, capitals and plain stems, for the scripts that a font may be limited to.
constexpr auto SmallLetters = {"x", "ո", "ה"};
constexpr auto Capitals = {"H", "Ո"};
constexpr auto Stems = {"l", "ի", "ן"};

// Text in braces is looked up by glyph name, anything else by its first UTF-16 unit. For
// "{three.oldstyle}" the exact name is tried first, then "threeoldstyle", "three.osf" and so on.
// An index of 0 means not found.
FT_UInt FindGlyph(FT_Face face, const std::string& glyph) {
    if (glyph.size() < 3 || glyph.front() != '{')
        return FT_Get_Char_Index(face, Cvx::ToUtf16(glyph).front());
    const std::string name = glyph.substr(1, glyph.size() - 2);
    const size_t dot = name.find(".oldstyle");
    if (const FT_UInt index = FT_Get_Name_Index(face, name.c_str()); index != 0 || dot == std::string::npos)
        return index;
    for (const char* suffix : {"oldstyle", ".osf", ".onum", ".taboldstyle"}) {
        if (const FT_UInt index = FT_Get_Name_Index(face, (name.substr(0, dot) + suffix).c_str()))
            return index;
    }
    return 0;
}

COutline LoadOutline(FT_Face face, FT_UInt index) {
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
        return {};
    const FT_Outline& source = face->glyph->outline;
    // The outline is copied because the face has a single glyph slot, which the next load
    // overwrites.
    COutline outline{
        {}, {source.tags, source.tags + source.n_points}, {source.contours, source.contours + source.n_contours}};
    for (int i = 0; i < source.n_points; i++)
        outline.points.push_back({static_cast<float>(source.points[i].x), static_cast<float>(source.points[i].y)});
    return outline;
}

}  // namespace

CTypeface CTypeface::FromFile(const std::string& path, const std::vector<std::string>& glyphs, float slant) {
    FT_Face face = nullptr;
    Cvx::CheckOrThrow(FT_New_Face(ThreadFreeType(), path.c_str(), 0, &face) == 0, Cvx::ERR_FILE, path, "read",
                      "the font is missing or damaged");
    const Cvx::CScopeExit closer([&] { FT_Done_Face(face); });

    // The gauge letters are loaded even if the caller did not name them, since Measure needs them.
    // They stay in the typeface, so Find returns them too.
    std::vector<std::string> wanted = glyphs;
    for (const auto& gauges : {SmallLetters, Capitals, Stems})
        wanted.insert(wanted.end(), gauges.begin(), gauges.end());
    CTypeface typeface;
    for (const std::string& glyph : wanted) {
        if (COutline outline = LoadOutline(face, FindGlyph(face, glyph)); !outline.IsEmpty()) {
            if (slant != 0)
                outline.Transform([&](CPointF p) { return CPointF{p.x + slant * p.y, p.y}; });
            typeface.outlines[glyph] = std::move(outline);
        }
    }
    // Measure dereferences the first small letter it finds, so this check has to come before it.
    Cvx::CheckOrThrow(typeface.FindFirst(SmallLetters) != nullptr, Cvx::ERR_FILE, path, "read",
                      "the font has no small letters");
    typeface.Measure();
    return typeface;
}

const COutline* CTypeface::Find(const std::string& glyph) const {
    const auto found = outlines.find(glyph);
    return found == outlines.end() ? nullptr : &found->second;
}

void CTypeface::AddLongS() {
    // Adding an entry to a std::map moves no other, so f stays valid while the long s is stored.
    if (const COutline* f = Find("f"); f && !Find("ſ"))
        outlines["ſ"] = LongSFromF(*f);
}

const COutline* CTypeface::FindFirst(std::initializer_list<const char*> glyphs) const {
    const auto found = std::ranges::find_if(glyphs, [&](const char* glyph) { return Find(glyph) != nullptr; });
    return found == glyphs.end() ? nullptr : Find(*found);
}

void CTypeface::Measure() {
    // Taken before the loop, which rescales this very outline. With a small letter 500 units high,
    // a capital of 700 comes out at 1.4.
    const float smallHeight = FindFirst(SmallLetters)->Box().top;
    for (auto& [glyph, outline] : outlines)
        outline.Transform([&](CPointF p) { return CPointF{p.x / smallHeight, p.y / smallHeight}; });
    if (const COutline* capital = FindFirst(Capitals))
        capitalHeight = capital->Box().top;
    if (const COutline* stem = FindFirst(Stems)) {
        const CGlyphPicture picture(*stem);
        // Rows count from the top, so 0.3 is the upper one. The two lie 0.4 of the height apart:
        // on a stem 1.5 high, middles of 0.25 and 0.13 give 0.12 / 0.6, a slant of 0.2.
        const auto [upperWidth, upperMiddle] = picture.FirstStroke(0.3f);
        const auto [lowerWidth, lowerMiddle] = picture.FirstStroke(0.7f);
        stemWidth = (upperWidth + lowerWidth) / 2;
        slant = (upperMiddle - lowerMiddle) / (0.4f * stem->Box().Height());
        // A lean below 0.06 counts as upright.
        slant = std::abs(slant) < 0.06f ? 0 : slant;
    }
}

COutline LongSFromF(const COutline& f) {
    // The bar of a Fraktur f crosses its stem at about the height of the small letters, below the hook.
    constexpr float BarBottom = 0.7f, BarTop = 1.05f, BelowBar = 0.62f;
    const CBoxF box = f.Box();
    // Turns a height above the base line into a fraction from the top: for a box from 0 to 1.5,
    // (1.5 - 0.62) / 1.5 is about 0.59. The middle returned is measured from the box's left edge,
    // hence box.left in the next step.
    const auto [width, middle] = CGlyphPicture(f).FirstStroke((box.top - BelowBar) / box.Height());
    const float stemRight = box.left + middle + width / 2;
    COutline longS = f;
    for (CPointF& point : longS.points) {
        if (point.y > BarBottom && point.y < BarTop)
            point.x = std::min(point.x, stemRight);
    }
    return longS;
}

CGlyphPicture::CGlyphPicture(COutline outline, float slant) {
    // Subtracting the slant sets a leaning glyph upright before its box is taken.
    outline.Transform([&](CPointF p) { return CPointF{(p.x - slant * p.y) * PixelsPerUnit, p.y * PixelsPerUnit}; });
    const CBoxF box = outline.Box();
    outline.Transform([&](CPointF p) { return CPointF{p.x - box.left, p.y - box.bottom}; });
    // The extra pixel makes room for a fraction of a pixel at the far edges and keeps both sides
    // at least 1.
    picture = outline.Rasterize(static_cast<int>(box.Width()) + 1, static_cast<int>(box.Height()) + 1);
}

int CGlyphPicture::RowAt(float row) const {
    // A row of 1 would fall just past the image, so it is held to the last row.
    return std::min(static_cast<int>(row * picture.height), picture.height - 1);
}

float CGlyphPicture::InkShare(float left, float top, float right, float bottom) const {
    int ink = 0, area = 0;
    // The bottom row is included but the right edge is not, and a part without columns gives 0
    // rather than a division by zero.
    for (int y = RowAt(top); y <= RowAt(bottom); y++) {
        for (int x = static_cast<int>(left * picture.width); x < right * picture.width; x++, area++)
            ink += IsInk(x, y);
    }
    return static_cast<float>(ink) / std::max(area, 1);
}

std::pair<float, float> CGlyphPicture::FirstStroke(float row) const {
    int start = 0;
    while (start < picture.width && !IsInk(start, RowAt(row)))
        start++;
    int end = start;
    while (end < picture.width && IsInk(end, RowAt(row)))
        end++;
    // The end is exclusive: ink in pixels 10 to 27 gives a width of 18 / 96 and a middle of 38 /
    // 192. A row without ink gives a width of 0 and a middle at the right edge.
    return {(end - start) / PixelsPerUnit, (start + end) / (2 * PixelsPerUnit)};
}

float CGlyphPicture::Extent(float row) const {
    int first = picture.width, last = -1;
    for (int x = 0; x < picture.width; x++) {
        if (IsInk(x, RowAt(row))) {
            first = std::min(first, x);
            last = x;
        }
    }
    // Without ink, last - first + 1 is minus the picture's width, which becomes 0. Gaps between
    // strokes count as part of the extent.
    return std::max(last - first + 1, 0) / PixelsPerUnit;
}

int CGlyphPicture::StrokesDown(float column) const {
    const int x = static_cast<int>(column * picture.width);
    int strokes = 0;
    // A stroke is counted at its topmost pixel, where the one above is blank or outside the
    // picture.
    for (int y = 0; y < picture.height; y++)
        strokes += IsInk(x, y) && (y == 0 || !IsInk(x, y - 1));
    return strokes;
}

}  // namespace Draveth::Patterns
