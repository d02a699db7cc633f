#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3690;

// The bays from below across the top and slanting at the upper right, and how tall the bottom piece's largest hole is.
void RuleA3696(CDiffRun& run) {
    run.PushPair(EachWeight + Distances);
    if (const auto top = Between(run.Extreme(-130), run.Extreme(-35)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto upperRight = Between(run.Extreme(-100), run.Extreme(10)))
        run.PushRatio(upperRight.ConcavityDepth(-50, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.ImageRect());
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// For a low top piece, where its lower right lies across it and how far right of its top; and how far left of the
// upper right the bottom of the right side's slanting bay lies.
void RuleA3697(CDiffRun& run) {
    run.PushPair(
        {OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, FirstRasterWeight, SecondRasterWeight});
    const CConnectedContour piece = run.ContourAt(-100);
    if (ContourHeight(piece) >= run.Height() * 358_fx) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber width = Max(ContourWidth(piece), 1024_fx);
        const auto lowerRight = piece.ExtremePixel(75);
        run.PushRatio(FromLeft(piece.BoundingRect(), lowerRight), width);
        run.PushRatio(DeltaX(piece.ExtremePixel(70), piece.ExtremePixel(-85)), width);
    }
    const auto upperRight = run.Extreme(-70);
    const auto rightSide = Between(upperRight, run.Extreme(70));
    const auto bayBottom = rightSide ? rightSide.ConcavityPixel(135, Bend::Left) : CContourPixel();
    if (rightSide && bayBottom)
        run.PushRatio(DeltaX(bayBottom, upperRight), 1024_fx);
    else
        run.PushUndefined();
}

// The bay from the right along the right side of the upper part.
void RuleA3698(CDiffRun& run) {
    run.PushPair(
        {OmnifontDistance, RasterDistance, OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight});
    if (const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 716_fx), 55)))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// For a top piece apart from the bottom, the direction of its longest chord and how far it reaches along a steep
// diagonal against across it.
void RuleA3699(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(top);
        if (ContourHeight(piece) < 2048_fx)
            run.PushUndefined();
        else
            run.PushCount(piece.ContourDiameter().Direction());
        run.PushRatio(piece.ExtentAlong(30) + 1024_fx, piece.ExtentAlong(120) + 1024_fx);
    }
    run.PushPair(DistancesThenWeights);
}

/// For a low top piece apart from the bottom, how far it reaches along a steep diagonal against across it.
void PushLowTopPieceReach(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(top);
        if (ContourHeight(piece) < 2048_fx || ContourHeight(piece) >= run.Height() * 337_fx)
            run.PushUndefined();
        else
            run.PushRatio(piece.ExtentAlong(30) + 1024_fx, piece.ExtentAlong(120) + 1024_fx);
    }
}

// For a low top piece apart from the bottom, how far it reaches along a steep diagonal against across it; how far the
// top lies inside the ink's left, and how far a low top piece's left end lies below the ink's top.
void RuleA3700(CDiffRun& run) {
    PushLowTopPieceReach(run);
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-95)), run.Width());
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) >= run.Height() * 358_fx)
        run.PushUndefined();
    else
        run.PushRatio(run.FromInkTop(topPiece.ExtremePixel(-170)), run.PenWidth());
}

// For a bottom piece apart from the top: the bay from above on its right, how far the lower half's right lies right of
// its upper right and how far that side sinks, and how far its left side sinks.
void RuleA3701(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(4);
    } else {
        const CConnectedContour piece = ContourOf(bottom);
        const auto upperRight = piece.ExtremePixel(-45);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
        const auto rightSide = Between(upperRight, lowerRight);
        const CFixedNumber width = run.Width() + 1024_fx;
        if (rightSide) {
            run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), width);
            run.PushRatio(DeltaX(lowerRight, upperRight), width);
            run.PushRatio(rightSide.ChordDeviationPos(), width);
        } else {
            run.PushUndefined(3);
        }
        if (const auto leftSide = Between(piece.ExtremePixel(150), piece.ExtremePixel(-150)))
            run.PushRatio(leftSide.ChordDeviationPos(), width);
        else
            run.PushUndefined();
    }
    run.PushPair(CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance} + Weights);
}

