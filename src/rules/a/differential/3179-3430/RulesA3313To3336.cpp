#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3307;
DiffRule RuleB1404;

namespace {

/// Whether no two of the pixels lie on one piece.
bool OnThreePieces(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third) {
    return !first.SameContour(second) && !first.SameContour(third) && !second.SameContour(third);
}

/// Whether the pieces of an upper right and an upper left pixel are both low, the first right of the middle and the
/// second left of it, and there are three pieces larger than a size.
bool AreLowPiecesEitherSide(const CDiffRun& run, const CConnectedContour& right, const CConnectedContour& left,
                            CFixedNumber pieceSize) {
    return run.IsLower(right, 307_fx) && run.IsLower(left, 307_fx) &&
           DeltaX(right.OuterRect().Center(), run.Center()) > 0_px &&
           DeltaX(run.Center(), left.OuterRect().Center()) > 0_px && run.CountContours(pieceSize) == 3;
}

/// The slant between the upper ends of a piece.
void PushTopSlant(CDiffRun& run, const CConnectedContour& piece) {
    run.PushDirection(piece.ExtremePixel(-170), piece.ExtremePixel(-10));
}

/// For a low top piece: its dips from below and from above, added in its heights and each in the character's; how far
/// the deepest points lie off its middle, and how far the upper one lies from the underside. Six features.
void PushLowTopPieceDips(CDiffRun& run, const CConnectedContour& piece) {
    const auto right = piece.ExtremePixel(10);
    const auto left = piece.ExtremePixel(170);
    const auto underside = Between(left, right);
    const auto upperSide = Between(right, left);
    // Never true: the stretch back between the same two pixels is there whenever the one forth is.
    if (!underside || !upperSide || !run.IsLower(piece, 409_fx) || ContourHeight(piece) <= 1_px)
        return run.PushUndefined(6);
    const CFixedNumber height = ContourHeight(piece);
    const CFixedNumber fromBelow = upperSide.ConcavityDepth(-90, Bend::Left);
    const CFixedNumber fromAbove = underside.ConcavityDepth(90, Bend::Left);
    run.PushRatio(fromBelow + fromAbove, height);
    run.PushRatio(fromAbove, run.Height());
    run.PushRatio(fromBelow, run.Height());
    const CFixedNumber width = Max(ContourWidth(piece), 1_px);
    const CImagePoint middle = piece.BoundingRect().Center();
    if (const auto upperDip = upperSide.ConcavityPixel(-90, Bend::Left)) {
        run.PushRatio(Abs(DeltaX(upperDip, middle)), width);
        run.PushRatio(underside.DistanceToPoint(upperDip.Point()), height);
    } else {
        run.PushUndefined(2);
    }
    if (const auto lowerDip = underside.ConcavityPixel(90, Bend::Left))
        run.PushRatio(Abs(DeltaX(lowerDip, middle)), width);
    else
        run.PushUndefined();
}

}  // namespace

// For a low top piece, its bays from above and from below in its top and underside; how far apart the top's ends
// lie, and whether the top piece has a hole in the upper half.
void RuleA3313(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CConnectedContour top = run.ContourAt(-90);
    const auto upperSide = Between(top.ExtremePixel(-165), top.ExtremePixel(-5));
    const auto underside = Between(top.ExtremePixel(10), top.ExtremePixel(165));
    if (!run.IsLower(top, 358_fx) || !upperSide || !underside) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), ContourHeight(top));
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), ContourHeight(top));
    }
    run.PushRatio(DeltaX(run.Extreme(-75), run.Extreme(-110)), run.Width());
    run.PushFlag(top.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx)).HasContour());
}

// How much longer the tip pointing left is than the one pointing right in the stroke that a ray from the left meets
// low down.
void RuleA3314(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto hit = run.Hit(ray);
    const auto exit = run.Exit(ray);
    if (const auto stroke = Between(exit, hit))
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For a top piece apart from the bottom one, its height against the bottom piece's and against the whole.
void RuleA3315(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber topHeight = ContourHeight(ContourOf(top)) + 1_px;
        run.PushRatio(topHeight, ContourHeight(ContourOf(bottom)) + 1_px);
        run.PushRatio(topHeight, run.Height());
    }
    run.PushPair(DistancesThenWeights);
}

