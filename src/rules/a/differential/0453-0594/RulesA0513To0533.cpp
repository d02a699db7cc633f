#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The right side between its upper and its lower fifth.
CSingleContourPart MiddleOfRightSide(const CDiffRun& run) {
    return Between(run.HitFromRight(204_fx), run.HitFromRight(819_fx));
}

/// In plain type, a dent deeper than the pen.
bool IsDeeplyDented(const CDiffRun& run, const CSingleContourPart& stretch) {
    return run.IsNormal() && stretch.HullDeviation(Bend::Right) > Max(run.PenWidth(), 2_px);
}

/// Where the lower hole begins against a bay in the right side, and the depth of that bay.
void PushBayOverHole(CDiffRun& run) {
    const auto rightSide = run.Outline(-30, 30);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Rows(440_fx, 1024_fx));
    const auto bay = rightSide ? rightSide.ConcavityPixel(-170, Bend::Left) : CContourPixel();
    const bool hasBoth = bay && rightSide.ConcavityDepth(-155, Bend::Left) > 716_fx * run.PenWidth() && hole;
    run.PushNumber(hasBoth ? DeltaX(hole.BoundingRect().TopLeft(), bay) / run.Width() : Unmeasured);
    run.PushNumber(BayRatio(rightSide, -150, run.PenWidth()));
}

/// Dents in the middle of the right side and of the left.
void PushWaistDents(CDiffRun& run) {
    const auto band = CImageRect::FromPoints(run.PointAt(0_fx, 307_fx), run.PointAt(1024_fx, 716_fx));
    run.PushNumber(DentRatio(Between(run.Extreme(band, -45), run.Extreme(band, 45)), run.Width()));
    run.PushNumber(DentRatio(Between(run.Extreme(band, 135), run.Extreme(band, -135)), run.Width()));
}

/// Whether the left side runs to the right of the base, the holes at the lower right and the upper left, the place of
/// a lower hole, and the strokes on the way up the middle.
void PushBoldHoles(CDiffRun& run) {
    if (const auto leftSide = run.Outline(150, -150); leftSide && BoxHeight(leftSide) > 307_fx * run.Height())
        run.PushFlag(DeltaX(leftSide.BoundingRect().TopRight(), run.Extreme(110)) > 1_px);
    else
        run.PushUndefined();

    const auto piece = run.ContourAt(50);
    const auto lowerRight = piece.LargestChildContourInRect(run.Region(337_fx, 563_fx, 1024_fx, 1024_fx));
    const auto upperLeft = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 665_fx, 440_fx));
    run.PushFlag(lowerRight && ContourHeight(lowerRight) > 1_px);
    run.PushFlag(upperLeft && ContourHeight(upperLeft) > 1_px);
    if (lowerRight && upperLeft)
        run.PushRatio(DeltaX(lowerRight.BoundingRect().TopRight(), upperLeft.BoundingRect().TopLeft()), run.Width());
    else
        run.PushUndefined();

    const auto lower = run.ContourAt(90).LargestChildContourInRect(run.Rows(440_fx, 1024_fx));
    const bool isWide = lower && ContourWidth(lower) > 102_fx * run.Width();
    run.PushNumber(isWide ? DeltaX(lower.BoundingRect().Center(), run.Center()) / run.Width() : Unmeasured);
    run.PushCount(run.RayCrossings(run.RayFromBottom(512_fx)));
}

}  // namespace

// Whether a bay in the base is deep, and whether the left side has two tips.
void RuleA513(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    if (const auto base = run.Outline(70, 110); base && BayRatio(base, -90, run.PenWidth()) > 1024_fx)
        run.PushFlag(BayRatio(base, -90, run.Height()) > 307_fx);
    else
        run.PushUndefined();
    if (const auto leftSide = run.Outline(115, -115))
        run.PushFlag(leftSide.ConcavityCount(180, 1_px, Bend::Right) == 2);
    else
        run.PushUndefined();
}

