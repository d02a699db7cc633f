#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2122, RuleA2132, RuleA2136;

// The bay from above between the upper left and the lower left, deeper than a pen for the first reading, and how high
// its upper right lies above the middle.
void RuleB900(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        if (leftSide.ConcavityDepth(-90, Bend::Left) > pen)
            return run.FirstWins();
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), pen);
        const auto upperRight = leftSide.ExtremePixel(-45);
        run.PushRatio(DeltaY(run.Center(), upperRight), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How much lower the lower right lies than the lower left, in pens; where the ink of three bands lies across; and,
// but in italic type, the bays each way of a stroke crossed from the left. A lower right lower by a pen is the second
// reading.
void RuleB901(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), pen);

    const CImageRect rect = run.ImageRect();
    if (run.Height() > 10240_fx) {
        const CImagePoint topBand =
            run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(204_fx)));
        const CImagePoint middleBand =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(512_fx), rect.RightSide().PointAt(614_fx)));
        const CImagePoint bottomBand =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(819_fx), rect.BottomRight()));
        run.PushRatio(DeltaX(middleBand, topBand), pen);
        run.PushRatio(DeltaX(bottomBand, middleBand), pen);
    } else {
        run.PushUndefined(2);
    }

    if (!run.IsItalic()) {
        if (DeltaY(lowerRight, lowerLeft) >= pen)
            return run.SecondWins();
        const CImageLine ray = run.RayFromLeft(614_fx);
        const auto stroke = Between(run.Hit(ray), run.Exit(ray));
        if (stroke)
            run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), pen);
        else
            run.PushUndefined();
    }
    run.PushPair(WithoutContour(Distances) + Weights);
}

// The classifiers' own weights, the aspect ratio, the slant of the top from the upper left to the upper right, and
// how far the right side stands in from the right, in pens. A slant that the highest piece does not rise above by a
// fifth of a pen is the first reading.
void RuleB902(CDiffRun& run) {
    run.PushPair({FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, SecondRasterWeight, FirstContourWeight,
                  SecondContourWeight, ContourDistance, OmnifontPairScore});
    run.PushRatio(run.Height(), run.Width());

    const auto upperLeft = run.Extreme(-150);
    const auto upperRight = run.Extreme(-50);
    if (CPlace(upperLeft) == CPlace(upperRight)) {
        run.PushUndefined();
    } else {
        const int slant = Direction(upperLeft, upperRight);
        run.PushCount(slant);
        if (NormalizeAngle360(slant + 90) <= 65) {
            const auto farthest = run.Extreme(NormalizeAngle(slant - 90));
            const CImageLine top = CImageLine::FromSegment(Segment(upperLeft, upperRight));
            if (top.DistanceToPoint(CPlace(farthest)) < run.PenWidth() * 204_fx)
                return run.FirstWins();
        }
    }

    const auto rightSide = Between(upperRight, run.Extreme(50));
    const CImageLine tangent = rightSide ? rightSide.VerticalTangent(256_fx) : CImageLine{};
    if (rightSide && tangent.IsDefined())
        run.PushRatio(Pixels(run.ImageRect().right - 1 - CPlace(tangent.origin).X()), run.PenWidth());
    else
        run.PushUndefined();
}

