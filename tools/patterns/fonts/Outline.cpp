/*
 * Edits glyph outlines held as floating-point points and turns them into pixel coverage. Shifting,
 * joining and adding boxes work on the vectors directly, while emboldening and drawing first go
 * through a fixed-point copy that FreeType can read. Points and tags run in parallel, and contour
 * ends index into the points, so an edit has to keep the three in step.
 */
#include "fonts/Outline.h"

#include <algorithm>
#include <cmath>

#include "fonts/FreeType.h"

namespace Draveth::Patterns {

namespace {

/// An outline as FreeType wants it, in whole 1/`scale` of its units.
class CFixedOutline {
public:
    CFixedOutline(const COutline& source, float scale) : tags(source.tags), contourEnds(source.contourEnds) {
        for (const CPointF& point : source.points)
            points.push_back({std::lround(point.x * scale), std::lround(point.y * scale)});
        outline.n_points = static_cast<short>(points.size());
        outline.n_contours = static_cast<short>(contourEnds.size());
        // FreeType gets pointers into this object's own vectors, so they must not grow after this,
        // and the object must outlive the use of Get().
        outline.points = points.data();
        outline.tags = reinterpret_cast<decltype(outline.tags)>(tags.data());
        outline.contours = reinterpret_cast<decltype(outline.contours)>(contourEnds.data());
    }

    FT_Outline* Get() { return &outline; }

private:
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contourEnds;
    FT_Outline outline{};
};

}  // namespace

CBoxF COutline::Box() const {
    if (IsEmpty())
        return {};
    // Off-curve control points count too, so the box may reach beyond the ink.
    CBoxF box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const auto [x, y] : points)
        box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
    return box;
}

void COutline::Append(const COutline& other, float shiftX) {
    // The ends go first, while points.size() is still the old count: with 4 points present, an
    // appended end of 3 becomes 7.
    for (short end : other.contourEnds)
        contourEnds.push_back(static_cast<short>(end + points.size()));
    for (const CPointF& point : other.points)
        points.push_back({point.x + shiftX, point.y});
    tags.insert(tags.end(), other.tags.begin(), other.tags.end());
}

void COutline::AddRectangle(const CBoxF& box) {
    points.insert(points.end(),
                  {{box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}});
    tags.insert(tags.end(), 4, FT_CURVE_TAG_ON);
    contourEnds.push_back(static_cast<short>(points.size() - 1));
}

void COutline::Embolden(float horizontal, float vertical) {
    constexpr float Scale = 4096;
    CFixedOutline fixed(*this, Scale);
    FT_Outline_EmboldenXY(fixed.Get(), std::lround(horizontal * Scale), std::lround(vertical * Scale));
    // FreeType leaves the left and bottom edges in place and moves the opposite ones by the full
    // amount, so taking off half centres the result again.
    const FT_Vector* moved = fixed.Get()->points;
    for (size_t i = 0; i < points.size(); i++)
        points[i] = {moved[i].x / Scale - horizontal / 2, moved[i].y / Scale - vertical / 2};
}

CCoverage COutline::Rasterize(int width, int height) const {
    std::vector<unsigned char> grey(width * height);
    FT_Bitmap bitmap{};
    bitmap.rows = height;
    bitmap.width = width;
    // A positive pitch makes FreeType write the top row first, as CCoverage expects.
    bitmap.pitch = width;
    bitmap.buffer = grey.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // FreeType's rasterizer takes coordinates in 1/64 of a pixel.
    FT_Outline_Get_Bitmap(ThreadFreeType(), CFixedOutline(*this, 64).Get(), &bitmap);

    CCoverage coverage{width, height, std::vector<float>(grey.size())};
    std::ranges::transform(grey, coverage.values.begin(), [](unsigned char value) { return value / 255.f; });
    return coverage;
}

}  // namespace Draveth::Patterns
