/*
 * Turns a piece standing apart from the body into features, where apart means that the top and
 * bottom extremes lie on different contours. A branch that cannot measure pushes as many undefined
 * features as the measuring one, so later features keep their places. The functions do not depend
 * on each other, and the last may settle the pair before pushing anything.
 */
#include "rules/a/differential/3179-3430/UpperPieces.h"

namespace Draveth::Rules {

void PushMarkLeanAndDent(CDiffRun& run, int rightDirection) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
        return;
    }
    const CConnectedContour mark = ContourOf(top);
    if (ContourHeight(mark) <= 2_px) {
        run.PushUndefined(2);
        return;
    }
    run.PushDirection(mark.ExtremePixel(-170), mark.ExtremePixel(rightDirection));
    run.PushRatio(mark.HullDeviation(NoThreshold), ContourHeight(mark));
}

void PushUpperPieceLeans(CDiffRun& run) {
    const auto top = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(top);
    if (top.SameContour(bottom) || ContourHeight(piece) <= 2_px || ContourWidth(piece) < 2_px) {
        run.PushUndefined(2);
    } else {
        run.PushCount(Direction(top, piece.ExtremePixel(90)));
        run.PushCount(piece.ContourDiameter().Direction());
    }
    // Positive when the top lies left of the centre: a centre at 40 and a top at 30 in a width of
    // 80 give 10 to 80.
    run.PushRatio(Pixels(run.Center().X() - CPlace(top).X()), run.Width());
}

void PushUpperPieceProportions(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const auto upperLeft = piece.ExtremePixel(-140);
        const auto lowerRight = piece.ExtremePixel(40);
        const auto upperRight = piece.ExtremePixel(-40);
        const auto lowerLeft = piece.ExtremePixel(140);
        // The added pixel keeps the divisor above zero when two corners fall on the same pixel.
        run.PushRatio(Distance(upperLeft, lowerRight) + 1_px, Distance(upperRight, lowerLeft) + 1_px);
        run.PushFlag(run.IsBlackAt(piece.OuterRect().Center()));
        // With a third piece, such as a second mark, only the chord feature is undefined.
        if (run.CountContours(2_px) != 2) {
            run.PushUndefined();
        } else if (const CImageSegment chord = piece.ContourDiameter(); !(chord.LengthFixed() > 0_fx)) {
            run.PushUndefined();
        } else {
            const int across = NormalizeAngle(chord.Direction() + 90);
            run.PushRatio(chord.LengthFixed() + 1_px, piece.ExtentAlong(across) + 1_px);
        }
    }
    run.PushPair(DistancesThenWeights);
}

bool PushUpperPieceShape(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const CFixedNumber height = ContourHeight(piece);
        const CFixedNumber width = ContourWidth(piece);
        // The factor 2560 is 2.5 in units of 1024, so a piece 10 wide and 26 high ends here.
        if (height > width * 2560_fx) {
            run.FirstWins();
            return false;
        }
        if (width > height * 3584_fx) {
            run.SecondWins();
            return false;
        }
        // Comes after the two shape tests, so a piece 2 high and 8 wide has already settled the
        // pair, being wider than 3.5 heights, while one 2 high and 7 wide is undefined.
        if (height < 3_px) {
            run.PushUndefined(3);
        } else {
            run.PushRatio(piece.HullDeviation(NoThreshold), height);
            run.PushRatio(width, height);
            run.PushRatio(DeltaY(piece.ExtremePixel(0), piece.ExtremePixel(180)), height);
        }
    }
    run.PushPair(DistancesThenWeights);
    return true;
}

}  // namespace Draveth::Rules
