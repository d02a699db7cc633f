/*
 * Decides between two readings of the same stretch of image, where one may be a single letter and
 * the other a touching pair. Each listed merge becomes a row of two sides with a key for each, and
 * the stretches are described in the same form, so that finding a row is a comparison of sides in
 * either order. The row's keys and an image of the stretch then go to the structural patterns for
 * a score. Init must come before Evaluate, which reads the variants through the pointers stored
 * there.
 */
#include "context/compare/LinearDivisionExpert.h"

#include <algorithm>
#include <vector>

#include "context/analysis/ContextVariant.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/StructuralChecks.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/GraphemeClasses.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit const Cvx::CSetup<bool> UseEquivalentSticks{"Draveth\\Structural", "UseEquivalentSticks", false};

constexpr CMerge KnownMerges[] = {
#include "context/compare/Merges.inc"
};

/// Graphemes from here on are no standard shapes and keep their own identity.
constexpr Grapheme FirstPrivateGrapheme = 7936;

// In each row made here firstKey is no greater than secondKey, and each key stays with its own
// side.
std::vector<CMergeRow> MakeRows() {
    std::vector<CMergeRow> rows;
    for (const CMerge& merge : KnownMerges) {
        // The cut between the two letters may have been made in any way, so its two numbers match
        // everything. A pair has no second cut, so the other two are 0.
        CMergeRow row{.first = {.graphemes = {merge.left, merge.right, 0},
                                .numbers = {CDivisionSide::AnyNumber, CDivisionSide::AnyNumber, 0, 0}},
                      .second = {.graphemes = {merge.whole, 0, 0}},
                      .firstKey = merge.keys.pair,
                      .secondKey = merge.keys.whole};
        // The codes, not the listing, decide the sides: "merge_m" lies below "merge_r_n", so "r" + "n" given first
        // matches the first merge swapped, and its score comes back negated; either way it favours the same reading.
        if (row.firstKey > row.secondKey) {
            std::swap(row.first, row.second);
            std::swap(row.firstKey, row.secondKey);
        }
        rows.push_back(row);
    }
    return rows;
}

// Filled during static initialisation from a compile-time list, so its input is ready whatever the
// order of initialisation. FindRow returns pointers into it, which stay valid as it never changes.
const std::vector<CMergeRow> MergeRows = MakeRows();

const CGraphemeClasses& Sticks() {
    static const CGraphemeClasses classes{"| l I"};
    return classes;
}

// Works on its own copy, so the caller's side keeps its real graphemes.
CDivisionSide WithSticksAlike(CDivisionSide side) {
    for (Grapheme& grapheme : side.graphemes)
        if (grapheme < FirstPrivateGrapheme)
            grapheme = Sticks().Representative(grapheme);
    return side;
}

// The earliest row that matches wins, and within a row the given order is tried before the swapped
// one. `swapped` is written only on a match.
const CMergeRow* FindIn(std::span<const CMergeRow> rows, const CDivisionSide& first, const CDivisionSide& second,
                        bool& swapped, bool sticksAlike) {
    const auto alike = [&](const CDivisionSide& side) { return sticksAlike ? WithSticksAlike(side) : side; };
    const CDivisionSide one = alike(first), two = alike(second);
    for (const CMergeRow& row : rows) {
        const CDivisionSide a = alike(row.first), b = alike(row.second);
        if (a.Matches(one) && b.Matches(two)) {
            swapped = false;
            return &row;
        }
        if (b.Matches(one) && a.Matches(two)) {
            swapped = true;
            return &row;
        }
    }
    return nullptr;
}

// What each piece of a reading says of the cut that the next step crosses: how the cut after the piece it leaves
// was made, and how the cut before the piece it reaches was.
int FirstMeasure(const CContextLetter& letter) {
    return static_cast<int>(letter.arc->To().GetCutKind());
}

int SecondMeasure(const CContextLetter& letter) {
    return static_cast<int>(letter.arc->From().GetCutKind());
}

}  // namespace

// Unused grapheme slots are compared too, so a pair cannot match the start of a triple. AnyNumber
// on either side settles its slot: a row's {Any, Any, 0, 0} matches {2, 1, 0, 0} but not {2, 1, 1,
// 0}.
bool CDivisionSide::Matches(const CDivisionSide& other) const {
    if (graphemes != other.graphemes)
        return false;
    for (size_t i = 0; i < numbers.size(); i++)
        if (numbers[i] != other.numbers[i] && numbers[i] != AnyNumber && other.numbers[i] != AnyNumber)
            return false;
    return true;
}

