#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

void PushTallPiecesAndAspect(CDiffRun& run);

DiffRule RuleA2290, RuleA2293, RuleA2295;

// The dents of the lower right's tall piece in widths, and the pieces longer than two pixels.
void RuleB987(CDiffRun& run) {
    const auto piece = ContourOf(run.Extreme(run.BottomHalf(), 80));
    if (ContourHeight(piece) > run.Height() * 614_fx)
        run.PushRatio(piece.HullDeviation(1024_fx), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// The dents of the top piece deeper than two pixels, three in italics, in pens of the ink.
void RuleB988(CDiffRun& run) {
    const auto piece = ContourOf(run.Extreme(-90));
    const CFixedNumber pen = run.PenWidthInRect(run.ImageRect());
    if (run.IsItalic())
        run.PushRatio(piece.HullDeviation(3072_fx), pen);
    else
        run.PushRatio(piece.HullDeviation(2048_fx), pen);
    run.PushPair(DistancesThenWeights);
}

// For one piece, the dents of the stroke's left side down from a low ray from the left, in pens; and how far the
// upper right lies above the middle, in heights.
void RuleB993(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        const CImageLine ray = run.RayFromLeft(768_fx);
        const auto hit = run.Hit(ray);
        const auto exit = run.Exit(ray);
        run.PushNumber(DentRatio(Between(exit, hit), run.PenWidth()));
    } else {
        run.PushUndefined();
    }
    const auto upperRight = run.Extreme(-5);
    run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(upperRight).Y()), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The tall pieces and the aspect ratio, with the distances after the weights.
void RuleB994(CDiffRun& run) {
    PushTallPiecesAndAspect(run);
    run.PushPair(WeightsThenDistances);
}

// The pieces taller than seven tenths of the height, and how the left half's left side sinks from its chord, in
// heights.
void RuleB995(CDiffRun& run) {
    run.PushCount(run.CountContours(run.Height() * 716_fx));
    const auto top = run.Extreme(run.LeftHalf(), -100);
    const auto bottom = run.Extreme(run.LeftHalf(), 100);
    run.PushNumber(SagRatio(Between(bottom, top), run.Height()));
    run.PushPair(Weights);
}

// Outside italics, the strokes that a ray down the middle crosses.
void RuleB997(CDiffRun& run) {
    if (!run.IsItalic())
        run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(DistancesThenWeights);
}

// The deepest bay of a stretch whose bottom points in a direction, in the stretch's own height.
CRatio BayInOwnHeight(const CSingleContourPart& stretch, int direction) {
    return stretch ? CRatio::Of(stretch.MaxConcavityDepth(direction) / (BoxHeight(stretch) + 1_px)) : CRatio::Missing();
}

// The bays each way of the right side and of the left side, each in its own height.
void RuleB998(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto lowerLeft = run.Extreme(120);
    const auto upperLeft = run.Extreme(-120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    run.PushNumber(BayInOwnHeight(rightSide, 180));
    run.PushNumber(BayInOwnHeight(rightSide, 0));
    run.PushNumber(BayInOwnHeight(leftSide, 0));
    run.PushNumber(BayInOwnHeight(leftSide, 180));
    run.PushPair(DistancesThenWeights);
}

// The bay from the left of the right side, in its height.
void RuleB999(CDiffRun& run) {
    run.PushNumber(BayInOwnHeight(Between(run.Extreme(-60), run.Extreme(60)), 180));
    run.PushPair(DistancesThenWeights);
}

// The right side's bay from the left, its width and its swell; for one piece its dents and the stroke crossed from
// the left at the middle, in widths; and where the top and the bottom lie against the left.
void RuleB1000(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const auto upperRight = run.Extreme(-80);
    const auto lowerRight = run.Extreme(80);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushNumber(ConcavityRatio(rightSide, 180, innerWidth));
    if (rightSide)
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushNumber(BulgeRatio(rightSide, innerWidth));

    const bool isOnePiece = run.CountContours(2048_fx) == 1;
    if (isOnePiece)
        run.PushRatio(ContourOf(upperRight).HullDeviation(819_fx), run.Width());
    else
        run.PushUndefined();
    if (isOnePiece) {
        const CImageLine ray = run.RayFromLeft(512_fx);
        const auto hit = run.Hit(ray);
        const auto exit = run.Exit(ray);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (hit && exit)
            run.PushRatio(DeltaX(hit, exit) + 1_px, innerWidth);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto top = run.Extreme(-100);
    const auto left = run.Extreme(180);
    run.PushRatio(DeltaX(top, left), innerWidth);
    const auto bottom = run.Extreme(100);
    run.PushRatio(DeltaX(bottom, left), innerWidth);
    run.PushPair(DistancesThenWeights);
}

// Slots 990, 991 and 992 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {987, RuleB987, 6},
    {988, RuleB988, 8},
    {989, RuleB987, 6},
    {990, RuleA2290, 5},
    {991, RuleA2293, 6},
    {992, RuleA2295, 8},
    {993, RuleB993, 9},
    {994, RuleB994, 9},
    {995, RuleB995, 6},
    {996, DistancesThenWeights},
    {997, RuleB997, CFeatureCount(8).But(Font::Italic, 7)},
    {998, RuleB998, 11},
    {999, RuleB999, 8},
    {1000, RuleB1000, 14},
};

extern constexpr CDiffTable RulesB0987To1000 = Rows;

}  // namespace Draveth::Rules
