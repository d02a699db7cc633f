#include "rules/a/first_level/0220-0284/Residue.h"

namespace Draveth::Rules {

bool IsResidueSmall(const CFirstLevelRun& run, const CImageView& rest, const CSmallResidue& limits) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const int restInk = rest.BlackPixelCount(frame);
    const int ink = run.BlackPixelCount(frame);
    Check(ink != 0);
    if (restInk * 1024 / ink > limits.inkShare)
        return false;
    const CConnectedContour largest = rest.OuterContours().LargestContour();
    const CFixedNumber widthShare = ContourWidth(largest) / run.Width();
    const CFixedNumber heightShare = ContourHeight(largest) / run.Height();
    if (widthShare < limits.pieceWidth && heightShare < limits.pieceHeight)
        return true;
    return rest.Image()->HasNoLargeContour(frame);
}

bool RightEndsInOrder(const CImageStick& first, const CImageStick& second) {
    const CPlace firstEnd = InkOf(first).Extreme(0);
    const CPlace secondEnd = InkOf(second).Extreme(0);
    return firstEnd.X() <= secondEnd.X();
}

std::optional<CImageLine> SlantBetween(const CContourPixel& from, const CContourPixel& to, int first, int span) {
    // Never true for the last test: each caller takes the two from rays across rows over a pixel apart, so they differ.
    if (!from || !to || from.Point() == to.Point())
        return std::nullopt;
    const CImageLine line = CImageLine::FromPoints(from.Point(), to.Point());
    // Never true: the two points differ (checked above), and the way between two points has a direction.
    if (line.direction == UndefinedDirection)
        return std::nullopt;
    if (NormalizeAngle360(line.direction - first) > span)
        return std::nullopt;
    return line;
}

}  // namespace Draveth::Rules
