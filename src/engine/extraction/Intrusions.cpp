#include "engine/extraction/Intrusions.h"

#include "fragment/hypotheses/underline/UnderlineFinder.h"
#include "image/rle/RleBuilder.h"

#include <algorithm>

namespace Draveth {
namespace {

using CRowStarts = std::vector<const CRun*>;

/// Where the rows of a line part from an intruding object.
struct CParting {
    int row;               ///< the first row to keep, or the first to blank
    bool touches = false;  ///< some of the object is left on the letters' side
};

bool IsWhite(const CRowStarts& rows, int y) {
    return rows[y]->IsRowEnd();
}

CParting PartAbove(const CRowStarts& rows, const CLineGeometry& line) {
    const Cvx::CRect& object = line.record.upperIntrusion;
    if (object.IsEmpty())
        return {0};
    for (int y = object.bottom; y < line.upper; ++y) {
        if (IsWhite(rows, y))
            return {y};
    }
    CParting parting{0, object.top <= line.upper};
    bool isBelowInk = false;
    for (int y = object.top; y < line.upper; ++y) {
        if (!IsWhite(rows, y))
            isBelowInk = true;
        else if (isBelowInk)
            parting.row = y;
    }
    return parting;
}

CParting PartBelow(const CRowStarts& rows, const CLineGeometry& line) {
    const Cvx::CRect& object = line.record.lowerIntrusion;
    if (object.IsEmpty())
        return {line.rowCount};
    for (int y = object.top - 1; y >= line.base; --y) {
        if (IsWhite(rows, y))
            return {y + 1};
    }
    CParting parting{line.rowCount, line.base <= object.bottom};
    bool isAboveInk = false;
    for (int y = object.bottom - 1; y >= line.base; --y) {
        if (!IsWhite(rows, y))
            isAboveInk = true;
        else if (isAboveInk)
            parting.row = y + 1;
    }
    return parting;
}

/// Keeps rows [top, bottom). In a ruled block, long runs between a cut and the letters are scraps of the rule.
CRLEImage KeepRows(const CRLEImage& image, const CLineGeometry& line, int top, int bottom) {
    // A client line whose upper line is not above its base line is refused with a named error before its block is
    // read, so a letter band of no height here is the engine's own mistake.
    CVX_ASSERT(top >= 0 && top <= line.upper && line.upper < line.base && line.base <= bottom &&
               bottom <= line.rowCount);
    const int height = line.Height();
    const int intactTop = line.IsRuledBlock() && top > 0 ? line.upper - height * 50 / 100 : top;
    const int intactBottom = line.IsRuledBlock() && bottom < line.rowCount ? line.base + height * 25 / 100 : bottom;
    CRLEBuilder result(image.Width(), image.Capacity());
    const CRun* row = image.Rows();
    for (int y = 0; y < line.rowCount; ++y, row = NextRow(row)) {
        const bool isIntact = y >= intactTop && y < intactBottom;
        for (const CRun run : RowRuns(row)) {
            if (y >= top && y < bottom && (isIntact || run.Length() <= 2 * height))
                result.AddRun(run.start, run.end);
        }
        result.EndRow();
    }
    return result.Build();
}

}  // namespace

uint8_t RemoveIntrusions(CRLEImage& image, const CLineGeometry& line) {
    const CRowStarts rows = image.IndexRows();
    const CParting above = PartAbove(rows, line);
    const CParting below = PartBelow(rows, line);
    if (above.row > 0 || below.row < line.rowCount)
        image = KeepRows(image, line, above.row, below.row);

    std::vector<Cvx::CRect> zones;
    if (below.touches)
        zones.push_back(line.record.lowerIntrusion.Intersection(
            {0, (line.upper + 4 * line.base) / 5, image.Width(), line.rowCount}));
    if (above.touches)
        zones.push_back(
            line.record.upperIntrusion.Intersection({0, 0, image.Width(), (line.base + 4 * line.upper) / 5}));
    std::erase_if(zones, [](const Cvx::CRect& zone) { return zone.IsEmpty(); });
    if (zones.empty())
        return 0;
    if (CUnderlineFinder finder(image, line.Height(), line.base, 1); finder.EraseInRects(zones))
        image = finder.Image();
    // Whether an underline was taken from either side is known here, but the line is not told.
    return 0;
}

}  // namespace Draveth