// A tall piece over a low one that starts below the base line and below the tall one is the second reading.
// Otherwise how far the bottom lies below the base line in line heights, and, for one piece, how far above the base
// line the bays each way of the stroke crossed from the left lie, in pens, and how deep they are together.
void RuleB905(CDiffRun& run) {
    const auto highest = run.Extreme(-100);
    const auto lowest = run.Extreme(90);
    const int baseRow = run.BaseRow();
    if (!highest.SameContour(lowest)) {
        const auto upperPiece = ContourOf(highest);
        const auto lowerPiece = ContourOf(lowest);
        const CPlace lowerTop = lowerPiece.ExtremePixel(-90);
        if (ContourHeight(upperPiece) > run.Height() * 614_fx && ContourHeight(lowerPiece) < run.Height() * 307_fx &&
            ContourHeight(lowerPiece) > 2_px && lowerTop.Y() > baseRow &&
            lowerTop.Y() > CPlace(upperPiece.ExtremePixel(90)).Y())
            return run.SecondWins();
    }
    run.PushRatio(Pixels(CPlace(lowest).Y() - baseRow), run.LetterHeight());

    if (highest.SameContour(lowest)) {
        const CImageLine ray = run.RayFromLeft(614_fx);
        const auto hit = run.Hit(ray);
        const auto exit = run.Exit(ray);
        const auto stroke = Between(exit, hit);
        if (stroke) {
            if (stroke.ConcavityDepth(0, Bend::Left) > 0_fx)
                run.PushRatio(Pixels(baseRow - CPlace(stroke.ConcavityPixel(0, Bend::Left)).Y()), run.PenWidth());
            else
                run.PushUndefined();
            if (stroke.ConcavityDepth(180, Bend::Left) > 0_fx)
                run.PushRatio(Pixels(baseRow - CPlace(stroke.ConcavityPixel(180, Bend::Left)).Y()), run.PenWidth());
            else
                run.PushUndefined();
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left),
                          run.Width() - 1_px);
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair({OmnifontPairScore, OmnifontWeight, ContourWeight, OmnifontDistance, ContourDistance});
}

// The bays from the right and from the left of the sides between rays from the upper right and the lower left, in
// pens, each and together.
void RuleB906(CDiffRun& run) {
    const CImageLine upperRay = run.RayFromRight(307_fx);
    const auto upperHit = run.Hit(upperRay);
    const auto upperExit = run.Exit(upperRay);
    const CImageLine lowerRay = run.RayFromLeft(819_fx);
    const auto lowerHit = run.Hit(lowerRay);
    const auto lowerExit = run.Exit(lowerRay);
    const auto inner = Between(lowerHit, upperExit);
    const auto outer = Between(upperHit, lowerExit);
    if (inner && outer) {
        const CFixedNumber pen = run.PenWidth();
        run.PushRatio(inner.MaxConcavityDepth(180), pen);
        run.PushRatio(outer.MaxConcavityDepth(0), pen);
        run.PushRatio(inner.MaxConcavityDepth(180) + outer.MaxConcavityDepth(0), pen);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(RasterFirstThenWeights);
}

// The strokes that rays from the left cross at the middle and lower, and the bay from above under the upper right, in
// pens.
void RuleB907(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    const CImageRect rect = run.ImageRect();
    const CImagePoint topThird = rect.TopSide().PointAt(337_fx);
    const auto upperLeft = run.Extreme(CImageRect::FromPoints(topThird, rect.BottomRight()), -120);
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, run.PenWidth()));
    run.PushPair(Weights);
}

