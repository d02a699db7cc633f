#include "geometry/Angle.h"
#include "rules/a/differential/3179-3430/SharedTopSteps.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3340;
DiffRule RuleA3343;
DiffRule RuleA3349;
DiffRule RuleA3350;

// How far apart the upper ends lie, and the bay from above between them in pens. Three pieces apart, the two at the
// top low and the bottom one under three fifths of the height, are the second reading. For bold type, the angle
// between the two sides that fall from the upper ends of one piece apart from the bottom.
void RuleB1419(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    if (upperLeft.Point() != upperRight.Point())
        run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, run.PenWidth()));
    else
        run.PushUndefined();
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom)) {
        const auto leftPiece = ContourOf(upperLeft);
        const auto rightPiece = ContourOf(upperRight);
        const auto bottomPiece = ContourOf(bottom);
        if (run.IsLower(leftPiece, 307_fx) && run.IsLower(rightPiece, 307_fx) && run.IsLower(bottomPiece, 614_fx))
            return run.SecondWins();
    }
    if (run.IsBold()) {
        if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
            const auto piece = ContourOf(upperLeft);
            const auto lowerLeft = piece.ExtremePixel(150);
            const auto lowerRight = piece.ExtremePixel(30);
            if (lowerLeft.Point() == upperLeft.Point() || lowerRight.Point() == upperRight.Point()) {
                run.PushUndefined();
            } else {
                const int leftSide = Direction(upperLeft, lowerLeft);
                const int rightSide = Direction(upperRight, lowerRight);
                run.PushAngle(AngleDifference(rightSide, leftSide));
            }
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(WeightsThenDistances);
}

// How far the bottom right lies right of and above the lower right, and the bay below the hole of a tall piece at the
// lower right, in widths.
void RuleB1422(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    const CFixedNumber unit = run.Width() - 1_px;
    run.PushRatio(DeltaX(bottomRight, lowerRight), unit);
    run.PushRatio(DeltaY(lowerRight, bottomRight), unit);
    PushBayBetweenRaysFromHole(run, lowerRight, unit);
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
constexpr CDiffSlot Rows[] = {
    {1419, RuleB1419, CFeatureCount(9).But(Font::Bold, 10)},
    {1420, RuleA3340, 12},
    {1421, RuleA3343, 14},
    {1422, RuleB1422, 12},
    {1423, RuleA3349, 11},
    {1424, RuleA3350, 9},
};
constexpr CDiffTable Table = Rows;
constexpr const CDiffTable* Tables[] = {&Table};

extern constexpr CDiffTables SlotsB1419To1424 = Tables;

}  // namespace Draveth::Rules
