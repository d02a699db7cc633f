#include "image/binarize/LevelCurves.h"

#include "platform/corvix/Rounding.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace Draveth {

namespace {

constexpr int SmoothingRadius = 2;

struct CLevelSpan {
    int lightest = DarkestLevel;
    int darkest = 0;
};

CLevelSpan FindLevelSpan(const CGrayImage& band, int left, int right, int top, int bottom) {
    uint8_t lightest = UINT8_MAX;
    uint8_t darkest = 0;
    for (int y = top; y < bottom; ++y) {
        for (const uint8_t grey : std::span(band.Row(y) + left, band.Row(y) + right)) {
            lightest = std::min(lightest, grey);
            darkest = std::max(darkest, grey);
        }
    }
    return {lightest / GreysPerLevel, darkest / GreysPerLevel};
}

/// Counts the 2 x 2 blocks of a cell by their levels. The curves follow from the counts, which are much cheaper to
/// keep pixel by pixel than the curves themselves.
class CBlockCounter {
public:
    void AddRow(const uint8_t* above, const uint8_t* row, int width) {
        int upperLeft = above[0] / GreysPerLevel;
        int left = row[0] / GreysPerLevel;
        for (int x = 1; x < width; ++x) {
            const int upper = above[x] / GreysPerLevel;
            const int own = row[x] / GreysPerLevel;
            ++pairs[own][left];
            ++pairs[own][upper];
            AddEulerSteps(own, upperLeft, left, upper);
            upperLeft = upper;
            left = own;
        }
    }

    /// `levels` holds every level that was counted.
    void WriteCurves(CHistoRow& curves, CLevelSpan levels, int maxFlatStep) const {
        for (int own = levels.lightest; own <= levels.darkest; ++own) {
            WritePairs(curves, own, levels, maxFlatStep);
            for (const CLevelCurve& steps : eulerSteps)
                curves.eulerCurve[own + 1] += steps[own];
        }
        for (CThresholdCurve* curve : {&curves.edgeCount, &curves.edgeContrast, &curves.eulerCurve})
            std::partial_sum(curve->begin(), curve->end(), curve->begin());
    }

private:
    /// By the level of a pixel and that of its left or upper neighbour.
    std::array<CLevelCurve, LevelCount> pairs{};
    /// One table for each of a block's four steps, so that the additions need not wait for each other.
    std::array<CLevelCurve, 4> eulerSteps{};

    /// As the threshold rises, the pixels of a block join the paper side one by one, and its share of the Euler number
    /// goes 1, 0, -1, 0; or 1, -2, -1, 0 when the first two lie on a diagonal. The diagonals are (a, b) and (c, d).
    void AddEulerSteps(int a, int b, int c, int d) {
        const int lightOfFirst = std::min(a, b);
        const int darkOfFirst = std::max(a, b);
        const int lightOfSecond = std::min(c, d);
        const int darkOfSecond = std::max(c, d);
        const int bothBegun = std::max(lightOfFirst, lightOfSecond);
        const int oneComplete = std::min(darkOfFirst, darkOfSecond);
        const int diagonal = 2 * (oneComplete < bothBegun);
        ++eulerSteps[0][std::min(lightOfFirst, lightOfSecond)];
        eulerSteps[1][bothBegun] += diagonal - 1;
        eulerSteps[2][oneComplete] -= diagonal + 1;
        ++eulerSteps[3][std::max(darkOfFirst, darkOfSecond)];
    }

