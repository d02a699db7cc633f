#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftStrokeBays.h"

namespace Draveth::Rules {

namespace {

/// Whether the bottom lies on another piece than both the lower right and the lower left.
void PushBottomApart(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushFlag(!bottom.SameContour(lowerRight) && !bottom.SameContour(lowerLeft));
}

}  // namespace

// How far the lower left corner lies inside the ink's left edge.
void RuleA2800(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushRatio(-run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The strokes that a low ray from the left crosses.
void RuleA2801(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushCount(run.RayCrossings(run.RayFromLeft(768_fx)));
}

// Whether the upper right and the upper left are short pieces and one piece, whether the upper left holds a hole,
// how low the upper left's stretch reaches, and whether a ray from the right crosses a wide stroke.
void RuleA2802(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = ContourOf(run.Extreme(-77));
    const auto upperLeft = ContourOf(run.Extreme(-100));
    run.PushFlag(ContourHeight(upperRight) / run.Height() < 358_fx);
    run.PushFlag(ContourHeight(upperLeft) / run.Height() < 358_fx);
    run.PushFlag(upperLeft.SameContour(upperRight));
    const auto hole = ContourOf(run.Extreme(-150)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 716_fx, 512_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px && ContourWidth(hole) > 1_px);

    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    const auto upperBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 100);
    const auto stretch = Between(upperBottom, leftTop);
    if (stretch)
        run.PushRatio(DeltaY(stretch.ExtremePixel(90), leftTop), run.Height());
    else
        run.PushUndefined();
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 563_fx, 1024_fx), 100);
    const auto fromRight = run.ExitFromRight(665_fx);
    if (fromRight)
        run.PushFlag(DeltaX(fromRight, leftBottom) / run.PenWidth() > 1536_fx);
    else
        run.PushUndefined();
}

// Whether the bottom is a piece of its own.
void RuleA2803(CDiffRun& run) {
    PushBottomApart(run);
    run.PushPair(Weights);
}

// Whether the bottom is a piece of its own; bays of the left stroke between two rays from the left; a notch in the top
// and where it lies; the opening of a tall narrow left piece and how far its top left lies inside.
void RuleA2804(CDiffRun& run) {
    PushBottomApart(run);
    PushLeftStrokeBays(run);

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    const bool hasOneNotch = top && top.ConcavityCount(90, 1024_fx, Bend::Left) == 1;
    const auto notch = hasOneNotch ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (notch)
        run.PushRatio(Abs(DeltaX(notch, run.Center())), run.Width());
    else
        run.PushUndefined();

    const auto leftPiece = ContourOf(run.Extreme(180));
    if (ContourHeight(leftPiece) > run.Height() * 665_fx && ContourWidth(leftPiece) < run.Width() * 563_fx) {
        const CImageRect box = leftPiece.BoundingRect();
        const auto rightSide = Between(leftPiece.ExtremePixel(-100),
                                       leftPiece.ExtremePixelInRect(70, box.SubRect(0_fx, 0_fx, 1024_fx, 563_fx)));
        if (rightSide)
            run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
        else
            run.PushUndefined();
        run.PushRatio(run.FromInkLeft(leftPiece.ExtremePixel(-110)), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Whether the stroke that a ray from the right meets in the right half has ink below it, and the bays of the right
// side opening to the right and where the deepest lies.
void RuleA2805(CDiffRun& run) {
    const CImageLine fromRight = run.RayFromRight(614_fx);
    const auto entry = run.Hit(fromRight);
    const auto exit = run.Exit(fromRight);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && DeltaX(exit, run.Center()) > 0_fx) {
        const CImagePoint middle = Segment(entry, exit).PointAt(512_fx);
        run.PushFlag(static_cast<bool>(run.Hit(middle, -90)));
    } else {
        run.PushUndefined();
    }
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), 30));
    if (rightSide) {
        run.PushCount(rightSide.ConcavityCount(0, 1024_fx, Bend::Right));
        const auto bay = rightSide.ConcavityPixel(0, Bend::Right);
        if (bay)
            run.PushRatio(DeltaX(upperRight, bay), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The width of the upper right stretch, and how far the upper left lies inside, in pens.
void RuleA2806(CDiffRun& run) {
    run.PushPair({OmnifontDistance, OmnifontPairScore, OmnifontWeight});
    const auto upperRight = Between(run.Extreme(-21), run.Extreme(43));
    run.PushFlag(static_cast<bool>(upperRight));
    if (upperRight)
        run.PushRatio(BoxWidth(upperRight), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -100)),
                  run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {2800, RuleA2800, 7},         {2801, RuleA2801, 6},  {2802, RuleA2802, 11}, {2803, RuleA2803, 5},
    {2804, RuleA2804, 14},        {2805, RuleA2805, 10}, {2806, RuleA2806, 6},  {2807, DistancesThenSecondRaster},
    {2808, DistancesThenWeights},
};
extern constexpr CDiffTable RulesA2800To2808 = Rows;

}  // namespace Draveth::Rules
