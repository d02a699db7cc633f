#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1832, RuleA1833, RuleA1835, RuleA1837, RuleA1839, RuleA1840, RuleA1841, RuleA1842, RuleA1849;

// The bays of the left side of the top half against those of its right, and for normal type the dent in the right of
// the lower half. A deep dent is the second reading.
void RuleB766(CDiffRun& run) {
    const auto upperLeft = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.TopHalf(), 80));
    if (upperLeft)
        run.PushRatio(upperLeft.MaxConcavityDepth(180) - upperLeft.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    if (run.IsNormal()) {
        const auto lowerRight = Between(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.BottomHalf(), -120));
        if (lowerRight) {
            const CFixedNumber dent = lowerRight.HullDeviation(Bend::Right);
            if (dent > run.PenWidth())
                return run.SecondWins();
            run.PushRatio(dent, run.Width());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// How the corners of the halves lie against the strokes met by rays from the right high and low. Corners that reach
// out past the strokes are the second reading, corners that meet them with wide strokes the first.
void RuleB771(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 40);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 140);
    const auto upperRight = run.Extreme(run.TopHalf(), -40);
    const auto upperLeft = run.Extreme(run.TopHalf(), -140);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Width());
    const CFixedNumber minReach = 2_px > run.PenWidth() ? 2_px : run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImagePoint lowStart = rect.RightSide().PointAt(819_fx);
    const auto lowHit = run.Hit(lowStart, 180);
    if (lowHit) {
        if (DeltaX(lowerRight, lowHit) > minReach)
            return run.SecondWins();
        run.PushRatio(DeltaX(lowerRight, lowHit), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto highHit = run.Hit(rect.RightSide().PointAt(204_fx), 180);
    if (highHit) {
        if (DeltaX(upperRight, highHit) > minReach)
            return run.SecondWins();
        run.PushRatio(DeltaX(upperRight, highHit), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto lowExit = run.Exit(lowStart, 180);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.PenWidth());
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (lowHit && lowExit && highHit) {
        if (CPlace(lowerRight).X() == CPlace(lowHit).X() && CPlace(upperRight).X() == CPlace(highHit).X() &&
            DeltaX(lowExit, lowerLeft) >= run.PenWidth() && DeltaX(lowExit, upperLeft) >= run.PenWidth() &&
            CPlace(upperLeft).Y() == CPlace(upperRight).Y())
            return run.FirstWins();
        run.PushRatio(DeltaX(lowExit, lowerLeft) - DeltaX(lowerRight, lowHit), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// The strokes that a ray down the middle crosses.
void RuleB776(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(WeightsThenDistances);
}

// How far left of the middle the top of the upper half lies. A large piece whose top lies far left is the first
// reading.
void RuleB777(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -110);
    const auto piece = ContourOf(top);
    if (Pixels(piece.OuterRect().Diagonal().Length()) > run.Width() * 512_fx &&
        DeltaX(run.Center(), top) > run.Width() * 256_fx)
        return run.FirstWins();
    run.PushRatio(DeltaX(run.Center(), top), run.Width());
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight});
}

// The deepest bay of the left side, and the bay from above in the bottom, in pens.
void RuleB778(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto bottom = Between(run.Extreme(run.RightHalf(), 30), run.Extreme(run.LeftHalf(), 120));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {766, RuleB766, CFeatureCount(8).But(Font::Normal, 9)},
    {767, RuleA1832, 10},
    {768, RuleA1833, CFeatureCount(5).But(Font::Italic, 0)},
    {769, RuleA1835, 6},
    {770, RuleA1837, 7},
    {771, RuleB771, 12},
    {772, RuleA1839, 10},
    {773, RuleA1840, 10},
    {774, RuleA1841, 9},
    {775, RuleA1842, 9},
    {776, RuleB776, 8},
    {777, RuleB777, 4},
    {778, RuleB778, 6},
    {779, RuleA1849, 5},
};

extern constexpr CDiffTable RulesB0766To0779 = Rows;

}  // namespace Draveth::Rules
