#include "line/gaps/GapHistogram.h"

#include "line/Line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Draveth {
namespace {

/// A line with at least this many heights of ink is expected to hold several words.
constexpr int LongLineInk = 13;

}  // namespace

int CGapHistogram::CTrough::Middle() const {
    return static_cast<int>(std::sqrt(static_cast<double>(start) * end));
}

CGapHistogram::CGapHistogram(const CLine& line, CLineTypeFlags type, int height)
    : type(type),
      height(height),
      expected(std::max(0, (Cvx::rational(10 * height) / line.Description().resolution).RoundHalfUp() - 1)),
      bins((type.Has(LineType::Gothic) ? 5 : 3) * height / 2 + 1) {}

CGapHistogram::CGapHistogram(const CLine& line) : CGapHistogram(line, 0, line.GapCount() - 1, 0) {}

CGapHistogram::CGapHistogram(const CLine& line, int firstGap, int lastGap, int bias)
    : CGapHistogram(line, line.Type(), line.Height()) {
    this->bias = bias;
    int ink = 0;
    for (int i = firstGap; i < lastGap; ++i) {
        ink += std::max(0, InkAfterGap(line.Gaps(), i));
        if (i > firstGap)
            Count(line.GetGap(i).width);
    }
    inkPerHeight = ink / height;
    Smooth();
}

CGapHistogram::CGapHistogram(const CLine& line, CLineTypeFlags fragmentType, std::span<const int> whiteWidths,
                             int inkWidth, int height)
    : CGapHistogram(line, fragmentType, height != 0 ? height : line.Height()) {
    // The stroke mark is taken off every white width as it is counted, and the thresholds are handed out as counted,
    // without it. It is no bias: the test of a strong trough that adds the bias to where the spaces begin adds
    // nothing here.
    strokeMark = line.Description().strokeMark;
    isWholeLine = line.IntervalCount() == 1 && line.Description().flags.Has(LineFlag::WholeLine);
    hasFewPieces = whiteWidths.size() < 12;
    for (int width : whiteWidths)
        Count(width);
    inkPerHeight = inkWidth / this->height;
    Smooth();
}

/// Over bins [from, to).
int CGapHistogram::Sum(int from, int to) const {
    const int end = std::min(to, MaxBin() + 1);
    return from < end ? std::accumulate(bins.begin() + from, bins.begin() + end, 0) : 0;
}

void CGapHistogram::Count(int width) {
    ++bins[std::clamp(width - bias - strokeMark, 0, MaxBin())];
    ++gapCount;
}

void CGapHistogram::Smooth() {
    if (type.Has(LineType::DraftPrinter))
        SuppressTinyGaps();
    if (gapCount >= 10)
        FillQuantizedWidths();
    if (height > 40)
        SumWindows(height / 20);
    total = Sum(0, MaxBin() + 1);
}

/// The gaps between the dots of matrix print would outvote those between its letters.
void CGapHistogram::SuppressTinyGaps() {
    const int end = std::min(height / 10, MaxBin()) + 1;
    const int tiny = Sum(0, end);
    if (tiny > 10 && tiny > gapCount / 2 && tiny > 3 * inkPerHeight / 2)
        std::fill_n(bins.begin(), end, 0);
}

/// In an enlarged image all widths are multiples of the scale, and the bins between them would pass for troughs.
void CGapHistogram::FillQuantizedWidths() {
    if (std::ranges::count_if(bins, [](int count) { return count != 0; }) < 5)
        return;
    // The last bin holds every wider gap as well, so it lies on no grid: it is neither tested nor filled, since filling
    // it would lose the widest gaps.
    int step = 8;
    for (int width = 1; width < MaxBin(); ++width) {
        if (bins[width] != 0)
            step = std::gcd(step, width);
    }
    for (int width = 1; width < MaxBin(); ++width)
        bins[width] = bins[width - width % step];
}

void CGapHistogram::SumWindows(int window) {
    for (int width = 0; width < MaxBin() - window; ++width)
        bins[width] = Sum(width, width + window);
}

bool CGapHistogram::FindSpaceGap() {
    if (!hasFewPieces) {
        SearchIteratively();
    } else if (!WalkClusters()) {
        hasNarrowThreshold = narrowThreshold != 0;
        return false;
    }
    if (narrowThreshold == 0 || narrowThreshold > wideThreshold)
        narrowThreshold = wideThreshold;
    hasNarrowThreshold = true;
    return true;
}

std::vector<CGapHistogram::CTrough> CGapHistogram::FindTroughs() const {
    std::vector<CTrough> troughs;
    int lastFilled = -1;
    for (int width = 0; width <= MaxBin(); ++width) {
        if (bins[width] == 0)
            continue;
        if (lastFilled >= 0 && width > lastFilled + 1)
            troughs.push_back({lastFilled + 1, width});
        lastFilled = width;
    }
    return troughs;
}

CGapHistogram::CCluster CGapHistogram::ClusterStats(int from, int to) const {
    double sum = 0;
    double squares = 0;
    for (int width = from; width < to; ++width) {
        sum += static_cast<double>(width) * bins[width];
        squares += static_cast<double>(width) * width * bins[width];
    }
    const int count = std::max(Sum(from, to), 1);
    const double mean = sum / count;
    return {count, mean, squares / count - mean * mean};
}

/// Whether the gaps beyond the trough are wide and many enough to be word spaces.
bool CGapHistogram::Separates(CTrough trough) const {
    if (trough.end <= Cvx::RoundDiv(height, expected + 6))
        return false;
    const CCluster letters = ClusterStats(0, trough.start);
    const CCluster spaces = ClusterStats(trough.end, MaxBin() + 1);
    if (2 * letters.count < total && !(isWholeLine && trough.end > (height + 1) / 3))
        return false;
    return trough.end >= 2 * letters.mean && 30 * spaces.count >= total;
}

