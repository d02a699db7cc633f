#pragma once

#include "platform/corvix/Rational.h"
#include "platform/corvix/Settings.h"

#include <optional>

namespace Draveth {

class CIntHistogram;
class CLine;
class CRLEImage;
struct CQueuedInterval;
struct CRecognitionState;

/// Whether text may be judged very thin at all.
extern constinit Cvx::CSetup<bool> UseSuperThin;

/// What the stroke analysis found.
struct CStrokeWeight {
    Cvx::rational density{0};      ///< share of black in the lower half of the letter bodies
    Cvx::rational strokeWidth{0};  ///< pixels
    bool valid = false;            ///< there were enough runs to trust strokeWidth
    bool bold = false;
    bool superThin = false;  ///< never set for a whole line
};

/// The mean of the run lengths [from, to) of the histogram, 0 when there are none. Runs that are longer together than
/// 32 bits hold raise `ERR_RATIONAL_OVERFLOW`.
Cvx::rational MeanRunLength(const CIntHistogram& lengths, int from, int to);

/// Measures how heavy the strokes of a line or of one word interval are.
class CBoldAnalyzer {
public:
    explicit CBoldAnalyzer(const CLine& line);
    /// `baseRow` is a row of the line image. The more very thin text the state has seen, the readier the verdict.
    CBoldAnalyzer(const CQueuedInterval& place, int baseRow, const CRecognitionState& state);

    CStrokeWeight Run() const;

private:
    /// Strokes are very thin when any one of these says so.
    struct CThinLimits {
        bool isMostlyWhite;
        Cvx::rational density;
        int strokesPerHeight;
    };

    const CRLEImage& image;
    const int height;
    const int baseRow;
    const Cvx::rational boldLimit;
    int inkWidth = 0;
    std::optional<CThinLimits> thinLimits;

    Cvx::rational MeasureDensity() const;
    void MeasureStrokeWidth(CStrokeWeight& weight) const;
};

}  // namespace Draveth
