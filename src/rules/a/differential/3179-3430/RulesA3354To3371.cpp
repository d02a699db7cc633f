#include "rules/kit/DiffRun.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

namespace {

/// Whether three pixels lie on three different contours.
bool AreApart(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third) {
    return !first.SameContour(second) && !first.SameContour(third) && !second.SameContour(third);
}

/// Whether two low pieces of like length lie beside a third piece taller than half the height.
bool AreLikeLowPiecesBesideTall(const CDiffRun& run, const CConnectedContour& first, const CConnectedContour& second,
                                const CConnectedContour& tall) {
    const CFixedNumber height = run.Height();
    if (ContourHeight(tall) <= 512_fx * height || ContourHeight(second) >= 307_fx * height ||
        ContourHeight(first) >= 307_fx * height)
        return false;
    const int firstLength = first.Length();
    const int secondLength = second.Length();
    return Abs(firstLength - secondLength) < Min(firstLength, secondLength);
}

/// For a top piece apart from the pixel `apart` that is wider than two pens: the bay in its top less the arch of its
/// underside, and that arch, over its height.
void PushBaysOfTopPiece(CDiffRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                        const CContourPixel& apart) {
    if (!topRight.SameContour(topLeft) || topRight.SameContour(apart))
        return run.PushUndefined(2);
    const auto piece = ContourOf(topRight);
    if (ContourWidth(piece) <= run.PenWidth() + run.PenWidth())
        return run.PushUndefined(2);
    const auto top = Between(topLeft, topRight);
    const auto underside = Between(topRight, topLeft);
    // Never true: the stretch back between the same two pixels is there whenever the one forth is.
    if (!top || !underside)
        return run.PushUndefined(2);
    const CFixedNumber pieceHeight = ContourHeight(piece);
    run.PushRatio(top.ConcavityDepth(90, Bend::Left) - underside.ConcavityDepth(-90, Bend::Left), pieceHeight);
    run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), pieceHeight);
}

