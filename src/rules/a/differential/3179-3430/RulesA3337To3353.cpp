#include "geometry/Angle.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

namespace {

/// Whether the tops of the right and the left lie on two low pieces apart from the bottom, the first right of the
/// middle and the second left of it, and there are three pieces larger than `size` in all.
bool AreLowPiecesEitherSide(const CDiffRun& run, const CContourPixel& right, const CContourPixel& left,
                            const CContourPixel& bottom, CFixedNumber size) {
    if (right.SameContour(left) || right.SameContour(bottom) || left.SameContour(bottom))
        return false;
    const auto rightPiece = ContourOf(right);
    const auto leftPiece = ContourOf(left);
    const int middle = CPlace(run.Center()).X();
    const int rightMiddle = CPlace(rightPiece.OuterRect().Center()).X();
    const int leftMiddle = CPlace(leftPiece.OuterRect().Center()).X();
    return ContourHeight(rightPiece) < 307_fx * run.Height() && ContourHeight(leftPiece) < 307_fx * run.Height() &&
           rightMiddle > middle && leftMiddle < middle && run.CountContours(size) == 3;
}

/// Where the top spans one piece above another, two pieces in all: the slant from the piece's left end to its right,
/// and the notches of its top and bottom over its height with `heightAdded`.
void PushTopPieceSlantAndNotches(CDiffRun& run, const CContourPixel& right, const CContourPixel& left,
                                 const CContourPixel& bottom, CFixedNumber heightAdded) {
    if (run.CountContours(2_px) == 2 && !right.SameContour(bottom) && right.SameContour(left)) {
        const auto piece = ContourOf(right);
        const auto leftEnd = piece.ExtremePixel(-170);
        const auto rightEnd = piece.ExtremePixel(-10);
        run.PushDirection(leftEnd, rightEnd);
        const auto top = Between(leftEnd, rightEnd);
        const auto underside = Between(rightEnd, leftEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (top && underside)
            run.PushRatio(EndNotches(top, underside), ContourHeight(piece) + heightAdded);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

/// How much farther the extreme to the right of a strip's top reaches beyond a column than the extreme to the left
/// falls short of it.
CFixedNumber TopImbalanceAbout(const CDiffRun& run, CImageRect strip, CPlace column) {
    const CPlace left = run.Extreme(strip, -165);
    const CPlace right = run.Extreme(strip, -15);
    return DeltaX(right, column) - DeltaX(column, left);
}

/// For one piece: when the top has a bay deeper than two pixels and the pen, but not deep, and the right side from
/// `upperRight` starts right of the middle, the balance of the top above the bay's bottom about the bay.
void PushTopBalanceAboutBay(CDiffRun& run, const CContourPixel& upperRight) {
    const auto top = Between(run.Extreme(-115), run.Extreme(-65));
    const auto rightEnd = run.Extreme(run.Rows(0_fx, 512_fx), 70);
    const auto rightSide = Between(upperRight, rightEnd);
    if (!top || !rightSide || DeltaX(rightSide.BoundingRect().TopLeft(), run.Center()) < 1_px)
        return run.PushUndefined();
    const CFixedNumber bayDepth = top.ConcavityDepth(90, Bend::Left);
    const auto bay = top.ConcavityPixel(90, Bend::Left);
    if (bayDepth >= 307_fx * run.Height() || bayDepth <= Max(2_px, run.PenWidth()))
        return run.PushUndefined();
    const int stripBottom = top.BoundingRect().bottom - FixedRound(358_fx * run.PenWidth());
    const CImageRect above =
        CImageRect::FromPoints(run.PointAt(0_fx, 0_fx), CImagePoint::Make(run.ImageRect().right, stripBottom));
    if (Height(above) <= 1_px)
        return run.PushUndefined();
    run.PushRatio(TopImbalanceAbout(run, above, bay), run.Width());
}

}  // namespace

// The bay in the top in pens; for a low top piece, how far the arch of its underside lies from its middle, how low its
// right end lies and how far in its lower right lies; the width of the top; and how low a tip pointing right lies in
// the upper left, in pens.
void RuleA3337(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-75);
    const auto topPiece = run.ContourAt(-90);
    const auto top = Between(topLeft, topRight);
    if (top && top.ConcavityPixel(83, Bend::Left))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerLeft = topPiece.ExtremePixel(150);
    const auto lowerRight = topPiece.ExtremePixel(30);
    const auto underside = Between(lowerRight, lowerLeft);
    const CFixedNumber pieceHeight = ContourHeight(topPiece);
    if (pieceHeight >= 440_fx * run.Height() || pieceHeight <= 1_px || ContourWidth(topPiece) <= 1_px || !underside ||
        !underside.ConcavityPixel(-90, Bend::Left)) {
        run.PushUndefined(3);
    } else {
        const CPlace arch = underside.ConcavityPixel(-90, Bend::Left);
        const CImageRect box = topPiece.BoundingRect();
        run.PushRatio(Abs(DeltaX(arch, box.Center())), ContourWidth(topPiece));
        run.PushRatio(FromTop(box, topPiece.ExtremePixel(-5)), ContourHeight(topPiece));
        run.PushRatio(FromRight(box, topPiece.ExtremePixel(65)), ContourWidth(topPiece));
    }
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(-100)), run.Width());
    const auto leftSlope = Between(run.Extreme(-100), run.Extreme(run.Rows(0_fx, 440_fx), 50));
    if (leftSlope && leftSlope.ConcavityPixel(0, Bend::Right))
        run.PushRatio(run.FromInkTop(leftSlope.ConcavityPixel(0, Bend::Right)), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the top lies across the width; a hole in the upper half of one piece that holds both top and bottom is the
// first reading. Otherwise, for a low piece at the top: the widths of its upper left and the drop of its upper right,
// the notch of its top, and how low its right end lies.
void RuleA3338(CDiffRun& run) {
    const auto top = run.Extreme(-85);
    run.PushRatio(DeltaX(top, run.Center()), run.Width() - 1_px);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        const auto piece = ContourOf(top);
        const auto hole = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf());
        if (hole && (ContourHeight(hole) > 1_px || ContourWidth(hole) > 1_px))
            return run.FirstWins();
        run.PushUndefined(4);
    } else if (const auto piece = ContourOf(top);
               ContourWidth(piece) <= 2_px || ContourHeight(piece) >= 337_fx * run.Height()) {
        run.PushUndefined(4);
    } else {
        const auto leftEnd = piece.ExtremePixel(-170);
        const auto upperLeft = piece.ExtremePixel(-120);
        const CFixedNumber pieceWidth = ContourWidth(piece);
        run.PushRatio(DeltaX(upperLeft, leftEnd), pieceWidth);
        const auto rightEnd = piece.ExtremePixel(-10);
        const auto upperRight = piece.ExtremePixel(-60);
        run.PushRatio(DeltaY(rightEnd, upperRight), pieceWidth);
        run.PushNumber(ConcavityRatio(Between(rightEnd, leftEnd), -90, pieceWidth));
        run.PushRatio(DeltaY(rightEnd, piece.ExtremePixel(-90)), ContourHeight(piece));
    }
    run.PushPair(Weights);
}

