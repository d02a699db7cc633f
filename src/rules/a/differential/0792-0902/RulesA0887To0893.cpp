#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The link from the left side of a tall piece to a wide hole in its lower part that reaches near the ink's last row,
/// when the piece's pen is heavy and the link lies level with the hole's top and reaches below its middle; undefined
/// otherwise.
CImageSegment LinkToLowerHole(const CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto piece = run.ContourAt(110);
    const auto hole = piece.LargestChildContourInRect(run.Rows(307_fx, 1024_fx));
    const auto leftSide = run.Outline(150, -150);
    const auto upperLeft =
        Between(run.Extreme(run.Rows(0_fx, 512_fx), 100), run.Extreme(run.Columns(0_fx, 665_fx), -30));
    // The hole's box is taken before the hole is tested, so a piece without one ends the rule.
    const CImageRect holeBox = hole.BoundingRect();
    // Never true for the hole: a piece without one has already ended the rule when the hole's box was taken.
    if (!run.IsTaller(piece, 890_fx) || pen <= 3174_fx || !hole || ContourWidth(hole) <= 2_px ||
        run.FromInkBottom(holeBox.BottomLeft()) >= 307_fx * run.Height() || !upperLeft || !leftSide)
        return {};
    const CImageSegment link = leftSide.DistanceToContourOf(hole);
    if (!link.IsDefined())
        return {};
    const CImageRect linkBox = link.BoundingRect();
    if (Pixels(linkBox.bottom - holeBox.top) >= 1740_fx * pen ||
        Pixels(holeBox.bottom - linkBox.top) <= 512_fx * ContourHeight(hole))
        return {};
    return link;
}

}  // namespace

// The gap that a ray down through the lower middle crosses to a separate piece and where it lies, and the width of the
// link from the left side to a lower hole. A narrow link near the left edge is the first reading outside italic and
// printer type.
void RuleA887(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImagePoint lowMiddle = run.PointAt(512_fx, 768_fx);
    const auto entry = run.Hit(lowMiddle, 90);
    const auto exit = run.Exit(lowMiddle, 90);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit)) {
        const auto upper = ContourOf(entry);
        const auto lower = ContourOf(exit);
        const CImageSegment gap = upper.DistanceToWholeContour(lower);
        run.PushRatio(gap.LengthFixed(), pen);
        const CImageRect gapBox = gap.BoundingRect();
        if (run.FromInkLeft(gapBox.TopRight()) < 665_fx * run.Width() &&
            Pixels(gapBox.bottom - upper.BoundingRect().top) < 1740_fx * pen)
            run.PushRatio(DeltaX(lower.OuterRect().Center(), gap.PointAt(512_fx)), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);

    const CImageSegment link = LinkToLowerHole(run);
    if (!link.IsDefined())
        return run.PushUndefined();
    const CFixedNumber linkWidth = Width(link.BoundingRect());
    run.PushRatio(linkWidth, pen);
    if (!run.IsItalic() && !run.IsPrinter() && linkWidth < 307_fx * pen &&
        run.FromInkLeft(run.Extreme(-110)) < 307_fx * run.Width())
        run.FirstWins();
}

// The dents of the right side.
void RuleA888(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    run.PushNumber(DentRatio(rightSide, run.Width() - 1_px));
    run.PushPair(Weights);
}

