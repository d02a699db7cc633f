#include "rules/a/differential/3179-3430/MarksOverHalves.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far apart the tops toward the upper left and the upper right lie; for a piece above the lowest one, the slope
// between its left and right ends and the dip in its top between them; for a single piece, the bay from below between
// the two tops.
void RuleA3372(CDiffRun& run) {
    const auto leftTop = run.Extreme(-100);
    const auto rightTop = run.Extreme(-80);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());
    const auto bottom = run.Extreme(90);
    if (!leftTop.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(leftTop);
        const auto pieceLeft = upperPiece.ExtremePixel(175);
        const auto pieceRight = upperPiece.ExtremePixel(5);
        run.PushDirection(pieceLeft, pieceRight);
        if (const auto upperSide = Between(pieceLeft, pieceRight))
            run.PushRatio(upperSide.MaxConcavityDepth(90), ContourHeight(upperPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (const auto top = Between(leftTop, rightTop); leftTop.SameContour(bottom) && top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Two marks over the halves, or a bay from above between the tops of the halves, are the second reading; a deep bay
// from below under the upper piece is the first.
void RuleA3373(CDiffRun& run) {
    PushMarksOverHalves(
        run,
        {.leftDirection = -100, .rightDirection = -80, .widthTrim = 0_px, .baysPerHeight = false, .pieceSize = 1_px});
}

// Whether the left and the top lie on one piece, the bays between the lower right and the upper right, the bay from
// the right under the top at the upper left, the shape of the largest hole in the upper part, and how high the left
// end of the lower left lies.
void RuleA3374(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto left = run.Extreme(155);
    const auto top = run.Extreme(-90);
    run.PushFlag(left.SameContour(top));

    const auto lowerRight = run.Extreme(70);
    const auto upperRight = run.Extreme(-70);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) <= 1_px);
        run.PushRatio(rightSide.MaxConcavityDepth(90), run.Height());
    } else {
        run.PushUndefined(2);
    }

    const auto upperLeftTop = run.Extreme(-110);
    const auto upperLeftBottom = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 440_fx), 130);
    if (const auto upperLeft = Between(upperLeftBottom, upperLeftTop))
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto highest = run.Extreme(-90);
    const CConnectedContour hole =
        ContourOf(highest).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 440_fx));
    // Never false: a hole's width counts its columns of pixels, at least one.
    if (hole && ContourWidth(hole) >= 1_px)
        run.PushRatio(ContourHeight(hole), ContourWidth(hole));
    else
        run.PushUndefined();

    const auto lowerLeft = run.Extreme(run.Region(0_fx, 512_fx, 358_fx, 1024_fx), 170);
    if (lowerLeft)
        run.PushRatio(run.FromInkBottom(lowerLeft), run.PenWidth());
    else
        run.PushUndefined();
}

// For a piece at the upper right apart from the lower right, how far its right end lies right of its top and how far
// its underside leaves its hull, both in its heights.
void RuleA3375(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto top = run.Extreme(-80);
    if (!lowerRight.SameContour(top)) {
        const CConnectedContour upperPiece = ContourOf(top);
        const auto pieceRight = upperPiece.ExtremePixel(0);
        run.PushRatio(DeltaX(pieceRight, top), ContourHeight(upperPiece));
        const auto pieceLeft = upperPiece.ExtremePixel(180);
        if (const auto side = Between(pieceLeft, pieceRight))
            run.PushRatio(side.HullDeviation(Bend::Right), ContourHeight(upperPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

// How far the top toward the upper right lies from the middle column; for a piece above the lowest one, the bay from
// below in its underside and where its right end lies from that top, in its heights.
void RuleA3376(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(top, run.Center()), run.Width());
    if (!top.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(top);
        const auto pieceLeft = upperPiece.ExtremePixel(180);
        const auto pieceRight = upperPiece.ExtremePixel(0);
        const auto underside = Between(pieceRight, pieceLeft);
        if (underside)
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), ContourHeight(upperPiece));
        else
            run.PushUndefined();
        run.PushRatio(DeltaX(pieceRight, top), ContourHeight(upperPiece));
        run.PushRatio(DeltaY(pieceRight, top), ContourHeight(upperPiece));
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsThenDistances);
}

// How many strokes a ray across the middle row crosses.
void RuleA3377(CDiffRun& run) {
    run.PushPair(WithoutContour(WeightsThenDistances));
    run.PushCount(run.RayCrossings({run.ImageRect().LeftSide().PointAt(512_fx), 0}));
}

// For a low piece at the top, the bay in its underside and how low its upper right lies in it; how far the top
// toward the upper right and the rightmost pixel of the top rows lie from the right.
void RuleA3378(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    const auto pieceLeft = topPiece.ExtremePixel(130);
    const auto pieceRight = topPiece.ExtremePixel(10);
    const auto underside = Between(pieceRight, pieceLeft);

    if (ContourHeight(topPiece) < run.Height() * 358_fx && underside) {
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        const auto upperRight = topPiece.ExtremePixel(15);
        run.PushRatio(FromTop(topPiece.BoundingRect(), upperRight), Max(ContourHeight(topPiece), 1_px));
    } else {
        run.PushUndefined(2);
    }

    const auto rightTop = run.Extreme(-85);
    run.PushRatio(run.FromInkRight(rightTop), run.Width());

    const auto topRowsRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 174_fx), 77);
    if (topRowsRight)
        run.PushRatio(FromRight(run.ImageRect(), topRowsRight), run.Width());
    else
        run.PushUndefined();
}

