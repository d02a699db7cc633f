#pragma once

#include "platform/corvix/Rational.h"

namespace Draveth {

/// The character grid of the latest line of fixed pitch, handed from line to line: where one of its cells begins,
/// in the line's columns, and the pitch. A line without a grid leaves origin -1 and pitch 1.
/// The pitch is kept as the fraction that the grid was found with, not in whole pixels: the next line first looks for
/// a pitch within one per cent of it, and a pitch of 25.4 pixels (12 characters an inch at 305 dpi) kept as 25 is
/// 1.6% off, so the next line would never find it again.
struct CMonospaceCell {
    int origin = -1;
    Cvx::rational pitch{1};

    bool HasGrid() const { return origin != -1 || pitch != 1; }
};

}  // namespace Draveth
