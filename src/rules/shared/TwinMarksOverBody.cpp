#include "rules/shared/TwinMarksOverBody.h"

namespace Draveth::Rules {

bool PushUpperPieceDipOrSettle(CDiffRun& run, bool withDipPlace) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    if (AreTwinMarks(leftTop, rightTop, bottom, run.Height())) {
        run.SecondWins();
        return true;
    }
    if (leftTop.SameContour(rightTop) && !leftTop.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(leftTop);
        const auto pieceLeft = upperPiece.ExtremePixel(175);
        const auto pieceRight = upperPiece.ExtremePixel(5);
        const auto upperSide = Between(pieceLeft, pieceRight);
        const auto underside = Between(pieceRight, pieceLeft);
        // Never false for underside: the stretch back between the same two pixels is defined just when upperSide is.
        if (upperSide && underside)
            run.PushRatio(upperSide.MaxConcavityDepth(90) - underside.MaxConcavityDepth(-90), run.PenWidth());
        else
            run.PushUndefined();
        if (withDipPlace) {
            CContourPixel lowerDip;
            if (underside)
                lowerDip = underside.ConcavityPixel(90, Bend::Left);
            if (lowerDip) {
                const CFixedNumber pieceHeight = Max(ContourHeight(upperPiece), 1_px);
                run.PushRatio(FromTop(upperPiece.BoundingRect(), lowerDip), pieceHeight);
                run.PushRatio(run.StrokeWidthAt(lowerDip), pieceHeight);
            } else {
                run.PushUndefined(2);
            }
        }
    } else {
        run.PushUndefined(withDipPlace ? 3 : 1);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(ScoreDistancesWeights);
    return false;
}

}  // namespace Draveth::Rules
