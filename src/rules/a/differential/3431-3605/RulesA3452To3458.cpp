#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

CSingleContourPart PushHighLeftStroke(CDiffRun& run) {
    const CImagePoint origin = run.ImageRect().LeftSide().PointAt(256_fx);
    const auto entry = run.Hit(origin, 5);
    const auto exit = run.Exit(origin, 5);
    const auto stroke = Between(entry, exit);
    if (stroke && Width(stroke.BoundingRect()) < run.Width() * 440_fx &&
        stroke.ConcavityDepth(180, Bend::Left) <= 1_px) {
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), 1_px);
        run.PushRatio(DeltaX(stroke.ExtremePixel(-43), exit), 1_px);
    } else {
        run.PushUndefined(2);
    }
    return stroke;
}

void PushStepOverHole(CDiffRun& run, const CContourPixel& lowerRight) {
    const auto hole = ContourOf(lowerRight).LargestChildContourInRect(run.RightHalf());
    CContourPixel overHole;
    if (hole && ContourHeight(hole) > 2_px) {
        const auto holeTop = run.Exit(hole.BoundingRect().Center(), -90);
        if (holeTop)
            overHole = run.Hit(holeTop, -90);
    }
    if (overHole) {
        const int steps = run.IsBold() ? 3 : 2;
        run.PushRatio(DeltaY(overHole.Next(steps), overHole), run.Height() - 1_px);
    } else {
        run.PushUndefined();
    }
}

bool PushRightTopPieceAndStepOrSettle(CDiffRun& run) {
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), -47);
    const auto lowerRight = run.Extreme(60);
    const auto left = run.Extreme(180);
    if (rightTop.SameContour(lowerRight) || rightTop.SameContour(left)) {
        run.PushUndefined(4);
    } else if (const auto piece = ContourOf(rightTop); ContourHeight(piece) < 3_px) {
        run.PushUndefined(4);
    } else {
        const CFixedNumber height = ContourHeight(piece);
        run.PushRatio(piece.HullDeviation(NoThreshold), height);
        const auto pieceLeft = piece.ExtremePixel(175);
        const auto pieceRight = piece.ExtremePixel(5);
        const auto pieceTop = piece.ExtremePixel(-90);
        if (pieceLeft.Point() == pieceRight.Point())
            return run.SecondWins(), false;
        if (const auto underside = Between(pieceRight, pieceLeft))
            run.PushRatio(underside.MaxConcavityDepth(-90), height);
        else
            run.PushUndefined();
        run.PushRatio(DeltaY(pieceLeft, pieceRight) + 1_px, height);
        run.PushRatio(DeltaX(pieceTop, pieceLeft) + 1_px, ContourWidth(piece));
    }
    PushStepOverHole(run, lowerRight);
    return true;
}

// The hull, underside bay and corners of the right top's piece, apart from the lower right and the left, whose lower
// corners meeting makes the second reading win; the step of the edge over a large right hole; and the bays of the top.
void RuleA3452(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    if (!PushRightTopPieceAndStepOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -120);
    const auto farRightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto top = Between(leftTop, farRightTop);
    if (top && top.Length() > rect.right - rect.left) {
        run.PushRatio(top.ConcavityDepth(130, Bend::Right), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(50, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

bool PushBandTopStrokeAndPieceBaysOrSettle(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber bandDepth = UpperBandDepth(run);
    const CImageRect rect = run.ImageRect();
    const auto leftTop =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().start, rect.BottomSide().PointAt(358_fx)), -100);
    const auto upperLeft =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().start, rect.RightSide().PointAt(bandDepth)), -170);
    // Never false, `leftTop`: its region runs from top to bottom and takes in the leftmost column of ink.
    if (leftTop && upperLeft)
        run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    else
        run.PushUndefined();
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto stroke = Between(run.Exit(lowRay), run.Hit(lowRay));
    if (stroke && DeltaX(rect.Center(), stroke.ExtremePixel(0)) > 0_fx) {
        const CFixedNumber rightBay = stroke.ConcavityDepth(0, Bend::Right);
        const CFixedNumber leftBay = stroke.ConcavityDepth(180, Bend::Right);
        const CFixedNumber least = Max(3_px, pen);
        if (leftBay == 0_fx && rightBay > least)
            return run.SecondWins(), false;
        if (rightBay == 0_fx && leftBay > least)
            return run.FirstWins(), false;
        run.PushRatio(leftBay - rightBay, pen);
    } else {
        run.PushUndefined();
    }
    const auto left = run.Extreme(180);
    const auto right = run.Extreme(0);
    if (left.SameContour(right)) {
        run.PushUndefined(3);
    } else if (const auto piece = ContourOf(left); ContourHeight(piece) <= run.Height() * 716_fx) {
        run.PushUndefined(3);
    } else {
        const auto pieceLeftTop = piece.ExtremePixel(-100);
        const CImageRect box = piece.BoundingRect();
        const auto pieceLowTop =
            piece.ExtremePixelInRect(-80, CImageRect::FromPoints(box.LeftSide().PointAt(614_fx), box.BottomRight()));
        if (const auto side = Between(pieceLeftTop, pieceLowTop)) {
            run.PushCount(side.ConcavityCount(0, 1_px, Bend::Right));
            run.PushRatio(side.ConcavityDepth(180, Bend::Left), ContourWidth(piece));
            run.PushRatio(side.ConcavityDepth(-90, Bend::Left), ContourWidth(piece));
        } else {
            run.PushUndefined(3);
        }
    }
    return true;
}

