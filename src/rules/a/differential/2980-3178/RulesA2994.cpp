#include "rules/kit/DiffRun.h"
#include "rules/shared/PieceUnderCorner.h"

namespace Draveth::Rules {

namespace {

/// More than a pixel high or wide.
bool IsLargerThanPixel(const CConnectedContour& piece) {
    return ContourHeight(piece) > 1_px || ContourWidth(piece) > 1_px;
}

/// In bold a single pixel's height or width is enough.
bool IsLargeEnough(const CDiffRun& run, const CConnectedContour& piece) {
    if (!run.IsBold())
        return IsLargerThanPixel(piece);
    // Never false: a piece's height counts its rows of pixels, at least one, so its width is never asked.
    return ContourHeight(piece) >= 1_px || ContourWidth(piece) >= 1_px;
}

/// The column of the middle of a piece's outer rectangle, in pixels.
CFixedNumber MiddleColumn(const CConnectedContour& piece) {
    return Pixels(CPlace(piece.OuterRect().Center()).X());
}

}  // namespace

/// A piece below the stroke that a ray from the top crosses, low enough and centred under where the ray comes out,
/// is the first reading. True when the pair is settled.
bool SettlesByPieceUnderTopStroke(CDiffRun& run, const CContourPixel& hit, const CContourPixel& exit,
                                  CFixedNumber lowerPen) {
    // Never without an exit once the ray from the top meets ink: the one caller passes one ray's hit and exit, and the
    // frame keeps paper all round the ink.
    if (hit && exit && !hit.SameContour(exit)) {
        const auto below = ContourOf(exit);
        if (DeltaY(run.BottomHalf().Center(), below.ExtremePixel(90)) >= 0_fx &&
            Abs(MiddleColumn(below) - Pixels(CPlace(exit).X())) < lowerPen && IsLargeEnough(run, below))
            return run.FirstWins(), true;
    }
    return false;
}

/// The rays from the upper right corner and from the upper right: whether they come out on one piece, how far in the
/// corner's stroke goes, and whether the corner's piece has a hole. A small piece tucked under the upper right is the
/// first reading. True when the pair is settled.
bool SettlesOrPushesCornerRays(CDiffRun& run, const CContourPixel& upperRight, CFixedNumber lowerPen) {
    return PushCornerRaysOrSettle(run, upperRight, lowerPen, Winner::First);
}

namespace {

/// The rays from the top and from the upper right, when the upper right stroke runs on into the left side. A piece
/// below the stroke that a ray from the top crosses, or a small one under the upper right, is the first reading.
/// True when the pair is settled.
bool MeasureJoinedRight(CDiffRun& run, const CContourPixel& upperRight) {
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    const auto hit = run.HitFromTop(768_fx);
    const auto exit = run.ExitFromTop(768_fx);
    if (SettlesByPieceUnderTopStroke(run, hit, exit, lowerPen))
        return true;
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (hit && exit && hit.SameContour(exit)) {
        run.PushRatio(DeltaY(exit, hit) + 1_px, lowerPen);
    } else {
        run.PushUndefined();
    }
    return SettlesOrPushesCornerRays(run, upperRight, lowerPen);
}

}  // namespace

/// The inside of a right piece apart from the left side: pieces that rays from its top and sides meet below them
/// settle the pair for the first reading; then the bays down its middle, or those of its left side and of the piece
/// above it. True when the rule has ended.
bool MeasureSeparateRight(CDiffRun& run, const CContourPixel& upperRight) {
    const auto piece = ContourOf(upperRight);
    if (ContourHeight(piece) < 10_px || ContourWidth(piece) < 10_px)
        return run.NoScore(), true;
    const CImageRect box = piece.OuterRect();
    const CPlace middle = box.Center();
    const CFixedNumber middleX = Pixels(middle.X());
    const CFixedNumber middleY = Pixels(middle.Y());

    const auto upperRightOfPiece = piece.ExtremePixel(-60);
    const auto fromUpperRight = run.Exit(upperRightOfPiece, 120);
    const CImagePoint topMiddle = box.TopSide().PointAt(512_fx);
    const auto topHit = run.Hit(topMiddle, 90);
    const auto topExit = run.Exit(topMiddle, 90);
    const auto upperLeftOfPiece = piece.ExtremePixel(-120);
    const auto fromUpperLeft = run.Exit(upperLeftOfPiece, 60);
    const auto upperHalfRight = piece.ExtremePixelInRect(-30, box.TopHalf());
    const auto pieceLeft = piece.ExtremePixel(180);
    const auto leftPiece = ContourOf(pieceLeft);

    const CFixedNumber lowerRightPen = run.PenWidthInRect(
        CImageRect::FromPoints(box.PointAtFraction(409_fx, 512_fx), box.PointAtFraction(1024_fx, 1024_fx)));
    if (lowerRightPen == 0_fx)
        return run.NoScore(), true;

    if (topHit && topExit && !topHit.SameContour(topExit) && leftPiece.HoleCount(1_px) == 1) {
        const auto below = ContourOf(topExit);
        const CFixedNumber reach = lowerRightPen > 2_px ? lowerRightPen : 2_px;
        if (DeltaY(box.BottomHalf().Center(), below.ExtremePixel(90)) >= 0_fx &&
            Abs(MiddleColumn(below) - middleX) <= reach && IsLargeEnough(run, below))
            return run.FirstWins(), true;
    }
    // Never false: the piece has an upper right pixel, and a ray from a pixel of ink comes out of it, the frame keeping
    // paper all round the ink.
    if (upperRightOfPiece && fromUpperRight && !upperRightOfPiece.SameContour(fromUpperRight)) {
        const auto below = ContourOf(fromUpperRight);
        if (Pixels(CPlace(below.ExtremePixel(180)).X()) - middleX < lowerRightPen && leftPiece.HoleCount(1_px) == 1 &&
            middleY - Pixels(CPlace(below.ExtremePixel(90)).Y()) > 0_fx &&
            Abs(MiddleColumn(below) - middleX) < lowerRightPen && IsLargerThanPixel(below))
            return run.FirstWins(), true;
    }
    // Never false: the piece has an upper left pixel, and a ray from a pixel of ink comes out of it, the frame keeping
    // paper all round the ink.
    if (upperLeftOfPiece && fromUpperLeft && !upperLeftOfPiece.SameContour(fromUpperLeft) &&
        leftPiece.HoleCount(1_px) == 1) {
        const auto below = ContourOf(fromUpperLeft);
        if (middleY - Pixels(CPlace(below.ExtremePixel(90)).Y()) > 0_fx &&
            middleX - Pixels(CPlace(below.ExtremePixel(0)).X()) < lowerRightPen &&
            Abs(MiddleColumn(below) - middleX) < lowerRightPen && IsLargerThanPixel(below))
            return run.FirstWins(), true;
    }

    if (upperHalfRight.SameContour(pieceLeft)) {
        if (topHit && topExit && topHit.SameContour(topExit)) {
            const auto topStroke = Between(topHit, topExit);
            if (run.IsBold()) {
                bool measured = false;
                if (topStroke && leftPiece.HoleCount(2_px) == 0 && middleY - Pixels(CPlace(topExit).Y()) > 0_fx) {
                    const auto strokeRight = topStroke.ExtremePixel(60);
                    const auto underside = Between(strokeRight, topExit);
                    if (underside && underside.ChordDeviationPos() <= 1024_fx &&
                        DeltaY(topStroke.ExtremePixel(90), underside.ExtremePixel(-90)) <= 1_px) {
                        const auto undersideTop = underside.ExtremePixel(-90);
                        const CFixedNumber drop = DeltaY(undersideTop, topHit);
                        run.PushRatio(drop, ContourHeight(piece) + 1_px);
                        if (drop + 1_px >= ContourHeight(leftPiece) * 409_fx &&
                            drop >= 2 * (middleY - Pixels(CPlace(undersideTop).Y())))
                            return run.FirstWins(), true;
                        measured = true;
                    }
                }
                if (!measured)
                    run.PushUndefined();
            }
            const CFixedNumber belowTop = middleY - Pixels(CPlace(topExit).Y());
            const bool deep = run.IsBold()
                                  ? belowTop > 0_fx && topStroke && DeltaY(topStroke.ExtremePixel(90), topExit) > 2_px
                                  : belowTop > lowerRightPen;
            if (!deep) {
                run.PushUndefined(2);
            } else {
                const auto bottomExit = run.Exit(box.BottomSide().PointAt(512_fx), -90);
                const auto inside = Between(topExit, bottomExit);
                if (inside && DeltaY(bottomExit, middle) > 0_fx)
                    run.PushRatio(inside.MaxConcavityDepth(0), ContourWidth(piece) + 1_px);
                else
                    run.PushUndefined();
                if (topStroke && (run.PenWidthInRect(topStroke.BoundingRect()) < lowerRightPen * 1228_fx ||
                                  (inside && inside.MaxConcavityDepth(0) > 0_fx)))
                    run.PushRatio(topStroke.MaxConcavityDepth(180), ContourWidth(piece) + 1_px);
                else
                    run.PushUndefined();
            }
        } else {
            if (run.IsBold())
                run.PushUndefined();
            run.PushUndefined(2);
        }
    } else {
        const auto upperPiece = ContourOf(upperHalfRight);
        if (ContourHeight(leftPiece) > ContourHeight(piece) * 716_fx &&
            ContourHeight(upperPiece) > lowerRightPen * 1536_fx) {
            const auto leftSide = Between(leftPiece.ExtremePixel(-60),
                                          leftPiece.ExtremePixelInRect(30, leftPiece.OuterRect().BottomHalf()));
            if (leftSide)
                run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
            else
                run.PushUndefined();
            const CImageRect upperBox = upperPiece.OuterRect();
            const auto upperTop = Between(upperPiece.ExtremePixelInRect(-60, upperBox.RightHalf()),
                                          upperPiece.ExtremePixelInRect(-120, upperBox.LeftHalf()));
            if (upperTop)
                run.PushRatio(upperTop.MaxConcavityDepth(180), ContourWidth(piece) + 1_px);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
        if (run.IsBold())
            run.PushUndefined();
    }
    return false;
}

// Rays down through the upper right and the holes and bays of the right side, where strokes and pieces below a top
// stroke settle the pair for the first reading; then the hole of the lower right against the right side's top, the
// lower right's hook, a small hole in the middle and the bay of the right side's tip.
void RuleA2994(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), 45);
    const auto leftmost = run.Extreme(180);
    if (upperRight.SameContour(leftmost)) {
        if (MeasureJoinedRight(run, upperRight))
            return;
        run.PushUndefined(run.IsBold() ? 3 : 2);
    } else {
        run.PushUndefined(4);
        if (MeasureSeparateRight(run, upperRight))
            return;
    }

