#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Draveth {

enum class LeaderKind {
    Candidate = 0,  ///< a piece of ink that may belong to a leader; never in the result
    Dash = 1,       ///< a line through the middle of the text
    LowLine = 2,    ///< a line on or near the base line
    HighLine = 3,   ///< a line above the text
    Dots = 4,
};

/// A row of dots or a drawn line that fills space in a text line.
struct CLeader {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    LeaderKind kind = LeaderKind::Candidate;
    int pieces = 1;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

/// Finds the leaders of a line from its column profiles.
class CLeaderFinder {
public:
    /// Each profile has `lineWidth` entries, 0 for a white column, and must last until Find returns: the black
    /// pixels of the column, the rows from its first black pixel down, and the rows from its last black pixel up.
    CLeaderFinder(int lineWidth, int rowCount, int baseLineRow, int letterHeight, const int16_t* inkCounts,
                  const int16_t* tops, const int16_t* bottoms);

    void Find();
    /// Left to right.
    const std::vector<CLeader>& Leaders() const { return leaders; }

private:
    using CLeaders = std::vector<CLeader>;

    CLeaders leaders;
    int width;
    int imageHeight;
    int baseLine;
    int lineHeight;
    std::vector<int> modeCounts;
    const int16_t* inkCount;
    const int16_t* topProfile;
    const int16_t* bottomProfile;

    int Extent(int x) const { return topProfile[x] - imageHeight + bottomProfile[x]; }
    bool HasInk(int x) const { return x >= 0 && x < width && inkCount[x] > 0; }
    bool IsIsolated(int start, int end) const { return !HasInk(start - 1) && !HasInk(end); }
    bool IsWorthKeeping(int start, int end) const;
    bool IsWhite(int start, int end) const;
    bool HasWhiteColumn(int start, int end) const;
    int Mode(const int16_t* profile, int start, int end);
    CLeader MakeLeader(int start, int end, LeaderKind kind = LeaderKind::Candidate, int pieces = 1) const;

    bool IsCandidateColumn(int x) const;
    CLeaders FindCandidates() const;
    void SplitByProfile(int start, int end, CLeaders& out, const int16_t* profile);
    void SplitByInk(int start, int end, CLeaders& out);

    bool IsDot(const CLeader& piece) const;
    bool DotsAligned(const CLeader& a, const CLeader& b) const;
    CLeaders GroupDots(std::span<const CLeader> pieces) const;

    bool IsThinPiece(const CLeader& piece) const;
    bool LinesAligned(const CLeader& a, const CLeader& b) const;
    bool IsLineLeader(std::span<const CLeader> run) const;
    LeaderKind ClassifyLine(const CLeader& piece) const;
    CLeaders GroupLines(std::span<const CLeader> pieces) const;
};

}  // namespace Draveth
