#include "rules/a/differential/3431-3605/LeftSide.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

// The bay from below along the top of a low top piece, and how far the upper left piece lies from the top left corner.
void RuleA3713(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CConnectedContour topPiece = run.ContourAt(-87);
    const auto top = Between(topPiece.ExtremePixel(-165), topPiece.ExtremePixel(-35));
    if (ContourHeight(topPiece) >= 358_fx * run.Height() || !top)
        run.PushUndefined();
    else
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    const CConnectedContour upperLeftPiece = run.ContourAt(-125);
    run.PushRatio(upperLeftPiece.DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
}

// How many pieces there are, and the bay from the left along the right side of the upper part.
void RuleA3714(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushCount(run.CountContours(3072_fx));
    if (const auto rightSide = Between(run.Extreme(-80), run.Extreme(run.Rows(0_fx, 716_fx), 75)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// For a top piece apart from the bottom, its height against the bottom piece's when there are two pieces, else against
// the height.
void RuleA3715(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour topPiece = ContourOf(top);
        const CConnectedContour bottomPiece = ContourOf(bottom);
        if (run.CountContours(2048_fx) == 2)
            run.PushRatio(ContourHeight(topPiece) + 1_px, ContourHeight(bottomPiece) + 1_px);
        else
            run.PushRatio(ContourHeight(topPiece) + 1_px, run.Height());
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece apart from the bottom, how far it reaches along the rising diagonal against the falling one.
void RuleA3716(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(top);
        run.PushRatio(piece.ExtentAlong(45) + 1024_fx, piece.ExtentAlong(135) + 1024_fx);
    }
    run.PushPair(DistancesThenWeights);
}

// For a low wide top piece: where its bottom lies across the width, how high its lower left lies, how far apart the
// bottoms of its bays from the left and right lie, and the level of its upper ends; then how far it lies from the top
// right corner.
void RuleA3717(CDiffRun& run) {
    run.PushPair(Distances +
                 CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, ContourWeight});
    const CConnectedContour piece = run.ContourAt(-90);
    if (ContourHeight(piece) >= 358_fx * run.Height() || ContourWidth(piece) <= 1536_fx * run.PenWidth()) {
        run.PushUndefined(4);
    } else {
        const auto bottom = piece.ExtremePixel(100);
        run.PushRatio(FromLeft(piece.BoundingRect(), bottom), run.Width());
        const auto lowerLeft = piece.ExtremePixel(165);
        run.PushRatio(FromBottom(piece.BoundingRect(), lowerLeft), Max(ContourWidth(piece), 1024_fx));
        const auto leftSide = Between(piece.ExtremePixel(-130), piece.ExtremePixel(130));
        const auto rightSide = Between(piece.ExtremePixel(30), piece.ExtremePixel(-30));
        const auto leftBay = leftSide.ConcavityPixel(0, Bend::Right);
        const auto rightBay = rightSide.ConcavityPixel(180, Bend::Right);
        if (leftSide && rightSide && leftBay && rightBay)
            run.PushRatio(DeltaY(leftBay, rightBay), Max(ContourHeight(piece), 1024_fx));
        else
            run.PushUndefined();
        const auto upperLeft = piece.ExtremePixel(-145);
        const auto upperRight = piece.ExtremePixel(-15);
        run.PushRatio(DeltaY(upperRight, upperLeft), run.PenWidth());
    }
    run.PushRatio(piece.DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.PenWidth());
}

// For a low top piece, how high its upper right lies above its box's bottom and how far its lower left lies right of
// its upper left.
void RuleA3719(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-90);
    if (ContourHeight(piece) >= 358_fx * run.Height()) {
        run.PushUndefined(2);
    } else {
        const auto upperRight = piece.ExtremePixel(-10);
        run.PushRatio(FromBottom(piece.BoundingRect(), upperRight), run.PenWidth());
        const auto lowerRight = piece.ExtremePixel(75);
        const auto topRight = piece.ExtremePixel(-75);
        run.PushRatio(DeltaX(topRight, lowerRight), run.Width());
    }
}

// For a low top piece, the height of its lower left, the level of its lower ends and the bays of its sides.
void RuleA3720(CDiffRun& run) {
    run.PushPair(Distances +
                 CPairBlock{OmnifontPairScore, OmnifontWeight, RasterWeight, FirstContourWeight, SecondContourWeight});
    const CConnectedContour piece = run.ContourAt(-90);
    if (ContourHeight(piece) >= 358_fx * run.Height())
        return run.PushUndefined(4);
    PushTopPieceSides(run, piece);
}

// How far apart the top's right pixels lie; for a top piece apart from the bottom, whether the middle of its box is
// ink, whether it has a hole, and how thick it is across its longest chord against its outline.
void RuleA3721(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto topRight = run.Extreme(-60);
    run.PushRatio(Distance(top, topRight), run.Width());
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        run.PushFlag(run.IsBlackAt(piece.OuterRect().Center()));
        run.PushFlag(piece.HasHoleLargerThan(2048_fx));
        const CImageSegment chord = piece.ContourDiameter();
        if (chord.LengthFixed() > 1024_fx) {
            const int across = NormalizeAngle(chord.Direction() + 90);
            run.PushRatio(piece.ExtentAlong(across), Pixels(piece.Length()));
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// How many pieces there are, again and with a top piece's dents when it lies apart from the bottom, and the strokes
// just below the top; then how far apart the strokes that high rays from both sides meet lie, and for a low piece at
// the upper right its ink, its outline against its diagonal, where its bottom lies and its height.
void RuleA3722(CDiffRun& run) {
    run.PushCount(run.CountContours(3072_fx));
    PushTopPieceDentsAndCrossings(run, -95);
    run.PushPair(DistancesThenWeights);
    const CConnectedContour upperRightPiece = run.ContourAt(-80);
    const auto rightStroke = run.HitFromRight(153_fx);
    const auto leftStroke = run.HitFromLeft(153_fx);
    if (ContourHeight(upperRightPiece) < 358_fx * run.Height() && ContourHeight(upperRightPiece) > 2 * run.PenWidth() &&
        // Never false once the ray from the right meets ink: the one from the left crosses the same row to that ink.
        rightStroke && leftStroke)
        run.PushRatio(DeltaX(rightStroke, leftStroke), run.PenWidth());
    else
        run.PushUndefined();
    if (ContourHeight(upperRightPiece) >= 307_fx * run.Height())
        return run.PushUndefined(4);
    const CImageRect box = upperRightPiece.BoundingRect();
    run.PushRatio(Pixels(run.BlackPixelCount(box)), run.PenWidth());
    run.PushRatio(Pixels(upperRightPiece.Length()), Max(DiagonalOf(box), 1024_fx));
    run.PushRatio(run.FromInkLeft(upperRightPiece.ExtremePixel(79)), run.Width());
    run.PushRatio(ContourHeight(upperRightPiece), run.PenWidth());
}

// How wide the top is; two low top pieces apart either side of the middle, among three, are the second reading. With
// two pieces, for a top piece apart from the bottom: its deeper dents, the direction from its left end to its right,
// and its bays from above.
void RuleA3723(CDiffRun& run) {
    const auto topRight = run.Extreme(-70);
    const auto topLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    if (!topRight.SameContour(topLeft) && !topRight.SameContour(bottom) && !topLeft.SameContour(bottom)) {
        const CConnectedContour rightPiece = ContourOf(topRight);
        const CConnectedContour leftPiece = ContourOf(topLeft);
        if (ContourHeight(rightPiece) < 307_fx * run.Height() && ContourHeight(leftPiece) < 307_fx * run.Height() &&
            DeltaX(rightPiece.ExtremePixel(0), run.Center()) > 0_fx &&
            DeltaX(leftPiece.ExtremePixel(180), run.Center()) < 0_fx && run.CountContours(2048_fx) == 3)
            return run.SecondWins();
    }
    if (run.CountContours(2048_fx) == 2 && !topRight.SameContour(bottom) && topRight.SameContour(topLeft)) {
        const CConnectedContour piece = ContourOf(topRight);
        const auto leftEnd = piece.ExtremePixel(-170);
        const auto rightEnd = piece.ExtremePixel(-10);
        run.PushRatio(piece.HullDeviation(1024_fx), run.Width());
        if (leftEnd.Point() != rightEnd.Point())
            run.PushCount(Segment(leftEnd, rightEnd).Direction());
        else
            run.PushUndefined();
        const auto lowerSide = Between(rightEnd, leftEnd);
        const auto upperSide = Between(leftEnd, rightEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (lowerSide && upperSide)
            run.PushRatio(lowerSide.MaxConcavityDepth(-90) + upperSide.MaxConcavityDepth(-90),
                          ContourHeight(piece) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece apart from the bottom, the direction from its upper left to its lower left when it is neither tiny
// nor tall, how far its left end lies below its top and how far its top lies right of its left side.
void RuleA3724(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        if (ContourHeight(piece) > 2048_fx && ContourHeight(piece) < 512_fx * run.Height()) {
            const auto lowerLeft = piece.ExtremePixel(110);
            if (upperLeft.Point() != lowerLeft.Point())
                run.PushCount(Segment(upperLeft, lowerLeft).Direction());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
        const auto leftEnd = piece.ExtremePixel(170);
        run.PushRatio(FromTop(piece.BoundingRect(), leftEnd), Max(ContourHeight(piece), 1024_fx));
        const auto top = piece.ExtremePixel(-100);
        run.PushRatio(FromLeft(piece.BoundingRect(), top), 1024_fx);
    }
    run.PushPair(DistancesThenWeights);
}

// How many pieces there are, and the dents of a top piece apart from the bottom.
void RuleA3725(CDiffRun& run) {
    run.PushCount(run.CountContours(3072_fx));
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(top);
        run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece) + 1_px);
    }
    run.PushPair(DistancesThenWeights);
}

// Where the top lies across the width; for a low top piece how far its left end lies below its top and how far its
// lower right lies inside it; and how far the top lies inside the ink's left.
void RuleA3726(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-105)), run.Width());
    const CConnectedContour piece = run.ContourAt(-77);
    if (ContourHeight(piece) >= 337_fx * run.Height()) {
        run.PushUndefined(2);
    } else {
        const auto leftEnd = piece.ExtremePixel(170);
        run.PushRatio(FromTop(piece.BoundingRect(), leftEnd), Max(ContourHeight(piece), 819_fx * run.PenWidth()));
        const auto lowerRight = piece.ExtremePixel(77);
        run.PushRatio(FromLeft(piece.BoundingRect(), lowerRight), Max(ContourWidth(piece), 1024_fx));
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-95)), run.Width());
}

