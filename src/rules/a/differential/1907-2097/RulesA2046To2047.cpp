#include <algorithm>

#include "rules/kit/DiffRun.h"
#include "rules/shared/MiddleStrokeBays.h"
#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

namespace {

/// The stroke that a ray from the left meets, for a character whose sides each run from its top to its bottom: its
/// two bays, their distance and how they lie against the line, and how deep it is against the size of the line.
/// Answers true when its shape settles the pair.
bool SettlesOnMiddleStroke(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& bottomLeft,
                           const CContourPixel& topRight, const CContourPixel& bottomRight) {
    if (!topLeft.SameContour(bottomRight) || !bottomLeft.SameContour(topRight)) {
        run.PushUndefined(7);
        return false;
    }
    const auto rightSide = Between(topLeft, bottomRight);
    const auto leftSide = Between(bottomLeft, topRight);
    if (SettlesOnItalicSideBays(run, leftSide, rightSide))
        return true;

    const CImagePoint start = MiddleStrokeRayStart(run);
    const auto entry = run.Hit(start, 0);
    const auto exit = run.Exit(start, 0);
    const auto stroke = Between(entry, exit);
    if (!stroke) {
        run.PushUndefined(7);
        return false;
    }
    const auto leftBay = stroke.ConcavityPixel(180, Bend::Left);
    const auto rightBay = stroke.ConcavityPixel(0, Bend::Left);
    const int widestOpening =
        std::max(stroke.ConcavityOpening(0, Bend::Left), stroke.ConcavityOpening(180, Bend::Left));
    if (run.IsBold())
        run.PushUndefined();
    else
        run.PushRatio(stroke.HullDeviation(Bend::Right, run.IsItalic() ? 1433_fx : 1024_fx), run.PenWidth());

    const CFixedNumber tolerance =
        run.IsBold() || run.PenWidth() >= 10240_fx ? 512_fx * run.PenWidth() : run.PenWidth();
    if (!leftBay || !rightBay || Abs(DeltaY(rightBay, leftBay)) >= Max(tolerance, 2_px)) {
        run.PushUndefined(4);
    } else {
        const CPlace right = rightBay;
        const CPlace left = leftBay;
        run.PushRatio(DeltaX(left, right) + 1_px, run.Width());
        run.PushRatio(Distance(left, right) + 1_px, run.PenWidth());
        const int rise = left.Y() - right.Y();
        const bool isOnLine = Pixels(run.ImageRect().bottom - run.BaseRow()) < run.PenWidth() &&
                              (rise == 1 || rise == 0) &&
                              Abs(Pixels(CPlace(Segment(left, right).InterpolatePoint(512_fx)).Y() - run.BaseRow()) +
                                  run.LetterHeight()) < 2_px &&
                              Pixels(widestOpening) < run.PenWidth();
        if (isOnLine)
            run.PushRatio(Abs(run.FromInkTop(left) - run.PenWidth()), run.PenWidth());
        else
            run.PushUndefined();
        if (isOnLine && run.IsBold())
            run.PushFlag((DeltaX(left, right) + 1_px) / run.PenWidth() < 890_fx);
        else
            run.PushUndefined();

        const auto exitToBottomRight = Between(exit, bottomRight);
        const auto bottomLeftToEntry = Between(bottomLeft, entry);
        const CFixedNumber rightOpening = Pixels(stroke.ConcavityOpening(0, Bend::Left));
        const CFixedNumber leftOpening = Pixels(stroke.ConcavityOpening(180, Bend::Left));
        if (exitToBottomRight && bottomLeftToEntry && exitToBottomRight.ConcavityDepth(180, Bend::Left) == 0_fx &&
            bottomLeftToEntry.ConcavityDepth(0, Bend::Left) == 0_fx &&
            exitToBottomRight.ConcavityDepth(0, Bend::Right) == 0_fx &&
            bottomLeftToEntry.ConcavityDepth(180, Bend::Right) == 0_fx && rightOpening > 0_fx &&
            leftOpening / rightOpening > 512_fx && leftOpening / rightOpening < 2048_fx &&
            stroke.ConcavityCount(180, 0_fx, Bend::Left) == 1 && stroke.ConcavityCount(0, 0_fx, Bend::Left) == 1) {
            run.FirstWins();
            return true;
        }
    }
    return SettleOrPushMiddleStrokeBays(run, stroke, leftSide, rightSide, true);
}

/// In bold, whether the left side bends in once by a pixel with several small bays, and how many the right side has.
void PushSideRipples(CDiffRun& run) {
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 102_fx);
    const CImageRect bottomBand = run.Region(0_fx, 921_fx, 1024_fx, 1024_fx);
    const auto leftSide = Between(run.Extreme(bottomBand, -170), run.Extreme(topBand, 170));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) == 1024_fx && leftSide.BoundingRect().Width() < 3)
        run.PushFlag(leftSide.ConcavityCount(0, 716_fx, Bend::Left) > 3);
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(topBand, 10), run.Extreme(bottomBand, -10));
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) == 1024_fx && rightSide.BoundingRect().Width() < 3)
        run.PushCount(rightSide.ConcavityCount(180, 716_fx, Bend::Left));
    else
        run.PushUndefined();
}

