#pragma once

#include "client/image/UprightArea.h"
#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// A line set on a level base line in a band of its own, free of its neighbours' ink. Columns stay as they are; each
/// word moves up or down as a whole, so that no letter is bent.
class CLevelledLine {
public:
    explicit CLevelledLine(const CTextLine& line);

    int Height() const { return height; }
    /// The rows of the band at which small letters begin and below which they end.
    int Upper() const { return upper; }
    int Base() const { return base; }

    /// Appends the band as run words for the engine.
    void AppendRuns(std::vector<uint32_t>& words) const;
    /// The ink's extent in the band.
    Cvx::CRect Box() const { return {left, 0, right, height}; }
    /// Appends the band as grey pixels for the engine, `area.Ink().Width()` to a row.
    void AppendGrey(const CUprightArea& area, std::vector<uint8_t>& pixels) const;

    /// Where a box of the band lies in the area that the line was found in.
    Cvx::CRect ToArea(const Cvx::CRect& box) const { return box.Shifted(0, OriginAt((box.left + box.right) / 2)); }

private:
    /// From column `left` on, row 0 of the band is row `origin` of the area.
    struct CStretch {
        int left;
        int origin;
    };

    std::vector<CStretch> stretches;
    /// In the band's rows, in reading order.
    std::vector<CInkRun> runs;
    int left = 0;
    int right = 0;
    int height = 0;
    int upper = 0;
    int base = 0;

    int OriginAt(int x) const;
    std::vector<uint8_t> OwnInk(int width) const;
};

}  // namespace Draveth::Client
