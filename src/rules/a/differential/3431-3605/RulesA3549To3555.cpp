#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

DiffRule RuleA3526;

namespace {

/// The pair score and the contour weight.
constexpr CPairBlock ScoreAndContourWeight = {OmnifontPairScore, ContourWeight};

/// The angle at the lower left corner between the lower left piece's reach to the bottom and to the left side, as -1
/// (sharp or wide), 0 (near a right angle) or 1 (open).
int CornerAngleKind(const CContourPixel& corner, const CContourPixel& toLeft, const CContourPixel& toBottom) {
    int turn = Segment(corner, toBottom).Direction() - Segment(corner, toLeft).Direction();
    while (turn > 180)
        turn -= 360;
    while (turn <= -180)
        turn += 360;
    if (turn >= 85 && turn <= 105)
        return 0;
    if (turn >= 30 && turn < 85)
        return 1;
    return -1;
}

}  // namespace

// Of a low piece at the top: how high its left end lies above its bottom, how far in from its left its top lies, and
// whether it has a wide hole at the upper right; of the lower left piece, the bay between the pixels nearest the left
// side and the bottom, and the angle they make at the lower left corner; in bold print, whether that piece has a tall
// hole.
void RuleA3549(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto topPiece = run.ContourAt(-80);
    const CImageRect topBox = topPiece.BoundingRect();
    if (ContourHeight(topPiece) >= 358_fx * run.Height())
        run.PushUndefined();
    else
        run.PushRatio(FromBottom(topBox, topPiece.ExtremePixel(165)), run.PenWidth());

    const auto lowerLeftPiece = run.ContourAt(150);
    const auto nearLeft = lowerLeftPiece.NearestPixel(run.PointAt(0_fx, 665_fx));
    const auto nearBottom = lowerLeftPiece.NearestPixel(run.PointAt(307_fx, 1024_fx));
    const auto nearCorner = lowerLeftPiece.NearestPixel(run.PointAt(0_fx, 1024_fx));
    const auto corner = Between(nearBottom, nearLeft);
    if (nearLeft.Point() == nearCorner.Point() || nearBottom.Point() == nearCorner.Point() || !corner) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(corner.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushCount(CornerAngleKind(nearCorner, nearLeft, nearBottom));
    }

    if (topPiece && ContourHeight(topPiece) < 307_fx * run.Height())
        run.PushRatio(FromLeft(topBox, topPiece.ExtremePixel(-85)), Max(Width(topBox), 1_px));
    else
        run.PushUndefined();
    const auto upperRightHole = topPiece.LargestChildContourInRect(run.Region(583_fx, 102_fx, 1024_fx, 307_fx));
    run.PushFlag(upperRightHole && BoxWidth(upperRightHole) > 2_px);
    const auto lowerHole = run.ContourAt(150).LargestChildContourInRect(run.Region(102_fx, 215_fx, 890_fx, 1024_fx));
    run.PushFlag(run.IsBold() && lowerHole && ContourHeight(lowerHole) > 215_fx * run.Height());
}

// How far right of the bottom band's top the lower left lies, how far the right part's top lies right of the right
// half's top and the bay between them, and how far down the top of the left strip lies.
void RuleA3551(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto bottomTop = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -110);
    run.PushRatio(DeltaX(run.Extreme(110), bottomTop), run.PenWidth());
    const auto rightHalfTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto rightPartTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(DeltaX(rightPartTop, rightHalfTop), run.Width());
    const auto between = Between(rightHalfTop, rightPartTop);
    if (between)
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(run.Region(0_fx, 0_fx, 256_fx, 1024_fx), -100)), run.Height());
}

