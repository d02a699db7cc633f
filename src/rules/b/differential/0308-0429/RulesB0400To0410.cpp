#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1140, RuleA1141, RuleA1142, RuleA1145, RuleA1147, RuleA1148, RuleA1151;

// The right side below its bay, the corners of the lower right, the inner edge behind a ray from the right and the
// mouth of the lower left. A right side with a ragged tail, a gently dented lower right over a ray that stays in one
// piece, and a close separate piece under a square lower right are the second reading.
void RuleB403(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto belowBay = [&] {
        if (!rightSide || rightSide.ConcavityDepth(180, Bend::Left) >= run.Width() * 512_fx)
            return CSingleContourPart();
        const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
        return bay ? Between(bay, lowerRight) : CSingleContourPart();
    }();
    if (belowBay) {
        if (!run.IsPrinter() && !run.IsTypewriter() && DeltaX(lowerRight, upperRight) >= 3_px &&
            belowBay.ConcavityDepth(-90, Bend::Right) > 0_fx && belowBay.HullDeviation(Bend::Right) > 1536_fx)
            return run.SecondWins();
        run.PushRatio(belowBay.HullDeviation(Bend::Right), pen);
        run.PushRatio(belowBay.ConcavityDepth(-90, Bend::Right), pen);
    } else {
        run.PushUndefined(2);
    }

    const auto lowHit = run.HitFromLeft(768_fx);
    const auto lowExit = run.ExitFromLeft(768_fx);
    const CImageRect rect = run.ImageRect();
    const CImageRect lowerRightCorner = CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), rect.BottomRight());
    const auto corner = run.Extreme(lowerRightCorner, 85);
    run.PushRatio(FromRight(rect, corner), run.Width());
    const auto bottomEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(corner, bottomEnd), run.Height() - 1_px);
    run.PushRatio(DeltaX(bottomEnd, corner), run.Width() - 1_px);
    const auto topEnd = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(bottomEnd, topEnd), run.Width() - 1_px);

    const auto lowerRightTop = run.Extreme(run.BottomHalf(), -85);
    const auto lowerRightSide = Between(lowerRightTop, corner);
    const CFixedNumber bayLimit = Max(2_px, pen);
    if (lowerRightSide) {
        const CFixedNumber dents = lowerRightSide.HullDeviation(Bend::Right);
        if (!run.IsItalic() && !run.IsPrinter() && lowerRightSide.ConcavityDepth(180, Bend::Left) < bayLimit &&
            // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
            pen * 512_fx < dents && dents < pen * 1536_fx && lowHit && lowExit && lowHit.SameContour(lowExit))
            return run.SecondWins();
        run.PushRatio(lowerRightSide.MaxConcavityDepth(-90), pen);
        run.PushRatio(lowerRightSide.HullDeviation(Bend::Right), pen);
    } else {
        run.PushUndefined(2);
    }

    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (lowHit && lowExit && !lowHit.SameContour(lowExit)) {
        const auto outer = ContourOf(lowHit);
        const auto inner = ContourOf(lowExit);
        const CFixedNumber gap = outer.DistanceToWholeContour(inner).LengthFixed();
        if (ContourHeight(inner) > run.Height() * 204_fx)
            run.PushRatio(gap, pen);
        else
            run.PushUndefined();
        if (ContourHeight(inner) > run.Height() * 204_fx && lowerRightSide &&
            lowerRightSide.HullDeviation(Bend::Right) > 1_px &&
            lowerRightSide.ConcavityDepth(180, Bend::Left) < bayLimit && gap <= 1_px &&
            DeltaX(bottomEnd, topEnd) >= 1_px && DeltaX(bottomEnd, corner) <= 1_px && DeltaY(corner, bottomEnd) <= 1_px)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const auto rightHit = run.HitFromRight(768_fx);
    const auto rightExit = run.ExitFromRight(768_fx);
    const auto stroke = Between(rightHit, rightExit);
    if (stroke && CPlace(rightHit).Y() == CPlace(stroke.ExtremePixel(-90)).Y()) {
        run.PushRatio(stroke.MaxConcavityDepth(180), run.Width());
        run.PushRatio(Pixels(stroke.MaxConcavityOpening(180)), run.Width());
    } else {
        run.PushUndefined(2);
    }

    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (lowHit && lowExit && lowHit.SameContour(lowExit)) {
        const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
        if (const auto bottom = Between(corner, lowerLeft))
            run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The holes of a tall upper left piece, the dents of the left side between two rays, how the corners lie against the
// ends of the top and the bottom, and with many pieces how high the upper left piece reaches; each reading's weights.
void RuleB404(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftPiece = ContourOf(upperLeft);
    if (ContourHeight(leftPiece) > run.Height() * 716_fx)
        run.PushCount(leftPiece.HoleCount(5_px));
    else
        run.PushUndefined();
    const auto upperHit = run.HitFromLeft(256_fx);
    const auto lowerHit = run.HitFromLeft(768_fx);
    if (const auto leftSide = Between(lowerHit, upperHit))
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const CFixedNumber width = run.Width() - 1_px;
    const CPlace topLeftEnd = run.Extreme(run.TopHalf(), -175);
    run.PushRatio(DeltaX(upperLeft, topLeftEnd), width);
    run.PushRatio(DeltaY(topLeftEnd, upperLeft), width);
    const CPlace upperRight = run.Extreme(run.RightHalf(), -70);
    const CPlace topRightEnd = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRightEnd, upperRight), width);
    run.PushRatio(DeltaY(topRightEnd, upperRight), width);
    const CPlace lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const CPlace bottomLeftEnd = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(lowerLeft, bottomLeftEnd), width);
    run.PushRatio(DeltaY(lowerLeft, bottomLeftEnd), width);
    if (run.CountContours(3_px) > 4) {
        const auto upperLeftPiece = ContourOf(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 150));
        run.PushRatio(FromBottom(run.ImageRect(), upperLeftPiece.ExtremePixel(150)), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(RasterFirstDistances + OmnifontPairScore +
                 CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, SecondRasterWeight,
                            FirstContourWeight, SecondContourWeight, RasterWeight, ContourWeight});
}

