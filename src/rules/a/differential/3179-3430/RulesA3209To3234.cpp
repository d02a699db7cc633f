#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

namespace {

constexpr CPairBlock ContourDistanceTwiceThenWeights = Distances + ContourDistance + Weights;
constexpr CPairBlock DistancesThenEachOmnifontAndContourWeight =
    Distances + CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight,
                           RasterWeight,      FirstContourWeight,  SecondContourWeight};

/// How far the top leans right, in widths, and, for a piece above the body wider than two pixels, the bays from below
/// in its bottom and from above in its top, in its widths. Gives the topmost pixel.
CContourPixel PushTopLeanAndUpperPieceBays(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, top), run.Width());
    const auto highest = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (highest.SameContour(bottom)) {
        run.PushUndefined(2);
        return highest;
    }
    const CConnectedContour piece = ContourOf(highest);
    if (ContourWidth(piece) <= 2_px) {
        run.PushUndefined(2);
        return highest;
    }
    const auto rightEnd = piece.ExtremePixel(0);
    const auto leftEnd = piece.ExtremePixel(180);
    if (const auto lowerSide = Between(rightEnd, leftEnd))
        run.PushRatio(lowerSide.MaxConcavityDepth(-90), ContourWidth(piece));
    else
        run.PushUndefined();
    if (const auto upperSide = Between(leftEnd, rightEnd))
        run.PushRatio(upperSide.MaxConcavityDepth(90), ContourWidth(piece));
    else
        run.PushUndefined();
    return highest;
}

}  // namespace

// How far the top leans right and the bays of a piece above the body; how wide the top between its upper left and
// upper right is, and its notch from above, in pen widths; whether the topmost piece holds a hole near the top.
void RuleA3209(CDiffRun& run) {
    const auto highest = PushTopLeanAndUpperPieceBays(run);
    run.PushPair(DistancesAroundPairScore + Weights);
    if (const auto top = Between(run.Extreme(-110), run.Extreme(-70))) {
        run.PushRatio(BoxWidth(top), run.Width());
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    run.PushFlag(ContourOf(highest).LargestChildContourInRect(upperPart).HasContour());
}

// How tall the lower right side is where it is more than a fifth of the height, how tall the lower right piece is and
// how many holes it holds, and how far the upper right lies inside the ink's right.
void RuleA3210(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CFixedNumber height = run.Height();
    const auto rightSide = Between(run.Extreme(70), run.Extreme(130));
    if (rightSide && BoxHeight(rightSide) > height * 215_fx)
        run.PushRatio(BoxHeight(rightSide), height);
    else
        run.PushUndefined();
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(70));
    run.PushRatio(ContourHeight(lowerRightPiece), height);
    run.PushCount(lowerRightPiece.HoleCount(1_px));
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

// Each reading's weights; for a low piece at the top close above the lower right piece, whether its ends are level,
// whether that piece holds two holes, its width and its bay from below; the sag and length of the upper right top and
// the dent of the whole top, in pen widths; the height against the line's letters; whether the right side has few
// bays; and the notch from above in a top that reaches the ink's top, with no hole under it.
void RuleA3211(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(45));
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    run.PushFlag(BoxHeight(topPiece) < height * 307_fx);
    const auto rightEnd = topPiece.ExtremePixel(35);
    const auto leftEnd = topPiece.ExtremePixel(155);
    const auto lowerSide = Between(rightEnd, leftEnd);
    if (BoxHeight(topPiece) < height * 256_fx &&
        Pixels(lowerRightPiece.BoundingRect().top - topPiece.BoundingRect().bottom) < height * 133_fx) {
        run.PushFlag(Abs(DeltaY(leftEnd, rightEnd)) < run.PenWidth() * 512_fx);
        run.PushFlag(lowerRightPiece.HoleCountAll() == 2);
        run.PushRatio(BoxWidth(topPiece), Width(box));
        if (lowerSide)
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    const auto upperRight = run.Extreme(upperPart, -15);
    const auto rightTop = Between(run.Extreme(-55), upperRight);
    if (rightTop && Pixels(rightTop.Length()) > run.PenWidth() * 716_fx) {
        run.PushRatio(rightTop.ChordDeviationPos(), run.PenWidth());
        run.PushRatio(Pixels(rightTop.Length()), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (const auto top = Between(run.Extreme(upperPart, -170), upperRight))
        run.PushRatio(top.HullDeviation(Bend::Right), Width(box));
    else
        run.PushUndefined();
    run.PushRatio(height, run.LetterHeight());
    const auto upperRightHole =
        ContourOf(run.Extreme(-70)).LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 358_fx));
    const auto rightSide = Between(run.Extreme(-77), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 768_fx), 70));
    if (rightSide && !upperRightHole.HasContour())
        run.PushFlag(rightSide.ConcavityCount(175, 1_px, Bend::Left) < 2);
    else
        run.PushUndefined();
    const auto upperTop = Between(run.Extreme(upperPart, 130), run.Extreme(upperPart, 70));
    if (upperTop && upperTop.BoundingRect().top == box.top + 1 &&
        !topPiece.LargestChildContourInRect(run.Region(215_fx, 0_fx, 716_fx, 358_fx)).HasContour())
        run.PushRatio(upperTop.ConcavityDepth(-90, Bend::Left), 1_px);
    else
        run.PushUndefined();
}