// How far in from the left the upper left of the lower left lies, and, beside a low piece at the top of the right part,
// how the other pieces' upper right lies below their upper left.
void RuleA3553(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(120)), run.Width());
    const auto rightPiece = ContourOf(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77));
    const CMultipleContourParts others = OtherOuterContours(rightPiece);
    if (ContourHeight(rightPiece) >= 358_fx * run.Height()) {
        run.PushUndefined();
        return;
    }
    const CImageRect othersBox = others.BoundingRect();
    const auto othersLeft = others.ExtremePixelInRect(-110, othersBox.SubRect(0_fx, 0_fx, 358_fx, 1024_fx));
    const auto othersRight = others.ExtremePixelInRect(-70, othersBox.SubRect(563_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushRatio(DeltaY(othersRight, othersLeft), run.Height());
}

// Of a piece at the top of the right part apart from the lower right and the left, at least three pixels high: its
// dents and how it leans; where its two ends meet it is the second reading. Then where the corner of the upper right
// quarter lies against the right part's top, how far the outline runs right over three pixels from that top, and where
// the right half's bottom lies against the lower half's right.
void RuleA3554(CDiffRun& run) {
    if (SettleByRightTopPiece(run))
        return;
    PushRightTopAndItsRun(run, -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.PenWidth());
    run.PushRatio(DeltaX(rightBottom, lowerRight), run.PenWidth());
    run.PushPair(Weights);
}

// Of a low piece at the top wider than the pen: its dents over a pixel, where its lower left and upper left lie across
// it, how low its left end lies and how tall it is for its width; how far the lower right lies inside the ink's right;
// and of a tall piece at the top, whether it has two holes, a wide hole at the upper right, the bays and the dents of
// its top, and the bay from the left of its upper right when that lies in the top half.
void RuleA3555(CDiffRun& run) {
    run.PushPair(ScoreAndContourWeight);
    const CFixedNumber pen = run.PenWidth();
    const auto piece = run.ContourAt(-70);
    if (ContourHeight(piece) >= 358_fx * run.Height() || !(ContourWidth(piece) > pen)) {
        run.PushUndefined(5);
    } else {
        const CImageRect box = piece.BoundingRect();
        run.PushRatio(piece.HullDeviation(1024_fx), pen);
        run.PushRatio(FromLeft(box, piece.ExtremePixel(110)), ContourWidth(piece));
        run.PushRatio(FromLeft(box, piece.ExtremePixel(-110)), ContourWidth(piece));
        run.PushRatio(FromTop(box, piece.ExtremePixel(170)), pen);
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
    }
    run.PushRatio(run.FromInkRight(run.Extreme(77)), pen);

    if (ContourHeight(piece) <= 768_fx * run.Height()) {
        run.PushUndefined(6);
        return;
    }
    run.PushFlag(piece.HoleCount(1536_fx) == 2);
    const auto hole = piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 512_fx));
    run.PushFlag(hole && ContourWidth(hole) > 512_fx * pen);
    const auto top = Between(piece.ExtremePixel(-165), piece.ExtremePixel(-70));
    if (top) {
        run.PushRatio(top.ConcavityDepth(35, Bend::Left), pen);
        run.PushRatio(top.HullDeviation(Bend::Left, NoThreshold), pen);
    } else {
        run.PushUndefined(2);
    }
    if (top && top.ConcavityDepth(-10, Bend::Left) / pen > 716_fx)
        run.PushRatio(top.ConcavityDepth(135, Bend::Right), pen);
    else
        run.PushUndefined();
    const auto upperRight = Between(piece.ExtremePixel(-100), piece.ExtremePixel(0));
    if (upperRight && run.FromInkTop(upperRight.BoundingRect().BottomLeft()) < 512_fx * run.Height())
        run.PushRatio(upperRight.ConcavityDepth(180, Bend::Left), pen);
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3549, RuleA3549, 11}, {3550, SecondRasterThenDistances},
    {3551, RuleA3551, 9},  {3552, RuleA3526, 8},
    {3553, RuleA3553, 7},  {3554, RuleA3554, 11},
    {3555, RuleA3555, 14},
};

extern constexpr CDiffTable RulesA3549To3555 = Rows;

}  // namespace Draveth::Rules
