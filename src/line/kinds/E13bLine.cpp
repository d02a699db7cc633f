/*
 * Derives space bounds and gap classes from the line height alone, and counts low objects as
 * small.
 */
#include "line/kinds/E13bLine.h"

namespace Draveth {

CE13bLine::CE13bLine(CLineSource source) : CRasterLine(std::move(source)) {
    CVX_ASSERT(type.Has(LineType::E13b));
}

bool CE13bLine::IsSmallObject(int top, std::span<const int> rowInk, int base) const {
    // At height 45, fewer than 10 rows are enough.
    return std::ssize(rowInk) < 2 * Height() / 9 || CLine::IsSmallObject(top, rowInk, base);
}

bool CE13bLine::FindSpaces() {
    SetSpaceBounds(Height(), Height(), Height());
    ClassifyGaps(gaps, Height(), Height() / 3);
    return true;
}

}  // namespace Draveth
