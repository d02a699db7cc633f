#pragma once

#include <optional>
#include <vector>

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

/// Gives, for any pixel of a rectangle that holds a stretch, the same answer as `CPointIndex::Nearest` without a
/// reach. Each column's nearest stretch pixel is worked out once for every row, so that a question only looks at the
/// columns that can still hold a nearer pixel.
class CNearestInColumns {
public:
    CNearestInColumns(const CSingleContourPart& stretch, Cvx::CRect area);

    /// The point must lie in the area's rows.
    CPointIndex::CMatch Nearest(CImagePoint point) const;

private:
    struct CPixel {
        int16_t x;
        int16_t y;
        int position;  ///< the first along the stretch where it passes this pixel

        auto operator<=>(const CPixel&) const = default;
    };
    static constexpr int None = -1;

    Cvx::CRect table;            ///< the stretch's columns over the area's rows
    std::vector<CPixel> pixels;  ///< by column, then row
    std::vector<int> nearest;    ///< for each pixel of the table, column by column: its column's nearest, or `None`
};

/// The stroke behind a stretch of contour: around each of its pixels, all that is no farther off than the other side.
class CStrokeRegion final : public IPixelRegion {
public:
    /// Without another side, or without a stretch, the region is empty.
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

    // One of the two answers which pixel of the stretch is nearest: the table where the rectangle is small enough.
    std::optional<CNearestInColumns> columns;
    std::optional<CPointIndex> index;
    CCrossings crossings;
    Cvx::CRect bounds;

    void AddOtherSide(const CSingleContourPart& stretch, const CSingleContourPart& other);
    static void SmoothSpikes(CCrossings& profile);
};

}  // namespace Draveth
