#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

CImageRect TopStrip(const CDiffRun& run, CFixedNumber depth) {
    const CImageRect rect = run.ImageRect();
    return CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(depth));
}

CUpperCorners UpperCornersOf(const CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto left = run.Extreme(-135);
    const auto right = run.Extreme(-45);
    return {.bottom = bottom, .left = left, .right = right, .top = Between(left, right)};
}

void PushPieceSize(CDiffRun& run, const CConnectedContour& piece) {
    run.PushRatio(ContourHeight(piece), run.PenWidth());
    run.PushRatio(ContourHeight(piece), ContourWidth(piece));
}

CUpperPiece PushUpperPieceSize(CDiffRun& run, const CContourPixel& upperLeft) {
    CUpperPiece upper{ContourOf(upperLeft)};
    PushPieceSize(run, upper.piece);
    upper.lowerRightCorner = upper.piece.ExtremePixel(40);
    upper.lowerLeftCorner = upper.piece.ExtremePixel(135);
    upper.lowerSide = Between(upper.lowerRightCorner, upper.lowerLeftCorner);
    return upper;
}

void PushBaysAroundMiddle(CDiffRun& run, const CConnectedContour& piece, const CSingleContourPart& lowerSide,
                          const CSingleContourPart& upperSide) {
    // Never true for !upperSide: both callers take it between the same two corners as lowerSide, the other way round.
    if (!lowerSide || !upperSide)
        return run.PushUndefined(3);
    const auto lowerBay = lowerSide.ConcavityPixel(-90, Bend::Left);
    const auto upperBay = upperSide.ConcavityPixel(90, Bend::Left);
    const CImageRect box = piece.BoundingRect();
    const int middle = (box.left + box.right) / 2;
    Check(middle != CImagePoint::UndefinedX);
    if (lowerBay)
        run.PushRatio(Pixels(middle - CPlace(lowerBay).X()), ContourWidth(piece));
    else
        run.PushUndefined();
    if (upperBay)
        run.PushRatio(Pixels(CPlace(upperBay).X() - middle), ContourWidth(piece));
    else
        run.PushUndefined();
    if (lowerBay && upperBay)
        run.PushRatio(DeltaX(upperBay, lowerBay), ContourWidth(piece));
    else
        run.PushUndefined();
}

void PushUpperPieceWithBothSides(CDiffRun& run, bool leanAloneSettles) {
    const CFixedNumber pen = run.PenWidth();
    const CUpperCorners corners = UpperCornersOf(run);
    const auto upperLeft = corners.left;
    const auto upperRight = corners.right;
    if (corners.top) {
        run.PushRatio(corners.top.MaxConcavityDepth(90), BoxWidth(corners.top) + 1_px);
        run.PushRatio(DeltaY(upperLeft, upperRight), pen);
    } else {
        run.PushUndefined(2);
    }
    if (!corners.AreOnUpperPiece()) {
        run.PushUndefined(12);
        return run.PushPair(DistancesThenWeights);
    }
    const auto [piece, lowerRightCorner, lowerLeftCorner, lowerSide] = PushUpperPieceSize(run, upperLeft);
    if (lowerSide) {
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), ContourHeight(piece));
        run.PushRatio(lowerSide.HullDeviation(Bend::Right), ContourWidth(piece));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaY(upperLeft, lowerRightCorner), pen);
    const auto upperSide = Between(lowerLeftCorner, lowerRightCorner);
    if (upperSide) {
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), ContourHeight(piece));
        run.PushRatio(upperSide.HullDeviation(Bend::Right), ContourWidth(piece));
    } else {
        run.PushUndefined(2);
    }
    PushBaysAroundMiddle(run, piece, lowerSide, upperSide);
    const CPieceEnds ends = EndsOf(piece);
    const auto betweenLowerEnds = Between(ends.lowerRight, ends.lowerLeft);
    const auto betweenUpperEnds = Between(ends.upperLeft, ends.upperRight);
    if (LeansRight(ends) &&
        (leanAloneSettles || (betweenLowerEnds && betweenLowerEnds.ConcavityDepth(-90, Bend::Left) > 0_fx) ||
         (betweenUpperEnds && betweenUpperEnds.ConcavityDepth(90, Bend::Left) > 0_fx)))
        return run.FirstWins();
    PushLean(run, ends);
    run.PushPair(DistancesThenWeights);
}

