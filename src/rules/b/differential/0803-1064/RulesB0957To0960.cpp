#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Where the upper left corner lies against the left of the top half, in pens; how far above the middle the right
// side's tip to the right lies; the left side's bays each way and, but in italics, their widths; and the bays of a
// stroke crossed from the left on the lower right's piece.
void RuleB957(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto upperLeft = run.Extreme(-120);
    run.PushRatio(DeltaY(leftOfTop, upperLeft), pen);
    run.PushRatio(DeltaX(upperLeft, leftOfTop), pen);

    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto rightSide = Between(upperLeft, lowerRight);
    const auto tip = rightSide ? rightSide.ConcavityPixel(0, Bend::Right) : CContourPixel{};
    if (rightSide && tip)
        run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(tip).Y()), run.Height());
    else
        run.PushUndefined();

    const auto lowerLeft = run.Extreme(120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), pen);
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), pen);
        if (!run.IsItalic()) {
            run.PushRatio(Pixels(leftSide.MaxConcavityOpening(0)), run.Height());
            run.PushRatio(Pixels(leftSide.MaxConcavityOpening(180)), run.Height());
        }
    } else {
        run.PushUndefined(run.IsItalic() ? 2 : 4);
    }

    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto hit = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(exit, hit);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (hit && exit && stroke && hit.SameContour(lowerRight))
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the top and the lower left are two pieces, how much lower the lower left lies than the left of the bottom
// half, and the bay from the right of the left side, in widths. One piece whose top lies left of its lower left is
// the first reading, but in italics; then how far right of the lower left the top lies.
void RuleB958(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 120);
    run.PushFlag(!lowerLeft.SameContour(top));
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Width());
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushNumber(ConcavityRatio(Between(leftOfBottom, leftOfTop), 0, run.Width()));
    if (!run.IsItalic() && top.SameContour(lowerLeft) && DeltaX(top, lowerLeft) <= 0_fx)
        return run.FirstWins();
    run.PushRatio(DeltaX(top, lowerLeft), run.Width());
    run.PushPair(Weights);
}

// Across, in pens: the top of the bottom half against its lower left, and the upper right corner against the right
// of the top half, and that corner's drop.
void RuleB959(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
    const auto bottomTop = run.Extreme(run.BottomHalf(), -100);
    run.PushRatio(DeltaX(bottomTop, lowerLeft), pen);
    const auto cornerTop = run.Extreme(run.RightHalf(), -80);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(rightOfTop, cornerTop), pen);
    run.PushRatio(DeltaY(rightOfTop, cornerTop), pen);
    run.PushPair(Weights);
}

namespace {

/// Outside italics: the corners of the top, and the tips of the stem crossed from the left about the middle, which
/// may settle the pair.
void MeasureUprightTop(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(-80);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -175);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftCorner = Between(leftOfTop, upperLeft);
    if (CPlace(leftOfTop) != CPlace(upperLeft) && leftCorner)
        run.PushRatio(leftCorner.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
    if (CPlace(leftOfTop).Y() == CPlace(upperLeft).Y() && CPlace(rightOfTop).Y() == CPlace(upperRight).Y() &&
        // Never false: on one row each lies at least as far right as the other, rightOfTop leading at -10 in the top
        // half, which holds upperRight, and upperRight leading at -80 over all the ink.
        CPlace(rightOfTop).X() == CPlace(upperRight).X())
        return run.SecondWins();
    run.PushRatio(DeltaX(rightOfTop, leftOfTop), pen);
    run.PushRatio(DeltaY(rightOfTop, upperRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(rightOfTop, upperRight), pen);
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Width() - 1_px);
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width() - 1_px);

