#include "rules/a/differential/2980-3178/Blocks.h"
#include "rules/a/differential/2980-3178/RightStrokes.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

namespace {

/// Whether what a ray towards the lower left comes out into from the upper right corner is what a ray towards the
/// upper left comes out into from the lower right; undefined when the second ray stays in ink.
void PushSameBehindCorners(CDiffRun& run, const CContourPixel& behindCorner, const CContourPixel& lowerRight) {
    // Never false: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
    if (const auto behindLowerRight = run.Exit(lowerRight, -135))
        run.PushFlag(behindCorner.SameContour(behindLowerRight));
    else
        run.PushUndefined();
}

/// How far down the stroke at the upper right corner reaches, in the lower half's pen widths, and whether the corner's
/// piece has a hole longer than three pixels.
void PushCornerStroke(CDiffRun& run, const CContourPixel& corner, const CContourPixel& behindCorner) {
    const CConnectedContour cornerPiece = ContourOf(corner);
    run.PushRatio(DeltaY(behindCorner, corner), run.PenWidthInRect(run.BottomHalf()));
    run.PushFlag(cornerPiece.HasHoleLargerThan(3072_fx));
}

/// How deep the deepest valley from the left of the right side is, and how wide it opens, in pens.
void PushRightValley(CDiffRun& run, const CSingleContourPart& rightSide) {
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The stroke behind the upper right corner and what lies behind it, the holes of the corner's piece, how near the
// upper right piece comes to the upper right corner and whether it has a hole, the bays of the right side between
// rays and extremes, and how near the low left end of the top stroke's underside comes to the right stroke. A short
// such gap is the first reading.
void RuleA3103(CDiffRun& run) {
    const auto corner = run.Extreme(FromTopToRightSide(run, 716_fx, 716_fx), -45);
    const auto lowerRight = run.Extreme(45);
    const auto behindCorner = corner ? run.Exit(corner, 135) : CContourPixel();
    // Never false: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
    if (corner && behindCorner) {
        PushSameBehindCorners(run, behindCorner, lowerRight);
        PushCornerStroke(run, corner, behindCorner);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour upperRightPiece = run.ContourAt(-50);
    run.PushRatio(upperRightPiece.DistanceToPoint(run.PointAt(1024_fx, 0_fx)), pen);
    const auto hole = upperRightPiece.LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1024_fx);

    const CImageRect rect = run.ImageRect();
    const auto rightStroke =
        Between(run.Exit(rect.TopSide().PointAt(716_fx), 80), run.Exit(rect.BottomSide().PointAt(716_fx), -85));
    if (hole)
        run.PushUndefined();
    else if (rightStroke && BoxHeight(rightStroke) > run.Height() * 512_fx)
        run.PushRatio(rightStroke.ConcavityDepth(0, Bend::Right), 1024_fx);
    else
        run.PushUndefined();

    const auto upperBandRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), -30);
    const auto topStroke = Between(upperBandRight, run.Exit(rect.TopSide().PointAt(768_fx), 90));
    if (topStroke && BoxHeight(topStroke) < run.Height() * 583_fx)
        run.PushFlag(topStroke.ConcavityDepth(170, Bend::Right) / run.Width() > 215_fx);
    else
        run.PushUndefined();

