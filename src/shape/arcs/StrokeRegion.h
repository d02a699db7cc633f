#pragma once

#include "platform/corvix/FastArray.h"
#include "shape/RecognizerImage.h"
#include "shape/parts/MultipleContourParts.h"

namespace Draveth {

/// Finds the pixel of a stretch that is nearest to a point. Of equally near ones it takes the first in reading order.
class CPointIndex {
public:
    struct CMatch {
        int position;  ///< along the stretch
        int squaredDistance;
        CImagePoint pixel;
    };

    explicit CPointIndex(const CSingleContourPart& stretch);

    /// Only pixels within `reach` rows and columns of the point are looked at; one of them must be there.
    CMatch Nearest(CImagePoint point, int reach = INT32_MAX) const;

private:
    struct CEntry {
        int16_t y;
        int16_t x;
        int position;

        auto operator<=>(const CEntry&) const = default;
    };

    Cvx::CFastArray<CEntry, 256> entries;  ///< sorted
};

/// The stroke behind a stretch of contour: around each of its pixels, all that is no farther off than the other side.
class CStrokeRegion final : public IPixelRegion {
public:
    /// Without another side the region is empty.
    CStrokeRegion(const CSingleContourPart& stretch, const CMultipleContourParts& otherSide);

    /// The rest of the stretch's contour, and its holes.
    static CMultipleContourParts OtherSideOf(const CSingleContourPart& stretch);

    bool Contains(CImagePoint pixel) const override;

    /// The root mean square of the distances to the other side.
    double Thickness() const;
    double MaxThickness() const;

private:
    /// From one pixel of the stretch to the other side.
    struct CCrossing {
        int squaredLength;
        bool endsAtHole;
    };
    using CCrossings = Cvx::CFastArray<CCrossing, 128>;

    CPointIndex index;
    CCrossings crossings;
    Cvx::CRect bounds;

    void AddOtherSide(const CSingleContourPart& stretch, const CSingleContourPart& other);
    static void SmoothSpikes(CCrossings& profile);
};

}  // namespace Draveth