// How far the top and the wider top lean right, and the notch from above between the upper left and upper right. Two
// low pieces at the top, each wholly above a tall body, are the second reading; a piece holding both with a deep bay
// from below and no notch from above the first; otherwise its bays against each other, and how far its right top lies
// right of its left top, in its widths.
void RuleA3212(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, top), Width(box) - 1_px);
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    run.PushRatio(DeltaX(upperRight, upperLeft), Width(box) - 1_px);
    const auto bottom = run.Extreme(90);
    if (const auto between = Between(upperLeft, upperRight))
        run.PushRatio(between.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(upperRight);
        const CConnectedContour body = ContourOf(bottom);
        const CFixedNumber height = Height(box);
        if (ContourHeight(leftPiece) < height * 307_fx && ContourHeight(rightPiece) < height * 307_fx &&
            ContourHeight(body) > height * 614_fx) {
            const CPlace bodyTop = body.ExtremePixel(-90);
            if (DeltaY(bodyTop, leftPiece.ExtremePixel(90)) > 0_fx &&
                DeltaY(bodyTop, rightPiece.ExtremePixel(90)) > 0_fx)
                return run.SecondWins();
        }
    }
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperLeft);
        const auto leftEnd = piece.ExtremePixel(135);
        const auto rightEnd = piece.ExtremePixel(45);
        const auto upperSide = Between(leftEnd, rightEnd);
        const auto lowerSide = Between(rightEnd, leftEnd);
        if (lowerSide && lowerSide.ConcavityDepth(-90, Bend::Left) > Max(2_px, run.PenWidth()) &&
            upperSide.ConcavityDepth(90, Bend::Left) == 0_fx)
            return run.FirstWins();
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && lowerSide)
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left) - upperSide.ConcavityDepth(90, Bend::Left),
                          ContourHeight(piece));
        else
            run.PushUndefined();
        const CImageRect pieceBox = piece.BoundingRect();
        const auto leftTop = piece.ExtremePixelInRect(-110, pieceBox.LeftHalf());
        const auto rightTop = piece.ExtremePixelInRect(-70, pieceBox.RightHalf());
        run.PushRatio(DeltaX(rightTop, leftTop), ContourWidth(piece));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the upper left of a lower piece short of the full height lies inside the ink's left, in widths.
void RuleA3213(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const CConnectedContour lowerPiece = ContourOf(run.Extreme(90));
    if (ContourHeight(lowerPiece) < run.Height() * 890_fx)
        run.PushRatio(run.FromInkLeft(lowerPiece.ExtremePixel(-110)), run.Width());
    else
        run.PushUndefined();
}

// The lean and the bay from below of a piece above the body.
void RuleA3214(CDiffRun& run) {
    PushUpperPieceLeanAndBay(run);
    run.PushPair(WeightsThenDistances);
}