// How the corners of the left side lie, the bays of its upper part and the level of the deepest, and the dents of the
// right side, which decide the second reading when a separate low piece lies close under a square lower left.
void RuleB408(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeftEnd = run.Extreme(run.TopHalf(), -170);
    const auto bottomLeftEnd = run.Extreme(run.BottomHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(lowerLeft, bottomLeftEnd), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowerLeft, bottomLeftEnd), run.Width() - 1_px);
    const auto highLeft = run.Extreme(-160);
    const auto lowLeft = run.Extreme(160);
    run.PushRatio(DeltaY(lowLeft, highLeft), run.Height() - 1_px);
    run.PushRatio(DeltaY(topLeftEnd, upperLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(upperLeft, topLeftEnd), run.Width() - 1_px);

    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightSide = Between(upperRight, lowerRight);
    const CPlace middle = run.Center();
    if (rightSide) {
        const CFixedNumber pen = run.PenWidth();
        const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > (run.Width() - 1_px) * 512_fx &&
                     rightSide.ExtremePixel(-90).Point() == upperRight.Point() && DeltaY(bay, middle) >= 0_fx);
        run.PushRatio(rightSide.MaxConcavityDepth(180), pen);
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), pen);
        if (bay) {
            run.PushRatio(DeltaY(bay, middle), pen);
            run.PushRatio(FromLeft(run.ImageRect(), bay), run.Width());
        } else {
            run.PushUndefined(2);
        }

        const auto below = run.ExitFromBottom(512_fx);
        if (run.IsTypewriter() || !below || below.SameContour(lowerRight) || !bay) {
            run.PushUndefined();
        } else {
            const auto lowPiece = ContourOf(below);
            const CImageSegment gap = rightSide.DistanceToContourOf(lowPiece);
            const CPlace gapMiddle = gap.PointAt(512_fx);
            const CPlace sideMiddle = rightSide.BoundingRect().Center();
            const CFixedNumber cornerSize = Max(2_px, pen * 256_fx);
            if (ContourHeight(lowPiece) < run.Height() * 512_fx && gap.LengthFixed() <= pen * 512_fx &&
                DeltaY(bay, middle) >= pen * 512_fx && DeltaY(sideMiddle, gapMiddle) > 0_fx &&
                DeltaX(upperLeft, topLeftEnd) >= cornerSize && DeltaX(lowerLeft, topLeftEnd) >= cornerSize)
                return run.SecondWins();
            run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > 1_px && DeltaY(lowerLeft, bottomLeftEnd) <= 2_px &&
                         DeltaX(lowerLeft, bottomLeftEnd) <= 2_px && leftPiece.HoleCount(1_px) == 2 &&
                         gap.LengthFixed() > 1_px);
        }
    } else {
        run.PushUndefined(6);
    }
    run.PushPair(RasterFirstDistances + Weights);
}

