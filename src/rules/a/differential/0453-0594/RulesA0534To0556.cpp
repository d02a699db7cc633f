#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

void PushBayCount(CDiffRun& run, const CSingleContourPart& stretch, int direction) {
    if (stretch)
        run.PushCount(stretch.ConcavityCount(direction, 2_px, Bend::Left));
    else
        run.PushUndefined();
}

/// Where across the character the bay of a low and wide base lies.
CFixedNumber PlaceOfBayInBase(const CDiffRun& run) {
    const auto base = run.Outline(70, 110);
    const bool isLowAndWide = base && BoxHeight(base) < 307_fx * run.Height() && BoxWidth(base) > 716_fx * run.Width();
    const auto bay = isLowAndWide ? base.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    return bay ? FromLeft(run.ImageRect(), bay) / run.Width() : Unmeasured;
}

/// How far to the right of the middle the upper and the lower hole lie, and the upper of the lower.
void PushHolePlaces(CDiffRun& run, const CConnectedContour& piece) {
    const auto upper = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf());
    const auto lower = piece.LargestChildContourInRect(piece.BoundingRect().BottomHalf());
    const auto offset = [&](const CConnectedContour& hole, CPlace from) {
        return hole ? DeltaX(hole.BoundingRect().Center(), from) / run.Width() : Unmeasured;
    };
    run.PushNumber(offset(upper, run.Center()));
    run.PushNumber(offset(lower, run.Center()));
    run.PushNumber(lower ? offset(upper, lower.BoundingRect().Center()) : Unmeasured);
}

/// Whether the hole over the base is clearly more dented than the outline beside it.
bool IsHoleMoreDented(const CDiffRun& run, const CConnectedContour& hole, const CSingleContourPart& outline) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber inner = hole.HullDeviation();
    const CFixedNumber outer = outline.HullDeviation(Bend::Right);
    return inner > 2_px && ((inner > pen && outer < pen) || (inner > 512_fx * pen && outer == 0_fx));
}

}  // namespace

// The numbers of pieces and of holes.
void RuleA534(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushHolesIfTall(run.ContourAt(90), 512_fx, 3_px);
    run.PushPair(Weights);
}

// The numbers of bays in the left side, the top and the lower right.
void RuleA535(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    PushBayCount(run, run.Outline(150, -150), 0);
    PushBayCount(run, run.Outline(180, 0), 90);
    PushBayCount(run, run.Outline(-70, 110), -150);
}

