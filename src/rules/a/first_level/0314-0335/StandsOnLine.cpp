/*
 * Compares the image rectangle with the base line in letter heights, then its width with its
 * height.
 */
#include "rules/a/first_level/0314-0335/StandsOnLine.h"

namespace Draveth::Rules {

bool StandsOnLineWithWidthShare(const CFirstLevelRun& run, CFixedNumber minShare, CFixedNumber maxShare) {
    const CImageRect box = run.ImageRect();
    if (Pixels(run.BaseRow() - box.bottom) / run.LetterHeight() > 307_fx)
        return false;
    if (Pixels(run.BaseRow() - box.top) / run.LetterHeight() < 819_fx)
        return false;
    const CFixedNumber width = Width(box);
    // A square box gives 512/1024, so that maximum admits nothing wider than tall.
    const CFixedNumber widthShare = width / (Height(box) + width);
    return widthShare >= minShare && widthShare <= maxShare;
}

}  // namespace Draveth::Rules
