#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Whether the pieces at the left and right of the top are two low marks apart from the lowest piece, which is tall
/// and whose top lies no higher than their bottoms.
inline bool AreLowMarksOverTallBody(const CDiffRun& run, const CContourPixel& leftTop, const CContourPixel& rightTop,
                                    const CContourPixel& lowest, const CConnectedContour& body) {
    if (leftTop.SameContour(lowest) || rightTop.SameContour(lowest))
        return false;
    const auto left = ContourOf(leftTop);
    const auto right = ContourOf(rightTop);
    if (!(ContourHeight(left) < run.Height() * 256_fx && ContourHeight(right) < run.Height() * 256_fx &&
          ContourHeight(body) > run.Height() * 512_fx))
        return false;
    const auto bodyTop = body.ExtremePixel(-90);
    const auto leftBottom = left.ExtremePixel(90);
    const auto rightBottom = right.ExtremePixel(90);
    return CPlace(bodyTop).Y() >= CPlace(leftBottom).Y() && CPlace(bodyTop).Y() >= CPlace(rightBottom).Y();
}

/// Outside italics, where a low piece at the bottom stands a gap below the piece at the upper left and is small
/// enough: the gap and the opening of the low piece's tip from the left. A deep, wide tip under a gap wider than the
/// pen is the first reading, and the answer is true; otherwise both features are pushed, undefined where they are not
/// measured. With `depthFirst` the tip's depth is measured before its stretch is tested, so a missing stretch fails
/// the check.
inline bool PushGapUnderUpperLeft(CDiffRun& run, const CConnectedContour& low, const CConnectedContour& upperLeft,
                                  bool depthFirst = false) {
    const CImageRect rect = run.ImageRect();
    const int gap = low.BoundingRect().top - upperLeft.BoundingRect().bottom;
    // Never false for low: its box was taken just above, which fails its check on a contour that is not there.
    if (!(!run.IsItalic() && low && BoxHeight(low) < run.Height() * 665_fx &&
          Pixels(low.BoundingRect().right - (rect.left + 1)) < run.Width() * 665_fx &&
          BoxHeight(upperLeft) < run.Height() * 563_fx && !upperLeft.SameContour(low) && gap > 1)) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(Pixels(gap), run.Height());
    const auto lowLeft = Between(low.ExtremePixel(100), low.ExtremePixel(-115));
    if (depthFirst)
        static_cast<void>(lowLeft.ConcavityDepth(180, Bend::Right));
    if (!(lowLeft && lowLeft.ConcavityDepth(180, Bend::Right) >= 1_px)) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber depth = lowLeft.ConcavityDepth(180, Bend::Right);
    run.PushRatio(Pixels(lowLeft.ConcavityOpening(180, Bend::Right)), run.Height());
    if (depth > run.PenWidth() * 563_fx && Pixels(lowLeft.ConcavityOpening(180, Bend::Right)) > run.Height() * 215_fx &&
        Pixels(gap) > run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// The deepest bay from below between a stroke low on the left and the top of the left half, in pens, the pieces
/// longer than three pixels, and the contour distance, the pair score and the omnifont and raster differences. A small
/// mark above the middle beside a tall body is the second reading, and the answer is true.
bool SettlesOnMarkBesideBodyOrMeasures(CDiffRun& run);

}  // namespace Draveth::Rules
