// Shearing a recognizer image, and the points and sticks that go with it.

#include "geometry/Angle.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Rounding.h"
#include "shape/RecognizerImage.h"
#include "shape/edits/PlacedImage.h"
#include "shape/sticks/ImageStick.h"

namespace Draveth {

namespace {

constexpr int SlopeDenominator = 1000;

/// `scale` times the tangent.
double Tangent(int angle, double scale = 1) {
    // In whole degrees the smallest cosine but 0 is 18/1024, so only a right angle gives a slope beyond 32 bits. A
    // stick's band takes the same tangent, so it too is refused at a right angle rather than moved to infinity.
    Cvx::CheckOrThrow(CosineByDegree(angle) != 0, Cvx::ERR_RATIONAL_OVERFLOW);
    return scale * SineByDegree(angle) / CosineByDegree(angle);
}

int SlopeNumerator(int angle) {
    return RoundDouble(Tangent(angle, SlopeDenominator));
}

/// Rows are counted from the top of the line, so that all images of one line shear alike.
CPlacedImage ShearRows(CPlacedImage ink, int numerator) {
    ink.frame.left += ink.image.Shear(numerator, SlopeDenominator, nullptr, Max(ink.frame.top, 0));
    ink.frame.right = ink.frame.left + ink.image.Width();
    return ink;
}

void SlantBand(CStickBand& band, int angle, bool shiftsRows) {
    band.angle += angle;
    if (shiftsRows)
        band.x -= band.y * Tangent(angle);
    else
        band.y += band.x * Tangent(angle);
}

}  // namespace

void CRecognizerImage::Slant(int angle) {
    RequireUnlocked();
    slantAngle = WrapAdd(slantAngle, angle);
    if (angle != 0 && !IsEmpty()) {
        const int numerator = SlopeNumerator(angle);
        SetImage(slantShiftsRows ? ShearRows(Pixels(), numerator)
                                 : ShearRows(TransposedPixels(), -numerator).Transposed());
    }
}

CImagePoint CRecognizerImage::SlantPoint(CImagePoint point) const {
    const int64_t numerator = SlopeNumerator(slantAngle);
    const auto shift = [&](int distance) {
        return static_cast<int>(Cvx::RoundHalfTowardZeroDiv(distance * numerator, SlopeDenominator));
    };
    return slantShiftsRows ? CImagePoint::Make(point.x - shift(point.y), point.y)
                           : CImagePoint::Make(point.x, point.y + shift(point.x));
}

void CRecognizerImage::SlantStick(CImageStick& stick) const {
    const int angle = slantAngle;  // the stick's source may be this very image
    stick.Source()->Slant(angle);
    CVX_ASSERT(!stick.IsUndefined());
    SlantBand(stick.band, angle, slantShiftsRows);
}

void CRecognizerImage::UnslantStick(CImageStick& stick) const {
    if (stick.IsUndefined())
        return;
    const int angle = -slantAngle;
    stick.Source()->Slant(angle);
    SlantBand(stick.band, angle, slantShiftsRows);
    stick.Source()->SetSlantShiftsRows(true);
}

}  // namespace Draveth
