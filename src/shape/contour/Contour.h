#pragma once

#include "geometry/ImageRect.h"
#include "shape/contour/ContourStep.h"

#include <span>

namespace Draveth {

class CContour;
class CContourImage;

/// The contours that share a parent, for use in a range-based loop.
class CContourSiblings {
public:
    class CIterator {
    public:
        explicit CIterator(const CContour* first) : contour(first) {}
        const CContour& operator*() const { return *contour; }
        CIterator& operator++();
        bool operator==(const CIterator&) const = default;

    private:
        const CContour* contour;
    };

    /// `subtrees` are the siblings, each followed by its descendants.
    CContourSiblings(const CContour* subtrees, const CContour* subtreesEnd) : first(subtrees), last(subtreesEnd) {}

    CIterator begin() const { return CIterator(first); }
    CIterator end() const { return CIterator(last); }
    bool IsEmpty() const { return first == last; }
    int Count() const { return CountLargerThan(0_fx); }
    /// How many have a box side longer than `size`.
    int CountLargerThan(CFixedNumber size) const;

private:
    const CContour* first;
    const CContour* last;
};

/// One closed boundary between ink and background, as unit steps and as the chain of ink pixels along them.
///
/// Outer boundaries run clockwise on the screen and holes counter-clockwise. The children of an outer boundary
/// are its holes; those of a hole are the shapes inside it. A contour lives in its CContourImage.
class CContour {
public:
    CContourImage& Owner() const { return *owner; }
    CContourSiblings Children() const { return {this + 1, this + 1 + descendantCount}; }
    /// This contour and all its descendants, depth first.
    std::span<const CContour> Subtree() const;
    /// Whether the other contour lies anywhere below this one.
    bool HasDescendant(const CContour& other) const;
    int CountChildrenLargerThan(CFixedNumber size) const { return Children().CountLargerThan(size); }
    bool HasChildLargerThan(CFixedNumber size) const { return CountChildrenLargerThan(size) > 0; }

    CImagePoint StartVertex() const { return start; }
    std::span<const ContourStep> Steps() const { return steps; }
    /// A closed chain of 8-neighbours in which consecutive pixels always differ.
    std::span<const CImagePoint> Pixels() const { return pixels; }
    int PixelCount() const { return static_cast<int>(pixels.size()); }
    /// Calls `visit(vertex, step, pixelIndex)` for every step, with the vertex it leaves and its place in Pixels().
    template <class Visitor>
    void ForEachStep(Visitor&& visit) const;

    /// The box of the vertices: its Width() and Height() count the enclosed columns and rows.
    CImageRect VertexRect() const { return vertexRect; }
    /// The box of the contour's own ink pixels.
    CImageRect GetPixelRect() const;

    /// The enclosed pixels, counted negative for a hole.
    int Area() const { return area; }
    bool IsOuter() const { return area > 0; }
    /// Its area plus those of all its descendants: the ink it encloses, holes and islands counted.
    int GetSubtreeArea() const;

    /// The length of the pixel chain, with that of the direct children if asked.
    int GetPerimeter(bool withChildren = false) const;
    int GetSubtreePerimeter() const;
    /// The length of the pixel chain from one index to another, going forwards and round the end if need be.
    int GetArcLength(int from, int to) const;
    /// The two pixels farthest apart; the later one in the chain comes first.
    CImageSegment GetDiameter() const;
    /// The area between the path from one pixel to another and its chord. It keeps its sign when the chord is vertical.
    CFixedNumber MeasureSegment(int from, int to) const;

    bool ContainsPixel(CImagePoint pixel) const;
    /// How often the subtree's contours turn inside the rectangle or cross its border.
    int CountTurnsInRect(CImageRect rect) const;

private:
    friend class CContourImage;
    friend class CContourSiblings::CIterator;

    static constexpr int NotMeasured = -1;

    CContourImage* owner = nullptr;
    std::span<const ContourStep> steps;
    std::span<const CImagePoint> pixels;
    CImagePoint start;
    CImageRect vertexRect;
    int area = 0;
    int descendantCount = 0;  ///< they follow this contour in memory
    mutable int perimeter = NotMeasured;
    mutable CImageSegment diameter;

    int SubpixelLength(int from, int stepCount) const;
    CImageSegment FindDiameter() const;
};

inline CContourSiblings::CIterator& CContourSiblings::CIterator::operator++() {
    contour += 1 + contour->descendantCount;
    return *this;
}

inline std::span<const CContour> CContour::Subtree() const {
    return {this, this + 1 + descendantCount};
}

template <class Visitor>
void CContour::ForEachStep(Visitor&& visit) const {
    CImagePoint vertex = start;
    int pixelIndex = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0 && !IsRightTurn(steps[i - 1], steps[i]) && ++pixelIndex == PixelCount())
            pixelIndex = 0;
        visit(vertex, steps[i], pixelIndex);
        vertex = VertexAfter(vertex, steps[i]);
    }
}

}  // namespace Draveth
