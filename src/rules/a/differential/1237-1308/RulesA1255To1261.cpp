#include "rules/a/differential/1237-1308/UpperLeftCorner.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// A bay in the bottom, and one in the right side between the upper and the lower right.
void RuleA1255(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    run.PushNumber(bottom ? bottom.ConcavityDepth(-90, Bend::Left) / run.Height() : Unmeasured);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(0, Bend::Right) / run.Width() : Unmeasured);
}

// In pens, how far the bottom and the top reach past the right of the halves and the dents of the left side; then
// the span, the slant and the swell of the upper left corner.
void RuleA1256(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(100);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(bottom, lowerRight), run.PenWidth());
    run.PushRatio(DeltaY(upperRight, top), run.PenWidth());
    const auto leftSide = Between(bottom, top);
    run.PushNumber(leftSide ? leftSide.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    PushUpperLeftCorner(run);
    run.PushPair(Weights);
}

// Bold type says nothing. Else whether a ray down the column at 563/1024 crosses few strokes, and how the first
// stroke it meets compares with the first that a ray up the same column meets; a top stroke no thicker than the
// bottom one with exactly six crossings is the first reading.
void RuleA1257(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    const CImageLine down = run.RayFromTop(563_fx);
    const int crossings = run.RayCrossings(down);
    run.PushFlag(crossings <= 6);
    if (top.SameContour(bottom)) {
        const CImageLine up = run.RayFromBottom(563_fx);
        const auto highIn = run.Hit(down);
        const auto highOut = run.Exit(down);
        const auto lowIn = run.Hit(up);
        const auto lowOut = run.Exit(up);
        // Never true past the first: a ray that meets ink leaves it, the frame keeping paper round the ink, and the
        // rays down and up run in one column, so both meet ink or neither.
        if (!highIn || !highOut || !lowIn || !lowOut || DeltaY(lowOut, highOut) <= 512_fx * run.Height()) {
            run.PushUndefined();
        } else {
            const CFixedNumber strokes = Pixels(highOut.Y() - highIn.Y() + 1) / Pixels(lowIn.Y() - lowOut.Y() + 1);
            if (strokes <= 1024_fx && run.RayCrossings(down) == 6)
                return run.FirstWins();
            run.PushNumber(strokes);
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// How far below the top, in pens, the tip of the upper left corner lies.
void RuleA1258(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 512_fx), 130);
    const auto corner = Between(upperLeft, run.Extreme(-130));
    const auto tip = corner ? corner.ConcavityPixel(145, Bend::Right) : CContourPixel();
    if (tip)
        run.PushRatio(FromTop(run.ImageRect(), tip), run.PenWidth());
    else
        run.PushUndefined();
}

// A tip in the right side, from the top to the right of the lowest quarter.
void RuleA1259(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance});
    const auto lowRight = run.Extreme(run.Region(0_fx, 768_fx, 1024_fx, 1024_fx), -15);
    const auto rightSide = Between(run.Extreme(-80), lowRight);
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(0, Bend::Right) / run.Width() : Unmeasured);
}

// How high above the bottom the lower right of the right strip lies.
void RuleA1260(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerRight = run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 1024_fx), 35);
    if (lowerRight)
        run.PushRatio(run.FromInkBottom(lowerRight), run.Height());
    else
        run.PushUndefined();
}

