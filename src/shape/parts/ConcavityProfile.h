#pragma once

#include "platform/corvix/FastArray.h"
#include "shape/parts/SingleContourPart.h"

namespace Draveth {

/// The height of every pixel of a stretch when a given direction counts as down, so that concavities are valleys.
/// Heights are whole pixels for the four axis directions and 1/32 pixel for all others.
class CConcavityProfile {
public:
    enum class Walk : bool { Backward, Forward };

    /// A valley, by positions in the profile. Its depth is 0 when there is none.
    struct CConcavity {
        int depth = 0;
        int bottom = -1;
        int leftRim = -1;
        int rightRim = -1;
    };

    CConcavityProfile(const CSingleContourPart& stretch, int direction);

    int Count() const { return samples.size(); }
    int operator[](int position) const { return samples[position].height; }
    /// A difference of heights as a length.
    CFixedNumber ToLength(int depth) const { return depth * IntDivideToFixed(1, unitsPerPixel); }
    /// A length as a difference of heights, rounded down.
    int ToDepth(CFixedNumber length) const { return (unitsPerPixel * length).Raw() >> CFixedNumber::FractionBits; }

    /// Whether a valley bottom ends here with the contour bending the given way. A turn back on itself bends right.
    bool IsConcavityBottom(int position, Bend bend) const;
    /// The first highest position before the profile sinks below this one or the contour returns to its point.
    int ConcavityShoulder(int position, Walk walk) const;

    /// The deepest valley, however the contour bends in it.
    int MaxDepth() const;
    /// The depth and the middle of the bottom of the deepest valley that bends the given way.
    CConcavity FindDeepest(Bend bend) const;
    /// Counts the valleys deeper than `minDepth` from the end, cutting the profile short at each.
    int CountConcavities(Bend bend, int minDepth) &&;
    /// The width of the deepest valley at the height of its lower rim. For axis directions only.
    int MaxOpening() const;
    int Opening(Bend bend) const;

private:
    struct CSample {
        CImagePoint point;
        int height;
    };

    Cvx::CFastArray<CSample, 256> samples;
    int unitsPerPixel;

    int HeightAt(int position) const { return samples.data()[position].height; }
    CImagePoint PointAt(int position) const { return samples.data()[position].point; }
    bool IsLocalMinimum(int position) const;
    int RimWithinLoop(int bottom, int searchStart, int rim) const;
    int MiddleOfBottom(int position) const;
    void OfferValley(CConcavity& deepest, int bottom, int leftRim, int leftHeight) const;
    int OpeningOf(CConcavity concavity) const;
    int OpeningWidth(int left, int right) const;
};

}  // namespace Draveth
