#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA487;

namespace {

/// The number of large pieces, two measures of a side, and whether there is just one piece, with one hole.
void PushRingWithSide(CDiffRun& run, const CSingleContourPart& wholeSide, const CSingleContourPart& side, int inwards,
                      int bottomDirection) {
    const int pieces = run.CountContours(512_fx * run.Height());
    run.PushCount(pieces);
    run.PushNumber(DentRatio(wholeSide, run.Width()));
    run.PushNumber(ConcavityRatio(side, inwards, run.Width()));
    const auto piece = run.ContourAt(bottomDirection);
    run.PushFlag(pieces == 1 && piece.HoleCount(3_px) == 1);
    run.PushPair(DistancesThenWeights);
}

}  // namespace

// The lift of the lower left corner above the base line, and its shape.
void RuleA490(CDiffRun& run) {
    const auto bottom = run.Extreme(120);
    const auto left = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(run.AboveBase(bottom), run.LetterHeight());
    run.PushRatio(DeltaY(bottom, left), run.Height() - 1_px);
    run.PushRatio(DeltaX(bottom, left), run.Height() - 1_px);
    run.PushPair(WeightsThenDistances);
}

// How round the upper corners and the sides are, the number of large pieces, and bays in the base and the left side.
void RuleA491(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto rightTop = run.Extreme(run.TopHalf(), -10);
    const auto topLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(rightTop, topRight), width);
    run.PushRatio(DeltaY(rightTop, topRight), width);
    run.PushRatio(DeltaX(topLeft, leftTop), width);
    run.PushRatio(DeltaY(leftTop, topLeft), width);

    run.PushNumber(BulgeRatio(Between(topRight, run.Extreme(run.RightHalf(), 80)), width));
    const auto leftSide = Between(run.Extreme(run.LeftHalf(), 100), topLeft);
    run.PushNumber(BulgeRatio(leftSide, width));
    run.PushCount(run.CountContours(512_fx * run.Height()));
    run.PushPair(WithoutRaster(Weights));

    const auto base = run.Outline(50, 145);
    const bool isShallow = base && base.ConcavityDepth(-90, Bend::Left) < 512_fx * run.Height();
    run.PushNumber(isShallow ? BayRatio(base, -90, run.PenWidth()) : Unmeasured);
    if (leftSide && Pixels(leftSide.Length()) < 2 * run.Width())
        run.PushFlag(BayRatio(leftSide, 0, run.Width()) > 153_fx);
    else
        run.PushUndefined();
}

// The lift of the lower left corner above the base line, and a bay in the base.
void RuleA492(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(120);
    run.PushRatio(run.AboveBase(lowerLeft), run.LetterHeight());
    run.PushNumber(BayRatio(Between(run.Extreme(run.RightHalf(), 60), lowerLeft), -90, run.Height() - 1_px));
    run.PushPair(run.IsItalic() || run.IsBold() ? WeightsThenDistances : Weights);
}

// Dents of a tall left piece, notches in the top and the bottom, and the number of pieces.
void RuleA493(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    const auto piece = run.ContourAt(-135);
    run.PushNumber(run.IsTaller(piece, 716_fx) ? piece.HullDeviation(512_fx) / run.Height() : Unmeasured);
    const auto top = run.Outline(-135, -45);
    const auto bottom = run.Outline(45, 135);
    run.PushNumber(top && bottom ? EndNotches(top, bottom) / run.Height() : Unmeasured);
    run.PushCount(run.CountContours(3_px));
    run.PushPair(DistancesThenWeights);
}

// The density, and the dents of the rightmost piece.
void RuleA495(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(run.InkDensity());
    run.PushRatio(run.ContourAt(0).HullDeviation(1_px), run.Height());
}

// In italics: whether the middle is black, and the thickness of a tip at the upper left.
void RuleA498(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    if (!run.IsItalic())
        return run.PushUndefined(2);
    run.PushFlag(run.IsBlackAt(run.Center()));
    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 563_fx), 100), run.Extreme(-110));
    run.PushNumber(upperLeft ? Pixels(upperLeft.ConcavityOpening(180, Bend::Right)) / run.PenWidth() : Unmeasured);
}

// Height against the letters of the line, and bays in the top and the left side.
void RuleA500(CDiffRun& run) {
    run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    run.PushPair(WeightsThenDistances);
    run.PushNumber(BayRatio(run.Outline(-130, -50), 90, run.Height()));
    run.PushNumber(BayRatio(run.Outline(150, -143), 0, run.Height()));
}

