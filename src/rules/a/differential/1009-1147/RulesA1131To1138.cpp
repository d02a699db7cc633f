#include "rules/a/differential/1009-1147/PieceMeasures.h"
#include "rules/shared/HolesAndUpperStretch.h"

namespace Draveth::Rules {

namespace {

/// The bottom between the lower corners, as seen from the rays down from the top and from the right: a piece held up
/// above its bottom is the first reading; a thin stroke that a ray from the right meets low in a piece without holes
/// the second, unless it is much dented, which makes it the first. Whether it settled the pair.
bool SettleByBottom(CDiffRun& run, const CContourPixel& lowerLeft, const CContourPixel& lowerRight,
                    const CSingleContourPart& bottom, const CConnectedContour& piece, const CConnectedContour& hole,
                    const CFixedNumber leftPen) {
    const CFixedNumber pen = run.PenWidth();
    const auto nearMiddle = run.ExitFromTop(460_fx);
    const auto atMiddle = run.ExitFromTop(512_fx);
    const CPlace bottomTop = bottom.ExtremePixel(-90);
    const CPlace lowerLeftPlace = lowerLeft;
    const CPlace lowerRightPlace = lowerRight;
    if (!nearMiddle) {
        run.PushUndefined();
        return false;
    }
    const auto innerPiece = ContourOf(nearMiddle);
    if (DeltaY(lowerLeftPlace, bottomTop) > pen && DeltaY(lowerRightPlace, bottomTop) > pen &&
        !nearMiddle.SameContour(lowerLeft) && ContourHeight(innerPiece) > leftPen && hole &&
        DeltaY(bottomTop, hole.ExtremePixel(90)) >= 0_px) {
        run.FirstWins();
        return true;
    }
    CContourPixel fromRight;
    CSingleContourPart stroke;
    const bool isThinLowStroke = [&] {
        if (!(atMiddle && lowerLeft.SameContour(nearMiddle) && lowerLeft.SameContour(atMiddle) &&
              DeltaY(run.ImageRect().LeftSide().PointAt(563_fx), bottomTop) >= 0_px &&
              DeltaY(nearMiddle, bottomTop) >= 0_px && DeltaY(atMiddle, bottomTop) >= 0_px &&
              piece.HoleCountAll() == 0))
            return false;
        fromRight = run.ExitFromRight(768_fx);
        if (!fromRight)
            return false;
        stroke = Between(fromRight, run.Hit(CPlace(fromRight), 180));
        return static_cast<bool>(stroke);
    }();
    if (!isThinLowStroke) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber dents = stroke.HullDeviation(Bend::Left);
    const CPlace pieceMiddle = piece.OuterRect().TopHalf().Center();
    if (dents < 512_fx * leftPen && DeltaY(pieceMiddle, stroke.ExtremePixel(-90)) > 0_px) {
        run.SecondWins();
        return true;
    }
    if (dents > pen && dents > 1_px) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(dents, leftPen);
    return false;
}

/// Whether the upper left has a small tip to the left, deeper than a share of the width.
bool HasSmallUpperLeftTip(const CDiffRun& run, CFixedNumber depthShare) {
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), 110);
    const auto topRight = run.Extreme(-70);
    const auto tip = Between(upperLeft, topRight);
    return tip && BoxHeight(tip) < run.Height() * 440_fx &&
           tip.ConcavityDepth(180, Bend::Right) > run.Width() * depthShare;
}

}  // namespace