/// How loosely the widths lie on both sides of the trough; the less, the better it divides them.
double CGapHistogram::Scatter(CTrough trough) const {
    return ClusterStats(0, trough.start).variance + std::max(0.5, ClusterStats(trough.end, MaxBin() + 1).variance);
}

CGapHistogram::CStrength CGapHistogram::TestStrength(CTrough trough) const {
    const CCluster letters = ClusterStats(0, trough.start);
    const int breadth = trough.end - trough.start;
    const bool isClear = std::sqrt(letters.variance) < breadth;
    const bool isFarOut = trough.end >= 3 * letters.mean;
    const bool isBroad = 2 * trough.start - 2 <= trough.end;
    const bool isStrong = isClear && isFarOut && isBroad && trough.end > Cvx::RoundDiv(height, expected + 3);
    if (isStrong || !isWholeLine)
        return {isStrong, isStrong};
    if (inkPerHeight >= LongLineInk)
        return {isClear || isFarOut, false};
    const bool areSpacesEven = std::sqrt(ClusterStats(trough.end, MaxBin() + 1).variance) < breadth;
    return {isClear && areSpacesEven && isFarOut && isBroad && bias + trough.end > (height + 1) / 3, false};
}

/// Looks for a trough so broad that it needs no statistics, and notes a narrow threshold on the way.
bool CGapHistogram::WalkClusters() {
    const int widestLetterGap = (type.Has(LineType::Gothic) ? 4 : 3) * height / 5;
    wideThreshold = 0;
    narrowThreshold = 0;
    int strong = 0;
    for (const CTrough trough : FindTroughs()) {
        // A broad trough is judged by the wide gaps beyond it alone: with too few of them to end the walk, the walk
        // goes on to the next trough. The separation test is the other branch of the breadth test, for a trough that
        // is not broad, never for a broad one that failed to end the walk.
        if (trough.end - trough.start >= height / 3 && trough.start <= widestLetterGap && trough.end > 3 * height / 5) {
            const int spaces = Sum(trough.end, MaxBin() + 1);
            if (trough.end == MaxBin() && spaces < 3)
                return false;
            if (20 * spaces >= total) {
                wideThreshold = trough.Middle();
                return true;
            }
        } else if (Separates(trough)) {
            if (narrowThreshold == 0)
                narrowThreshold = trough.Middle();
            if (strong == 0 && TestStrength(trough).isAcceptable)
                strong = trough.Middle();
            narrowThreshold = std::max(narrowThreshold, strong);
        }
    }
    return false;
}

/// Takes the acceptable troughs from the left for as long as each divides the widths better than the one before.
bool CGapHistogram::WalkByStatistics() {
    if (gapCount < 5)
        return false;
    // Both thresholds start afresh, as in the cluster walk: the narrow one that a failed cluster walk took is not
    // kept, and one from the troughs that this walk goes past takes its place.
    wideThreshold = 0;
    narrowThreshold = 0;
    double leastScatter = std::numeric_limits<double>::max();
    int runnerUp = 0;
    bool found = false;
    for (const CTrough trough : FindTroughs()) {
        if (!Separates(trough))
            continue;
        if (const CStrength strength = TestStrength(trough); strength.isAcceptable) {
            const double scatter = Scatter(trough);
            if (scatter > leastScatter)
                break;
            if (runnerUp == 0)
                runnerUp = wideThreshold;
            wideThreshold = trough.Middle();
            leastScatter = scatter;
            found = true;
            if (strength.isStrong)
                break;
        }
        // Only a trough that the walk goes on past gives the narrow threshold; whether one that ends it does changes
        // nothing: the first acceptable trough ends it only when strong, and its middle is then the wide threshold,
        // which a narrow one of 0 becomes in the end; any later trough comes after one that set the narrow one.
        if (narrowThreshold == 0)
            narrowThreshold = trough.Middle();
    }
    narrowThreshold = std::max(narrowThreshold, runnerUp);
    return found;
}

void CGapHistogram::GuessFromHeight() {
    wideThreshold = std::max(1, 3 * height / 5);
    if (isWholeLine && inkPerHeight >= LongLineInk) {
        if (narrowThreshold == 0 || narrowThreshold > wideThreshold)
            narrowThreshold = std::max(1, height / 3);
        else if (narrowThreshold > std::max(1, height / 2))
            wideThreshold = narrowThreshold;
    } else if (!isWholeLine && gapCount <= 12) {
        narrowThreshold = 0;
    }
}

/// When a long line shows no trough and hardly any spaces, lowering all bins may open one.
void CGapHistogram::SearchIteratively() {
    constexpr int MaxPasses = 5;
    int leastNarrow = 0;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const int earlierNarrow = narrowThreshold;
        const bool found = WalkClusters() || WalkByStatistics();
        if (!found) {
            if (earlierNarrow != 0)
                narrowThreshold = earlierNarrow;
            GuessFromHeight();
        }
        if (narrowThreshold != 0 && (leastNarrow == 0 || narrowThreshold < leastNarrow))
            leastNarrow = narrowThreshold;
        if (found || !isWholeLine || inkPerHeight < LongLineInk)
            break;
        const int gapsPerSpace = Sum(0, wideThreshold + 1) / (Sum(wideThreshold + 1, MaxBin() + 1) + 1);
        if (gapsPerSpace < 15 && narrowThreshold != 0)
            break;
        for (int& count : bins)
            count = std::max(0, count - 1);
    }
    narrowThreshold = leastNarrow;
}

}  // namespace Draveth