    const CImageLine ray = run.RayFromLeft(run.IsNormal() ? 460_fx : 512_fx);
    const auto hit = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto stem = Between(hit, exit);
    if (!stem) {
        run.PushUndefined(6);
        return run.PushPair(RasterAndContourDistancesThenWeights);
    }
    const CFixedNumber leftTip = stem.ConcavityDepth(180, Bend::Right);
    const CFixedNumber rightTip = stem.ConcavityDepth(0, Bend::Right);
    run.PushRatio(leftTip, pen);
    const auto leftTipPixel = stem.ConcavityPixel(180, Bend::Right);
    const auto rightTipPixel = stem.ConcavityPixel(0, Bend::Right);
    if (rightTipPixel)
        run.PushRatio(DeltaY(rightTipPixel, upperRight), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (leftTipPixel)
        run.PushRatio(DeltaY(leftTipPixel, upperLeft), run.Height() - 1_px);
    else
        run.PushUndefined();

    if (leftTipPixel && rightTipPixel) {
        const CFixedNumber least = Max(2048_fx, pen);
        if (DeltaY(leftOfTop, upperLeft) >= least && DeltaY(rightOfTop, upperRight) >= least)
            return run.FirstWins();
        const CImageLine lowRay = run.RayFromLeft(716_fx);
        const auto lowHit = run.Hit(lowRay);
        const auto lowExit = run.Exit(lowRay);
        const auto lowStem = Between(lowExit, lowHit);
        const auto leftOfBottom = run.Extreme(run.BottomHalf(), 175);
        CFixedNumber footTip = DeltaX(hit, leftOfBottom);
        if (lowStem)
            footTip = lowStem.ConcavityDepth(180, Bend::Right);
        if (!run.IsBold() && DeltaX(hit, leftTipPixel) > 0_fx && DeltaX(rightTipPixel, exit) > 0_fx &&
            footTip <= 1024_fx && DeltaY(leftOfTop, upperLeft) >= 1024_fx &&
            DeltaY(rightOfTop, upperRight) >= 1024_fx && Abs(DeltaY(rightTipPixel, leftTipPixel)) <= 2048_fx &&
            Pixels(std::abs(stem.ConcavityOpening(0, Bend::Right) - stem.ConcavityOpening(180, Bend::Right))) <=
                3072_fx &&
            stem.ConcavityCount(180, leftTip - 1024_fx, Bend::Right) == 1 &&
            stem.ConcavityCount(0, rightTip - 1024_fx, Bend::Right) == 1)
            return run.FirstWins();
        if (leftTip > 1024_fx || rightTip > 1024_fx)
            run.PushRatio(Abs(DeltaY(rightTipPixel, leftTipPixel)), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(rightTip + leftTip, run.Width() - 1_px);
    run.PushRatio(leftTip - rightTip, run.Width() - 1_px);
    run.PushPair(RasterAndContourDistancesThenWeights);
}

/// In italics: the classifiers first, then the corners of the top, the dents of the top, and the tips of the slanted
/// stem crossed from the left at the middle, which may settle the pair; last how far the bottom's right end lies
/// above the bottom.
void MeasureItalicTop(CDiffRun& run) {
    run.PushPair(RasterAndContourDistancesThenWeights);
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(-80);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -5);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -175);
    const auto upperLeft = run.Extreme(-100);
    const auto leftCorner = Between(leftOfTop, upperLeft);
    if (CPlace(leftOfTop) != CPlace(upperLeft) && leftCorner)
        run.PushRatio(leftCorner.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(rightOfTop, upperRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(rightOfTop, upperRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Width() - 1_px);
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width() - 1_px);

    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto hit = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto upFromLeftHit = Between(hit, upperRight);
    const auto downToRightExit = Between(upperLeft, exit);
    const auto top = Between(leftOfTop, rightOfTop);
    run.PushNumber(DentRatio(top, pen, 716_fx));

    if (!upFromLeftHit || !downToRightExit) {
        run.PushUndefined(6);
    } else {
        run.PushRatio(upFromLeftHit.ConcavityDepth(-90, Bend::Left), pen);
        if (upFromLeftHit.ConcavityDepth(-90, Bend::Left) > Max(2048_fx, pen * 512_fx) &&
            downToRightExit.ConcavityDepth(0, Bend::Right) <= 2048_fx)
            return run.SecondWins();
        const auto rightTopEnd = downToRightExit.ExtremePixel(-5);
        const auto leftTopEnd = upFromLeftHit.ExtremePixel(-175);
        run.PushRatio(Abs(DeltaY(rightTopEnd, leftTopEnd)), run.Height() - 1_px);
        run.PushRatio(upFromLeftHit.MaxConcavityDepth(180), run.Width());
        run.PushRatio(downToRightExit.MaxConcavityDepth(0), run.Width());
        const auto leftTipPixel = upFromLeftHit.ConcavityPixel(180, Bend::Right);
        const auto rightTipPixel = downToRightExit.ConcavityPixel(0, Bend::Right);
        const CFixedNumber leftTip = upFromLeftHit.ConcavityDepth(180, Bend::Right);
        const CFixedNumber rightTip = downToRightExit.ConcavityDepth(0, Bend::Right);
        if (rightTipPixel)
            run.PushRatio(DeltaY(rightTipPixel, upperRight), run.Height());
        else
            run.PushUndefined();

        if (leftTipPixel && rightTipPixel) {
            const CImageLine lowRay = run.RayFromLeft(716_fx);
            const auto lowHit = run.Hit(lowRay);
            const auto lowExit = run.Exit(lowRay);
            const auto lowStem = Between(lowExit, lowHit);
            const auto leftOfBottom = run.Extreme(run.BottomHalf(), 175);
            CFixedNumber footTip = DeltaX(hit, leftOfBottom);
            if (lowStem)
                footTip = lowStem.ConcavityDepth(180, Bend::Right);
            const CFixedNumber least = Max(2048_fx, pen * 256_fx);
            if (DeltaX(hit, leftTipPixel) > 0_fx && DeltaX(rightTipPixel, exit) > 0_fx && footTip <= 1024_fx &&
                DeltaY(leftOfTop, upperLeft) >= least && DeltaY(rightOfTop, upperRight) >= least &&
                Abs(DeltaY(rightTipPixel, leftTipPixel)) <= 2048_fx &&
                upFromLeftHit.ConcavityDepth(-90, Bend::Left) == 0_fx && rightTip >= leftTip &&
                Pixels(std::abs(downToRightExit.ConcavityOpening(0, Bend::Right) -
                                upFromLeftHit.ConcavityOpening(180, Bend::Right))) <= 3072_fx &&
                upFromLeftHit.ConcavityCount(180, leftTip - 1024_fx, Bend::Right) == 1 &&
                downToRightExit.ConcavityCount(0, rightTip - 1024_fx, Bend::Right) == 1)
                return run.FirstWins();
            if (leftTip > 1024_fx || rightTip > 1024_fx)
                run.PushRatio(Abs(DeltaY(rightTipPixel, leftTipPixel)), run.Height());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    }
    const auto bottomRight = run.Extreme(run.BottomHalf(), 5);
    run.PushRatio(FromBottom(run.ImageRect(), bottomRight), pen);
}

}  // namespace

// The aspect ratio, then the corners of the top and the tips of the stem, upright or slanted.
void RuleB960(CDiffRun& run) {
    run.PushRatio(run.Width(), run.Height());
    if (run.IsItalic())
        MeasureItalicTop(run);
    else
        MeasureUprightTop(run);
}

constexpr CDiffSlot Rows[] = {
    {957, RuleB957, CFeatureCount(12).But(Font::Italic, 10)},
    {958, RuleB958, 8},
    {959, RuleB959, 7},
    {960, RuleB960, CFeatureCount(19).But(Font::Italic, 20)},
};

extern constexpr CDiffTable RulesB0957To0960 = Rows;

}  // namespace Draveth::Rules
