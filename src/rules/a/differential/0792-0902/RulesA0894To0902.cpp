#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA613;

// The number of pieces, and the dents of the left side of the upper right piece.
void RuleA895(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto piece = ContourOf(run.Extreme(run.TopHalf(), 80));
    run.PushNumber(DentRatio(BetweenExtremes(piece, 135, -135), run.Width()));
    run.PushPair(DistancesThenWeights);
}

// Whether there is a hole below the top band, and how far the left side of its piece keeps from it.
void RuleA897(CDiffRun& run) {
    run.PushPair(EachWeightWithoutContour +
                 CPairBlock{ContourWeight, RasterDistance, OmnifontDistance, ContourDistance});
    const auto piece = run.ContourAt(70);
    const auto hole = piece.LargestChildContourInRect(run.Rows(153_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
    const auto leftSide = BetweenExtremes(piece, 150, -150);
    if (hole && leftSide)
        run.PushRatio(leftSide.DistanceToContourOf(hole).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
}

// The length of the left side, the pen against the width, whether the upper left is nearly free of dents, and
// whether there is a lower hole with its dents.
void RuleA898(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, ContourDistance, OmnifontDistance, RasterWeight,
                  FirstContourWeight, SecondContourWeight, OmnifontWeight});
    const CFixedNumber pen = run.PenWidth();
    if (const auto leftSide = run.Outline(150, -150))
        run.PushRatio(Pixels(leftSide.Length()), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(pen, run.Width());
    if (const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 512_fx), 130), run.Extreme(-100)))
        run.PushFlag(upperLeft.HullDeviation(Bend::Right) / pen < 307_fx);
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(307_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
    if (hole)
        run.PushRatio(hole.HullDeviation(1_px), pen);
    else
        run.PushUndefined();
}

namespace {

/// The link from the upper left piece to a separate piece that a ray to the lower right meets, when the link's middle
/// lies right of and above the centre and the piece has two holes.
void PushLinkToLowerRight(CDiffRun& run, const CContourPixel& upperLeft, const CConnectedContour& piece) {
    const auto other = run.Exit(upperLeft, 45);
    if (!other || upperLeft.SameContour(other))
        return run.PushUndefined();
    const CImageSegment link = piece.DistanceToWholeContour(ContourOf(other));
    const CImagePoint middle = link.PointAt(512_fx);
    const CImagePoint centre = run.Center();
    if (DeltaX(middle, centre) > 0_fx && DeltaY(centre, middle) > 0_fx && piece.HoleCount(2_px) == 2)
        run.PushRatio(link.LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
}

/// A bay in the right side against the left side's, and the level of a single bay in the right side when there is
/// an upper hole; in bold type a low bay beside a tall hole is the second reading.
void PushRightBay(CDiffRun& run, const CSingleContourPart& leftSide) {
    const CFixedNumber pen = run.PenWidth();
    const auto hole = run.ContourAt(-110).LargestChildContourInRect(run.Rows(0_fx, 563_fx));
    const auto rightSide = run.Outline(-35, 35);
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect rightSideBox = rightSide.BoundingRect();
    // Never true for the right side: a missing one has already ended the rule when its box was taken.
    if (!leftSide || !rightSide || Width(rightSideBox) >= 512_fx * run.Width() || !hole || ContourHeight(hole) <= 1_px)
        return run.PushUndefined(2);
    run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left) - leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
    const CFixedNumber shallowest = 307_fx * pen < 1_px ? 307_fx * pen : 1_px;
    if (!bay || rightSide.ConcavityCount(180, shallowest, Bend::Left) != 1 ||
        rightSide.ConcavityDepth(180, Bend::Left) <= shallowest || ContourHeight(hole) <= 1536_fx * pen)
        return run.PushUndefined();
    run.PushRatio(run.FromInkTop(bay), run.Height());
    if (run.IsBold() && run.FromInkTop(bay) / run.Height() > 409_fx && ContourHeight(hole) > 2 * pen)
        run.SecondWins();
}

}  // namespace

// The holes of the upper left piece, the dents of a left side without a deep bay, a link to a separate piece at the
// lower right, a bay in the right side in bold type, and a bay in the right side against the left side's. A wide
// single bay in the left side of a piece with two holes is the second reading, and so is a low bay at the right.
void RuleA900(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    const auto piece = ContourOf(upperLeft);
    const int holes = piece.HoleCount(2_px);
    run.PushCount(holes);
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) < pen + pen) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
        if (Pixels(leftSide.ConcavityOpening(0, Bend::Left)) > pen + pen &&
            leftSide.ConcavityCount(0, 378_fx * pen, Bend::Left) == 1 && holes == 2)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
    PushLinkToLowerRight(run, upperLeft, piece);
    if (run.IsBold()) {
        const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
        run.PushNumber(ConcavityRatio(rightSide, 180, pen));
    }
    run.PushPair(Weights);
    PushRightBay(run, leftSide);
}

