#include "line/marks/PointMarks.h"

#include <algorithm>
#include <vector>

#include "image/measure/ConnectedAreas.h"

namespace Draveth {
namespace {

/// The rows where the letters near one column stand: a page that is not quite straight moves them along the line.
struct CLetterBand {
    int top = 0;
    int bottom = 0;

    int Height() const { return bottom - top; }
};

bool IsLetterSized(const CConnectedArea& area, int height) {
    return 2 * area.Height() >= height && 4 * area.Height() <= 7 * height;
}

/// Most areas of a line are letters, even where every letter carries a point: the height that seven areas in ten
/// stay within is a letter's. It stands in for the line's measure where points made that too small.
int HeightOfMostLetters(const std::vector<CConnectedArea>& areas) {
    if (areas.empty())
        return 0;
    std::vector<int> heights;
    for (const CConnectedArea& area : areas)
        heights.push_back(area.Height());
    const auto place = heights.begin() + std::ssize(heights) * 7 / 10;
    std::ranges::nth_element(heights, place);
    return *place;
}

int Median(std::vector<int>& values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

bool IsBodyHigh(const CConnectedArea& area, int height) {
    return 4 * area.Height() >= 3 * height && 5 * area.Height() <= 6 * height;
}

/// The middle top and bottom of the letters of body height within three heights of `area`, or the line's where fewer
/// than three stand there. Brackets and final letters reach below the base line and a yod stops above it: at a line's
/// end, where few letters stand, either could move a middle bottom far enough to make a full stop a point.
CLetterBand BandNear(const CConnectedArea& area, const std::vector<CConnectedArea>& areas, int baseLine, int height) {
    std::vector<int> tops, bottoms;
    const int reach = 3 * height;
    for (const CConnectedArea& other : areas) {
        if (IsBodyHigh(other, height) && other.right + reach > area.left && other.left < area.right + reach) {
            tops.push_back(other.top);
            bottoms.push_back(other.bottom);
        }
    }
    if (tops.size() < 3)
        return {baseLine - height, baseLine};
    return {Median(tops), Median(bottoms)};
}

bool IsSmall(const CConnectedArea& area, int height, int numerator, int denominator) {
    return denominator * std::max(area.Width(), area.Height()) <= numerator * height;
}

bool SharesColumns(const CConnectedArea& one, const CConnectedArea& other) {
    return one.left < other.right && other.left < one.right;
}

/// Whether a letter reaches over the dot and down as far as it, with ink in its columns above it.
bool IsUnderRoof(const CConnectedArea& dot, const std::vector<CConnectedArea>& areas, int height) {
    return std::ranges::any_of(areas, [&](const CConnectedArea& other) {
        return IsLetterSized(other, height) && SharesColumns(other, dot) && other.top < dot.top &&
               other.bottom >= dot.bottom;
    });
}

/// The lower half of a colon or a semicolon under `dot`: a narrow piece that comes down to the base line, a dot or a
/// comma, whose tail may make it as tall as half a letter.
bool IsStopUnder(const CConnectedArea& stop, const CConnectedArea& dot, const CLetterBand& band) {
    const int height = band.Height();
    return &stop != &dot && SharesColumns(stop, dot) && stop.top >= dot.bottom &&
           5 * stop.bottom >= 5 * band.bottom - height && 3 * stop.Width() <= height && 3 * stop.Height() <= 2 * height;
}

/// A dot in the middle rows that stands over a dot or a comma on the base line, with no letter above or below them,
/// is the upper dot of a colon or a semicolon. The two dots of a shva inside a final kaf stand under its roof.
bool StandsOverStop(const CConnectedArea& dot, const std::vector<CConnectedArea>& areas, const CLetterBand& band) {
    const int height = band.Height();
    if (std::ranges::any_of(areas, [&](const CConnectedArea& other) {
            return IsLetterSized(other, height) && SharesColumns(other, dot) && !IsStopUnder(other, dot, band);
        }))
        return false;
    return std::ranges::any_of(areas, [&](const CConnectedArea& other) { return IsStopUnder(other, dot, band); });
}

bool IsPoint(const CConnectedArea& area, const std::vector<CConnectedArea>& areas, const CLetterBand& band) {
    const int height = band.Height();
    if (height < 6)
        return false;
    const int gap = std::max(1, height / 12);
    // Under the letters: the bars, dots and their groups of the vowels, no wider than a letter. Where the letters stand
    // a little lower, a point may begin in their last row.
    if (area.top >= band.bottom + gap || (area.top >= band.bottom - gap && area.bottom > band.bottom + 2 * gap))
        return 2 * area.Height() <= height && area.Width() <= height && 5 * area.bottom <= 5 * band.bottom + 3 * height;
    // Over them: the dots of holam, shin and sin, which rise above the letters' tops and may reach a row or two into
    // them.
    if (area.top < band.top && 8 * area.bottom <= 8 * band.top + height)
        return IsSmall(area, height, 1, 3) && 5 * area.top >= 5 * band.top - 3 * height;
    // Inside or beside a letter, clear of both the yod's row at the top and the stops on the base line; under a
    // letter's roof, as the lower dot of a shva in a final kaf, no stop stands. A final kaf also holds the flat qamats
    // or patah, up to half a letter wide, that points under other letters.
    if (5 * area.top < 5 * band.top + height)
        return false;
    const bool flat = 2 * area.Width() <= height && 3 * area.Height() <= height;
    if ((IsSmall(area, height, 1, 4) || flat) && IsUnderRoof(area, areas, height))
        return area.bottom <= band.bottom;
    return IsSmall(area, height, 1, 4) && 5 * area.bottom <= 5 * band.bottom - height &&
           !StandsOverStop(area, areas, band);
}

}  // namespace

int RemovePointMarks(CRLEImage& image, int baseLine, int height, CRLEImage* removed) {
    if (image.IsNull() || height < 6)
        return 0;
    const CConnectedAreas connected(image);
    const std::vector<CConnectedArea>& areas = connected.Areas();
    height = std::max(height, HeightOfMostLetters(areas));
    std::vector<bool> kept(areas.size(), true);
    int count = 0;
    for (size_t index = 0; index < areas.size(); ++index) {
        const CConnectedArea& area = areas[index];
        if (IsLetterSized(area, height))
            continue;
        if (IsPoint(area, areas, BandNear(area, areas, baseLine, height))) {
            kept[index] = false;
            ++count;
        }
    }
    if (count == 0)
        return 0;
    image = connected.Select(kept);
    if (removed) {
        kept.flip();
        *removed = connected.Select(kept);
    }
    return count;
}

}  // namespace Draveth