// The holes of the lower left piece and the height of its largest, and the bottom between the lower corners, which
// may settle the pair; in bold the hole and notch of a tall top piece.
void RuleA1131(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(120);
    const auto lowerRight = run.Extreme(60);
    const auto piece = ContourOf(lowerLeft);
    const int holes = piece.HoleCount(1945_fx * 1_px);
    const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
    run.PushCount(holes);
    const auto hole = piece.LargestChildContourInRect(run.ImageRect());
    // Never false, `hole`: the one hole over 1.9 pixels spans at least two white pixels, and every other is a single
    // one, whose box has the shorter diagonal, so it is the largest.
    if (holes == 1 && hole)
        run.PushRatio(BoxHeight(hole), run.PenWidth());
    else
        run.PushUndefined();
    const auto bottom = Between(lowerRight, lowerLeft);
    if (!bottom)
        run.PushUndefined();
    else if (SettleByBottom(run, lowerLeft, lowerRight, bottom, piece, hole, leftPen))
        return;
    if (run.IsBold())
        PushHoleOfTallTopPiece(run);
    if (run.IsItalic())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// A bay in the left side and its mouth, and where the lower left side's top lies; a tall lower left piece with a hole
// is the first reading.
void RuleA1132(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(120);
    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushRatio(leftSide.ConcavityDepth(30, Bend::Left), pen);
        run.PushRatio(Pixels(leftSide.MaxConcavityOpening(0)), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto bottom = Between(run.Extreme(60), lowerLeft);
    if (bottom && BoxHeight(bottom) > pen) {
        const auto piece = ContourOf(lowerLeft);
        if (ContourHeight(piece) > run.Height() * 768_fx && piece.HasHoleLargerThan(3_px))
            return run.FirstWins();
        const CPlace upperLeftPlace = upperLeft;
        const CPlace bottomLeftTop = bottom.ExtremePixel(-100);
        const CPlace bottomRightTop = bottom.ExtremePixel(-80);
        run.PushRatio(DeltaX(bottomLeftTop, upperLeftPlace), pen);
        run.PushRatio(DeltaX(bottomRightTop, bottomLeftTop), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, RasterPairDistance});
}

// The holes of the top piece, and how far below the right end of the upper quarter that of the lower one lies.
void RuleA1134(CDiffRun& run) {
    run.PushCount(run.ContourAt(-90).HoleCount(3_px));
    const CImageRect rect = run.ImageRect();
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(512_fx), rect.RightSide().PointAt(512_fx)), 80);
    const auto lowerRight = run.Extreme(CImageRect::FromPoints(run.PointAt(512_fx, 512_fx), rect.BottomRight()), -80);
    if (upperRight && lowerRight) {
        const CPlace lowerRightPlace = lowerRight;
        const CPlace upperRightPlace = upperRight;
        run.PushRatio(DeltaY(lowerRightPlace, upperRightPlace), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// The holes of a large upper right piece, where two big ones are the first reading; the dents and sag of the right
// side; the dents of the piece that a ray up and left from the lower right meets, where a small one high up is the
// first reading but in italics.
void RuleA1135(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto piece = ContourOf(upperRight);
    if (ContourHeight(piece) > 716_fx * run.Height() && ContourWidth(piece) > 716_fx * run.Width()) {
        if (piece.HoleCount(256_fx * run.Height()) >= 2)
            return run.FirstWins();
        run.PushCount(piece.HoleCount(3_px));
    } else {
        run.PushUndefined();
    }
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && rightSide.MaxConcavityDepth(180) < 512_fx * run.Width()) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
        run.PushRatio(rightSide.ChordDeviationPos(), BoxHeight(rightSide) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    const auto beyond = run.Exit(CPlace(lowerRight), -135);
    if (lowerRight.SameContour(beyond)) {
        run.PushUndefined();
    } else {
        const auto other = ContourOf(beyond);
        const auto isHigh = [&] {
            const CPlace otherMiddle = other.OuterRect().TopHalf().Center();
            const CPlace middle = run.Center();
            return DeltaY(otherMiddle, middle) >= 0_px;
        };
        if (!run.IsItalic() && ContourHeight(other) < 512_fx * run.Height() &&
            ContourHeight(other) > 204_fx * run.Height() && isHigh())
            return run.FirstWins();
        if (piece.HoleCount(512_fx * run.Height()) == 1)
            run.PushRatio(other.HullDeviation(NoThreshold), run.Width());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

namespace {

/// The rise between the bottoms of the two bays of a stretch that meet below a tip of the upper left, when they lie
/// within half a pen of each other.
void PushRiseBetweenBays(CDiffRun& run, const CSingleContourPart& stretch, CFixedNumber pen) {
    const auto upperBay = stretch.ConcavityPixel(-170, Bend::Left);
    const auto lowerBay = stretch.ConcavityPixel(170, Bend::Left);
    if (!(upperBay && lowerBay))
        return run.PushUndefined();
    const CPlace lowerBayPlace = lowerBay;
    const CPlace upperBayPlace = upperBay;
    if (Abs(DeltaX(upperBayPlace, lowerBayPlace)) < pen * 512_fx)
        run.PushRatio(DeltaY(lowerBayPlace, upperBayPlace), run.Height());
    else
        run.PushUndefined();
}

/// The dents and the lower right end of the largest hole of a piece, in its width.
void PushHoleShape(CDiffRun& run, const CConnectedContour& hole) {
    const CFixedNumber holeWidth = ContourWidth(hole);
    run.PushRatio(hole.HullDeviation(NoThreshold), holeWidth);
    const CPlace lowerRight = hole.ExtremePixel(70);
    run.PushRatio(FromLeft(hole.BoundingRect(), lowerRight), holeWidth);
}

}  // namespace

// The bay of the right side in the right half's pens and the rise across it below a small upper left tip; the holes
// of the upper right piece and the dents of its right side above a hole; the offsets of the corners of the right
// half, which with two holes and a deep bay are the first reading but in bold; the shapes of the upper and the
// lower hole.
void RuleA1136(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    const CFixedNumber rightPen = run.PenWidthInRect(run.RightHalf());
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), rightPen);
        if (HasSmallUpperLeftTip(run, 102_fx) && rightSide.ConcavityCount(180, run.Width() * 51_fx, Bend::Left) == 1 &&
            BoxWidth(rightSide) < run.Width() * 358_fx)
            PushRiseBetweenBays(run, rightSide, rightPen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto piece = ContourOf(upperRight);
    const int holes = PushHolesAndUpperStretchDents(run, piece, upperRight, rightSide);

    const CPlace rightLow = run.Extreme(run.RightHalf(), 77);
    const CPlace bottomRight = run.Extreme(run.BottomHalf(), 10);
    const CPlace rightHigh = run.Extreme(run.RightHalf(), -77);
    const CPlace topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(rightLow, bottomRight), rightPen);
    run.PushRatio(DeltaX(bottomRight, rightLow), rightPen);
    run.PushRatio(DeltaY(topRight, rightHigh), rightPen);
    run.PushRatio(DeltaX(topRight, rightHigh), rightPen);
    const CFixedNumber cornerSize = Max(4_px, rightPen * 512_fx);
    if (!run.IsBold() && DeltaY(rightLow, bottomRight) >= cornerSize && DeltaX(bottomRight, rightLow) >= cornerSize &&
        DeltaY(topRight, rightHigh) >= cornerSize && DeltaX(topRight, rightHigh) >= cornerSize && holes == 2 &&
        rightSide && rightSide.ConcavityDepth(180, Bend::Left) >= Max(2_px, rightPen * 512_fx))
        return run.FirstWins();

    if (holes == 2) {
        const auto upperHole = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf());
        if (upperHole && ContourWidth(upperHole) > 2_px)
            PushHoleShape(run, upperHole);
        else
            run.PushUndefined(2);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights + RasterFirstDistances);
    const auto lowerHole = piece.LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
    if (lowerHole && ContourWidth(lowerHole) > 2_px) {
        const CPlace holeTopRight = lowerHole.ExtremePixel(-77);
        run.PushRatio(FromLeft(lowerHole.BoundingRect(), holeTopRight), ContourWidth(lowerHole));
    } else {
        run.PushUndefined();
    }
}

// The holes of the upper right piece, the width of the right side, and whether a ray down and left from the upper
// right comes out onto another contour.
void RuleA1137(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto beyond = run.Exit(CPlace(upperRight), 140);
    run.PushCount(ContourOf(upperRight).HoleCount(2_px));
    if (const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), 60)))
        run.PushRatio(BoxWidth(rightSide), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(!upperRight.SameContour(beyond));
    run.PushPair(Weights + RasterFirstDistances);
}