bool SettlesByUpperEndsOrPushesThem(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto topRight = run.Extreme(-60);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    if (topLeft.Point() != topRight.Point())
        run.PushNumber(ConcavityRatio(Between(topLeft, topRight), 90, run.PenWidth()));
    else
        run.PushUndefined();
    const auto bottom = run.Extreme(90);
    if (!topLeft.SameContour(topRight) && !topLeft.SameContour(bottom) && !topRight.SameContour(bottom)) {
        const auto leftPiece = ContourOf(topLeft);
        const auto rightPiece = ContourOf(topRight);
        const auto bottomPiece = ContourOf(bottom);
        if (ContourHeight(leftPiece) < 307_fx * run.Height() && ContourHeight(rightPiece) < 307_fx * run.Height() &&
            ContourHeight(bottomPiece) < 614_fx * run.Height())
            return run.SecondWins(), true;
    }
    if (run.IsBold()) {
        if (topLeft.SameContour(topRight) && !topLeft.SameContour(bottom)) {
            const auto piece = ContourOf(topLeft);
            const auto lowerLeft = piece.ExtremePixel(150);
            const auto lowerRight = piece.ExtremePixel(30);
            if (lowerLeft.Point() == topLeft.Point() || lowerRight.Point() == topRight.Point()) {
                run.PushUndefined();
            } else {
                const int rightSide = Direction(topRight, lowerRight);
                const int leftSide = Direction(topLeft, lowerLeft);
                run.PushAngle(AngleDifference(rightSide, leftSide));
            }
        } else {
            run.PushUndefined();
        }
    }
    return false;
}

