#pragma once

#include <optional>

#include "shape/sticks/ImageStick.h"

namespace Draveth {

/// What is known of a stick before it is sought. Name the fields that matter:
/// `{.direction = 90, .startPoint = top, .side = false, .end = true}`.
struct CStickExtractionParams {
    int direction = 0;
    int dif = 0;  ///< how many degrees the direction may be off; below 2 it is taken as it is
    CImagePoint startPoint{};
    bool side = true;                ///< the start point lies beside the stroke. Note that this is on by default.
    bool end = false;                ///< the start point lies at an end of the stroke
    std::optional<double> width{};   ///< the band's width, in place of the measured one
    std::optional<double> height{};  ///< the length, in place of the measured one
    bool widerThanHigh = false;      ///< only shown in traces
    bool hf = false;                 ///< three quarters of the band must be black
    double acrossThreshold = 0.66;   ///< the share of its peak at which the ink across the stick ends
    double alongThreshold = 0.25;    ///< likewise along it
    /// One more flag that rule programs' parameters carry. A new set has it clear, and neither the search nor the
    /// trace text reads it.
    bool spareFlag = false;

    // Rule programs, and rules that change a search once it is set up, set the fields one at a time.
    void SetDif(int degrees) { dif = degrees; }
    void SetWiderThanHigh(bool isWider) { widerThanHigh = isWider; }
    void SetW(double pixels) { width = pixels; }
    void SetH(double pixels) { height = pixels; }
    void SetAcrossThreshold(double share) { acrossThreshold = share; }
    void SetAlongThreshold(double share) { alongThreshold = share; }
    // Rule programs state these three the other way round.
    void SetEnd(bool isOff) { end = !isOff; }
    void SetSide(bool isOff) { side = !isOff; }
    void SetHF(bool isOff) { hf = !isOff; }

    /// For rule traces.
    std::u16string ToText() const;
};

/// Finds the straight stroke at a start point, which must be defined. The stick runs within 89 degrees of the wanted
/// direction. When there is none, it is undefined and its source is an empty image.
CImageStick FindStick(const Cvx::CPtr<CRecognizerImage>& image, const CStickExtractionParams& params);

}  // namespace Draveth