// The holes of the upper right piece, whether a ray from it to the lower left meets another piece, how far a lower
// hole lies from its box's lower corners and an upper one from the top left corner, and a tip at the lower left.
void RuleA901(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto other = run.Exit(upperRight, 120);
    const auto piece = ContourOf(upperRight);
    run.PushCount(piece.HoleCount(3_px));
    if (other)
        run.PushFlag(!upperRight.SameContour(other));
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (const auto lowerHole = piece.LargestChildContourInRect(run.Rows(337_fx, 1024_fx)))
        run.PushRatio(DistanceToBoxPoint(lowerHole, 1024_fx, 1024_fx) - DistanceToBoxPoint(lowerHole, 0_fx, 1024_fx),
                      pen);
    else
        run.PushUndefined();
    if (const auto upperHole = piece.LargestChildContourInRect(run.Rows(0_fx, 665_fx)))
        run.PushRatio(upperHole.DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.Width());
    else
        run.PushUndefined();
    const auto lowerLeft = run.Region(0_fx, 563_fx, 358_fx, 1024_fx);
    run.PushNumber(TipRatio(Between(run.Extreme(lowerLeft, 77), run.Extreme(lowerLeft, -110)), 180, pen));
}

namespace {

/// The slant of the top of the stroke over the bottom: on one piece between where a ray up from the bottom leaves and
/// enters it; on a separate piece, from where a ray up from its middle leaves a third piece to the lower right corner.
void PushStrokeOverBottom(CDiffRun& run, const CContourPixel& lowerRight) {
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!entry || !exit)
        return run.PushUndefined(2);
    CSingleContourPart stroke;
    if (entry.SameContour(exit)) {
        stroke = Between(exit, entry);
    } else {
        const CImagePoint middle = ContourOf(exit).BoundingRect().Center();
        const auto upperEntry = run.Hit(middle, -90);
        const auto upperExit = run.Exit(middle, -90);
        // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
        if (!upperEntry || !upperExit || upperEntry.SameContour(upperExit))
            return run.PushUndefined(2);
        stroke = Between(upperExit, lowerRight);
    }
    if (!stroke)
        return run.PushUndefined(2);
    const auto topLeft = stroke.ExtremePixel(-80);
    const auto topRight = stroke.ExtremePixel(-10);
    run.PushRatio(DeltaY(topRight, topLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width() - 1_px);
}

}  // namespace

// The holes of a tall piece, the dents of its largest hole outside bold type, the slant of the stroke over the
// bottom, the right end of a low stroke at the right, how far the lower right keeps from its box's lower left, and in
// italics a notch near the right end of a narrow character's bottom, which when near enough is the second reading, and
// the dents of a narrow tall lower right.
void RuleA902(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    if (upperRight.SameContour(lowerRight)) {
        const auto piece = ContourOf(upperRight);
        run.PushHolesIfTall(piece, 716_fx, 3_px);
        const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
        if (!run.IsBold()) {
            if (hole)
                run.PushRatio(hole.HullDeviation(), ContourHeight(hole));
            else
                run.PushUndefined();
        }
    } else {
        run.PushUndefined(run.IsBold() ? 1 : 2);
    }
    PushStrokeOverBottom(run, lowerRight);

    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const CImageRect rect = run.ImageRect();
    const auto rightStroke = Between(run.Extreme(run.Region(512_fx, 307_fx, 1024_fx, 1024_fx), -170),
                                     run.Extreme(run.Region(512_fx, 307_fx, 1024_fx, 819_fx), 50));
    // The boxes of the stretches below are taken before the stretches are tested, so a missing one ends the rule.
    const CImageRect rightStrokeBox = rightStroke.BoundingRect();
    if (rightStroke && Height(rightStrokeBox) < 665_fx * height) {
        run.PushRatio(FromRight(rect, rightStroke.ExtremePixel(-65)), run.PenWidth());
        run.PushRatio(FromBottom(rect, rightStroke.ExtremePixel(-1)), height);
        run.PushRatio(DistanceToBoxPoint(rightStroke, 1024_fx, 0_fx), width);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsThenRasterFirst);

    const auto bottom = Between(run.Extreme(77), run.Extreme(165));
    const CImageRect bottomBox = bottom.BoundingRect();
    run.PushNumber(bottom ? DistanceToBoxPoint(bottom, 0_fx, 1024_fx) / width : Unmeasured);
    // Never false: a missing bottom has already ended the rule when its box was taken, and its bay, deeper than a
    // pixel, has a deepest pixel.
    if (run.IsItalic() && width / run.PenWidth() < 5_px && bottom && Height(bottomBox) < 215_fx * height &&
        bottom.ConcavityDepth(-90, Bend::Left) > 1_px && bottom.ConcavityPixel(-90, Bend::Left)) {
        const CFixedNumber offset =
            Abs(DeltaX(bottom.ConcavityPixel(-90, Bend::Left), rect.TopSide().PointAt(716_fx))) / width;
        run.PushNumber(offset);
        if (offset < 153_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
    if (!run.IsItalic())
        return run.PushUndefined();
    const auto lowerRightSide = Between(run.Extreme(run.Rows(440_fx, 1024_fx), 0), run.Extreme(50));
    const CImageRect lowerRightBox = lowerRightSide.BoundingRect();
    if (lowerRightSide && Height(lowerRightBox) > 215_fx * height && Width(lowerRightBox) < 307_fx * width &&
        lowerRightSide.HullDeviation(Bend::Right) > 1331_fx)
        run.PushRatio(lowerRightSide.HullDeviation(Bend::Right), width);
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {894, RuleA613, 5},  // the same rule
    {895, RuleA895, 9},  {896, WeightsThenRasterFirst},
    {897, RuleA897, 11}, {898, RuleA898, 13},
    {899, Weights},      {900, RuleA900, CFeatureCount(9).But(Font::Bold, 10)},
    {901, RuleA901, 9},  {902, RuleA902, CFeatureCount(17).But(Font::Bold, 16)},
};

extern constexpr CDiffTable RulesA0894To0902 = Rows;

}  // namespace Draveth::Rules