// How far the upper right top lies from the middle column and from the upper left top; for a wide piece above the
// lowest one, the bay in its underside, how low its right end lies and how wide its upper half is.
void RuleA3379(CDiffRun& run) {
    const auto rightTop = run.Extreme(-70);
    run.PushRatio(DeltaX(rightTop, run.Center()), run.Width());
    const auto leftTop = run.Extreme(-110);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());

    const auto bottom = run.Extreme(90);
    CConnectedContour upperPiece;
    if (!rightTop.SameContour(bottom))
        upperPiece = ContourOf(rightTop);
    if (upperPiece && ContourWidth(upperPiece) > 2_px) {
        const auto pieceLeft = upperPiece.ExtremePixel(-170);
        const auto pieceRight = upperPiece.ExtremePixel(-10);
        const auto shoulderLeft = upperPiece.ExtremePixel(-120);
        const auto shoulderRight = upperPiece.ExtremePixel(-60);
        if (const auto underside = Between(pieceRight, pieceLeft))
            run.PushRatio(underside.MaxConcavityDepth(-90), ContourHeight(upperPiece));
        else
            run.PushUndefined();
        const auto pieceTop = upperPiece.ExtremePixel(-90);
        run.PushRatio(DeltaY(pieceRight, pieceTop), ContourWidth(upperPiece));
        run.PushRatio(DeltaX(shoulderRight, shoulderLeft) + 1_px, DeltaX(pieceRight, pieceLeft) + 1_px);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsThenDistances);
}

// How far apart the two tops lie, and the holes of the piece of the upper right one; for a piece above the lowest one,
// a single hole is the second reading, else its proportions, how low its left end lies and the bay in
// its underside.
void RuleA3380(CDiffRun& run) {
    const auto rightTop = run.Extreme(-70);
    const auto leftTop = run.Extreme(-110);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());

    const auto bottom = run.Extreme(90);
    const CConnectedContour upperPiece = ContourOf(rightTop);
    run.PushCount(upperPiece.HoleCountAll());

    if (!rightTop.SameContour(bottom) && ContourHeight(upperPiece) > 1_px && ContourWidth(upperPiece) > 2_px) {
        if (upperPiece.HoleCount(1_px) == 1)
            return run.SecondWins();
        run.PushRatio(ContourWidth(upperPiece), ContourHeight(upperPiece));
        const auto pieceLeft = upperPiece.ExtremePixel(-170);
        const auto pieceRight = upperPiece.ExtremePixel(-10);
        run.PushRatio(DeltaY(pieceLeft, rightTop), ContourHeight(upperPiece));
        if (const auto underside = Between(pieceRight, pieceLeft); underside && BoxWidth(underside) > 0_fx)
            run.PushRatio(underside.MaxConcavityDepth(-90), BoxWidth(underside));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

namespace {

constexpr CDiffSlot Rows[] = {
    {3372, RuleA3372, 11}, {3373, RuleA3373, 12}, {3374, RuleA3374, 11}, {3375, RuleA3375, 9},  {3376, RuleA3376, 11},
    {3377, RuleA3377, 6},  {3378, RuleA3378, 11}, {3379, RuleA3379, 12}, {3380, RuleA3380, 12},
};

}  // namespace

extern constexpr CDiffTable RulesA3372To3380 = Rows;

}  // namespace Draveth::Rules
