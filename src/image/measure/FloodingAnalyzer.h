#pragma once

#include "image/rle/RleImage.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

/// Whether the strokes of an image are made of separate dots.
enum class FloodingVerdict { Solid = 0, MaybeDotted = 1, Dotted = 2 };

/// Recognises matrix print by its many concave corners, and floods it so that the dots join into strokes.
class CFloodingAnalyzer {
public:
    /// `dotGap` is the length, in pixels, that the flooding has to bridge: the scale of the line image.
    CFloodingAnalyzer(const CRLEImage& lineImage, int letterHeight, Cvx::rational dotGap, bool useLowThresholds)
        : image(lineImage), lineHeight(letterHeight), length(dotGap), lowThresholds(useLowThresholds) {}

    /// Only before the flooding.
    FloodingVerdict Analyze() const;
    /// Floods, unless that is done, and returns the flooded image.
    const CRLEImage& Run();
    /// Floods, unless that is done, and returns by how many columns and rows the image has grown: the dot gap
    /// rounded up, and so 0 only for a gap of 0, which fills nothing.
    int RunCount();

private:
    CRLEImage image;
    int lineHeight;
    Cvx::rational length;
    bool lowThresholds;
    bool flooded = false;
    int floodSize = 0;
};

}  // namespace Draveth
