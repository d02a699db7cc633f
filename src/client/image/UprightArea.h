#pragma once

#include "client/image/ImageFile.h"

namespace Draveth::Client {

/// A rectangle of a page, turned so that its lines run nearly level, with a bilevel picture to find them in.
class CUprightArea {
public:
    CUprightArea(const CPageImage& page, const Cvx::CRect& rect);

    const CPicture& Ink() const { return ink; }
    /// Null for a bilevel page.
    const CPicture& Grey() const { return grey; }
    /// The slope that the lines still have, in rows for each column. A slight one is not worth turning the pixels.
    double Slope() const { return slope; }

    /// The box on the page around a box of this area.
    Cvx::CRect ToPage(const Cvx::CRect& box) const;

private:
    Cvx::CRect rect;
    CPicture ink;
    CPicture grey;
    double slope = 0;
    /// How far the area was turned clockwise about its centre, in radians.
    double turn = 0;

    void Turn(double angle);
};

}  // namespace Draveth::Client