// A tip at the lower left, and the lift of a hole in the middle.
void RuleA514(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect lowerLeft = run.Region(0_fx, 440_fx, 512_fx, 1024_fx);
    run.PushNumber(TipRatio(Between(run.Extreme(lowerLeft, 110), run.Extreme(lowerLeft, -100)), 180, run.Width()));
    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(102_fx, 102_fx, 788_fx, 788_fx));
    if (hole && run.IsTaller(hole, 215_fx))
        run.PushRatio(run.FromInkBottom(hole.BoundingRect().BottomLeft()), run.Height());
    else
        run.PushUndefined();
}

// Whether there are two holes, and the aspect ratio.
void RuleA515(CDiffRun& run) {
    run.PushPair(Distances);
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, FirstContourWeight, SecondContourWeight});
    run.PushFlag(run.ContourAt(-70).HoleCount(2_px) == 2);
    run.PushRatio(run.Height(), run.Width());
}

// Tips at the upper right and the lower left, and a bay in the base against that base's width.
void RuleA517(CDiffRun& run) {
    run.PushNumber(TipRatio(Between(run.Extreme(-60), run.HitFromRight(512_fx)), 0, run.Width()));
    run.PushNumber(TipRatio(Between(run.Extreme(120), run.HitFromLeft(512_fx)), 180, run.Width()));
    const auto base = Between(run.Extreme(45), run.Extreme(run.LeftHalf(), 135));
    run.PushNumber(base ? BayRatio(base, -90, BoxWidth(base) + 1_px) : Unmeasured);
    run.PushPair(Weights);
}

// The number of holes, and a bay in the upper left side.
void RuleA518(CDiffRun& run) {
    run.PushHolesIfTall(ContourOf(run.Extreme(run.TopHalf(), -150)), 716_fx, 3_px);
    run.PushNumber(BayRatio(Between(run.HitFromLeft(512_fx), run.Extreme(run.TopHalf(), -135)), 0, run.Width()));
    run.PushPair(DistancesThenWeights);
}

// A shallow bay at the upper right.
void RuleA519(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect head = run.Rows(0_fx, 358_fx);
    const auto corner = Between(run.Extreme(head, -75), run.Extreme(head, 5));
    const bool isShallow = corner && corner.HullDeviation(Bend::Right) < 215_fx * run.Width();
    run.PushNumber(isShallow ? BayRatio(corner, 180, run.PenWidth()) : Unmeasured);
}

// The number of holes, and dents in the middle of both sides.
void RuleA520(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(120), 819_fx, 2_px);
    run.PushNumber(DentRatio(Between(run.HitFromLeft(819_fx), run.HitFromLeft(204_fx)), run.Width() - 1_px));
    run.PushNumber(DentRatio(MiddleOfRightSide(run), run.Width() - 1_px));
    run.PushPair(Weights);
}

// A bay in the right side.
void RuleA521(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(run.Outline(-30, 70), 180, run.Width()));
}

// The number of holes, dents in the top and in a raised underside, the strokes below the top, and a bay over a hole.
// In plain type a deep dent means the first reading.
void RuleA522(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    run.PushHolesIfTall(ContourOf(upperLeft), 716_fx, 3_px);

    const auto top = Between(upperLeft, run.Extreme(run.Columns(0_fx, 675_fx), -30));
    const bool staysHigh = top && run.FromInkTop(top.BoundingRect().BottomLeft()) < 358_fx * run.Height();
    if (staysHigh && IsDeeplyDented(run, top))
        return run.FirstWins();
    run.PushNumber(staysHigh ? DentRatio(top, pen) : Unmeasured);

    const auto underside = Between(run.Extreme(run.BottomHalf(), 30), run.Extreme(run.Columns(307_fx, 1024_fx), 150));
    const bool isRaised = underside && run.FromInkBottom(underside.BoundingRect().BottomLeft()) > 358_fx * run.Height();
    if (isRaised && IsDeeplyDented(run, underside))
        return run.FirstWins();
    run.PushNumber(isRaised ? DentRatio(underside, pen) : Unmeasured);

    if (run.IsNormal() || run.IsBold())
        run.PushCount(run.RayCrossings({run.Extreme(-95).Point(), 90}));
    run.PushPair(run.IsItalic() ? DistancesThenWeights : Weights);
    PushBayOverHole(run);
}

