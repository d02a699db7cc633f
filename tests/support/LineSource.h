#pragma once

#include "line/LineFactory.h"
#include "support/RenderedLine.h"

namespace Draveth::Testing {

/// A rendered line as a 300 dpi page would hand it to CreateLine.
inline CLineSource LineSourceOf(const CRenderedLine& rendered, CLineTypeFlags type = {}) {
    CLineSource source;
    source.image = rendered.image;
    source.description.baseLine = rendered.baseLine;
    source.description.height = rendered.xHeight;
    source.description.bottomRow = rendered.image.Height();
    source.description.flags = LineFlag::WholeLine;
    source.type = type;
    return source;
}

}  // namespace Draveth::Testing
