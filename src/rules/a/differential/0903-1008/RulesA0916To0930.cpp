#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Whether the left side is nearly free of dents, whether there are two pieces, and a tip in the lower right below
// where a ray from the upper left leaves the ink.
void RuleA916(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(ScoreDistancesOwnRaster);
    if (const auto leftSide = Between(run.Extreme(130), run.Extreme(-110)))
        run.PushFlag(leftSide.HullDeviation(Bend::Right) / pen < 440_fx);
    else
        run.PushUndefined();
    run.PushFlag(run.CountContours(307_fx * run.Height()) == 2);
    const auto exit = run.ExitFromLeft(215_fx);
    const auto inside = Between(exit, run.Extreme(run.Region(0_fx, 747_fx, 1024_fx, 1024_fx), -30));
    if (inside)
        run.PushRatio(inside.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
}

// The bays in the right side, and the level of the right piece's hole when that piece is tall.
void RuleA918(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushCount(rightSide.ConcavityCount(180, 2_px, Bend::Left));
    else
        run.PushUndefined();
    const auto piece = ContourOf(lowerRight);
    if (ContourHeight(piece) > 512_fx * run.Height()) {
        const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
        if (hole)
            run.PushRatio(DeltaY(hole.BoundingRect().Center(), run.Center()), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The dents of the left side, and the inset of the upper right corner.
void RuleA919(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    if (const auto leftSide = Between(run.Extreme(110), run.Extreme(-110)))
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// A bay in the left side, and how far the top's right end lies right of the lowest point of the upper band.
void RuleA920(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(ScoreDistancesWeights);
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-110)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();
    const auto lowInTopBand = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), 85);
    if (lowInTopBand)
        run.PushRatio(DeltaX(run.Extreme(-87), lowInTopBand), pen);
    else
        run.PushUndefined();
}

namespace {

/// Three pieces, two of them side by side at the top and the tallest beginning below both.
bool IsBodyBelowTwoMarks(const CDiffRun& run, const CContourPixel& left, const CContourPixel& right,
                         const CContourPixel& body, const CConnectedContour& leftMark,
                         const CConnectedContour& rightMark, const CConnectedContour& bodyContour) {
    const int bodyTop = CPlace(bodyContour.ExtremePixel(-90)).Y();
    return !left.SameContour(right) && !left.SameContour(body) && ContourHeight(bodyContour) > 512_fx * run.Height() &&
           bodyTop > CPlace(leftMark.ExtremePixel(90)).Y() && bodyTop > CPlace(rightMark.ExtremePixel(90)).Y();
}

}  // namespace

// The number of pieces, a notch between the upper corners, and the dents of the upper right and the left side. One
// apex is the first reading; a body below two marks the second.
void RuleA921(CDiffRun& run) {
    const int pieces = run.CountContours(1_px);
    run.PushCount(pieces);
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(120);
    if (upperRight.Point() == upperLeft.Point())
        return run.FirstWins();

    const auto upperLeftPiece = ContourOf(upperLeft);
    const auto upperRightPiece = ContourOf(upperRight);
    const auto lowerLeftPiece = ContourOf(lowerLeft);
    const auto upperRightSide = Between(upperRight, run.Extreme(run.TopHalf(), 80));
    if (upperRightSide && lowerLeftPiece.HoleCount(1_px) <= 1)
        run.PushRatio(upperRightSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();

    if (pieces == 3) {
        if (IsBodyBelowTwoMarks(run, upperLeft, upperRight, lowerLeft, upperLeftPiece, upperRightPiece, lowerLeftPiece))
            return run.SecondWins();
        run.PushUndefined();
    } else if (pieces == 1) {
        if (const auto leftSide = Between(lowerLeft, upperRight))
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(ScoreDistancesWeights);
}

// The offsets between the lowest point of the left part and the lower left corner, the dents of the lower right,
// and the holes of the bottom piece. Five pixels or less either way is no score.
void RuleA922(CDiffRun& run) {
    if (run.Width() <= 5_px || run.Height() <= 5_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const CPlace lowOnTheLeft =
        run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.BottomSide().PointAt(409_fx)), 100);
    const CPlace lowerLeft =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), rect.BottomRight()), 175);
    run.PushRatio(DeltaY(lowOnTheLeft, lowerLeft), run.Width());
    run.PushRatio(DeltaX(lowOnTheLeft, lowerLeft), run.Width());

    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto lowerRight = Between(run.Extreme(run.RightHalf(), 60), bottomLeft);
    if (lowerRight)
        run.PushRatio(lowerRight.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushCount(ContourOf(bottomLeft).HoleCount(1_px));
    run.PushPair(DistancesThenWeights);
}

// A tip and an inset in the lower left, the width of a lower hole, whether the upper right has no tip, and how far
// the upper right reaches past the bay below the top.
void RuleA923(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(ScoreDistancesOwnRaster);
    const CImageRect lowerLeftCorner = run.Region(0_fx, 665_fx, 512_fx, 1024_fx);
    const auto foot = run.Extreme(lowerLeftCorner, 30);
    const auto upperEnd = run.Extreme(lowerLeftCorner, -130);
    if (const auto lowerLeft = Between(foot, upperEnd)) {
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(DeltaX(lowerLeft.ExtremePixel(110), upperEnd), pen);
    } else {
        run.PushUndefined(2);
    }

    const auto hole = run.ContourAt(150).LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 3_px)
        run.PushRatio(ContourWidth(hole), run.Height());
    else
        run.PushUndefined();

    const auto exit = run.ExitFromLeft(215_fx);
    const auto lowInUpperPart = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 70);
    const auto upperRight = Between(exit, lowInUpperPart);
    if (!upperRight)
        return run.PushUndefined(2);
    run.PushFlag(upperRight.ConcavityDepth(0, Bend::Right) == 0_fx);
    const auto belowBay = Between(upperRight.ConcavityPixel(110, Bend::Left), lowInUpperPart);
    if (belowBay)
        run.PushRatio(DeltaX(lowInUpperPart, belowBay.ExtremePixel(-85)), pen);
    else
        run.PushUndefined();
}

