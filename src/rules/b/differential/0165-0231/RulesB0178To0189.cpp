#include "rules/shared/PlainPieceDents.h"
#include "rules/shared/UpperRightPieceHoles.h"

namespace Draveth::Rules {

DiffRule RuleA747, RuleA748, RuleA749, RuleA750, RuleA751, RuleA753, RuleA755, RuleA761;

// The holes of the upper right piece, dents at the left, the gap to a piece below the top and a bay in the upper
// right; in italics dents in the base, and whether the classifiers agree. In normal type one hole and a plain outline
// crossed four times down the middle is the first reading: the opening of module A's 752.
void RuleB183(CDiffRun& run) {
    if (PushUpperRightPieceOrSettle(run))
        run.PushPair(WeightsThenDistances);
}

// The holes of the upper left piece: the height of one hole, the slants of two, the number of large ones; dents at
// the right, and a bay in the left side from a low band up to the top, with the height of that side.
void RuleB185(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto piece = ContourOf(topLeft);
    const auto upperHole = run.HoleBehind(run.RayFromTop(512_fx));
    if (upperHole && piece.HoleCount(2_px) == 1)
        run.PushRatio(ContourHeight(upperHole), run.Height());
    else
        run.PushUndefined();
    const auto lowerHole = run.HoleBehind(run.RayFromBottom(512_fx));
    if (upperHole && lowerHole && piece.HoleCount(2_px) == 2) {
        run.PushRatio(DeltaY(upperHole.ExtremePixel(170), upperHole.ExtremePixel(10)), ContourHeight(upperHole) + 1_px);
        run.PushRatio(DeltaY(lowerHole.ExtremePixel(-170), lowerHole.ExtremePixel(-10)),
                      ContourHeight(lowerHole) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    if (piece.HoleCount(3_px) == 1)
        run.PushCount(piece.HoleCount(512_fx * run.Height()));
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    run.PushNumber(DentRatio(Between(topLeft, lowerRight), run.Width()));
    const CImageRect rect = run.ImageRect();
    const CImageRect band = CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.RightSide().PointAt(819_fx));
    const auto lowerLeft = run.Extreme(band, 170);
    if (const auto leftSide = Between(lowerLeft, topLeft)) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), pen);
        run.PushRatio(DeltaY(lowerLeft, topLeft), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The slant of a hole over the base.
void RuleB187(CDiffRun& run) {
    if (const auto hole = run.HoleBehind(run.RayFromBottom(512_fx)))
        run.PushRatio(DeltaY(hole.ExtremePixel(-170), hole.ExtremePixel(-30)), ContourHeight(hole) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// The dents of a plain piece and of its two sides; in normal type, one large hole with plain sides crossed four times
// along the diagonal is the second reading.
void RuleB188(CDiffRun& run) {
    PushPlainPieceDentsOrSettle(run, std::nullopt);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {178, RuleA747, 10},
    {179, RuleA748, 8},
    {180, RuleA749, 11},
    {181, RuleA750, 6},
    {182, RuleA751, 8},
    {183, RuleB183, CFeatureCount(14).But(Font::Normal, 15).But(Font::Italic, 15)},
    {184, RuleA753, 9},
    {185, RuleB185, 11},
    {186, RuleA755, 8},
    {187, RuleB187, 8},
    {188, RuleB188, CFeatureCount(9).But(Font::Normal, 10)},
    {189, RuleA761, CFeatureCount(9).But(Font::Italic, 10)},
};

extern constexpr CDiffTable RulesB0178To0189 = Rows;

}  // namespace Draveth::Rules