// The width of the roof of a bay in the base, the inset of the top, and bays in both sides.
void RuleA536(CDiffRun& run) {
    run.PushPair(Weights);
    if (const auto base = run.Outline(70, 110); base && base.ConcavityDepth(-90, Bend::Left) > 1_px)
        run.PushRatio(DeltaX(base.ExtremePixel(-70), base.ExtremePixel(-110)), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushNumber(BayRatio(run.Outline(155, -150), 0, run.Width()));
    run.PushNumber(BayRatio(run.Outline(-55, 50), 180, run.Width()));
}

// Tips and bends of the upper left and the lower right side, a bay in the base, and a hole at the upper left.
void RuleA538(CDiffRun& run) {
    run.PushPair({RasterWeight, ContourWeight, OmnifontWeight, OmnifontPairScore, RasterDistance, ContourDistance,
                  OmnifontDistance});
    if (const auto upperLeft = Between(run.HitFromLeft(563_fx), run.HitFromLeft(153_fx))) {
        run.PushNumber(TipRatio(upperLeft, 125, run.Width()));
        run.PushNumber(BulgeRatio(upperLeft, Pixels(upperLeft.Length())));
        run.PushNumber(SagRatio(upperLeft, Pixels(upperLeft.Length())));
    } else {
        run.PushUndefined(3);
    }

    run.PushNumber(PlaceOfBayInBase(run));
    const auto hole = run.ContourAt(-135).LargestChildContourInRect(run.Region(0_fx, 0_fx, 512_fx, 512_fx));
    run.PushNumber(hole ? ContourHeight(hole) / run.PenWidth() : Unmeasured);

    if (const auto lowerRight = Between(run.HitFromRight(460_fx), run.HitFromRight(870_fx))) {
        run.PushNumber(TipRatio(lowerRight, -35, run.Width()));
        run.PushNumber(BulgeRatio(lowerRight, Pixels(lowerRight.Length())));
    } else {
        run.PushUndefined(2);
    }
}

// The numbers of pieces and of holes, dents in the top and the base, and the level of the right side's deepest place.
void RuleA539(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(run.LeftHalf(), -135);
    run.PushCount(run.CountContours(3_px));
    run.PushCount(ContourOf(topLeft).HoleCount(2_px));

    const auto topRight = run.Extreme(run.RightHalf(), -45);
    run.PushNumber(DentRatio(Between(topLeft, topRight), pen));
    const auto bottomRight = run.Extreme(run.RightHalf(), 45);
    const auto rightSide = Between(topRight, bottomRight);
    run.PushNumber(rightSide ? DeltaY(rightSide.ExtremePixel(180), run.Center()) / run.Height() : Unmeasured);
    run.PushNumber(DentRatio(Between(bottomRight, run.Extreme(run.LeftHalf(), 135)), pen));
    run.PushPair(run.IsPrinter() || run.IsItalic() ? DistancesThenWeights : Weights);
}

// A dent in the middle of a right side that has no overhang.
void RuleA542(CDiffRun& run) {
    const auto rightSide = Between(run.HitFromRight(256_fx), run.HitFromRight(716_fx));
    const bool isPlain = rightSide && rightSide.ConcavityDepth(-90, Bend::Left) == 0_fx;
    run.PushNumber(isPlain ? DentRatio(rightSide, run.Width() - 1_px) : Unmeasured);
    run.PushPair(Weights);
}

// The number of pieces, and notches in the top and the bottom.
void RuleA543(CDiffRun& run) {
    const CImageRect left = run.LeftHalf();
    const CImageRect right = run.RightHalf();
    run.PushCount(run.CountContours(3_px));
    run.PushNumber(ConcavityRatio(Between(run.Extreme(left, -135), run.Extreme(right, -45)), 90, run.Height()));
    run.PushNumber(ConcavityRatio(Between(run.Extreme(right, 45), run.Extreme(left, 135)), -90, run.Height()));
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side, and the level of the leftmost place.
void RuleA544(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(BayRatio(run.Outline(-70, 30), 150, run.Width()));
    run.PushRatio(run.FromInkBottom(run.Extreme(170)), run.Height());
}

// The places of an upper and a lower hole, and how far both sides swell.
void RuleA545(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    if (const auto piece = ContourOf(upperLeft); piece.HoleCount(0_px) > 2)
        run.PushUndefined(3);
    else
        PushHolePlaces(run, piece);

    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), upperLeft);
    run.PushNumber(ConcavityRatio(leftSide, 180, run.Width() - 1_px));
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 30));
    run.PushNumber(ConcavityRatio(rightSide, 0, run.Width() - 1_px));
    run.PushPair(Distances + OmnifontPairScore);
}

// The first stroke on the way in from the upper left corner: how far down it leads, or its length if it walls a hole.
void RuleA546(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontDistance, RasterWeight});
    const CImageLine diagonal{run.ImageRect().TopLeft(), 45};
    const auto hit = run.Hit(diagonal);
    const auto stroke = Between(hit, run.Exit(diagonal));
    run.PushNumber(stroke ? DeltaY(stroke.ExtremePixel(45), stroke.FirstPoint()) / run.Height() : Unmeasured);
    run.PushNumber(run.PenWidth());
    run.PushNumber(run.HoleBehind(diagonal) ? Pixels(ContourOf(hit).Length()) / run.Height() : Unmeasured);
}

// The height of a hole at the upper left.
void RuleA547(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto hole = run.ContourAt(-135).LargestChildContourInRect(run.Region(0_fx, 0_fx, 716_fx, 716_fx));
    run.PushNumber(hole ? BoxHeight(hole) / run.Height() : Unmeasured);
}