/// Whether the gap between the upper left and the upper right stays open, and whether a small hole of the upper piece
/// closes it level, which is the first reading; then whether the character reaches well below the line. Answers true
/// when it settles the pair.
bool SettlesOnUpperGap(CDiffRun& run, const CConnectedContour& upperPiece) {
    const CImageRect upperBand = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 133_fx);
    const auto upperLeftLow = run.Extreme(upperBand, 110);
    const auto upperRightLow = run.Extreme(upperBand, 70);
    const auto upperLeftHigh = run.Extreme(topBand, -150);
    const auto upperRightHigh = run.Extreme(topBand, -30);
    const auto upperLeft = Between(upperLeftLow, upperLeftHigh);
    const auto upperRight = Between(upperRightHigh, upperRightLow);
    const CFixedNumber penLimit = run.IsItalic() ? 2713_fx : 3584_fx;
    if (!(upperLeft && upperRight && run.PenWidth() > penLimit)) {
        run.PushUndefined(2);
    } else {
        const CImageSegment gap = upperLeft.DistanceTo(upperRight);
        const CImageRect gapBox = gap.BoundingRect();
        const CFixedNumber length = gap.LengthFixed();
        CConnectedContour hole = upperPiece;
        bool isSought = false;
        if (length >= 2_px) {
            const CImageRect around = CImageRect::FromFixed(Pixels(gapBox.left - 1), Pixels(gapBox.top - 2),
                                                            Pixels(gapBox.right + 1), Pixels(gapBox.bottom + 3));
            // Never false: its left side lies a pixel left of the gap's, so it is a real column and not the mark of
            // an undefined box.
            if (around.IsDefined()) {
                hole = upperPiece.LargestChildContourInRect(around);
                isSought = true;
            }
        }
        const CFixedNumber gapDepth = Pixels(gapBox.top - run.ImageRect().top - 1);
        const CFixedNumber depthLimit = run.IsItalic() ? 1740_fx : 2150_fx;
        const bool isClosed =
            length == 0_fx || (512_fx * run.PenWidth() < gapDepth && gapDepth < depthLimit * run.PenWidth() &&
                               (length <= 686_fx * run.PenWidth() || (hole && isSought)));
        if (!isClosed) {
            run.PushFlag(true);
        } else {
            run.PushFlag(false);
            if (hole && length >= 2_px && gap.Direction() == 0 &&
                Pixels(hole.ContourHeight()) < 153_fx * run.Height()) {
                run.FirstWins();
                return true;
            }
        }
        run.PushFlag(isSought);
    }
    run.PushFlag(Pixels(run.ImageRect().bottom - run.BaseRow()) > 1536_fx * run.PenWidth());
    return false;
}

}  // namespace

