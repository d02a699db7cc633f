#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

// The notches deeper than two pixels in the bottom, and the bay in the left side.
void RuleA2704(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    if (const auto bottom = run.Outline(30, 150))
        run.PushCount(bottom.ConcavityCount(-90, 2_px, Bend::Left));
    else
        run.PushUndefined();
    run.PushNumber(BayRatio(run.Outline(130, -130), 0, run.Width()));
}

// The bay in the right side.
void RuleA2706(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(BayRatio(run.Outline(-30, 30), 180, run.Width()));
}

// The bay in the left side, and the height of the hole of the upper left piece.
void RuleA2707(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(BayRatio(run.Outline(130, -130), 0, run.PenWidth()));
    const auto hole = run.ContourAt(-130).LargestChildContourInRect(run.ImageRect());
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// Whether a bay of the upper left side deeper than a pixel is deeper than half the pen.
void RuleA2708(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto leftSide = run.Outline(170, -110);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1024_fx)
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Left) > run.PenWidth() * 512_fx);
    else
        run.PushUndefined();
}

// The width of the upper hole of the top piece.
void RuleA2709(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(-100).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 716_fx));
    if (hole)
        run.PushRatio(ContourWidth(hole), run.Width());
    else
        run.PushUndefined();
}

// The room right of the lower right, how far the upper hole of the top piece lies off the middle, and the room left
// of the top left.
void RuleA2710(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 716_fx));
    if (hole)
        run.PushRatio(Abs(DeltaX(hole.BoundingRect().Center(), run.Center())), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// The room right of the top right.
void RuleA2711(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// The bay of the upper left and of the right side; a tall hole in the upper half of the upper left piece is the first
// reading.
void RuleA2712(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(BayRatio(run.Outline(-165, -100), 0, run.Width()));
    run.PushNumber(ConcavityRatio(run.Outline(-50, 50), 180, run.Width()));
    const auto hole = run.ContourAt(-150).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    if (hole && ContourHeight(hole) / run.Height() > 215_fx)
        return run.FirstWins();
}

// The bay in the left side, and the room left of the top left.
void RuleA2713(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushNumber(ConcavityRatio(run.Outline(155, -155), 0, run.Width()));
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// The bay of the left side between the upper and the middle part.
void RuleA2714(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CImageRect leftBand = run.Region(0_fx, 215_fx, 358_fx, 512_fx);
    const CImageRect leftColumn = run.Region(0_fx, 0_fx, 358_fx, 665_fx);
    const auto leftSide = Between(run.Extreme(leftColumn, 130), run.Extreme(leftBand, -130));
    run.PushNumber(BayRatio(leftSide, 0, run.PenWidth()));
}

// The height of the hole of the top piece, and the dent of the lower left quarter.
void RuleA2715(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.ImageRect());
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    const CImageRect lowerLeft = run.Region(0_fx, 512_fx, 512_fx, 1024_fx);
    const auto lowerLeftSide = Between(run.Extreme(lowerLeft, 50), run.Extreme(lowerLeft, -120));
    run.PushNumber(DentRatio(lowerLeftSide, run.PenWidth()));
}

constexpr CDiffSlot Rows[] = {
    {2704, RuleA2704, 8},
    {2705, DistancesThenOwnRaster},
    {2706, RuleA2706, 7},
    {2707, RuleA2707, 8},
    {2708, RuleA2708, 7},
    {2709, RuleA2709, 7},
    {2710, RuleA2710, 9},
    {2711, RuleA2711, 7},
    {2712, RuleA2712, 9},
    {2713, RuleA2713, 8},
    {2714, RuleA2714, 7},
    {2715, RuleA2715, 7},
    {2716, WeightsThenDistancesWithoutContour},
};
extern constexpr CDiffTable RulesA2704To2716 = Rows;

}  // namespace Draveth::Rules
