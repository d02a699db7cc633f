#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

namespace {

/// Where the deepest bay of the part lies below the corner where it starts, in the height.
void PushBayBelow(CDiffRun& run, const CSingleContourPart& part, const CContourPixel& corner) {
    if (part) {
        run.PushRatio(part.ConcavityDepth(90, Bend::Left), run.Height());
        run.PushRatio(DeltaY(part.ExtremePixel(90), corner), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

/// Whether a bay of the part lies lower than half the height below its corner.
bool IsBayDeep(CDiffRun& run, const CSingleContourPart& part, const CContourPixel& corner) {
    return DeltaY(part.ExtremePixel(90), corner) > run.Height() * 512_fx;
}

}  // namespace

// A right stroke right of the middle, well below the bottom right and with no room right of the lower right, is the
// second reading; otherwise the room right of the lower right, the bays of that stroke, and the room of the lower left
// from the left stroke.
void RuleA2584(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto bottomRight = run.Extreme(run.BottomHalf(), -10);
    const CImageLine fromRight = run.RayFromRight(512_fx);
    const auto rightEntry = run.Hit(fromRight);
    const auto rightExit = run.Exit(fromRight);
    const auto lowerRight = run.Extreme(run.RightHalf(), 120);
    const CPlace centre = run.Center();
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (rightEntry && rightExit && DeltaX(rightEntry, centre) > 0_fx && DeltaY(lowerRight, bottomRight) > pen &&
        DeltaX(bottomRight, rightEntry) > pen && DeltaX(rightExit, lowerRight) <= 1_px)
        return run.SecondWins();
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (rightEntry && rightExit && DeltaX(rightEntry, centre) > 0_fx) {
        run.PushRatio(DeltaX(rightExit, lowerRight), pen);
        const auto rightStroke = Between(rightEntry, rightExit);
        if (rightStroke)
            run.PushRatio(rightStroke.MaxConcavityDepth(0) - rightStroke.MaxConcavityDepth(180), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 60);
    const CImageLine fromLeft = run.RayFromLeft(512_fx);
    const auto leftEntry = run.Hit(fromLeft);
    const auto leftExit = run.Exit(fromLeft);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (leftEntry && leftExit && DeltaX(centre, leftExit) > 0_fx)
        run.PushRatio(DeltaX(lowerLeft, leftExit), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Where the lower left of the piece behind the left stroke lies against its bottom left, and the bays of the upper
// left.
void RuleA2585(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit)) {
        const auto piece = ContourOf(exit);
        const CImageRect box = piece.OuterRect();
        const auto lowerLeft = piece.ExtremePixelInRect(170, box.BottomHalf());
        const auto bottomLeft = piece.ExtremePixelInRect(100, box.LeftHalf());
        run.PushRatio(DeltaX(bottomLeft, lowerLeft), pen);
        run.PushRatio(DeltaY(bottomLeft, lowerLeft), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto upperLeftBottom = run.Extreme(run.TopHalf(), 100);
    const auto leftTop = run.Extreme(run.LeftHalf(), -10);
    const auto upperRightBottom = run.Extreme(run.TopHalf(), 80);
    const auto leftPart = Between(upperLeftBottom, leftTop);
    const auto rightPart = Between(leftTop, upperRightBottom);
    if (leftPart && rightPart)
        run.PushRatio(leftPart.MaxConcavityDepth(-90) + rightPart.MaxConcavityDepth(-90), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the upper left and the upper right pieces have holes wider than the pen.
void RuleA2590(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto leftHole = run.ContourAt(-150).LargestChildContourInRect(run.Region(0_fx, 0_fx, 665_fx, 716_fx));
    run.PushFlag(leftHole && ContourWidth(leftHole) > run.PenWidth());
    const auto rightHole = run.ContourAt(-50).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 716_fx));
    run.PushFlag(rightHole && ContourWidth(rightHole) > run.PenWidth());
}

// The width of the hole of the upper left piece.
void RuleA2592(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(-130).LargestChildContourInRect(run.Region(0_fx, 0_fx, 665_fx, 665_fx));
    if (hole)
        run.PushRatio(ContourWidth(hole), run.PenWidth());
    else
        run.PushUndefined();
}

// The holes of a tall top piece and how far it keeps from the piece behind the right stroke; the bays under the upper
// corners, which are the second reading when both reach below half the height.
void RuleA2593(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    const CFixedNumber height = run.Height();
    if (ContourHeight(piece) > height * 716_fx)
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    if (ContourHeight(piece) > height * 716_fx) {
        const CImageLine ray = run.RayFromRight(512_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (entry && exit) {
            run.PushFlag(entry.SameContour(exit));
            if (!entry.SameContour(exit))
                run.PushRatio(piece.DistanceToWholeContour(ContourOf(exit)).LengthFixed(), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto rightPart = Between(top, upperRight);
    PushBayBelow(run, rightPart, upperRight);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto leftPart = Between(upperLeft, top);
    PushBayBelow(run, leftPart, upperLeft);
    if (rightPart && leftPart && IsBayDeep(run, rightPart, upperRight) && IsBayDeep(run, leftPart, upperLeft))
        return run.SecondWins();
    run.PushPair(Weights);
}

// The holes of a tall upper right piece, the bay in the right side, and how far the right of the lower half lies below
// the right of the upper part.
void RuleA2594(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    run.PushNumber(ConcavityRatio(Between(upperRight, run.Extreme(45)), 180, run.Width()));
    const auto lowerUpperRight = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -50);
    const auto upperLowerRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 409_fx), 50);
    run.PushRatio(DeltaY(lowerUpperRight, upperLowerRight), run.Height());
    run.PushPair(Weights);
}

// The number of tips deeper than three pixels on the left side that point right.
void RuleA2595(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = run.Outline(-100, 100))
        run.PushCount(leftSide.ConcavityCount(0, 3_px, Bend::Right));
    else
        run.PushUndefined();
}

// How far the lower left lies above the base line and the lower right below it, and the dent of the right side below
// the upper part.
void RuleA2596(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    run.PushRatio(run.AboveBase(lowerLeft), height);
    run.PushRatio(Pixels(CPlace(lowerRight).Y() - run.BaseRow()), height);
    const CImageRect rect = run.ImageRect();
    const auto rightTop = run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(409_fx), rect.BottomRight()), -80);
    const auto rightSide = Between(rightTop, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The strokes across the upper part and the aspect ratio; under a flat top, the holes of the upper left piece, and a
// single large hole with the middle of the upper strokes between them is the first reading.
void RuleA2597(CDiffRun& run) {
    const CImageLine fromLeft = run.RayFromLeft(409_fx);
    const CImageLine fromRight = run.RayFromRight(409_fx);
    const CFixedNumber height = run.Height();
    run.PushCount(run.RayCrossings(fromLeft));
    run.PushRatio(height, run.Width());
    const auto upperLeft = run.Extreme(-135);
    const auto top = Between(upperLeft, run.Extreme(-45));
    if (top && top.MaxConcavityDepth(90) < height * 204_fx) {
        const auto piece = ContourOf(upperLeft);
        run.PushCount(piece.HoleCount(2560_fx));
        const auto leftExit = run.Exit(fromLeft);
        const auto rightExit = run.Exit(fromRight);
        const auto leftEntry = run.Hit(fromLeft);
        const auto rightEntry = run.Hit(fromRight);
        // Never false once the ray from the left comes out of ink: it met that ink first, setting out from the paper
        // round it, and the ray from the right crosses the same row, so it meets ink and comes out of it too.
        if (leftExit && rightExit && leftEntry && rightEntry && run.RayCrossings(fromLeft) == 4 &&
            piece.HoleCount(height * 256_fx) == 1) {
            const CPlace middle = Segment(leftEntry, rightEntry).PointAt(512_fx);
            if (DeltaX(middle, leftExit) > 0_fx && DeltaX(rightExit, middle) > 0_fx)
                return run.FirstWins();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeightsWithoutContour);
}

// The bay of the top, the room under the bottom of the left part, and whether the bottom piece has a low hole taller
// than the pen.
void RuleA2598(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(BayRatio(run.Outline(-110, -70), 90, run.Height()));
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 0_fx, 583_fx, 1024_fx), 90)), run.Width());
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(0_fx, 440_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.PenWidth());
}

// The strokes across the lower part, and the room left of the top left.
void RuleA2599(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushCount(run.RayCrossings(run.RayFromLeft(665_fx)));
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2584, RuleA2584, 10},
    {2585, RuleA2585, 7},
    {2586, DistancesThenScore},
    {2587, RasterContourOmnifontThenEachWeight},
    {2588, RasterContourOmnifontThenEachWeight},
    {2589, OmnifontThenOwnRaster},
    {2590, RuleA2590, 8},
    {2591, RuleA2590, 8},
    {2592, RuleA2592, 8},
    {2593, RuleA2593, 11},
    {2594, RuleA2594, 7},
    {2595, RuleA2595, 8},
    {2596, RuleA2596, 10},
    {2597, RuleA2597, 8},
    {2598, RuleA2598, 9},
    {2599, RuleA2599, 8},
};
extern constexpr CDiffTable RulesA2584To2599 = Rows;

}  // namespace Draveth::Rules