/// For a top piece apart from the bottom: whether it is twice as wide as high, the drop from its lower right to its
/// lower left and its dents over its width, and its spread along the two diagonals. A piece no wider than the pen is
/// the first reading, and then true is returned.
bool SettlesByWidePieceOrPushesIt(CDiffRun& run, const CContourPixel& first, const CContourPixel& second,
                                  const CContourPixel& bottom) {
    if (!first.SameContour(second) || first.SameContour(bottom)) {
        run.PushUndefined(4);
        return false;
    }
    const auto piece = ContourOf(first);
    run.PushFlag(piece.ContourWidth() >= 2 * piece.ContourHeight());
    const auto lowerRight = piece.ExtremePixel(20);
    const auto lowerLeft = piece.ExtremePixel(160);
    const CFixedNumber pieceWidth = ContourWidth(piece);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), pieceWidth);
    run.PushRatio(piece.HullDeviation(819_fx), pieceWidth);
    run.PushRatio(piece.ExtentAlong(45) + 1_px, piece.ExtentAlong(135) + 1_px);
    if (ContourWidth(piece) <= run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// For a top piece apart from the bottom, wider than one and a half pens: the sag of its top and the arch of its
/// underside in pens, and how much deeper the arch is than the notch of the top. Level, low bay and arch in a pen wider
/// than two pixels are the first reading, and then true is returned.
bool SettlesByArchedTopPieceOrPushesIt(CDiffRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                                       const CContourPixel& bottom) {
    if (!topRight.SameContour(topLeft) || topRight.SameContour(bottom)) {
        run.PushUndefined(3);
        return false;
    }
    const auto piece = ContourOf(topRight);
    if (ContourWidth(piece) < 1536_fx * run.PenWidth()) {
        run.PushUndefined(3);
        return false;
    }
    const auto top = Between(topLeft, topRight);
    run.PushNumber(SagRatio(top, run.PenWidth()));
    const auto underside = Between(topRight, topLeft);
    run.PushNumber(ConcavityRatio(underside, -90, run.PenWidth()));
    // Never true: the stretch back between the same two pixels is there whenever the one forth is.
    if (!top || !underside) {
        run.PushUndefined();
        return false;
    }
    run.PushRatio(underside.MaxConcavityDepth(-90) - top.MaxConcavityDepth(90), run.PenWidth());
    const auto bay = top.ConcavityPixel(90, Bend::Left);
    const auto arch = underside.ConcavityPixel(-90, Bend::Left);
    if (bay && arch && DeltaY(bay, arch) == 0_fx && run.PenWidth() > 2_px && ContourHeight(piece) >= run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// For a top piece apart from the bottom: the ratio of its two diagonal spans and whether the middle of its box is
/// ink; when there are two pieces, a hole in a piece without ink in the middle is the second reading, and ink in the
/// middle without a hole, with a long spread or a tall box, the first; then the ratio of its two diagonal extents.
/// Returns true when the pair is settled.
bool SettlesByTopPieceOfTwoOrPushesIt(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
        return false;
    }
    const auto piece = ContourOf(top);
    const auto upperLeft = piece.ExtremePixel(-140);
    const auto lowerRight = piece.ExtremePixel(40);
    const auto upperRight = piece.ExtremePixel(-40);
    const auto lowerLeft = piece.ExtremePixel(140);
    run.PushRatio(Distance(upperLeft, lowerRight) + 1_px, Distance(upperRight, lowerLeft) + 1_px);
    const bool isInkInMiddle = run.IsBlackAt(piece.OuterRect().Center());
    run.PushFlag(isInkInMiddle);
    if (run.CountContours(2_px) != 2 || piece.ContourDiameter().LengthFixed() <= 1_px) {
        run.PushUndefined();
        return false;
    }
    const int holes = piece.HoleCount(2_px);
    const CFixedNumber falling = piece.ExtentAlong(35) + 1_px;
    const CFixedNumber rising = piece.ExtentAlong(125) + 1_px;
    if (!isInkInMiddle && holes == 1) {
        run.SecondWins();
        return true;
    }
    if (isInkInMiddle && holes == 0 &&
        (falling >= 1843_fx * rising || ContourHeight(piece) / ContourWidth(piece) >= 1280_fx)) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(falling, rising);
    return false;
}

}  // namespace

// How far the lower left lies right of the bottom half's left; two low pieces of like length at the top are the first
// reading; the bays of a top piece over its height; and for one piece, the bay from the right in the top's left.
void RuleA3354(CDiffRun& run) {
    const auto topRight = run.Extreme(-60);
    const auto topLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), run.Width() - 1_px);
    if (AreApart(topRight, topLeft, lowerLeft) && AreLikeLowPieces(run, topRight, topLeft))
        return run.FirstWins();
    PushBaysOfTopPiece(run, topRight, topLeft, lowerLeft);
    if (topRight.SameContour(topLeft) && topRight.SameContour(lowerLeft)) {
        const auto upperLeft = run.Extreme(run.TopHalf(), 170);
        const auto side = Between(upperLeft, topLeft);
        if (side)
            run.PushRatio(side.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Two low pieces beside a tall bottom piece with one big hole are the first reading. For a top piece apart from the
// bottom: the big holes of the bottom piece, and the sag of the top piece's top and the dent of its underside in pens.
void RuleA3355(CDiffRun& run) {
    const auto topRight = run.Extreme(-60);
    const auto topLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const CFixedNumber height = run.Height();
    if (AreApart(topRight, topLeft, bottom)) {
        const auto rightPiece = ContourOf(topRight);
        const auto leftPiece = ContourOf(topLeft);
        const auto bottomPiece = ContourOf(bottom);
        if (ContourHeight(rightPiece) < 307_fx * height && ContourHeight(leftPiece) < 307_fx * height &&
            ContourHeight(bottomPiece) > 614_fx * height && bottomPiece.HoleCount(256_fx * height) == 1)
            return run.FirstWins();
    }
    if (topRight.SameContour(topLeft) && !topRight.SameContour(bottom)) {
        const auto bottomPiece = ContourOf(bottom);
        run.PushCount(bottomPiece.HoleCount(512_fx * ContourHeight(bottomPiece)));
        if (ContourWidth(ContourOf(topRight)) <= run.PenWidth() + run.PenWidth()) {
            run.PushUndefined(2);
        } else {
            run.PushNumber(SagRatio(Between(topLeft, topRight), run.PenWidth()));
            run.PushNumber(DentRatio(Between(topRight, topLeft), run.PenWidth()));
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// The bays from the right in the left side; two low pieces of like length at the upper left and the upper right are
// the first reading; the bay in the top when it is level, in pens; the holes of the bottom piece; and how far a hole
// of it in the upper half lies from the middle, in pens.
void RuleA3356(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), -120);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushCount(leftSide.ConcavityCount(0, 0_fx, Bend::Left));
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto bottom = run.Extreme(90);
    if (AreApart(bottom, upperLeft, upperRight) && AreLikeLowPieces(run, upperLeft, upperRight))
        return run.FirstWins();
    const auto top = Between(upperLeft, upperRight);
    if (top && DeltaY(upperRight, upperLeft) < run.PenWidth())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(ContourOf(bottom).HoleCountAll());
    run.PushPair(DistancesThenWeights);
    const auto hole = ContourOf(bottom).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    if (hole)
        run.PushRatio(Abs(DeltaX(hole.BoundingRect().Center(), run.Center())), run.PenWidth());
    else
        run.PushUndefined();
}

// The offsets of the right half's lower right from the bottom half's right, a shallow arch under the upper half in
// pens, whether a tall bottom piece has a hole, and for a bottom piece apart from the upper left, the offsets between
// the tops and the upper sides of its halves. Those four offsets and the first two all positive, with a smooth hole
// and a smooth piece, are the first reading.
void RuleA3357(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber unit = run.Width() - 1_px;
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    const CFixedNumber inward = DeltaX(bottomRight, lowerRight);
    run.PushRatio(inward, unit);
    const CFixedNumber rise = DeltaY(lowerRight, bottomRight);
    run.PushRatio(rise, unit);
    const auto middleLeft = run.Extreme(run.TopHalf(), 100);
    const auto middleRight = run.Extreme(run.TopHalf(), 80);
    const auto upperUnderside = Between(middleRight, middleLeft);
    if (upperUnderside && upperUnderside.ConcavityDepth(-90, Bend::Left) < 256_fx * run.Height())
        run.PushRatio(upperUnderside.ConcavityDepth(-90, Bend::Left), pen);
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto leftTopRight = run.Extreme(run.LeftHalf(), -60);
    const auto bottom = run.Extreme(90);
    const auto piece = ContourOf(bottom);
    const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
    if (ContourHeight(piece) <= 512_fx * run.Height())
        run.PushUndefined();
    else
        run.PushFlag(hole.HasContour());
    if (!leftTop.SameContour(bottom) && !leftTopRight.SameContour(bottom)) {
        const CImageRect box = piece.BoundingRect();
        const CPlace rightTop = piece.ExtremePixelInRect(-80, box.RightHalf());
        const CPlace rightUpper = piece.ExtremePixelInRect(-10, box.TopHalf());
        const CPlace leftTopOfPiece = piece.ExtremePixelInRect(-100, box.LeftHalf());
        const CPlace leftUpper = piece.ExtremePixelInRect(-170, box.TopHalf());
        const CFixedNumber rightReach = DeltaX(rightUpper, rightTop);
        const CFixedNumber rightDrop = DeltaY(rightUpper, rightTop);
        const CFixedNumber leftReach = DeltaX(leftTopOfPiece, leftUpper);
        const CFixedNumber leftDrop = DeltaY(leftUpper, leftTopOfPiece);
        run.PushRatio(rightReach, unit);
        run.PushRatio(rightDrop, unit);
        run.PushRatio(leftReach, unit);
        run.PushRatio(leftDrop, unit);
        if (hole && hole.HullDeviation() == 0_fx && rightReach > 0_fx && rightDrop > 0_fx && leftReach > 0_fx &&
            leftDrop > 0_fx && inward > 0_fx && rise > 0_fx && piece.HullDeviation() < 1_px)
            return run.FirstWins();
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

// The pieces larger than two pixels.
void RuleA3358(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.CountContours(2_px));
}

// Unless the bottom piece or the piece at the lower right is nearly as tall as the character: how far the bottom
// half's lower left lies right of the bottom piece's top, and how far the lower right piece's top lies right of its
// bottom half's lower right, in pens.
void RuleA3359(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto bottomPiece = run.ContourAt(90);
    const auto rightPiece = run.ContourAt(70);
    const CFixedNumber limit = 890_fx * run.Height();
    if (ContourHeight(bottomPiece) >= limit || ContourHeight(rightPiece) >= limit)
        return run.PushUndefined(2);
    const auto bottomLeft = run.Extreme(bottomPiece.BoundingRect().BottomHalf(), 165);
    const auto bottomTop = bottomPiece.ExtremePixel(-100);
    run.PushRatio(DeltaX(bottomLeft, bottomTop), run.PenWidth());
    const auto rightLower = run.Extreme(rightPiece.BoundingRect().BottomHalf(), 35);
    const auto rightTop = rightPiece.ExtremePixel(-80);
    run.PushRatio(DeltaX(rightTop, rightLower), run.PenWidth());
}

// The width of the top; three separate pieces are the first reading, where with three pieces the top is that of the
// pieces above the bottom one; the sag and the arches of a top piece in pens, which can settle it; a hole's distance
// from the top's lowest point and the tip of the top, the bay in the lower left and whether there is a high hole.
void RuleA3360(CDiffRun& run) {
    auto topRight = run.Extreme(-60);
    auto topLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (run.CountContours(0_fx) == 3) {
        // Never false: with two pieces or more there is one besides this one.
        if (const auto others = ContoursWithoutContourOf(ContourOf(bottom))) {
            topRight = others.ExtremePixel(-60);
            topLeft = others.ExtremePixel(-120);
        }
    }
    const auto nearRight = run.Extreme(-80);
    const auto nearLeft = run.Extreme(-100);
    const auto top = Between(nearLeft, nearRight);
    // Never false, `BoxWidth(top) > 0_fx`: two extremes that both point upwards are one pixel only when the stretch
    // between them is not there, and are otherwise in two columns, the higher pixel of a column reaching further.
    if (top && BoxWidth(top) > 0_fx)
        run.PushRatio(DeltaX(nearRight, nearLeft), run.Width());
    else
        run.PushUndefined();
    if (AreApart(topRight, topLeft, bottom))
        return run.FirstWins();
    if (SettlesByArchedTopPieceOrPushesIt(run, topRight, topLeft, bottom))
        return;
    run.PushPair(DistancesThenWeights);
    const auto wideRight = run.Extreme(-70);
    const auto wideLeft = run.Extreme(-100);
    const auto wideTop = Between(wideLeft, wideRight);
    const auto hole = ContourOf(bottom).LargestChildContourInRect(run.ImageRect());
    if (hole && wideTop) {
        run.PushRatio(hole.DistanceToPoint(CPlace(wideTop.ExtremePixel(90))), run.PenWidth());
        run.PushRatio(wideTop.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto leftUpper = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -120);
    const auto leftEnd = run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -175);
    const auto leftSide = Between(leftEnd, leftUpper);
    if (leftSide && leftSide.ConcavityPixel(0, Bend::Left))
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushFlag(ContourOf(bottom).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 358_fx)).HasContour());
}

// Two low pieces of like length at the top are the first reading; the bays of a top piece over its height; and for
// one piece, how wide the bay in the top opens, in the top's widths.
void RuleA3361(CDiffRun& run) {
    const auto topRight = run.Extreme(-60);
    const auto topLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (AreApart(topRight, topLeft, bottom) && AreLikeLowPieces(run, topRight, topLeft))
        return run.FirstWins();
    PushBaysOfTopPiece(run, topRight, topLeft, bottom);
    if (topRight.SameContour(topLeft) && topRight.SameContour(bottom)) {
        const auto top = Between(topLeft, topRight);
        if (top)
            run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Left)), BoxWidth(top) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A tall piece at the top apart from the bottom, which can settle the pair; then how far the upper left and the
// upper left of the top strip lie inside the left.
void RuleA3363(CDiffRun& run) {
    const auto top = run.Extreme(-95);
    const auto bottom = run.Extreme(90);
    if (SettlesByTallTopPieceOrPushesIt(run, top, bottom))
        return;
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-100)), run.Width());
    if (const auto stripLeft = run.Extreme(run.Rows(0_fx, 153_fx), 100))
        run.PushRatio(FromLeft(run.ImageRect(), stripLeft), run.Width());
    else
        run.PushUndefined();
}

