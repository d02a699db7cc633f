#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA979, RuleA982, RuleA987, RuleA991, RuleA1001, RuleA1002, RuleA1003, RuleA1004, RuleA1005, RuleA1013;

// The distance of the outlines with each reading's contour weight, and the length of the lower left corner's outline
// against the width.
void RuleB310(CDiffRun& run) {
    run.PushPair({ContourDistance, FirstContourWeight, SecondContourWeight});
    const CImageRect lowerLeft = run.Region(0_fx, 512_fx, 307_fx, 1024_fx);
    const auto upperEnd = run.Extreme(lowerLeft, -143);
    const auto lowerEnd = run.Extreme(lowerLeft, 143);
    if (const auto corner = Between(lowerEnd, upperEnd))
        run.PushRatio(Pixels(corner.Length()), run.Width());
    else
        run.PushUndefined();
}

// How far the bottom lies below the base line, in heights.
void RuleB313(CDiffRun& run) {
    const CPlace bottom = run.Extreme(90);
    run.PushRatio(Pixels(bottom.Y() - run.BaseRow()), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Each reading's weights; the gap between the top piece and a piece that a ray down the middle comes out into inside
// it; how far the top piece lies from the lower right corner; the notches of the stroke that a ray from the right
// meets low down, when it is wide.
void RuleB315(CDiffRun& run) {
    run.PushPair({FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, SecondRasterWeight, FirstContourWeight,
                  SecondContourWeight, RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore});
    const auto middleExit = run.ExitFromTop(512_fx);
    const auto topPiece = run.ContourAt(-90);
    if (middleExit && ContourOf(middleExit).IsInside(topPiece))
        run.PushRatio(topPiece.DistanceToWholeContour(ContourOf(middleExit)).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(topPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());

    const auto lowExit = run.ExitFromRight(716_fx);
    const auto upperLeft = run.Extreme(-150);
    const auto stroke = Between(lowExit, upperLeft);
    if (stroke && BoxWidth(stroke) > run.Width() * 512_fx) {
        run.PushRatio(stroke.ConcavityDepth(120, Bend::Right), run.PenWidth());
        run.PushRatio(stroke.ConcavityDepth(1, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// Two separate pieces, the upper one taller and wholly above the base line, are the first reading. Otherwise their
// heights against each other, the lower one's level and dents, and its breadth across its diameter, where a narrow
// lower piece under a broad upper one is the second reading; then how far the bottom piece lies from the right
// corners.
void RuleB322(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom) && run.CountContours(0_fx) == 2) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(bottom);
        const CPlace bottomPlace = bottom;
        if (ContourHeight(upper) > ContourHeight(lower) && Pixels(run.BaseRow() - bottomPlace.Y()) > 0_fx)
            return run.FirstWins();
        run.PushRatio(ContourHeight(upper), ContourHeight(lower));
        run.PushRatio(Pixels(bottomPlace.Y() - run.BaseRow()), ContourHeight(lower));
        run.PushRatio(lower.HullDeviation(614_fx), ContourWidth(lower));

        const CImageSegment upperDiameter = upper.ContourDiameter();
        const CImageSegment lowerDiameter = lower.ContourDiameter();
        const CFixedNumber upperLength = upperDiameter.LengthFixed();
        const CFixedNumber lowerLength = lowerDiameter.LengthFixed();
        // Never false for lowerLength: a piece over two rows high has pixels two rows apart, and its longest chord is
        // no shorter.
        if (ContourHeight(lower) > 2_px && upperLength > 1_px && lowerLength > 1_px) {
            const int upperAcross = NormalizeAngle(upperDiameter.Direction() + 90);
            const int lowerAcross = NormalizeAngle(lowerDiameter.Direction() + 90);
            if (lower.ExtentAlong(lowerAcross) + 1_px < (lowerLength + 1_px) * 512_fx &&
                upper.ExtentAlong(upperAcross) + 1_px > (upperLength + 1_px) * 819_fx)
                return run.SecondWins();
            run.PushRatio(lower.ExtentAlong(lowerAcross) + 1_px, lowerLength + 1_px);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(4);
    }
    run.PushPair({RasterDistance, ContourDistance, OmnifontPairScore, RasterWeight, ContourWeight});
    const auto bottomPiece = run.ContourAt(90);
    run.PushRatio(bottomPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.Width());
    run.PushRatio(bottomPiece.DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.Width());
}

// The aspect ratio, before and after the weights.
void RuleB323(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
    run.PushRatio(run.Height(), run.Width());
}

// The number of holes in the top piece.
void RuleB325(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.ContourAt(-90).HoleCount(1536_fx));
}

// Slots 308, 309, 312, 314, 316, 317, 318, 319, 320 and 324 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {308, RuleA979, 12},
    {309, RuleA982, 7},
    {310, RuleB310, 4},
    {311, {OmnifontPairScore, OmnifontDistance, RasterDistance}},
    {312, RuleA987, 8},
    {313, RuleB313, 8},
    {314, RuleA991, CFeatureCount(9).But(Font::Italic, 8)},
    {315, RuleB315, 14},
    {316, RuleA1001, 5},
    {317, RuleA1002, 0},
    {318, RuleA1003, CFeatureCount(0).But(Font::Bold, 4), Sight::Blind},
    {319, RuleA1004, 6},
    {320, RuleA1005, 6},
    {321, Weights},  // the block of slot 263
    {322, RuleB322, 11},
    {323, RuleB323, 6},
    {324, RuleA1013, 6},
    {325, RuleB325, 8},
};

extern constexpr CDiffTable RulesB0308To0325 = Rows;

}  // namespace Draveth::Rules
