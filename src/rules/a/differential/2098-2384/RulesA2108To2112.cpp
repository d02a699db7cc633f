#include "rules/kit/DiffRun.h"
#include "rules/shared/TwoArmedTop.h"

namespace Draveth::Rules {

namespace {

/// How much deeper the tip pointing one way is than the tip pointing the opposite way.
CFixedNumber TipExcess(const CSingleContourPart& stroke, int direction) {
    return stroke.ConcavityDepth(direction, Bend::Right) - stroke.ConcavityDepth(direction + 180, Bend::Right);
}

/// Both tips of a stroke, the one pointing right and the one pointing left, together.
CFixedNumber BothTips(const CSingleContourPart& stroke) {
    return stroke.ConcavityDepth(0, Bend::Right) + stroke.ConcavityDepth(180, Bend::Right);
}

/// Half the pen, but at least two pixels.
CFixedNumber DeepBayLimit(const CDiffRun& run) {
    return Max(2_px, 512_fx * run.PenWidth());
}

}  // namespace

// The shape of the top of a two-armed letter and the tips on the middle strokes of its sides. A shallow right arm, a
// flat-bottomed left bay, or a symmetric pair of sides settle the pair.
void RuleA2108(CDiffRun& run) {
    MeasureTwoArmedTop(run);
}

// The tips on the middle strokes of the left and the right side; a deep bay under the top on the left settles the
// pair.
void RuleA2109(CDiffRun& run) {
    const CImageLine fromLeft = run.RayFromLeft(614_fx);
    const auto leftEntry = run.Hit(fromLeft);
    const auto leftExit = run.Exit(fromLeft);
    const auto leftStroke = Between(leftExit, leftEntry);
    if (leftStroke)
        run.PushRatio(TipExcess(leftStroke, 0), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto upperLeft = Between(leftEntry, run.Extreme(-80));
    if (upperLeft && upperLeft.ConcavityDepth(-90, Bend::Left) > DeepBayLimit(run))
        return run.FirstWins();
    const CImageLine fromRight = run.RayFromRight(307_fx);
    const auto rightStroke = Between(run.Exit(fromRight), run.Hit(fromRight));
    if (rightStroke)
        run.PushRatio(TipExcess(rightStroke, 0), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The width of the top and the tips on the strokes of the right side, by font; the shape of the strokes that the
// right side crosses may settle the pair.
void RuleA2110(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.PenWidth());
    const auto bottom = run.Extreme(90);

    if (!run.IsItalic()) {
        const CFixedNumber upperFraction = run.IsBold() ? 409_fx : 307_fx;
        const CFixedNumber lowerFraction = run.IsBold() ? 614_fx : 716_fx;
        const CImageLine upperRay = run.RayFromRight(upperFraction);
        const auto upperStroke = Between(run.Exit(upperRay), run.Hit(upperRay));
        const CImageLine lowerRay = run.RayFromRight(lowerFraction);
        const auto lowerStroke = Between(run.Hit(lowerRay), run.Exit(lowerRay));
        if (!upperStroke || !lowerStroke) {
            run.PushUndefined();
        } else {
            const int lowerOpeningRight = lowerStroke.ConcavityOpening(0, Bend::Right);
            const int lowerOpeningLeft = lowerStroke.ConcavityOpening(180, Bend::Right);
            const CImageRect upperHalf = run.TopHalf();
            const auto upperRightOfHalf = run.Extreme(upperHalf, -10);
            const auto upperLeftOfHalf = run.Extreme(upperHalf, -175);
            const CImageRect lowerHalf = run.BottomHalf();
            const auto lowerRightOfHalf = run.Extreme(lowerHalf, 5);
            const auto lowerLeftOfHalf = run.Extreme(lowerHalf, 175);
            if (upperStroke.ConcavityOpening(180, Bend::Right) >= 2)
                run.PushRatio(DeltaY(upperLeftOfHalf, top), run.PenWidth());
            else
                run.PushUndefined();
            if (!run.IsBold() && upperStroke.ConcavityOpening(180, Bend::Right) >= 2 &&
                upperStroke.ConcavityDepth(180, Bend::Right) >= 2_px &&
                DeltaY(upperLeftOfHalf, upperLeft) > upperStroke.ConcavityDepth(180, Bend::Right) &&
                lowerStroke.ConcavityDepth(180, Bend::Right) == 0_fx &&
                lowerStroke.ConcavityDepth(0, Bend::Right) == 0_fx)
                return run.SecondWins();
            const CFixedNumber tipDepth = 819_fx;
            const int upperTipsRight = upperStroke.ConcavityCount(0, tipDepth, Bend::Right);
            const int upperTipsLeft = upperStroke.ConcavityCount(180, tipDepth, Bend::Right);
            const int lowerTipsRight = lowerStroke.ConcavityCount(0, tipDepth, Bend::Right);
            const int lowerTipsLeft = lowerStroke.ConcavityCount(180, tipDepth, Bend::Right);
            const CFixedNumber narrowOpening = Max(2_px, run.PenWidth());
            if (upperTipsRight == 0 && upperTipsLeft == 1 && lowerTipsRight == 1 && lowerTipsLeft == 1 &&
                Pixels(lowerOpeningRight) <= narrowOpening && Pixels(lowerOpeningLeft) <= narrowOpening &&
                DeltaY(upperRightOfHalf, top) <= run.PenWidth() && DeltaY(bottom, lowerRightOfHalf) <= 1_px &&
                DeltaY(bottom, lowerLeftOfHalf) <= 1_px)
                return run.FirstWins();
            if (!run.IsBold() && upperTipsRight == 0 && upperTipsLeft == 0 && lowerTipsRight == 0 && lowerTipsLeft == 0)
                return run.SecondWins();
        }
    }

    if (!run.IsPrinter() && !run.IsBold()) {
        run.PushRatio(run.Width() - 1_px, run.PenWidth());
        const CImageLine upperRay = run.RayFromRight(409_fx);
        const CImageLine lowerRay = run.RayFromRight(614_fx);
        const auto upperEntry = run.Hit(upperRay);
        const auto upperExit = run.Exit(upperRay);
        const auto lowerEntry = run.Hit(lowerRay);
        const auto lowerExit = run.Exit(lowerRay);
        const auto aboveUpper = Between(upperExit, top);
        const auto belowTop = Between(top, upperEntry);
        const auto aboveBottom = Between(lowerEntry, bottom);
        const auto belowLower = Between(bottom, lowerExit);
        if (aboveUpper && belowTop && aboveBottom && belowLower) {
            const CFixedNumber straightShare = run.IsItalic() ? 307_fx : 512_fx;
            const CImagePoint tangent1 = aboveUpper.VerticalTangent(straightShare).origin;
            const CImagePoint tangent2 = belowTop.VerticalTangent(straightShare).origin;
            const CImagePoint tangent3 = aboveBottom.VerticalTangent(straightShare).origin;
            const CImagePoint tangent4 = belowLower.VerticalTangent(straightShare).origin;
            if (!tangent1.IsDefined() || !tangent2.IsDefined() || !tangent3.IsDefined() || !tangent4.IsDefined()) {
                run.PushUndefined(2);
            } else {
                const auto upperLeftOfHalf = run.Extreme(run.TopHalf(), -170);
                const auto upperRightOfHalf = run.Extreme(run.TopHalf(), -10);
                const auto lowerLeftOfHalf = run.Extreme(run.BottomHalf(), 150);
                const auto lowerRightOfHalf = run.Extreme(run.BottomHalf(), 30);
                run.PushRatio(DeltaX(tangent1, upperLeftOfHalf) - DeltaX(upperRightOfHalf, tangent2), run.PenWidth());
                if (DeltaY(bottom, lowerLeftOfHalf) <= 2_px && DeltaY(bottom, lowerRightOfHalf) <= 2_px)
                    run.PushRatio(DeltaX(tangent4, lowerLeftOfHalf) + DeltaX(lowerRightOfHalf, tangent3),
                                  run.PenWidth());
                else
                    run.PushUndefined();
            }
        } else {
            const CImageLine highRay = run.RayFromRight(204_fx);
            const auto highStroke = Between(run.Exit(highRay), run.Hit(highRay));
            if (highStroke)
                run.PushRatio(TipExcess(highStroke, 180), run.PenWidth());
            else
                run.PushUndefined();
            const CImageLine lowRay = run.RayFromRight(819_fx);
            const auto lowStroke = Between(run.Hit(lowRay), run.Exit(lowRay));
            if (lowStroke)
                run.PushRatio(BothTips(lowStroke), run.PenWidth());
            else
                run.PushUndefined();
        }
    } else {
        run.PushRatio(run.Width() - 1_px, run.PenWidth());
        const CImageLine upperRay = run.RayFromRight(307_fx);
        const auto upperStroke = Between(run.Exit(upperRay), run.Hit(upperRay));
        if (upperStroke)
            run.PushRatio(TipExcess(upperStroke, 180), run.PenWidth());
        else
            run.PushUndefined();
        const CImageLine lowerRay = run.RayFromRight(716_fx);
        const auto lowerStroke = Between(run.Hit(lowerRay), run.Exit(lowerRay));
        if (lowerStroke)
            run.PushRatio(BothTips(lowerStroke), run.PenWidth());
        else
            run.PushUndefined();
        if (run.IsBold()) {
            if (lowerStroke)
                run.PushRatio(Abs(TipExcess(lowerStroke, 180)), run.PenWidth());
            else
                run.PushUndefined();
        }
    }
    run.PushPair(WeightsScoreDistances);
    run.PushRatio(run.Height(), run.Width());
}

// The tips on the middle stroke of the left side, a deep bay under the top on the left settling the pair, the tip on
// the right side, where the lower right lies against the top right, and for a plain left stroke its place, its tips
// and the depth below the line.
void RuleA2111(CDiffRun& run) {
    const CImageLine fromLeft = run.RayFromLeft(716_fx);
    const auto leftEntry = run.Hit(fromLeft);
    const auto leftExit = run.Exit(fromLeft);
    const auto leftStroke = Between(leftExit, leftEntry);
    if (leftStroke) {
        run.PushRatio(TipExcess(leftStroke, 0), run.Width() - 1_px);
        run.PushRatio(leftStroke.ConcavityDepth(0, Bend::Right), Max(1_px, 307_fx * run.PenWidth()));
    } else {
        run.PushUndefined(2);
    }
    const auto upperLeft = Between(leftEntry, run.Extreme(-80));
    if (upperLeft && upperLeft.ConcavityDepth(-90, Bend::Left) > DeepBayLimit(run))
        return run.FirstWins();
    const auto rightSide = Between(run.HitFromRight(307_fx), leftExit);
    if (rightSide) {
        const auto lowRight = run.Extreme(run.Rows(788_fx, 1024_fx), 0);
        if (rightSide.BoundingRect().right - lowRight.Point().X() >= 1)
            run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -10);
    run.PushRatio(DeltaX(lowerRight, topRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, lowerRight), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);
    if (leftStroke && upperLeft && rightSide && rightSide.ConcavityDepth(0, Bend::Right) <= 1_px &&
        leftStroke.ConcavityDepth(0, Bend::Right) < 1_px) {
        run.PushRatio(Pixels(leftStroke.BoundingRect().left - upperLeft.BoundingRect().left), run.Width() - 1_px);
        run.PushRatio(leftStroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
        run.PushRatio(upperLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
        if (run.Height() > 1177_fx * run.LetterHeight())
            run.PushRatio(Pixels(run.ImageRect().bottom - 1 - run.BaseRow()), run.LetterHeight());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
}

constexpr CDiffSlot Rows[] = {
    {2108, RuleA2108, 16},
    {2109, RuleA2109, 9},
    {2110, RuleA2110, CFeatureCount(13).But(Font::Italic, 12).But(Font::Bold, 14)},
    {2111, RuleA2111, 16},
    {2112, DistancesThenWeights},
};
extern constexpr CDiffTable RulesA2108To2112 = Rows;

}  // namespace Draveth::Rules
