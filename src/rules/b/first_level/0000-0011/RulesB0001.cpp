// Bays in the sides near the middle, notches in the top, tall pieces with holes, or a small piece that stands clear
// between two others.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// A side that caves in about the middle row and is otherwise straight.
bool HasMiddleBay(const CFirstLevelRun& run, const CSingleContourPart& side, int direction) {
    // A side that tests false has no edge to judge, so it counts as having no bay.
    if (!side)
        return false;
    // The same direction drives both the search for the bay and its depth, so one function serves
    // the left side with 180 and the right side with 0.
    const auto bay = side.ConcavityPixel(direction, Bend::Right);
    // Depth is measured against the side's own box, the place against the whole image, in 1024ths.
    // If both are 40 pixels high, the bay must be deeper than 10 and lie less than about 8 rows
    // from the centre.
    return bay && side.MaxConcavityDepth(direction) > 256_fx * BoxHeight(side) && side.ChordDeviationPos() == 0_fx &&
           Abs(DeltaY(run.Center(), bay)) < 204_fx * run.Height();
}

/// One piece from the upper left to the upper right.
CDecision JudgeOnePiece(const CFirstLevelRun& run, const CContourPixel& topHit, const CContourPixel& lowerLeft,
                        const CContourPixel& lowerRight, const CSingleContourPart& rightSide) {
    const CFixedNumber height = run.Height();
    // These corners are sought along the diagonals, unlike the steeper ones in RuleB001, so the
    // top judged here may start and end at other pixels.
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto top = Between(upperLeft, upperRight);
    if (top && (top.ConcavityCount(90, 2_px, Bend::Left) >= 2 || top.MaxConcavityDepth(-90) > 256_fx * height ||
                top.MaxConcavityDepth(180) > 256_fx * height))
        return Rejected();

    const auto piece = ContourOf(upperLeft);
    if (!run.IsItalic() && ContourHeight(piece) > 716_fx * height && piece.HoleCount(3_px) > 2)
        return Rejected();

    const auto leftOfTop = Between(upperLeft, topHit);
    const auto rightOfTop = Between(topHit, upperRight);
    // The ray's hit splits the top in two, and a single deep half is not enough: both must reach 3
    // pixels.
    if (leftOfTop && rightOfTop && leftOfTop.MaxConcavityDepth(90) >= 3_px && rightOfTop.MaxConcavityDepth(90) >= 3_px)
        return Rejected();

    const auto bottom = Between(lowerRight, lowerLeft);
    // Top, bottom and right side must all cave in, and a hole must pass a quarter of the piece's
    // own height.
    if (run.IsBold() && top && bottom && rightSide && top.MaxConcavityDepth(90) > 256_fx * height &&
        bottom.MaxConcavityDepth(-90) > 256_fx * height &&
        rightSide.MaxConcavityDepth(0) > 204_fx * (BoxHeight(rightSide) + 1_px) &&
        piece.HoleCount(256_fx * ContourHeight(piece)) > 0)
        return Rejected();
    return DontKnow();
}

/// Separate pieces at the upper left and the upper right.
CDecision JudgeTwoPieces(const CFirstLevelRun& run, const CContourPixel& topHit, const CContourPixel& upperLeft,
                         const CContourPixel& upperRight) {
    const CFixedNumber height = run.Height();
    const auto left = ContourOf(upperLeft);
    const auto right = ContourOf(upperRight);
    // Both pieces must be tall, but a hole in either one is enough.
    if (ContourHeight(left) > 716_fx * height && ContourHeight(right) > 716_fx * height &&
        (left.HoleCount(3_px) > 0 || right.HoleCount(3_px) > 0))
        return Rejected();

    // A third piece exists only if the ray from the top met something that belongs to neither
    // outer piece.
    if (!topHit || upperLeft.SameContour(topHit) || upperRight.SameContour(topHit))
        return DontKnow();
    const CFixedNumber pen = run.PenWidth();
    const auto middle = ContourOf(topHit);
    if (ContourHeight(middle) >= 512_fx * height)
        return DontKnow();
    // The gap must exceed the pen width: with a pen of 4, a left piece ending at column 10 and a
    // middle one starting at 14 give up here, while 15 goes on.
    if (DeltaX(middle.ExtremePixel(180), left.ExtremePixel(0)) <= pen)
        return DontKnow();
    if (DeltaX(right.ExtremePixel(180), middle.ExtremePixel(0)) > pen)
        return Rejected();
    return DontKnow();
}

}  // namespace

CDecision RuleB001(CFirstLevelRun& run) {
    if (run.IsTypewriter())
        return DontKnow();
    if (run.CountContours(512_fx * run.Height()) > 3)
        return Rejected();

    // Angles grow clockwise from the right, with 90 pointing down, so 100 seeks the lowest pixel
    // with a slight pull to the left.
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);

    if (HasMiddleBay(run, Between(lowerLeft, upperLeft), 180))
        return Rejected();
    const auto rightSide = Between(upperRight, lowerRight);
    if (HasMiddleBay(run, rightSide, 0))
        return Rejected();

    const auto topHit = run.Hit(run.ImageRect().TopSide().PointAt(512_fx), 90);
    if (upperLeft.SameContour(upperRight))
        return JudgeOnePiece(run, topHit, lowerLeft, lowerRight, rightSide);
    return JudgeTwoPieces(run, topHit, upperLeft, upperRight);
}

}  // namespace Draveth::Rules
