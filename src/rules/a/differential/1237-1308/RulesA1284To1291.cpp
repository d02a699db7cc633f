#include <algorithm>
#include <cstdlib>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The dents of a tall stretch, or undefined.
void PushDentsIfTall(CDiffRun& run, const CSingleContourPart& stretch) {
    if (stretch && BoxHeight(stretch) > 512_fx * run.Height())
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

}  // namespace

// The piece of the lower left: the dents of a tall hole in it and of its tall flanks; whether there are more pieces,
// and the slant of the bottom.
void RuleA1284(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CConnectedContour piece = ContourOf(run.Extreme(130));
    const auto hole = piece.LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > 512_fx * run.Height())
        run.PushRatio(hole.HullDeviation(), run.Width());
    else
        run.PushUndefined();
    PushDentsIfTall(run, Between(piece.ExtremePixel(-70), piece.ExtremePixel(50)));
    PushDentsIfTall(run, Between(piece.ExtremePixel(130), piece.ExtremePixel(-130)));
    run.PushFlag(run.CountContours(2048_fx) > 1);
    const CImageRect lowRows = run.Rows(665_fx, 1024_fx);
    run.PushRatio(DeltaY(run.Extreme(lowRows, 21), run.Extreme(lowRows, 159)), run.Height());
}

// The dents from the bottom of the top half to the top of the left half.
void RuleA1286(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -80);
    const auto corner = Between(run.Extreme(run.TopHalf(), 100), leftTop);
    run.PushNumber(corner ? corner.HullDeviation(Bend::Right) / (run.Width() - 1_px) : Unmeasured);
    run.PushPair(Weights);
}

// A tip in the right side.
void RuleA1287(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(TipRatio(Between(run.Extreme(-70), run.Extreme(70)), 180, run.Width()));
}

// How far below the top lies the tip of the right side.
void RuleA1289(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    const auto tip = rightSide ? rightSide.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (tip)
        run.PushRatio(FromTop(run.ImageRect(), tip), run.Height());
    else
        run.PushUndefined();
}

// The bays of the right side, and the slant of the lower left corner.
void RuleA1290(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-60), run.Extreme(60));
    if (rightSide)
        run.PushCount(rightSide.ConcavityCount(180, 2048_fx, Bend::Left));
    else
        run.PushUndefined();
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width() - 1_px);
    run.PushPair(Weights);
}

namespace {

/// The column in the middle of a piece's box.
int MiddleColumn(const CConnectedContour& piece) {
    return piece.BoundingRect().Center().x;
}

/// The whole length of the diagonal of a piece's box.
int DiagonalLength(const CConnectedContour& piece) {
    const CImageRect box = piece.BoundingRect();
    return CImageSegment(box.TopLeft(), box.BottomRight()).Length();
}

int TopRow(const CConnectedContour& piece) {
    return CPlace(piece.ExtremePixel(-90)).Y();
}

int BottomRow(const CConnectedContour& piece) {
    return CPlace(piece.ExtremePixel(90)).Y();
}

}  // namespace

// The pieces of the upper right, the upper left and the lower right: how they stand and what they are like, which
// may settle the pair; a bay in the top of a single piece; the offset of the lower right in pens.
void RuleA1291(CDiffRun& run) {
    const int pieces = run.CountContours(1024_fx);
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const CConnectedContour right = ContourOf(upperRight);
    const CConnectedContour left = ContourOf(upperLeft);
    const CConnectedContour low = ContourOf(lowerRight);

    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(lowerRight) && TopRow(low) > BottomRow(right)) {
        run.PushNumber(BayRatio(Between(upperLeft, upperRight), 90, ContourHeight(right)));
        run.PushRatio(right.HullDeviation(), pen);
        run.PushRatio(Pixels(MiddleColumn(right) - MiddleColumn(low)), ContourWidth(right));
    } else {
        run.PushUndefined(3);
    }
    const bool areThreeApart = !upperRight.SameContour(upperLeft) && !upperRight.SameContour(lowerRight) &&
                               !upperLeft.SameContour(lowerRight) && pieces == 3;
    if (areThreeApart && ContourHeight(right) < 307_fx * run.Height() && ContourHeight(left) < 307_fx * run.Height() &&
        ContourHeight(low) > 614_fx * run.Height() &&
        Pixels(std::abs(right.Length() - left.Length())) < 512_fx * Pixels(std::min(right.Length(), left.Length())) &&
        TopRow(low) > BottomRow(right) && TopRow(low) > BottomRow(left))
        return run.SecondWins();
    if (!upperRight.SameContour(upperLeft) && !upperRight.SameContour(lowerRight) &&
        !upperLeft.SameContour(lowerRight) && pieces == 3 &&
        Pixels(std::abs(DiagonalLength(right) - DiagonalLength(left))) > Min(ContourHeight(right), ContourHeight(left)))
        return run.FirstWins();

    if (pieces == 1) {
        const auto topRight = run.Extreme(run.TopHalf(), -10);
        const auto top = Between(run.Extreme(run.TopHalf(), 170), topRight);
        run.PushNumber(BayRatio(top, 90, run.Height() - 1_px));
    } else {
        run.PushUndefined();
    }
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(lowerRight, bottomRight), pen);
    run.PushRatio(DeltaX(bottomRight, lowerRight), pen);

    if (pieces == 2 && !upperRight.SameContour(upperLeft) && !upperRight.SameContour(lowerRight) &&
        upperLeft.SameContour(lowerRight)) {
        run.PushRatio(ContourHeight(right), ContourWidth(right));
        run.PushRatio(right.HullDeviation(), pen);
        const auto rightBottom = Between(right.ExtremePixel(180), right.ExtremePixel(0));
        const CImageRect lowBox = low.BoundingRect();
        if (rightBottom && rightBottom.ConcavityDepth(90, Bend::Left) == 0_px &&
            Pixels(MiddleColumn(right) - MiddleColumn(low)) > 337_fx * ContourWidth(right) &&
            ContourHeight(right) < 512_fx * ContourWidth(right) &&
            DeltaY(low.ExtremePixelInRect(-60, lowBox.RightHalf()), low.ExtremePixelInRect(-120, lowBox.LeftHalf())) >
                1536_fx * pen)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {1284, RuleA1284, 12},        {1285, RasterFirstDistances + EachWeight},
    {1286, RuleA1286, 5},         {1287, RuleA1287, 5},
    {1288, WeightsThenDistances}, {1289, RuleA1289, 8},
    {1290, RuleA1290, 7},         {1291, RuleA1291, 15},
};

extern constexpr CDiffTable RulesA1284To1291 = Rows;

}  // namespace Draveth::Rules
