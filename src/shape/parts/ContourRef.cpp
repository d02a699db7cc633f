/*
 * Pairs one AddRef on the contour's owner with one Release.
 */
#include "shape/parts/ContourRef.h"

#include "shape/contour/ContourImage.h"

namespace Draveth {

CContourRef::CContourRef(const CContour* target) : contour(target) {
    if (contour != nullptr)
        contour->Owner().AddRef();
}

// A moved-from reference holds null and releases nothing.
CContourRef::~CContourRef() {
    if (contour != nullptr)
        contour->Owner().Release();
}

}  // namespace Draveth