// The width of the top and its bay in pens; three low pieces, the lowest not above three fifths of the height, are the
// second reading. For bold type, the angle between the two sides that fall from the top of one piece; and how far the
// top piece reaches right of its lower right, in pens.
void RuleA3339(CDiffRun& run) {
    if (SettlesByUpperEndsOrPushesThem(run))
        return;
    run.PushPair(WeightsThenDistances);
    const auto topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) >= 307_fx * run.Height())
        run.PushUndefined();
    else
        run.PushRatio(FromRight(topPiece.BoundingRect(), topPiece.ExtremePixel(70)), run.PenWidth());
}

// Whether top and bottom are apart, the dent and the chord deviations of the upper half's top over its width, and the
// number of pieces.
void RuleA3340(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto bottom = run.Extreme(90);
    const auto top = run.Extreme(-90);
    run.PushFlag(!bottom.SameContour(top));
    if (const auto arc = Between(upperLeft, upperRight)) {
        const CFixedNumber arcWidth = BoxWidth(arc) + 1_px;
        run.PushRatio(arc.HullDeviation(Bend::Right), arcWidth);
        run.PushRatio(arc.ChordDeviationNeg(), arcWidth);
        run.PushRatio(arc.ChordDeviationPos(), arcWidth);
    } else {
        run.PushUndefined(3);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(DistancesThenWeights);
}

// The number of pieces and the holes of the bottom piece.
void RuleA3341(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.CountContours(3_px));
    run.PushCount(run.ContourAt(90).HoleCount(1_px));
}

// The bays in the top and in the bottom of a low top piece over its height, whether that piece has a hole in the upper
// part, and the width of the top.
void RuleA3342(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topPiece = run.ContourAt(-90);
    const auto upperSide = Between(topPiece.ExtremePixel(-165), topPiece.ExtremePixel(-10));
    const auto lowerSide = Between(topPiece.ExtremePixel(10), topPiece.ExtremePixel(165));
    const CFixedNumber pieceHeight = ContourHeight(topPiece);
    if (pieceHeight < 440_fx * run.Height() && pieceHeight > 1_px && upperSide && lowerSide) {
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), pieceHeight);
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), pieceHeight);
    } else {
        run.PushUndefined(2);
    }
    const auto hole = topPiece.LargestChildContourInRect(run.Rows(0_fx, 440_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(-110)), run.Width());
}

