#include "samples/Wear.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Draveth::Patterns {

namespace {

/// Grows the ink by a pixel on every side (or shrinks it), through the four neighbours.
void Dilate(CCoverage& ink, bool isInk) {
    const CCoverage before = ink;
    for (int y = 0; y < ink.height; y++) {
        for (int x = 0; x < ink.width; x++) {
            const auto is = [&](int nx, int ny) {
                const bool inside = nx >= 0 && ny >= 0 && nx < ink.width && ny < ink.height;
                return (inside && before.At(nx, ny) > 0) == isInk;
            };
            if (is(x - 1, y) || is(x + 1, y) || is(x, y - 1) || is(x, y + 1))
                ink.At(x, y) = isInk ? 1.f : 0.f;
        }
    }
}

void Scratch(CCoverage& ink, float size, Cvx::CRandom& random) {
    const int count = 1 + static_cast<int>(random.Uniform(0, 3));
    for (int i = 0; i < count; i++) {
        const float x = static_cast<float>(random.Uniform(0, ink.width)),
                    y = static_cast<float>(random.Uniform(0, ink.height));
        const float length = static_cast<float>(random.Uniform(0.15, 0.4)) * size;
        const float angle = static_cast<float>(random.Uniform(0, std::numbers::pi));
        const float halfWidth = random.Chance(0.5) ? 0.5f : 1.f;
        for (float t = 0; t <= length; t += 0.5f) {
            const float px = x + t * std::cos(angle), py = y + t * std::sin(angle);
            for (int dy = -1; dy <= 1; dy++) {
                for (int dx = -1; dx <= 1; dx++) {
                    const int nx = static_cast<int>(px) + dx, ny = static_cast<int>(py) + dy;
                    if (nx >= 0 && ny >= 0 && nx < ink.width && ny < ink.height &&
                        std::hypot(nx + 0.5f - px, ny + 0.5f - py) <= halfWidth)
                        ink.At(nx, ny) = 0;
                }
            }
        }
    }
}

void Speckle(CCoverage& ink, Cvx::CRandom& random) {
    const int count = 1 + static_cast<int>(random.Uniform(0, 4));
    for (int i = 0; i < count; i++) {
        const int x = static_cast<int>(random.Uniform(0, ink.width)),
                  y = static_cast<int>(random.Uniform(0, ink.height));
        const int extent = random.Chance(0.7) ? 1 : 2;
        for (int dy = 0; dy < extent && y + dy < ink.height; dy++) {
            for (int dx = 0; dx < extent && x + dx < ink.width; dx++)
                ink.At(x + dx, y + dy) = 1;
        }
    }
}

/// A pen's strokes over the scanned letter: each a pixel or two wide at the size of a cheque's scan, and bending
/// steadily or more and more, from a gentle curve to a loop. Each passes some point of it over the letter's middle, so
/// that some run right across the letter and others start or end within it; pen ink left outside the letter's
/// columns is cut off with the letter's sides.
void CrossWithPen(CCoverage& ink, float size, Cvx::CRandom& random) {
    const auto uniform = [&](double low, double high) { return static_cast<float>(random.Uniform(low, high)); };
    constexpr float Step = 0.25f;
    const int count = random.Chance(0.7) ? 1 : 2;
    for (int i = 0; i < count; i++) {
        const float halfWidth = std::max(0.5f, size * uniform(0.02, 0.04));
        const float length = size * uniform(0.5, 1.8);
        // The turn of the whole stroke, and how much more of it the stroke's second half takes than its first.
        const float turn = uniform(-1.6, 1.6) * std::numbers::pi_v<float>;
        const float late = uniform(0, 1);
        float angle = uniform(0, 2 * std::numbers::pi);
        std::vector<CPointF> path{{0, 0}};
        for (float t = Step; t <= length; t += Step) {
            angle += turn * Step / length * (1 - late + 2 * late * t / length);
            path.push_back({path.back().x + Step * std::cos(angle), path.back().y + Step * std::sin(angle)});
        }
        const CPointF anchor = path[std::min(path.size() - 1, static_cast<size_t>(uniform(0, 1) * path.size()))];
        const float dx = ink.width * uniform(0.25, 0.75) - anchor.x, dy = ink.height * uniform(0.25, 0.75) - anchor.y;
        for (const CPointF p : path) {
            const float x = p.x + dx, y = p.y + dy;
            for (int ny = static_cast<int>(std::floor(y - halfWidth)); ny <= static_cast<int>(y + halfWidth); ny++) {
                for (int nx = static_cast<int>(std::floor(x - halfWidth)); nx <= static_cast<int>(x + halfWidth);
                     nx++) {
                    if (nx >= 0 && ny >= 0 && nx < ink.width && ny < ink.height &&
                        std::hypot(nx + 0.5f - x, ny + 0.5f - y) <= halfWidth)
                        ink.At(nx, ny) = 1;
                }
            }
        }
    }
}

/// Each block of `factor` by `factor` pixels becomes one of the coarse scan, which is then enlarged again.
void Coarsen(CCoverage& ink, int factor) {
    const CCoverage before = ink;
    for (int top = 0; top < ink.height; top += factor) {
        for (int left = 0; left < ink.width; left += factor) {
            int inked = 0, all = 0;
            for (int y = top; y < std::min(top + factor, ink.height); y++) {
                for (int x = left; x < std::min(left + factor, ink.width); x++) {
                    inked += before.At(x, y) > 0;
                    all++;
                }
            }
            const float value = 2 * inked >= all ? 1.f : 0.f;
            for (int y = top; y < std::min(top + factor, ink.height); y++) {
                for (int x = left; x < std::min(left + factor, ink.width); x++)
                    ink.At(x, y) = value;
            }
        }
    }
}

/// Grey ink through the cloth of a ribbon: the weave's threads take some off in a fine grid, and a key that strikes
/// unevenly leaves one side of the letter fainter than the other.
void LayOnRibbon(CCoverage& ink, float size, Cvx::CRandom& random) {
    const float level = static_cast<float>(random.Uniform(0.75, 1));
    const float fading = static_cast<float>(random.Uniform(0, 0.3));
    const float angle = static_cast<float>(random.Uniform(0, 2 * std::numbers::pi));
    const float pitch = std::max(1.6f, size * static_cast<float>(random.Uniform(0.08, 0.15)));
    const float depth = static_cast<float>(random.Uniform(0.1, 0.3));
    const float phaseX = static_cast<float>(random.Uniform(0, 2 * std::numbers::pi)),
                phaseY = static_cast<float>(random.Uniform(0, 2 * std::numbers::pi));
    const float frequency = 2 * std::numbers::pi_v<float> / pitch;
    const float middleX = ink.width / 2.f, middleY = ink.height / 2.f;
    for (int y = 0; y < ink.height; y++) {
        for (int x = 0; x < ink.width; x++) {
            // From about -1/2 on the hard side to 1/2 on the light one.
            const float across = ((x - middleX) * std::cos(angle) + (y - middleY) * std::sin(angle)) / size;
            const float strike = level * std::clamp(1 - fading * (across + 0.5f), 0.f, 1.f);
            const float threads = (1 + std::sin(frequency * x + phaseX)) * (1 + std::sin(frequency * y + phaseY)) / 4;
            ink.At(x, y) *= strike * (1 - depth * threads);
        }
    }
}

/// A second, fainter impression beside the first, mostly along the line.
void StrikeAgain(CCoverage& ink, float size, Cvx::CRandom& random) {
    const float side = random.Chance(0.5) ? -1.f : 1.f;
    const int dx = static_cast<int>(std::lround(side * random.Uniform(0.05, 0.14) * size));
    const int dy = static_cast<int>(std::lround(random.Uniform(-0.04, 0.04) * size));
    const float weight = static_cast<float>(random.Uniform(0.5, 0.9));
    const CCoverage before = ink;
    for (int y = std::max(0, dy); y < std::min(ink.height, ink.height + dy); y++) {
        for (int x = std::max(0, dx); x < std::min(ink.width, ink.width + dx); x++)
            ink.At(x, y) = std::max(ink.At(x, y), weight * before.At(x - dx, y - dy));
    }
}

}  // namespace

