#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3307;
DiffRule RuleA3328;
DiffRule RuleA3329;
DiffRule RuleA3333;
DiffRule RuleA3334;
DiffRule RuleA3336;
DiffRule RuleA3338;

// For a piece at the upper left apart from the bottom, in pens: how far the upper right lies right of it and of the
// piece's middle, how far that middle lies right of it, and how far the piece's left end and its bottom lie below its
// right end; and its dip from below in its top against its dip from above in its underside, in its heights.
void RuleB1417(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(bottom)) {
        run.PushUndefined(6);
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        const auto pieceBottom = piece.ExtremePixel(90);
        const CImagePoint middle = piece.OuterRect().Center();
        run.PushRatio(DeltaX(upperRight, upperLeft), run.PenWidth());
        run.PushRatio(DeltaX(upperRight, middle), run.PenWidth());
        run.PushRatio(DeltaX(middle, upperLeft), run.PenWidth());
        run.PushRatio(DeltaY(leftEnd, rightEnd), run.PenWidth());
        run.PushRatio(DeltaY(pieceBottom, rightEnd), run.PenWidth());
        const auto upperSide = Between(leftEnd, rightEnd);
        const auto underside = Between(rightEnd, leftEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && underside)
            run.PushRatio(underside.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90),
                          ContourHeight(piece) + 1_px);
        else
            run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// Module A's rules that take the same steps fill most of these slots.
//
// Slots 1411, 1412, 1413, 1414, 1415, 1416 and 1418 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1411, RuleA3328, 5},  {1412, RuleA3329, CFeatureCount(8).But(Font::Bold, 0)},
    {1413, RuleA3333, 14}, {1414, RuleA3334, CFeatureCount(11).But(Font::Italic, 10)},
    {1415, RuleA3307, 13}, {1416, RuleA3336, CFeatureCount(9).But(Font::Italic, 12)},
    {1417, RuleB1417, 13}, {1418, RuleA3338, 9},
};

extern constexpr CDiffTable RulesB1411To1418 = Rows;

}  // namespace Draveth::Rules
