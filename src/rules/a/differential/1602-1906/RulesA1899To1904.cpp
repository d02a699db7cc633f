#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How the upper left corner lies against the top of the left half and the upper right of the top half, the bay from
// below between them, and under a tall top stretch its bay, the tip from the left below it and how far that lower
// stretch keeps from its corner. A lower stretch with a shallow tip beside a small straight one at the left marks
// the image.
void RuleA1899(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-150);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topRight = run.Extreme(run.TopHalf(), -30);
    const auto top = Between(upperLeft, topRight);

    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(upperLeft, topRight), run.PenWidth());
    if (top && top.MaxConcavityDepth(90) < run.Height() * 409_fx)
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (!run.IsNormal())
        run.PushPair(Distances);

    if (!(top && BoxHeight(top) > run.Height() * 512_fx))
        return run.PushUndefined(3);
    const CImageRect rect = run.ImageRect();
    const auto bay = top.ConcavityPixel(90, Bend::Left);
    const auto upperRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 65);
    if (bay && run.FromInkRight(upperRight) < run.Width() * 307_fx) {
        const auto right = Between(bay, upperRight);
        if (right && right.ConcavityDepth(180, Bend::Right) > run.PenWidth() * 512_fx)
            run.PushRatio(DeltaX(upperRight, right.ExtremePixel(-70)), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto leftStroke = Between(run.Extreme(rect.SubRect(0_fx, 378_fx, 1024_fx, 1024_fx), -77),
                                    run.Extreme(rect.SubRect(0_fx, 0_fx, 215_fx, 1024_fx), 15));
    const auto lower = Between(run.Extreme(rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx), -100), bay);
    if (!(lower && Pixels(lower.BoundingRect().top - rect.top - 1) < run.Height() * 102_fx))
        return run.PushUndefined(2);
    if (run.IsItalic())
        run.PushRatio(Abs(lower.ConcavityDepth(180, Bend::Right) - 1024_fx), run.Width());
    else
        run.PushRatio(lower.ConcavityDepth(180, Bend::Right), run.Width());
    if (run.PenWidth() > 3_px && leftStroke && BoxHeight(leftStroke) < run.Height() * 716_fx &&
        leftStroke.ChordDeviationPos() < run.Height() * 153_fx &&
        leftStroke.ConcavityDepth(-90, Bend::Left) < run.Height() * 512_fx &&
        lower.ConcavityDepth(180, Bend::Right) < run.PenWidth() * 307_fx) {
        run.MarkSelected();
        run.PushRatio(lower.DistanceToPoint(lower.BoundingRect().PointAtFraction(0_fx, 0_fx)), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// The dent between the first ink met down the middle and from the left, in pens, for a character whose top and
// bottom are one piece, and the pieces longer than three pixels.
void RuleA1900(CDiffRun& run) {
    if (run.Extreme(-90).SameContour(run.Extreme(90))) {
        const CImageRect rect = run.ImageRect();
        const auto topHit = run.Hit(rect.TopSide().PointAt(512_fx), 90);
        const auto leftHit = run.Hit(rect.LeftSide().PointAt(512_fx), 0);
        const CImagePoint center = run.Center();
        const auto upperLeft = Between(leftHit, topHit);
        // Never false for the hit from the left: the top and the bottom lie on one piece, which so crosses the middle
        // row, and the ray along it meets ink.
        if (topHit && CPlace(topHit).Y() < CPlace(center).Y() && leftHit && CPlace(leftHit).X() < CPlace(center).X() &&
            upperLeft && upperLeft.MaxConcavityDepth(45) < run.Height() * 256_fx)
            run.PushRatio(upperLeft.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// How the top of a small piece at the upper left bows, the pieces, the dent across the top of a single piece, and in
// italics whether the two upper corners are two tall pieces. Two small pieces over a tall one are the second reading.
void RuleA1902(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto lowest = run.Extreme(90);
    const auto left = ContourOf(leftTop);
    const auto right = ContourOf(rightTop);
    const auto body = ContourOf(lowest);
    const int pieces = run.CountContours(1024_fx);

    if (!leftTop.SameContour(rightTop) && !leftTop.SameContour(lowest) && !rightTop.SameContour(lowest) &&
        pieces == 3 && ContourHeight(left) < run.Height() * 307_fx && ContourHeight(right) < run.Height() * 307_fx &&
        ContourHeight(body) > run.Height() * 614_fx &&
        CPlace(body.ExtremePixel(-90)).Y() > CPlace(left.ExtremePixel(90)).Y() &&
        CPlace(body.ExtremePixel(-90)).Y() > CPlace(right.ExtremePixel(90)).Y())
        return run.SecondWins();

    if (leftTop.SameContour(rightTop) && !leftTop.SameContour(lowest) && pieces == 2 &&
        ContourHeight(left) < run.Height() * 307_fx && ContourHeight(body) > run.Height() * 614_fx) {
        const auto top = Between(left.ExtremePixel(-150), left.ExtremePixel(-30));
        if (top)
            run.PushRatio(top.ChordDeviationNeg(), ContourHeight(left));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(pieces);

    if (pieces == 1) {
        const auto top = Between(run.Extreme(-170), run.Extreme(-10));
        if (top && top.MaxConcavityDepth(90) < run.Height() * 256_fx)
            run.PushRatio(top.HullDeviation(Bend::Right, NoThreshold), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (run.IsItalic())
        run.PushFlag(pieces == 2 && !leftTop.SameContour(rightTop) && ContourHeight(left) > run.Height() * 614_fx &&
                     ContourHeight(right) > run.Height() * 614_fx);
    run.PushPair(Weights);
}

// In pens: the dent, bay and opening of a shallow stretch from the upper right to the bottom of the left half, the
// dent and a bay of the right side where it reaches left of the middle, and the stroke left up from the lower right.
// Nothing for italics.
void RuleA1903(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto leftBottom = run.Extreme(run.LeftHalf(), 90);
    const auto upperRight = run.Extreme(run.TopHalf(), 30);
    const auto right = Between(upperRight, leftBottom);
    if (right && right.ConcavityDepth(-90, Bend::Left) < run.PenWidth()) {
        run.PushRatio(right.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        run.PushRatio(right.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(right.MaxConcavityOpening(-90)), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }

    const auto rightSide = Between(run.Extreme(run.RightHalf(), -60), run.Extreme(run.BottomHalf(), -80));
    if (rightSide && CPlace(rightSide.ExtremePixel(180)).X() > CPlace(run.Center()).X()) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        run.PushRatio(rightSide.ConcavityDepth(-150, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    const auto strokeEnd = run.Exit(lowerRight, -120);
    run.PushRatio(Segment(lowerRight, strokeEnd).LengthFixed() + 1024_fx, run.PenWidth());
    run.PushPair(Weights);
}

// The bay towards the lower left in the right side.
void RuleA1904(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 665_fx), 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(150, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1899, RuleA1899, CFeatureCount(14).But(Font::Normal, 11)},
    {1900, RuleA1900, 6},
    {1901, WeightsThenDistancesWithoutContour},
    {1902, RuleA1902, CFeatureCount(7).But(Font::Italic, 8)},
    {1903, RuleA1903, CFeatureCount(10).But(Font::Italic, 0)},
    {1904, RuleA1904, 8},
};
extern constexpr CDiffTable RulesA1899To1904 = Rows;

}  // namespace Draveth::Rules
