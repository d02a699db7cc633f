#include "rules/kit/DiffRun.h"
#include "rules/shared/LinkToPiece.h"

namespace Draveth::Rules {

namespace {

/// The number of holes longer than a size, when the piece is tall and has fewer than three.
void PushFewHolesIfTall(CDiffRun& run, const CConnectedContour& piece, CFixedNumber holeSize) {
    if (!run.IsTaller(piece, 716_fx))
        return run.PushUndefined();
    const int holes = piece.HoleCount(holeSize);
    if (holes < 3)
        run.PushCount(holes);
    else
        run.PushUndefined();
}

}  // namespace

// A bay in the left side.
void RuleA823(CDiffRun& run) {
    run.PushNumber(ConcavityRatio(run.Outline(135, -135), 0, run.Width() - 1_px));
    run.PushPair(Weights);
}

// Where a notch in the bottom lies, a bay in the right side, and the height of the lower piece against the upper.
void RuleA825(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto bottom = run.Outline(30, 150);
    // Taken before the stretch is tested, so a missing stretch ends the rule.
    const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
    // Never without the notch's pixel here: a bay deeper than a share of the pen has a deepest pixel.
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 358_fx * run.PenWidth() && notch)
        run.PushRatio(run.FromInkLeft(notch), run.Width());
    else
        run.PushUndefined();
    run.PushNumber(BayRatio(run.Outline(-50, 50), 180, run.Width()));
    const auto top = run.Extreme(-90);
    const auto bottomPixel = run.Extreme(90);
    if (top.SameContour(bottomPixel))
        run.PushUndefined();
    else
        run.PushRatio(ContourHeight(ContourOf(bottomPixel)), Max(1_px, ContourHeight(ContourOf(top))));
}

// A bay in the top, and the level of a bay in the left side.
void RuleA826(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(run.Outline(-30, 10), -140, height));
    const auto leftSide = run.Outline(130, -110);
    // Taken before the stretch is tested, so a missing stretch ends the rule.
    const auto bay = leftSide.ConcavityPixel(-15, Bend::Left);
    if (leftSide && bay)
        run.PushRatio(FromTop(run.ImageRect(), bay), height);
    else
        run.PushUndefined();
}

// The top's width and place, the level and depth of a bay in the right side and the bulge above it, the dents of the
// upper left of a tall piece without holes, and in bold type the strokes crossed from the upper left corner.
void RuleA828(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const CFixedNumber height = run.Height() - 1_px;
    const CImagePoint centre = run.Center();
    const auto topRight = run.Extreme(-70);
    run.PushRatio(DeltaX(topRight, run.Extreme(-110)), width);
    run.PushRatio(DeltaX(topRight, centre), width);
    if (const auto rightSide = Between(run.Extreme(-45), run.Extreme(run.BottomHalf(), 30))) {
        if (const auto bay = rightSide.ConcavityPixel(180, Bend::Left))
            run.PushRatio(DeltaY(centre, bay), height);
        else
            run.PushUndefined();
        run.PushRatio(rightSide.MaxConcavityDepth(180), width);
        const auto shoulderEnd = rightSide.ExtremePixelInRect(60, rightSide.BoundingRect().TopHalf());
        run.PushNumber(SagRatio(Between(run.Extreme(-45), shoulderEnd), width));
    } else {
        run.PushUndefined(3);
    }
    const auto topLeft = run.Extreme(-135);
    const auto piece = ContourOf(topLeft);
    if (run.IsTaller(piece, 716_fx) && piece.HoleCount(2_px) == 0)
        run.PushNumber(DentRatio(Between(run.Extreme(run.TopHalf(), 120), topLeft), width));
    else
        run.PushUndefined();
    if (run.IsBold())
        run.PushCount(run.RayCrossings({CPlace(topLeft), 45}));
    run.PushPair(DistancesThenWeights);
}

// The dents and bulge of the right side, and the width of the lower half's bottom.
void RuleA829(CDiffRun& run) {
    const CFixedNumber width = run.Width();
    if (const auto rightSide = run.Outline(-80, 80)) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right), width);
        run.PushRatio(rightSide.ChordDeviationNeg(), width);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 10), run.Extreme(run.BottomHalf(), 170)), width);
    run.PushPair(WeightsThenDistances);
}