// For a tall piece that holds the lower right and the lower left: whether it has a hole and the hole's dent. For a tall
// piece at the lower right apart from the upper left: its dent, and the offsets of the upper right of it and of the
// upper left of the lower left piece from their tops, in widths.
void RuleA3343(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto leftTopRight = run.Extreme(run.LeftHalf(), -60);
    const auto lowerRight = run.Extreme(60);
    const auto lowerLeft = run.Extreme(120);
    const auto rightPiece = ContourOf(lowerRight);
    if (lowerRight.SameContour(lowerLeft) && ContourHeight(rightPiece) > 512_fx * run.Height()) {
        const auto hole = rightPiece.LargestChildContourInRect(rightPiece.BoundingRect());
        run.PushFlag(hole.HasContour());
        if (hole)
            run.PushRatio(hole.HullDeviation(), ContourHeight(hole));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (leftTop.SameContour(lowerRight) || leftTopRight.SameContour(lowerRight) || leftTop.SameContour(lowerLeft) ||
        leftTopRight.SameContour(lowerLeft)) {
        run.PushUndefined(5);
    } else if (const auto leftPiece = ContourOf(lowerLeft); ContourHeight(rightPiece) <= 512_fx * run.Height()) {
        run.PushUndefined(5);
    } else {
        const CFixedNumber unit = run.Width() - 1_px;
        run.PushRatio(rightPiece.HullDeviation(), unit);
        const CPlace rightTop = rightPiece.ExtremePixel(-80);
        const CPlace rightUpperRight = rightPiece.ExtremePixelInRect(-10, rightPiece.BoundingRect().TopHalf());
        run.PushRatio(DeltaY(rightUpperRight, rightTop), unit);
        run.PushRatio(DeltaX(rightUpperRight, rightTop), unit);
        const CPlace leftPieceTop = leftPiece.ExtremePixel(-100);
        const CPlace leftUpperLeft = leftPiece.ExtremePixelInRect(-170, leftPiece.BoundingRect().TopHalf());
        run.PushRatio(DeltaY(leftUpperLeft, leftPieceTop), unit);
        run.PushRatio(DeltaX(leftPieceTop, leftUpperLeft), unit);
    }
    run.PushPair(DistancesThenWeights);
}

// The offsets of the right half's lower right from the bottom half's right; for a tall piece with a hole, the bay
// between where rays from the hole's middle leave the ink downwards and to the right; and how far the lower right and
// the lower left lie inside the sides, in pens.
void RuleA3344(CDiffRun& run) {
    PushLowerRightAndBayBelowHole(run);
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(70)), run.PenWidth());
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(110)), run.PenWidth());
}

// Where the lower left and the lower right lie inside the ink's sides.
void RuleA3347(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The tip of a stroke pointing left in the lower left quarter.
void RuleA3348(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect quarter = run.Region(0_fx, 512_fx, 512_fx, 1024_fx);
    const auto side = Between(run.Extreme(quarter, 50), run.Extreme(quarter, -150));
    run.PushNumber(TipRatio(side, 180, run.Width()));
}

// The width of the top; a notch in it, or two low pieces either side of the middle over a third, are the first
// reading. Then the slant and the notches of a top piece above one other piece, and the number of pieces.
void RuleA3349(CDiffRun& run) {
    const auto topRight = run.Extreme(-70);
    const auto topLeft = run.Extreme(-110);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    if (const auto top = Between(topLeft, topRight); top && top.MaxConcavityDepth(90) > 1_px)
        return run.FirstWins();
    const auto bottom = run.Extreme(90);
    if (AreLowPiecesEitherSide(run, topRight, topLeft, bottom, 2_px))
        return run.FirstWins();
    PushTopPieceSlantAndNotches(run, topRight, topLeft, bottom, 1_px);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The offsets between the tops of the right and the left half, and the bay between them; a notch there, or two low
// pieces either side of the middle over a third, are the first reading. Then the slant and the notches of a top piece
// above one other piece.
void RuleA3350(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const CFixedNumber unit = run.Width() - 1_px;
    run.PushRatio(DeltaX(rightTop, leftTop), unit);
    run.PushRatio(Abs(DeltaY(leftTop, rightTop)), unit);
    if (const auto top = Between(leftTop, rightTop)) {
        if (top.MaxConcavityDepth(90) > 1_px)
            return run.FirstWins();
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), unit);
    } else {
        run.PushUndefined();
    }
    const auto bottom = run.Extreme(90);
    if (AreLowPiecesEitherSide(run, rightTop, leftTop, bottom, 1_px))
        return run.FirstWins();
    PushTopPieceSlantAndNotches(run, rightTop, leftTop, bottom, 0_px);
    run.PushPair(Weights);
}

