#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

namespace {

/// How far below the upper piece's bottom the lower piece's top lies.
CFixedNumber GapBetween(const CConnectedContour& upperPiece, const CConnectedContour& lowerPiece) {
    return DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90));
}

}  // namespace

bool IsShortPieceAboveTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower) {
    const auto upperPiece = ContourOf(upper);
    const auto lowerPiece = ContourOf(lower);
    return ContourHeight(upperPiece) < 307_fx * run.Height() && ContourHeight(lowerPiece) > 614_fx * run.Height() &&
           GapBetween(upperPiece, lowerPiece) > 1_px;
}

bool IsSmallUprightPieceAboveTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower,
                                  CFixedNumber gap) {
    const auto upperPiece = ContourOf(upper);
    const auto lowerPiece = ContourOf(lower);
    return ContourHeight(upperPiece) < 337_fx * run.Height() &&
           upperPiece.ContourHeight() > upperPiece.ContourWidth() &&
           ContourHeight(lowerPiece) > 614_fx * run.Height() && GapBetween(upperPiece, lowerPiece) > gap;
}

bool IsSmallPieceAboveHalfTall(const CDiffRun& run, const CContourPixel& upper, const CContourPixel& lower) {
    const auto upperPiece = ContourOf(upper);
    const auto lowerPiece = ContourOf(lower);
    return !upper.SameContour(lower) && Pixels(upperPiece.ContourWidth()) >= 2_px &&
           Pixels(upperPiece.ContourHeight()) >= 2_px && ContourHeight(upperPiece) < 307_fx * run.Height() &&
           ContourHeight(lowerPiece) > 512_fx * run.Height() && GapBetween(upperPiece, lowerPiece) > 0_fx;
}

bool IsSmallPiece(const CDiffRun& run, const CConnectedContour& piece) {
    return Pixels(piece.ContourWidth()) >= 2_px && Pixels(piece.ContourHeight()) >= 2_px &&
           Pixels(piece.ContourHeight()) < 307_fx * run.Height();
}

CFixedNumber TopInkRightOfMiddle(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CPlace topInk = run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx)));
    const CPlace middleInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(409_fx), rect.RightSide().PointAt(614_fx)));
    return DeltaX(topInk, middleInk);
}

void PushUpperRightOfTallPiece(CDiffRun& run, bool isOnePiece) {
    if (!isOnePiece)
        return run.PushUndefined(3);
    const CFixedNumber pen = run.PenWidth();
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto piece = ContourOf(topRight);
    if (ContourHeight(piece) <= 614_fx * run.Height())
        return run.PushUndefined(3);

    const auto upperRight = piece.ExtremePixelInRect(30, piece.OuterRect().TopHalf());
    const auto upperStretch = Between(topRight, upperRight);
    const auto upperLeftStretch =
        upperStretch ? Between(topRight, upperStretch.ExtremePixel(135)) : CSingleContourPart();
    if (upperLeftStretch)
        run.PushRatio(upperLeftStretch.ChordDeviationPos(), BoxHeight(upperLeftStretch) + 1_px);
    else
        run.PushUndefined();
    if (const auto rightSide = Between(topRight, piece.ExtremePixel(80)))
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    const auto leftSide = Between(piece.ExtremePixel(-135), topRight);
    if (leftSide && run.CountContours(2_px) == 1)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
}

}  // namespace Draveth::Rules