// The inset of the lower right corner.
void RuleA924(CDiffRun& run) {
    run.PushPair(ScoreDistancesOwnRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The inset of the lower left corner.
void RuleA925(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The dents of the left side of one piece, and the number of pieces. A small mark above a body that begins lower is
// the second reading.
void RuleA926(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto left = run.Extreme(180);
    if (!top.SameContour(left)) {
        const auto mark = ContourOf(top);
        const auto body = ContourOf(left);
        if (ContourHeight(mark) > 3_px && ContourHeight(mark) < 409_fx * run.Height() &&
            CPlace(body.ExtremePixel(-90)).Y() > CPlace(mark.ExtremePixel(90)).Y() && run.CountContours(2_px) == 2)
            return run.SecondWins();
    }
    if (top.SameContour(left)) {
        if (const auto leftSide = Between(left, top))
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(ScoreDistancesWeights);
}

// The inset of the upper left corner, the bays of the left and right sides, and, where the left side is missing,
// the slant of the top piece's longest chord.
void RuleA927(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair({RasterDistance, OmnifontDistance, FirstRasterWeight, SecondRasterWeight, FirstOmnifontWeight,
                  SecondOmnifontWeight, OmnifontPairScore});
    const auto upperLeft = run.Extreme(-120);
    run.PushRatio(FromLeft(run.ImageRect(), upperLeft), run.Width());
    const auto leftSide = Between(run.Extreme(120), upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(15, Bend::Left), pen);
    else
        run.PushUndefined();
    if (const auto rightSide = Between(run.Extreme(-50), run.Extreme(50)))
        run.PushRatio(rightSide.ConcavityDepth(170, Bend::Left), pen);
    else
        run.PushUndefined();
    if (leftSide)
        return run.PushUndefined();
    const auto topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) > 3_px)
        run.PushCount(topPiece.ContourDiameter().Direction());
    else
        run.PushUndefined();
}

// How far a lower hole lies inside the left edge, and the inset of the upper right corner.
void RuleA928(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CImageRect rect = run.ImageRect();
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(Pixels(hole.BoundingRect().left - (rect.left + 1)), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// A slanted bay in the left side, and a bay in the top left.
void RuleA929(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(15, Bend::Left), 1_px);
    else
        run.PushUndefined();
    if (const auto topLeft = Between(run.Extreme(-150), run.Extreme(-35)))
        run.PushRatio(topLeft.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The dents of the upper left when it is not too tall.
void RuleA930(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerEnd = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 120);
    const auto upperEnd = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 215_fx), -30);
    const auto upperLeft = Between(lowerEnd, upperEnd);
    if (upperLeft && BoxHeight(upperLeft) < 716_fx * run.Height())
        run.PushRatio(upperLeft.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {916, RuleA916, 9},  {917, DistancesThenWeights}, {918, RuleA918, 6},  {919, RuleA919, 9}, {920, RuleA920, 9},
    {921, RuleA921, 11}, {922, RuleA922, 11},         {923, RuleA923, 11}, {924, RuleA924, 7}, {925, RuleA925, 8},
    {926, RuleA926, 9},  {927, RuleA927, 11},         {928, RuleA928, 8},  {929, RuleA929, 9}, {930, RuleA930, 8},
};

extern constexpr CDiffTable RulesA0916To0930 = Rows;

}  // namespace Draveth::Rules