// How the upper right corner lies from the top right, the sag of the right side, the gap between the upper hole and
// the outline, its level and how far the hole reaches into its corner, which may make the first reading; each
// reading's omnifont and contour weights; whether a short stroke high at the right ends above the top, and where the
// tip of the right side lies against it.
void RuleB410(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImageRect upperBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(256_fx));
    const auto upperRight = run.Extreme(upperBand, -30);
    const auto top = run.Extreme(-80);
    run.PushRatio(DeltaY(upperRight, top), pen);
    run.PushRatio(DeltaX(upperRight, top), pen);
    const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), 0));
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationPos(), pen);
    else
        run.PushUndefined();

    const auto piece = ContourOf(top);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    if (hole && piece.HoleCountAll() == 2) {
        const auto holeLeft = hole.ExtremePixel(-50);
        const auto holeRight = hole.ExtremePixel(50);
        const CImageSegment gap = Between(holeRight, holeLeft).DistanceToContourOf(piece);
        const CPlace gapMiddle = gap.InterpolatePoint(512_fx);
        if (pen > run.Width() * 215_fx)
            run.PushRatio(gap.LengthFixed(), pen);
        else
            run.PushUndefined();
        run.PushRatio(FromTop(rect, gapMiddle), run.Height());
        run.PushRatio(hole.DistanceToPoint(hole.BoundingRect().BottomRight()), pen);
        if (gap.LengthFixed() <= 1_px && FromTop(rect, gapMiddle) < run.Height() * 307_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(RasterFirstDistances + OmnifontPairScore +
                 CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight, SecondContourWeight});

    const CImagePoint highRight = rect.RightSide().PointAt(153_fx);
    const auto strokeHit = run.Hit(highRight, 155);
    const auto strokeExit = run.Exit(highRight, 155);
    const auto stroke = Between(strokeHit, strokeExit);
    const auto topHit = run.Hit(run.PointAt(512_fx, 204_fx), 90);
    const auto isShortHighStroke = [&] {
        const CImageRect box = stroke.BoundingRect();
        return Pixels(box.bottom - rect.top) < run.Height() * 512_fx &&
               Pixels(box.top - rect.top) > run.Height() * 133_fx && Width(box) < run.Width() * 358_fx;
    };
    if (stroke && isShortHighStroke() && topHit)
        run.PushFlag(CPlace(stroke.ExtremePixel(90)).Y() < CPlace(topHit).Y());
    else
        run.PushUndefined();
    const auto tip = rightSide ? rightSide.ConcavityPixel(-180, Bend::Left) : CContourPixel();
    if (rightSide && tip && topHit)
        run.PushRatio(DeltaY(tip, topHit), pen);
    else
        run.PushUndefined();
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {400, RuleA1140, 6},  {401, RuleA1141, 10},
    {402, RuleA1142, 6},  {403, RuleB403, 19},
    {404, RuleB404, 21},  {405, RuleA1145, 7},
    {406, RuleA1147, 13}, {407, RuleA1148, 10},
    {408, RuleB408, 18},  {409, RuleA1151, CFeatureCount(13).But(Font::Italic, 14)},
    {410, RuleB410, 16},
};

extern constexpr CDiffTable RulesB0400To0410 = Rows;

}  // namespace Draveth::Rules