    const auto rightSide = Between(run.Extreme(-30), run.Extreme(50));
    if (rightSide && hole && pen > 2048_fx) {
        run.PushRatio(rightSide.DistanceToPoint(CPlace(hole.ExtremePixel(100))), pen);
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), 1024_fx);
    } else {
        run.PushUndefined(2);
    }

    if (rightSide && topStroke && !hole && BoxWidth(rightSide) > pen * 2560_fx &&
        BoxWidth(rightSide) < run.Width() * 512_fx && topStroke.ConcavityDepth(150, Bend::Right) > pen && rightStroke) {
        const CImageRect topStrokeBox = topStroke.BoundingRect();
        const auto topStrokeLowLeft =
            topStroke.ExtremePixelInRect(150, topStrokeBox.SubRect(0_fx, 378_fx, 1024_fx, 1024_fx));
        const CFixedNumber gap = rightStroke.DistanceToPoint(CPlace(topStrokeLowLeft)) / BoxWidth(rightSide);
        run.PushNumber(gap);
        if (gap < 276_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// The deepest bay from the left of the right side, where the right half's top lies against the upper half's upper
// right, the bay of the upper right side, the holes of the lower right piece and the strokes that two columns of rays
// meet. A single hole between two strokes that one piece closes, or two pieces one above the other there, is the
// second reading. Narrow images are left unscored.
void RuleA3106(CDiffRun& run) {
    if (run.Width() < 10240_fx)
        return run.NoScore();
    const auto lowerRight = run.Extreme(45);
    const auto upperRight = run.Extreme(-45);
    if (SettleByRightStrokes(run, upperRight, lowerRight))
        return;
    run.PushPair(WeightsThenDistances);
}

// Unless the face is bold or italic, the deepest valley from the left of the right side and how wide it opens.
void RuleA3107(CDiffRun& run) {
    if (run.IsBold() || run.IsItalic())
        return run.NoScore();
    PushRightValley(run, Between(run.Extreme(-45), run.Extreme(45)));
    run.PushPair(Weights);
}

// The bay from the left of the right side.
void RuleA3108(CDiffRun& run) {
    run.PushPair(WithoutRaster(Distances));
    if (const auto rightSide = Between(run.Extreme(-25), run.Extreme(25)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the rightmost piece has a hole taller than a pixel in the right part.
void RuleA3110(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1024_fx);
}

// Where the right half's top and bottom lie against the right ends of the upper and the lower half, in pens.
void RuleA3111(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto upperRightEnd = run.Extreme(run.TopHalf(), -10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    const auto lowerRightEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(upperRightEnd, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(upperRightEnd, rightTop), run.PenWidth());
    run.PushRatio(DeltaY(rightBottom, lowerRightEnd), run.PenWidth());
    run.PushRatio(DeltaX(lowerRightEnd, rightBottom), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The tip towards the left of the left side between the upper part and the left band, and how near the lower right
// piece comes to the lower right corner, in pens.
void RuleA3112(CDiffRun& run) {
    run.PushPair(ContourDistance + ScoreThenEachOmnifontAndContourWeight);
    const auto upperLow = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 614_fx), 115);
    const auto leftBandTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -35);
    if (const auto leftSide = Between(upperLow, leftBandTop))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.ContourAt(45).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
}

// Unless the face is italic: the deepest valley from the left of the right side and how wide it opens, and the large
// holes of the piece that a ray from the top meets at three quarters of the width, then the classifiers' weights. A
// tall such piece with a straight right side is the first reading; then, or when the face is italic, it is true.
// Module B's 1306 is this alone; module A's 3113 goes on from it.
bool SettlesOrMeasuresRightValley(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore(), true;
    const auto rightSide = Between(run.Extreme(-45), run.Extreme(45));
    PushRightValley(run, rightSide);
    const auto topIn = run.HitFromTop(768_fx);
    const auto topOut = run.ExitFromTop(768_fx);
    // Never true once the ray meets ink: the frame keeps paper all round the ink, so the ray comes out of it.
    if (!topIn || !topOut || topIn.SameContour(topOut)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(topIn);
        if (ContourHeight(piece) > run.Height() * 675_fx && rightSide && rightSide.MaxConcavityDepth(180) == 0_fx)
            return run.FirstWins(), true;
        run.PushCount(piece.HoleCount(run.Height() * 512_fx));
    }
    run.PushPair(Weights);
    return false;
}

// Unless the face is italic: the deepest valley from the left of the right side and how wide it opens, the large
// holes of the piece that a ray from the top meets at three quarters of the width, the deepest valley from the right
// of the left side, and the dent of a tall hole of the lower right. A tall such piece with a straight right side is
// the first reading.
void RuleA3113(CDiffRun& run) {
    if (SettlesOrMeasuresRightValley(run))
        return;
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 307_fx)
        run.PushRatio(hole.HullDeviation(1126_fx), run.Height());
    else
        run.PushUndefined();
}

// The holes of the lower right piece and the dent of its tall hole at the right, where a middle ray from the left
// meets ink against the upper half's left end, and, for a left piece apart from the lower right one, the bays of the
// stroke that the ray crosses and the dent of that piece.
void RuleA3114(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const CConnectedContour lowerRightPiece = ContourOf(lowerRight);
    run.PushCount(lowerRightPiece.HoleCount(2048_fx));
    run.PushCount(lowerRightPiece.HoleCount(run.Height() * 512_fx));
    const CImageRect rect = run.ImageRect();
    const auto hole = lowerRightPiece.LargestChildContourInRect(
        CImageRect::FromPoints(rect.TopSide().PointAt(337_fx), rect.RightSide().end));
    if (hole && ContourHeight(hole) > run.Height() * 512_fx)
        run.PushRatio(hole.HullDeviation(819_fx), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), 180);
    const auto strokeIn = run.HitFromLeft(512_fx);
    const auto strokeOut = run.ExitFromLeft(512_fx);
    if (strokeIn)
        run.PushRatio(DeltaX(strokeIn, upperLeftEnd), run.Width());
    else
        run.PushUndefined();
    if (lowerRight.SameContour(upperLeftEnd)) {
        run.PushUndefined(2);
    } else {
        if (const auto stroke = Between(strokeIn, strokeOut)) {
            const CFixedNumber tipRight = stroke.ConcavityDepth(0, Bend::Right);
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - tipRight, run.Width());
        } else {
            run.PushUndefined();
        }
        run.PushRatio(ContourOf(upperLeftEnd).HullDeviation(819_fx), run.PenWidth());
    }
    run.PushPair(DistancesThenWeights);
}

// The strokes that a ray from the top crosses at three quarters of the width, the deepest valley from the right of
// the bottom, and the height of a narrow piece above the lower right.
void RuleA3115(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(768_fx)));
    if (const auto bottom = Between(run.Extreme(run.RightHalf(), 90), run.Extreme(run.LeftHalf(), 90)))
        run.PushRatio(bottom.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    const auto above = run.Exit(run.Extreme(80), -90);
    // Never true: the lowest pixel is ink (without ink the check fails on it), and a ray from ink comes out of it.
    if (!above) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(above);
        if (ContourWidth(piece) >= run.Width() * 665_fx)
            run.PushUndefined();
        else
            run.PushRatio(BoxHeight(piece), run.Height());
    }
}

