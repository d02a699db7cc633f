#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA539, RuleA542, RuleA543, RuleA545, RuleA551, RuleA552;

// Each reading's weights, the proportions and density, the bends of the upper left side and of the upper right
// corner, how the pen thins upwards at the left, the slant of a small top piece, the stroke into the upper left
// corner, and where a bay in a low wide base lies.
void RuleB062(CDiffRun& run) {
    run.PushPair({FirstRasterWeight, SecondRasterWeight, FirstOmnifontWeight, SecondOmnifontWeight, OmnifontPairScore,
                  RasterDistance, OmnifontDistance});
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushRatio(run.Height(), run.Width());
    run.PushNumber(run.InkDensity());

    if (const auto upperLeft = Between(run.HitFromLeft(563_fx), run.HitFromLeft(102_fx))) {
        run.PushNumber(TipRatio(upperLeft, 125, run.Width()));
        run.PushNumber(BulgeRatio(upperLeft, Pixels(upperLeft.Length())));
        run.PushNumber(SagRatio(upperLeft, Pixels(upperLeft.Length())));
    } else {
        run.PushUndefined(3);
    }

    const CFixedNumber lowerPen =
        run.PenWidthInRect(RectBetween(run.PointAt(0_fx, 512_fx), run.PointAt(512_fx, 1024_fx)));
    const CFixedNumber upperPen = run.PenWidthInRect(RectBetween(run.PointAt(0_fx, 0_fx), run.PointAt(512_fx, 512_fx)));
    if (lowerPen > 0_fx && upperPen > 0_fx)
        run.PushRatio(upperPen, lowerPen);
    else
        run.PushUndefined();

    const CImageRect corner = RectBetween(run.PointAt(665_fx, 0_fx), run.PointAt(1024_fx, 307_fx));
    if (const auto upperRight = Between(run.Extreme(155), run.Extreme(corner, -110))) {
        run.PushNumber(BulgeRatio(upperRight, Pixels(upperRight.Length())));
        run.PushNumber(SagRatio(upperRight, Pixels(upperRight.Length())));
    } else {
        run.PushUndefined(2);
    }

    const auto top = run.ContourAt(-135);
    if (ContourHeight(top) < 665_fx * run.Height() && ContourHeight(top) < 665_fx * run.Width())
        run.PushRatio(top.ExtentAlong(-120), Max(top.ExtentAlong(-60), 1_px));
    else
        run.PushUndefined();

    const auto cornerPixel = run.Extreme(RectBetween(run.PointAt(0_fx, 0_fx), run.PointAt(307_fx, 307_fx)), -133);
    const auto sideHit = run.HitFromLeft(419_fx);
    if (const auto stroke = Between(sideHit, cornerPixel)) {
        run.PushRatio(Pixels(stroke.Length()), run.Height());
        run.PushCount(Direction(cornerPixel, sideHit));
    } else {
        run.PushUndefined(2);
    }

    const auto base = Between(run.Extreme(70), run.Extreme(110));
    const bool isLowAndWide = base && BoxHeight(base) < 307_fx * run.Height() && BoxWidth(base) > 716_fx * run.Width();
    const auto bay = isLowAndWide ? base.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    run.PushNumber(bay ? FromLeft(run.ImageRect(), bay) / run.Width() : Unmeasured);
}

// Slots 63, 65, 66, 68, 70 and 71 have descriptions of their own, which ask what the rules of module A bound to them
// measure; they are bound so that the code is written once, and a change to one of those rules changes the slot here as
// well.
constexpr CDiffSlot Rows[] = {
    {60, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {61, {RasterDistance, ContourDistance, OmnifontPairScore}},
    {62, RuleB062, 20},
    {63, RuleA539, CFeatureCount(9).But(Font::Printer, 12).But(Font::Italic, 12)},
    {64, {OmnifontPairScore, RasterWeight, RasterDistance}},
    {65, RuleA542, 5},
    {66, RuleA543, 10},
    {67, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {68, RuleA545, CFeatureCount(9).But(Font::Italic, 0)},
    {69, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {70, RuleA551, 6},
    {71, RuleA552, 6},
};

extern constexpr CDiffTable RulesB0060To0071 = Rows;

}  // namespace Draveth::Rules
