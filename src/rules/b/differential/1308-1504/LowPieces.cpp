/*
 * Compares two pieces by height limit first, then by length.
 */
#include "rules/b/differential/1308-1504/LowPieces.h"

namespace Draveth::Rules {

bool AreLikeLowPieces(const CDiffRun& run, const CConnectedContour& first, const CConnectedContour& second) {
    if (!run.IsLower(first, 307_fx) || !run.IsLower(second, 307_fx))
        return false;
    const int firstLength = first.Length();
    const int secondLength = second.Length();
    // The longer must be under twice the shorter: 30 and 50 pass (20 < 30), 30 and 60 fail (30 <
    // 30).
    return Abs(firstLength - secondLength) < Min(firstLength, secondLength);
}

}  // namespace Draveth::Rules
