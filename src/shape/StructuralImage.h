#pragma once

#include <cstdint>

#include "image/rle/RleImage.h"
#include "platform/corvix/Flags.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

class CMetricImage;

/// How a character is brought to a fixed size.
enum class ScalingOption : uint32_t {
    KeepCentre = 0x1,     ///< the centre of the ink goes to the centre of the target
    RemoveSlant = 0x2,    ///< make the image upright first
    AspectRules = 0x4,    ///< spare very wide images the stroke correction, and pad very narrow ones
    KeepThickness = 0x8,  ///< scale so that strokes keep their share; holds over KeepCentre
};

/// The target of MakeStructuralImage.
struct CNormalisationParams {
    int width = 0;
    int height = 0;
    Cvx::CFlags<ScalingOption> options;
};

/// Scales a character to the target size, evening out the thickness of its strokes. The result is transposed:
/// it has `params.width` rows of `params.height` columns. An empty metric image gives no image.
CRLEImage MakeStructuralImage(const CMetricImage& metric, const CNormalisationParams& params);

/// A handle of its own to the picture: a copy when another handle shares it, else the picture itself. A null handle
/// stays null.
CRLEImage UnshareRLEImage(const CRLEImage& image);

/// How far the ink of the upper half lies right of that of the lower half, per row; at most 2/3 either way.
Cvx::rational EstimateSlant(const CRLEImage& image);

}  // namespace Draveth
