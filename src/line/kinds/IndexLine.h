#pragma once

#include "line/RasterLine.h"

namespace Draveth {

/// Text of the index type, whose small characters must not be parted from the words they belong to.
class CIndexLine : public CRasterLine {
public:
    explicit CIndexLine(CLineSource source);

    /// The range of widths that a character may have.
    int MinPitch() const { return minPitch; }
    int MaxPitch() const { return maxPitch; }
    /// Mean width of the characters, or -1 when none stood on its own.
    int MeasuredPitch() const { return measuredPitch; }
    /// The measured pitch, or a guess from the height.
    int Pitch() const { return measuredPitch >= 0 ? measuredPitch : (Height() + 1) / 2; }

protected:
    bool FindSpaces() override;

private:
    const int minPitch;
    const int maxPitch;
    int measuredPitch = -1;

    int MeasurePitch() const;
    bool AdjoinsSmallCharacter(int gapIndex) const;
};

}  // namespace Draveth
