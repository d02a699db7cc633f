#include "rules/kit/DiffRun.h"
#include "rules/shared/TopSagAndCorners.h"
#include "rules/shared/UpperHoleAndRightSide.h"

namespace Draveth::Rules {

// The arch between the ink that rays from the sides meet low in the height, the stretch between where they leave
// ink, the main contour's hole and the shape of its inside, filled in a copy, the upper left corner of a copy cropped
// to it, and the lower right from the right ray's hit to the bottom. A right side with many teeth, a hole no nearer
// the upper left than the lower right, or a deep narrow bay at the lower right is the first reading; an arch or an
// inner stretch far from its hull, or a lower right bay far from the lower right extreme, is the second.
void RuleA1513(CDiffRun& run) {
    const CFixedNumber topPen = run.PenWidthInRect(run.TopHalf());
    const auto upperRight = run.Extreme(-20);
    const auto bottom = run.Extreme(90);
    const auto rightSide = Between(upperRight, bottom);
    const CFixedNumber toothDepth = Max(1945_fx * 1024_fx, 409_fx * topPen);
    if (rightSide && CPlace(upperRight).Y() == CPlace(rightSide.ExtremePixel(-90)).Y() &&
        rightSide.ConcavityCount(0, toothDepth, Bend::Right) > 3)
        return run.FirstWins();

    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 110);
    const auto topLeft = run.Extreme(-100);
    const auto leftShoulder = Between(upperLeft, topLeft);
    CFixedNumber margin = 716_fx * 1024_fx;
    if (leftShoulder && BoxWidth(leftShoulder) < 665_fx * run.Width())
        margin = Max(716_fx * 1024_fx, 716_fx * leftShoulder.HullDeviation(Bend::Right));

    const CFixedNumber level = run.IsItalic() ? 716_fx : 614_fx;
    const auto leftHit = run.HitFromLeft(level);
    const auto rightHit = run.HitFromRight(level);
    const auto leftExit = run.ExitFromLeft(level);
    const auto rightExit = run.ExitFromRight(level);

