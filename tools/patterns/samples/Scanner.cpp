/*
 * Turns grey glyph coverage into black-and-white pixels and then into runs. Scan blurs, adds noise
 * and thresholds, while the pin and underline functions change the coverage itself. ToRuns takes
 * whatever is above 0 as ink, so grey coverage has to pass through Scan first or its faint edges
 * turn black. Randomness comes from the caller's generator alone, so the order of draws is part of
 * the result.
 */
#include "samples/Scanner.h"

#include <algorithm>
#include <cmath>

#include "image/rle/RleBuilder.h"

namespace Draveth::Patterns {

namespace {

/// Blurs the columns, and transposes, so that two calls blur both ways.
CCoverage BlurAndTranspose(const CCoverage& source, float sigma) {
    const int reach = static_cast<int>(std::ceil(2.5f * sigma));
    std::vector<float> kernel;
    float total = 0;
    for (int i = -reach; i <= reach; i++)
        total += kernel.emplace_back(std::exp(-i * i / (2 * sigma * sigma)));

    CCoverage result{source.height, source.width, std::vector<float>(source.values.size())};
    std::vector<float> row(source.width);
    for (int y = 0; y < source.height; y++) {
        std::ranges::fill(row, 0.f);
        for (int near = std::max(y - reach, 0); near <= std::min(y + reach, source.height - 1); near++) {
            // The weights are divided by the full kernel's total even where rows are cut off at
            // the border, so ink fades there as if white paper went on outside.
            const float weight = kernel[near - y + reach] / total;
            for (int x = 0; x < source.width; x++)
                row[x] += weight * source.At(x, near);
        }
        for (int x = 0; x < source.width; x++)
            result.At(y, x) = row[x];
    }
    return result;
}

/// Smooth noise of about unit strength, whose bumps lie `pitch` pixels apart.
class CNoiseField {
public:
    // At reads one knot beyond the pixel's own, hence the 2 extra: width 10 at pitch 1.7 gives 7
    // knots, and x = 9 reads knots 5 and 6.
    CNoiseField(const CCoverage& area, float pitch, Cvx::CRandom& random)
        : pitch(pitch), knots{static_cast<int>(area.width / pitch) + 2, static_cast<int>(area.height / pitch) + 2, {}} {
        knots.values.resize(knots.width * knots.height);
        // Uniform values up to 2.5 deviate by about 1.44; interpolating both ways leaves on
        // average two thirds of that, about 0.96.
        for (float& value : knots.values)
            value = static_cast<float>(random.Uniform(-2.5, 2.5));
    }

    float At(int x, int y) const {
        const float across = x / pitch, down = y / pitch;
        const int column = static_cast<int>(across), row = static_cast<int>(down);
        const auto along = [&](int r) {
            return knots.At(column, r) + (across - column) * (knots.At(column + 1, r) - knots.At(column, r));
        };
        return along(row) + (down - row) * (along(row + 1) - along(row));
    }

private:
    float pitch;
    CCoverage knots;
};

}  // namespace

void CScanner::Scan(CCoverage& ink, Cvx::CRandom& random) const {
    ink = BlurAndTranspose(BlurAndTranspose(ink, blur), blur);
    const CNoiseField fine(ink, 1.7f, random), coarse(ink, 4 + 3 * blur, random);
    for (int y = 0; y < ink.height; y++) {
        for (int x = 0; x < ink.width; x++) {
            // Blotches scale the ink and grain adds to it: 0.45 with blotches 0.2 under a coarse
            // value of 1 becomes 0.54 and passes a threshold of 0.5.
            float& value = ink.At(x, y);
            // Noise frays the edges; specks on white paper are the line filter's business.
            value = value > 0.08f && value * (1 + blotches * coarse.At(x, y)) + grain * fine.At(x, y) >= threshold;
        }
    }
}

CCoverage PrintWithPins(const CCoverage& ink, float pitch, float baseRow) {
    const CCoverage soft = BlurAndTranspose(BlurAndTranspose(ink, pitch / 3), pitch / 3);
    const float radius = std::max(0.62f * pitch, 1.3f);
    CCoverage dots{ink.width, ink.height, std::vector<float>(ink.values.size())};
    // The 100 pitches keep fmod's argument positive for a base row somewhat above the image. Base
    // row 20 at pitch 3 starts at 0.5, so one row of pins falls at 18.5, half a pitch above the
    // base line.
    for (float pinY = std::fmod(baseRow - pitch / 2 + 100 * pitch, pitch); pinY < ink.height; pinY += pitch) {
        for (float pinX = 0; pinX < ink.width; pinX += pitch / 2) {
            if (soft.At(static_cast<int>(pinX), static_cast<int>(pinY)) < 0.4f)
                continue;
            for (int y = std::max(0, static_cast<int>(pinY - radius) - 1);
                 y < std::min<float>(ink.height, pinY + radius + 1); y++) {
                for (int x = std::max(0, static_cast<int>(pinX - radius) - 1);
                     x < std::min<float>(ink.width, pinX + radius + 1); x++) {
                    const float inside = radius + 0.5f - std::hypot(x + 0.5f - pinX, y + 0.5f - pinY);
                    // The dot's old value is the lower bound, so overlapping dots keep the darker
                    // one and pixels outside the rim stay as they were.
                    dots.At(x, y) = std::clamp(inside, dots.At(x, y), 1.f);
                }
            }
        }
    }
    return dots;
}

void DrawAndEraseUnderline(CCoverage& ink, float baseRow, float size, Cvx::CRandom& random) {
    const int top = static_cast<int>(baseRow + random.Uniform(-0.03, 0.3) * size);
    const int bottom = top + std::max(1, static_cast<int>(random.Uniform(0.08, 0.18) * size));
    // The row above the band is read below, so top must be at least 1.
    if (top < 1 || top >= ink.height)
        return;
    const bool keepsCrossings = random.Chance(0.6);
    for (int x = 0; x < ink.width; x++) {
        // A column crosses when it has ink just above and just below the band; it is then filled
        // through, whatever the band held. A band that reaches the image's last row has nothing
        // below it and is wiped whole.
        const bool crosses = bottom < ink.height && ink.At(x, top - 1) > 0 && ink.At(x, bottom) > 0;
        for (int y = top; y < std::min(bottom, ink.height); y++)
            ink.At(x, y) = keepsCrossings && crosses;
    }
}

CRLEImage ToRuns(const CCoverage& ink) {
    CRLEBuilder builder(ink.width);
    for (int y = 0; y < ink.height; y++) {
        for (int x = 0; x < ink.width; x++) {
            if (ink.At(x, y) > 0)
                builder.AddRun(x, x + 1);
        }
        builder.EndRow();
    }
    return builder.Build();
}

CRLEImage Straighten(CRLEImage image, Cvx::rational slant) {
    // The shear is the slant negated, passed as a fraction; an image without ink comes back
    // unchanged.
    if (image.HasInk())
        image.Shear(-slant.Numerator(), slant.Denominator());
    return image;
}

}  // namespace Draveth::Patterns