namespace {

/// How far left of a corner a ray from the right meets the ink, less how far one pixel of the left lies right of
/// another; undefined when the ray meets the ink left of the middle or not at all.
void PushRightInset(CDiffRun& run, const CContourPixel& hit, const CContourPixel& corner, const CContourPixel& left,
                    const CContourPixel& right) {
    if (!hit)
        return run.PushUndefined();
    const CPlace hitPlace = hit;
    if (!(DeltaX(hitPlace, run.Center()) > 0_px))
        return run.PushUndefined();
    run.PushRatio(DeltaX(corner, hitPlace) - DeltaX(right, left), run.PenWidth());
}

}  // namespace

// The holes of a wide upper right piece; the sag of the right side and the tip of its inner side between rays from
// the right; the offsets of the right ends from the corners of the right half; the insets of the right side; the
// width and place of the lower hole of the lower right piece in bold or dense ink; in italics, below a small upper
// left tip, whether the bays of the right side rise far, which marks the image for a look.
void RuleA1138(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto piece = ContourOf(upperRight);
    if (ContourWidth(piece) > 819_fx * run.Width())
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto upperHit = run.HitFromRight(256_fx);
    const auto lowerHit = run.HitFromRight(768_fx);
    if (const auto rightSide = Between(upperHit, lowerHit))
        run.PushRatio(rightSide.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
    const auto upperExit = run.ExitFromRight(256_fx);
    const auto lowerExit = run.ExitFromRight(768_fx);
    const auto innerSide = Between(lowerExit, upperExit);
    const auto isLevelAtFoot = [&] {
        const CPlace lowest = innerSide.ExtremePixel(90);
        const CPlace lowerExitPlace = lowerExit;
        return DeltaY(lowest, lowerExitPlace) == 0_px;
    };
    if (innerSide && isLevelAtFoot())
        run.PushRatio(innerSide.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(topRight, upperRight), pen);
    run.PushRatio(DeltaY(topRight, upperRight), pen);
    run.PushRatio(DeltaX(bottomRight, lowerRight), pen);
    run.PushRatio(DeltaY(lowerRight, bottomRight), pen);

    const auto leftHalfTop = run.Extreme(run.LeftHalf(), -100);
    const auto topHalfLeft = run.Extreme(run.TopHalf(), 100);
    PushRightInset(run, upperHit, upperRight, leftHalfTop, topHalfLeft);
    const auto leftHalfBottom = run.Extreme(run.LeftHalf(), 100);
    const auto bottomHalfTop = run.Extreme(run.BottomHalf(), -100);
    PushRightInset(run, lowerHit, lowerRight, leftHalfBottom, bottomHalfTop);
    run.PushPair(RasterFirstDistances + Weights);

    if (run.IsBold() || run.InkDensity() > 665_fx) {
        const auto hole = run.ContourAt(55).LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
        if (hole) {
            run.PushRatio(ContourWidth(hole), pen);
            const CPlace lowRight = run.Extreme(70);
            run.PushRatio(Pixels(lowRight.X() - hole.BoundingRect().right), run.Width());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }

    const auto rightEdge = Between(upperRight, lowerRight);
    if (run.IsItalic() && rightEdge) {
        if (HasSmallUpperLeftTip(run, 71_fx) && rightEdge.ConcavityCount(180, run.Width() * 51_fx, Bend::Left) == 1 &&
            BoxWidth(rightEdge) < run.Width() * 358_fx &&
            rightEdge.ConcavityDepth(180, Bend::Left) > run.Width() * 80_fx) {
            const auto upperBay = rightEdge.ConcavityPixel(-165, Bend::Left);
            const auto lowerBay = rightEdge.ConcavityPixel(165, Bend::Left);
            if (upperBay && lowerBay) {
                const CPlace lowerBayPlace = lowerBay;
                const CPlace upperBayPlace = upperBay;
                if (Abs(DeltaX(upperBayPlace, lowerBayPlace)) < pen * 512_fx) {
                    run.MarkSelected();
                    run.PushFlag(DeltaY(lowerBayPlace, upperBayPlace) > 378_fx * run.Height());
                } else {
                    run.PushUndefined();
                }
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {1131, RuleA1131, CFeatureCount(7).But(Font::Bold, 9).But(Font::Italic, 10)},
    {1132, RuleA1132, 8},
    {1133, CPairBlock{RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore}},
    {1134, RuleA1134, 9},
    {1135, RuleA1135, 11},
    {1136, RuleA1136, 18},
    {1137, RuleA1137, 10},
    {1138, RuleA1138, 19},
};

extern constexpr CDiffTable RulesA1131To1138 = Rows;

}  // namespace Draveth::Rules
