#pragma once

#include "line/LineFactory.h"
#include "line/kinds/ItalicLine.h"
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

/// The first word interval of a line in italics, set upright.
inline Cvx::CPtr<CLine> UprightLineOf(const CRenderedLine& rendered, Cvx::rational slant) {
    CLineSource source = LineSourceOf(rendered);
    source.description.flags.Set(LineFlag::SingleWord);
    const CQueuedInterval place(CreateLine(source), 0);
    CRLEImage image = place.image;
    const int left = place.offset.x + image.Shear(-slant.Numerator(), slant.Denominator());
    const Cvx::CPtr<CLine> line = Cvx::MakeObject<CItalicLine>(slant, place, image, Cvx::CPoint{left, place.offset.y});
    line->Prepare();
    return line;
}

}  // namespace Draveth::Testing
