#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The bays of the left side above a ray from the low left; for a wide tall top piece, a large hole in it; without
// one, the tip of the stroke that rays from the low sides leave, and how high that stroke lies where it stands free
// of the bottom; the tip and notch of the left side; and the bay of the stroke from the top left down to the low ray.
void RuleA2559(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CImageRect rect = run.ImageRect();
    const auto leftSide = Between(run.HitFromLeft(614_fx), run.Extreme(run.LeftHalf(), -120));
    if (leftSide && leftSide.MaxConcavityDepth(0) < 512_fx * width)
        run.PushRatio(leftSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);

    const auto topPiece = run.ContourAt(-90);
    const auto hole = topPiece.LargestChildContourInRect(run.Region(102_fx, 102_fx, 921_fx, 665_fx));
    if (ContourWidth(topPiece) > 768_fx * width && ContourHeight(topPiece) > 716_fx * height)
        run.PushFlag(hole && ContourWidth(hole) > 136_fx * width &&
                     Pixels(rect.right - 1 - hole.BoundingRect().left) > 440_fx * width);
    else
        run.PushUndefined();

    const auto leftExit = run.ExitFromLeft(716_fx);
    const auto rightExit = run.ExitFromRight(716_fx);
    const auto lowStroke = Between(rightExit, leftExit);
    if (!hole && lowStroke && BoxWidth(lowStroke) < 788_fx * width)
        run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right), width);
    else
        run.PushUndefined();
    const auto lowRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 65);
    if (lowStroke && Pixels(rect.bottom - 1 - lowStroke.BoundingRect().bottom) > 153_fx * height &&
        DeltaX(lowStroke.ExtremePixel(-65), lowStroke.ExtremePixel(115)) > 3_px &&
        BoxWidth(lowStroke) < 788_fx * width && run.FromInkRight(lowRight) < 512_fx * pen)
        run.PushRatio(Pixels(lowStroke.BoundingRect().top - rect.top - 1), height);
    else
        run.PushUndefined();

    const auto left = Between(run.Extreme(143), run.Extreme(-121));
    if (left && left.ConcavityDepth(180, Bend::Right) > 102_fx * width && left.ConcavityDepth(0, Bend::Left) < 2_px) {
        const CFixedNumber opening = Pixels(left.ConcavityOpening(180, Bend::Right));
        run.PushFlag(opening / height < 337_fx && opening > 2_px);
        const auto notch = left.ConcavityPixel(-30, Bend::Left);
        const auto lowLeft = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), 137);
        if (notch)
            run.PushRatio(DeltaX(lowLeft, notch), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto upperStroke = Between(run.Extreme(-110), leftExit);
    if (upperStroke && Pixels(upperStroke.BoundingRect().right - rect.left - 1) < 788_fx * width)
        run.PushRatio(upperStroke.ConcavityDepth(180, Bend::Left), width);
    else
        run.PushUndefined();
}

// The tip of the upper right quarter, from the left and from below.
void RuleA2560(CDiffRun& run) {
    run.PushPair(WithoutRaster(Distances) + CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight,
                                                       FirstRasterWeight, FirstContourWeight, SecondContourWeight});
    const CImageRect quarter = run.Region(512_fx, 0_fx, 1024_fx, 512_fx);
    const auto stroke = Between(run.Extreme(quarter, -165), run.Extreme(quarter, 70));
    if (stroke) {
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(stroke.ConcavityDepth(-90, Bend::Right), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// Whether the character is more than ten pens wide.
void RuleA2561(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushFlag(run.Width() / run.PenWidth() > 10_px);
}

// How far the top of the left half lies inside the left, and the bay of the top in pens.
void RuleA2563(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -100)), run.Width());
    const auto top = Between(run.Extreme(-120), run.Extreme(-75));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How the left side leans, how the lower corners lie, and the bay of the top less the arch of the bottom.
