#include "rules/a/differential/2385-2790/TopFifth.h"
#include "rules/shared/LeftStrokeBays.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and raster distances, then the pair score.
constexpr CPairBlock OmnifontRasterThenScore = {OmnifontDistance, RasterDistance, OmnifontPairScore};

/// Low images have no score, and a piece at the top right with a hole is the first reading. Otherwise pushes the bay
/// of the right side from the top right down to the lower right, and gives false.
bool PushRightSideBayUnlessSettled(CDiffRun& run) {
    if (run.Height() < 10_px) {
        run.NoScore();
        return true;
    }
    const auto topRight = TopFifthExtreme(run, -10);
    const auto piece = ContourOf(topRight);
    if (piece.HoleCount(Min(3_px, run.Height() * 307_fx)) >= 1) {
        run.FirstWins();
        return true;
    }
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    run.PushNumber(ConcavityRatio(Between(topRight, lowerRight), 0, run.Width() - 1_px));
    return false;
}

}  // namespace

// The bay of the right side, and where the bottom left lies against the lower left.
void RuleA2776(CDiffRun& run) {
    if (PushRightSideBayUnlessSettled(run))
        return;
    const CFixedNumber width = run.Width() - 1_px;
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(bottomLeft, lowerLeft), width);
    run.PushRatio(DeltaX(bottomLeft, lowerLeft), width);
    run.PushPair(WeightsThenDistances);
}

// The bay of the right side.
void RuleA2777(CDiffRun& run) {
    if (PushRightSideBayUnlessSettled(run))
        return;
    run.PushPair(WeightsThenDistances);
}