// The height of the piece at the top of the left part.
void RuleA3317(CDiffRun& run) {
    run.PushPair(Distances + OwnRasterWeights);
    const CConnectedContour piece = ContourOf(run.Extreme(run.Columns(0_fx, 512_fx), -110));
    run.PushRatio(ContourHeight(piece), run.Height());
}

// The height of the top piece, whether the bottom piece has no hole, the bay from above in a wide top and how far its
// deepest point lies off the middle, and the width in pens of the bay opening to the left in the lower left.
void RuleA3318(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(ContourHeight(run.ContourAt(-90)), run.Height());
    run.PushFlag(run.ContourAt(90).HoleCount(1_px) == 0);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxWidth(top) > 307_fx * run.Width()) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
        if (const auto bay = top.ConcavityPixel(90, Bend::Left))
            run.PushRatio(Abs(DeltaX(bay, run.Center())), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto lowerLeft = Between(run.Extreme(run.Columns(0_fx, 358_fx), 50),
                                   run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -110));
    if (lowerLeft)
        run.PushRatio(Pixels(lowerLeft.ConcavityOpening(180, Bend::Right)), run.PenWidth());
    else
        run.PushUndefined();
}

// Which of the upper right, the upper left and the bottom lie on one piece.
void RuleA3319(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    run.PushFlag(upperRight.SameContour(upperLeft));
    run.PushFlag(upperRight.SameContour(bottom));
    run.PushFlag(upperLeft.SameContour(bottom));
    run.PushPair(Weights);
}

// The aspect ratio, and the strokes crossed along the middle row. Module B's rule of slot 1405 measures the same.
void RuleA3321(CDiffRun& run) {
    run.PushRatio(run.Width(), run.Height());
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(Weights);
}

// How far apart the top's ends lie, the slant of the top of an upper right piece apart from the bottom where there
// are two pieces, and the number of pieces. Low pieces at the upper right and left, apart from each other and from
// the bottom, are the first reading.
void RuleA3322(CDiffRun& run) {
    const auto upperRight = run.Extreme(-70);
    const auto upperLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width() - 1_px);
    if (OnThreePieces(upperRight, upperLeft, bottom) &&
        AreLowPiecesEitherSide(run, ContourOf(upperRight), ContourOf(upperLeft), 1_px))
        return run.FirstWins();
    if (run.CountContours(1_px) == 2 && !upperRight.SameContour(bottom))
        PushTopSlant(run, ContourOf(upperRight));
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(1_px));
    run.PushPair(DistancesThenWeights);
}

