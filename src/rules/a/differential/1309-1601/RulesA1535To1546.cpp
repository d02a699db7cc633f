#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The bays, both ways, of two shoulders that run out to where rays leave the ink, in pens. Shoulders without any bay
/// under upper extremes less than the width but two pixels apart are the first reading.
bool SettlesOnPlainShoulders(CDiffRun& run, const CSingleContourPart& left, const CSingleContourPart& right,
                             const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    if (left)
        run.PushRatio(left.ConcavityDepth(0, Bend::Left) + left.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (right)
        run.PushRatio(right.ConcavityDepth(180, Bend::Left) + right.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (left && right && left.ConcavityDepth(180, Bend::Left) == 0_fx && left.ConcavityDepth(0, Bend::Left) == 0_fx &&
        right.ConcavityDepth(180, Bend::Left) == 0_fx && right.ConcavityDepth(0, Bend::Left) == 0_fx &&
        left.ConcavityDepth(180, Bend::Right) == 0_fx && right.ConcavityDepth(0, Bend::Right) == 0_fx &&
        DeltaX(upperRight, upperLeft) < run.Width() - 2048_fx) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// How far a flat top sags below its chord, in widths less a pixel.
void PushTopSag(CDiffRun& run) {
    const auto top = Between(run.Extreme(-135), run.Extreme(-45));
    if (top && top.MaxConcavityDepth(90) < 256_fx * run.Height())
        run.PushRatio(top.ChordDeviationNeg(), run.Width() - 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// Whether the contour at the bottom keeps to its hull, the bay from the right strip to the upper half in pens, and
// how far the upper right extreme lies right of the lower left one.
void RuleA1535(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.ContourAt(90).HullDeviation(1126_fx) == 0_fx);
    const auto rightStrip = run.Extreme(run.Region(747_fx, 0_fx, 1024_fx, 1024_fx), -150);
    const auto upperLow = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 77);
    const auto stretch = Between(rightStrip, upperLow);
    if (stretch && BoxHeight(stretch) < 563_fx * run.Height())
        run.PushRatio(stretch.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(100);
    const auto upperRight = run.Extreme(-77);
    run.PushRatio(DeltaX(upperRight, lowerLeft), run.Width());
}

// The top arc of a single piece and its shoulders, or the shoulders met across the middle of two tall pieces. A tall
// body under two small marks is the second reading (but in printer fonts); a plain flat arc or plain shoulders are
// the first.
void RuleA1536(CDiffRun& run) {
    const int allPieces = run.CountContours(0_fx);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    const auto body = ContourOf(lowest);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (!run.IsPrinter() && ContourHeight(body) > 768_fx * run.Height() && !upperLeft.SameContour(lowest) &&
        !upperRight.SameContour(lowest) && ContourHeight(leftPiece) < 256_fx * run.Height() &&
        ContourHeight(rightPiece) < 256_fx * run.Height() && run.CountContours(1024_fx) <= 3)
        return run.SecondWins();

    if (upperLeft.SameContour(lowest) && upperRight.SameContour(lowest) && allPieces == 1) {
        const auto arcLeft = run.Extreme(run.TopHalf(), 120);
        const auto arcRight = run.Extreme(run.TopHalf(), 60);
        const auto arc = Between(arcLeft, arcRight);
        const CContourPixel arcLowest = arc ? arc.ExtremePixel(90) : CContourPixel();
        if (arc && CPlace(arcLowest).Y() == CPlace(arcLeft).Y()) {
            if (arc.ConcavityDepth(90, Bend::Left) == 0_fx && arc.HullDeviation(Bend::Right) < run.PenWidth() * 256_fx)
                return run.FirstWins();
            run.PushRatio(arc.HullDeviation(Bend::Right, 1228_fx), run.Width() - 1_px);
        } else {
            run.PushUndefined();
        }
        if (arc && DeltaY(arcLowest, arcLeft) > 1024_fx) {
            const auto leftExit = run.Exit(arcLeft, 0);
            const auto rightExit = run.Exit(arcRight, 180);
            const auto leftShoulder = Between(arcLeft, leftExit);
            const auto rightShoulder = Between(rightExit, arcRight);
            if (SettlesOnPlainShoulders(run, leftShoulder, rightShoulder, upperLeft, upperRight))
                return;
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }

    if (!upperLeft.SameContour(upperRight) && ContourHeight(leftPiece) > 614_fx * run.Height() &&
        ContourHeight(rightPiece) > 614_fx * run.Height()) {
        const auto leftHit = run.HitFromLeft(512_fx);
        const auto leftExit = run.ExitFromLeft(512_fx);
        const auto rightHit = run.HitFromRight(512_fx);
        const auto rightExit = run.ExitFromRight(512_fx);
        const auto leftStroke = Between(leftHit, leftExit);
        const auto rightStroke = Between(rightExit, rightHit);
        if (SettlesOnPlainShoulders(run, leftStroke, rightStroke, upperLeft, upperRight))
            return;
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The bay of the right side and the one between where rays down and up the middle leave ink, in widths, and where
// the bottom of the left half lies against the left extreme of the lower half.
void RuleA1537(CDiffRun& run) {
    const auto upperRight = run.Extreme(-40);
    const auto lowerRight = run.Extreme(50);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && rightSide.MaxConcavityDepth(180) < 409_fx * run.Width())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto topHit = run.HitFromTop(512_fx);
    const auto topExit = run.ExitFromTop(512_fx);
    const auto bottomExit = run.ExitFromBottom(512_fx);
    const auto inner = Between(bottomExit, topExit);
    if (inner && !topHit.SameContour(topExit))
        run.PushRatio(inner.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, lowLeft), run.Width());
    run.PushRatio(DeltaX(leftBottom, lowLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The lower right extreme, measured from the left of the rectangle and leftwards, so always below zero, in widths.
void RuleA1539(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(Pixels(run.ImageRect().left - 1 - CPlace(lowerRight).X()), run.Width());
}

// The sag of the top, how the top half's lower stretch strays from its hull, and how the extremes of the halves lie
// against each other at three corners.
void RuleA1541(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CFixedNumber innerHeight = run.Height() - 1_px;
    PushTopSag(run);
    const auto lowRight = run.Extreme(run.TopHalf(), 80);
    const auto lowLeft = run.Extreme(run.TopHalf(), 100);
    const auto underside = Between(lowRight, lowLeft);
    run.PushNumber(underside ? underside.HullDeviation(Bend::Right) / innerWidth : Unmeasured);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(upperLeft, topLeft), innerWidth);
    run.PushRatio(DeltaY(topLeft, upperLeft), innerHeight);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, upperRight), innerWidth);
    run.PushRatio(DeltaY(topRight, upperRight), innerHeight);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(bottomRight, lowerRight), innerWidth);
    run.PushPair(Weights);
}

// Where a tall hole of the contour at the lower right lies, whether that contour keeps to its hull and the right
// side is one contour, and how high a bay seen from the right lies. A deep such bay with a low notch seen from above
// is the second reading.
void RuleA1542(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto contour = ContourOf(run.Extreme(50));
    const auto hole = contour.LargestChildContourInRect(run.ImageRect());
    if (hole && BoxWidth(hole) > 2048_fx && BoxHeight(hole) > 307_fx * run.Height()) {
        const CFixedNumber above = Pixels(hole.BoundingRect().top - (run.ImageRect().top + 1));
        const CFixedNumber below = Pixels(run.ImageRect().bottom - 1 - hole.BoundingRect().bottom);
        run.PushRatio(above, run.Height());
        run.PushRatio(below, run.Height());
        run.PushRatio(above - below, run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    if (contour.HullDeviation() < run.PenWidth() && hole && ContourHeight(hole) > 1024_fx)
        run.PushFlag(run.Extreme(-70).SameContour(run.Extreme(70)));
    else
        run.PushUndefined();

    const auto loop = Between(contour.ExtremePixel(-70), contour.ExtremePixel(50));
    if (loop && loop.ConcavityDepth(180, Bend::Left) > run.PenWidth() * 512_fx && run.CountContours(2048_fx) == 1) {
        const auto bay = loop.ConcavityPixel(180, Bend::Left);
        // Never false: the loop's bay is deeper than half a pen, so it has a deepest pixel.
        if (bay)
            run.PushRatio(DeltaY(run.Center(), bay), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (loop && loop.ConcavityDepth(180, Bend::Left) > (run.Width() - 1_px) * 563_fx &&
        loop.ConcavityDepth(-90, Bend::Right) > 1024_fx) {
        const auto notch = loop.ConcavityPixel(-90, Bend::Left);
        if (notch && run.FromInkTop(notch) > run.PenWidth() * 2150_fx)
            return run.SecondWins();
    }
}

// The bay, seen from the right, between the top of the lower half and the top, in widths.
void RuleA1543(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerTop = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -100);
    const auto top = run.Extreme(-100);
    const auto stretch = Between(lowerTop, top);
    if (stretch && BoxHeight(stretch) < 563_fx * run.Height() && stretch.ConcavityDepth(0, Bend::Left) < 1024_fx)
        run.PushRatio(stretch.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The proportions of the contour at the top; for one piece, how it keeps to its hull and how its top arc bends; for
// two, how the upper one's top bends. A ray down the middle that leaves ink below the centre is the first reading; a
// wide, low, flat upper piece the second.
void RuleA1544(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto contour = ContourOf(top);
    run.PushRatio(ContourHeight(contour) + 1024_fx, ContourWidth(contour) + 1024_fx);
    if (top.SameContour(bottom)) {
        const auto exit = run.ExitFromTop(512_fx);
        if (exit) {
            if (CPlace(exit).Y() > CPlace(run.Center()).Y())
                return run.FirstWins();
            if (!top.SameContour(exit))
                run.PushRatio(contour.HullDeviation(), run.Width());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
        const auto arc = Between(contour.ExtremePixel(-170), contour.ExtremePixel(-10));
        if (arc) {
            if (arc.MaxConcavityDepth(90) < 204_fx * run.Height())
                run.PushRatio(arc.ChordDeviationNeg(), BoxWidth(arc) + 1024_fx);
            else
                run.PushRatio(arc.MaxConcavityDepth(90), run.Height());
        } else {
            run.PushUndefined();
        }
        run.PushUndefined();
    } else {
        run.PushUndefined(2);
        const auto arc = Between(contour.ExtremePixel(-170), contour.ExtremePixel(-10));
        if (arc) {
            if (ContourWidth(contour) > 409_fx * run.Width() && ContourHeight(contour) < 256_fx * run.Height() &&
                arc.ChordDeviationNeg() <= 1024_fx && arc.ChordDeviationPos() <= 1024_fx)
                return run.SecondWins();
            run.PushRatio(arc.ChordDeviationNeg(), BoxWidth(arc) + 1024_fx);
        } else {
            run.PushUndefined();
        }
    }
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    run.PushPair(Weights);
}

// The sag of the top, the top half's lower stretch, the lower right corner, the bay in the bottom, the pieces and
// the hull of a single one. A single piece that keeps to its hull is the first reading.
void RuleA1546(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CFixedNumber innerHeight = run.Height() - 1_px;
    PushTopSag(run);
    const auto lowRight = run.Extreme(run.TopHalf(), 80);
    const auto lowLeft = run.Extreme(run.TopHalf(), 100);
    const auto underside = Between(lowRight, lowLeft);
    if (underside && underside.ConcavityDepth(-90, Bend::Left) < 256_fx * run.Height())
        run.PushRatio(underside.HullDeviation(Bend::Right), innerWidth);
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(bottomRight, lowerRight), innerWidth);
    run.PushRatio(DeltaY(lowerRight, bottomRight), innerHeight);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto bottom = Between(bottomRight, bottomLeft);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) < 256_fx * run.Height())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), innerHeight);
    else
        run.PushUndefined();
    const int pieces = run.CountContours(1024_fx);
    run.PushCount(pieces);
    if (pieces == 1) {
        const auto contour = ContourOf(lowRight);
        if (contour.HullDeviation(1228_fx) == 0_fx)
            return run.FirstWins();
        run.PushRatio(contour.HullDeviation(1228_fx), innerWidth);
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {1535, RuleA1535, 10}, {1536, RuleA1536, 12},        {1537, RuleA1537, 11},        {1538, WeightsThenDistances},
    {1539, RuleA1539, 7},  {1540, WeightsThenDistances}, {1541, RuleA1541, 11},        {1542, RuleA1542, 12},
    {1543, RuleA1543, 8},  {1544, RuleA1544, 9},         {1545, WeightsThenDistances}, {1546, RuleA1546, 14},
};
extern constexpr CDiffTable RulesA1535To1546 = Rows;

}  // namespace Draveth::Rules
