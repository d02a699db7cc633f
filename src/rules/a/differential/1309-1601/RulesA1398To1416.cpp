#include "rules/shared/RightArm.h"

namespace Draveth::Rules {

DiffRule RuleB546;

namespace {

/// Whether the right outline of the top right opens a wide bay to the right, narrower than the character, with its
/// upper rim well below the top.
bool IsOpenToTheRight(const CDiffRun& run, const CSingleContourPart& outline) {
    if (!outline || !(BoxWidth(outline) < 665_fx * run.Width()) ||
        !(Pixels(outline.ConcavityOpening(0, Bend::Right)) > 358_fx * run.Height()))
        return false;
    const auto rim = outline.ExtremePixelInRect(5, outline.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
    return run.FromInkTop(rim) > 215_fx * run.Height();
}

}  // namespace

// Rays a quarter of the way down from both sides, the top between the upper left and a corner right of the middle,
// and the arm of the right half: their bays, swellings and offsets, and a bay opening to the right at the top right.
// Hooks, bays and arms of certain shapes settle the pair for one reading or the other.
void RuleA1398(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber rightPen = run.PenWidthInRect(rect.RightHalf());

    const CImagePoint leftSide = rect.LeftSide().PointAt(256_fx);
    const auto leftHit = run.Hit(leftSide, 0);
    const auto leftExit = run.Exit(leftSide, 0);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (leftHit && leftExit && CPlace(leftExit).X() < run.Center().X() && leftHit.SameContour(leftExit)) {
        const auto leftStroke = Between(leftHit, leftExit);
        if (leftStroke && CPlace(leftStroke.ExtremePixel(90)).Y() == CPlace(leftHit).Y())
            run.PushRatio(Pixels(run.Center().X() - CPlace(leftStroke.ExtremePixel(0)).X()), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const CFixedNumber cornerFraction = run.IsItalic() ? 512_fx : 675_fx;
    const auto upperLeft = run.Extreme(rect.LeftHalf(), -120);
    const CImagePoint topPoint = rect.TopSide().PointAt(cornerFraction);
    const auto corner = run.Extreme(CImageRect::FromPoints(topPoint, rect.BottomRight()), -80);
    const auto upperRight = run.Extreme(rect.TopHalf(), -10);
    run.PushRatio(DeltaY(upperRight, corner), rightPen);
    run.PushRatio(DeltaX(upperRight, corner), rightPen);

    const CImagePoint rightSide = rect.RightSide().PointAt(256_fx);
    const auto rightHit = run.Hit(rightSide, 180);
    const auto rightExit = run.Exit(rightSide, 180);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (rightHit && rightExit && CPlace(rightExit).X() > run.Center().X()) {
        const auto rightStroke = Between(rightExit, rightHit);
        if (rightStroke && CPlace(rightStroke.ExtremePixel(90)).Y() == CPlace(rightHit).Y()) {
            const auto innerExit = run.Exit(rect.LeftSide().PointAt(215_fx), 0);
            if (rightStroke.ConcavityDepth(180, Bend::Right) >= 2_px &&
                rightStroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
                DeltaX(upperRight, corner) > Max(2_px, rightPen) &&
                DeltaY(upperRight, corner) >= Max(2_px, 512_fx * rightPen) && innerExit &&
                rightExit.SameContour(innerExit))
                return run.SecondWins();
            run.PushRatio(rightStroke.ConcavityDepth(180, Bend::Right) - rightStroke.ConcavityDepth(0, Bend::Right),
                          run.Width() - 1_px);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto top = Between(upperLeft, corner);
    if (top) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(top.ChordDeviationNeg(), run.Width() - 1_px);
        if (top.ConcavityDepth(90, Bend::Left) < rightPen)
            run.PushRatio(top.HullDeviation(Bend::Right, -1024_fx), rightPen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }

    const CImageRect right = rect.RightHalf();
    const auto lowerRight = run.Extreme(right, 45);
    const auto armTop = run.Extreme(right, -45);
    const auto rightOutline = Between(armTop, lowerRight);
    if (rightOutline && rightOutline.ConcavityDepth(90, Bend::Left) == 0_fx && top &&
        top.ConcavityDepth(90, Bend::Left) > 256_fx * run.Height()) {
        if (rightOutline.ConcavityDepth(-90, Bend::Left) >= 3_px)
            return run.FirstWins();
        run.PushRatio(rightOutline.ConcavityDepth(-90, Bend::Left), BoxHeight(rightOutline) + 1_px);
    } else {
        run.PushUndefined();
    }

    if (SettlesOnRightArm(run, top, rightOutline, armTop, corner, rightPen))
        return;

    run.PushPair(WeightsThenDistances);

    const auto hookTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 307_fx), -70);
    const auto hookBottom = run.Extreme(run.Rows(0_fx, 665_fx), 77);
    const auto hook = Between(hookTop, hookBottom);
    if (IsOpenToTheRight(run, hook)) {
        run.PushRatio(hook.ConcavityDepth(0, Bend::Right), run.Width());
        if (run.IsBold() && hook.ConcavityDepth(0, Bend::Right) / run.Width() > 215_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const CPlace leftTop = run.Extreme(run.Columns(0_fx, 358_fx), -100);
    const CPlace rightTop = run.Extreme(run.Columns(512_fx, 1024_fx), -77);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
}

// How far the lower right extreme lies inside the right, in widths.
void RuleA1399(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// What module B's 546 measures: the bays of the right and left outlines between rays near the top and the bottom and
// the bay of the left outline between two inner rays; then whether the bay of the upper left lies under the top's
// left end.
void RuleA1400(CDiffRun& run) {
    RuleB546(run);

    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeft = run.Extreme(150);
    const auto left = Between(lowerLeft, upperLeft);
    const auto bay = left ? left.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (left && bay) {
        const auto topLeft = run.Extreme(-110);
        run.PushFlag(DeltaX(bay, topLeft) <= 1_px);
    } else {
        run.PushUndefined();
    }
}

// How high above the ink's bottom the leftmost point of the right outline lies, in heights.
void RuleA1401(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightOutline = Between(run.Extreme(-30), run.Extreme(30));
    if (rightOutline)
        run.PushRatio(run.FromInkBottom(rightOutline.ExtremePixel(175)), run.Height());
    else
        run.PushUndefined();
}

// How far the upper right extreme of the right half lies below the ink's top, and, in italic, how far the right
// extreme of the middle lies right of that of the top.
void RuleA1402(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.Columns(512_fx, 1024_fx), -50);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
    const auto topRight = run.Extreme(run.Rows(0_fx, 440_fx), 87);
    const auto middleRight = run.Extreme(run.Rows(0_fx, 747_fx), 77);
    const auto reachesRight = [&] {
        const int middle = run.Center().X();
        return CPlace(topRight).X() - middle >= 1;
    };
    if (run.IsItalic() && reachesRight())
        run.PushRatio(DeltaX(middleRight, topRight), run.Width());
    else
        run.PushUndefined();
}

// How far above the base line a lone bay of the right outline lies, in letter heights, for a character that reaches
// well above the letter height.
void RuleA1403(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect right = run.Columns(440_fx, 1024_fx);
    const auto upperRight = run.Extreme(right, -77);
    const auto lowerRight = run.Extreme(right, 77);
    const auto rightOutline = Between(upperRight, lowerRight);
    const auto bay = rightOutline ? rightOutline.ConcavityPixel(-170, Bend::Left) : CContourPixel();
    if (rightOutline && bay && rightOutline.ConcavityCount(180, 512_fx, Bend::Left) == 1) {
        const int baseRow = run.BaseRow();
        const CFixedNumber letterHeight = run.LetterHeight();
        const CImageRect rect = run.ImageRect();
        if (Pixels(baseRow - rect.top) > 1198_fx * letterHeight)
            run.PushRatio(Pixels(Min(baseRow, rect.bottom - 1) - CPlace(bay).Y()), letterHeight);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The tip of the left half's outline, the holes of its contour, and for a contour without holes the bays of the top
// and bottom of the left half.
void RuleA1404(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect leftHalf = rect.LeftHalf();
    const auto topLeft = run.Extreme(leftHalf, -100);
    const auto bottomLeft = run.Extreme(leftHalf, 100);
    const auto leftOutline = Between(bottomLeft, topLeft);
    if (leftOutline)
        run.PushRatio(leftOutline.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();

    const int holes = ContourOf(topLeft).HoleCount(1_px);
    run.PushCount(holes);

    if (holes == 0) {
        const CImageRect wideLeftHalf =
            CImageRect::Make(rect.left, rect.top, rect.left + (rect.Width() + 1) / 2, rect.bottom);
        const auto topRight = run.Extreme(wideLeftHalf, -80);
        const auto bottomRight = run.Extreme(wideLeftHalf, 80);
        const auto top = Between(topLeft, topRight);
        const auto bottom = Between(bottomRight, bottomLeft);
        if (top && bottom)
            run.PushRatio(top.ConcavityDepth(90, Bend::Left) + bottom.ConcavityDepth(-90, Bend::Left),
                          run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    run.PushPair(Weights);
}

// How deep the bottom between the lower right and lower left extremes rises, in heights.
void RuleA1407(CDiffRun& run) {
    run.PushPair(Weights);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// Where the bottom rises deeply between the lower extremes, how far its left end lies inside the right, in widths.
void RuleA1408(CDiffRun& run) {
    run.PushPair(Weights);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 215_fx * run.Height())
        run.PushRatio(run.FromInkRight(bottom.ExtremePixel(-110)), run.Width());
    else
        run.PushUndefined();
}

// The bay of the right outline in widths, and how far the top of the upper left outline reaches right of its lower
// end, in pens.
void RuleA1410(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto rightOutline = Between(run.Extreme(-30), run.Extreme(30));
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();

    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 307_fx), 100);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 307_fx), -30);
    const auto upperOutline = Between(lowerLeft, upperRight);
    if (upperOutline)
        run.PushRatio(DeltaX(upperOutline.ExtremePixel(-100), lowerLeft), run.PenWidth());
    else
        run.PushUndefined();
}

// How high above the ink's bottom the lower right extreme lies, in heights.
void RuleA1412(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
}

// Whether the right extreme of the lower right corner lies more than half the height below that of the upper right.
void RuleA1414(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upperRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 563_fx), -10);
    const auto lowerRight = run.Extreme(run.Region(716_fx, 716_fx, 1024_fx, 1024_fx), 10);
    if (upperRight && lowerRight)
        run.PushFlag(DeltaY(lowerRight, upperRight) / run.Height() > 512_fx);
    else
        run.PushUndefined();
}

// How far the upper left extreme of the top half lies below the ink's top, and the bottom of the right third above
// the ink's bottom, in heights.
void RuleA1415(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 512_fx), -150);
    run.PushRatio(run.FromInkTop(upperLeft), run.Height());
    const auto rightBottom = run.Extreme(run.Columns(665_fx, 1024_fx), 90);
    run.PushRatio(run.FromInkBottom(rightBottom), run.Height());
}

// The height of the bottom between the lower extremes, where it is more than three tenths of the height.
void RuleA1416(CDiffRun& run) {
    run.PushPair(WeightsWithoutRaster);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && BoxHeight(bottom) > 307_fx * run.Height())
        run.PushRatio(BoxHeight(bottom), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1398, RuleA1398, 21}, {1399, RuleA1399, 8},           {1400, RuleA1400, 10}, {1401, RuleA1401, 8},
    {1402, RuleA1402, 9},  {1403, RuleA1403, 8},           {1404, RuleA1404, 7},  {1405, Weights},
    {1406, Weights},       {1407, RuleA1407, 5},           {1408, RuleA1408, 5},  {1409, Weights},
    {1410, RuleA1410, 8},  {1411, OwnRasterThenDistances}, {1412, RuleA1412, 5},  {1413, Weights},
    {1414, RuleA1414, 5},  {1415, RuleA1415, 8},           {1416, RuleA1416, 4},
};

extern constexpr CDiffTable RulesA1398To1416 = Rows;

}  // namespace Draveth::Rules
