#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1273, RuleA1279, RuleA1281, RuleA1282, RuleA1286, RuleA1290, RuleA1291;
bool PushLeftBaysOrSettleByCentre(CDiffRun& run);

// Bays in the left side, and how far the piece above the bottom middle lies from it in pens; a piece round the
// centre, met from above and from below by rays through the middle, is the first reading. Module A's rule of slot
// 1274 with the raster weights of each reading.
void RuleB478(CDiffRun& run) {
    if (!PushLeftBaysOrSettleByCentre(run))
        run.PushPair(Distances + CPairBlock{OmnifontPairScore, OmnifontWeight, FirstRasterWeight, SecondRasterWeight,
                                            ContourWeight});
}

// In bold type the height against the letter height. A deep bay in the right side of a piece with a single hole,
// low in it, is the first reading; else the stretch inside the lower right and, where a high hole stands right of
// the bay's left, the second reading; the dents of a right side with two holes behind it; the drop between two
// corners low on the right in pens, and the number of pieces.
void RuleB479(CDiffRun& run) {
    if (run.IsBold())
        run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto inside = run.Exit(lowerRight, -135);
    const CConnectedContour piece = ContourOf(upperRight);
    const CImageRect box = piece.BoundingRect();
    const CConnectedContour upperHole = piece.LargestChildContourInRect(box.TopHalf());
    const CConnectedContour lowerHole = piece.LargestChildContourInRect(box.BottomHalf());
    const auto rightSide = Between(upperRight, lowerRight);
    const CFixedNumber deep = 409_fx * run.Width();
    if (!upperHole && lowerHole && rightSide && rightSide.ConcavityDepth(180, Bend::Left) > deep &&
        piece.HoleCount(0_fx) == 1 && Pixels(piece.Length()) < 4608_fx * run.Height())
        return run.FirstWins();

    const auto lowerInside = Between(inside, lowerRight);
    if (rightSide && lowerInside && rightSide.ConcavityDepth(180, Bend::Left) > deep) {
        run.PushRatio(lowerInside.HullDeviation(Bend::Right), run.PenWidth());
        run.PushRatio(lowerInside.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        if (upperHole && ContourHeight(upperHole) > 2_px) {
            const CImagePoint holeCentre = upperHole.BoundingRect().Center();
            if (DeltaY(run.Center(), holeCentre) > 0_fx && DeltaX(holeCentre, rightSide.ExtremePixel(180)) > 0_fx &&
                rightSide.ConcavityDepth(-90, Bend::Left) <= 2_px && piece.HoleCount(1_px) == 1)
                return run.SecondWins();
        }
    } else {
        run.PushUndefined(2);
    }
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) < Max(2_px, 512_fx * run.PenWidth()) &&
        piece.HoleCount(2_px) == 2)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);

    const auto highCorner = run.Extreme(RectBetween(run.PointAt(716_fx, 409_fx), run.PointAt(1024_fx, 614_fx)), 45);
    const auto lowCorner = run.Extreme(RectBetween(run.PointAt(716_fx, 583_fx), run.PointAt(1024_fx, 1024_fx)), -45);
    if (highCorner && lowCorner)
        run.PushRatio(DeltaY(lowCorner, highCorner), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(204_fx * run.Height()));
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {477, RuleA1273, 8},
    {478, RuleB478, 10},
    {479, RuleB479, CFeatureCount(12).But(Font::Bold, 13)},
    {480, RuleA1279, CFeatureCount(10).But(Font::Bold, 9).But(Font::Italic, 9)},
    {481, RuleA1281, CFeatureCount(9).But(Font::Bold, 8)},
    {482, RuleA1282, CFeatureCount(11).But(Font::Italic, 12)},
    {483, RuleA1286, 5},
    {484, RuleA1290, 7},
    {485, RuleA1291, 15},
};

extern constexpr CDiffTable RulesB0477To0485 = Rows;

}  // namespace Draveth::Rules