// Holes at the upper left and the lower right, whether a single piece has just two, and a dent at the upper left.
void RuleA548(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto piece = run.ContourAt(-120);
    const auto upperHole = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 716_fx, 716_fx));
    run.PushNumber(upperHole ? BoxHeight(upperHole) / Max(BoxHeight(piece), 1_px) : Unmeasured);
    if (run.CountContours(153_fx * run.Height()) == 1)
        run.PushFlag(piece.HoleCount(0_px) == 2);
    else
        run.PushUndefined();

    const auto lowerHole = run.ContourAt(55).LargestChildContourInRect(run.Region(512_fx, 307_fx, 1024_fx, 1024_fx));
    run.PushNumber(lowerHole ? BoxHeight(lowerHole) / run.Height() : Unmeasured);
    const CImageRect corner = run.Region(0_fx, 0_fx, 512_fx, 512_fx);
    run.PushNumber(DentRatio(Between(run.Extreme(corner, 165), run.Extreme(corner, -75)), run.Width()));
}

// The level of the lower right corner.
void RuleA549(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(563_fx, 1024_fx), 33)), run.Height());
}

// A dent in the lower left side, and how round the corner below it is.
void RuleA551(CDiffRun& run) {
    const auto bottom = run.Extreme(110);
    run.PushNumber(DentRatio(Between(bottom, run.Extreme(run.TopHalf(), 100)), run.Width() - 1_px));
    run.PushRatio(DeltaY(bottom, run.Extreme(run.BottomHalf(), 150)), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The dent and the sag of the lower right side.
void RuleA552(CDiffRun& run) {
    run.PushNumber(DentRatio(Between(run.HitFromRight(512_fx), run.Extreme(run.RightHalf(), 100)), run.Width()));
    const auto lowerRight = Between(run.Extreme(run.BottomHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    run.PushNumber(SagRatio(lowerRight, run.Width()));
    run.PushPair(Weights);
}

// The sag of the left side, the inset of its foot, and the strokes across a bold character's diagonal.
void RuleA554(CDiffRun& run) {
    const auto leftSide = Between(run.HitFromLeft(819_fx), run.Extreme(run.TopHalf(), -170));
    run.PushNumber(leftSide ? SagRatio(leftSide, BoxHeight(leftSide) + 1_px) : Unmeasured);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Columns(0_fx, 512_fx), 100)), run.Width());
    if (!run.IsBold())
        return run.PushUndefined();
    run.PushCount(
        run.RayCrossings(CImageLine::FromDistinctPoints(run.PointAt(921_fx, 1024_fx), run.PointAt(0_fx, 153_fx))));
}

// The number of holes.
void RuleA555(CDiffRun& run) {
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
    run.PushCount(run.ContourAt(-150).HoleCount(2_px));
}

// The number of holes, dents at the lower right and in the left side, and the inset of the base. A dented hole behind
// a smooth outline is the second reading.
void RuleA556(CDiffRun& run) {
    const auto right = run.HitFromRight(512_fx);
    const auto bottom = run.HitFromBottom(409_fx);
    if (right)
        run.PushCount(ContourOf(right).HoleCount(3_px));
    else
        run.PushUndefined();

    const auto lowerRight = Between(right, bottom);
    run.PushNumber(DentRatio(lowerRight, run.Width()));
    if (const auto hole = run.HoleBehind(run.RayFromBottom(409_fx));
        lowerRight && hole && IsHoleMoreDented(run, hole, lowerRight))
        return run.SecondWins();

    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    run.PushNumber(DentRatio(run.Outline(155, -120), run.Width()));
}

constexpr CDiffSlot Rows[] = {
    {534, RuleA534, 6},  {535, RuleA535, 10},
    {536, RuleA536, 8},  {537, WeightsThenDistances},
    {538, RuleA538, 14}, {539, RuleA539, CFeatureCount(9).But(Font::Printer, 12).But(Font::Italic, 12)},
    {540, Weights},      {541, Weights},
    {542, RuleA542, 5},  {543, RuleA543, 10},
    {544, RuleA544, 8},  {545, RuleA545, CFeatureCount(9).But(Font::Italic, 0)},
    {546, RuleA546, 6},  {547, RuleA547, 11},
    {548, RuleA548, 14}, {549, RuleA549, 8},
    {550, Weights},      {551, RuleA551, 6},
    {552, RuleA552, 6},  {553, Weights},
    {554, RuleA554, 7},  {555, RuleA555, 8},
    {556, RuleA556, 8},
};

extern constexpr CDiffTable RulesA0534To0556 = Rows;

}  // namespace Draveth::Rules
