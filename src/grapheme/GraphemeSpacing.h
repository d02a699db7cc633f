#pragma once

#include "grapheme/Grapheme.h"

namespace Draveth {

/// How far a grapheme reaches into the white beside it, so that a space there looks narrower than it is.
struct CGraphemeSpacing {
    /// In percent of the grapheme's width.
    int leftReach;
    int rightReach;
    /// 1 when the overhang is at the top, 0 when it is lower down.
    int group;
};

/// Null for the many graphemes that keep within their bounds.
const CGraphemeSpacing* FindGraphemeSpacing(Grapheme grapheme, bool italic);

}  // namespace Draveth