// The direction of the longest chord of a small top piece of the right half apart from its bottom.
void RuleA3727(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -90);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(top);
        if (3072_fx <= ContourHeight(piece) && ContourHeight(piece) < 409_fx * run.Height())
            run.PushCount(piece.ContourDiameter().Direction());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How high a low piece at the upper right has its left end, and whether the stretch from the upper left down to where
// a high ray leaves the ink has no bay from the right.
void RuleA3729(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -50));
    if (ContourHeight(piece) >= 358_fx * run.Height()) {
        run.PushUndefined();
    } else {
        const auto leftEnd = piece.ExtremePixel(170);
        run.PushRatio(FromBottom(piece.BoundingRect(), leftEnd), run.PenWidth());
    }
    const auto strokeOut = run.ExitFromLeft(256_fx);
    const auto leftSide = Between(run.Extreme(-135), strokeOut);
    if (leftSide && BoxWidth(leftSide) < 563_fx * run.Width())
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Right) / run.PenWidth() == 0_fx);
    else
        run.PushUndefined();
}

// How far the right part's lower right lies inside the ink's right, and how far below its top a low piece at the upper
// right has its left end.
void RuleA3730(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 77)), run.Width());
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77));
    if (ContourHeight(piece) >= 307_fx * run.Height()) {
        run.PushUndefined();
    } else {
        const auto leftEnd = piece.ExtremePixel(-170);
        run.PushRatio(FromTop(piece.BoundingRect(), leftEnd), run.Height());
    }
}

// How many deep bays the left side has between its lowest and highest left pixels.
void RuleA3731(CDiffRun& run) {
    PushLeftSideBays(run, 165, 2048_fx);
}

constexpr CDiffSlot Rows[] = {
    {3713, RuleA3713, 7},  {3714, RuleA3714, 7},         {3715, RuleA3715, 8},  {3716, RuleA3716, 8},
    {3717, RuleA3717, 13}, {3718, DistancesThenWeights}, {3719, RuleA3719, 9},  {3720, RuleA3720, 12},
    {3721, RuleA3721, 11}, {3722, RuleA3722, 16},        {3723, RuleA3723, 11}, {3724, RuleA3724, 10},
    {3725, RuleA3725, 9},  {3726, RuleA3726, 11},        {3727, RuleA3727, 8},  {3728, DistancesThenSecondRaster},
    {3729, RuleA3729, 7},  {3730, RuleA3730, 7},         {3731, RuleA3731, 6},
};

extern constexpr CDiffTable RulesA3713To3731 = Rows;

}  // namespace Draveth::Rules
