#include "client/layout/Marks.h"

#include <algorithm>

#include "client/layout/BoxGaps.h"

namespace Draveth::Client {

namespace {

/// How far beyond a line's last letter, in its letter heights, a mark may stand and still be of the line: print sets a
/// full stop close to its word, but a typist often types a blank before it, and a stop in the cell after the blank
/// stands up to about one and a half pitches, some two and a half letter heights, from the letter before.
constexpr double FarthestMark = 1.3;
constexpr double FarthestTypedMark = 2.8;
/// How far before a line's first letter a mark of print may stand. A typist types a blank after a dash, a colon or a
/// quote that opens a line, as before a stop that ends one, so that a typed line reaches as far before its first letter
/// as beyond its last.
constexpr double FarthestLeadingMark = 1.2;

bool HasLetterNear(const CTextLine& line, const CBlob& mark, double across, double down) {
    return std::ranges::any_of(line.letters, [&](const CBlob* letter) {
        return HorizontalGap(letter->box, mark.box) <= across * line.LetterHeight() &&
               VerticalGap(letter->box, mark.box) <= down * line.LetterHeight();
    });
}

bool HasMarkNear(const CTextLine& line, const CBlob& mark, double across, double down) {
    return std::ranges::any_of(line.marks, [&](const CBlob* other) {
        return HorizontalGap(other->box, mark.box) <= across * line.LetterHeight() &&
               VerticalGap(other->box, mark.box) <= down * line.LetterHeight();
    });
}

}  // namespace

bool StandsOverStop(const CTextLine& line, const CBlob& mark) {
    const double height = line.LetterHeight(), elevation = line.Elevation(mark);
    const auto isDot = [](const CBlob& blob) { return blob.Width() <= 1.5 * blob.Height(); };
    if (elevation < 0.3 || elevation > 1 || mark.Width() > 0.4 * height || mark.Height() > 0.4 * height ||
        mark.area <= height * height / 50 || !isDot(mark))
        return false;
    return std::ranges::any_of(line.marks, [&](const CBlob* stop) {
        return line.Elevation(*stop) < 0.3 && isDot(*stop) && stop->box.top >= mark.box.bottom &&
               HorizontalGap(stop->box, mark.box) < 0 && VerticalGap(stop->box, mark.box) <= 0.7 * height &&
               2 * stop->area >= mark.area && stop->area <= 2 * mark.area;
    });
}

bool IsMarkOf(const CTextLine& line, const CBlob& mark, int lineEnd, bool isMagneticInk, bool isTyped) {
    const double height = line.LetterHeight(), elevation = line.Elevation(mark);
    if (mark.area < std::max(2.0, height * height / 110))
        return false;
    if (mark.Width() > 4 * height && (elevation < 0.15 || elevation > 0.85))
        return elevation > -0.55 && elevation < 0.15 && line.Box().Inflated(2 * height, 2 * height).Contains(mark.box);
    if (elevation > 1.6)
        return HasLetterNear(line, mark, 0, 0.4);
    if (elevation < -0.3)
        return HasLetterNear(line, mark, 0, 0.2);
    if (mark.box.right < line.Box().left - (isTyped ? FarthestTypedMark : FarthestLeadingMark) * height ||
        mark.box.left > lineEnd + (isTyped ? FarthestTypedMark : FarthestMark) * height)
        return false;
    // Between words, only dots on the base line are print; a speck elsewhere is too small for any sign. Where signs
    // are printed in separate strokes, a thin stroke broken into specks stands beside another stroke of its sign.
    const bool isSpeck = mark.area < height * height / 28;
    return !isSpeck || HasLetterNear(line, mark, 0.15, 0.6) || (elevation < 0.3 && mark.area > height * height / 50) ||
           (isMagneticInk && elevation > 0 && elevation < 1 && HasMarkNear(line, mark, 0.3, 0.6)) ||
           (!isTyped && !isMagneticInk && StandsOverStop(line, mark));
}

}  // namespace Draveth::Client
