#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

namespace {

/// How the two arms that leave a corner turn against each other: 1.0 for a turn of 50 to 87 degrees, -0.5 for one of
/// 110 to 170 degrees, and 0 for any other.
CFixedNumber ArmTurnClass(int turn) {
    if (NormalizeAngle360(turn - 50) <= 37)
        return 1024_fx;
    if (NormalizeAngle360(turn - 110) <= 60)
        return -512_fx;
    return 0_fx;
}

}  // namespace

// The dent of the upper right.
void RuleA2731(CDiffRun& run) {
    run.PushNumber(DentRatio(Between(run.Extreme(-135), run.Extreme(run.TopHalf(), 70)), run.Width()));
    run.PushPair(Weights);
}

// The width of the top of the piece that a ray up the middle comes out into, and the opening of the bay in the left
// side. Bold has no score.
void RuleA2732(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    const CImageLine ray = run.RayFromBottom(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit)) {
        const auto upperPiece = ContourOf(exit);
        run.PushRatio(DeltaX(upperPiece.ExtremePixel(-80), upperPiece.ExtremePixel(-100)), run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushNumber(OpeningRatio(run.Outline(135, -135), 0, run.Height()));
    run.PushPair(Weights);
}

// The width of a low upper right piece, the bays of the right side, a tip in the upper right beside a hole of the
// lower left piece, the tip and the corner of the lower left, and the slant of a tall bottom.
void RuleA2733(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CFixedNumber height = run.Height();
    const auto upperRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 512_fx), -15);
    if (upperRight && ContourHeight(ContourOf(upperRight)) < height * 512_fx)
        run.PushRatio(ContourWidth(ContourOf(upperRight)), run.Width());
    else
        run.PushUndefined();
    if (const auto rightSide = run.Outline(-35, 35)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Left), height);
    } else {
        run.PushUndefined(2);
    }
    const auto hole = run.ContourAt(135).LargestChildContourInRect(run.Region(0_fx, 215_fx, 1024_fx, 1024_fx));
    const auto upperRightSide = run.Outline(-90, 30);
    if (hole && upperRightSide)
        run.PushFlag(upperRightSide.ConcavityDepth(-95, Bend::Right) > run.PenWidth());
    else
        run.PushUndefined();

    const CImageRect lowerLeft = run.Region(0_fx, 716_fx, 512_fx, 1024_fx);
    const auto lowerLeftTop = run.Extreme(lowerLeft, -100);
    const auto lowerLeftRight = run.Extreme(lowerLeft, 70);
    const auto corner = Between(lowerLeftRight, lowerLeftTop);
    if (corner) {
        run.PushRatio(corner.ConcavityDepth(180, Bend::Right), run.PenWidth());
        const auto bottom = run.Outline(30, 110);
        const auto nearest = corner.NearestPixel(corner.BoundingRect().PointAtFraction(0_fx, 1024_fx));
        if (CPlace(nearest) != CPlace(lowerLeftTop) && CPlace(nearest) != CPlace(lowerLeftRight) && bottom &&
            bottom.ConcavityDepth(-90, Bend::Left) < height * 215_fx) {
            const int toRight = Direction(nearest, lowerLeftRight);
            const int toTop = Direction(nearest, lowerLeftTop);
            run.PushNumber(ArmTurnClass(NormalizeAngle(toRight - toTop)));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    const auto lowerLeftBottom = run.Outline(70, 120);
    if (lowerLeftBottom && BoxHeight(lowerLeftBottom) > height * 307_fx)
        run.PushRatio(DeltaX(lowerLeftBottom.ExtremePixel(-75), lowerLeftBottom.ExtremePixel(110)), run.Width());
    else
        run.PushUndefined();
}

// The bay of the top.
void RuleA2735(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushNumber(BayRatio(run.Outline(-110, -70), 90, run.PenWidth()));
}

// Of two pieces at top and bottom, whether the bottom one has a tall hole; and whether the upper corners lie on one
// piece.
void RuleA2736(CDiffRun& run) {
    run.PushPair(Weights);
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(0_fx, 102_fx, 1024_fx, 1024_fx));
    if (!run.Extreme(90).SameContour(run.Extreme(-90)))
        run.PushFlag(hole && ContourHeight(hole) > run.Height() * 215_fx);
    else
        run.PushUndefined();
    run.PushFlag(run.Extreme(-130).SameContour(run.Extreme(-70)));
}

// For a low top piece, the bays of its bottom and top, how far the notch of its top lies off its middle and how low its
// left end lies; the width of the top; and the shape of the stretch between the upper strokes.
void RuleA2738(CDiffRun& run) {
    run.PushPair(Weights);
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const auto topPiece = run.ContourAt(-90);
    const auto pieceBottom = Between(topPiece.ExtremePixel(70), topPiece.ExtremePixel(110));
    const auto pieceTop = Between(topPiece.ExtremePixel(-170), topPiece.ExtremePixel(-10));
    if (ContourHeight(topPiece) < height * 358_fx && pieceBottom && pieceTop) {
        run.PushRatio(pieceBottom.ConcavityDepth(-90, Bend::Left), pen);
        run.PushRatio(pieceTop.ConcavityDepth(90, Bend::Left), pen);
        const auto notch = pieceTop.ConcavityPixel(-90, Bend::Right);
        // Never false, `ContourHeight(topPiece) > 1_px`: a notch in its top more than a pixel deep spans three rows
        // or more.
        if (notch && pieceTop.ConcavityDepth(-90, Bend::Right) > 1024_fx &&
            ContourWidth(topPiece) > run.Width() * 153_fx && ContourHeight(topPiece) > 1_px)
            run.PushRatio(Abs(DeltaX(notch, topPiece.BoundingRect().Center())), ContourWidth(topPiece));
        else
            run.PushUndefined();
        run.PushRatio(FromTop(topPiece.BoundingRect(), topPiece.ExtremePixel(-170)), ContourHeight(topPiece));
    } else {
        run.PushUndefined(4);
    }
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(-110)), run.Width());
    const auto between = Between(run.HitFromLeft(133_fx), run.HitFromRight(133_fx));
    if (between && BoxHeight(between) < height * 512_fx && BoxHeight(between) > 1_px && BoxWidth(between) > 2_px) {
        const CImageRect box = between.BoundingRect();
        run.PushRatio(DeltaX(between.ExtremePixel(-77), between.ExtremePixel(-100)), BoxWidth(between));
        run.PushRatio(FromTop(box, between.ExtremePixel(-155)), BoxHeight(between));
        run.PushRatio(FromTop(box, between.ExtremePixel(-25)), BoxHeight(between));
    } else {
        run.PushUndefined(3);
    }
}

constexpr CDiffSlot Rows[] = {
    {2729, WeightsThenDistances},  // as slot 2663
    {2730, WeightsThenDistances},
    {2731, RuleA2731, 5},
    {2732, RuleA2732, CFeatureCount(6).But(Font::Bold, 0)},
    {2733, RuleA2733, 13},
    {2734, OwnRasterThenDistances},
    {2735, RuleA2735, 7},
    {2736, RuleA2736, 6},
    {2737, Weights},
    {2738, RuleA2738, 12},
};
extern constexpr CDiffTable RulesA2729To2738 = Rows;

}  // namespace Draveth::Rules