    /// Adds the pairs to the histograms, and to the edge curves as differences.
    void WritePairs(CHistoRow& curves, int own, CLevelSpan levels, int maxFlatStep) const {
        const CLevelCurve& counts = pairs[own];
        for (int other = std::max(own - maxFlatStep, 0); other <= std::min(own + maxFlatStep, DarkestLevel); ++other) {
            curves.flatHist[own] += counts[other];
            curves.flatHist[other] += counts[other];
        }
        int all = 0;
        int edges = 0;
        int contrast = 0;
        for (int other = levels.lightest; other <= levels.darkest; ++other) {
            const int edgeStep = other >= own ? counts[other] : -counts[other];
            const int contrastStep = (other - own) * counts[other];
            curves.edgeCount[other + 1] -= edgeStep;
            curves.edgeContrast[other + 1] -= contrastStep;
            all += counts[other];
            edges += edgeStep;
            contrast += contrastStep;
        }
        curves.levelHist[own] = all / 2;
        curves.edgeCount[own + 1] += edges;
        curves.edgeContrast[own + 1] += contrast;
    }
};

/// The first entry gives its double weight to its neighbour, the last keeps it.
void FilterOneTwoOne(std::span<int> curve) {
    const size_t last = curve.size() - 1;
    int before = curve[0];
    curve[0] = (curve[0] + 2 * curve[1]) / 4;
    for (size_t i = 1; i <= last; ++i) {
        const int own = curve[i];
        curve[i] = (before + 2 * own + (i < last ? curve[i + 1] : 0)) / 4;
        before = own;
    }
}

/// Replaces each entry by the sum of those within the smoothing radius.
void SumWindows(std::span<int> curve) {
    std::array<int, LevelCount + 1 + 2 * SmoothingRadius> padded{};
    std::ranges::copy(curve, padded.begin() + SmoothingRadius);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = std::accumulate(&padded[i], &padded[i] + 2 * SmoothingRadius + 1, 0);
}

/// Pure white that is set apart from the other levels and has hardly any outline lies beside the paper, not on it.
bool HasBlankPart(const CHistoRow& curves, int cellWidth, int bandHeight) {
    return curves.levelHist[0] > bandHeight && curves.levelHist[1] == 0 && curves.eulerCurve[1] > -4 &&
           curves.edgeCount[1] < 2 * (bandHeight + cellWidth);
}

void DropBlankPart(CHistoRow& curves) {
    curves.levelHist[0] = 0;
    for (int level = 0; level < LevelCount && curves.levelHist[level] == 0; ++level)
        curves.flatHist[level] = curves.edgeCount[level] = curves.edgeContrast[level] = curves.eulerCurve[level] = 0;
}

}  // namespace

int GetCellWidth(int resolution) {
    return 8 * Cvx::CeilDiv(resolution, 32);
}

CHistoRow::CHistoRow(const CGrayImage& band, int left, int right) {
    if (right - left < 2 || band.Height() < 2)
        return;
    CBlockCounter counter;
    for (int y = 1; y < band.Height(); ++y)
        counter.AddRow(band.Row(y - 1) + left, band.Row(y) + left, right - left);

    const CLevelSpan top = FindLevelSpan(band, left, right, 0, 1);
    const CLevelSpan rest = FindLevelSpan(band, left, right, 1, band.Height());
    const int maxFlatStep = rest.darkest - rest.lightest >= LevelCount / 2 ? 4 : 3;
    counter.WriteCurves(*this, {std::min(top.lightest, rest.lightest), std::max(top.darkest, rest.darkest)},
                        maxFlatStep);
}

void CHistoRow::Smooth(int cellWidth, int bandHeight) {
    CVX_ASSERT(cellWidth % 8 == 0);
    if (HasBlankPart(*this, cellWidth, bandHeight))
        DropBlankPart(*this);
    FilterOneTwoOne(flatHist);
    SumWindows(flatHist);
    for (int& count : flatHist)
        count /= 2 * SmoothingRadius + 1;
    SmoothCurve(edgeContrast);
    SmoothCurve(edgeCount);
    for (int& number : eulerCurve)
        number = std::abs(number);
    SmoothCurve(eulerCurve);
}

int CHistoRow::PixelsBelow(int level) const {
    return std::accumulate(levelHist.begin(), levelHist.begin() + level, 0);
}

void SmoothCurve(std::span<int> curve) {
    FilterOneTwoOne(curve);
    SumWindows(curve);
    const int last = static_cast<int>(curve.size()) - 1;
    for (int i = 1; i < last; ++i)
        curve[i] /= std::min(i + SmoothingRadius, last) - std::max(i - SmoothingRadius, 0) + 1;
    curve.front() = curve.back() = 0;
}

int FindPeak(std::span<const int> curve, int first, int last) {
    return static_cast<int>(std::max_element(curve.begin() + first, curve.begin() + last + 1) - curve.begin());
}

}  // namespace Draveth