    run.PushPair(Weights);

    const auto rightPiece = run.ContourAt(-15);
    const auto lowerHole = rightPiece.LargestChildContourInRect(run.Region(378_fx, 307_fx, 1024_fx, 1024_fx));
    const auto sideTop = run.Extreme(run.Region(788_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const auto sideBottom = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), 75);
    const auto rightSide = Between(sideTop, sideBottom);
    if (lowerHole && ContourWidth(lowerHole) > 1_px && rightSide &&
        rightSide.ConcavityDepth(180, Bend::Left) < 512_fx * run.PenWidth())
        run.PushRatio(Pixels(lowerHole.BoundingRect().top - CPlace(sideTop).Y()),
                      Max(1_px, DeltaY(sideBottom, sideTop)));
    else
        run.PushUndefined();

    if (!lowerHole && rightSide && BoxWidth(rightSide) < run.Width() * 665_fx &&
        BoxWidth(rightSide) > run.Width() * 102_fx && rightSide.ConcavityDepth(-90, Bend::Left) == 0_fx) {
        const auto hookTop =
            rightSide.ExtremePixelInRect(10, rightSide.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 440_fx));
        const auto hook = Between(hookTop, rightSide.ExtremePixel(90));
        if (hook) {
            run.PushRatio(Pixels(CPlace(hook.ExtremePixel(-165)).Y() - hook.BoundingRect().top), run.PenWidth());
            const auto hookTip = Between(hookTop, hook.ExtremePixel(-100));
            if (hookTip && BoxHeight(hookTip) <= 1_px && BoxWidth(rightSide) > run.PenWidth()) {
                run.PushFlag(BoxWidth(hookTip) / BoxWidth(rightSide) > 665_fx);
                if (BoxWidth(hookTip) / run.PenWidth() > 4403_fx)
                    return run.FirstWins();
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }

    const auto middleHole = rightPiece.LargestChildContourInRect(run.Region(440_fx, 215_fx, 788_fx, 716_fx));
    run.PushFlag(middleHole && middleHole.ContourArea() <= -2 && rightSide && !middleHole.SameContour(rightSide));

    if (rightSide && BoxWidth(rightSide) < run.Width() * 665_fx && BoxWidth(rightSide) > run.PenWidth() * 1536_fx) {
        const CImageRect sideBox = rightSide.BoundingRect();
        const auto tipBottom = rightSide.ExtremePixelInRect(100, sideBox.SubRect(0_fx, 0_fx, 1024_fx, 665_fx));
        const auto tipTop = rightSide.ExtremePixelInRect(-135, sideBox.SubRect(0_fx, 133_fx, 1024_fx, 1024_fx));
        const auto tip = Between(tipTop, tipBottom);
        if (tip) {
            const CFixedNumber bay = tip.ConcavityDepth(0, Bend::Right) / run.PenWidth();
            run.PushNumber(bay);
            if (bay > 768_fx)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {2994, RuleA2994, CFeatureCount(15).But(Font::Bold, 16)},
};

extern constexpr CDiffTable RulesA2994 = Rows;

}  // namespace Draveth::Rules
