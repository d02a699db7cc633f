#pragma once

#include "fonts/Outline.h"
#include "image/rle/RleImage.h"
#include "platform/corvix/Random.h"
#include "platform/corvix/Rational.h"

namespace Draveth::Patterns {

/// Paper, optics and threshold: what lies between the ink and the black pixels.
struct CScanner {
    /// The standard deviation of the blur, in pixels.
    float blur = 0.5f;
    float threshold = 0.5f;
    /// The strength of the noise from pixel to pixel, and of the patches where the paper took less ink or more.
    float grain = 0;
    float blotches = 0;

    /// Leaves every pixel 0 or 1.
    void Scan(CCoverage& ink, Cvx::CRandom& random) const;
};

/// The glyph as round dots on a grid that starts at the base line.
CCoverage PrintWithPins(const CCoverage& ink, float pitch, float baseRow);

/// Leaves what the engine leaves of a glyph when it takes an underline away: descenders with a gap or a short remnant.
void DrawAndEraseUnderline(CCoverage& ink, float baseRow, float size, Cvx::CRandom& random);

CRLEImage ToRuns(const CCoverage& ink);

/// Takes a slant out of the image in the way the engine does.
CRLEImage Straighten(CRLEImage image, Cvx::rational slant);

}  // namespace Draveth::Patterns