// For a piece at the upper right apart from the bottom: the level of its ends, how far its left end lies right of its
// bottom, and how far its lower side sinks; then the aspect.
void RuleA3702(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (upperRight.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        const auto lowest = piece.ExtremePixel(90);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourHeight(piece) + 1024_fx);
        run.PushRatio(DeltaX(leftEnd, lowest), ContourWidth(piece) + 1024_fx);
        if (const auto lowerSide = Between(leftEnd, rightEnd))
            run.PushRatio(lowerSide.ChordDeviationPos(), BoxHeight(lowerSide) + 1024_fx);
        else
            run.PushUndefined();
    }
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// A low top piece over a tall bottom piece is the first reading. The slanting bay between the bottom and the top
// when the top joins the stroke that a middle ray from the right meets.
void RuleA3703(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(95);
    if (!top.SameContour(bottom)) {
        const CConnectedContour topPiece = ContourOf(top);
        const CConnectedContour bottomPiece = ContourOf(bottom);
        if (ContourHeight(topPiece) > 3072_fx && ContourHeight(topPiece) < run.Height() * 409_fx &&
            ContourHeight(bottomPiece) > run.Height() * 512_fx)
            return run.FirstWins();
    }
    const auto strokeIn = run.HitFromRight(512_fx);
    const auto leftSide = Between(bottom, top);
    if (leftSide && Between(top, strokeIn))
        run.PushRatio(leftSide.ConcavityDepth(-60, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For a top apart from the bottom, how far right of the left half's upper left a middle ray from the left meets ink.
void RuleA3704(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
        const auto strokeIn = run.HitFromLeft(512_fx);
        if (!strokeIn)
            run.PushUndefined();
        else
            run.PushRatio(DeltaX(strokeIn, upperLeft), run.Width());
    }
    run.PushPair(Weights);
}

// How wide the top is.
void RuleA3705(CDiffRun& run) {
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    run.PushPair(Weights);
}

// Images under ten pixels are not scored. For a low top piece apart from the bottom, how wide its top is, how far it
// sinks and the level of its ends; for one piece, how wide the top rows are and how far they sink.
void RuleA3706(CDiffRun& run) {
    if (run.Height() < 10240_fx)
        return run.NoScore();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const CFixedNumber height = ContourHeight(piece);
        if (height >= run.Height() * 337_fx) {
            run.PushUndefined(3);
        } else {
            const auto upperLeft = piece.ExtremePixel(-120);
            const auto upperRight = piece.ExtremePixel(-60);
            run.PushRatio(DeltaX(upperRight, upperLeft), height);
            if (const auto upperSide = Between(upperLeft, upperRight))
                run.PushRatio(upperSide.ChordDeviationPos(), height);
            else
                run.PushUndefined();
            const auto rightEnd = piece.ExtremePixel(-10);
            const auto leftEnd = piece.ExtremePixel(-170);
            run.PushRatio(DeltaY(leftEnd, rightEnd), height);
        }
    }
    if (top.SameContour(bottom)) {
        const CImageRect rect = run.ImageRect();
        const CImageRect topRows = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx));
        const auto upperLeft = run.Extreme(topRows, -120);
        const auto upperRight = run.Extreme(topRows, -60);
        run.PushRatio(DeltaX(upperRight, upperLeft), run.Height() - 1024_fx);
        if (const auto upperSide = Between(upperLeft, upperRight))
            run.PushRatio(upperSide.ChordDeviationPos(), run.Height() - 1024_fx);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bay from the right of a tall bottom piece's right side, and the aspect.
void RuleA3707(CDiffRun& run) {
    const CConnectedContour piece = run.ContourAt(90);
    if (ContourHeight(piece) <= run.Height() * 614_fx) {
        run.PushUndefined();
    } else if (const auto rightSide = Between(piece.ExtremePixel(-60), piece.ExtremePixel(60))) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width() - 1024_fx);
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// Settles without features. A tall bottom piece among more than two pieces is the second reading; with a low top
// piece apart from it, a straight flat top on the bottom piece under a wide top piece is the first reading and a top
// piece whose upper side dents deep and ends well below its top the second; anything else is not scored.
void RuleA3709(CDiffRun& run) {
    const CConnectedContour bottomPiece = run.ContourAt(90);
    if (ContourHeight(bottomPiece) > run.Height() * 512_fx && run.CountContours(2048_fx) > 2)
        return run.SecondWins();
    const CConnectedContour topPiece = run.ContourAt(-90);
    const auto topRight = topPiece.ExtremePixel(-10);
    const auto lowest = bottomPiece.ExtremePixel(90);
    if (topRight.SameContour(lowest) || ContourHeight(topPiece) >= run.Height() * 358_fx)
        return run.NoScore();
    const auto flat = Between(bottomPiece.ExtremePixel(-91), bottomPiece.ExtremePixel(-87));
    if (flat && flat.ChordDeviationNeg() + flat.ChordDeviationPos() == 0_fx && Pixels(flat.Length()) > run.PenWidth() &&
        DeltaX(topPiece.ExtremePixel(-97), topPiece.ExtremePixel(75)) > 1024_fx)
        return run.FirstWins();
    const auto upperSide = Between(topPiece.ExtremePixel(-175), topPiece.ExtremePixel(-5));
    if (upperSide && DeltaY(upperSide.LastPoint(), upperSide.ExtremePixel(-90)) > 2048_fx &&
        upperSide.HullDeviation(Bend::Right, NoThreshold) / Max(BoxHeight(topPiece), 1024_fx) > 204_fx)
        return run.SecondWins();
    return run.NoScore();
}

// How many pieces there are, how wide the top is, and how many holes the upper right piece has.
void RuleA3710(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const CConnectedContour piece = ContourOf(upperRight);
    run.PushCount(run.CountContours(3072_fx));
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    run.PushCount(piece.HoleCount(3072_fx));
    run.PushPair(Weights);
}

// Whether the top and the bottom lie apart, and then how tall the top piece is, or else the aspect.
void RuleA3711(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CConnectedContour topPiece = ContourOf(top);
    run.PushFlag(!top.SameContour(bottom));
    if (!top.SameContour(bottom))
        run.PushRatio(ContourHeight(topPiece), run.Height());
    else
        run.PushUndefined();
    if (top.SameContour(bottom))
        run.PushRatio(run.Width(), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For a low top piece: how high its lower left lies, the level of its lower ends, the bays of its upper and lower
// sides, its dents, its reach along two diagonals, and how far its upper left and lower right sides sink where they
// run the expected way.
void RuleA3712(CDiffRun& run) {
    run.PushPair(Distances +
                 CPairBlock{OmnifontPairScore, OmnifontWeight, RasterWeight, FirstContourWeight, SecondContourWeight});
    const CConnectedContour piece = run.ContourAt(-85);
    if (ContourHeight(piece) >= run.Height() * 358_fx)
        return run.PushUndefined(8);
    PushTopPieceSides(run, piece);
    run.PushRatio(piece.HullDeviation(NoThreshold), Max(Pixels(piece.Length()), 1024_fx));
    run.PushRatio(piece.ExtentAlong(35), Max(piece.ExtentAlong(-35), 1024_fx));
    const auto leftEnd = piece.ExtremePixel(-175);
    const auto top = piece.ExtremePixel(-75);
    const auto upperLeft = Between(leftEnd, top);
    if (upperLeft && NormalizeAngle360(Segment(leftEnd, top).Direction() + 90) <= 69)
        run.PushRatio(upperLeft.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightEnd = piece.ExtremePixel(15);
    const auto lowerRight = piece.ExtremePixel(77);
    const auto lowerRightSide = Between(rightEnd, lowerRight);
    if (lowerRightSide && AngleInSector(Segment(rightEnd, lowerRight).Direction(), 90, 165))
        run.PushRatio(lowerRightSide.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3696, RuleA3696, 13}, {3697, RuleA3697, 9},  {3698, RuleA3698, 7}, {3699, RuleA3699, 9}, {3700, RuleA3700, 10},
    {3701, RuleA3701, 12}, {3702, RuleA3702, 8},  {3703, RuleA3703, 5}, {3704, RuleA3704, 5}, {3705, RuleA3705, 5},
    {3706, RuleA3706, 9},  {3707, RuleA3707, 6},  {3708, RuleA3690, 8}, {3709, RuleA3709, 0}, {3710, RuleA3710, 7},
    {3711, RuleA3711, 7},  {3712, RuleA3712, 16},
};

extern constexpr CDiffTable RulesA3696To3712 = Rows;

}  // namespace Draveth::Rules
