#pragma once

#include "shape/contour/Contour.h"

namespace Draveth {

/// A contour, or none. It keeps the contour's whole tree alive, also when the image is edited or gone.
class CContourRef {
public:
    CContourRef() = default;
    explicit CContourRef(const CContour* target);
    CContourRef(const CContourRef& other) : CContourRef(other.contour) {}
    CContourRef(CContourRef&& other) noexcept : contour(other.contour) { other.contour = nullptr; }
    ~CContourRef();

    CContourRef& operator=(CContourRef other) noexcept {
        const CContour* const previous = contour;
        contour = other.contour;
        other.contour = previous;
        return *this;
    }

    const CContour* Ptr() const { return contour; }
    /// Fails the rule check when there is no contour.
    const CContour& Checked() const {
        Check(contour != nullptr);
        return *contour;
    }

    bool operator==(const CContourRef&) const = default;

private:
    const CContour* contour = nullptr;
};

}  // namespace Draveth
