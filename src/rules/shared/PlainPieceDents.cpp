/*
 * Measures the dents of the upper left's piece in a fixed order: its whole hull, then its two
 * sides, then in normal type the crossings of a diagonal ray. A step that does not apply pushes an
 * undefined feature, so the later ones keep their places. Four crossings settle the pair before
 * the count, the weights and the distances are pushed.
 */
#include "rules/shared/PlainPieceDents.h"

namespace Draveth::Rules {

bool PushPlainPieceDentsOrSettle(CDiffRun& run, std::optional<CFixedNumber> minArea) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-135);
    const auto piece = ContourOf(topLeft);
    // Without minArea the area test is skipped and only narrowness counts.
    if ((!minArea || Pixels(piece.ContourArea()) > *minArea * (run.Width() * run.Height())) &&
        piece.HullDeviation() < 512_fx * run.Width())
        run.PushRatio(piece.HullDeviation(1_px), pen);
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto rightSide = Between(topLeft, lowerRight);
    const auto leftSide = Between(lowerRight, topLeft);
    // Never false for leftSide: the stretch back between the same two pixels is defined just when rightSide is.
    const bool hasSides = rightSide && leftSide;
    // Called only behind a hasSides test, since both stretches must be defined to be measured.
    const auto dents = [&] { return leftSide.HullDeviation(Bend::Right) + rightSide.HullDeviation(Bend::Right); };
    if (hasSides && run.IsTaller(piece, 716_fx) && piece.HullDeviation() < 512_fx * run.Height())
        run.PushRatio(dents(), pen);
    else
        run.PushUndefined();
    if (run.IsNormal()) {
        if (piece.HoleCount(512_fx * run.Height()) == 1 && hasSides && dents() < 512_fx * pen) {
            const int crossings = run.RayCrossings({CPlace(topLeft), 45});
            if (crossings == 4) {
                run.SecondWins();
                return false;
            }
            run.PushCount(crossings);
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(WeightsThenDistances);
    return true;
}

}  // namespace Draveth::Rules
