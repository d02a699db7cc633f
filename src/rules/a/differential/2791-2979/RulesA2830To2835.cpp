#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Outside italics: a small piece of its own at the upper right is the first reading. The bays of a right piece of
/// its own, where plain sides on a tall piece are the first reading and deep bays on both the second; the bays and the
/// opening of the upper right in one piece. False when it pushed its six features.
bool SettlesOnUpperRight(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect corner = CImageRect::FromPoints(rect.TopSide().PointAt(512_fx), rect.RightSide().PointAt(614_fx));
    const auto upperRight = run.Extreme(corner, -50);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (upperRight && !upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const auto piece = ContourOf(upperRight);
        if (DeltaX(piece.ExtremePixel(180), run.Center()) > 0_fx && ContourHeight(piece) >= 2_px &&
            ContourHeight(piece) < run.Height() * 256_fx) {
            run.FirstWins();
            return true;
        }
    }

    const bool isRightApart = !lowerRight.SameContour(leftmost);
    if (isRightApart) {
        const auto rightPiece = ContourOf(lowerRight);
        const auto leftSide = Between(rightPiece.ExtremePixel(95), rightPiece.ExtremePixel(-95));
        const auto pieceTop = rightPiece.ExtremePixel(-85);
        const auto rightSide = Between(pieceTop, rightPiece.ExtremePixel(45));
        const auto upperRightmost = run.Extreme(run.Rows(0_fx, 563_fx), -10);
        if (leftSide && rightSide) {
            const CFixedNumber leftBay = leftSide.MaxConcavityDepth(180);
            const CFixedNumber rightBay = rightSide.MaxConcavityDepth(0);
            if (leftBay == 0_fx && rightBay == 0_fx && ContourHeight(rightPiece) > run.Height() * 378_fx &&
                DeltaX(upperRightmost, rightPiece.ExtremePixel(-77)) < run.PenWidth()) {
                run.FirstWins();
                return true;
            }
            if (leftBay >= run.PenWidth() && rightBay >= run.PenWidth()) {
                run.SecondWins();
                return true;
            }
            run.PushRatio(DeltaY(rightSide.ExtremePixel(-10), pieceTop), run.PenWidth());
            run.PushRatio(leftBay + rightBay, run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }

    if (!isRightApart) {
        const auto cornerTop = run.Extreme(run.Region(440_fx, 153_fx, 1024_fx, 614_fx), -87);
        const CImageRect upperRightQuarter =
            CImageRect::FromPoints(rect.TopSide().PointAt(512_fx), rect.RightSide().PointAt(768_fx));
        const auto outline = Between(cornerTop, run.Extreme(upperRightQuarter, 80));
        if (outline) {
            run.PushRatio(outline.ConcavityDepth(0, Bend::Right), run.PenWidth());
            run.PushRatio(Pixels(outline.MaxConcavityOpening(180)), run.PenWidth());
            run.PushRatio(outline.ConcavityDepth(180, Bend::Left), run.PenWidth());
            run.PushRatio(DeltaY(outline.ExtremePixel(0), cornerTop), run.PenWidth());
        } else {
            run.PushUndefined(4);
        }
    } else {
        run.PushUndefined(4);
    }
    return false;
}

}  // namespace

// Two short upper pieces over a tall lower left piece are the second reading. Where the lower left corner lies against
// the bottom's left end, whether the lower left is a piece of its own, and the bay of the upper left.
void RuleA2830(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), run.Width() - 1_px);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft)) {
        if (ContourHeight(ContourOf(upperLeft)) < run.Height() * 307_fx &&
            ContourHeight(ContourOf(upperRight)) < run.Height() * 307_fx &&
            ContourHeight(ContourOf(lowerLeft)) > run.Height() * 614_fx)
            return run.SecondWins();
    }
    run.PushFlag(!upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft));
    run.PushPair(DistancesThenSecondRaster);
    const auto upperLeftSide = Between(run.Extreme(-165), run.Extreme(-110));
    if (upperLeftSide)
        run.PushRatio(upperLeftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The holes of the lower right piece.
void RuleA2832(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushCount(ContourOf(run.Extreme(70)).HoleCountAll());
}

// The strokes that a ray from the right crosses when they are more than one, and the proportions.
void RuleA2833(CDiffRun& run) {
    const CImageLine fromRight = run.RayFromRight(614_fx);
    if (run.RayCrossings(fromRight) > 2)
        run.PushCount(run.RayCrossings(fromRight));
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// How far the upper right reaches out beyond the lower right, in pens.
void RuleA2834(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), 15);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 768_fx), -15);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.PenWidth());
}

// Outside italics, the pieces and bays of the upper right, which may settle the pair. Then the pieces, how far the
// upper right reaches out beyond the lower right, a low bay of the right side, and in italics the bays of the stroke
// that rays from the right meet.
void RuleA2835(CDiffRun& run) {
    if (!run.IsItalic()) {
        if (SettlesOnUpperRight(run))
            return;
        run.PushPair(Distances);
    }
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
    run.PushRatio(DeltaX(run.Extreme(run.Rows(0_fx, 665_fx), 0), run.Extreme(run.Rows(0_fx, 716_fx), 75)),
                  run.PenWidth());

    const auto upperRightmost = run.Extreme(run.Rows(0_fx, 563_fx), 0);
    const auto rightSide = Between(upperRightmost, run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 70));
    if (rightSide) {
        const auto bay = rightSide.ConcavityPixel(150, Bend::Left);
        if (bay && run.FromInkBottom(bay) < run.Height() * 307_fx &&
            rightSide.ConcavityDepth(150, Bend::Left) >= 1024_fx)
            run.PushRatio(DeltaX(upperRightmost, bay), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    if (!run.IsItalic())
        return;
    const auto entry = run.HitFromRight(563_fx);
    const auto exit = run.ExitFromRight(512_fx);
    const auto stroke = Between(entry, exit);
    if (stroke && BoxWidth(stroke) < run.Width() * 460_fx && BoxHeight(stroke) < run.Height() * 583_fx &&
        stroke.ConcavityDepth(0, Bend::Right) > run.PenWidth() * 307_fx) {
        run.PushRatio(FromLeft(stroke.BoundingRect(), stroke.ExtremePixel(110)), run.PenWidth());
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {2830, RuleA2830, 10}, {2831, DistancesThenWeights}, {2832, RuleA2832, 7},
    {2833, RuleA2833, 6},  {2834, RuleA2834, 6},         {2835, RuleA2835, CFeatureCount(16).But(Font::Italic, 9)},
};
extern constexpr CDiffTable RulesA2830To2835 = Rows;

}  // namespace Draveth::Rules
