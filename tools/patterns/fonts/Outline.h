#pragma once

#include <vector>

namespace Draveth::Patterns {

struct CPointF {
    float x = 0;
    float y = 0;
};

struct CBoxF {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

/// How much of each pixel is inked, from 0 to 1, top row first.
struct CCoverage {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    float& At(int x, int y) { return values[y * width + x]; }
    float At(int x, int y) const { return values[y * width + x]; }
};

/// The filled outline of a glyph, with y growing upwards from the base line.
struct COutline {
    std::vector<CPointF> points;
    /// FreeType's curve tag of each point, and the last point of each contour.
    std::vector<char> tags;
    std::vector<short> contourEnds;

    bool IsEmpty() const { return points.empty(); }
    CBoxF Box() const;

    template <class Mapping>
    void Transform(Mapping map) {
        for (CPointF& point : points)
            point = map(point);
    }
    void Append(const COutline& other, float shiftX);
    void AddRectangle(const CBoxF& box);
    /// Widens every stroke, or thins it for negative amounts, keeping the outline centred.
    void Embolden(float horizontal, float vertical);

    /// Draws the outline, taken in pixels, into an image whose lower left corner is the origin.
    CCoverage Rasterize(int width, int height) const;
};

}  // namespace Draveth::Patterns
