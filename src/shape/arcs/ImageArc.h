#pragma once

#include "shape/RecognizerImage.h"
#include "shape/parts/MultipleContourParts.h"

namespace Draveth {

/// One side of an arc's outline. Both sides are described as running from the arc's start to its end.
struct CArcSide {
    /// Shared by the arc's copies; null for the undefined arc.
    Cvx::CPtr<CSingleContourPart> part;
    double length = -1;
    double radius = -1;  ///< -1 when the side does not turn, or is too short to tell
    int startDirection = 0;
    int endDirection = 0;
    int turn = 0;  ///< not normalised
};

/// The stroke that lies behind a stretch of contour, as far as the contour on its other side.
/// The measures of the undefined arc are -1 and its angles 0.
struct CImageArc {
    double thickness = -1;  ///< the root mean square
    double maxThickness = -1;
    double length = -1;   ///< the mean of the two sides
    CContourPixel start;  ///< on the arc's own outline, nearest to the stretch's first pixel
    CContourPixel end;
    CArcSide side1;  ///< the shorter
    CArcSide side2;

    /// Whether both sides were long enough to measure their bend. Only then are the four means below taken.
    bool valid = false;
    double radius = -1;  ///< a side's -1 is averaged in like any other value
    int startDirection = 0;
    int endDirection = 0;
    int turn = 0;

    Cvx::CPtr<CRecognizerImage> owner;  ///< the arc's own ink; null for the undefined arc

    CImageArc();
    CImageArc(const CImageArc&);
    CImageArc& operator=(const CImageArc&);
    ~CImageArc();

    /// The other side is the rest of the stretch's contour and its holes.
    static CImageArc FromPart(const Cvx::CPtr<CRecognizerImage>& image, const CSingleContourPart& stretch);
    static CImageArc FromPartWithHint(const Cvx::CPtr<CRecognizerImage>& image, const CSingleContourPart& stretch,
                                      const CMultipleContourParts& otherSide);

    bool IsUndefined() const { return owner == nullptr; }
    explicit operator bool() const { return !IsUndefined(); }
};

}  // namespace Draveth