void RuleA2564(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CPlace lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const CPlace upperLeft = run.Extreme(run.TopHalf(), 120);
    run.PushRatio(DeltaX(upperLeft, lowerLeft), pen);
    const auto lowLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowRight = run.Extreme(run.RightHalf(), 60);
    const CPlace lowLeftPlace = lowLeft;
    const CPlace lowRightPlace = lowRight;
    run.PushRatio(DeltaY(lowRightPlace, lowLeftPlace), pen);
    const auto top = Between(run.Extreme(run.LeftHalf(), -120), run.Extreme(run.RightHalf(), -60));
    const auto bottom = Between(lowRight, lowLeft);
    if (top && bottom)
        run.PushRatio(top.MaxConcavityDepth(90) - bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay of a top lower than the character, a hole in the upper half, and how far the top left lies inside the left.
void RuleA2565(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CFixedNumber height = run.Height();
    const auto top = Between(run.Extreme(-100), run.Extreme(-70));
    if (top && BoxHeight(top) < 716_fx * height)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), height);
    else
        run.PushUndefined();
    run.PushFlag(HasHoleTallerThan(run.ContourAt(-90), run.Rows(0_fx, 563_fx), 1_px));
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// How the upper corners lie, the bay of the left side below the upper left, and the bay of the middle stroke from the
// left, in pens.
void RuleA2566(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    run.PushRatio(DeltaY(upperLeft, upperRight), pen);
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 160), upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    const auto leftExit = run.ExitFromLeft(512_fx);
    const auto rightExit = run.ExitFromRight(512_fx);
    const auto middle = Between(rightExit, leftExit);
    if (middle && CPlace(rightExit).X() > CPlace(leftExit).X())
        run.PushRatio(middle.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay of the left side, how the upper left lies against the top of the left half, and the pieces taller than a
// tenth of the height.
void RuleA2567(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 160), run.Extreme(-135));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    const CPlace leftTop = run.Extreme(run.LeftHalf(), -90);
    const CPlace upperLeft = run.Extreme(-170);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushCount(run.CountContours(102_fx * run.Height()));
    run.PushPair(Weights);
}

// More than two strokes crossed low from the left, the bay of the upper right side, and how far the top left lies
// inside the left.
void RuleA2568(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const int crossings = run.RayCrossings(run.RayFromLeft(665_fx));
    if (crossings > 2)
        run.PushCount(crossings);
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 512_fx), 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// Where the upper right lies against the strokes that rays from the right and from the top meet, how far a stroke met
// from the left reaches left of it below, and outside roman type how the lower left leans.
void RuleA2569(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImageRect upperPart =
        CImageRect::FromPoints(rect.LeftSide().PointAt(0_fx), rect.RightSide().PointAt(409_fx));
    const auto upperRight = run.Extreme(upperPart, -10);
    const auto rightHit = run.HitFromRight(512_fx);
    if (rightHit)
        run.PushRatio(DeltaX(upperRight, rightHit), pen);
    else
        run.PushUndefined();
    const auto topHit = run.HitFromTop(512_fx);
    if (topHit)
        run.PushRatio(DeltaY(upperRight, topHit), pen);
    else
        run.PushUndefined();
    const auto leftHit = run.HitFromLeft(512_fx);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 180);
    if (leftHit && CPlace(run.Center()).X() > CPlace(leftHit).X() && leftHit.SameContour(lowLeft))
        run.PushRatio(DeltaX(leftHit, lowLeft), pen);
    else
        run.PushUndefined();
    if (!run.IsNormal()) {
        const CPlace leftBottom = run.Extreme(run.LeftHalf(), 100);
        const CPlace lowerLeft = run.Extreme(run.BottomHalf(), 170);
        run.PushRatio(DeltaY(lowerLeft, leftBottom), run.Height());
        run.PushRatio(DeltaX(leftBottom, lowerLeft), run.Height());
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2559, RuleA2559, 14},
    {2560, RuleA2560, 10},
    {2561, RuleA2561, 7},
    {2562, CPairBlock()},
    {2563, RuleA2563, 9},
    {2564, RuleA2564, 10},
    {2565, RuleA2565, 9},
    {2566, RuleA2566, 7},
    {2567, RuleA2567, 8},
    {2568, RuleA2568, 9},
    {2569, RuleA2569, CFeatureCount(12).But(Font::Normal, 10)},
};
extern constexpr CDiffTable RulesA2559To2569 = Rows;

}  // namespace Draveth::Rules