// Whether a small piece lies above the rest, how the ink of the top leans against the middle, the bay that a ray
// from the left meets, and how far the deepest point of the left side lies from the middle row.
void RuleA2046(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto upperPiece = ContourOf(top);
    const bool isOnePiece = top.SameContour(bottom);
    run.PushFlag(!isOnePiece && IsSmallPiece(run, upperPiece));
    if (!isOnePiece || run.Height() <= 10240_fx) {
        run.PushUndefined(3);
    } else {
        run.PushRatio(TopInkRightOfMiddle(run), run.Width() - 1_px);
        const CImageRect rect = run.ImageRect();

        const CFixedNumber rayShare = run.IsBold() || (run.IsItalic() && run.PenWidth() > 5120_fx) ? 409_fx : 358_fx;
        const CImagePoint start = rect.LeftSide().PointAt(rayShare);
        const auto stroke = Between(run.Hit(start, 0), run.Exit(start, 0));
        if (stroke)
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left),
                          run.Width() - 1_px);
        else
            run.PushUndefined();

        const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
        const auto deepest = leftSide && leftSide.ConcavityDepth(180, Bend::Right) > 1_px
                                 ? leftSide.ConcavityPixel(180, Bend::Right)
                                 : CContourPixel();
        if (deepest)
            run.PushRatio(Abs(DeltaY(run.Center(), deepest)), run.Height() - 1_px);
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// A small piece above a tall one is the first reading. Otherwise the stroke that a ray from the left meets between
// sides that run from top to bottom, the pieces beside the bottom one, in bold the ripples of the sides, and the gap
// between the upper left and the upper right; narrow characters with rippled sides are the second reading.
void RuleA2047(CDiffRun& run) {
    const auto topLeft = run.Extreme(-100);
    const auto bottomLeft = run.Extreme(100);
    const auto topRight = run.Extreme(-80);
    const auto bottomRight = run.Extreme(80);
    const auto upperPiece = ContourOf(topLeft);
    const auto lowerPiece = ContourOf(bottomLeft);
    if (!(run.IsItalic() && run.PenWidth() < 1740_fx) && !topLeft.SameContour(bottomLeft) &&
        (Pixels(upperPiece.ContourWidth()) >= 2_px || Pixels(upperPiece.ContourHeight()) >= 2_px) &&
        Pixels(upperPiece.ContourHeight()) < 307_fx * run.Height() &&
        Pixels(lowerPiece.ContourHeight()) > 614_fx * run.Height())
        return run.FirstWins();
    if (SettlesOnMiddleStroke(run, topLeft, bottomLeft, topRight, bottomRight))
        return;

    run.PushPair(DistancesThenWeights);

    const auto others = ContoursWithoutContourOf(ContourOf(run.Extreme(90)));
    if (run.IsBold() && others && Height(others.BoundingRect()) < 153_fx * run.Height()) {
        const CImagePoint quarter = run.ImageRect().LeftSide().PointAt(256_fx);
        run.PushRatio(Abs(DeltaY(others.BoundingRect().Center(), quarter)), run.Height());
    } else {
        run.PushUndefined();
    }
    if (run.IsBold())
        PushSideRipples(run);
    else
        run.PushUndefined();
    if ((run.IsItalic() || run.IsNormal() || run.IsBold()) && SettlesOnUpperGap(run, upperPiece))
        return;

    const auto leftSide = Between(run.Extreme(110), run.Extreme(-110));
    const auto rightSide = Between(run.Extreme(-77), run.Extreme(77));
    const CFixedNumber minDepth = 307_fx * run.PenWidth();
    if (run.Width() - 1_px < 204_fx * (run.Height() - 1_px) && !run.IsItalic() && leftSide && rightSide &&
        leftSide.ConcavityCount(0, minDepth, Bend::Left) > 3 && rightSide.ConcavityCount(180, minDepth, Bend::Left) > 3)
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {2046, RuleA2046, 8},
    {2047, RuleA2047, CFeatureCount(16).But(Font::Bold, 20).But(Font::Italic, 19).But(Font::Normal, 19)},
};
extern constexpr CDiffTable RulesA2046To2047 = Rows;

}  // namespace Draveth::Rules
