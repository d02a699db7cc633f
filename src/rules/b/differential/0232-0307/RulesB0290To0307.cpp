#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftCornerOffsets.h"
#include "rules/shared/LowerRightHolesAndDents.h"
#include "rules/shared/OppositeSideBays.h"
#include "rules/shared/SideDentsAgainstOtherSide.h"

namespace Draveth::Rules {

DiffRule RuleA817, RuleA943, RuleA954, RuleA956, RuleA963, RuleA965, RuleA971, RuleA973;

// The holes of the lower right piece, and how much more the left side dents than the right; the distances only in
// printer and bold type.
void RuleB291(CDiffRun& run) {
    PushLowerRightHolesAndSideDents(run);
    run.PushPair(OmnifontPairScore);
    if (run.IsPrinter() || run.IsBold())
        run.PushPair(Distances);
    run.PushPair(WeightDifferences);
}

// Two holes of the bottom piece, one behind the upper right and one over the bottom: how far their right and left
// ends lie apart; then the tip of the lower left and a bay in the piece that a ray from the left meets.
void RuleB292(CDiffRun& run) {
    run.PushPair({OmnifontDistance, RasterDistance});
    if (run.CountContours(102_fx * run.Width()) <= 2)
        run.PushPair(ContourDistance);
    else
        run.PushUndefined();
    run.PushPair(OmnifontPairScore);

    const CImageRect rect = run.ImageRect();
    const auto body = ContourOf(run.Extreme(100));
    const auto upperExit = run.Exit(rect.RightSide().PointAt(174_fx), 165);
    const auto lowerExit = run.Exit(rect.BottomSide().PointAt(512_fx), -87);
    if (upperExit && lowerExit && ContourOf(upperExit).IsInside(body) && ContourOf(lowerExit).IsInside(body) &&
        body.HoleCountAll() == 2) {
        const auto upperHole = ContourOf(upperExit);
        const auto lowerHole = ContourOf(lowerExit);
        const CFixedNumber holeWidth = Width(upperHole.BoundingRect());
        run.PushRatio(DeltaX(lowerHole.ExtremePixel(0), upperHole.ExtremePixel(0)), holeWidth);
        run.PushRatio(DeltaX(upperHole.ExtremePixel(180), lowerHole.ExtremePixel(180)), holeWidth);
    } else {
        run.PushUndefined(2);
    }

    const auto lowLeftTop = run.Extreme(run.Region(0_fx, 727_fx, 358_fx, 1024_fx), -110);
    const auto lowLeftEnd = run.Extreme(run.Region(0_fx, 870_fx, 512_fx, 1024_fx), 50);
    const auto lowLeft = Between(lowLeftEnd, lowLeftTop);
    if (lowLeft && run.PenWidth() > 153_fx * run.Width())
        run.PushRatio(lowLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto hit = run.HitFromLeft(440_fx);
    const auto piece = hit ? ContourOf(hit) : CConnectedContour();
    const auto leftSide = hit ? Between(piece.ExtremePixel(170), piece.ExtremePixel(-170)) : CSingleContourPart();
    if (leftSide) {
        run.PushRatio(leftSide.ConcavityDepth(5, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The distances and each reading's omnifont and raster weights; then a bay in the left side, and whether there are
// fewer than three pieces larger than half a pen.
void RuleB294(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontDistance, FirstOmnifontWeight, SecondOmnifontWeight,
                  FirstRasterWeight, SecondRasterWeight, OmnifontPairScore});
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150))) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
        run.PushFlag(run.CountContours(512_fx * run.PenWidth()) < 3);
    } else {
        run.PushUndefined(2);
    }
}

// The upper and the lower left corners.
void RuleB296(CDiffRun& run) {
    PushLeftCornerOffsets(run);
    run.PushPair(Weights);
}