// The left band's top against the upper band's left; the bays on both sides of the stroke that a low ray from the
// left crosses, which settle the pair when only one side has one; the bays of a tall left piece's top; and the stroke
// that a high ray from the left crosses.
void RuleA3453(CDiffRun& run) {
    if (run.Width() < 10_px)
        return run.NoScore();
    if (!PushBandTopStrokeAndPieceBaysOrSettle(run))
        return;
    run.PushPair(OmnifontAndContourDistancesThenEachOmnifont);
    PushHighLeftStroke(run);
}

// The bay of the lower right, and the piece that a ray from the lower right up to the left comes out into.
void RuleA3455(CDiffRun& run) {
    const auto bottomRight = run.Extreme(run.BottomHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    if (const auto side = Between(bottomRight, lowerRight))
        run.PushRatio(side.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto exit = run.Exit(lowerRight, -135);
    run.PushFlag(exit && lowerRight.SameContour(exit) && DeltaY(lowerRight, exit) < run.Height() * 256_fx);
    if (exit && !lowerRight.SameContour(exit))
        run.PushRatio(ContourHeight(ContourOf(exit)) + 1_px, run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

bool PushRightTopPiecesOrSettle(CDiffRun& run) {
    auto leftTop = run.Extreme(run.RightHalf(), -100);
    auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(180);
    const auto leftPiece = ContourOf(left);
    if (ContourHeight(leftPiece) > run.Height() * 512_fx) {
        const auto others = OtherOuterContours(leftPiece);
        if (others) {
            leftTop = others.ExtremePixel(-100);
            rightTop = others.ExtremePixel(-80);
        }
    }
    if (leftTop.SameContour(left) || leftTop.SameContour(lowerRight) || rightTop.SameContour(lowerRight)) {
        run.PushUndefined(3);
    } else {
        const auto leftTopPiece = ContourOf(leftTop);
        const auto rightTopPiece = ContourOf(rightTop);
        if (!leftTop.SameContour(rightTop)) {
            const int leftDiagonal = leftTopPiece.BoundingRect().Diagonal().Length();
            const int rightDiagonal = rightTopPiece.BoundingRect().Diagonal().Length();
            if (Abs(Pixels(leftDiagonal - rightDiagonal)) < Pixels(Min(leftDiagonal, rightDiagonal)) * 768_fx &&
                Abs(DeltaY(rightTopPiece.OuterRect().Center(), leftTopPiece.OuterRect().Center())) <
                    Min(ContourHeight(leftTopPiece), ContourHeight(rightTopPiece)) * 512_fx) {
                run.SecondWins();
                return false;
            }
            run.PushUndefined(3);
        } else {
            const auto pieceLeft = rightTopPiece.ExtremePixel(170);
            const auto pieceRight = rightTopPiece.ExtremePixel(10);
            const auto pieceLeftTop = rightTopPiece.ExtremePixel(-100);
            const auto pieceRightTop = rightTopPiece.ExtremePixel(-80);
            run.PushRatio(DeltaY(pieceRight, pieceLeft), ContourHeight(rightTopPiece));
            run.PushRatio(ContourHeight(rightTopPiece), ContourWidth(rightTopPiece));
            run.PushRatio(DeltaX(pieceRightTop, pieceLeftTop), ContourWidth(rightTopPiece));
        }
    }
    run.PushCount(run.CountContours(1_px));
    return true;
}

// Two right tops on separate pieces of like size and level make the second reading win; else the tilt and shape of
// the single piece that holds both; the pieces; a small right top piece's place, size and corners; the margin of the
// right top; and the height of the top between the image's tops.
void RuleA3456(CDiffRun& run) {
    if (!PushRightTopPiecesOrSettle(run))
        return;
    run.PushPair(DistancesThenWeights);
    const auto smallPiece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -50));
    if (ContourHeight(smallPiece) < run.Height() * 307_fx && ContourWidth(smallPiece) < run.Width() * 460_fx) {
        const CImageRect box = smallPiece.BoundingRect();
        run.PushRatio(run.FromInkRight(smallPiece.ExtremePixel(-50)), run.Width());
        run.PushRatio(run.FromInkLeft(box.Center()), run.Width());
        run.PushRatio(smallPiece.ContourDiameter().LengthFixed(), run.PenWidth());
        run.PushRatio(FromBottom(box, smallPiece.ExtremePixel(165)), run.PenWidth());
        run.PushRatio(FromLeft(box, smallPiece.ExtremePixel(100)), Max(ContourWidth(smallPiece), 1_px));
    } else {
        run.PushUndefined(5);
    }
    const auto marginTop = run.Extreme(run.Region(624_fx, 0_fx, 1024_fx, 1024_fx), -70);
    run.PushRatio(run.FromInkRight(marginTop), run.Width() - 1_px);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && Width(top.BoundingRect()) > run.Width() * 512_fx)
        run.PushRatio(Height(top.BoundingRect()), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3452, RuleA3452, 14},
    {3453, RuleA3453, 13},
    {3454, OmnifontAndContourDistancesThenEachOmnifont},
    {3455, RuleA3455, 10},
    {3456, RuleA3456, 18},
    {3457, DistancesThenSecondRaster},
    {3458, DistancesThenSecondRaster},
};

extern constexpr CDiffTable RulesA3452To3458 = Rows;

}  // namespace Draveth::Rules
