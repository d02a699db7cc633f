#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

bool SettlesByPieceUnderTopStroke(CDiffRun& run, const CContourPixel& hit, const CContourPixel& exit,
                                  CFixedNumber lowerPen);
bool SettlesOrPushesCornerRays(CDiffRun& run, const CContourPixel& upperRight, CFixedNumber lowerPen);
bool MeasureSeparateRight(CDiffRun& run, const CContourPixel& upperRight);

// Where the right half's lower right runs on into the leftmost: a piece below the stroke that a ray from the top
// crosses settles the pair for the first reading; where that ray comes out into a hole, how far it ran through ink,
// in the lower half's pens; then the rays from the upper right corner. Otherwise the inside of the right piece, as
// module A's 2994 measures it. Each reading pushes undefined places for the other's.
void RuleB1252(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto leftmost = run.Extreme(180);
    if (lowerRight.SameContour(leftmost)) {
        const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
        const auto hit = run.HitFromTop(768_fx);
        const auto exit = run.ExitFromTop(768_fx);
        if (SettlesByPieceUnderTopStroke(run, hit, exit, lowerPen))
            return;
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (hit && exit && !hit.SameContour(exit))
            run.PushRatio(DeltaY(exit, hit) + 1_px, lowerPen);
        else
            run.PushUndefined();
        if (SettlesOrPushesCornerRays(run, lowerRight, lowerPen))
            return;
        run.PushUndefined(run.IsBold() ? 3 : 2);
    } else {
        run.PushUndefined(4);
        if (MeasureSeparateRight(run, lowerRight))
            return;
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1252, RuleB1252, CFeatureCount(10).But(Font::Bold, 11)},
};

extern constexpr CDiffTable RulesB1252 = Rows;

}  // namespace Draveth::Rules