// The hole or the bay at the top of one piece, or the shape of a low piece above the body; the dent of the top of the
// lower right piece where it starts well below the ink's top, in pen widths; the proportions of a hole near the top of
// the upper right piece; and whether a low topmost piece is taller than wide.
void RuleA3215(CDiffRun& run) {
    if (!PushTopHoleOrUpperPiece(run))
        return;
    run.PushPair(ContourDistanceTwiceThenWeights);
    const CImageRect box = run.ImageRect();
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(55));
    const CImageRect pieceBox = lowerRightPiece.BoundingRect();
    if (Pixels(pieceBox.top - box.top) > run.PenWidth() * 1331_fx) {
        const CImageRect pieceTop = pieceBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
        if (const auto top = Between(run.Extreme(pieceTop, -170), run.Extreme(pieceTop, -15)))
            run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto hole = ContourOf(run.Extreme(-75)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 358_fx));
    if (hole.HasContour())
        run.PushRatio(BoxHeight(hole) - 1_px, Max(BoxWidth(hole) - 1_px, 1_px));
    else
        run.PushUndefined();
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    if (BoxHeight(topPiece) < Height(box) * 440_fx)
        run.PushFlag(BoxHeight(topPiece) / Max(1_px, BoxWidth(topPiece)) > 768_fx);
    else
        run.PushUndefined();
}

// Where the ends of a piece above the body lie: a top and a bottom both hollowed three pixels from below, the top
// without a notch from above, is the first reading, and a notch from above deeper than a pixel the second. Then how
// far the upper right top lies below the ink's top, in pen widths.
void RuleA3216(CDiffRun& run) {
    if (const CUpperPieceSides sides = PushUpperPieceOffsets(run); !sides.isApart) {
        run.PushUndefined(6);
    } else {
        if (AreHollowedFromBelow(sides, 3_px))
            return run.FirstWins();
        if (sides.upper && sides.upper.MaxConcavityDepth(90) > 1_px)
            return run.SecondWins();
        run.PushUndefined();
        PushLowerSideBay(run, sides);
    }
    run.PushPair(Weights);
    if (const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 194_fx), -15))
        run.PushRatio(run.FromInkTop(upperRight), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the top leans right and the bays of a piece above the body.
void RuleA3217(CDiffRun& run) {
    PushTopLeanAndUpperPieceBays(run);
    run.PushPair(DistancesAroundPairScore);
}

// How near the lower right comes to the lower right corner, how far the lower right piece departs from its hull, how
// near it and its hole come to that corner, and the bay from below in the bottom band, in pen widths.
void RuleA3219(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect box = run.ImageRect();
    const CImagePoint corner = box.PointAtFraction(1024_fx, 1024_fx);
    run.PushRatio(DeltaX(corner, run.Extreme(77)), run.PenWidth());
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(70));
    run.PushRatio(lowerRightPiece.HullDeviation(NoThreshold), run.PenWidth());
    run.PushRatio(lowerRightPiece.DistanceToPoint(corner), run.PenWidth());
    if (const auto hole = lowerRightPiece.LargestChildContourInRect(box); hole.HasContour())
        run.PushFlag(hole.DistanceToPoint(corner) < run.PenWidth());
    else
        run.PushUndefined();
    const CImageRect bottomBand = run.Region(0_fx, 768_fx, 1024_fx, 1024_fx);
    if (const auto bottom = Between(run.Extreme(bottomBand, -45), run.Extreme(bottomBand, 135)))
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How wide the top is between its upper left and upper right, and how far the lower right lies inside the ink's right,
// in widths.
void RuleA3220(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = run.Extreme(-110);
    const auto upperRight = run.Extreme(-70);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// The notch from above in the top, in heights, and how far the top leans right, in widths.
void RuleA3221(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto top = Between(run.Extreme(-110), run.Extreme(-70)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-77);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
}

// How far a low piece above the body departs from its hull, in its heights.
void RuleA3222(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else if (const CConnectedContour piece = ContourOf(top);
               ContourHeight(piece) <= 2_px || ContourHeight(piece) >= run.Height() * 409_fx) {
        run.PushUndefined();
    } else {
        run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece));
    }
    run.PushPair(DistancesAroundPairScore);
}

// The holes of the topmost piece. Above the body and more than two pixels each way, one hole longer than three pixels
// is the second reading; otherwise its proportions, how far its foot lies below its left end, in its heights, and the
// bay from below in its bottom, in the bottom's widths.
void RuleA3223(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(top);
    run.PushCount(piece.HoleCountAll());
    if (top.SameContour(bottom) || ContourHeight(piece) <= 2_px || ContourWidth(piece) <= 2_px) {
        run.PushUndefined(3);
    } else {
        if (piece.HoleCount(3_px) == 1)
            return run.SecondWins();
        run.PushRatio(ContourWidth(piece), ContourHeight(piece));
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        const auto foot = piece.ExtremePixel(90);
        run.PushRatio(DeltaY(foot, leftEnd), ContourHeight(piece));
        if (const auto lowerSide = Between(rightEnd, leftEnd))
            run.PushRatio(lowerSide.MaxConcavityDepth(-90), BoxWidth(lowerSide));
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesAroundPairScore);
}