void PushUpperPieceWithLowerSide(CDiffRun& run, bool leanAloneSettles) {
    const CFixedNumber pen = run.PenWidth();
    const CUpperCorners corners = UpperCornersOf(run);
    const auto upperLeft = corners.left;
    const auto upperRight = corners.right;
    if (corners.top) {
        run.PushRatio(corners.top.MaxConcavityDepth(90), pen);
        run.PushRatio(DeltaY(upperLeft, upperRight), pen);
    } else {
        run.PushUndefined(2);
    }
    if (!corners.AreOnUpperPiece()) {
        run.PushUndefined(7);
        return run.PushPair(DistancesThenWeights);
    }
    const auto [piece, lowerRightCorner, lowerLeftCorner, lowerSide] = PushUpperPieceSize(run, upperLeft);
    if (lowerSide)
        run.PushRatio(lowerSide.MaxConcavityDepth(-90), ContourWidth(piece));
    else
        run.PushUndefined();
    if (lowerSide)
        run.PushRatio(lowerSide.HullDeviation(Bend::Right), ContourWidth(piece));
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(upperLeft, lowerRightCorner), pen);
    const CPieceEnds ends = EndsOf(piece);
    if (LeansRight(ends) && (leanAloneSettles || (lowerSide && lowerSide.ChordDeviationPos() > 0_fx)))
        return run.FirstWins();
    PushLean(run, ends);
    run.PushPair(DistancesThenWeights);
}

void SettleByUpperPieceBays(CDiffRun& run, bool emptiesWithoutUpperPiece) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const int pieces = run.CountContours(2_px);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && pieces == 3)
        return run.SecondWins();
    if (!upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom) || pieces != 2) {
        if (emptiesWithoutUpperPiece)
            run.NoScore();
        return;
    }
    const int boldness = run.IsBold() ? 2 : 1;
    const auto upperPiece = ContourOf(upperLeft);
    const auto left = upperPiece.ExtremePixel(170);
    const auto right = upperPiece.ExtremePixel(-10);
    const auto upperSide = Between(left, right);
    const auto lowerSide = Between(right, left);
    // Never true for lowerSide: the stretch back between the same two pixels is defined just when upperSide is.
    if (!upperSide || !lowerSide)
        return;
    if (upperSide.ConcavityDepth(0, Bend::Right) > Pixels(boldness) ||
        lowerSide.ConcavityDepth(180, Bend::Right) > Pixels(boldness))
        return run.SecondWins();
    const auto upperBay = upperSide.ConcavityPixel(90, Bend::Left);
    const auto lowerBay = lowerSide.ConcavityPixel(-90, Bend::Left);
    if (!upperBay)
        return;
    if (lowerBay && DeltaX(upperBay, lowerBay) > run.PenWidth() &&
        ContourWidth(upperPiece) > 2560_fx * ContourHeight(upperPiece))
        return run.FirstWins();
    if (lowerBay && DeltaY(upperBay, lowerBay) > 1_px)
        return run.FirstWins();
}

bool SettlesByTopPieceBays(CDiffRun& run, const CConnectedContour& topPiece) {
    const auto left = topPiece.ExtremePixel(180);
    const auto right = topPiece.ExtremePixel(0);
    const auto upperSide = Between(left, right);
    const auto lowerSide = Between(right, left);
    // Never true for lowerSide: the stretch back between the same two pixels is defined just when upperSide is.
    if (!upperSide || !lowerSide)
        return false;
    const auto upperBay = upperSide.ConcavityPixel(90, Bend::Left);
    const auto lowerBay = lowerSide.ConcavityPixel(-90, Bend::Left);
    if (upperBay && lowerBay && upperSide.ConcavityDepth(90, Bend::Left) > 1_px &&
        lowerSide.ConcavityDepth(-90, Bend::Left) > 1_px && DeltaX(upperBay, lowerBay) > 1_px) {
        run.FirstWins();
        return true;
    }
    if (upperSide.ConcavityDepth(90, Bend::Left) > 2_px && lowerSide.ConcavityDepth(-90, Bend::Left) == 0_fx) {
        const CImageRect box = topPiece.BoundingRect();
        const int middle = (box.left + box.right) / 2;
        Check(middle != CImagePoint::UndefinedX);
        if (Pixels(CPlace(upperBay).X() - middle) <= 2_px) {
            run.SecondWins();
            return true;
        }
    }
    return false;
}

