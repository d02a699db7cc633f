#include "client/image/UprightArea.h"

#include <leptonica/allheaders.h>

#include <cmath>
#include <numbers>

namespace Draveth::Client {

namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr double LeastTurn = 1.2 * Degree;
constexpr float SearchedDegrees = 6;
constexpr float LeastSkewConfidence = 2.5f;
/// Smaller areas have too little paper to measure the light on, and too little text to show a skew.
constexpr int LeastMeasurableSide = 100;
/// Paper and ink differ by at least this much; less is the noise of a blank page.
constexpr float LeastContrast = 40;

/// Evens out the lighting, then divides the grey levels into ink and paper.
CPicture FindInk(const CPicture& grey) {
    CPicture even = grey;
    if (std::min(grey.Width(), grey.Height()) >= LeastMeasurableSide) {
        if (Pix* normalised = pixBackgroundNormMorph(grey.Get(), nullptr, 8, 7, 220))
            even = CPicture(normalised);
    }
    int threshold = 0;
    float inkLevel = 0, paperLevel = 0;
    const int sampling = grey.Height() >= LeastMeasurableSide ? 2 : 1;
    NUMA* histogram = pixGetGrayHistogram(even.Get(), sampling);
    numaSplitDistribution(histogram, 0, &threshold, &inkLevel, &paperLevel, nullptr, nullptr, nullptr);
    numaDestroy(&histogram);
    const int middle = static_cast<int>(0.45f * inkLevel + 0.55f * paperLevel);
    return CPicture(pixThresholdToBinary(even.Get(), paperLevel - inkLevel < LeastContrast ? 0 : middle));
}

/// The clockwise turn that levels the lines.
double FindSkew(const CPicture& ink) {
    if (ink.Width() < 3 * LeastMeasurableSide || ink.Height() < LeastMeasurableSide)
        return 0;
    float degrees = 0, confidence = 0;
    const int reduction = ink.Width() > 3000 ? 8 : 4;
    const bool failed =
        pixFindSkewSweepAndSearch(ink.Get(), &degrees, &confidence, reduction, reduction, SearchedDegrees, 1, 0.1f);
    return failed || confidence < LeastSkewConfidence ? 0 : degrees * Degree;
}

}  // namespace

CUprightArea::CUprightArea(const CPageImage& page, const Cvx::CRect& rect) : rect(rect) {
    (page.picture.IsGrey() ? grey : ink) = page.picture.Cropped(rect);
    if (grey)
        ink = FindInk(grey);
    const double skew = FindSkew(ink);
    if (std::abs(skew) >= LeastTurn)
        Turn(skew);
    else
        slope = -std::tan(skew);
}

// Shearing bilevel pixels would notch the strokes, so they are turned as grey and thresholded again.
void CUprightArea::Turn(double angle) {
    turn = angle;
    CPicture source = grey ? grey : CPicture(pixConvertTo8(ink.Get(), false));
    float paper = 255;
    if (grey)
        pixGetRankValueMasked(grey.Get(), nullptr, 0, 0, 8, 0.5f, &paper, nullptr);
    const auto margin = [&](int side) { return static_cast<int>(std::abs(std::sin(angle)) * side / 2) + 1; };
    const int across = margin(rect.Height()), down = margin(rect.Width());
    source = CPicture(pixAddBorderGeneral(source.Get(), across, across, down, down, static_cast<l_uint32>(paper)));
    source = CPicture(pixRotateAMGray(source.Get(), static_cast<float>(angle), static_cast<l_uint8>(paper)));
    if (grey)
        grey = source;
    ink = grey ? FindInk(grey) : CPicture(pixThresholdToBinary(source.Get(), 128));
}

Cvx::CRect CUprightArea::ToPage(const Cvx::CRect& box) const {
    if (turn == 0)
        return box.Shifted(rect.left, rect.top).Intersection(rect);
    Cvx::CRect result;
    // Both images turn about their whole-pixel centres.
    const int centreX = ink.Width() / 2, centreY = ink.Height() / 2;
    for (const int x : {box.left, box.right - 1}) {
        for (const int y : {box.top, box.bottom - 1}) {
            const double dx = x - centreX, dy = y - centreY;
            const int pageX =
                rect.left + rect.Width() / 2 + static_cast<int>(std::lround(dx * std::cos(turn) + dy * std::sin(turn)));
            const int pageY =
                rect.top + rect.Height() / 2 + static_cast<int>(std::lround(dy * std::cos(turn) - dx * std::sin(turn)));
            result = result.Union({pageX, pageY, pageX + 1, pageY + 1});
        }
    }
    return result.Intersection(rect);
}

}  // namespace Draveth::Client