std::string_view NameOf(Wear wear) {
    switch (wear) {
        case Wear::Thickened:
            return "thickened";
        case Wear::Thinned:
            return "thinned";
        case Wear::Broken:
            return "broken";
        case Wear::Speckled:
            return "speckled";
        case Wear::Coarse:
            return "coarse";
        case Wear::Rotated:
            return "rotated";
        case Wear::Blurred:
            return "blurred";
        case Wear::RibbonGrey:
            return "ribbon grey";
        case Wear::StruckTwice:
            return "struck twice";
        case Wear::Crossed:
            return "crossed";
        default:
            return "unworn";
    }
}

void WearInk(Wear wear, CCoverage& ink, float size, Cvx::CRandom& random) {
    if (wear == Wear::RibbonGrey)
        LayOnRibbon(ink, size, random);
    else if (wear == Wear::StruckTwice)
        StrikeAgain(ink, size, random);
}

void WearScanned(Wear wear, CCoverage& ink, float size, Cvx::CRandom& random) {
    switch (wear) {
        case Wear::Thickened:
            for (int i = random.Chance(0.6) ? 1 : 2; i > 0; i--)
                Dilate(ink, true);
            break;
        case Wear::Thinned:
            // Shrinking and growing again takes away what is thinner than three pixels and keeps the rest.
            Dilate(ink, false);
            if (random.Chance(0.5))
                Dilate(ink, true);
            break;
        case Wear::Broken:
            Scratch(ink, size, random);
            break;
        case Wear::Speckled:
            Speckle(ink, random);
            break;
        case Wear::Coarse:
            Coarsen(ink, 2);
            break;
        case Wear::Crossed:
            CrossWithPen(ink, size, random);
            break;
        default:
            break;
    }
}

}  // namespace Draveth::Patterns
