#pragma once

#include <algorithm>
#include <climits>

namespace Draveth {

/// Columns in which the left edge of a cut may lie, both ends included.
struct CCutRange {
    int lower = INT_MIN;
    int upper = INT_MAX;

    /// A range of one column still admits that column, but nothing more is learnt about it.
    bool IsEmpty() const { return lower >= upper; }
    bool Contains(int x) const { return x >= lower && x <= upper; }
};

/// Where a splitter still looks for its next cut. Every good piece narrows the window.
class CCutWindow {
public:
    /// For any cut.
    const CCutRange& NextCutRange() const { return next; }
    /// The narrower range in which a cut may be made cleanly off a neighbour that it touches, that is through ink.
    const CCutRange& CleanCutRange() const { return clean; }
    bool IsClosed() const { return next.IsEmpty(); }

    void RaiseCleanLower(int x) { clean.lower = std::max(clean.lower, x); }
    void LowerCleanUpper(int x) { clean.upper = std::min(clean.upper, x); }
    void RaiseNextLower(int x) {
        next.lower = std::max(next.lower, x);
        RaiseCleanLower(x);
    }
    void LowerNextUpper(int x) {
        next.upper = std::min(next.upper, x);
        LowerCleanUpper(x);
    }
    /// Moves an end of both ranges, or of the narrower one alone.
    void RaiseLower(int x, bool forAllCuts) { forAllCuts ? RaiseNextLower(x) : RaiseCleanLower(x); }
    void LowerUpper(int x, bool forAllCuts) { forAllCuts ? LowerNextUpper(x) : LowerCleanUpper(x); }

    /// Reaches as far to the right as either window does.
    void ExtendTo(const CCutWindow& other) {
        next.upper = std::max(next.upper, other.next.upper);
        clean.upper = std::min(next.upper, std::max(clean.upper, other.clean.upper));
    }

private:
    CCutRange next;
    CCutRange clean;
};

}  // namespace Draveth
