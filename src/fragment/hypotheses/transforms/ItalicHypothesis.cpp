#include "fragment/hypotheses/transforms/ItalicHypothesis.h"

#include "line/kinds/ItalicLine.h"

namespace Draveth {

Cvx::CPtr<CLine> CItalicHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    CRLEImage image = part.image;
    const int left = image.Shear(-slant.Numerator(), slant.Denominator());
    // A sheared line that cannot be prepared ends the reading, as any missing sub-line does, rather than the page.
    return MakePreparedLine<CItalicLine>(slant, part, std::move(image),
                                         Cvx::CPoint{part.offset.x + left, part.offset.y});
}

}  // namespace Draveth