void PushLowerRightCorner(CDiffRun& run) {
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(rightBottom, bottomRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(bottomRight, rightBottom), run.Width() - 1_px);
}

void PushTopSag(CDiffRun& run) {
    if (const auto top = Between(run.Extreme(-120), run.Extreme(-60)))
        run.PushRatio(top.ChordDeviationPos(), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
}

void PushReachBelowLine(CDiffRun& run) {
    run.PushRatio(Pixels(run.ImageRect().bottom - run.BaseRow()), run.Height());
}

bool SettlesByBottomPieceSides(CDiffRun& run, CBottomPieceSides& sides) {
    const auto bottomPiece = ContourOf(run.Extreme(90));
    const CImageRect outer = bottomPiece.OuterRect();
    const auto upperLeftHit = run.Hit(outer.LeftSide().PointAt(256_fx), 0);
    const auto upperRightHit = run.Hit(outer.RightSide().PointAt(256_fx), 180);
    const auto lowerLeftHit = run.Hit(outer.LeftSide().PointAt(921_fx), 0);
    const auto lowerRightHit = run.Hit(outer.RightSide().PointAt(921_fx), 180);
    const auto leftSide = Between(lowerLeftHit, upperLeftHit);
    const auto rightSide = Between(upperRightHit, lowerRightHit);
    sides = {.left = leftSide, .right = rightSide};
    const CImageRect rect = run.ImageRect();
    if (leftSide && rightSide && rightSide.ConcavityDepth(180, Bend::Left) < 512_fx * run.Width() &&
        leftSide.ConcavityDepth(0, Bend::Left) < 512_fx * run.Width() &&
        FromLeft(rect, leftSide.ExtremePixel(180)) < run.PenWidth() &&
        FromRight(rect, rightSide.ExtremePixel(0)) < run.PenWidth()) {
        if (rightSide.ChordDeviationPos() == 0_fx) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(leftSide.ChordDeviationPos() - rightSide.ChordDeviationPos(), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto pieceTop = Between(bottomPiece.ExtremePixelInRect(-120, outer.LeftHalf()),
                                  bottomPiece.ExtremePixelInRect(-60, outer.RightHalf()));
    if (pieceTop) {
        const auto topBottom = pieceTop.ExtremePixel(90);
        const CImagePoint baseMiddle = Segment(bottomPiece.ExtremePixelInRect(100, outer.BottomHalf()),
                                               bottomPiece.ExtremePixelInRect(80, outer.BottomHalf()))
                                           .PointAt(512_fx);
        run.PushRatio(DeltaX(topBottom, baseMiddle), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    PushReachBelowLine(run);
    return false;
}

void PushExtentRatio(CDiffRun& run, const CConnectedContour& piece, int along, int across) {
    run.PushRatio(piece.ExtentAlong(along) + 1_px, piece.ExtentAlong(across) + 1_px);
}

CPieceSides SidesOf(const CConnectedContour& piece) {
    const auto left = piece.ExtremePixel(180);
    const auto right = piece.ExtremePixel(0);
    return {.upper = Between(left, right), .lower = Between(right, left)};
}

CPieceEnds EndsOf(const CConnectedContour& piece) {
    const CImageRect box = piece.BoundingRect();
    return {
        .lowerRight = piece.ExtremePixelInRect(60, box.RightHalf()),
        .lowerLeft = piece.ExtremePixelInRect(120, box.LeftHalf()),
        .upperRight = piece.ExtremePixelInRect(-60, box.RightHalf()),
        .upperLeft = piece.ExtremePixelInRect(-120, box.LeftHalf()),
    };
}

bool LeansRight(const CPieceEnds& ends) {
    return DeltaX(ends.upperRight, ends.lowerRight) > 0_fx && DeltaX(ends.upperLeft, ends.lowerLeft) > 0_fx;
}

void PushLean(CDiffRun& run, const CPieceEnds& ends) {
    run.PushRatio(DeltaX(ends.upperRight, ends.lowerRight), run.PenWidth());
    run.PushRatio(DeltaX(ends.upperLeft, ends.lowerLeft), run.PenWidth());
}

}  // namespace Draveth::Rules