std::span<const CMerge> CStructLinearDivisionExpert::Merges() {
    return KnownMerges;
}

std::span<const CMergeRow> CStructLinearDivisionExpert::Rows() {
    return MergeRows;
}

const CMergeRow* CStructLinearDivisionExpert::FindRow(const CDivisionSide& first, const CDivisionSide& second,
                                                      bool& swapped) {
    swapped = false;
    // The whole table is searched exactly first, so an exact row near its end beats an earlier one
    // that fits only with sticks taken as alike.
    if (const CMergeRow* row = FindIn(MergeRows, first, second, swapped, false))
        return row;
    return UseEquivalentSticks ? FindIn(MergeRows, first, second, swapped, true) : nullptr;
}

// The end arguments are the first letters of the last pieces, not positions past them. Only the
// addresses of the variants are kept, so both must outlive the use of this object. The reset
// clears what an earlier evaluation left behind.
void CStructLinearDivisionExpert::Init(const CContextVariant& firstDivision, int firstStartLetter, int firstEndLetter,
                                       const CContextVariant& secondDivision, int secondStartLetter,
                                       int secondEndLetter) {
    *this = {};
    first = &firstDivision;
    second = &secondDivision;
    firstStart = firstStartLetter;
    firstEnd = firstEndLetter;
    secondStart = secondStartLetter;
    secondEnd = secondEndLetter;
}

// Follows the path for at most two steps, which gives up to three graphemes. Step k fills numbers
// 2k and 2k + 1 with the two measures of the cut it crosses. The last grapheme is added after the
// loop, since no step leaves it; a path that misses `end` within two steps fails the assertion.
CDivisionSide CStructLinearDivisionExpert::SideOf(const CContextVariant& division, int start, int end) {
    CDivisionSide side;
    int letter = start, steps = 0;
    for (; letter != end && letter >= 0 && steps < 2; steps++) {
        const int next = division.NextPathLetter(letter);
        side.graphemes[steps] = division[letter].grapheme;
        if (next >= 0) {
            side.numbers[2 * steps] = FirstMeasure(division[letter]);
            side.numbers[2 * steps + 1] = SecondMeasure(division[next]);
        }
        letter = next;
    }
    CVX_ASSERT(letter == end);
    side.graphemes[steps] = division[end].grapheme;
    return side;
}

// A reading with one piece already has an image of the whole stretch. Only when both readings have
// several pieces is one made, from the start of the first reading's first piece to the end of its
// last.
CMetricImage CStructLinearDivisionExpert::StretchImage() const {
    if (firstStart == firstEnd)
        return (*first)[firstStart].arc->Piece();
    if (secondStart != secondEnd) {
        const CImageSplitter& start = (*first)[firstStart].arc->From();
        return start.Bound().MakePieceImage((*first)[firstEnd].arc->To().Bound(), start.Baseline(), false);
    }
    return (*second)[secondStart].arc->Piece();
}

int CStructLinearDivisionExpert::Evaluate() {
    // Stretches whose ends lie three or more letters apart get an even 0 rather than NoOpinion.
    // This also keeps them away from SideOf, which has room for only three graphemes.
    if (firstEnd - firstStart >= 3 || secondEnd - secondStart >= 3)
        return 0;
    const CDivisionSide secondSide = SideOf(*second, secondStart, secondEnd);
    const CDivisionSide firstSide = SideOf(*first, firstStart, firstEnd);
    const CMergeRow* row = FindRow(firstSide, secondSide, swapped);
    if (!row)
        return NoOpinion;

    const CLineFragment& fragment = (*first)[firstStart].arc->Fragment();
    patternKey = fragment.LineKinds();
    const CMetricImage image = StretchImage();
    const std::optional<int> score = StructuralPairScore(fragment.PatternSets(), image, row->firstKey, row->secondKey);
    // A pattern without a score has no opinion either way round; negated, it would read as a strong one.
    if (!score)
        return NoOpinion;
    // The score is for the row's own order of sides. If the first division matched the row's
    // second side, a score of 40 is returned as -40.
    return swapped ? -*score : *score;
}

}  // namespace Draveth
