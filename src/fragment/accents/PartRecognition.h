#pragma once

#include "classify/character/OmnifontCharRecognizer.h"
#include "fragment/AnalyserView.h"
#include "line/LineType.h"

namespace Draveth {

/// How a piece and the parts cut from it are to be recognised.
struct CPartRecognition {
    CCharOptions options{};
    Cvx::rational slant{};
    CCutContext cutContext{};
    CLineTypeFlags lineType{};
    CPassGraphemes graphemes{};
    int patternSetIndex = 0;
    CCharPatternSets patterns{};
    CCache* userPatterns = nullptr;
};

}  // namespace Draveth
