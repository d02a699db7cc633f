// A shape wider than it is tall in many pieces, or with a deep bay cut into its right side.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

CDecision RuleB000(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (!run.IsItalic() && !run.IsPrinter() && run.CountContours(3_px) >= 3 &&
        run.Width() - 1_px > 768_fx * (run.Height() - 1_px))
        return Rejected();

    const CImageSegment rightSide = run.ImageRect().RightSide();
    const CImagePoint upper = rightSide.PointAt(256_fx);
    const CImagePoint lower = rightSide.PointAt(768_fx);
    const auto upperExit = run.Exit(upper, 180);
    const auto lowerExit = run.Exit(lower, 180);
    const auto upperHit = run.Hit(upper, 180);
    const auto lowerHit = run.Hit(lower, 180);

    const auto innerEdge = Between(lowerExit, upperExit);
    const auto outerEdge = Between(upperHit, lowerHit);
    // Never true for !outerEdge once innerEdge is defined: the exits share a contour, so both rays cross one piece,
    // which each meets first from the paper outside it, on its outer contour, in two rows.
    if (!innerEdge || !outerEdge)
        return DontKnow();
    const auto innerBay = innerEdge.ConcavityPixel(180, Bend::Right);
    const auto outerBay = outerEdge.ConcavityPixel(0, Bend::Left);
    if (!innerBay || !outerBay)
        return DontKnow();
    if (Abs(DeltaY(outerBay, innerBay)) >= 2_px)
        return DontKnow();

    if (innerEdge.MaxConcavityDepth(180) >= Max(2_px, 512_fx * pen))
        return Rejected();
    return DontKnow();
}

}  // namespace Draveth::Rules