// Where the ends of a piece above the body lie: a top and a bottom both hollowed from below, the top without a notch
// from above, is the first reading, and a notch from above the second; otherwise that notch, in the piece's heights.
void RuleA3224(CDiffRun& run) {
    if (const CUpperPieceSides sides = PushUpperPieceOffsets(run); !sides.isApart) {
        run.PushUndefined(6);
    } else {
        const CFixedNumber pen = run.PenWidth();
        if (AreHollowedFromBelow(sides, pen * 614_fx))
            return run.FirstWins();
        if (sides.upper) {
            if (sides.upper.MaxConcavityDepth(90) >= pen * 256_fx)
                return run.SecondWins();
            run.PushRatio(sides.upper.MaxConcavityDepth(90), ContourHeight(sides.piece) + 1_px);
        } else {
            run.PushUndefined();
        }
        PushLowerSideBay(run, sides);
    }
    run.PushPair(DistancesThenWeights);
}

// Where the left side has a bay from the left deeper than three tenths of the width: its bay from below, in heights,
// and whether it has two bays deeper than a pen width.
void RuleA3226(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(170), run.Extreme(-115));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > run.Width() * 307_fx) {
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), run.Height());
        run.PushFlag(leftSide.ConcavityCount(37, run.PenWidth(), Bend::Left) == 2);
    } else {
        run.PushUndefined(2);
    }
}

// The height against the line's letters, and the bay from below in the bottom between the halves, in widths.
void RuleA3229(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    run.PushRatio(Height(box), run.LetterHeight());
    const auto lowerLeft = run.Extreme(box.LeftHalf(), 135);
    const auto lowerRight = run.Extreme(box.RightHalf(), 45);
    if (const auto bottom = Between(lowerRight, lowerLeft))
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), Width(box) - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Under eight pixels tall, unscored. How much lower the upper right lies than the upper left, in pen widths; the
// number of pieces and, for two, how a low piece above the body slopes, in its heights; and how wide the top band's
// top is, in pen widths.
void RuleA3233(CDiffRun& run) {
    if (!PushTopEndsAndLowPieceSlope(run))
        return;
    run.PushPair(Weights);
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 256_fx);
    const int left = CPlace(run.Extreme(topBand, -110)).X();
    const int right = CPlace(run.Extreme(topBand, -70)).X();
    run.PushRatio(Pixels(right - left), run.PenWidth());
}

// Two small, nearly square pieces of like size at the top, over a tall body, are the first reading. A low piece above
// a tall body holding a hole is the second; one whose middle is ink and which lies wholly to one side of the middle
// the first; otherwise its proportions. Then the number of pieces.
void RuleA3234(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (!PushRoundMarksOrPieceShape(run, upperLeft, upperRight, bottom))
        return;
    run.PushPair(DistancesThenEachOmnifontAndContourWeight);
}

constexpr CDiffSlot Rows[] = {
    {3209, RuleA3209, 14},
    {3210, RuleA3210, 9},
    {3211, RuleA3211, 21},
    {3212, RuleA3212, 12},
    {3213, RuleA3213, 6},
    {3214, RuleA3214, 9},
    {3215, RuleA3215, 16},
    {3216, RuleA3216, 12},
    {3217, RuleA3217, 7},
    {3218, DistancesAroundPairScore},
    {3219, RuleA3219, 12},
    {3220, RuleA3220, 9},
    {3221, RuleA3221, 9},
    {3222, RuleA3222, 5},
    {3223, RuleA3223, 8},
    {3224, RuleA3224, 14},
    {3225, DistancesThenWeights},
    {3226, RuleA3226, 9},
    {3227, DistancesThenWeightsWithoutContour},
    {3228, DistancesThenWeights},
    {3229, RuleA3229, 6},
    {3230, DistancesThenOwnRaster},
    {3231, DistancesThenOwnRaster},
    {3232, DistancesThenWeights},
    {3233, RuleA3233, 8},
    {3234, RuleA3234, 11},
};

extern constexpr CDiffTable RulesA3209To3234 = Rows;

}  // namespace Draveth::Rules
