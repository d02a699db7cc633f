#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "image/rle/GraphImage.h"
#include "image/rle/RleRowMeasures.h"
#include "platform/corvix/Flags.h"
#include "platform/corvix/Rect.h"

namespace Draveth {

enum class MetricImageFlag : uint8_t {
    Graphics = 0x1,        ///< weak ink that may be line graphics; set by whoever cuts the piece
    HasEmptyRows = 0x2,    ///< some row held no ink, if only before a later cut
    TopCutSought = 0x4,    ///< a top cut was looked for
    BottomCutFound = 0x8,  ///< a bottom cut was looked for, and the base line did not have to stand in for it
};

/// A character or piece of a line as the classifiers take it: its main ink, and where that lies on the line.
/// Its image is cropped to the ink, or null when there is none. Its scale is the enlargement of the line's image,
/// rounded down and at least 1: 2 on a line doubled for reading, 1 on one read as scanned or shrunk.
class CMetricImage : public CPieceDescriptor {
public:
    /// A shape mark that was not found.
    static constexpr int NoMark = 32767;
    /// The keep rows that allow every cut.
    static constexpr int AnyTopCut = std::numeric_limits<int>::max();
    static constexpr int AnyBottomCut = -1;

    Cvx::CRect rect{};       ///< of the image, in line coordinates
    int upperMark = NoMark;  ///< how far above the base line the ink widens most
    int lowerMark = NoMark;  ///< how far below the base line the ink narrows most
    int cutInk = 0;          ///< black pixels cropped away so far
    Cvx::CFlags<MetricImageFlag> flags;

    /// No image.
    CMetricImage() = default;
    /// Crops the image to its ink and, with `tryCut`, cuts off small detached parts above and below. The keep
    /// rows, in line coordinates, stay inside what is kept. The image must hold ink.
    CMetricImage(CRLEImage image, const Cvx::CRect& rect, int baseLine, int height, int scale,
                 int topKeepRow = AnyTopCut, int bottomKeepRow = AnyBottomCut, bool tryCut = true);
    /// The image as it is, white margins and all, with a scale of 1. It need not hold ink.
    static CMetricImage Uncropped(CRLEImage image, const Cvx::CRect& rect, int baseLine, int height);

    bool IsEmpty() const { return image.IsNull(); }
    int Width() const { return image.Width(); }
    int Rows() const { return image.Height(); }
    /// The number of black pixels; 0 when empty.
    int InkTotal() const;

    /// The image slanted by a slope. `rowShifts`, unless empty, receives how far each row moved.
    CMetricImage MakeSheared(int numerator, int denominator, std::span<int> rowShifts = {}) const;

    /// Crops to the ink of rows [first, end), in an image that holds ink. With `check`, refuses a crop that fails
    /// CanCropColumns. True when the image changed or became empty.
    bool Normalize(int first, int end, bool check);
    /// Cuts off detached parts, more boldly where the image touches the top or bottom of its line. A piece of more
    /// than 1200 rows is left as it is. True when the image changed.
    bool CutDetachedParts(int lineBottom, bool alsoTopAndBottom, int topKeepRow = AnyTopCut,
                          int bottomKeepRow = AnyBottomCut);
    /// Whether the ink would keep believable proportions if cropped to columns [left, right).
    bool CanCropColumns(int left, int right) const;

    /// In an image that touches the top of its line: the last row of a part, from row `from` on, that stands
    /// apart from the body by its outline; -1 when there is none. By default the search skips the first rows.
    int FindTopCut(int from = -1);
    /// In an image that touches the bottom of its line: the last row to keep, before row `end`, or -1.
    int FindBottomCut(int lineBottom, int end = -1);
    /// Cuts at the top cut or, failing that, at the bottom cut. True when the image changed.
    bool CutTopAndBottom(int lineBottom);

private:
    struct CCutRules;
    struct CBand;

    void Setup(int topKeepRow, int bottomKeepRow, bool tryCut);
    CBand FindCut(const CCutRules& rules, std::span<const CRowProfile> profiles) const;
    bool CutMainBand(const CCutRules& rules, std::span<const CRowProfile> profiles);
    bool CutMainBand(const CCutRules& rules);
    void FindShapeMarks();
    /// Reads only the margins and the ink of the rows.
    void FindShapeMarks(std::span<const CRowProfile> profiles);
    int SeparationThreshold() const;
};

}  // namespace Draveth
