#include "rules/b/differential/1626-1743/RowStrokes.h"

namespace Draveth::Rules {

bool ItalicGapBetweenPieces(const CFirstGap& gap) {
    const CRuleRun& run = gap.run;
    const CImageSegment shortest = ContourOf(gap.secondEntry).DistanceToWholeContour(ContourOf(gap.firstExit));
    if (!shortest.start.IsDefined() || !shortest.end.IsDefined())
        return true;
    const CFixedNumber reach = Pixels(shortest.end.X() - gap.FirstX());
    if (shortest.LengthFixed() >= 2 * ColumnGap(gap.SecondX(), gap.FirstX()))
        return true;
    if (reach <= run.PenWidth())
        return true;
    const CImagePoint middle = shortest.Midpoint();
    if (Pixels(middle.X() - gap.FirstX()) <= 2560_fx * Pixels(gap.SecondX() - middle.X()))
        return true;
    if (reach <= 307_fx * run.Height())
        return true;
    const CContourPixel secondTop = ContourOf(gap.secondEntry).ExtremePixel(-150);
    return !(secondTop.Y() - gap.rect.top < 3);
}

}  // namespace Draveth::Rules
