#pragma once

#include <span>

#include "platform/corvix/FastArray.h"

namespace Draveth {

class CMetricImage;

/// The rows at which a mark may be cut off one side of a piece, from the outside in. The first cuts nothing off.
struct CCutRows {
    Cvx::CFastArray<int, 8> rows;
    /// The index of the cut at the widest blank.
    int best = 0;
    /// The cuts run through ink, where the outline suggests that a neighbouring line hangs on.
    bool throughInk = false;
};

/// Finds the rows at which marks may part from the body of a piece.
class CCutRowFinder {
public:
    /// With `keepAll`, a blank is tried even where it looks like the middle of a colon or an equals sign.
    CCutRowFinder(const CMetricImage& image, int lineBottom, bool keepAll);

    /// The hints serve where the image shows nothing. At most four cuts come back.
    CCutRows FindTopCuts(std::span<const int> hints) const;
    CCutRows FindBottomCuts(std::span<const int> hints) const;

private:
    /// The blank in which a scan ended, if it did, and the row that ended it.
    struct CScanEnd {
        int blankRows;
        int row;
    };

    const CMetricImage& image;
    const int lineBottom;
    const bool keepAll;
    /// A third of the body's height.
    const int third;
    /// Top cuts lie above these rows: those at a blank, and the others.
    const int blankTopLimit;
    const int inkTopLimit;
    Cvx::CFastArray<bool, 128> hasInk;

    CScanEnd ScanBlanks(CCutRows& cuts, int from, int stop, int step) const;
};

}  // namespace Draveth