namespace {

/// The strokes below the top one down the column, when the top stroke's sides lie on two contours: the dents of the
/// one below, and the dents and a tip in the stretch from the top down to it.
void PushStrokesBelowHole(CDiffRun& run, const CContourPixel& topIn, const CContourPixel& topOut) {
    const auto nextIn = run.Hit(topOut, 90);
    const auto nextTop = Between(nextIn, topOut);
    run.PushNumber(nextTop ? nextTop.HullDeviation(Bend::Right) / (BoxHeight(nextTop) + 1_px) : Unmeasured);
    // Never false: the exit lies on a contour other than the entry's outer one, so it leads into a hole, and the ray
    // down through the hole meets ink again before the paper round the frame.
    if (nextIn) {
        const auto nextOut = run.Exit(nextIn, 90);
        if (const auto down = Between(topIn, nextOut)) {
            run.PushRatio(down.HullDeviation(Bend::Right, 716_fx * run.LineScale()), run.Width());
            run.PushRatio(down.ConcavityDepth(90, Bend::Right), run.Height());
            return;
        }
    }
    run.PushUndefined(2);
}

/// The top stroke down the column as one stretch of a contour, which a single plain piece with a straight top
/// settles as the second reading; else a tip in it, and the stroke below it. True when the rule has decided.
bool PushStrokesOfOnePiece(CDiffRun& run, const CContourPixel& topIn, const CContourPixel& topOut) {
    const CConnectedContour piece = ContourOf(topIn);
    const CImagePoint highOnRight = run.ImageRect().RightSide().PointAt(614_fx);
    const auto right = run.Extreme(CImageRect::FromPoints(run.ImageRect().TopLeft(), highOnRight), 80);
    const auto topToRight = Between(topIn, right);
    if (run.CountContours(1024_fx) == 1 && topToRight && piece.HoleCount(1024_fx) == 0 &&
        topToRight.HullDeviation(Bend::Right) <= 1024_fx) {
        run.SecondWins();
        return true;
    }
    const auto topStroke = Between(topIn, topOut);
    run.PushNumber(topStroke ? topStroke.ConcavityDepth(180, Bend::Right) / (BoxHeight(topStroke) + 1_px) : Unmeasured);
    const auto nextIn = run.Hit(topOut, 90);
    const CImagePoint lowOnLeft = run.ImageRect().LeftSide().PointAt(819_fx);
    if (nextIn && lowOnLeft.y - nextIn.Y() > 0) {
        const auto nextStroke = Between(nextIn, run.Exit(nextIn, 90));
        run.PushNumber(ConcavityRatio(nextStroke, -90, run.Height()));
        if (topStroke && nextStroke)
            run.PushRatio(topStroke.DistanceTo(nextStroke).LengthFixed(), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    return false;
}

}  // namespace

/// The upper right corner in pens, then the strokes down the column at 563/1024: where the top stroke's sides lie on
/// two contours those that `belowHole` measures, `holeFeatures` of them; on one contour those of one piece, which may
/// settle the pair; then the pair's weights and distances. True when the rule has decided.
bool PushCornerAndColumnStrokes(CDiffRun& run, void (*belowHole)(CDiffRun&, const CContourPixel&, const CContourPixel&),
                                int holeFeatures) {
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(topRight, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(topRight, rightTop), run.PenWidth());

    const CImageLine down = run.RayFromTop(563_fx);
    const auto topIn = run.Hit(down);
    const auto topOut = run.Exit(down);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (topIn && topOut && !topIn.SameContour(topOut))
        belowHole(run, topIn, topOut);
    else
        run.PushUndefined(holeFeatures);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (topIn && topOut && topIn.SameContour(topOut)) {
        if (PushStrokesOfOnePiece(run, topIn, topOut))
            return true;
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsThenDistances);
    return false;
}

// The upper right corner in pens; the strokes down the column at 563/1024, which may settle the pair; the inset of
// the top; a piece high on the right; and the dents of the wall beside a hole in the upper part of the right piece.
void RuleA1261(CDiffRun& run) {
    if (PushCornerAndColumnStrokes(run, PushStrokesBelowHole, 3))
        return;
    run.PushRatio(run.FromInkRight(run.Extreme(-75)), run.Width());

    const CImageLine fromRight = run.RayFromRight(215_fx);
    const auto highPiece = Between(run.Hit(fromRight), run.Exit(fromRight));
    const CImageRect box = highPiece ? highPiece.BoundingRect() : CImageRect();
    // Never false for the first test: the piece lies inside the frame, so its left side is left of the frame's right
    // one.
    if (highPiece && Pixels(box.left - run.ImageRect().right) < 440_fx * run.Width() &&
        Pixels(box.bottom - run.ImageRect().top) < 665_fx * run.Height() &&
        Pixels(box.bottom - run.ImageRect().top) > 307_fx * run.Height())
        run.PushRatio(FromLeft(box, highPiece.ExtremePixel(100)), run.PenWidth());
    else
        run.PushUndefined();

    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Rows(0_fx, 563_fx));
    if (run.PenWidth() > 4403_fx && hole && ContourHeight(hole) > 512_fx * run.PenWidth() &&
        ContourWidth(hole) > 1_px) {
        const CImagePoint middle = hole.BoundingRect().PointAtFraction(440_fx, 512_fx);
        const auto wall = Between(run.Exit(middle, -90), run.Exit(middle, 90));
        run.PushNumber(wall ? wall.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {1255, RuleA1255, 8},  {1256, RuleA1256, 10}, {1257, RuleA1257, CFeatureCount(9).But(Font::Bold, 0)},
    {1258, RuleA1258, 8},  {1259, RuleA1259, 6},  {1260, RuleA1260, 8},
    {1261, RuleA1261, 18},
};

extern constexpr CDiffTable RulesA1255To1261 = Rows;

}  // namespace Draveth::Rules