// Whether the top is one piece, seen wide and narrow, and whether the top piece is narrow; the bay of the top and how
// far it lies from the top piece's middle in pens, how far the arch under the top piece lies from that middle, and the
// distance between the two, in the piece's widths.
void RuleA3351(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-75);
    run.PushFlag(topLeft.SameContour(topRight));
    run.PushFlag(run.Extreme(-95).SameContour(run.Extreme(-87)));
    const auto topPiece = run.ContourAt(-90);
    run.PushFlag(ContourWidth(topPiece) < 194_fx * run.Width());
    auto topBay = run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -90);
    auto arch = topBay;
    const auto top = Between(topLeft, topRight);
    if (top && top.ConcavityPixel(83, Bend::Left)) {
        topBay = top.ConcavityPixel(90, Bend::Left);
        const CPlace slantedBay = top.ConcavityPixel(83, Bend::Left);
        run.PushRatio(Abs(DeltaX(slantedBay, topPiece.BoundingRect().Center())), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(83, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto lowerLeft = topPiece.ExtremePixel(150);
    const auto lowerRight = topPiece.ExtremePixel(30);
    const auto underside = Between(lowerRight, lowerLeft);
    if (ContourHeight(topPiece) < 440_fx * run.Height() && underside && underside.ConcavityPixel(-95, Bend::Left)) {
        arch = underside.ConcavityPixel(-90, Bend::Left);
        const CPlace slantedArch = underside.ConcavityPixel(-95, Bend::Left);
        run.PushRatio(Abs(DeltaX(slantedArch, topPiece.BoundingRect().Center())), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (arch && topBay)
        run.PushRatio(DeltaX(topBay, arch), Max(1_px, ContourWidth(topPiece)));
    else
        run.PushUndefined();
}

// A top apart from its right end is the first reading. On a top piece apart from the bottom: no dent and a wide piece
// is the second reading, notches in its top and bottom the first; else those notches and sags over its height. On one
// piece: the sag of the top, and bays in it or a hole in the upper half make the first reading.
void RuleA3352(CDiffRun& run) {
    const auto topRight = run.Extreme(-60);
    const auto topLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    // Never true: here the upper ends lie on different pieces and the right one lies on the bottom's, so the left does
    // not.
    if (!topRight.SameContour(topLeft) && !(topRight.SameContour(bottom) && topLeft.SameContour(bottom)))
        return run.FirstWins();
    if (topRight.SameContour(topLeft) && !topRight.SameContour(bottom)) {
        const auto piece = ContourOf(topRight);
        const auto lowerRight = piece.ExtremePixel(60);
        const auto lowerLeft = piece.ExtremePixel(120);
        const auto top = Between(topLeft, topRight);
        const auto underside = Between(lowerRight, lowerLeft);
        if (top && underside) {
            if (underside.HullDeviation(Bend::Right) + top.HullDeviation(Bend::Right) == 0_fx &&
                ContourWidth(piece) > 1536_fx * ContourHeight(piece))
                return run.SecondWins();
            if (top.MaxConcavityDepth(90) > 1_px && underside.MaxConcavityDepth(-90) > 1_px)
                return run.FirstWins();
            const CFixedNumber pieceHeight = ContourHeight(piece);
            run.PushRatio(top.MaxConcavityDepth(90), pieceHeight);
            run.PushRatio(underside.MaxConcavityDepth(-90), pieceHeight);
            run.PushRatio(top.ChordDeviationPos(), pieceHeight);
            run.PushRatio(underside.ChordDeviationPos(), pieceHeight);
        } else {
            run.PushUndefined(4);
        }
    } else {
        run.PushUndefined(4);
    }
    // Never false: past the check above both upper ends lie on one piece, so the left lies on the bottom's with the
    // right.
    if (topRight.SameContour(bottom) && topLeft.SameContour(bottom)) {
        if (const auto top = Between(topLeft, topRight)) {
            run.PushRatio(top.ChordDeviationPos(), BoxWidth(top) + 1_px);
            if (top.ConcavityDepth(90, Bend::Left) > 2_px && top.ConcavityDepth(180, Bend::Left) > 0_fx &&
                top.ConcavityDepth(0, Bend::Left) > 0_fx)
                return run.FirstWins();
            const auto piece = ContourOf(topRight);
            const auto hole = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf());
            if (hole && top.ConcavityDepth(90, Bend::Left) > 0_fx)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// For a low piece at the upper left apart from the bottom: its aspect in italic type and its spread across the two
// diagonals when the upper right is apart too. Then for a wide low top piece: the balance of its two arches and a low
// left end; for one piece, the balance of the top's two sides about a bay, and about a hole of the upper left piece;
// and the slant of a low upper right piece clear of the left, in pens.
void RuleA3353(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto bottom = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const CFixedNumber leftHeight = ContourHeight(leftPiece);
    const CFixedNumber leftWidth = ContourWidth(leftPiece);
    if (run.IsItalic() && !upperLeft.SameContour(bottom) && leftHeight > 2_px && leftWidth > 2_px &&
        leftHeight < 337_fx * run.Height())
        run.PushRatio(leftHeight + 1_px, leftWidth + 1_px);
    else
        run.PushUndefined();
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && leftHeight > 2_px &&
        leftHeight < 337_fx * run.Height()) {
        const CFixedNumber narrowest =
            Min(Min(leftPiece.ExtentAlong(35), leftPiece.ExtentAlong(45)), leftPiece.ExtentAlong(65));
        const CFixedNumber widest =
            Max(Max(leftPiece.ExtentAlong(-65), leftPiece.ExtentAlong(-45)), leftPiece.ExtentAlong(-35));
        run.PushRatio(widest + 1_px, narrowest + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) >= 307_fx * run.Height() || ContourWidth(topPiece) <= 337_fx * run.Width()) {
        run.PushUndefined(2);
    } else {
        const auto upperSide = Between(topPiece.ExtremePixel(-130), topPiece.ExtremePixel(-50));
        const auto lowerSide = Between(topPiece.ExtremePixel(30), topPiece.ExtremePixel(150));
        if (upperSide && lowerSide && upperSide.ConcavityCount(90, 512_fx, Bend::Left) == 1 &&
            lowerSide.ConcavityCount(-90, 512_fx, Bend::Left) == 1) {
            const auto upperBay = upperSide.ConcavityPixel(90, Bend::Left);
            const auto lowerBay = lowerSide.ConcavityPixel(-90, Bend::Left);
            if (upperBay && lowerBay)
                run.PushRatio(DeltaX(upperBay, lowerBay) - 665_fx, ContourWidth(topPiece));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
        const CPlace leftEnd = topPiece.ExtremePixel(165);
        run.PushFlag(FromBottom(topPiece.BoundingRect(), leftEnd) > 215_fx * (ContourHeight(topPiece) + 1_px));
    }

    if (upperLeft.SameContour(bottom) && upperLeft.SameContour(upperRight))
        PushTopBalanceAboutBay(run, upperRight);
    else
        run.PushUndefined();

    const auto hole = leftPiece.LargestChildContourInRect(run.Region(215_fx, 0_fx, 788_fx, 337_fx));
    if (!hole || ContourHeight(hole) <= 1_px) {
        run.PushUndefined();
    } else if (const CImageRect above = CImageRect::FromPoints(
                   run.PointAt(0_fx, 0_fx), CImagePoint::Make(run.ImageRect().right, hole.BoundingRect().top));
               Height(above) <= 1_px) {
        run.PushUndefined();
    } else {
        run.PushRatio(TopImbalanceAbout(run, above, hole.BoundingRect().Center()), run.Width());
    }

    const auto rightPiece = ContourOf(upperRight);
    if (ContourHeight(rightPiece) < 307_fx * run.Height() &&
        DeltaX(rightPiece.BoundingRect().TopLeft(), run.PointAt(440_fx, 0_fx)) >= 1_px)
        run.PushRatio(rightPiece.ExtentAlong(-45) - rightPiece.ExtentAlong(45), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3337, RuleA3337, 13},          {3338, RuleA3338, 9},  {3339, RuleA3339, CFeatureCount(10).But(Font::Bold, 11)},
    {3340, RuleA3340, 12},          {3341, RuleA3341, 9},  {3342, RuleA3342, 11},
    {3343, RuleA3343, 14},          {3344, RuleA3344, 14}, {3345, DistancesThenOwnRaster},
    {3346, DistancesThenOwnRaster}, {3347, RuleA3347, 8},  {3348, RuleA3348, 8},
    {3349, RuleA3349, 11},          {3350, RuleA3350, 9},  {3351, RuleA3351, 14},
    {3352, RuleA3352, 12},          {3353, RuleA3353, 14},
};

extern constexpr CDiffTable RulesA3337To3353 = Rows;

}  // namespace Draveth::Rules