// The bays from below in the top and from above in the bottom, in heights, which settle the pair when one is deep
// and the other shallow; and, under a shallow top, the bay from the right of the stretch between rays from the right
// and from the top, in pens.
void RuleB911(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-40);
    const auto lowerRight = run.Extreme(40);
    const auto lowerLeft = run.Extreme(135);
    const auto top = Between(upperLeft, upperRight);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (top && bottom) {
        if (top.MaxConcavityDepth(90) > run.Height() * 512_fx && bottom.MaxConcavityDepth(-90) < run.Height() * 256_fx)
            return run.SecondWins();
        if (bottom.MaxConcavityDepth(-90) > run.Height() * 512_fx && top.MaxConcavityDepth(90) < run.Height() * 256_fx)
            return run.FirstWins();
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    } else {
        run.PushUndefined(2);
    }

    if (top && top.MaxConcavityDepth(90) < run.PenWidth() * 1536_fx) {
        const auto rightHit = run.HitFromRight(307_fx);
        const auto topHit = run.HitFromTop(768_fx);
        run.PushNumber(ConcavityRatio(Between(topHit, rightHit), 0, run.PenWidth()));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Behind the first stroke that a ray from the left crosses at the middle: the bays of the next stroke's left side on
// each side of its top, and the bay from the left of the stroke after it, in pens.
void RuleB913(CDiffRun& run) {
    const auto firstExit = run.ExitFromLeft(512_fx);
    if (!firstExit) {
        run.PushUndefined(2);
    } else {
        const auto nextHit = run.Hit(firstExit, 0);
        const auto gap = Between(nextHit, firstExit);
        if (gap) {
            const auto gapTop = gap.ExtremePixel(-90);
            const auto nextSide = Between(nextHit, gapTop);
            const auto firstSide = Between(gapTop, firstExit);
            if (nextSide && firstSide)
                run.PushRatio(nextSide.MaxConcavityDepth(180) + firstSide.MaxConcavityDepth(0), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
        if (nextHit) {
            const auto farHit = run.Hit(nextHit, 0);
            const auto farExit = run.Exit(nextHit, 0);
            run.PushNumber(ConcavityRatio(Between(farHit, farExit), 0, run.PenWidth()));
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// Every classifier nearer to the first reading settles for it, and a tall lower right apart from the upper right for
// the second. Otherwise the bays from below of the top and from the left of the upper right side, in heights.
void RuleB914(CDiffRun& run) {
    if (run.Measure(OmnifontDistance) < 0_fx && run.Measure(RasterDistance) < 0_fx &&
        run.Measure(ContourDistance) < 0_fx)
        return run.FirstWins();
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    if (!upperRight.SameContour(lowerRight) && ContourHeight(ContourOf(lowerRight)) > run.Height() * 512_fx)
        return run.SecondWins();

    const auto top = Between(upperLeft, upperRight);
    const auto rightSide = Between(upperRight, lowerRight);
    if (top && rightSide) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How the right side between its upper and lower corners swells, in pens, and the bay from above between the lower
// right corner and the bottom of the right half, in heights, and its width.
void PushRightSwellAndLowBay(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto upperRight = run.Extreme(-45);
    run.PushNumber(BulgeRatio(Between(upperRight, lowerRight), run.PenWidth()));

    const auto bottomRight = run.Extreme(run.RightHalf(), 100);
    const auto lowerSide = Between(lowerRight, bottomRight);
    if (lowerSide) {
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.Height());
        run.PushRatio(Pixels(lowerSide.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Where a ray from the left at three fifths of the height crosses one piece, whether the ray from the right there
// crosses two.
void PushTwoPiecesFromRight(CDiffRun& run) {
    const CImageLine leftRay = run.RayFromLeft(614_fx);
    const auto leftHit = run.Hit(leftRay);
    const auto leftExit = run.Exit(leftRay);
    const CImageLine rightRay = run.RayFromRight(614_fx);
    const auto rightHit = run.Hit(rightRay);
    const auto rightExit = run.Exit(rightRay);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (leftHit && leftExit && rightHit && rightExit && leftHit.SameContour(leftExit))
        run.PushFlag(!rightHit.SameContour(rightExit));
    else
        run.PushUndefined();
}

// The swell of the right side and the bay of the lower right, whether a ray from the right crosses two pieces, and
// where the lower right corner lies against the end of the bottom.
void RuleB915(CDiffRun& run) {
    PushRightSwellAndLowBay(run);
    PushTwoPiecesFromRight(run);
    const auto corner = run.Extreme(run.RightHalf(), 80);
    const auto bottomEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(corner, bottomEnd), run.Height() - 1_px);
    run.PushRatio(DeltaX(bottomEnd, corner), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {900, RuleB900, 9},
    {901, RuleB901, CFeatureCount(10).But(Font::Italic, 9)},
    {902, RuleB902, 11},
    {903, RuleA2122, 8},
    {904, {OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance}},
    {905, RuleB905, 9},
    {906, RuleB906, 10},
    {907, RuleB907, 7},
    {908, DistancesThenWeights},
    {909, RuleA2132, 6},
    {910, {OmnifontDistance, OmnifontPairScore, RasterDistance}},
    {911, RuleB911, 7},
    {912, RuleA2136, 4, Sight::Blind},
    {913, RuleB913, 9},
    {914, RuleB914, 9},
    {915, RuleB915, 10},
};

extern constexpr CDiffTable RulesB0900To0915 = Rows;

}  // namespace Draveth::Rules