// Outside italics, how much lower the right half's top lies than the left half's; the slant of the top of a piece
// holding both, apart from the bottom, where there are two pieces; and the number of pieces. Low pieces at the tops of
// the halves, apart from each other and from the bottom, are the first reading.
void RuleA3323(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    if (!run.IsItalic())
        run.PushRatio(DeltaY(rightTop, leftTop), run.Width());
    const auto bottom = run.Extreme(90);
    if (OnThreePieces(rightTop, leftTop, bottom) &&
        AreLowPiecesEitherSide(run, ContourOf(rightTop), ContourOf(leftTop), 2_px))
        return run.FirstWins();
    if (run.CountContours(2_px) == 2 && !rightTop.SameContour(bottom) && rightTop.SameContour(leftTop))
        PushTopSlant(run, ContourOf(rightTop));
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// For one piece at the tops of both halves, how far apart those tops lie in pens, and its proportions where it is
// apart from the bottom. Two low pieces of two pixels or more at the tops of the halves, apart from each other and
// from the bottom, are the first reading.
void RuleA3324(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto bottom = run.Extreme(90);
    const CConnectedContour rightPiece = ContourOf(rightTop);
    if (OnThreePieces(rightTop, leftTop, bottom) && ContourHeight(rightPiece) >= 2_px &&
        run.IsLower(rightPiece, 307_fx)) {
        if (const CConnectedContour leftPiece = ContourOf(leftTop);
            ContourHeight(leftPiece) >= 2_px && run.IsLower(leftPiece, 307_fx))
            return run.FirstWins();
    }
    if (rightTop.SameContour(leftTop))
        run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    else
        run.PushUndefined();
    if (rightTop.SameContour(leftTop) && !rightTop.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(rightTop);
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// For a low top piece holding both upper ends, apart from the bottom: the dips from above and below in its top and
// underside, how far their deepest points lie off its middle, and how far the dip from above lies from the underside;
// the sag of a top that runs round the whole character, and how far the bay from above in the top lies off the middle.
// Upper ends on different pieces are the first reading.
void RuleA3325(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    // Never true: here the upper ends lie on different pieces and the right one lies on the bottom's, so the left does
    // not.
    if (!upperRight.SameContour(upperLeft) && !(upperRight.SameContour(bottom) && upperLeft.SameContour(bottom)))
        return run.FirstWins();
    if (!upperRight.SameContour(upperLeft) || upperRight.SameContour(bottom))
        run.PushUndefined(6);
    else
        PushLowTopPieceDips(run, ContourOf(upperRight));
    // Never false: past the check above both upper ends lie on one piece, so the left lies on the bottom's with the
    // right.
    if (upperRight.SameContour(bottom) && upperLeft.SameContour(bottom)) {
        if (const auto top = Between(upperLeft, upperRight))
            run.PushRatio(top.ChordDeviationPos(), BoxWidth(top) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto top = Between(run.Extreme(-120), run.Extreme(-70));
    const CContourPixel bay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (top && bay)
        run.PushRatio(Abs(DeltaX(bay, run.Center())), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the right side and the top are stretches of one piece, and how far the bay from above in the top lies right
// of the ink's centre in the middle band.
void RuleA3326(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(Between(run.Extreme(-95), run.Extreme(95)).HasContour());
    const auto top = Between(run.Extreme(-95), run.Extreme(-85));
    run.PushFlag(top.HasContour());
    const CImagePoint inkCentre = run.InkCentre(run.Region(0_fx, 307_fx, 1024_fx, 768_fx));
    const CContourPixel bay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    // Never false: without ink in the band its ink centre is the middle of the band's share of the frame, a point all
    // the same.
    if (top && bay && inkCentre.IsDefined())
        run.PushRatio(DeltaX(bay, inkCentre), 1_px);
    else
        run.PushUndefined();
}

// How far the bottom lies below the base line. Low pieces at the upper right and left over a tall bottom, all apart,
// are the first reading; a tall piece holding both upper ends over a low bottom apart from it the second.
void RuleA3327(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height() - 1_px);
    if (OnThreePieces(upperRight, upperLeft, bottom)) {
        const CConnectedContour rightPiece = ContourOf(upperRight);
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour bottomPiece = ContourOf(bottom);
        if (run.IsLower(rightPiece, 337_fx) && run.IsLower(leftPiece, 337_fx) && run.IsTaller(bottomPiece, 512_fx))
            return run.FirstWins();
    }
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        if (run.IsTaller(ContourOf(upperRight), 512_fx) && run.IsLower(ContourOf(bottom), 409_fx))
            return run.SecondWins();
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the upper right, the upper left and the bottom lie on three pieces.
void RuleA3328(CDiffRun& run) {
    run.PushFlag(OnThreePieces(run.Extreme(-60), run.Extreme(-120), run.Extreme(90)));
    run.PushPair(Weights);
}

// Outside bold type, the number of pieces. Two low marks of like size either side of the middle, above a piece that
// starts no higher than their bottoms, are the first reading; four pieces with the top apart from the others the
// second.
void RuleA3329(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    const auto upperRight = run.Extreme(-45);
    const auto upperLeft = run.Extreme(-135);
    const auto bottom = run.Extreme(90);
    const auto top = run.Extreme(-90);
    if (OnThreePieces(upperRight, upperLeft, bottom)) {
        const CConnectedContour rightMark = ContourOf(upperRight);
        const CConnectedContour leftMark = ContourOf(upperLeft);
        const CConnectedContour body = ContourOf(bottom);
        if (AreLowPiecesEitherSide(run, rightMark, leftMark, 2_px)) {
            const auto bodyTop = body.ExtremePixel(-90);
            if (DeltaY(bodyTop, rightMark.ExtremePixel(90)) >= 0_px &&
                DeltaY(bodyTop, leftMark.ExtremePixel(90)) >= 0_px) {
                const int rightSize = rightMark.OuterRect().Diagonal().Length();
                const int leftSize = leftMark.OuterRect().Diagonal().Length();
                if (Pixels(Abs(rightSize - leftSize)) < 512_fx * Pixels(Min(rightSize, leftSize)))
                    return run.FirstWins();
            }
        }
    }
    if (run.CountContours(3_px) == 4 && !upperRight.SameContour(top) && !upperLeft.SameContour(top) &&
        !bottom.SameContour(top))
        return run.SecondWins();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesPairDistanceThenWeights);
}

// Whether there are three pieces; whether the pieces at the top and the upper right are narrow and apart, and how
// far apart; for a wide low top piece its width in its own pens and its reach to its box's lower right; for a wide
// top stretch its crookedness, bay from above, length and where that bay lies; where the dip from below in the
// underside of a wide low top piece lies and whether it lies left of that bay; whether the bottom piece has a hole in
// the top band. A dip from below that lies no more than a pixel right of the bay above is the first reading.
void RuleA3330(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushFlag(run.CountContours(3_px) == 3);
    const auto top = run.Extreme(-97);
    const auto upperRight = run.Extreme(-70);
    const CConnectedContour topPiece = ContourOf(top);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    const CFixedNumber narrow = 563_fx * run.Width();
    run.PushFlag(ContourWidth(topPiece) < narrow);
    run.PushFlag(ContourWidth(rightPiece) < narrow);
    run.PushFlag(!top.SameContour(upperRight));
    const CFixedNumber topPen = run.PenWidthInRect(topPiece.BoundingRect());
    if (ContourWidth(topPiece) < narrow && ContourWidth(rightPiece) < narrow && !topPiece.SameContour(rightPiece))
        run.PushRatio(topPiece.DistanceToPoint(rightPiece.ExtremePixel(180).Point()), run.PenWidth());
    else
        run.PushUndefined();
    if (ContourWidth(topPiece) > 512_fx * run.Width() && run.IsLower(topPiece, 307_fx)) {
        const CImageRect box = topPiece.BoundingRect();
        run.PushRatio(Width(box), topPen);
        run.PushRatio(topPiece.DistanceToPoint(box.PointAtFraction(1024_fx, 1024_fx)), 1_px);
    } else {
        run.PushUndefined(2);
    }

    const auto topRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), -15);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 133_fx), -145);
    const auto topStretch = Between(topLeft, topRight);
    const CFixedNumber topPieceWidth = Max(ContourWidth(topPiece), 1_px);
    if (topStretch && BoxWidth(topStretch) > 512_fx * run.Width()) {
        run.PushRatio(topStretch.ChordDeviationPos() + topStretch.ChordDeviationNeg(),
                      Max(ContourHeight(topPiece), 1_px));
        run.PushRatio(topStretch.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(topStretch.Length()), run.Width());
        if (const auto bay = topStretch.ConcavityPixel(90, Bend::Left))
            run.PushRatio(FromLeft(topPiece.BoundingRect(), bay), topPieceWidth);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }

    const auto underside = Between(topPiece.ExtremePixel(15), topPiece.ExtremePixel(170));
    const bool isWideLowPiece =
        ContourWidth(topPiece) > 512_fx * run.Width() && underside && BoxHeight(underside) < 307_fx * run.Height();
    const CContourPixel dip = isWideLowPiece ? underside.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    if (dip) {
        run.PushRatio(FromLeft(topPiece.BoundingRect(), dip), topPieceWidth);
        const bool isThickPiece = topStretch && topPen > 1536_fx;
        const CContourPixel bay = isThickPiece ? topStretch.ConcavityPixel(90, Bend::Left) : CContourPixel();
        if (bay) {
            run.PushFlag(DeltaX(dip, bay) < 1126_fx);
            if (DeltaX(bay, dip) <= 1_px)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.ContourAt(90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 358_fx)).HasContour());
}

// Whether there are three pieces and the top's two ends lie on different ones; in pens, the dip from below in a low
// stretch from the upper right round to the upper left, and the bays in the stretch back; whether the bottom piece has
// a hole; how wide a low top piece's bottom is; the dip from below in the left side from a ray's hit low down to the
// top left, and how far that side lies from the lower left of the bays' stretch.
void RuleA3331(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.CountContours(2_px) == 3);
    const auto upperLeft = run.Extreme(-150);
    const auto upperRight = run.Extreme(-30);
    run.PushFlag(!upperLeft.SameContour(upperRight));
    const auto roundBelow = Between(upperRight, upperLeft);
    if (roundBelow && BoxHeight(roundBelow) < 512_fx * run.Height())
        run.PushRatio(roundBelow.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto top = Between(upperLeft, upperRight);
    if (top) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    const CConnectedContour topPiece = run.ContourAt(-90);
    const CConnectedContour bottomPiece = run.ContourAt(90);
    run.PushFlag(bottomPiece.HasHoles());
    if (BoxHeight(topPiece) < 358_fx * run.Height())
        run.PushRatio(DeltaX(topPiece.ExtremePixel(80), topPiece.ExtremePixel(100)), ContourWidth(topPiece));
    else
        run.PushUndefined();
    const auto hit = run.Hit(run.PointAt(0_fx, 358_fx), 0);
    if (const auto leftSide = Between(hit, run.Extreme(-175))) {
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), 1_px);
        if (top)
            run.PushRatio(leftSide.DistanceToPoint(top.ExtremePixel(110).Point()), 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// How far apart the tops of the halves lie; for the upper right piece apart from the bottom where there are two
// pieces, how its ends lie against the tops and the dip from below against the bay from above; and the number of
// pieces. Two low pieces of like length at the tops of the halves, one right of the middle and one reaching left of
// it, apart from each other and from the bottom, are the second reading.
void RuleA3333(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width());
    if (OnThreePieces(rightTop, leftTop, bottom)) {
        const CConnectedContour rightPiece = ContourOf(rightTop);
        const CConnectedContour leftPiece = ContourOf(leftTop);
        if (run.IsLower(rightPiece, 307_fx) && run.IsLower(leftPiece, 307_fx) &&
            DeltaX(rightPiece.OuterRect().Center(), run.Center()) > 0_px &&
            DeltaX(run.Center(), leftPiece.ExtremePixel(180)) > 0_px && run.CountContours(2_px) == 3 &&
            Abs(rightPiece.Length() - leftPiece.Length()) < Min(rightPiece.Length(), leftPiece.Length()))
            return run.SecondWins();
    }
    if (run.CountContours(2_px) == 2 && !rightTop.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(rightTop);
        const auto left = piece.ExtremePixel(-170);
        const auto right = piece.ExtremePixel(-10);
        const CFixedNumber width = ContourWidth(piece) + 1_px;
        const CFixedNumber height = ContourHeight(piece) + 1_px;
        run.PushRatio(DeltaX(right, rightTop), width);
        run.PushRatio(DeltaY(right, rightTop), height);
        run.PushRatio(DeltaX(leftTop, left), width);
        run.PushRatio(DeltaY(left, leftTop), height);
        const auto underside = Between(right, left);
        const auto upperSide = Between(left, right);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (underside && upperSide)
            run.PushRatio(underside.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), height);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(5);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// For a low top piece over a tall bottom piece, how the bottom piece's upper left corner lies against its top left,
// and how its top swells; outside italics, the strokes crossed down the middle.
void RuleA3334(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else if (const CConnectedContour topPiece = ContourOf(top), bottomPiece = ContourOf(bottom);
               !(run.IsLower(topPiece, 307_fx) && run.IsTaller(bottomPiece, 614_fx))) {
        run.PushUndefined(3);
    } else {
        const CImageRect outer = bottomPiece.OuterRect();
        const auto cornerTop = bottomPiece.ExtremePixelInRect(-100, outer.LeftHalf());
        const auto cornerLeft = bottomPiece.ExtremePixelInRect(-170, outer.TopHalf());
        run.PushRatio(DeltaY(cornerLeft, cornerTop), run.Width());
        run.PushRatio(DeltaX(cornerTop, cornerLeft), run.Width());
        if (const auto upperSide = Between(bottomPiece.ExtremePixel(-135), bottomPiece.ExtremePixel(-45)))
            run.PushRatio(upperSide.ChordDeviationNeg(), BoxWidth(upperSide) + 1_px);
        else
            run.PushUndefined();
    }
    if (!run.IsItalic())
        run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(DistancesThenWeights);
}

// For a low piece at the upper left apart from the bottom, its dents in its heights, how far its left end lies below
// its right end and left of the upper left, and how its lower side sags; for a single piece, the bay from the right in
// the left side. A low piece whose right end is its upper left is the second reading.
void RuleA3336(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-95);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(bottom)) {
        run.PushUndefined(4);
    } else if (const CConnectedContour piece = ContourOf(upperLeft);
               !(ContourHeight(piece) >= 3_px && run.IsLower(piece, 409_fx))) {
        run.PushUndefined(4);
    } else {
        const CFixedNumber height = ContourHeight(piece);
        run.PushRatio(piece.HullDeviation(NoThreshold), height);
        const auto left = piece.ExtremePixel(175);
        const auto right = piece.ExtremePixel(5);
        if (upperLeft.Point() == right.Point())
            return run.SecondWins();
        run.PushRatio(DeltaY(left, right), height);
        run.PushRatio(DeltaX(left, upperLeft), height);
        if (const auto underside = Between(right, left))
            run.PushRatio(underside.ChordDeviationPos(), BoxWidth(underside) + 1_px);
        else
            run.PushUndefined();
    }
    if (upperLeft.SameContour(bottom)) {
        const auto leftSide = Between(run.Extreme(run.BottomHalf(), -135), run.Extreme(-110));
        if (leftSide && leftSide.MaxConcavityDepth(180) <= 1_px)
            run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(run.IsItalic() ? DistancesThenWeights : Weights);
}

constexpr CDiffSlot Rows[] = {
    {3313, RuleA3313, 11},
    {3314, RuleA3314, 5},
    {3315, RuleA3315, 9},
    {3316, WeightsThenDistances},
    {3317, RuleA3317, 8},
    {3318, RuleA3318, 12},
    {3319, RuleA3319, 7},
    {3320, RuleB1404, 6},  // module B's rule of slot 1404
    {3321, RuleA3321, 6},
    {3322, RuleA3322, 10},
    {3323, RuleA3323, CFeatureCount(10).But(Font::Italic, 9)},
    {3324, RuleA3324, 9},
    {3325, RuleA3325, 15},
    {3326, RuleA3326, 10},
    {3327, RuleA3327, 8},
    {3328, RuleA3328, 5},
    {3329, RuleA3329, CFeatureCount(8).But(Font::Bold, 0)},
    {3330, RuleA3330, 24},
    {3331, RuleA3331, 17},
    {3332, DistancesThenWeights},
    {3333, RuleA3333, 14},
    {3334, RuleA3334, CFeatureCount(11).But(Font::Italic, 10)},
    {3335, RuleA3307, 13},  // the rule of slot 3307
    {3336, RuleA3336, CFeatureCount(9).But(Font::Italic, 12)},
};

extern constexpr CDiffTable RulesA3313To3336 = Rows;

}  // namespace Draveth::Rules
