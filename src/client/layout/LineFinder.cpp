#include "client/layout/LineFinder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

#include "client/layout/LetterChains.h"

namespace Draveth::Client {

namespace {

/// The blobs that lines are first built from, in typical letter heights.
constexpr double ShortestLetter = 0.5;
constexpr double TallestLetter = 2.3;
/// In letter heights from the base line.
constexpr double CapitalHeight = 1.45;
constexpr double DescenderDepth = 0.45;
/// How far, in letter heights, the bottoms of letters that stand on a base line may lie from it.
constexpr double BaseTolerance = 0.2;
/// How far a word set apart may move the base line or the letter height of the line it joins.
constexpr double LargestShift = 0.13;
/// How far, in the line's letter heights, a field of a line may stand from the rest of it.
constexpr double FarthestField = 12;
/// How far beyond a line's last letter, in its letter heights, a mark may stand and still be of the line: print sets a
/// full stop close to its word, but a typist often types a blank before it, and a stop in the cell after the blank
/// stands up to about one and a half pitches, some two and a half letter heights, from the letter before.
constexpr double FarthestMark = 1.3;
constexpr double FarthestTypedMark = 2.8;
/// How far before a line's first letter a mark of print may stand. A typist types a blank after a dash, a colon or a
/// quote that opens a line, as before a stop that ends one, so that a typed line reaches as far before its first letter
/// as beyond its last.
constexpr double FarthestLeadingMark = 1.2;

int HorizontalGap(const Cvx::CRect& a, const Cvx::CRect& b) {
    return std::max(a.left, b.left) - std::min(a.right, b.right);
}

int VerticalGap(const Cvx::CRect& a, const Cvx::CRect& b) {
    return std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
}

/// How much of the line's small letters' rows the box covers, from 0 to 1.
double BodyCover(const CTextLine& line, const Cvx::CRect& box) {
    const double base = line.BaseAt((box.left + box.right) / 2.0);
    return (std::min<double>(base, box.bottom) - std::max<double>(base - line.LetterHeight(), box.top)) /
           line.LetterHeight();
}

/// The lines listed by the rows that each can reach, so that a blob is weighed against the few lines near it and not
/// against every line of the page: on a page of specks, those are both many, and their product grew far faster than
/// the page.
class CLinesByRow {
public:
    /// The line, by its place among the lines, reaches from row `top` to row `bottom`.
    void Add(size_t line, double top, double bottom) {
        const auto [first, last] = Bands(top, bottom);
        if (last >= bands.size())
            bands.resize(last + 1);
        for (size_t band = first; band <= last; band++)
            bands[band].push_back(line);
    }

    /// The places of the lines that may reach a row from `top` to `bottom`, in order; some may not.
    std::vector<size_t> Near(double top, double bottom) const {
        std::vector<size_t> near;
        const auto [first, last] = Bands(top, bottom);
        for (size_t band = first; band <= last && band < bands.size(); band++)
            near.insert(near.end(), bands[band].begin(), bands[band].end());
        std::ranges::sort(near);
        near.erase(std::ranges::unique(near).begin(), near.end());
        return near;
    }

private:
    static constexpr double BandRows = 32;
    /// Far more than a page has rows, so that a band's number always fits.
    static constexpr double LastBand = 1 << 16;
    std::vector<std::vector<size_t>> bands;