// The stroke behind the upper right corner and what lies behind it, and the holes of the corner's piece. A small piece
// apart behind the corner that ends no lower than the middle of the right side is the second reading.
void RuleA3116(CDiffRun& run) {
    const auto corner = run.Extreme(FromTopToRightSide(run, 716_fx, 716_fx), -45);
    const auto lowerRight = run.Extreme(45);
    const auto behindCorner = corner ? run.Exit(corner, 135) : CContourPixel();
    // Never false: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
    if (corner && behindCorner) {
        PushSameBehindCorners(run, behindCorner, lowerRight);
        if (!corner.SameContour(behindCorner)) {
            const CConnectedContour tucked = ContourOf(behindCorner);
            const CFixedNumber diagonal = Pixels(tucked.OuterRect().Diagonal().Length());
            if (diagonal > 4096_fx && diagonal < run.Height() * 409_fx &&
                DeltaY(Segment(corner, lowerRight).PointAt(512_fx), tucked.ExtremePixel(90)) >= 0_fx)
                return run.SecondWins();
        }
        PushCornerStroke(run, corner, behindCorner);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3103, RuleA3103, 15},
    {3104, DistancesThenWeightsWithoutRaster},
    {3105, WeightsThenDistances},
    {3106, RuleA3106, 14},
    {3107, RuleA3107, 6},
    {3108, RuleA3108, 3},
    {3109, DistancesThenWeightsWithoutRaster},
    {3110, RuleA3110, 6},
    {3111, RuleA3111, 11},
    {3112, RuleA3112, 8},
    {3113, RuleA3113, 9},
    {3114, RuleA3114, 13},
    {3115, RuleA3115, 7},
    {3116, RuleA3116, 10},
};

extern constexpr CDiffTable RulesA3103To3116 = Rows;

}  // namespace Draveth::Rules
