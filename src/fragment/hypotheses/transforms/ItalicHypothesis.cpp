#include "fragment/hypotheses/transforms/ItalicHypothesis.h"

#include "line/kinds/ItalicLine.h"

namespace Draveth {

Cvx::CPtr<CLine> CItalicHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    CRLEImage image = part.image;
    const int left = image.Shear(-slant.Numerator(), slant.Denominator());
    Cvx::CPtr<CLine> line =
        Cvx::MakeObject<CItalicLine>(slant, part, std::move(image), Cvx::CPoint{part.offset.x + left, part.offset.y});
    // A sheared line always finds its spaces, so it is always prepared.
    const bool isPrepared = line->Prepare();
    CVX_ASSERT(isPrepared);
    return line;
}

}  // namespace Draveth