// The aspect ratio, the number of holes, a dent from the upper left round to the lower left, and the pen.
void RuleA524(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    run.PushRatio(run.Height() - 1_px, width);
    run.PushHolesIfTall(run.ContourAt(120), 819_fx, 3_px);
    run.PushNumber(DentRatio(run.Outline(-120, 120), width));
    run.PushRatio(run.PenWidth(), width);
    run.PushPair(Weights);
}

// A dent in the middle of the right side.
void RuleA525(CDiffRun& run) {
    run.PushNumber(DentRatio(MiddleOfRightSide(run), run.Width() - 1_px));
    run.PushPair(Weights);
}

// The proportions, holes and dents of the bottom piece, and the pen.
void RuleA526(CDiffRun& run) {
    const auto piece = run.ContourAt(80);
    run.PushRatio(ContourHeight(piece), ContourWidth(piece));
    run.PushHolesIfTall(piece, 819_fx, 3_px);
    run.PushRatio(piece.HullDeviation(2_px), run.Width() - 1_px);
    run.PushRatio(run.PenWidth(), run.Width() - 1_px);
    run.PushPair(Weights);
}

// A bay in the left side.
void RuleA527(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
    run.PushNumber(ConcavityRatio(leftSide, 0, run.Width()));
    run.PushPair(WeightsThenDistances);
}

// The levels of a hole at the left and one at the right: the first reading has the left one wholly above the right,
// the second has it at least half beside it. In bold type, where holes close, the dents of the waist instead.
void RuleA529(CDiffRun& run) {
    if (run.IsBold()) {
        PushWaistDents(run);
        return run.PushPair(Weights);
    }

    const auto leftHole = run.HoleBehind(run.RayFromLeft(409_fx));
    const auto rightHole = run.HoleBehind(run.RayFromRight(614_fx));
    if (leftHole && rightHole) {
        const int rightTop = rightHole.ExtremePixel(-90).Y();
        const CImagePoint leftCenter = leftHole.OuterRect().Center();
        if (leftCenter.Y() >= rightTop)
            return run.SecondWins();
        if (rightTop >= leftHole.ExtremePixel(90).Y())
            return run.FirstWins();
        run.PushRatio(DeltaY(rightHole.OuterRect().Center(), leftCenter), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Whether there is a hole, the width in pens, whether the shape leans far to the right, and a bold character's holes.
void RuleA530(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.ContourAt(-90).HasHoles());
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushFlag(run.FromInkLeft(run.Extreme(-100)) / run.Width() > 665_fx &&
                 run.FromInkRight(run.Extreme(77)) / run.Width() > 665_fx);
    if (run.IsBold() && run.FromInkLeft(run.Extreme(105)) / run.Width() > 215_fx)
        PushBoldHoles(run);
    else
        run.PushUndefined(6);
}

// Whether there is a real hole at middle height.
void RuleA531(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(HasHoleTallerThan(run.ContourAt(30), run.Rows(174_fx, 788_fx), 2_px));
}

// The level at which the lower half reaches farthest right.
void RuleA533(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(512_fx, 1024_fx), 21)), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {513, RuleA513, 8},
    {514, RuleA514, 8},
    {515, RuleA515, 10},
    {516, DistancesThenWeights},
    {517, RuleA517, 7},
    {518, RuleA518, 9},
    {519, RuleA519, 8},
    {520, RuleA520, 7},
    {521, RuleA521, 8},
    {522, RuleA522, CFeatureCount(9).But(Font::Normal, 10).But(Font::Bold, 10).But(Font::Italic, 12)},
    {523, DistancesThenWeights},
    {524, RuleA524, 8},
    {525, RuleA525, 5},
    {526, RuleA526, 8},
    {527, RuleA527, 8},
    {528, WeightsThenDistances},
    {529, RuleA529, CFeatureCount(5).But(Font::Bold, 6)},
    {530, RuleA530, 16},
    {531, RuleA531, 8},
    {532, DistancesThenWeights},
    {533, RuleA533, 8},
};

extern constexpr CDiffTable RulesA0513To0533 = Rows;

}  // namespace Draveth::Rules