    const auto across = Between(rightHit, leftHit);
    bool isArch = false;
    if (across) {
        const CPlace middle = across.BoundingRect().Center();
        isArch = CPlace(leftHit).Y() == CPlace(across.ExtremePixel(-90)).Y() && DeltaX(rightHit, middle) > topPen &&
                 DeltaX(middle, leftHit) > topPen && DeltaX(across.ExtremePixel(80), middle) >= 0_fx;
    }
    if (isArch) {
        const CFixedNumber archDeviation = across.HullDeviation(Bend::Right);
        if (archDeviation > Max(2_px, topPen + topPen))
            return run.SecondWins();
        if (archDeviation > margin)
            run.PushRatio(archDeviation - margin, run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    // Never false for the right: both rays run along one row, so each leaves ink when the other does.
    if (leftExit && rightExit && DeltaX(run.Center(), leftExit) > 0_fx && DeltaX(rightExit, run.Center()) > 0_fx) {
        const auto inner = Between(leftExit, rightExit);
        const int quarterRow = (run.ImageRect().top + run.TopHalf().bottom) / 2;
        if (inner && CPlace(inner.ExtremePixel(-90)).Y() - quarterRow > 0) {
            if (inner.HullDeviation(Bend::Left) > Max(2_px, topPen))
                return run.SecondWins();
            if (inner.MaxConcavityDepth(-120) > 1280_fx * 1024_fx)
                run.PushRatio(inner.MaxConcavityDepth(-120) - 1280_fx, BoxWidth(inner) + 1_px);
            else
                run.PushCount(0);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto mainContour = run.ContourAt(-90);
    const auto hole = mainContour.LargestChildContourInRect(run.ImageRect());
    if (hole && ContourWidth(hole) > 1_px && ContourHeight(hole) > 512_fx * run.Height()) {
        const auto lowerRight = run.Extreme(70);
        run.PushRatio(hole.DistanceToPoint(CPlace(lowerRight)), topPen);
    } else {
        run.PushUndefined();
    }

    if (!(run.IsItalic() || run.IsNormal() || run.IsBold() || (run.IsPrinter() && topPen < 337_fx * run.Width()))) {
        run.PushUndefined(4);
    } else {
        run.PushFlag(run.FromInkLeft(run.Extreme(110)) / run.Width() > 563_fx);

        CFixedNumber holeDeviation = 0_fx;
        if (hole) {
            const CImageView filled = run.WorkCopy();
            filled.Image()->FillInsideContour(hole);
            filled.Image()->KeepInsideContour(hole);
            holeDeviation = ContourOf(filled.Extreme(-90)).HullDeviation();
        }

        if (hole && mainContour.HoleCount(1_px) == 1 && ContourHeight(hole) > 215_fx * run.Height())
            run.PushRatio(holeDeviation, ContourWidth(hole));
        else
            run.PushUndefined();

        if (hole && ContourHeight(hole) > 358_fx * run.Height() && holeDeviation < 153_fx * ContourHeight(hole) &&
            mainContour.HoleCount(1_px) == 1 && across) {
            const CFixedNumber toLowerRight = hole.DistanceToPoint(CPlace(run.Extreme(65)));
            const CFixedNumber toUpperLeft = hole.DistanceToPoint(CPlace(mainContour.ExtremePixel(-115)));
            const CFixedNumber upperPen = run.PenWidthInRect(run.Region(0_fx, 0_fx, 1024_fx, 307_fx));
            run.PushRatio(toLowerRight - Max(upperPen, toUpperLeft) - margin, ContourWidth(hole));
            if ((toLowerRight - toUpperLeft) / ContourWidth(hole) < 30_fx && run.Width() > 5 * topPen)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }

        if (!hole && run.InkDensity() < 512_fx) {
            const CImageView corner = run.WorkCopy();
            corner.Image()->CropTo(run.Region(0_fx, 0_fx, 440_fx, 512_fx));
            const auto cornerBottom = Between(corner.Extreme(10), corner.Extreme(70));
            const auto lowerRightBay = Between(run.Extreme(run.Region(583_fx, 512_fx, 1024_fx, 1024_fx), -175),
                                               run.Extreme(run.Region(563_fx, 512_fx, 1024_fx, 1024_fx), -100));
            // Never false, `BoxHeight(cornerBottom) < 563_fx * run.Height()`: the corner keeps the ink of the top half
            // alone, whose rows lie less than half the height apart.
            if (cornerBottom && BoxHeight(cornerBottom) < 563_fx * run.Height() && lowerRightBay &&
                BoxHeight(lowerRightBay) < FixedFromDouble(0.55) * run.Height() && BoxWidth(cornerBottom) > topPen &&
                BoxWidth(lowerRightBay) > topPen) {
                const CFixedNumber cornerGap = cornerBottom.DistanceToPoint(CPlace(run.Extreme(-115)));
                const CFixedNumber bayGap = lowerRightBay.DistanceToPoint(CPlace(run.Extreme(65)));
                const CFixedNumber excess = bayGap - Max(cornerGap, topPen);
                run.PushRatio(excess, topPen);
                if (excess > FixedFromDouble(1.3) * topPen)
                    return run.SecondWins();
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined();
        }
    }

    const auto lowerLeft = Between(rightHit, run.Extreme(110));
    if (topPen > 7168_fx && lowerLeft && BoxHeight(lowerLeft) < FixedFromDouble(0.43) * run.Height() &&
        lowerLeft.Length() < lowerLeft.BoundingRect().Diagonal().Length() + lowerLeft.BoundingRect().Width()) {
        const CFixedNumber opening = Pixels(lowerLeft.ConcavityOpening(0, Bend::Right));
        const CFixedNumber depth = lowerLeft.ConcavityDepth(0, Bend::Right);
        if (depth > 3072_fx && opening < 2048_fx)
            return run.FirstWins();
        run.PushRatio(opening, topPen);
    } else {
        run.PushUndefined();
    }
}

// How far the top sags between its corners, and where the top's extremes lie against the upper extremes of the
// halves.
void RuleA1514(CDiffRun& run) {
    PushTopSagAndCorners(run, false);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.PenWidth());
}

// The bays of the upper and lower right, between the ink met from the top, the bottom and the right, and where the
// extremes of the right half lie.
void RuleA1515(CDiffRun& run) {
    const auto topHit = run.HitFromTop(614_fx);
    const auto bottomHit = run.HitFromBottom(307_fx);
    const auto upperRightHit = run.HitFromRight(409_fx);
    const auto rightHit = run.HitFromRight(512_fx);

    const auto upperBay = Between(topHit, upperRightHit);
    if (upperBay && DeltaY(run.Center(), topHit) > 0_fx && DeltaX(upperRightHit, run.Center()) > 0_fx &&
        upperBay.ConcavityDepth(180, Bend::Left) < 512_fx * run.Width() &&
        DeltaY(run.Center(), upperBay.ExtremePixel(90)) > 0_fx) {
        run.PushRatio(upperBay.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(upperBay.HullDeviation(Bend::Right), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }

    const auto lowerBay = Between(rightHit, bottomHit);
    if (lowerBay && DeltaY(bottomHit, run.Center()) > 0_fx && DeltaX(rightHit, run.Center()) > 0_fx &&
        lowerBay.ConcavityDepth(180, Bend::Left) < 512_fx * run.Width() &&
        lowerBay.ConcavityDepth(-90, Bend::Left) < 512_fx * run.Width()) {
        run.PushRatio(lowerBay.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(Pixels(lowerBay.MaxConcavityOpening(-90)), run.Width() - 1_px);
        run.PushRatio(lowerBay.HullDeviation(Bend::Right), run.Height() - 1_px);
        const auto bayBottom = lowerBay.ConcavityPixel(-90, Bend::Left);
        if (bayBottom)
            run.PushRatio(DeltaX(rightHit, bayBottom), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }

    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    if (lowerBay && lowerBay.ConcavityCount(-90, 215_fx * run.PenWidth(), Bend::Left) == 0) {
        run.PushRatio(DeltaX(bottomRight, lowerRight), run.Width() - 1_px);
        run.PushRatio(DeltaY(lowerRight, bottomRight), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }

    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, upperRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, upperRight), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);

    if (run.IsItalic()) {
        const auto lowRight = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), 17);
        run.PushRatio(run.FromInkBottom(lowRight), run.Height());
        run.PushRatio(run.FromInkRight(run.Extreme(70)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (run.IsBold()) {
        if (rightHit)
            run.PushRatio(DeltaX(rightHit, run.Extreme(75)), run.PenWidth());
        else
            run.PushUndefined();
    }
}

// Where the hole of a tall contour with one hole lies, the waist of the left side, and how a lower piece sits under
// an upper one. A lower piece reaching up to the upper one's right end, a wide upper arm over a narrow lower one, or
// a right side with a single deep bay at the middle are the second reading.
void RuleA1516(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto upperContour = ContourOf(upperRight);

    PushUpperHoleAndRightSide(run, upperRight, lowerRight, upperContour);
    const auto waist = Between(upperRight, lowerRight);

    const bool isApart = !upperRight.SameContour(lowerRight);
    const int pieces = isApart ? run.CountContours(2_px) : 0;
    if (isApart && (pieces == 2 || pieces == 3)) {
        const auto lowerContour = ContourOf(lowerRight);
        const auto upperArm = upperContour.ExtremePixelInRect(60, upperContour.OuterRect().RightHalf());
        const CImageRect lowerBox = lowerContour.OuterRect();
        const auto lowerArm = lowerContour.ExtremePixelInRect(
            -45,
            CImageRect::FromPoints(lowerBox.PointAtFraction(614_fx, 0_fx), lowerBox.PointAtFraction(1024_fx, 1024_fx)));
        const auto hit = run.Hit(CImageLine::FromSegment(Segment(lowerArm, upperArm)));
        // Never false, `upperArm`: the drop before it has read its place, which fails the check without the pixel.
        if (DeltaY(lowerArm, upperArm) > Max(3_px, 2 * run.PenWidth()) && upperArm && hit &&
            CPlace(upperArm) == CPlace(hit) && Abs(DeltaY(run.PointAt(0_fx, 378_fx), upperArm)) < 133_fx * run.Height())
            return run.SecondWins();
        run.PushRatio(DeltaY(lowerArm, upperArm), run.Height());

        const CImageRect upperBand = run.Region(512_fx, 0_fx, 1024_fx, 716_fx);
        const auto upperArmEnd = upperContour.ExtremePixelInRect(30, upperBand);
        const auto upperArmStart = upperContour.ExtremePixelInRect(150, upperBand);
        const auto lowerArmEnd = lowerContour.ExtremePixelInRect(-30, run.Region(512_fx, 307_fx, 1024_fx, 1024_fx));
        const auto lowerArmStart = lowerContour.ExtremePixelInRect(-137, run.Region(512_fx, 307_fx, 1024_fx, 788_fx));
        // Never false, `upperArmStart` and `lowerArmEnd`: each looks among the same pixels as the search tested before
        // it, or among more, and a search with any pixel to look at finds one.
        if (run.IsNormal() && run.PenWidth() > 2048_fx && upperArmEnd && upperArmStart && lowerArmStart &&
            lowerArmEnd && Abs(DeltaY(run.Center(), upperArmStart)) < 133_fx * run.Height() &&
            (DeltaX(upperArmEnd, upperArmStart) - DeltaX(lowerArmEnd, lowerArmStart)) / run.PenWidth() > 512_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto upperBayEnd = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 440_fx), 100);
    const auto lowerBayEnd = run.Extreme(run.Region(716_fx, 665_fx, 1024_fx, 1024_fx), -100);
    const auto rightBay = Between(upperBayEnd, lowerBayEnd);
    const auto upperArc = Between(upperRight, upperBayEnd);
    const auto lowerArc = Between(lowerBayEnd, lowerRight);
    const CImageSegment leftSide = run.ImageRect().LeftSide();
    if (waist && upperArc && lowerArc && rightBay && Pixels(waist.Length()) > 2355_fx * run.Height() &&
        Abs(FromBottom(upperArc.BoundingRect(), leftSide.PointAt(440_fx))) < 153_fx * run.Height() &&
        Abs(FromTop(lowerArc.BoundingRect(), leftSide.PointAt(665_fx))) < 153_fx * run.Height() &&
        BoxHeight(rightBay) > 563_fx * run.Height() && rightBay.ConcavityCount(0, 512_fx * 1024_fx, Bend::Right) == 1 &&
        rightBay.ConcavityDepth(0, Bend::Right) > 1024_fx &&
        Abs(DeltaY(rightBay.ConcavityPixel(0, Bend::Right), run.Center())) < 153_fx * run.Height())
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {1513, RuleA1513, 15},
    {1514, RuleA1514, 10},
    {1515, RuleA1515, CFeatureCount(19).But(Font::Bold, 20)},
    {1516, RuleA1516, 13},
};
extern constexpr CDiffTable RulesA1513To1516 = Rows;

}  // namespace Draveth::Rules
