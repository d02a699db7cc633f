#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The upper left corner and the top band in pens, a tip in the right side, the aspect ratio and where the top lies;
// a left side with one bay below the top draws attention, and a straight upright in it is the second reading.
void RuleA1262(CDiffRun& run) {
    if (run.Height() >= 10_px) {
        const auto upperLeft = run.Extreme(-110);
        const CImagePoint highOnRight = run.ImageRect().RightSide().PointAt(194_fx);
        const CImageRect topBand = CImageRect::FromPoints(run.ImageRect().TopLeft(), highOnRight);
        const auto leftOfTop = run.Extreme(topBand, -160);
        const auto top = run.Extreme(-77);
        const auto topRight = run.Extreme(run.Rows(0_fx, 307_fx), -10);
        run.PushRatio(DeltaX(upperLeft, leftOfTop), run.PenWidth());
        run.PushRatio(DeltaY(leftOfTop, upperLeft), run.PenWidth());
        run.PushRatio(DeltaX(topRight, top), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -60), run.Extreme(run.BottomHalf(), 60));
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Right), run.PenWidth());
        run.PushRatio(run.FromInkTop(rightSide.ExtremePixel(-165)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Width(), run.Height());

    const CImageRect topRows = run.Rows(0_fx, 215_fx);
    const auto left = run.Extreme(topRows, -170);
    const auto highLeft = run.Extreme(topRows, -110);
    // Never false for the second: both are extremes of one region, so both are found or neither.
    if (left && highLeft) {
        run.PushRatio(run.FromInkTop(left), run.Height());
        run.PushRatio(run.FromInkLeft(highLeft), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const CImageRect topRightRows = run.Region(512_fx, 0_fx, 1024_fx, 215_fx);
    const auto rightTop = run.Extreme(topRightRows, -77);
    const auto right = run.Extreme(topRightRows, -5);
    // Never false for the second: both are extremes of one region, so both are found or neither.
    if (rightTop && right)
        run.PushFlag(DeltaX(right, rightTop) < 112_fx * run.Width());
    else
        run.PushUndefined();

    const auto lowLeft = run.Extreme(run.Rows(0_fx, 716_fx), 100);
    const auto leftSide = Between(lowLeft, run.Extreme(topRows, -110));
    if (leftSide && run.FromInkTop(leftSide.ExtremePixel(-165)) > 215_fx * run.Height() &&
        leftSide.ConcavityDepth(180, Bend::Right) > 102_fx * run.Width() &&
        leftSide.ConcavityCount(180, 1024_fx, Bend::Right) == 1) {
        run.MarkSelected();
        const auto upright = Between(leftSide.ExtremePixel(170), leftSide.ExtremePixel(-170));
        if (upright && BoxHeight(upright) > 102_fx * run.Height() && BoxWidth(upright) == 0_px)
            return run.SecondWins();
    }
}

// A bay in the right side below its upper right, and a tip in the left side between the bottom and the top bands.
void RuleA1263(CDiffRun& run) {
    const auto lowerRight = run.Extreme(60);
    const auto rightSide = Between(run.Extreme(run.TopHalf(), 0), lowerRight);
    if (rightSide)
        run.PushNumber(ConcavityRatio(Between(rightSide.ExtremePixel(-135), lowerRight), 0, run.Width()));
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
    const auto lowLeft = run.Extreme(run.Rows(716_fx, 1024_fx), 165);
    const auto highLeft = run.Extreme(run.Rows(0_fx, 307_fx), -165);
    const auto leftSide = Between(lowLeft, highLeft);
    run.PushNumber(leftSide ? leftSide.ConcavityDepth(180, Bend::Right) / run.Width() : Unmeasured);
}

/// Below the upper left of the right side, its deepest bay from the right and how far below the middle its tip lies.
void PushBayAndTipBelowTop(CDiffRun& run, const CSingleContourPart& rightSide, const CContourPixel& lowerRight) {
    if (const auto belowTop = Between(rightSide.ExtremePixel(-135), lowerRight)) {
        run.PushRatio(belowTop.MaxConcavityDepth(0), run.Width() - 1_px);
        const auto tip = belowTop.ConcavityPixel(0, Bend::Right);
        if (tip)
            run.PushRatio(DeltaY(run.Center(), tip), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

/// The bays of the lower left; two tall separate strokes side by side say nothing, else the pair's weights and
/// distances.
void PushLowerLeftBaysUnlessTwoStrokes(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    run.PushNumber(ConcavityRatio(Between(run.Extreme(run.BottomHalf(), 170), upperLeft), 180, run.Width()));

    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    if (!upperLeft.SameContour(upperRight)) {
        const CConnectedContour leftStroke = ContourOf(upperLeft);
        const CConnectedContour rightStroke = ContourOf(upperRight);
        if (run.CountContours(2048_fx) == 2 && ContourHeight(leftStroke) > 819_fx * run.Height() &&
            ContourHeight(rightStroke) >= 1536_fx * ContourWidth(rightStroke) &&
            leftStroke.ContourHeight() >= 2 * leftStroke.ContourWidth() &&
            DeltaX(rightStroke.ExtremePixel(-135), leftStroke.ExtremePixel(-45)) > 2_px)
            return run.NoScore();
    }
    run.PushPair(WeightsThenDistances);
}

// The dents, the bays and their level in the right side, and the bays of the lower left; two tall separate strokes
// side by side say nothing.
void RuleA1264(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto rightSide = Between(run.Extreme(run.TopHalf(), 5), lowerRight);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    if (rightSide) {
        run.PushRatio(rightSide.HullDeviation(Bend::Left), innerWidth);
        PushBayAndTipBelowTop(run, rightSide, lowerRight);
        run.PushFlag(rightSide.ConcavityCount(180, 1024_fx, Bend::Left) == 2);
    } else {
        run.PushUndefined(4);
    }
    PushLowerLeftBaysUnlessTwoStrokes(run);
}

// The slant of the left side, and the bays and width of the first stroke that a ray from the left meets high up.
void RuleA1265(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -80);
    const auto bottom = run.Extreme(run.BottomHalf(), 80);
    run.PushRatio(DeltaX(top, bottom), run.Width());
    const CImageLine ray = run.RayFromLeft(307_fx);
    if (const auto stroke = Between(run.Hit(ray), run.Exit(ray))) {
        run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.Width());
        run.PushRatio(BoxWidth(stroke), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WithoutRaster(Weights));
}

// A tip in the right side below the top, and in pens a bay in the right side of the upper part.
void RuleA1266(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowTop = run.Extreme(run.Rows(215_fx, 1024_fx), -100);
    const auto highRight = run.Extreme(run.Rows(0_fx, 716_fx), 70);
    const auto rightSide = Between(lowTop, highRight);
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(0, Bend::Right) / run.Width() : Unmeasured);
    const auto highLeft = run.Extreme(run.Rows(0_fx, 440_fx), 110);
    const auto upperSide = Between(run.Extreme(-70), highLeft);
    run.PushNumber(upperSide ? upperSide.ConcavityDepth(0, Bend::Left) / run.PenWidth() : Unmeasured);
}

constexpr CDiffSlot Rows[] = {
    {1262, RuleA1262, 16}, {1263, RuleA1263, 9}, {1264, RuleA1264, 12}, {1265, RuleA1265, 6}, {1266, RuleA1266, 6},
};

extern constexpr CDiffTable RulesA1262To1266 = Rows;

}  // namespace Draveth::Rules