// How far the right half's top lies right of the left half's and the bay between them in pens; two low pieces of like
// length beside a tall one, the first lower than the second's bottom, are the second reading; a wide top piece, which
// can settle the pair; and the pieces larger than two pixels.
void RuleA3364(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width() - 1_px);
    run.PushNumber(BayRatio(Between(leftTop, rightTop), 90, pen));
    if (AreApart(rightTop, leftTop, bottom)) {
        const auto rightPiece = ContourOf(rightTop);
        const auto leftPiece = ContourOf(leftTop);
        const auto bottomPiece = ContourOf(bottom);
        if (AreLikeLowPiecesBesideTall(run, rightPiece, leftPiece, bottomPiece) &&
            DeltaY(rightPiece.OuterRect().Center(), leftPiece.ExtremePixel(90)) < 0_fx)
            return run.SecondWins();
    }
    if (SettlesByWidePieceOrPushesIt(run, rightTop, leftTop, bottom))
        return;
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The tip of the piece at the lower right pointing right when it has a tall hole, and its distance from the lower
// right corner, in pens; for a piece below the top with a hole taller than three pixels, its distances from three
// corners of its box in the hole's widths and how far its upper right lies inside the box.
void RuleA3366(CDiffRun& run) {
    run.PushPair(WithoutContour(WeightsThenDistances));
    const auto piece = run.ContourAt(70);
    const CFixedNumber height = run.Height();
    const auto upperRight = piece.ExtremePixelInRect(55, run.Region(512_fx, 0_fx, 1024_fx, 512_fx));
    const auto top = piece.ExtremePixel(-100);
    const auto rightSide = Between(top, upperRight);
    const auto hole = piece.LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > 358_fx * height && rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(piece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    const CImageRect box = piece.BoundingRect();
    if (Pixels(box.top - run.ImageRect().top) > 102_fx * height && hole && ContourHeight(hole) > 3_px) {
        const CFixedNumber holeWidth = ContourWidth(hole);
        run.PushRatio(DistanceToBoxPoint(piece, 0_fx, 0_fx), holeWidth);
        run.PushRatio(DistanceToBoxPoint(piece, 0_fx, 1024_fx), holeWidth);
        run.PushRatio(DistanceToBoxPoint(piece, 1024_fx, 1024_fx), holeWidth);
        const auto upperRightOfBox = piece.ExtremePixelInRect(50, box.SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
        run.PushRatio(FromRight(box, upperRightOfBox), 1_px);
    } else {
        run.PushUndefined(4);
    }
}

// How far the top lies right of the middle, and the direction of the longest span of a top piece apart from the bottom.
void RuleA3367(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(top, run.Center()), run.Width());
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else if (const auto piece = ContourOf(top); Pixels(piece.OuterRect().Diagonal().Length()) > 3_px) {
        run.PushCount(piece.ContourDiameter().Direction());
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The spans and the ink in the middle of a top piece apart from the bottom, which with two pieces can settle the pair.
void RuleA3368(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (SettlesByTopPieceOfTwoOrPushesIt(run, top, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// The bay between the tops of the left and the right half in pens and how much lower the right one lies; two low
// pieces of like length beside a tall one, the second's middle above the first's bottom, are the second reading; a
// wide top piece, which can settle the pair; and the pieces larger than a pixel.
void RuleA3369(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    run.PushNumber(BayRatio(Between(leftTop, rightTop), 90, pen));
    run.PushRatio(DeltaY(rightTop, leftTop), run.Width() - 1_px);
    if (AreApart(leftTop, rightTop, bottom)) {
        const auto leftPiece = ContourOf(leftTop);
        const auto rightPiece = ContourOf(rightTop);
        const auto bottomPiece = ContourOf(bottom);
        if (AreLikeLowPiecesBesideTall(run, leftPiece, rightPiece, bottomPiece) &&
            DeltaY(rightPiece.BoundingRect().Center(), leftPiece.ExtremePixel(90)) < 0_fx)
            return run.SecondWins();
    }
    if (SettlesByWidePieceOrPushesIt(run, leftTop, rightTop, bottom))
        return;
    run.PushCount(run.CountContours(1_px));
    run.PushPair(DistancesThenWeights);
}

// For a low top piece more than a pixel high and wide: how low its right end lies and how far in its upper right lies.
void RuleA3370(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto piece = run.ContourAt(-90);
    if (ContourHeight(piece) >= 358_fx * run.Height() || ContourHeight(piece) <= 1_px || ContourWidth(piece) <= 1_px)
        return run.PushUndefined(2);
    const CImageRect box = piece.BoundingRect();
    run.PushRatio(FromTop(box, piece.ExtremePixel(10)), ContourHeight(piece));
    run.PushRatio(FromRight(box, piece.ExtremePixel(-75)), ContourWidth(piece));
}

// For a low top piece more than a pixel high: how low its left end and its right end lie; then where the top lies
// inside the ink's left.
void RuleA3371(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto piece = run.ContourAt(-90);
    if (ContourHeight(piece) >= 358_fx * run.Height() || ContourHeight(piece) <= 1_px) {
        run.PushUndefined(2);
    } else {
        const CImageRect box = piece.BoundingRect();
        const CFixedNumber pieceHeight = ContourHeight(piece);
        run.PushRatio(FromTop(box, piece.ExtremePixel(165)), pieceHeight);
        run.PushRatio(FromTop(box, piece.ExtremePixel(-5)), pieceHeight);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-80)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {3354, RuleA3354, 11},        {3355, RuleA3355, 10}, {3356, RuleA3356, 11}, {3357, RuleA3357, 15},
    {3358, RuleA3358, 8},         {3359, RuleA3359, 9},  {3360, RuleA3360, 15}, {3361, RuleA3361, 10},
    {3362, DistancesThenWeights}, {3363, RuleA3363, 13}, {3364, RuleA3364, 14}, {3365, DistancesThenWeights},
    {3366, RuleA3366, 11},        {3367, RuleA3367, 6},  {3368, RuleA3368, 10}, {3369, RuleA3369, 14},
    {3370, RuleA3370, 9},         {3371, RuleA3371, 10},
};

extern constexpr CDiffTable RulesA3354To3371 = Rows;

}  // namespace Draveth::Rules
