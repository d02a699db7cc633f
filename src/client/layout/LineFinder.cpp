#include "client/layout/LineFinder.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "client/layout/BoxGaps.h"
#include "client/layout/DashesAndStops.h"
#include "client/layout/LetterChains.h"
#include "client/layout/LinesByRow.h"
#include "client/layout/MagneticInkPieces.h"
#include "client/layout/Marks.h"
#include "client/layout/SeparatorRows.h"
#include "client/layout/Tint.h"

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

/// How much of the line's small letters' rows the box covers, from 0 to 1.
double BodyCover(const CTextLine& line, const Cvx::CRect& box) {
    const double base = line.BaseAt((box.left + box.right) / 2.0);
    return (std::min<double>(base, box.bottom) - std::max<double>(base - line.LetterHeight(), box.top)) /
           line.LetterHeight();
}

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

/// The median height of the line's letters' blobs.
double BlobSize(const CTextLine& line) {
    std::vector<int> heights;
    for (const CBlob* letter : line.letters)
        heights.push_back(letter->Height());
    return Median(heights);
}

/// How many of the chain's letters are as tall as the line's and stand on its base line, if they are most of them and
/// the chain keeps within the line's rows and near enough to it; 0 otherwise.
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

}  // namespace

CLineFinder::CLineFinder(const CPicture& ink, double slope, int bridge, bool isMagneticInk, bool isTyped)
    : blobs(WithoutTint(isMagneticInk ? JoinBrokenFigures(FindBlobs(ink, bridge)) : FindBlobs(ink, bridge),
                        ink.Bounds())),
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
        for (CTextLine& row : RowsOfSignsBetween(lines, loose, size, slope, isTyped))
            lines.push_back(std::move(row));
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