// In italics: a bay in the base.
void RuleA504(CDiffRun& run) {
    run.PushPair(run.IsItalic() ? WeightsThenDistances : Weights);
    run.PushNumber(run.IsItalic() ? BayRatio(run.Outline(70, 110), -90, run.Height()) : Unmeasured);
}

// Dents of the top piece and the bulge of a simple right side, and whether there is a hole.
void RuleA505(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto piece = run.ContourAt(-90);
    if (const auto rightSide = run.Outline(-70, 70); rightSide && rightSide.ConcavityCount(0, 1_px, Bend::Right) <= 2) {
        run.PushRatio(piece.HullDeviation(run.LineScale()), run.Height());
        run.PushNumber(BulgeRatio(rightSide, run.Width()));
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(piece.HasHoles());
}

// A closed ring against one that is open at the left.
void RuleA506(CDiffRun& run) {
    PushRingWithSide(run, run.Outline(80, -80), run.Outline(135, -135), 0, 80);
}

// A closed ring against one that is open at the right.
void RuleA507(CDiffRun& run) {
    PushRingWithSide(run, run.Outline(-100, 100), run.Outline(-45, 45), 180, 100);
}

// A dent in the right side of a tall piece at the lower right.
void RuleA508(CDiffRun& run) {
    const auto bottom = run.Extreme(run.RightHalf(), 80);
    const auto piece = ContourOf(bottom);
    const auto top = piece.ExtremePixelInRect(-80, piece.OuterRect().RightHalf());
    run.PushNumber(run.IsTaller(piece, 614_fx) ? DentRatio(Between(top, bottom), run.Width()) : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// Tips of the top, the wall between a hole and the bay at its left, and the mouth of a bay in the right side.
void RuleA509(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto top = run.Outline(-155, -30))
        run.PushCount(top.ConcavityCount(-90, 1_px, Bend::Right));
    else
        run.PushUndefined();

    const auto hole = run.ContourAt(-130).LargestChildContourInRect(run.ImageRect());
    const auto leftSide = run.Outline(150, -150);
    const auto bay = hole && leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    run.PushNumber(bay ? DeltaX(hole.BoundingRect().TopLeft(), bay) / run.PenWidth() : Unmeasured);

    const auto rightSide = run.Outline(-50, 50);
    run.PushNumber(rightSide ? Pixels(rightSide.ConcavityOpening(180, Bend::Left)) / run.Height() : Unmeasured);
}

// The deepest dent of a tall bottom piece.
void RuleA510(CDiffRun& run) {
    const auto piece = run.ContourAt(90);
    run.PushNumber(run.IsTaller(piece, 716_fx) ? piece.HullDeviation() / run.Width() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// Whether there is a hole in the middle, and the number of holes.
void RuleA511(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto piece = run.ContourAt(35);
    run.PushFlag(piece.LargestChildContourInRect(run.Region(215_fx, 215_fx, 788_fx, 788_fx)).HasContour());
    run.PushCount(piece.HoleCount(2_px));
}

// The tilt of the upper half. A top that nowhere rises between its ends is the second reading.
void RuleA512(CDiffRun& run) {
    const auto left = run.Extreme(run.TopHalf(), -170);
    const auto right = run.Extreme(run.TopHalf(), 0);
    if (const auto top = Between(left, right); top && top.MaxConcavityDepth(-90) == 0_fx)
        return run.SecondWins();
    run.PushRatio(DeltaY(left, right), run.Height());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {490, RuleA490, 10},
    {491, RuleA491, 12},
    {492, RuleA492, CFeatureCount(6).But(Font::Italic, 9).But(Font::Bold, 9)},
    {493, RuleA493, CFeatureCount(10).But(Font::Bold, 0)},
    {494, {RasterDistance, ContourDistance, OmnifontPairScore, RasterWeight, ContourWeight}},
    {495, RuleA495, 9},
    {496, DistancesThenWeights},
    {497,
     {OmnifontPairScore, RasterDistance, ContourDistance, OmnifontDistance, FirstRasterWeight, SecondRasterWeight}},
    {498, RuleA498, 9},
    {499, WeightsThenDistances},
    {500, RuleA500, 10},
    {501, DistancesThenWeights},
    {502, RuleA487, 8},
    {503, DistancesThenWeights},
    {504, RuleA504, CFeatureCount(5).But(Font::Italic, 8)},
    {505, RuleA505, 10},
    {506, RuleA506, 11},
    {507, RuleA507, 11},
    {508, RuleA508, 8},
    {509, RuleA509, 10},
    {510, RuleA510, 8},
    {511, RuleA511, 8},
    {512, RuleA512, 8},
};

extern constexpr CDiffTable RulesA0490To0512 = Rows;

}  // namespace Draveth::Rules
