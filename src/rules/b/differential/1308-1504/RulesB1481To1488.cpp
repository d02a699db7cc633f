#include "rules/shared/RightPartMeasures.h"
#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

DiffRule RuleA3455;
DiffRule RuleA3460;
DiffRule RuleA3474;

// Two right tops on separate pieces of like size and level make the second reading win; else the tilt and shape of
// the single piece that holds both, and the pieces. Beside a tall left piece the tops are sought on the other outer
// pieces.
void RuleB1482(CDiffRun& run) {
    if (!PushRightTopPiecesOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// For a tall left piece apart from the right: how far its upper right lies from the top of its lower half, and the
// notches and bays of its side between its upper left and that top. For a single piece: how far the stroke's top
// turns past where a low ray from the left comes out, and the bays of the left of its top.
void RuleB1484(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto left = run.Extreme(180);
    const auto right = run.Extreme(0);
    if (left.SameContour(right)) {
        run.PushUndefined(4);
    } else if (const auto piece = ContourOf(left); ContourHeight(piece) <= 716_fx * run.Height()) {
        run.PushUndefined(4);
    } else {
        const auto pieceLeftTop = piece.ExtremePixel(-100);
        const auto pieceRightTop = piece.ExtremePixel(-60);
        const auto pieceLowTop = piece.ExtremePixelInRect(-80, piece.OuterRect().BottomHalf());
        run.PushRatio(DeltaX(pieceRightTop, pieceLowTop), pen);
        if (const auto side = Between(pieceLeftTop, pieceLowTop)) {
            run.PushCount(side.ConcavityCount(0, 1_px, Bend::Right));
            run.PushRatio(side.ConcavityDepth(180, Bend::Left), pen);
            run.PushRatio(side.ConcavityDepth(-90, Bend::Left), pen);
        } else {
            run.PushUndefined(3);
        }
    }
    if (left.SameContour(right)) {
        const auto piece = ContourOf(left);
        const auto pieceLeftTop = piece.ExtremePixel(-100);
        const auto pieceUpperRight = piece.ExtremePixel(-45);
        const auto top = Between(pieceLeftTop, pieceUpperRight);
        CSingleContourPart topLeft;
        CContourPixel topTurn;
        if (top) {
            topLeft = Between(pieceLeftTop, top.ExtremePixel(100));
            if (topLeft)
                topTurn = topLeft.ExtremePixel(-45);
        }
        if (topLeft) {
            const auto lowExit = run.Exit(run.ImageRect().LeftSide().PointAt(716_fx), 0);
            if (lowExit && DeltaX(run.Center(), lowExit) > 0_fx)
                run.PushRatio(DeltaX(topTurn, lowExit), pen);
            else
                run.PushUndefined();
            run.PushRatio(topLeft.ConcavityDepth(180, Bend::Left), pen);
            run.PushRatio(topLeft.ConcavityDepth(-90, Bend::Left), pen);
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// Too small a character says nothing. For a high right top on one piece with the right and apart from the lower
// right and the left, its hull; outside italic type four pieces apart are the second reading. The slope between the
// two tops when they are one piece; and for a right piece apart from the lower right beside a high top joined to the
// left, how long its diameter is for its extent across it.
void RuleB1485(CDiffRun& run) {
    if (run.Height() < 8_px && run.Width() < 8_px)
        return run.NoScore();
    const auto highTop = run.Extreme(FromTopToRightSide(run, 512_fx, 614_fx), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(60);
    const auto left = run.Extreme(180);
    // Never true once there is ink: the right half always takes in the ink's rightmost column.
    if (!highTop || !upperRight) {
        run.PushUndefined(3);
    } else {
        if (highTop.SameContour(upperRight) && !highTop.SameContour(lowerRight) && !highTop.SameContour(left)) {
            const auto piece = ContourOf(highTop);
            run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece) + 1_px);
        } else {
            run.PushUndefined();
        }
        if (!run.IsItalic() && !highTop.SameContour(upperRight) && !highTop.SameContour(lowerRight) &&
            !upperRight.SameContour(lowerRight) && !highTop.SameContour(left))
            return run.SecondWins();
        PushClimbAndLengthOfSideTop(run, highTop, upperRight, lowerRight, left);
    }
    run.PushPair(DistancesThenWeights);
}

// The shape of the upper right piece when it stands apart; with three pieces the shape of the top of the contours
// other than the left one, holes included; with fewer, how far the contour runs on from the right top.
void RuleB1486(CDiffRun& run) {
    // The other contours keep their holes here: nothing takes them out.
    PushUpperRightAndOtherPieces(run, ContoursWithoutContourOf);
    run.PushPair(DistancesThenWeights);
}

// Too low a character says nothing. The corners of a low right top piece and the step over a large right hole.
void RuleB1487(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto lowerRight = PushRightTopCorners(run);
    PushStepOverHole(run, lowerRight);
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1481, 1483 and 1488 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1481, RuleA3455, 10}, {1482, RuleB1482, 11},
    {1483, RuleA3460, 9},  {1484, RuleB1484, 14},
    {1485, RuleB1485, 10}, {1486, RuleB1486, 14},
    {1487, RuleB1487, 12}, {1488, RuleA3474, CFeatureCount(9).But(Font::Bold, 8)},
};

extern constexpr CDiffTable RulesB1481To1488 = Rows;

}  // namespace Draveth::Rules