// The proportions, the dents of the top and of the bottom when both are low, and in bold type the length of a
// straight upper left stroke.
void RuleA889(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto topEnd = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), run.PointAt(819_fx, 256_fx)), -10);
    const auto topStart = run.Extreme(run.TopHalf(), -170);
    const auto bottomEnd = run.Extreme(CImageRect::FromPoints(run.PointAt(204_fx, 768_fx), rect.BottomRight()), 150);
    const auto bottomStart = run.Extreme(run.BottomHalf(), 20);
    const auto top = Between(topStart, topEnd);
    const auto bottom = Between(bottomStart, bottomEnd);
    const CFixedNumber unit = run.IsBold() ? run.Width() : run.PenWidth();
    run.PushRatio(run.Width(), run.Height());
    // Both boxes are taken before the stretches are tested, so a missing stretch ends the rule.
    const CFixedNumber topHeight = BoxHeight(top);
    const CFixedNumber bottomHeight = BoxHeight(bottom);
    const CFixedNumber lowLimit = 563_fx * run.Height();
    // Never false for the bottom: a missing one has already ended the rule when its box was taken.
    if (top && topHeight < lowLimit && bottom && bottomHeight < lowLimit)
        run.PushNumber(top.HullDeviation(Bend::Right) / unit + bottom.HullDeviation(Bend::Right) / unit);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
    const auto upperLeft =
        Between(run.Extreme(run.Rows(0_fx, 563_fx), 170), run.Extreme(run.Columns(0_fx, 194_fx), -100));
    // Its length is taken before the stretch is tested, so a missing stretch ends the rule.
    const CFixedNumber length = Pixels(upperLeft.Length());
    // Never true for the stretch: a missing one has already ended the rule when its length was taken.
    if (!run.IsBold() || !upperLeft)
        return run.PushUndefined();
    if (length > 1_px && (upperLeft.ChordDeviationNeg() + upperLeft.ChordDeviationPos()) / length < 174_fx)
        run.PushRatio(length, run.Height());
    else
        run.PushUndefined();
}

// A bay in the lower right, the holes of a tall bottom piece, the proportions, the level of the upper left corner,
// and that of a bay in a deep left side.
void RuleA890(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto lowerRight = Between(run.HitFromRight(512_fx), bottom);
    run.PushNumber(ConcavityRatio(lowerRight, 180, run.Width()));
    run.PushHolesIfTall(ContourOf(bottom), 716_fx, 2_px);
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 307_fx), -170)), run.Width());
    const auto leftSide = run.Outline(165, -130);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 307_fx * run.Width() &&
        leftSide.ConcavityPixel(-43, Bend::Left))
        run.PushRatio(run.FromInkTop(leftSide.ConcavityPixel(-43, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

// The level of the lower half's left end, and how far the upper left lies right of it.
void RuleA891(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerLeft = run.Extreme(run.Rows(512_fx, 1024_fx), 170);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 307_fx), -170);
    run.PushRatio(run.FromInkBottom(lowerLeft), run.PenWidth());
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Width());
}

namespace {

/// Of three pieces: two marks on top of a tall one, both above its top, are the second reading.
bool AreMarksAboveBody(const CDiffRun& run, const CContourPixel& leftMark, const CContourPixel& rightMark,
                       const CContourPixel& bottom) {
    if (leftMark.SameContour(rightMark) || leftMark.SameContour(bottom) || !run.IsTaller(ContourOf(bottom), 512_fx))
        return false;
    const auto bodyTop = ContourOf(bottom).ExtremePixel(-90);
    return DeltaY(bodyTop, ContourOf(leftMark).ExtremePixel(90)) > 0_fx &&
           DeltaY(bodyTop, ContourOf(rightMark).ExtremePixel(90)) > 0_fx;
}

}  // namespace

// The number of pieces, the level of a single bay in the left side of one piece, and the holes of a tall bottom
// piece. Two marks above the body are the second reading.
void RuleA893(CDiffRun& run) {
    const int pieces = run.CountContours(1_px);
    run.PushCount(pieces);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    // Never false for the right: each half of the frame holds one of the ink's outermost columns, which lie on its
    // outer contours.
    Check(upperLeft && upperRight);
    const auto body = ContourOf(bottom);
    if (pieces == 3) {
        if (AreMarksAboveBody(run, upperLeft, upperRight, bottom))
            return run.SecondWins();
        run.PushUndefined();
    } else if (pieces == 1) {
        const auto leftSide = Between(bottom, upperLeft);
        const int bays = leftSide ? leftSide.ConcavityCount(0, 1_px, Bend::Left) : 0;
        const auto bay = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
        if (bay && bays == 1)
            run.PushRatio(DeltaY(run.Center(), bay), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (run.IsTaller(body, 512_fx))
        run.PushCount(body.HoleCount(409_fx * ContourHeight(body)));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {887, RuleA887, 10}, {888, RuleA888, 5}, {889, RuleA889, 10}, {890, RuleA890, 12},
    {891, RuleA891, 9},  {892, Weights},     {893, RuleA893, 10},
};

extern constexpr CDiffTable RulesA0887To0893 = Rows;

}  // namespace Draveth::Rules
