#pragma once

#include "classify/omnifont/OmnifontSearches.h"

namespace Draveth {

/// What the dearest steps found for the latest pieces, handed to pieces that come back while the pattern sets stay as
/// they are. Whoever changes a pattern set, or may free one, clears it first.
struct CRecentResults {
    COmnifontSearches omnifont;

    void Clear() { omnifont.Clear(); }
};

}  // namespace Draveth
