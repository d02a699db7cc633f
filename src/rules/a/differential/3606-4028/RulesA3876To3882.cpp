#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

namespace {

/// How far apart the upper corners lie and the bay between them; of an upper piece that holds both but not the bottom,
/// how far its right end lies below the upper right, and how its under and upper sides bend. Upper corners and bottom
/// on three pieces are the first reading.
void PushUpperCorners(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), run.Width());
    else
        run.PushUndefined();
    if (!upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom) && !upperLeft.SameContour(bottom))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) < 2_px) {
            run.PushUndefined(2);
        } else {
            const auto rightEnd = piece.ExtremePixel(-5);
            const auto leftEnd = piece.ExtremePixel(-175);
            run.PushRatio(DeltaY(rightEnd, upperRight), ContourHeight(piece));
            const auto underside = Between(rightEnd, leftEnd);
            const auto upperSide = Between(leftEnd, rightEnd);
            // Never false: the stretch back between the same two pixels is there whenever the one forth is.
            if (underside && upperSide)
                run.PushRatio(underside.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), ContourHeight(piece));
            else
                run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

}  // namespace

// The upper corners of the two halves.
void RuleA3876(CDiffRun& run) {
    PushUpperCorners(run, run.Extreme(run.LeftHalf(), -100), run.Extreme(run.RightHalf(), -80));
}

// Whether there are three pieces, and whether the top and the bottom lie on one.
void RuleA3877(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.CountContours(2_px) == 3);
    run.PushFlag(run.Extreme(-95).SameContour(run.Extreme(85)));
}

// Whether the left and the lower right lie on one piece; the bay from below in the lower left and how far in the
// stretch up to it reaches; and how far apart the lower right and upper right pieces lie.
void RuleA3878(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushFlag(run.Extreme(170).SameContour(run.Extreme(35)));
    const CImageRect lower = run.Region(0_fx, 358_fx, 1024_fx, 1024_fx);
    const auto bottomLeft = run.Extreme(100);
    if (const auto lowerLeft = Between(bottomLeft, run.Extreme(lower, -120))) {
        run.PushRatio(lowerLeft.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        if (const auto upToBay = Between(bottomLeft, lowerLeft.ConcavityPixel(-10, Bend::Left)))
            run.PushRatio(FromLeft(run.ImageRect(), upToBay.ExtremePixel(180)), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto lowerRightPiece = ContourOf(run.Extreme(35));
    const auto upperRightPiece = ContourOf(run.Extreme(-50));
    // Never false: taking the piece of a pixel gives a piece or fails the check.
    if (upperRightPiece && lowerRightPiece && !lowerRightPiece.SameContour(upperRightPiece))
        run.PushRatio(DeltaX(lowerRightPiece.ExtremePixel(-15), upperRightPiece.ExtremePixel(0)), run.PenWidth());
    else
        run.PushUndefined();
}

// The upper corners of the whole image.
void RuleA3879(CDiffRun& run) {
    PushUpperCorners(run, run.Extreme(-100), run.Extreme(-80));
}

// The bay from below in a low, wide top piece, and whether the upper right and the upper left lie on one piece.
void RuleA3880(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 358_fx * run.Height() && ContourWidth(topPiece) > 512_fx * run.Width()) {
        if (const auto underside = Between(topPiece.ExtremePixel(15), topPiece.ExtremePixel(175)))
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), Max(ContourHeight(topPiece), 1_px));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushFlag(run.Extreme(-55).SameContour(run.Extreme(-155)));
}

// Whether a low top piece is more than two pen widths high.
void RuleA3881(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 512_fx * run.Height())
        run.PushFlag(2 * run.PenWidth() < ContourHeight(topPiece));
    else
        run.PushUndefined();
}

// How far the image reaches below the line, and how far above it the lower right ends.
void RuleA3882(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    PushReachBelowLine(run);
    const CPlace lowerRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 85);
    run.PushRatio(Pixels(run.BaseRow() - lowerRight.Y()), run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {3876, RuleA3876, 11}, {3877, RuleA3877, 9}, {3878, RuleA3878, 9}, {3879, RuleA3879, 11},
    {3880, RuleA3880, 9},  {3881, RuleA3881, 8}, {3882, RuleA3882, 7},
};

extern constexpr CDiffTable RulesA3876To3882 = Rows;

}  // namespace Draveth::Rules
