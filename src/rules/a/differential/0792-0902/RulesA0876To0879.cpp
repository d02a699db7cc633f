#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The level of the tip that turns down at the lower end of the left side's upper stretch against that of the tip that
/// turns up at the upper end of its lower stretch, for a left side with a deep bay.
void PushTipsAroundLeftBay(CDiffRun& run, const CSingleContourPart& leftSide, const CContourPixel& upperEnd,
                           const CContourPixel& lowerEnd) {
    const CFixedNumber pen = run.PenWidth();
    if (!leftSide || leftSide.ConcavityDepth(0, Bend::Left) <= pen)
        return run.PushUndefined();
    const CImageRect box = leftSide.BoundingRect();
    const auto upperStretch =
        Between(leftSide.ExtremePixelInRect(-35, box.SubRect(0_fx, 440_fx, 1024_fx, 1024_fx)), upperEnd);
    const auto lowerStretch = Between(lowerEnd, leftSide.ExtremePixel(35));
    const auto upperTip = upperStretch ? upperStretch.ConcavityPixel(100, Bend::Right) : CContourPixel();
    const auto lowerTip = lowerStretch ? lowerStretch.ConcavityPixel(-100, Bend::Right) : CContourPixel();
    if (upperTip && lowerTip && run.FromInkTop(upperTip) > 307_fx * run.Height())
        run.PushRatio(DeltaY(lowerTip, upperTip), pen);
    else
        run.PushUndefined();
}

/// The narrowest gap between the left side of an upper piece and the sides of a lower hole in it, when the gap lies
/// left of the middle and more than a pen above the ink's last row.
void PushGapToLowerHole(CDiffRun& run, const CConnectedContour& piece, const CSingleContourPart& pieceSide) {
    const CFixedNumber pen = run.PenWidth();
    const auto hole = piece.LargestChildContourInRect(run.Rows(378_fx, 1024_fx));
    const auto holeSides = hole ? Between(hole.ExtremePixel(-75), hole.ExtremePixel(75)) : CSingleContourPart();
    if (hole && ContourHeight(hole) > pen && pieceSide && holeSides) {
        const CImageSegment gap = holeSides.ArcsBetween(pieceSide);
        // Never false: the gap always joins two real points, the white pixels beside the stretches' nearest corners.
        if (gap.IsDefined()) {
            const CImageRect box = gap.BoundingRect();
            if (Pixels(run.Center().X() - box.right) > 1_px && run.FromInkBottom(box.Center()) > pen)
                return run.PushRatio(gap.LengthFixed(), pen);
        }
    }
    run.PushUndefined();
}

}  // namespace

