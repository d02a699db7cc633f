#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/a/differential/1602-1906/Shared.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The slope of the top, the stroke met low on the left against the lower band's far right, and how high the stroke
// behind it rises. A thin left stroke far from a low right end is the second reading, a thick one the first.
void RuleA1710(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto topRight = run.Extreme(run.TopHalf(), 10);
    const auto topLeft = run.Extreme(run.TopHalf(), 170);
    run.PushRatio(DeltaY(topLeft, topRight), run.PenWidth());

    const auto into = run.Hit(rect.LeftSide().PointAt(614_fx), 0);
    if (!into) {
        run.PushUndefined(2);
        return run.PushPair({OmnifontPairScore, OmnifontDistance, RasterDistance, ContourDistance});
    }
    const auto step = into.Next(3);
    const auto behind = run.Exit(CPlace(step), 0);
    const CImageRect lowerBand = CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.RightSide().end);
    const auto lowRight = run.Extreme(lowerBand, 5);
    const auto lowLeft = run.Extreme(lowerBand, 180);
    const auto bottom = run.Extreme(100);

    bool isMeasured = false;
    // Never false, `into`: the rule returned above without it.
    if (behind && into && lowRight.SameContour(behind) && into.SameContour(lowLeft)) {
        const int gap = CPlace(behind).X() - CPlace(step).X() + 1;
        const auto lowerRight = Between(behind, lowRight);
        if (lowerRight) {
            const auto lowerRightLeft = lowerRight.ExtremePixel(180);
            const int leftStroke = CPlace(into).X() - CPlace(lowLeft).X();
            const int rightReach = CPlace(lowRight).X() - CPlace(lowerRightLeft).X();
            if (leftStroke <= 1 && rightReach > gap && CPlace(bottom).Y() - CPlace(lowRight).Y() >= gap)
                return run.SecondWins();
            if (leftStroke > rightReach)
                return run.FirstWins();
            run.PushRatio(Pixels(rightReach - leftStroke), Pixels(gap));
            isMeasured = true;
        }
    }
    if (!isMeasured)
        run.PushUndefined();

    if (behind) {
        const auto rise = Between(topRight, behind);
        if (rise)
            run.PushRatio(DeltaY(topRight, rise.ExtremePixel(-90)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair({OmnifontPairScore, OmnifontDistance, RasterDistance, ContourDistance});
}

// The bays inside the upper left and beside it, and how wide the top of the stroke met high on the left is.
void RuleA1711(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CImageRect rect = run.ImageRect();
    const auto inside = Between(run.ExitFromTop(768_fx), run.ExitFromLeft(768_fx));
    if (inside)
        run.PushRatio(inside.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto beside = Between(run.HitFromLeft(768_fx), run.ExitFromTop(256_fx));
    if (beside)
        run.PushRatio(beside.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const CImagePoint leftHigh = rect.LeftSide().PointAt(440_fx);
    const auto stroke = Between(run.Exit(leftHigh, 0), run.Hit(leftHigh, 0));
    if (stroke && CPlace(leftHigh).Y() - stroke.BoundingRect().top < 1)
        run.PushRatio(DeltaX(stroke.ExtremePixel(-70), stroke.ExtremePixel(-120)), run.Width());
    else
        run.PushUndefined();
}

// Whether it is tall and narrow, how near the top corners the ink comes and how low the two tops lie, in pens, and
// the notch between the tops; a top without one is the first reading.
void RuleA1712(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    run.PushFlag(run.Height() > 2560_fx * run.Width());
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(0_fx, 0_fx)), pen);
    run.PushRatio(run.ContourAt(-35).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), pen);
    run.PushRatio(Pixels(CPlace(run.Extreme(-170)).Y() - (rect.top + 1)), pen);
    run.PushRatio(Pixels(CPlace(run.Extreme(-15)).Y() - (rect.top + 1)), pen);
    const auto top = run.Outline(-170, -15);
    if (top && BoxWidth(top) > 716_fx * run.Width()) {
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), pen);
        if (top.ConcavityDepth(-90, Bend::Right) < 1024_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// The lower corners and the far right against the middle; how high a hook on the lower right rises; the bays of a
// flat stroke in the lower half, which settle the pair as the second reading when deep or narrow; a bay between the
// upper right strokes; the dent of the upper left, which settles the pair for an italic face with a deep notch; and the
// bulge of the lower left, which marks the image.
void RuleA1715(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 120);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto lowRight = run.Extreme(run.BottomHalf(), 5);
    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    const CImagePoint centre = run.Center();
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.Width());
    run.PushRatio(DeltaY(centre, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaY(rightLow, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightLow), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowerRight, centre), run.Width() - 1_px);
    run.PushPair(WeightsThenDistances);

    const CImageRect rightPart = run.Region(512_fx, 0_fx, 1024_fx, 1024_fx);
    const auto hookTop = run.Extreme(rightPart, -65);
    const auto hook = Between(hookTop, run.Extreme(rightPart, 77));
    if (hook && BoxWidth(hook) < 768_fx * run.Width() &&
        Pixels(hook.BoundingRect().right - CPlace(hookTop).X()) > Max(0_fx, 102_fx * run.Width())) {
        const auto hookRight = hook.ExtremePixel(-5);
        const CFixedNumber rise = Pixels(rect.bottom - 1 - CPlace(hookRight).Y());
        if (rise > 215_fx * run.Width())
            run.PushRatio(rise, run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const CImageRect lowerPart = run.Region(0_fx, 512_fx, 1024_fx, 1024_fx);
    const auto strokeLeft = run.Extreme(lowerPart, -100);
    const auto strokeRight = run.Extreme(lowerPart, -77);
    const auto stroke = Between(strokeRight, strokeLeft);
    if (stroke && DeltaX(strokeRight, strokeLeft) > 215_fx * run.Width() && BoxHeight(stroke) < 563_fx * run.Height() &&
        stroke.ConcavityDepth(-90, Bend::Left) < 512_fx * run.PenWidth()) {
        if (stroke.ConcavityDepth(0, Bend::Left) > 102_fx * run.Height() &&
            stroke.ConcavityDepth(180, Bend::Left) > 102_fx * run.Height() &&
            Pixels(stroke.ConcavityOpening(0, Bend::Left)) > 102_fx * run.Height() &&
            Pixels(stroke.ConcavityOpening(180, Bend::Left)) > 102_fx * run.Height())
            return run.SecondWins();
        run.PushRatio(DeltaX(stroke.ExtremePixel(55), stroke.ExtremePixel(143)), run.Width());
        if (DeltaX(stroke.ExtremePixel(55), stroke.ExtremePixel(143)) < 215_fx * run.Width())
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const CImagePoint rightHigh = rect.RightSide().PointAt(378_fx);
    const auto into = run.Hit(rightHigh, 180);
    const auto outOf = run.Exit(rightHigh, 180);
    const auto rightTop = run.Extreme(rightPart, -90);
    const auto firstStroke = Between(outOf, into);
    const CFixedNumber bayLimit = run.IsItalic() ? 2048_fx : Max(378_fx * run.PenWidth(), 1024_fx);
    if (firstStroke && Pixels(firstStroke.BoundingRect().top - CPlace(rightTop).Y()) < 102_fx * run.Width() &&
        firstStroke.ConcavityDepth(0, Bend::Right) < bayLimit &&
        Pixels(firstStroke.BoundingRect().left - (rect.left + 1)) > 440_fx * run.Width() &&
        BoxHeight(firstStroke) < 563_fx * run.Height() &&
        Pixels(CPlace(firstStroke.ExtremePixel(-10)).Y() - (rect.top + 1)) > Min(2048_fx, 102_fx * run.Height())) {
        run.PushRatio(firstStroke.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushRatio(firstStroke.ConcavityDepth(180, Bend::Right) - firstStroke.ConcavityDepth(0, Bend::Right),
                      run.Width());
    } else {
        run.PushUndefined(2);
    }

    const auto upperLeftBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 100);
    const auto upperLeftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -35);
    const auto upperLeft = Between(upperLeftBottom, upperLeftTop);
    if (upperLeft && BoxWidth(upperLeft) < 563_fx * run.Width() && BoxHeight(upperLeft) < 768_fx * run.Height() &&
        firstStroke) {
        run.PushRatio(upperLeft.HullDeviation(Bend::Right), run.PenWidth());
        if (run.IsItalic() && upperLeft.ConcavityDepth(-90, Bend::Left) > 153_fx * run.Height())
            return run.SecondWins();
        if (upperLeft.HullDeviation(Bend::Right) > 2150_fx * run.PenWidth())
            run.PushRatio(firstStroke.ConcavityDepth(0, Bend::Right), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto lowerLeftSide = Between(run.Extreme(100), run.HitFromLeft(215_fx));
    if (lowerLeftSide && BoxWidth(lowerLeftSide) < 665_fx * run.Width() &&
        lowerLeftSide.ConcavityDepth(-45, Bend::Left) < 102_fx * run.Width()) {
        run.MarkSelected();
        run.PushRatio(lowerLeftSide.ChordDeviationNeg(), Pixels(rect.Height()));
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {1710, RuleA1710, 7},  {1711, RuleA1711, 8}, {1712, RuleA1712, 16}, {1714, DistancesThenWeightsWithoutContour},
    {1715, RuleA1715, 19},
};

extern constexpr CDiffTable RulesA1710To1715 = Rows;

}  // namespace Draveth::Rules
