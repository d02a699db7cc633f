#include "rules/a/differential/3179-3430/UpperPieces.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3193, RuleA3196, RuleA3197, RuleA3199, RuleA3206, RuleA3207, RuleA3212, RuleA3217;

// A wide, deep notch in the top, or two tops on separate pieces from the body, are the second reading; otherwise how
// far the top leans right, the notch, the bays of the piece holding both tops and the number of pieces.
void RuleB1351(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, top), run.Width());
    const auto bottom = run.Extreme(90);
    if (const auto between = Between(upperLeft, upperRight)) {
        if (between.MaxConcavityDepth(90) >= pen * 256_fx && Pixels(between.MaxConcavityOpening(90)) >= 2_px)
            return run.SecondWins();
        run.PushRatio(between.MaxConcavityDepth(90), pen);
    } else {
        run.PushUndefined();
    }
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom))
        return run.SecondWins();
    if (!upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const auto leftEnd = piece.ExtremePixel(135);
        const auto rightEnd = piece.ExtremePixel(45);
        const auto lower = Between(rightEnd, leftEnd);
        const auto upper = Between(leftEnd, rightEnd);
        if (lower && upper)
            run.PushRatio(lower.ConcavityDepth(90, Bend::Left) + lower.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(piece) + 1_px);
        else
            run.PushUndefined();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// Where the ends of a piece above the body lie: its top and bottom both hollowed from below, its top without a notch
// from above, is the first reading, and a notch from above in its top the second. Otherwise the bay from below in its
// bottom.
void RuleB1354(CDiffRun& run) {
    if (const CUpperPieceSides sides = PushUpperPieceOffsetsEndsFirst(run); !sides.isApart) {
        run.PushUndefined(6);
    } else {
        const CFixedNumber pen = run.PenWidth();
        if (AreHollowedFromBelow(sides, pen * 614_fx))
            return run.FirstWins();
        if (sides.upper && sides.upper.MaxConcavityDepth(90) >= pen * 256_fx)
            return run.SecondWins();
        run.PushUndefined();
        PushLowerSideBay(run, sides);
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1347, RuleA3193, 8}, {1348, RuleA3196, 6},  {1349, RuleA3197, 10}, {1350, RuleA3199, 9}, {1351, RuleB1351, 11},
    {1352, RuleA3206, 5}, {1353, RuleA3207, 12}, {1354, RuleB1354, 11}, {1355, RuleA3217, 7}, {1356, RuleA3212, 12},
};
constexpr CDiffTable Table = Rows;
constexpr const CDiffTable* Tables[] = {&Table};

extern constexpr CDiffTables SlotsB1347To1356 = Tables;

}  // namespace Draveth::Rules