namespace {

/// How far the bay of the left side lies above that of the right side, when both lie near their sides and about
/// level with the middle.
CFixedNumber LevelOfSideBays(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftSide = Between(run.Extreme(165), run.Extreme(-160));
    const auto rightSide = Between(run.Extreme(-15), run.Extreme(15));
    if (!leftSide || !rightSide)
        return Unmeasured;
    const auto leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    if (!leftBay || !rightBay || FromLeft(rect, leftBay) >= 358_fx * run.Width() ||
        FromRight(rect, rightBay) >= 358_fx * run.Width())
        return Unmeasured;
    const CPlace middle = Segment(leftBay, rightBay).PointAt(512_fx);
    if (Abs(DeltaY(middle, run.Center())) >= 153_fx * run.Height())
        return Unmeasured;
    return DeltaY(leftBay, rightBay) / run.Height();
}

}  // namespace

// The distances, the pair score and the first reading's omnifont weight; then the level of the side bays against
// each other, whether a high stroke under the top has a deep tip, and the dents and corner of the lower left.
void RuleB299(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore, FirstOmnifontWeight});
    run.PushNumber(LevelOfSideBays(run));
    const CImageRect rect = run.ImageRect();
    const auto underTop = run.HitFromTop(460_fx);
    const auto rightStroke = run.HitFromRight(256_fx);
    const auto stroke = Between(underTop, rightStroke);
    if (stroke && FromTop(rect, stroke.ExtremePixel(90)) < 307_fx * run.Height())
        run.PushFlag(stroke.ConcavityDepth(-80, Bend::Right) > 512_fx * run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerLeftEnd = run.Extreme(run.Region(0_fx, 716_fx, 307_fx, 1024_fx), -150);
    if (const auto lowerLeft = Between(run.Extreme(75), lowerLeftEnd)) {
        run.PushRatio(lowerLeft.HullDeviation(Bend::Right), run.PenWidth());
        run.PushRatio(lowerLeft.DistanceToPoint(rect.PointAtFraction(0_fx, 1024_fx)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// A bay in the left side; in printer, italic and bold type the gap from the lower left piece with two holes to a
// separate piece over the bottom; the distances only in printer type.
void RuleB300(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto upperLeft = run.Extreme(-135);
    run.PushNumber(BayRatio(Between(lowerLeft, upperLeft), 0, run.PenWidth()));
    if (run.IsPrinter() || run.IsItalic() || run.IsBold()) {
        const auto piece = ContourOf(lowerLeft);
        const auto entry = run.HitFromBottom(512_fx);
        const auto exit = run.ExitFromBottom(512_fx);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (piece.HoleCount(3_px) == 2 && entry && exit && !entry.SameContour(exit))
            run.PushRatio(piece.DistanceToPoint(CPlace(ContourOf(exit).ExtremePixel(-45))), run.PenWidth());
        else
            run.PushUndefined();
    }
    if (run.IsPrinter())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// How much deeper the bay of the right side is than that of the left one, and how far the rightmost place lies from
// the middle row.
void RuleB304(CDiffRun& run) {
    PushOppositeSideBays(run, 120, 0);
    run.PushPair(DistancesThenWeights);
}

// The dents and the bay opening of the left side, and how much more it dents and rises than the right side.
void RuleB306(CDiffRun& run) {
    PushLeftSideAgainstRight(run);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {290, RuleA943, 8},
    {291, RuleB291, CFeatureCount(6).But(Font::Printer, 9).But(Font::Bold, 9)},
    {292, RuleB292, 9},
    {293,
     {RasterDistance, OmnifontDistance, FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight,
      SecondRasterWeight, OmnifontPairScore}},
    {294, RuleB294, 10},
    {295, RuleA954, 6},
    {296, RuleB296, 8},
    {297, RuleA956, 6},
    {298, {OmnifontDistance, RasterDistance, OmnifontPairScore, FirstRasterWeight, SecondRasterWeight}},
    {299, RuleB299, 9},
    {300, RuleB300, CFeatureCount(5).But(Font::Printer, 9).But(Font::Italic, 6).But(Font::Bold, 6)},
    {301, RuleA963, 9},
    {302, RuleA817, 6},  // the same as the rule of slot 275
    {303, RuleA965, 9},
    {304, RuleB304, 9},
    {305, RuleA971, 6},
    {306, RuleB306, 8},
    {307, RuleA973, CFeatureCount(9).But(Font::Bold, 0)},
};

extern constexpr CDiffTable RulesB0290To0307 = Rows;

}  // namespace Draveth::Rules
