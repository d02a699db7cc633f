#pragma once

#include "rules/kit/ImageView.h"

// The commonest features: a measure of a stretch in some unit, or Unmeasured when there is no such stretch.

namespace Draveth::Rules {

/// In place of a number that the image does not have: `run.PushNumber(bay ? Depth(bay) / pen : Unmeasured)`.
inline constexpr CFixedNumber Unmeasured = CFixedNumber::FromRaw(INT32_MIN);

/// The measure of a stretch that may be missing. Pushed as a feature, a missing one becomes the undefined feature;
/// compared or reckoned with, it fails the rule check, as measuring a missing stretch does, rather than passing every
/// `>` and failing every `<`. Only the conversion to CFixedNumber lets it through unchecked, for the feature.
class CRatio {
public:
    static constexpr CRatio Of(CFixedNumber value) { return CRatio(value, true); }
    static constexpr CRatio Missing() { return CRatio(Unmeasured, false); }

    constexpr bool IsMeasured() const { return isMeasured; }
    /// Checks that it is measured.
    constexpr CFixedNumber Value() const {
        Check(IsMeasured());
        return value;
    }
    /// What a feature takes: the value, or Unmeasured.
    constexpr operator CFixedNumber() const { return value; }

    friend constexpr bool operator==(CRatio a, CFixedNumber b) { return a.Value() == b; }
    friend constexpr bool operator==(CRatio a, CRatio b) { return a.Value() == b.Value(); }
    friend constexpr bool operator<(CRatio a, CFixedNumber b) { return a.Value() < b; }
    friend constexpr bool operator>(CRatio a, CFixedNumber b) { return a.Value() > b; }
    friend constexpr bool operator<=(CRatio a, CFixedNumber b) { return a.Value() <= b; }
    friend constexpr bool operator>=(CRatio a, CFixedNumber b) { return a.Value() >= b; }
    friend constexpr bool operator<(CFixedNumber a, CRatio b) { return a < b.Value(); }
    friend constexpr bool operator>(CFixedNumber a, CRatio b) { return a > b.Value(); }
    friend constexpr bool operator<=(CFixedNumber a, CRatio b) { return a <= b.Value(); }
    friend constexpr bool operator>=(CFixedNumber a, CRatio b) { return a >= b.Value(); }
    friend constexpr bool operator<(CRatio a, CRatio b) { return a.Value() < b.Value(); }
    friend constexpr bool operator>(CRatio a, CRatio b) { return a.Value() > b.Value(); }
    friend constexpr bool operator<=(CRatio a, CRatio b) { return a.Value() <= b.Value(); }
    friend constexpr bool operator>=(CRatio a, CRatio b) { return a.Value() >= b.Value(); }

    friend constexpr CFixedNumber operator+(CRatio a, CFixedNumber b) { return a.Value() + b; }
    friend constexpr CFixedNumber operator-(CRatio a, CFixedNumber b) { return a.Value() - b; }
    friend constexpr CFixedNumber operator*(CRatio a, CFixedNumber b) { return a.Value() * b; }
    friend constexpr CFixedNumber operator/(CRatio a, CFixedNumber b) { return a.Value() / b; }
    friend constexpr CFixedNumber operator+(CFixedNumber a, CRatio b) { return a + b.Value(); }
    friend constexpr CFixedNumber operator-(CFixedNumber a, CRatio b) { return a - b.Value(); }
    friend constexpr CFixedNumber operator*(CFixedNumber a, CRatio b) { return a * b.Value(); }
    friend constexpr CFixedNumber operator/(CFixedNumber a, CRatio b) { return a / b.Value(); }
    friend constexpr CFixedNumber operator+(CRatio a, CRatio b) { return a.Value() + b.Value(); }
    friend constexpr CFixedNumber operator-(CRatio a, CRatio b) { return a.Value() - b.Value(); }
    friend constexpr CFixedNumber operator*(CRatio a, CRatio b) { return a.Value() * b.Value(); }
    friend constexpr CFixedNumber operator/(CRatio a, CRatio b) { return a.Value() / b.Value(); }
    friend constexpr CFixedNumber operator*(int32_t count, CRatio a) { return count * a.Value(); }
    friend constexpr CFixedNumber operator*(CRatio a, int32_t count) { return a.Value() * count; }
    constexpr CFixedNumber operator-() const { return -Value(); }
    friend constexpr CFixedNumber& operator+=(CFixedNumber& a, CRatio b) { return a += b.Value(); }
    friend constexpr CFixedNumber& operator-=(CFixedNumber& a, CRatio b) { return a -= b.Value(); }

    friend constexpr CFixedNumber Abs(CRatio a) { return Abs(a.Value()); }
    friend constexpr CFixedNumber Min(CRatio a, CFixedNumber b) { return Min(a.Value(), b); }
    friend constexpr CFixedNumber Min(CFixedNumber a, CRatio b) { return Min(a, b.Value()); }
    friend constexpr CFixedNumber Min(CRatio a, CRatio b) { return Min(a.Value(), b.Value()); }
    friend constexpr CFixedNumber Max(CRatio a, CFixedNumber b) { return Max(a.Value(), b); }
    friend constexpr CFixedNumber Max(CFixedNumber a, CRatio b) { return Max(a, b.Value()); }
    friend constexpr CFixedNumber Max(CRatio a, CRatio b) { return Max(a.Value(), b.Value()); }

private:
    CFixedNumber value;
    bool isMeasured;

    constexpr CRatio(CFixedNumber value, bool isMeasured) : value(value), isMeasured(isMeasured) {}
};

/// The deepest white bay whose bottom points in a direction.
CRatio BayRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The longest tip of a stroke that points in a direction.
CRatio TipRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The greater of the two: MaxConcavityDepth.
CRatio ConcavityRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The width between the rims of the deepest concavity, whichever way it bends; the direction is a multiple of 90.
CRatio OpeningRatio(const CSingleContourPart& stretch, int direction, CFixedNumber unit);
/// The deepest white dent in the stretch's hull; with a threshold, the sum of all deeper than that.
CRatio DentRatio(const CSingleContourPart& stretch, CFixedNumber unit, CFixedNumber threshold = NoThreshold);
/// How far the stretch sinks from its chord into the ink: ChordDeviationPos.
CRatio SagRatio(const CSingleContourPart& stretch, CFixedNumber unit);
/// How far it swells out of it: ChordDeviationNeg.
CRatio BulgeRatio(const CSingleContourPart& stretch, CFixedNumber unit);

/// How far below the middle of the image the deepest bay of a side lies, in the ink's heights. Unmeasured unless it is
/// deeper than a pixel. The side must be defined.
CRatio BayLevel(const CImageView& image, const CSingleContourPart& side, int direction);

}  // namespace Draveth::Rules