namespace {

/// The notch under the top where a ray down from the middle of the top leaves the piece of the upper right corner
/// high up, measured on the left side between a ray from the left and that place.
void PushNotchUnderTop(CDiffRun& run, const CContourPixel& topRight, const CContourPixel& underTop,
                       CImagePoint leftMark) {
    if (underTop && topRight.SameContour(underTop) && leftMark.Y() > underTop.Y()) {
        const auto leftSide = Between(run.HitFromLeft(512_fx), underTop);
        if (leftSide && leftSide.ExtremePixel(-90).Y() == underTop.Y())
            return run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Right), run.Height() - 1_px);
    }
    run.PushUndefined();
}

}  // namespace

// The holes of a tall piece, the notch under the top, the links to a separate piece under the top and above the
// bottom, the levels of the top's ends, the dents of a lower hole in bold type and the inset of the top. A stroke
// above the bottom with a deep tip is the first reading.
void RuleA830(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto topRight = run.Extreme(-87);
    const auto piece = ContourOf(topRight);
    PushFewHolesIfTall(run, piece, 1_px);

    const auto underTop = run.ExitFromTop(512_fx);
    const CImagePoint upperMark = rect.LeftSide().PointAt(307_fx);
    PushNotchUnderTop(run, topRight, underTop, upperMark);
    if (underTop && !topRight.SameContour(underTop) && upperMark.Y() > underTop.Y())
        PushLinkToPiece(run, piece, ContourOf(underTop), true);
    else
        run.PushUndefined(2);

    const auto overBottom = run.ExitFromBottom(512_fx);
    const CImagePoint lowerMark = rect.LeftSide().PointAt(716_fx);
    if (overBottom && !run.Extreme(90).SameContour(overBottom) && overBottom.Y() > lowerMark.Y()) {
        PushLinkToPiece(run, piece, ContourOf(overBottom), false);
        const auto stroke = Between(overBottom.Next(1), overBottom);
        if (stroke && stroke.ConcavityDepth(90, Bend::Right) > pen)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }

    run.PushPair(ScoreDistancesWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(-175)), pen);
    run.PushRatio(run.FromInkTop(run.Extreme(-15)), pen);
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(358_fx, 1024_fx));
    if (run.IsBold() && hole && ContourHeight(hole) > 153_fx * run.Height())
        run.PushRatio(hole.HullDeviation(512_fx * run.LineScale()), Pixels(hole.Length()));
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), pen);
}

// The holes of a tall piece, a short link to a separate piece above the bottom, and the opening of a bay in the upper
// left against the height of an upper hole, with a bay under it.
void RuleA831(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    PushFewHolesIfTall(run, piece, 3_px);

    const auto overBottom = run.ExitFromBottom(512_fx);
    if (overBottom && !top.SameContour(overBottom)) {
        const CConnectedContour otherPiece = ContourOf(overBottom);
        const CImageSegment link = piece.DistanceToWholeContour(otherPiece);
        const CPlace middle = link.PointAt(512_fx);
        const CPlace centre = otherPiece.OuterRect().Center();
        run.PushFlag(centre.Y() > middle.Y() && centre.X() > middle.X() && link.LengthFixed() < 512_fx * pen);
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto upperLeft = Between(run.Extreme(150), run.Extreme(run.Rows(0_fx, 307_fx), 100));
    const auto hole = piece.LargestChildContourInRect(run.Rows(0_fx, 665_fx));
    if (upperLeft && upperLeft.ConcavityDepth(0, Bend::Left) > pen && hole &&
        ContourHeight(hole) > Max(512_fx * pen, 1_px)) {
        run.PushRatio(Pixels(upperLeft.ConcavityOpening(0, Bend::Left)), ContourHeight(hole));
        const auto underBay = Between(upperLeft.ConcavityPixel(-10, Bend::Left), run.Extreme(-170));
        run.PushNumber(BayRatio(underBay, -30, pen));
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {823, RuleA823, 5},          {824, RasterAndContourDistancesThenTheirWeights},
    {825, RuleA825, 8},          {826, RuleA826, 9},
    {827, DistancesThenWeights}, {828, RuleA828, CFeatureCount(13).But(Font::Bold, 14)},
    {829, RuleA829, 10},         {830, RuleA830, 17},
    {831, RuleA831, 11},
};

extern constexpr CDiffTable RulesA0823To0831 = Rows;

}  // namespace Draveth::Rules