// The bulge of the top and a bay in the left side, a separate piece under the middle, the top's width, in underlined
// and italic type the tips around the left bay, the dents of the upper piece and a gap to a hole in it, and the bulge
// of a low upper left. A straight level top wider than most of the height is the first reading.
void RuleA876(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const CFixedNumber narrowed = width - 1_px;
    const auto topLeft = run.Extreme(run.TopHalf(), -150);
    const auto topRight = run.Extreme(run.TopHalf(), -45);
    const auto top = Between(topLeft, topRight);
    if (top && top.ChordDeviationNeg() == 0_fx && Abs(DeltaY(topRight, topLeft)) == 0_fx &&
        DeltaX(topRight, topLeft) > 614_fx * height)
        return run.FirstWins();
    run.PushNumber(BulgeRatio(top, narrowed));
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 155);
    const auto leftSide = Between(bottomLeft, topLeft);
    if (leftSide && !run.IsUnderline())
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), narrowed);
    else
        run.PushUndefined();

    const CFixedNumber pen = run.PenWidth();
    const CImagePoint lowMiddle = run.PointAt(512_fx, 768_fx);
    const auto entry = run.Hit(lowMiddle, 90);
    const auto exit = run.Exit(lowMiddle, 90);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit)) {
        const auto upper = ContourOf(entry);
        const CImageSegment link = upper.DistanceToWholeContour(ContourOf(exit));
        run.PushRatio(link.LengthFixed(), pen);
        run.PushRatio(DeltaX(upper.BoundingRect().Center(), link.PointAt(512_fx)), ContourWidth(upper));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), narrowed);
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
    if (run.IsUnderline() || run.IsItalic())
        PushTipsAroundLeftBay(run, leftSide, topLeft, bottomLeft);

    const auto piece = ContourOf(run.Extreme(run.Rows(0_fx, 716_fx), 100));
    const auto pieceSide = Between(piece.ExtremePixel(130), piece.ExtremePixel(-130));
    // The boxes of this stretch and of the upper left one are taken before the stretch is tested, so a missing
    // stretch ends the rule.
    const CImageRect pieceSideBox = pieceSide.BoundingRect();
    if (pieceSide && ContourHeight(piece) >= 512_fx * height && Height(pieceSideBox) > 665_fx * (height - 1_px))
        run.PushRatio(pieceSide.HullDeviation(Bend::Right), width);
    else
        run.PushUndefined();
    PushGapToLowerHole(run, piece, pieceSide);

    const auto upperLeft =
        Between(run.Extreme(run.Rows(0_fx, 440_fx), 170), run.Extreme(run.Columns(0_fx, 716_fx), -110));
    const CImageRect upperLeftBox = upperLeft.BoundingRect();
    if (upperLeft && Height(upperLeftBox) < 512_fx * height && upperLeft.ConcavityDepth(0, Bend::Left) < 1_px)
        run.PushRatio(upperLeft.ChordDeviationNeg(), width);
    else
        run.PushUndefined();
}

// The places of the upper right, the top and the upper left corner against each other, the bulge of the top, and the
// holes of the upper left piece.
void RuleA877(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(upperRight, topRight), width);
    run.PushRatio(DeltaY(upperRight, topRight), height);
    const auto top = run.Extreme(-100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    run.PushRatio(DeltaY(upperLeft, top), height);
    run.PushRatio(DeltaX(top, upperLeft), width);
    run.PushRatio(DeltaX(topRight, top), width);
    run.PushNumber(BulgeRatio(Between(upperLeft, upperRight), pen));
    run.PushCount(ContourOf(upperLeft).HoleCount(204_fx * height));
    run.PushPair(Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance});
}

// The holes of a tall piece, the level of a separate piece above the bottom when there is one hole, and the dents and
// bay opening of the right side.
void RuleA878(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const auto upperRight = run.Extreme(-45);
    const auto piece = ContourOf(upperRight);
    run.PushHolesIfTall(piece, 716_fx, 3_px);
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && !entry.SameContour(exit) && piece.HoleCount(2_px) == 1)
        run.PushRatio(DeltaY(ContourOf(exit).OuterRect().Center(), run.Center()), height);
    else
        run.PushUndefined();
    if (const auto rightSide = Between(upperRight, run.Extreme(45))) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), height);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// A bay in the left side, how far the right side keeps from the lower right of an upper hole, and a bay in the left
// side of a low stroke that rays from both sides meet.
void RuleA879(CDiffRun& run) {
    const CFixedNumber width = run.Width();
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(run.Outline(155, -155), 0, width));
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 563_fx));
    const auto rightSide = run.Outline(-75, 35);
    if (hole && ContourWidth(hole) > 153_fx * width && rightSide)
        run.PushRatio(rightSide.DistanceToPoint(CPlace(hole.ExtremePixel(43))), pen);
    else
        run.PushUndefined();
    const auto stroke = Between(run.ExitFromLeft(307_fx), run.HitFromRight(512_fx));
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect strokeBox = stroke.BoundingRect();
    if (stroke && Height(strokeBox) < 337_fx * run.Height())
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Left), pen);
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {876, RuleA876, CFeatureCount(15).But(Font::Underline, 16).But(Font::Italic, 16)},
    {877, RuleA877, 14},
    {878, RuleA878, 8},
    {879, RuleA879, 10},
};

extern constexpr CDiffTable RulesA0876To0879 = Rows;

}  // namespace Draveth::Rules