    static std::pair<size_t, size_t> Bands(double top, double bottom) {
        const auto band = [](double row) {
            return static_cast<size_t>(std::clamp(std::floor(row / BandRows), 0.0, LastBand));
        };
        return {band(top), band(bottom)};
    }
};

/// Whether the chain's small letters are about as tall as the line's.
bool IsOfLetterHeight(const CTextLine& line, const CTextLine& chain) {
    const double ratio = chain.LetterHeight() / line.LetterHeight();
    return ratio > 0.75 && ratio < 1.33;
}

/// Whether the chain's letters are about as tall as the line's capitals and stand on its base line: a word of capitals
/// or a number, measured alone, takes their height for its letter height. So tall a chain covers the line's small
/// letters' rows even where it stands well below them, as a larger face's word beside the line can.
bool IsOfCapitalHeight(const CTextLine& line, const CTextLine& chain) {
    const double ratio = chain.LetterHeight() / line.LetterHeight();
    const double middle = (chain.Box().left + chain.Box().right) / 2.0;
    return ratio >= 1.33 && ratio < 1.75 &&
           std::abs(chain.BaseAt(middle) - line.BaseAt(middle)) <= BaseTolerance * line.LetterHeight();
}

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

/// Whether the blob, in the middle rows of the line, stands straight over a dot of the line on its base line and is
/// about as large: the upper dot of a colon or a semicolon. Where the letters are tall for their face, as Hebrew
/// letters are, that dot is smaller than a speck of the line's letter height, and with it lost the colon read as a
/// full stop. It is kept as the dot on the base line is, if it is no smaller than that needs. Both must be dots, no
/// wider than half as much again as they are high: the two flat strokes of a Fraktur double hyphen stand so too.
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

/// Whether a small blob stands where print would put one: in the line, over or under a letter, or as an underline.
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

/// Whether a bar, of its box and its inked pixels, is shaped as a heavily struck dash: solid, one and a half to four
/// times as long as thick.
bool IsDashShaped(const Cvx::CRect& box, int area) {
    return box.Width() >= 1.5 * box.Height() && box.Width() <= 4 * box.Height() &&
           area >= 0.5 * box.Width() * box.Height();
}

/// The boxes of the line's dashes, left to right, if the line holds nothing but a row of them; none otherwise.
/// Measured as any line, its letter height would be that of the dashes, and each dash would be read as a word of
/// small letters. On a typed line, a dash struck through a worn ribbon can come apart across its length into two
/// pieces in the same rows, almost touching, one of them too short to pass for a dash, and specks of it between them:
/// together they are one. Two whole dashes are not joined, so that two typed in adjacent cells stay two, and words of
/// heavy letters that run together into solid bars are no row of dashes: their bars differ in length.
std::vector<Cvx::CRect> RowOfDashes(const CTextLine& line, bool isTyped) {
    struct CBar {
        Cvx::CRect box;
        int area;
        bool isWhole;
    };
    const auto joined = [&](const CBar& a, const CBar& b) -> std::optional<CBar> {
        const int height = std::max(a.box.Height(), b.box.Height());
        if (HorizontalGap(a.box, b.box) > 0.5 * height ||
            VerticalGap(a.box, b.box) > -0.5 * std::min(a.box.Height(), b.box.Height()))
            return std::nullopt;
        CBar bar{a.box.Union(b.box), a.area + b.area, false};
        for (const CBlob* speck : line.marks)
            if (bar.box.Contains(speck->box))
                bar.area += speck->area;
        return IsDashShaped(bar.box, bar.area) ? std::optional(bar) : std::nullopt;
    };
    std::vector<const CBlob*> pieces = line.letters;
    std::ranges::stable_sort(pieces, {}, [](const CBlob* piece) { return piece->box.left; });
    std::vector<CBar> bars;
    for (size_t i = 0; i < pieces.size(); i++) {
        const CBar piece{pieces[i]->box, pieces[i]->area, IsDashShaped(pieces[i]->box, pieces[i]->area)};
        if (piece.isWhole) {
            bars.push_back(piece);
            continue;
        }
        if (!isTyped)
            return {};
        if (!bars.empty() && bars.back().isWhole)
            if (const std::optional<CBar> bar = joined(bars.back(), piece)) {
                bars.back() = *bar;
                continue;
            }
        if (i + 1 == pieces.size())
            return {};
        const std::optional<CBar> bar = joined(piece, {pieces[i + 1]->box, pieces[i + 1]->area, false});
        if (!bar)
            return {};
        bars.push_back(*bar);
        i++;
    }
    // One key struck them all: a dash joined from pieces is as long as the whole ones, which are half the row or more.
    std::vector<int> lengths;
    for (const CBar& bar : bars)
        if (bar.isWhole)
            lengths.push_back(bar.box.Width());
    if (bars.size() < 3 || 2 * lengths.size() < bars.size())
        return {};
    const double length = Median(lengths);
    std::vector<Cvx::CRect> dashes;
    for (const CBar& bar : bars) {
        if (!bar.isWhole && std::abs(bar.box.Width() - length) > 0.2 * length)
            return {};
        dashes.push_back(bar.box);
    }
    return dashes;
}

/// Whether the line holds nothing but a row of typed full stops: five or more solid round dots of one size, each
/// set apart from the next by more than a stop's size, a letter's width on from it. Measured as any line, its letter
/// height would be that of the stops, and each stop would be read as a small letter. Five, since the engine joins no
/// fewer dots into a leader; round, within half again either way, since a comma, a quote or a dash is longer one way;
/// solid, since a round stop fills some three quarters of its box, and a small o or x struck heavily, blurred as
/// carbon copies blur it, little more than half; of one size, within three tenths, since
/// one key struck them all; and apart, since on a typewriter each stop takes a letter's whole width, much more than
/// its own, where dots nearer together are specks of something else. Only typed lines: printed dots are set closer
/// than a letter's width, so that their distance says nothing of the letters' height.
bool IsRowOfStops(const CTextLine& line) {
    const std::vector<const CBlob*>& stops = line.letters;
    if (stops.size() < 5)
        return false;
    std::vector<int> heights;
    for (const CBlob* stop : stops)
        heights.push_back(stop->Height());
    const double size = Median(heights);
    for (size_t i = 0; i < stops.size(); i++) {
        const CBlob& stop = *stops[i];
        if (stop.Width() > 1.5 * stop.Height() || stop.Height() > 1.5 * stop.Width() || stop.Density() < 0.6 ||
            std::abs(stop.Height() - size) > 0.3 * size)
            return false;
        if (i > 0 && stop.box.left - stops[i - 1]->box.right <= size)
            return false;
    }
    return true;
}

/// How many of the chain's letters are as tall as the line's and stand on its base line, if they are most of them and
/// the chain keeps within the line's rows and near enough to it; 0 otherwise.
/// The median height of the line's letters' blobs.
double BlobSize(const CTextLine& line) {
    std::vector<int> heights;
    for (const CBlob* letter : line.letters)
        heights.push_back(letter->Height());
    return Median(heights);
}

/// `size` is the line's `BlobSize`.
size_t FiguresOfLine(const CTextLine& line, double size, const CTextLine& chain) {
    if (HorizontalGap(line.Box(), chain.Box()) > FarthestField * size)
        return 0;
    size_t standing = 0;
    for (const CBlob* letter : chain.letters) {
        const double base = line.BaseAt(letter->CentreX());
        if (letter->box.top < base - 1.3 * size || letter->box.bottom > base + 0.3 * size)
            return 0;
        standing += std::abs(letter->Height() - size) <= 0.15 * size &&
                    std::abs(letter->box.bottom - base) <= 0.15 * size && letter->Density() > 0.15 &&
                    letter->Density() <= 0.75;
    }
    return standing >= 3 && 2 * standing >= chain.letters.size() ? standing : 0;
}

/// The blobs, with the parts of each figure broken across its height joined into one. A worn or thinly inked cheque
/// figure, a 0 say, can come apart into an upper and a lower arc, each too short to pass for a letter, so that its
/// field would be taken for specks beside the line, or for no line at all where all its figures are broken. Two
/// blobs are such parts when they stand one over the other in the same columns, the wider of them about as wide as a
/// figure, and together, but neither alone, are as tall as the whole figures printed with them. The squares of the
/// transit symbol, stacked in this way, are too narrow.
std::vector<CBlob> JoinBrokenFigures(std::vector<CBlob> blobs) {
    std::vector<int> figureHeights;
    for (const CBlob& blob : blobs) {
        if (IsFigureShaped(blob))
            figureHeights.push_back(blob.Height());
    }
    std::ranges::sort(figureHeights);
    const auto arePieces = [&](const CBlob& a, const CBlob& b) {
        const Cvx::CRect joined = a.box.Union(b.box);
        const double height = joined.Height();
        const auto isPiece = [&](const CBlob& blob) {
            return blob.Width() >= 0.3 * height && blob.Width() <= 1.2 * height && blob.Height() < 0.8 * height;
        };
        if (!isPiece(a) || !isPiece(b) || std::max(a.Width(), b.Width()) < 0.5 * height ||
            -HorizontalGap(a.box, b.box) < 0.6 * std::min(a.Width(), b.Width()))
            return false;
        const int gap = VerticalGap(a.box, b.box);
        const double density = (a.area + b.area) / (joined.Width() * height);
        const double tolerance = std::max(0.1 * height, 1.5);
        const auto alike = std::ranges::upper_bound(figureHeights, height + tolerance) -
                           std::ranges::lower_bound(figureHeights, height - tolerance);
        return gap >= -0.15 * height && gap <= 0.5 * height && density > 0.15 && density <= 0.75 && alike >= 3;
    };
    // The blobs keep their order, that of their first pixels; a joined one takes the place of its upper part.
    std::vector<size_t> byLeft(blobs.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::ranges::stable_sort(byLeft, {}, [&](size_t i) { return blobs[i].box.left; });
    std::vector<bool> isJoined(blobs.size());
    for (size_t at = 0; at < byLeft.size(); at++) {
        CBlob& blob = blobs[byLeft[at]];
        for (size_t next = at + 1;
             !isJoined[byLeft[at]] && next < byLeft.size() && blobs[byLeft[next]].box.left < blob.box.right; next++) {
            CBlob& other = blobs[byLeft[next]];
            if (isJoined[byLeft[next]] || !arePieces(blob, other))
                continue;
            CBlob joined;
            std::ranges::merge(blob.runs, other.runs, std::back_inserter(joined.runs),
                               [](const CInkRun& a, const CInkRun& b) {
                                   return std::pair(a.row, a.start) < std::pair(b.row, b.start);
                               });
            joined.box = blob.box.Union(other.box);
            joined.area = blob.area + other.area;
            const bool isUpper = byLeft[at] < byLeft[next];
            (isUpper ? blob : other) = std::move(joined);
            (isUpper ? other : blob).area = 0;
            isJoined[byLeft[at]] = isJoined[byLeft[next]] = true;
            break;
        }
    }
    std::erase_if(blobs, [](const CBlob& blob) { return blob.area == 0; });
    return blobs;
}

/// How narrow and how short, in letter heights, the last blob of a magnetic-ink line may be to be taken for what the
/// crop left of a sign, and how tall and wide the figure beside it.
constexpr double SliverWidth = 0.2;
constexpr double SliverHeight = 0.8;

/// A cheque line's crop often cuts through a sign at the line's end, and leaves a sliver of one of its strokes: a
/// thin upright piece, or one square, beyond the last figure. No figure or whole sign is that narrow and short, and the
/// engine could only read it as an unknown mark, so it is left out. A sign's thin bar that stands beside another of
/// its strokes, as the on-us symbol's do, is kept, and so is anything beside a sign rather than a figure. So is a piece
/// that reaches into the columns of the blob beside it or touches them: a broken stroke of that figure, or a square of
/// a whole sign whose bar was taken together with a rule below it.
void DropSliversAtTheEnds(CTextLine& line) {
    const double height = line.LetterHeight();
    for (const bool atRight : {false, true}) {
        std::vector<const CBlob*> blobs = line.letters;
        blobs.insert(blobs.end(), line.marks.begin(), line.marks.end());
        if (blobs.size() < 2)
            return;
        const CBlob* end = *std::ranges::max_element(
            blobs, {}, [&](const CBlob* blob) { return atRight ? blob->box.right : -blob->box.left; });
        if (end->Width() > SliverWidth * height || end->Height() >= SliverHeight * height)
            continue;
        const CBlob* nearest = nullptr;
        for (const CBlob* blob : blobs) {
            if (blob != end && (!nearest || HorizontalGap(blob->box, end->box) < HorizontalGap(nearest->box, end->box)))
                nearest = blob;
        }
        if (nearest->Height() < SliverHeight * height || nearest->Width() <= SliverWidth * height ||
            HorizontalGap(nearest->box, end->box) < 1)
            continue;
        std::erase(line.letters, end);
        std::erase(line.marks, end);
    }
}

/// The signs that a row of them between lines may be made of, in the page's letter heights: a dash, an underscore, a
/// tilde or an equals sign is flat, at least half as wide again as it is high, and narrower than a letter is tall
/// and a half. Specks are narrower, and rules, and signs set so close that they run together into one, wider.
constexpr double NarrowestSign = 0.25;
constexpr double WidestSign = 1.6;
/// How far apart, in the page's letter heights, the signs of a row may stand: typed ones with a blank between them
/// leave nearly two cells of white, some two letter heights.
constexpr double WidestSignGap = 2;
/// A row holds at least this many signs, as a row of dashes does.
constexpr size_t FewestSignsInRow = 3;

/// One sign of a row: one flat blob, or the two bars of an equals sign, one over the other.
struct CSign {
    Cvx::CRect box;
    std::vector<const CBlob*> parts;
};

/// Whether the blob is shaped as such a sign, and inked as one: a stroke of print is two pixels thick or more, where
/// the crumbs of a thin rule are one.
bool IsFlat(const CBlob& blob, int size) {
    return blob.Width() >= 1.5 * blob.Height() && blob.Width() >= NarrowestSign * size &&
           blob.Width() <= WidestSign * size && blob.Height() >= 2 && blob.area >= size * size / 50 &&
           blob.Density() > 0.3;
}

/// The flat blobs among `blobs` as signs, left to right, with the two bars of each equals sign taken together: two
/// flat blobs in the same columns, alike in width, no further apart than a few times their thickness or half their
/// width.
std::vector<CSign> FlatSigns(std::span<const CBlob* const> blobs, int size) {
    std::vector<const CBlob*> flat;
    std::ranges::copy_if(blobs, std::back_inserter(flat), [&](const CBlob* blob) { return IsFlat(*blob, size); });
    std::ranges::stable_sort(flat, {}, [](const CBlob* blob) { return blob->box.left; });
    std::vector<bool> isTaken(flat.size());
    std::vector<CSign> signs;
    for (size_t i = 0; i < flat.size(); i++) {
        if (isTaken[i])
            continue;
        CSign sign{flat[i]->box, {flat[i]}};
        for (size_t j = i + 1; j < flat.size() && flat[j]->box.left < flat[i]->box.right; j++) {
            const CBlob &a = *flat[i], &b = *flat[j];
            const int thickness = std::max(a.Height(), b.Height());
            if (isTaken[j] || -HorizontalGap(a.box, b.box) < 0.7 * std::min(a.Width(), b.Width()) ||
                std::abs(a.Width() - b.Width()) > 0.25 * std::max(a.Width(), b.Width()) ||
                VerticalGap(a.box, b.box) < 1 || VerticalGap(a.box, b.box) > std::max(3 * thickness, a.Width() / 2))
                continue;
            sign = {a.box.Union(b.box), {&a, &b}};
            isTaken[j] = true;
            break;
        }
        signs.push_back(std::move(sign));
    }
    return signs;
}

/// Whether `next` may follow `sign` in a row: level with it, about as large, and not far on.
bool FollowsInRow(const CSign& sign, const CSign& next, int size) {
    const auto middle = [](const Cvx::CRect& box) { return (box.top + box.bottom) / 2.0; };
    const int gap = HorizontalGap(sign.box, next.box);
    return gap >= 0 && gap <= WidestSignGap * size && sign.parts.size() == next.parts.size() &&
           std::abs(middle(sign.box) - middle(next.box)) <= 0.25 * size &&
           std::abs(sign.box.Width() - next.box.Width()) <= 0.35 * std::max(sign.box.Width(), next.box.Width()) &&
           std::abs(sign.box.Height() - next.box.Height()) <= std::max(2.0, 0.5 * sign.box.Height());
}

/// Whether the signs, left to right, follow each other at one pitch, as one sign set or typed again and again does;
/// the pieces of a broken rule lie apart as it broke.
bool HasOnePitch(const std::vector<CSign>& signs, const std::vector<size_t>& row) {
    std::vector<int> pitches;
    for (size_t i = 1; i < row.size(); i++)
        pitches.push_back(signs[row[i]].box.left - signs[row[i - 1]].box.left);
    const double pitch = Median(pitches);
    return std::ranges::all_of(pitches, [&](int each) { return std::abs(each - pitch) <= 0.25 * pitch; });
}

/// The rows of three or more signs among them at one pitch, each left to right. A sign that starts no row may still
/// join a later one.
std::vector<std::vector<CSign>> RowsOfSigns(const std::vector<CSign>& signs, int size) {
    std::vector<std::vector<CSign>> rows;
    std::vector<bool> isTaken(signs.size());
    for (size_t first = 0; first < signs.size(); first++) {
        if (isTaken[first])
            continue;
        std::vector<size_t> row{first};
        for (size_t next = first + 1; next < signs.size(); next++) {
            if (!isTaken[next] && FollowsInRow(signs[row.back()], signs[next], size))
                row.push_back(next);
        }
        if (row.size() < FewestSignsInRow || !HasOnePitch(signs, row))
            continue;
        rows.emplace_back();
        for (const size_t i : row) {
            isTaken[i] = true;
            rows.back().push_back(signs[i]);
        }
    }
    return rows;
}

}  // namespace

CLineFinder::CLineFinder(const CPicture& ink, double slope, int bridge, bool isMagneticInk, bool isTyped)
    : blobs(isMagneticInk ? JoinBrokenFigures(FindBlobs(ink, bridge)) : FindBlobs(ink, bridge)),
      slope(slope),
      isMagneticInk(isMagneticInk),
      isTyped(isTyped),
      size(TypicalLetterSize(blobs)),
      clutter(blobs, ink.Bounds(), size) {
    if (size == 0)
        return;
    std::vector<const CBlob*> letters, tall;
    for (const CBlob& blob : blobs) {
        if (!clutter.Covers(blob))
            (blob.Height() > TallestLetter * size     ? tall
             : blob.Height() >= ShortestLetter * size ? letters
                                                      : loose)
                .push_back(&blob);
    }
    AddChains(std::move(letters));
    AddChains(PlaceTallBlobs(tall));
    JoinFields();
    if (isMagneticInk) {
        JoinSideBySide();
        LeaveOutLinesWithoutFigures();
    }
    PlaceMarks(ink.Width());
    for (CTextLine& line : lines) {
        if (isMagneticInk)
            DropSliversAtTheEnds(line);
        else if (const std::vector<Cvx::CRect> dashes = RowOfDashes(line, isTyped); !dashes.empty())
            line.MeasureAsDashes(dashes);
        else if (isTyped && IsRowOfStops(line))
            line.MeasureAsStops();
    }
    if (!isMagneticInk)
        AddRowsOfSigns();
    std::ranges::stable_sort(lines, {}, [&](const CTextLine& line) { return line.BaseAt(ink.Width() / 2.0); });
}

// The longest chains found the lines, and the shorter ones join them where they can.
void CLineFinder::AddChains(std::vector<const CBlob*> letters) {
    std::vector<CTextLine> chains = ChainLetters(std::move(letters));
    for (CTextLine& chain : chains)
        chain.Measure(slope, !isMagneticInk, isTyped);
    std::ranges::stable_sort(chains, std::greater(), [](const CTextLine& chain) {
        return std::pair(chain.letters.size(), chain.Box().Height());
    });
    clutter.FindColumn(chains);

    for (CTextLine& chain : chains) {
        CTextLine* line = LineOf(chain);
        const bool isNear = line && HorizontalGap(line->Box(), chain.Box()) < line->LetterHeight();
        const bool isOnBase = line && (chain.letters.size() > 4 || BodyCover(*line, chain.Box()) > 0.6);
        if (isOnBase && (isNear || clutter.IsText(chain))) {
            line->letters.insert(line->letters.end(), chain.letters.begin(), chain.letters.end());
            line->Measure(slope, !isMagneticInk, isTyped);
        } else if (isOnBase && (IsOfLetterHeight(*line, chain) || IsOfCapitalHeight(*line, chain)) &&
                   clutter.IsWordOfLine(chain)) {
            JoinIfLevel(*line, chain);
        } else if (!line && clutter.IsText(chain)) {
            lines.push_back(std::move(chain));
        } else {
            apart.push_back(std::move(chain));
        }
    }
}

// A form's line, such as a cheque's, can hold fields set wide apart that are all figures and signs: measured alone,
// one of them may show no believable word, or its signs may pull its base line up. It still belongs to the line
// when most of its letters are of the line's own height and stand on its base line.
void CLineFinder::JoinFields() {
    // The sizes are kept, as measuring every line again for every chain took time that grew with the page's square.
    std::vector<double> sizes;
    for (const CTextLine& line : lines)
        sizes.push_back(BlobSize(line));
    for (CTextLine& chain : apart) {
        size_t best = lines.size(), bestStanding = 0;
        for (size_t i = 0; i < lines.size(); i++) {
            if (const size_t standing = FiguresOfLine(lines[i], sizes[i], chain); standing > bestStanding) {
                best = i;
                bestStanding = standing;
            }
        }
        if (best < lines.size()) {
            lines[best].letters.insert(lines[best].letters.end(), chain.letters.begin(), chain.letters.end());
            lines[best].Measure(slope, !isMagneticInk, isTyped);
            sizes[best] = BlobSize(lines[best]);
        } else {
            loose.insert(loose.end(), chain.letters.begin(), chain.letters.end());
        }
    }
    apart.clear();
}

// A cheque's fields can be printed a few rows apart, so that one set higher than the rest starts a line of its own
// beside them. Lines of such print that stand side by side in the same rows are one line.
void CLineFinder::JoinSideBySide() {
    const auto areSideBySide = [](const CTextLine& line, const CTextLine& other) {
        const int gap = HorizontalGap(line.Box(), other.Box());
        return &line != &other && line.letters.size() >= other.letters.size() && gap >= 0 &&
               gap <= FarthestField * line.LetterHeight() &&
               -VerticalGap(line.Box(), other.Box()) >= 0.5 * std::min(line.Box().Height(), other.Box().Height()) &&
               IsOfLetterHeight(line, other);
    };
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        for (size_t i = 0; i < lines.size() && !isJoined; i++) {
            for (size_t j = 0; j < lines.size() && !isJoined; j++) {
                if (!areSideBySide(lines[i], lines[j]))
                    continue;
                lines[i].letters.insert(lines[i].letters.end(), lines[j].letters.begin(), lines[j].letters.end());
                lines[i].Measure(slope, false);
                lines.erase(lines.begin() + static_cast<ptrdiff_t>(j));
                isJoined = true;
            }
        }
    }
}

// Every line of magnetic-ink print holds figures. One that holds nothing shaped as a figure is a signature's or a
// written amount's strokes beside the print, which were read as figures and signs; its blobs are left loose, to be
// placed with the print's line, which keeps only what lies within its figures' rows.
void CLineFinder::LeaveOutLinesWithoutFigures() {
    std::erase_if(lines, [&](const CTextLine& line) {
        if (std::ranges::any_of(line.letters, [](const CBlob* letter) { return IsFigureShaped(*letter); }))
            return false;
        loose.insert(loose.end(), line.letters.begin(), line.letters.end());
        return true;
    });
}

// A line cut close about its words leaves one set apart by a wide space against the edge, where crumbs of a black
// edge would lie. It joins the line if the line, measured with it, keeps its base line and its letter height.
void CLineFinder::JoinIfLevel(CTextLine& line, const CTextLine& chain) {
    CTextLine joined = line;
    joined.letters.insert(joined.letters.end(), chain.letters.begin(), chain.letters.end());
    joined.Measure(slope, !isMagneticInk, isTyped);
    const Cvx::CRect& box = line.Box();
    const double shift = std::max({std::abs(joined.BaseAt(box.left) - line.BaseAt(box.left)),
                                   std::abs(joined.BaseAt(box.right) - line.BaseAt(box.right)),
                                   std::abs(joined.LetterHeight() - line.LetterHeight())});
    if (shift <= LargestShift * line.LetterHeight())
        line = std::move(joined);
    else
        loose.insert(loose.end(), chain.letters.begin(), chain.letters.end());
}

CTextLine* CLineFinder::LineOf(const CTextLine& chain) {
    CTextLine* best = nullptr;
    double bestMiss = 1;
    for (CTextLine& line : lines) {
        // The two are compared where they come closest.
        const double x = std::clamp((line.Box().left + line.Box().right) / 2, chain.Box().left, chain.Box().right);
        const double height = std::max(line.LetterHeight(), chain.LetterHeight());
        const double above =
            (line.BaseAt(x) - line.LetterHeight() / 2 - chain.BaseAt(x) + chain.LetterHeight() / 2) / height;
        // Quotes, raised figures and the loops of broken g's make little chains of their own.
        const bool isStray = chain.letters.size() <= 4 && HorizontalGap(line.Box(), chain.Box()) < 2 * height;
        // A long chain apart from the line, such as a caption beside the text, has to be level with it.
        const bool isSelfStanding = chain.letters.size() >= 8 && HorizontalGap(line.Box(), chain.Box()) > height;
        const double miss = std::abs(above) / (isStray ? 1.15 : isSelfStanding ? 0.35 : 0.6);
        if (miss < bestMiss) {
            best = &line;
            bestMiss = miss;
        }
    }
    return best;
}

std::vector<const CBlob*> CLineFinder::PlaceTallBlobs(const std::vector<const CBlob*>& tall) {
    std::vector<const CBlob*> unplaced;
    std::ranges::copy_if(tall, std::back_inserter(unplaced), [&](const CBlob* blob) { return !PlaceTallBlob(*blob); });
    return unplaced;
}

bool CLineFinder::PlaceTallBlob(const CBlob& blob) {
    std::vector<CTextLine*> crossed;
    for (CTextLine& line : lines) {
        if (BodyCover(line, blob.box) > 0.5 && HorizontalGap(line.Box(), blob.box) < 2 * line.LetterHeight())
            crossed.push_back(&line);
    }
    if (crossed.empty())
        return false;
    std::ranges::sort(crossed, {}, [&](const CTextLine* line) { return line->BaseAt(blob.CentreX()); });
    CTextLine& first = *crossed.front();
    const double height = first.LetterHeight();
    const bool opensLines =
        std::ranges::all_of(crossed, [&](const CTextLine* line) { return blob.CentreX() < line->Box().left; });
    const bool isLetterShaped = blob.Width() > 0.25 * blob.Height() && blob.Width() < 1.6 * blob.Height();

    if (opensLines && isLetterShaped && blob.Height() > 2.4 * height) {
        // A large initial is read as an ordinary capital at the head of its first line.
        const Cvx::CPoint corner{first.Box().left - static_cast<int>(0.15 * height),
                                 static_cast<int>(std::lround(first.BaseAt(first.Box().left)))};
        if (CBlob capital = blob.Scaled(CapitalHeight * height / blob.Height(), corner); capital.area > 0)
            first.marks.push_back(&reshaped.emplace_back(std::move(capital)));
    } else if (crossed.size() == 1 && blob.Height() < 3 * height) {
        first.letters.push_back(&blob);
        first.Measure(slope, !isMagneticInk, isTyped);
    } else if (crossed.size() > 1 && blob.Width() > 0.4 * height) {
        Divide(blob, crossed);
    }
    return true;
}

// A descender has run into an ascender of the next line: the cut goes where the one should end and the other begin.
void CLineFinder::Divide(const CBlob& blob, const std::vector<CTextLine*>& crossed) {
    auto run = blob.runs.begin();
    for (size_t i = 0; i < crossed.size(); i++) {
        const auto rowOf = [&](size_t line, double elevation) {
            return crossed[line]->BaseAt(blob.CentreX()) - elevation * crossed[line]->LetterHeight();
        };
        const double cut = i + 1 < crossed.size() ? (rowOf(i, -DescenderDepth) + rowOf(i + 1, CapitalHeight)) / 2
                                                  : rowOf(i, -2 * DescenderDepth);
        CBlob part;
        for (; run != blob.runs.end() && run->row < cut; ++run) {
            if (run->row >= rowOf(i, 1.5 * CapitalHeight))
                part.Add(*run);
        }
        if (part.area > 0)
            crossed[i]->letters.push_back(&reshaped.emplace_back(std::move(part)));
        crossed[i]->Measure(slope, !isMagneticInk, isTyped);
    }
}

// From left to right, so that a row of dots can lead a line on beyond its last letter.
void CLineFinder::PlaceMarks(int width) {
    std::ranges::stable_sort(loose, {}, [](const CBlob* blob) { return blob->box.left; });
    // A mark is of a line only within twice its letter height above or below its letters, and it stands over a stop
    // of a line only within a letter height above its base line. A row more on either side keeps roundings out.
    CLinesByRow marksOf, stopsOf;
    std::vector<int> ends;
    for (size_t i = 0; i < lines.size(); i++) {
        const CTextLine& line = lines[i];
        const double height = line.LetterHeight();
        marksOf.Add(i, line.Box().top - 2 * height - 1, line.Box().bottom + 2 * height + 1);
        const auto [highest, lowest] = line.BaseRows(0, width);
        stopsOf.Add(i, highest - height - 1, lowest - 0.3 * height + 1);
        ends.push_back(line.Box().right);
    }
    const auto place = [&](const CBlob* mark) {
        return PlaceMark(*mark, marksOf.Near(mark->box.top, mark->box.bottom), ends);
    };
    std::vector<const CBlob*> unplaced;
    std::ranges::copy_if(loose, std::back_inserter(unplaced), [&](const CBlob* mark) { return !place(mark); });
    // A speck of a stroked sign can lie before the stroke that it stands beside.
    while (isMagneticInk && std::erase_if(unplaced, place) > 0) {
    }
    // The upper dot of a printed colon may come before the dot under it. Typed lines keep their specks out: a
    // typescript's crumbs over its stops are too many.
    if (!isTyped && !isMagneticInk)
        std::erase_if(unplaced, [&](const CBlob* mark) {
            return std::ranges::any_of(stopsOf.Near(mark->CentreY(), mark->CentreY()),
                                       [&](size_t i) { return StandsOverStop(lines[i], *mark); }) &&
                   place(mark);
        });
    loose = std::move(unplaced);
}

// A row of dashes, underscores, tildes or equals signs that stands as a line of its own between lines of text is too
// low for letters, so that no line starts from it, and it is no mark of the lines beside it: left loose, it would be
// lost. Its signs tell neither the base line nor the letter height, so it takes the letter height of the nearer line
// and stands on the base line halfway between theirs, as a line of its own set evenly between them would: there an
// underscore stands below the base line, and a dash or an equals sign halfway up the letters' bodies. Where it lies
// well off that line, its signs are taken to stand halfway up. Only a row between two lines is taken: one beyond the
// last line at either end is as often the cut-off feet or tops of a line that the edge crossed.
void CLineFinder::AddRowsOfSigns() {
    std::vector<CTextLine> rows;
    for (const std::vector<CSign>& signs : RowsOfSigns(FlatSigns(loose, size), size)) {
        CTextLine row;
        for (const CSign& sign : signs)
            row.letters.insert(row.letters.end(), sign.parts.begin(), sign.parts.end());
        row.Measure(slope, true, isTyped);
        const Cvx::CRect& box = row.Box();
        // Signs within a line's rows are that line's, whatever it made of them.
        if (std::ranges::any_of(lines, [&](const CTextLine& line) {
                return VerticalGap(line.Box(), box) < 0 && HorizontalGap(line.Box(), box) < 0;
            }))
            continue;
        const double x = (box.left + box.right) / 2.0, middle = (box.top + box.bottom) / 2.0;
        const CTextLine *above = nullptr, *below = nullptr;
        for (const CTextLine& line : lines) {
            const double base = line.BaseAt(x);
            if (base < middle && (!above || base > above->BaseAt(x)))
                above = &line;
            else if (base >= middle && (!below || base < below->BaseAt(x)))
                below = &line;
        }
        if (!above || !below)
            continue;
        const double height = (middle - above->BaseAt(x) < below->BaseAt(x) - middle ? *above : *below).LetterHeight();
        const double between = (above->BaseAt(x) + below->BaseAt(x)) / 2;
        const bool isInItsPlace = middle > between - 1.2 * height && middle < between + 0.6 * height;
        row.MeasureAsSigns(x, isInItsPlace ? between : middle + height / 2, height);
        rows.push_back(std::move(row));
    }
    for (CTextLine& row : rows)
        lines.push_back(std::move(row));
}

bool CLineFinder::PlaceMark(const CBlob& mark, std::span<const size_t> near, std::vector<int>& ends) {
    size_t best = lines.size();
    double bestMiss = 1.65;
    for (const size_t i : near) {
        const double height = lines[i].LetterHeight();
        if (VerticalGap(lines[i].Box(), mark.box) > 2 * height || mark.Height() > 2.6 * height)
            continue;
        const double miss = std::abs(lines[i].Elevation(mark) - 0.65);
        if (miss < bestMiss && IsMarkOf(lines[i], mark, ends[i], isMagneticInk, isTyped)) {
            best = i;
            bestMiss = miss;
        }
    }
    if (best == lines.size())
        return false;
    lines[best].marks.push_back(&mark);
    ends[best] = std::max(ends[best], mark.box.right);
    return true;
}

}  // namespace Draveth::Client
