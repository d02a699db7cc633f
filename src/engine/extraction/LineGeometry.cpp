/*
 * Works out, in rows of one line's own image, where that line's ink may lie. The constructor
 * starts from limits set by the letter height, asks LineAbove and LineBelow for the adjacent
 * letter bands, real or extrapolated, and tightens the limits with them. Last it fits them to the
 * intruding objects, with a clamp that keeps both limits outside the letter band whatever the
 * neighbours gave.
 */
#include "engine/extraction/LineGeometry.h"

#include "platform/corvix/Rounding.h"

#include <algorithm>
#include <cstdlib>

namespace Draveth {
namespace {

int LetterHeight(const CLineRecord& line) {
    return line.baseLine - line.upperLine;
}

/// The mean letter height of three lines, if they agree in height and in the distances between their `row`s.
std::optional<int> HeightOfEvenLines(std::span<const CLineRecord> three, int CLineRecord::*row) {
    const int first = LetterHeight(three[0]);
    const int second = LetterHeight(three[1]);
    const int third = LetterHeight(three[2]);
    // Zero when the middle row lies halfway: rows 100, 150 and 204 give 50 - 54 = -4. With a
    // tallest height of 20 that passes, as 4 * 4 < 20, while a difference of 5 is refused.
    const int unevenness = (three[1].*row - three[0].*row) - (three[2].*row - three[1].*row);
    // The tolerance is a quarter of the tallest height, taken exactly: it only bounds the differences, while the rows
    // and the mean below must be whole and are truncated.
    if (4 * std::max({std::abs(first - second), std::abs(first - third), std::abs(unevenness)}) >=
        std::max({first, second, third}))
        return std::nullopt;
    return (first + second + third) / 3;
}

std::optional<CLetterBand> LineAbove(std::span<const CLineRecord> lines, int index) {
    const int top = lines[index].upperBound;
    if (index > 0)
        return CLetterBand{lines[index - 1].upperLine - top, lines[index - 1].baseLine - top};
    const auto height = lines.size() >= 3 ? HeightOfEvenLines(lines.first(3), &CLineRecord::baseLine) : std::nullopt;
    if (!height)
        return std::nullopt;
    const int base = lines[0].baseLine - (lines[2].baseLine - lines[0].baseLine) / 2 - top;
    return CLetterBand{base - *height, base};
}

std::optional<CLetterBand> LineBelow(std::span<const CLineRecord> lines, int index) {
    const int top = lines[index].upperBound;
    if (index + 1 < std::ssize(lines))
        return CLetterBand{lines[index + 1].upperLine - top, lines[index + 1].baseLine - top};
    const auto height = lines.size() >= 3 ? HeightOfEvenLines(lines.last(3), &CLineRecord::upperLine) : std::nullopt;
    if (!height)
        return std::nullopt;
    // Only the last line gets here, so with three lines or more `index - 2` exists.
    const int upper = lines[index].upperLine + (lines[index].upperLine - lines[index - 2].upperLine) / 2 - top;
    return CLetterBand{upper, upper + *height};
}

int Percent(int percent, int length) {
    return Cvx::RoundDiv(length * percent, 100);
}

}  // namespace

CLineGeometry::CLineGeometry(std::span<const CLineRecord> lines, int index, CLineTypeFlags type)
    : CLetterBand{lines[index].upperLine - lines[index].upperBound, lines[index].baseLine - lines[index].upperBound},
      record(lines[index]),
      type(type),
      isFirstLine(index == 0),
      rowCount(record.lowerBound - record.upperBound),
      upperLimit(upper - Height() * 50 / 100),
      lowerLimit(base + Height() * 40 / 100),
      bottomRow(rowCount),
      lineAbove(LineAbove(lines, index)) {
    if (const auto below = LineBelow(lines, index)) {
        const int looseDots = type.Has(LineType::DraftPrinter) ? Percent(20, Height()) : 0;
        // The next line claims half its letter height above its upper line, but no row above this
        // base line. With base 30, height 20 and the next band at 45 to 65, the limit falls from
        // 38 to 35.
        lowerLimit = std::min(lowerLimit, std::max(below->upper - Percent(50, below->Height()), base + looseDots));
        bottomRow = std::min(bottomRow, below->upper);
    }
    if (lineAbove) {
        upperLimit = std::max(
            upperLimit, std::min(upper - Percent(15, Height()), lineAbove->base + Percent(30, lineAbove->Height())));
        topRow = std::max(topRow, lineAbove->base);
    }
    upperLimit = std::min(std::max(upperLimit, record.upperIntrusion.bottom), upper);
    lowerLimit = std::max(std::min(lowerLimit, record.lowerIntrusion.top), base);
}

}  // namespace Draveth
