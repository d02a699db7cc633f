#include "rules/b/differential/1626-1743/RowStrokes.h"

namespace Draveth::Rules {

std::optional<CFirstGap> FirstGapOfRow(const CRuleRun& run) {
    if (run.IsTypewriter() || run.IsPrinter())
        return std::nullopt;
    const CImageRect rect = run.ImageRect();
    const CContourPixel firstExit = run.Exit(rect.LeftSide().PointAt(675_fx), 0);
    if (!firstExit)
        return std::nullopt;
    const CContourPixel secondEntry = run.Hit(firstExit, 0);
    if (!secondEntry)
        return std::nullopt;
    return CFirstGap{run, rect, firstExit, secondEntry};
}

bool ItalicGapBetweenPieces(const CFirstGap& gap) {
    const CRuleRun& run = gap.run;
    const CImageSegment shortest = ContourOf(gap.secondEntry).DistanceToWholeContour(ContourOf(gap.firstExit));
    // Never true: the nearest pair is always a pixel of each of the two contours, which are defined once looked up.
    if (!shortest.start.IsDefined() || !shortest.end.IsDefined())
        return true;
    const CFixedNumber reach = Pixels(shortest.end.X() - gap.FirstX());
    // Never true: the exit and the entry are pixels of the two contours on one row, at least two columns apart, so
    // the nearest pair is no farther apart than they are.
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
