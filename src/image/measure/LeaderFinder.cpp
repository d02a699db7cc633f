/*
 * Turns three column profiles of a text line into its leaders, without reading the image itself.
 * Find picks stretches of low, solid columns, splits them where the top edge, the bottom edge or
 * the amount of ink jumps, then joins the pieces into rows of dots and after that into lines. The
 * splitters share the scratch buffer modeCounts through Mode, so one object cannot run two
 * searches at once. Column and row ranges exclude their end, and nearly all tolerances scale with
 * lineHeight.
 */
#include "image/measure/LeaderFinder.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/corvix/Assert.h"

namespace Draveth {

namespace {

// Fewer dots make no leader, so the three dots of an ellipsis alone are not taken for one.
constexpr int MinDots = 5;

/// The first column from x on, before `end`, that fails the test.
template <class Test>
int SkipWhile(int x, int end, Test test) {
    while (x < end && test(x))
        ++x;
    return x;
}

/// The first piece, and those after it as long as each continues the one before.
template <class Continues>
std::span<const CLeader> LeadingRun(std::span<const CLeader> pieces, Continues continues) {
    // `pieces` must not be empty. Each piece is compared with its neighbour and not with the
    // first, so a long run may drift slowly in level or size.
    size_t count = 1;
    while (count < pieces.size() && continues(pieces[count - 1], pieces[count]))
        ++count;
    return pieces.first(count);
}

int Span(std::span<const CLeader> run) {
    return run.back().right - run.front().left;
}

int WhiteBetween(std::span<const CLeader> run) {
    int white = Span(run);
    for (const CLeader& piece : run)
        white -= piece.Width();
    return white;
}

// Half the smaller height must overlap: rows 10 to 16 and 14 to 18 share 2 of the smaller 4 and
// pass. At a height of 1 the half rounds to 0, so touching rows are enough.
bool AreLevel(const CLeader& a, const CLeader& b) {
    return std::min(a.bottom, b.bottom) - std::max(a.top, b.top) >= std::min(a.Height(), b.Height()) / 2;
}

// Starting the sum at half the width rounds to the nearest: 3 and 4 give (1 + 7) / 2 = 4.
int RoundedMean(const int16_t* profile, const CLeader& piece) {
    return std::accumulate(profile + piece.left, profile + piece.right, piece.Width() / 2) / piece.Width();
}

}  // namespace

CLeaderFinder::CLeaderFinder(int lineWidth, int rowCount, int baseLineRow, int letterHeight, const int16_t* inkCounts,
                             const int16_t* tops, const int16_t* bottoms)
    : width(lineWidth),
      imageHeight(rowCount),
      baseLine(baseLineRow),
      lineHeight(letterHeight),
      inkCount(inkCounts),
      topProfile(tops),
      bottomProfile(bottoms) {}

void CLeaderFinder::Find() {
    CLeaders evenTops;
    for (const CLeader& piece : FindCandidates())
        SplitByProfile(piece.left, piece.right, evenTops, topProfile);

    CLeaders evenOutlines;
    for (const CLeader& piece : evenTops)
        SplitByProfile(piece.left, piece.right, evenOutlines, bottomProfile);

    CLeaders pieces;
    for (const CLeader& piece : evenOutlines) {
        if (piece.Width() >= 3 * lineHeight / 2)
            SplitByInk(piece.left, piece.right, pieces);
        else
            pieces.push_back(piece);
    }
    // Dots must be grouped first, because GroupLines drops every candidate that does not become
    // part of a line.
    leaders = GroupLines(GroupDots(pieces));
}

/// A short stretch that touches other ink is part of a letter.
bool CLeaderFinder::IsWorthKeeping(int start, int end) const {
    // FindCandidates also passes empty stretches, hence the first test. Isolation is read from the
    // ink profile, so a neighbour counts even if its own piece was dropped.
    return start < end && (end - start >= lineHeight / 2 || IsIsolated(start, end));
}

// An empty range counts as white, which lets LinesAligned rejoin pieces that were cut from one
// stroke.
bool CLeaderFinder::IsWhite(int start, int end) const {
    return SkipWhile(start, end, [this](int x) { return !HasInk(x); }) >= end;
}

bool CLeaderFinder::HasWhiteColumn(int start, int end) const {
    return SkipWhile(start, end, [this](int x) { return HasInk(x); }) < end;
}

/// The commonest value of the profile; among equals the largest.
int CLeaderFinder::Mode(const int16_t* profile, int start, int end) {
    modeCounts.assign(imageHeight + 1, 0);
    for (int x = start; x < end; ++x) {
        CVX_ASSERT(profile[x] >= 0 && profile[x] <= imageHeight);
        ++modeCounts[profile[x]];
    }
    // The search starts at the high end, so the first maximum is the largest value: with height 10
    // and 3 and 7 equally common, the offset is 3 and the result 7.
    return imageHeight -
           static_cast<int>(std::max_element(modeCounts.rbegin(), modeCounts.rend()) - modeCounts.rbegin());
}

CLeader CLeaderFinder::MakeLeader(int start, int end, LeaderKind kind, int pieces) const {
    CVX_ASSERT(start < end);
    // The top profile is measured from the lower edge of the image, so its maximum belongs to the
    // highest black row.
    const int top = imageHeight - *std::max_element(topProfile + start, topProfile + end);
    const int bottom = *std::max_element(bottomProfile + start, bottomProfile + end);
    CVX_ASSERT(top < bottom);
    return {start, top, end, bottom, kind, pieces};
}

bool CLeaderFinder::IsCandidateColumn(int x) const {
    if (!HasInk(x) || Extent(x) > std::max(9 * lineHeight / 10, 2))
        return false;
    // An extent of 10 with 4 black pixels leaves 6 white, so the column is hollow, as through the
    // inside of a letter. It still passes at the edge of an ink stretch.
    const bool hollow = Extent(x) - inkCount[x] >= std::max(inkCount[x] / 2, 2);
    return !(hollow && HasInk(x - 1) && HasInk(x + 1));
}

CLeaderFinder::CLeaders CLeaderFinder::FindCandidates() const {
    CLeaders candidates;
    for (int start = 0; start < width;) {
        const int end = SkipWhile(start, width, [this](int x) { return IsCandidateColumn(x); });
        if (IsWorthKeeping(start, end))
            candidates.push_back(MakeLeader(start, end));
        // Column `end` has failed the test or lies past the line, so it need not be tried again.
        start = end + 1;
    }
    return candidates;
}

/// Divides a stretch into pieces along which the profile stays near one level.
void CLeaderFinder::SplitByProfile(int start, int end, CLeaders& out, const int16_t* profile) {
    const int mode = Mode(profile, start, end);
    // For a lineHeight of 40 the level reaches 10 below the mode but only 4 above it, or 10 above
    // when the stretch has fewer than 13 columns.
    const int divisor = end - start < lineHeight / 3 ? 4 : 10;
    const int low = mode - std::max((lineHeight + 2) / 4, 1);
    const int high = mode + std::max((lineHeight + divisor / 2) / divisor, 1);
    const auto side = [&](int x) { return (profile[x] > high) - (profile[x] < low); };

    for (int from = start; from < end;) {
        const int to = SkipWhile(from, end, [&](int x) { return side(x) == side(from); });
        if (IsWorthKeeping(from, to)) {
            if (side(from) == 0)
                out.push_back(MakeLeader(from, to));
            else {
                // The mode lies on the level, so no stretch off it can be the whole.
                CVX_ASSERT(to - from < end - start);
                SplitByProfile(from, to, out, profile);
            }
        }
        from = to;
    }
}

/// Divides a stretch where its columns hold twice their usual ink.
void CLeaderFinder::SplitByInk(int start, int end, CLeaders& out) {
    // The mode is taken as at least 2, so a heavy column has 4 black pixels or more. The mode
    // itself stays below the threshold, so a heavy stretch is shorter than the whole and the
    // recursion ends.
    const int threshold = 2 * std::max(Mode(inkCount, start, end), 2);
    const auto isHeavy = [&](int x) { return inkCount[x] >= threshold; };

    for (int from = start; from < end;) {
        const int to = SkipWhile(from, end, [&](int x) { return isHeavy(x) == isHeavy(from); });
        if (IsWorthKeeping(from, to)) {
            if (isHeavy(from)) {
                CVX_ASSERT(to - from < end - start);
                SplitByInk(from, to, out);
            } else {
                out.push_back(MakeLeader(from, to));
            }
        }
        from = to;
    }
}

bool CLeaderFinder::IsDot(const CLeader& piece) const {
    return piece.Width() < 2 * lineHeight / 3 && piece.Width() <= 3 * piece.Height() &&
           IsIsolated(piece.left, piece.right);
}

bool CLeaderFinder::DotsAligned(const CLeader& a, const CLeader& b) const {
    const auto areAlike = [this](int first, int second) {
        // For a lineHeight of 24, sizes 3 and 6 are alike (3 <= 4), while 4 and 10 are not (6 >
        // 5).
        return std::abs(first - second) <= std::max(lineHeight / 6, (std::max(first, second) + 1) / 2);
    };
    // The white test also notices ink that made no piece, such as a tall letter between two dots.
    return a.right < b.left && b.left - a.right <= 9 * lineHeight / 2 && IsWhite(a.right, b.left) &&
           areAlike(a.Width(), b.Width()) && areAlike(a.Height(), b.Height()) && AreLevel(a, b);
}

/// Joins rows of dots into leaders and passes the other pieces on.
CLeaderFinder::CLeaders CLeaderFinder::GroupDots(std::span<const CLeader> pieces) const {
    CLeaders grouped;
    while (!pieces.empty()) {
        const auto run = LeadingRun(
            pieces, [this](const CLeader& a, const CLeader& b) { return IsDot(a) && IsDot(b) && DotsAligned(a, b); });
        const int dots = static_cast<int>(run.size());
        // At least a fifth must be white: five dots 4 wide with gaps of 1 fail (5 * 4 < 24), with
        // gaps of 2 they pass (5 * 8 >= 28).
        if (dots >= MinDots && 5 * WhiteBetween(run) >= Span(run)) {
            grouped.push_back(MakeLeader(run.front().left, run.back().right, LeaderKind::Dots, dots));
            pieces = pieces.subspan(run.size());
        } else {
            // Only the front piece moves on, so a row that starts at the next piece is still
            // found.
            grouped.push_back(pieces.front());
            pieces = pieces.subspan(1);
        }
    }
    return grouped;
}

// Each column is measured by itself, so a slanting line passes even if its box is taller than the
// limit.
bool CLeaderFinder::IsThinPiece(const CLeader& piece) const {
    const int thin = std::max((lineHeight + 2) / 3, 2);
    return piece.kind == LeaderKind::Candidate &&
           SkipWhile(piece.left, piece.right, [&](int x) { return Extent(x) <= thin; }) == piece.right;
}

// For a lineHeight of 20, any two level pieces join across a gap below 15, and two dashes across
// one below 24.
bool CLeaderFinder::LinesAligned(const CLeader& a, const CLeader& b) const {
    const int gap = b.left - a.right;
    const bool bothAreDashes = a.Width() > 2 * a.Height() && b.Width() > 2 * b.Height();
    return gap < 6 * lineHeight / 5 && (gap < 3 * lineHeight / 4 || bothAreDashes) && IsWhite(a.right, b.left) &&
           AreLevel(a, b);
}

bool CLeaderFinder::IsLineLeader(std::span<const CLeader> run) const {
    const int span = Span(run);
    // For a lineHeight of 20 a run must span 35 columns, or 50 once it holds more than 6 white
    // ones.
    if (span < 7 * lineHeight / 4 || (WhiteBetween(run) > lineHeight / 3 && span < 5 * lineHeight / 2))
        return false;
    if (std::ranges::max(run, {}, &CLeader::bottom).bottom <= baseLine || span > 5 * lineHeight)
        return true;

    // A short low line that goes on under letters is an underline.
    const int leftLimit = std::max(run.front().left - 2 * lineHeight, 0);
    const int rightLimit = std::min(run.back().right + 2 * lineHeight, width);
    // Each side needs a white column within two line heights, or the edge of the line that near.
    return (leftLimit == 0 || HasWhiteColumn(leftLimit, run.front().left)) &&
           (rightLimit == width || HasWhiteColumn(run.back().right, rightLimit));
}

// With baseLine 50 and lineHeight 30, a mean bottom below 23 is a HighLine. Otherwise a mean top
// above 43 is a LowLine, and of the rest a bottom below 48 is a Dash. HighLine must be tested
// before Dash, whose limit it also meets.
LeaderKind CLeaderFinder::ClassifyLine(const CLeader& piece) const {
    const int top = imageHeight - RoundedMean(topProfile, piece);
    const int bottom = RoundedMean(bottomProfile, piece);
    if (bottom < baseLine - 9 * lineHeight / 10)
        return LeaderKind::HighLine;
    if (top > baseLine - lineHeight / 4)
        return LeaderKind::LowLine;
    return bottom < baseLine - lineHeight / 15 ? LeaderKind::Dash : LeaderKind::LowLine;
}

/// Joins thin pieces into leaders, passes the dotted leaders on and drops the rest.
CLeaderFinder::CLeaders CLeaderFinder::GroupLines(std::span<const CLeader> pieces) const {
    CLeaders grouped;
    while (!pieces.empty()) {
        size_t taken = 1;
        if (pieces.front().kind != LeaderKind::Candidate) {
            grouped.push_back(pieces.front());
        } else if (IsThinPiece(pieces.front())) {
            const auto run = LeadingRun(
                pieces, [this](const CLeader& a, const CLeader& b) { return IsThinPiece(b) && LinesAligned(a, b); });
            // If the run fails, `taken` stays 1: only its front piece is dropped, and the next one
            // may start a run. If it succeeds, the first piece alone decides the kind.
            if (IsLineLeader(run)) {
                taken = run.size();
                grouped.push_back(
                    MakeLeader(run.front().left, run.back().right, ClassifyLine(run.front()), static_cast<int>(taken)));
            }
        }
        pieces = pieces.subspan(taken);
    }
    return grouped;
}

}  // namespace Draveth