// A low mark over a tall body is the second reading. For a character in one piece, the gap between the left and the
// right of the top half settles the pair where it is wide or narrow against the pen, and is measured where it lies
// above the middle.
void RuleA2778(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CFixedNumber height = run.Height();
    if (!top.SameContour(bottom)) {
        const auto mark = ContourOf(top);
        const auto body = ContourOf(bottom);
        if (ContourHeight(mark) > 2_px && ContourHeight(mark) < height * 409_fx &&
            ContourHeight(body) > height * 512_fx)
            return run.SecondWins();
        run.PushUndefined();
    } else {
        const CImageRect topHalf = run.TopHalf();
        const auto leftPart = Between(run.Extreme(topHalf, 160), run.Extreme(topHalf, -160));
        const auto rightPart = Between(run.Extreme(topHalf, -70), run.Extreme(topHalf, 70));
        if (leftPart && rightPart) {
            const CImageSegment gap = leftPart.DistanceTo(rightPart);
            const CFixedNumber pen = run.PenWidth();
            const CFixedNumber gapWidth = gap.AbsDeltaXFixed();
            if (gapWidth + 1_px > pen * 819_fx)
                return run.FirstWins();
            if (gapWidth + 1_px < pen * 256_fx)
                return run.SecondWins();
            if (DeltaY(run.Center(), gap.PointAt(512_fx)) > 0_fx)
                run.PushRatio(gapWidth, pen);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(OmnifontRasterThenScore);
}

// How far the bottom keeps from its lower left corner.
void RuleA2779(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const auto bottom = run.Outline(70, 170);
    if (bottom)
        run.PushRatio(DistanceToBoxPoint(bottom, 0_fx, 1024_fx), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the ink reaches more than the pen below the base line, and how far the bottom keeps from its lower left
// corner.
void RuleA2780(CDiffRun& run) {
    run.PushPair(WeightsWithoutContourThenRasterFirst);
    run.PushFlag(Pixels(run.ImageRect().bottom - run.BaseRow()) > run.PenWidth());
    const auto bottom = Between(run.Extreme(70), run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), 170));
    if (bottom)
        run.PushRatio(DistanceToBoxPoint(bottom, 0_fx, 1024_fx), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the upper right of the right part lies right of the lower right of the right half.
void RuleA2781(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 50);
    const auto upperRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -30);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width());
}

// The number of tall pieces, the tip of the lower right, the holes of a tall lower right piece, where the top of the
// left half lies against the upper left, and a hole of the upper right piece against the bay in the right side; a low
// bay is the second reading.
void RuleA2782(CDiffRun& run) {
    PushLowerRightTipAndUpperLeft(run);
    run.PushPair(DistancesThenOwnRaster);

    const CImageRect rect = run.ImageRect();
    const CImageRect lowRight = run.Region(716_fx, 307_fx, 1024_fx, 1024_fx);
    const auto rightSide = Between(run.Extreme(lowRight, -30), run.Extreme(lowRight, 30));
    const auto hole = run.ContourAt(-10).LargestChildContourInRect(run.Region(307_fx, 307_fx, 1024_fx, 890_fx));
    if (hole)
        run.PushFlag(Pixels(hole.BoundingRect().left - rect.left - 1) / run.Width() > 440_fx);
    else
        run.PushUndefined();
    if (hole && rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 1024_fx) {
        const CImageRect sideBox = rightSide.BoundingRect();
        run.PushRatio(Pixels(sideBox.left - hole.BoundingRect().left), run.Width());
        const CFixedNumber bayLevel = FromTop(sideBox, rightSide.ExtremePixel(-175)) / Max(BoxHeight(rightSide), 1_px);
        run.PushNumber(bayLevel);
        if (bayLevel > 819_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
}

// Two pieces out of italic are the second reading, a large hole in the upper part of the leftmost piece the first;
// otherwise the height of the bottom, the top left, the bay and the dent of the right side, and how low the upper
// right lies.
void RuleA2783(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    if (!run.IsItalic() && run.CountContours(height * 337_fx) == 2)
        return run.SecondWins();
    const auto leftPiece = run.ContourAt(180);
    const auto hole = leftPiece.LargestChildContourInRect(leftPiece.BoundingRect());
    if (hole && DeltaY(run.Center(), hole.ExtremePixel(-90)) > 0_fx && ContourHeight(hole) > Max(3_px, pen) &&
        ContourWidth(hole) >= (run.Width() - 1_px) * 512_fx)
        return run.FirstWins();
    run.PushPair(Weights);

    const auto bottom = Between(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 70),
                                run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 100));
    if (bottom) {
        run.PushFlag(BoxHeight(bottom) / pen > 3_px);
        run.PushRatio(BoxHeight(bottom), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto topLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 215_fx), 100),
                                 run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 307_fx), 70));
    if (topLeft && BoxHeight(topLeft) < height * 307_fx && BoxWidth(topLeft) < run.Width() * 563_fx) {
        run.PushRatio(FromLeft(topLeft.BoundingRect(), topLeft.ExtremePixel(-100)), run.Width());
        run.PushFlag(topLeft.ConcavityDepth(0, Bend::Right) / run.PenWidth() > 665_fx);
    } else {
        run.PushUndefined(2);
    }
    const auto upperRight = run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto rightSide = Between(upperRight, run.Extreme(30));
    if (rightSide) {
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Right), pen);
        run.PushNumber(DentRatio(Between(upperRight, rightSide.ExtremePixel(165)), run.Width()));
        if (hole)
            run.PushRatio(hole.DistanceToPoint(CPlace(rightSide.ExtremePixel(-35))), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    if (upperRight)
        run.PushFlag(run.FromInkTop(upperRight) / height >= 512_fx);
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2776, RuleA2776, 10}, {2777, RuleA2777, 8}, {2778, RuleA2778, 4},  {2779, RuleA2779, 6},
    {2780, RuleA2780, 7},  {2781, RuleA2781, 7}, {2782, RuleA2782, 14}, {2783, RuleA2783, 12},
};
extern constexpr CDiffTable RulesA2776To2783 = Rows;

}  // namespace Draveth::Rules
