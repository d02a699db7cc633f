#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

DiffRule RuleA3235, RuleA3242;

// In bold type, how far the top leans right. Three pieces holding the upper right, the upper left and the bottom are
// the first reading. For one piece wider than two pens holding both tops, the sag of its top and the bay from below
// in its bottom, in pen widths.
void RuleB1368(CDiffRun& run) {
    if (PushTopPieceSagAndBay(run))
        run.PushPair(DistancesAroundPairScore);
}

// The notch from above in the top, in heights, and for one piece holding both tops above the body, the bay from below
// in its bottom, in its widths. Tops on two pieces are the first reading.
void RuleB1369(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto under = Between(upperRight, upperLeft);
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom) && under && BoxWidth(under) > 0_fx)
        run.PushRatio(under.ConcavityDepth(-90, Bend::Left), BoxWidth(under));
    else
        run.PushUndefined();
    if (!upperRight.SameContour(upperLeft))
        return run.FirstWins();
    run.PushPair(Weights);
}

// Under eight pixels tall, unscored. Whether the tops of the halves lie on two pieces. An upper right more than two
// pens below the upper left, either on a piece with the bottom, is the first reading; so are two low pieces above a
// body. How much lower the upper left lies, in pen widths; for one low piece holding both tops above a tall body, a
// flat wide one is the first reading, otherwise its slope and proportions and its dents from the hull.
void RuleB1370(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    if (Height(box) < 8_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(box.LeftHalf(), -120);
    const auto upperRight = run.Extreme(box.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!upperLeft.SameContour(upperRight));
    const CFixedNumber gap = Max(2_px, pen);
    if (DeltaY(upperRight, upperLeft) + 1_px > 2 * gap &&
        (upperLeft.SameContour(bottom) || upperRight.SameContour(bottom)))
        return run.FirstWins();
    run.PushRatio(DeltaY(upperLeft, upperRight), pen);
    if (!PushLowTopPieceShape(run, upperLeft, upperRight, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// Whether the tops lie on two pieces, and the notch from above between them, in widths. Two small, nearly square
// pieces of like size above a tall body are the first reading, otherwise their dents from the hull against their pen.
// A low piece holding both tops above a tall body is the second reading when it has a hole, the first when its middle
// is ink and it lies wholly to one side of the middle, otherwise its proportions. Then the number of pieces.
void RuleB1371(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!upperLeft.SameContour(upperRight));
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (!PushTopMarksOrPieceShape(run, upperLeft, upperRight, bottom))
        return;
    run.PushCount(run.CountContours(1_px));
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1367, RuleA3235, 13}, {1368, RuleB1368, CFeatureCount(6).But(Font::Bold, 7)},
    {1369, RuleB1369, 6},  {1370, RuleB1370, 12},
    {1371, RuleB1371, 12}, {1372, RuleA3242, 14},
};

extern constexpr CDiffTable RulesB1367To1372 = Rows;

}  // namespace Draveth::Rules
