#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA817, RuleA903, RuleA905, RuleA914, RuleA915, RuleA918, RuleA921, RuleA922, RuleA931, RuleA932, RuleA936,
    RuleA942;

// The gap between the left side and a separate piece over the bottom and where it lies; a deep notch in the top of
// that piece is the second reading. Then whether a ray up from the bottom stays in one piece.
void RuleB273(CDiffRun& run) {
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    const auto top = run.Extreme(-100);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    const bool isSeparate = entry && exit && !entry.SameContour(exit);
    const auto leftSide = isSeparate ? Between(entry, top) : CSingleContourPart();
    const auto lower = isSeparate ? Between(exit.Next(1), exit) : CSingleContourPart();
    // Never false for lower: the exit is on a hole's contour, which has ink on both sides of the hole, so more than
    // one pixel, and the next one is another.
    if (isSeparate && leftSide && lower) {
        const CFixedNumber pen = run.PenWidth();
        const CImageSegment gap = leftSide.DistanceTo(lower);
        run.PushRatio(gap.LengthFixed(), pen);
        const CPlace middle = gap.PointAt(512_fx);
        run.PushRatio(DeltaY(lower.BoundingRect().Center(), middle), pen);
        if (lower.MaxConcavityDepth(90) >= Max(2_px, pen))
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit)
        run.PushFlag(entry.SameContour(exit));
    else
        run.PushUndefined();
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
}

// The upper left corner.
void RuleB276(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto top = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(topLeft, top), run.Height());
    run.PushRatio(DeltaX(top, topLeft), run.Width());
    run.PushPair(RasterFirstThenWeights);
}

// Each reading's weights and the distances; then the width of a flat top, a bay in the upper left with the bulge and
// the direction of that stretch, the gap down to a low stroke under the top, how far the top lies from the left, and
// the dents of the upper left.
void RuleB277(CDiffRun& run) {
    run.PushPair(CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight,
                            SecondContourWeight, FirstRasterWeight, SecondRasterWeight} +
                 Distances);
    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 204_fx);
    const auto topLeft = run.Extreme(topBand, -95);
    const auto topRight = run.Extreme(topBand, -85);
    if (Between(topLeft, topRight))
        run.PushRatio(Distance(topLeft, topRight), run.Width());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), -150);
    if (const auto shoulder = Between(upperLeft, topLeft)) {
        run.PushRatio(shoulder.ConcavityDepth(40, Bend::Left), run.PenWidth());
        run.PushRatio(shoulder.ChordDeviationNeg(), Max(Pixels(shoulder.Length()), 1_px));
        run.PushCount(Direction(upperLeft, topLeft));
    } else {
        run.PushUndefined(3);
    }
    const auto underTop = run.ExitFromTop(563_fx);
    const auto lowStroke = underTop ? run.Hit(underTop, 90) : CContourPixel();
    if (underTop && lowStroke && FromBottom(rect, lowStroke) > 512_fx * run.Height())
        run.PushRatio(DeltaY(lowStroke, underTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(rect, run.Extreme(-91)), run.Width());
    const auto topEnd = run.Extreme(-75);
    const auto leftEnd = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 512_fx), 150);
    if (const auto upperStretch = Between(leftEnd, topEnd))
        run.PushRatio(upperStretch.HullDeviation(Bend::Right), 1_px);
    else
        run.PushUndefined();
}

// A ray from the upper left that crosses one stroke, over a bottom piece with fewer than two holes, is the first
// reading. Otherwise whether that ray stays in one piece, and how far the bottom lies below the left end.
void RuleB278(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto piece = ContourOf(bottom);
    const auto entry = run.HitFromLeft(256_fx);
    const auto exit = run.ExitFromLeft(256_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit) {
        if (run.RayCrossings(run.RayFromLeft(256_fx)) == 2 && piece.HoleCountAll() < 2)
            return run.FirstWins();
        run.PushFlag(entry.SameContour(exit));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(bottom, run.Extreme(170)), run.Height());
    run.PushPair(Weights);
}

// A small piece at the top right, over a left piece and apart from it, is the second reading. Otherwise the dents of
// the upper left of a single piece, and the number of pieces.
void RuleB284(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto top = run.Extreme(-90);
    const auto left = run.Extreme(180);
    if (!top.SameContour(left)) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(left);
        if (ContourHeight(upper) > 3_px && run.IsLower(upper, 409_fx) &&
            DeltaY(lower.ExtremePixel(-90), upper.ExtremePixel(90)) > 0_fx && run.CountContours(2_px) == 2 &&
            FromLeft(rect, lower.ExtremePixel(-85)) > 460_fx * run.Width() &&
            FromLeft(rect, upper.ExtremePixel(0)) > 512_fx * run.Width() &&
            Width(upper.BoundingRect()) < 819_fx * run.Width())
            return run.SecondWins();
    }
    const auto upperLeft = top.SameContour(left) ? Between(left, top) : CSingleContourPart();
    run.PushNumber(DentRatio(upperLeft, run.PenWidth()));
    run.PushCount(run.CountContours(3_px));
    run.PushPair(ScoreDistancesWeights);
}

// Whether top and bottom are one piece and the heights of two pieces; in one piece the bays of a low stroke from the
// left; the bulge of the top, the upper right corner, and the sag of a tall upper right piece.
void RuleB287(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const int pieces = run.CountContours(1_px);
    if (pieces <= 2)
        run.PushFlag(top.SameContour(bottom));
    else
        run.PushUndefined();
    if (!top.SameContour(bottom) && pieces == 2)
        run.PushRatio(ContourHeight(ContourOf(bottom)), ContourHeight(ContourOf(top)));
    else
        run.PushUndefined();
    if (top.SameContour(bottom)) {
        const auto stroke = Between(run.ExitFromLeft(614_fx), run.HitFromLeft(614_fx));
        if (stroke)
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Left) + stroke.ConcavityDepth(180, Bend::Left),
                          run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto upperStretch = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    if (upperStretch)
        run.PushRatio(upperStretch.ChordDeviationNeg(), BoxWidth(upperStretch) + 1_px);
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width());
    run.PushRatio(DeltaY(topRight, rightTop), run.Width());
    const auto piece = ContourOf(topRight);
    const auto rightSide =
        run.IsTaller(piece, 512_fx) ? Between(topRight, piece.ExtremePixel(80)) : CSingleContourPart();
    run.PushNumber(SagRatio(rightSide, run.Width()));
    run.PushPair(Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance});
}

// Slots 272, 274, 275, 279, 280, 281, 282, 283, 285, 286, 288 and 289 have descriptions of their own, which ask what
// the rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {272, RuleA903, 10}, {273, RuleB273, 10}, {274, RuleA905, 4, Sight::Blind},
    {275, RuleA817, 6},  // also the rule of slot 302
    {276, RuleB276, 9},  {277, RuleB277, 17}, {278, RuleB278, 6},
    {279, RuleA914, 9},  {280, RuleA915, 5},  {281, RuleA918, 6},
    {282, RuleA921, 11}, {283, RuleA922, 11}, {284, RuleB284, 9},
    {285, RuleA931, 5},  {286, RuleA932, 5},  {287, RuleB287, 14},
    {288, RuleA936, 5},  {289, RuleA942, 7},
};

extern constexpr CDiffTable RulesB0272To0289 = Rows;

}  // namespace Draveth::Rules
