#include "client/image/UprightArea.h"

#include <leptonica/allheaders.h>

#include <algorithm>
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
/// Less contrast is still ink where the paper is even: where it lies at least this many times the spread of the
/// paper's levels below them. Noise alone, divided in two, parts by some three times the spread of its lighter
/// half; faint typing on smooth grey paper lies some 30 levels below it, with the paper's levels spread by some 5.
constexpr float LeastContrastOverSpread = 5;
constexpr float LeastFaintContrast = 20;
/// Paper of which more than this share is white, as scanned, may have been cut off at white, and its spread then tells
/// nothing: the noise of a pale blank page, cut off so, leaves an even top with a tail below it that lies as far below
/// that top as faint ink would. Real grey paper holds no white.
constexpr float MostWhiteOfFaintPaper = 0.01f;

/// The ink and paper levels of a grey picture, from its histogram divided in two, how far the paper's levels spread
/// about their mean (their standard deviation), and the share of the picture that is white.
struct CGreyLevels {
    float ink = 0;
    float paper = 0;
    float paperSpread = 0;
    float whiteShare = 0;

    /// Whether the darker levels are ink at all, not the noise of a blank page.
    bool HoldInk() const {
        const float contrast = paper - ink;
        return contrast >= LeastContrast || (contrast >= LeastFaintContrast && whiteShare <= MostWhiteOfFaintPaper &&
                                             contrast >= LeastContrastOverSpread * paperSpread);
    }
};

CGreyLevels MeasureLevels(const CPicture& grey) {
    int threshold = 0;
    CGreyLevels levels;
    const int sampling = grey.Height() >= LeastMeasurableSide ? 2 : 1;
    NUMA* histogram = pixGetGrayHistogram(grey.Get(), sampling);
    numaSplitDistribution(histogram, 0, &threshold, &levels.ink, &levels.paper, nullptr, nullptr, nullptr);
    double count = 0, squares = 0;
    for (int level = threshold + 1; level < numaGetCount(histogram); level++) {
        float pixels = 0;
        numaGetFValue(histogram, level, &pixels);
        count += pixels;
        squares += pixels * (level - levels.paper) * (level - levels.paper);
    }
    levels.paperSpread = count > 0 ? static_cast<float>(std::sqrt(squares / count)) : 0;
    float white = 0, all = 0;
    if (numaGetCount(histogram) > 255)
        numaGetFValue(histogram, 255, &white);
    numaGetSum(histogram, &all);
    levels.whiteShare = all > 0 ? white / all : 0;
    numaDestroy(&histogram);
    return levels;
}

/// Ink that lies on the average less than this far below its paper is faint: a pale ribbon on grey paper, say.
constexpr float FaintContrast = 96;
/// How far below the paper faint ink is laid, on the average, as a scan of well-inked print shows it.
constexpr float DeepenedContrast = 160;

/// Faint ink deepened so that it stands off its paper as print does, and the paper made white; the engine then
/// thresholds it as it does any scan, where it would take such strokes for shadows of the paper. Other pictures are
/// returned as they are.
CPicture DeepenFaintInk(const CPicture& grey) {
    const CGreyLevels levels = MeasureLevels(grey);
    const float contrast = levels.paper - levels.ink;
    if (contrast >= FaintContrast || !levels.HoldInk())
        return grey;
    const float scale = DeepenedContrast / contrast;
    NUMA* map = numaCreate(256);
    for (int level = 0; level < 256; level++) {
        const float deepened = 255 - (levels.paper - static_cast<float>(level)) * scale;
        numaAddNumber(map, std::clamp(std::round(deepened), 0.0f, 255.0f));
    }
    CPicture deepened(pixCopy(nullptr, grey.Get()));
    pixTRCMap(deepened.Get(), nullptr, map);
    numaDestroy(&map);
    return deepened;
}

/// Evens out the lighting, then divides the grey levels into ink and paper.
CPicture FindInk(const CPicture& grey) {
    CPicture even = grey;
    if (std::min(grey.Width(), grey.Height()) >= LeastMeasurableSide) {
        if (Pix* normalised = pixBackgroundNormMorph(grey.Get(), nullptr, 8, 7, 220))
            even = CPicture(normalised);
    }
    CGreyLevels levels = MeasureLevels(even);
    // Evening the lighting takes white paper below white: whether it is white shows on the picture as it came.
    if (even.Get() != grey.Get())
        levels.whiteShare = MeasureLevels(grey).whiteShare;
    const int middle = static_cast<int>(0.45f * levels.ink + 0.55f * levels.paper);
    return CPicture(pixThresholdToBinary(even.Get(), levels.HoldInk() ? middle : 0));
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
    if (grey) {
        ink = FindInk(grey);
        grey = DeepenFaintInk(grey);
    }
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
