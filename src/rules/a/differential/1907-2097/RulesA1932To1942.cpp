#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The stretch across the waist between where rays from both sides leave the ink two thirds down, and the right side
/// between the top's right end and the upper right corner.
struct CWaistAndRightSide {
    CSingleContourPart waist;
    CContourPixel topRight;
    CContourPixel upperRight;
    CSingleContourPart rightSide;
};

CWaistAndRightSide FindWaistAndRightSide(const CDiffRun& run) {
    const auto fromLeft = run.ExitFromLeft(665_fx);
    const auto fromRight = run.ExitFromRight(665_fx);
    const auto waist = Between(fromRight, fromLeft);
    const auto topRight = run.Extreme(run.Columns(512_fx, 1024_fx), -70);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 716_fx), 70);
    return {waist, topRight, upperRight, Between(topRight, upperRight)};
}

/// Whether the top and a pixel at the right lie on different pieces, and the dent of the stretch between them.
void PushPiecesAndDent(CDiffRun& run, const CContourPixel& top, const CContourPixel& right, CFixedNumber unit) {
    run.PushFlag(!top.SameContour(right));
    if (const auto rightSide = Between(top, right))
        run.PushRatio(rightSide.HullDeviation(Bend::Right), unit);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

}  // namespace

// Whether the top and the low left corner lie on different pieces, and a bay in the left side between them.
void RuleA1933(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), -170);
    run.PushFlag(!topLeft.SameContour(lowerLeft));
    if (const auto leftSide = Between(topLeft, lowerLeft))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The number of pieces, where the top begins, the dent of a narrow upper right side, how far the waist lies below the
// top's right end, and how far the right side reaches beyond that end.
void RuleA1934(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-105)), run.Width());
    const CWaistAndRightSide parts = FindWaistAndRightSide(run);
    if (parts.rightSide && BoxWidth(parts.rightSide) < 512_fx * run.Width())
        run.PushRatio(parts.rightSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (parts.waist && BoxHeight(parts.waist) < 665_fx * run.Height())
        run.PushRatio(DeltaY(parts.waist.BoundingRect().TopLeft(), parts.topRight), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(parts.upperRight, parts.topRight), run.Width());
}

// How much farther the top's left end lies from the left than its right end from the right, and the top's span in pens.
void RuleA1935(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto topLeft = run.Extreme(-100);
    const auto topRight = run.Extreme(-77);
    run.PushRatio(FromLeft(run.ImageRect(), topLeft) - FromRight(run.ImageRect(), topRight), run.Width());
    run.PushRatio(DeltaX(topRight, topLeft), run.PenWidth());
}

// The measures of the rule before last, with the top's left end sought upright, and the waist and the dent taken
// together.
void RuleA1936(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    const CWaistAndRightSide parts = FindWaistAndRightSide(run);
    if (parts.rightSide && BoxWidth(parts.rightSide) < 512_fx * run.Width() && parts.waist &&
        BoxHeight(parts.waist) < 665_fx * run.Height()) {
        run.PushRatio(DeltaY(parts.waist.BoundingRect().TopLeft(), parts.topRight), run.Height());
        run.PushRatio(parts.rightSide.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaX(parts.upperRight, parts.topRight), run.Width());
}

// A tip in the upper left outline.
void RuleA1937(CDiffRun& run) {
    run.PushPair(OmnifontAndContourDistancesThenOwnWeights);
    const auto topLeft = run.Extreme(run.Columns(0_fx, 256_fx), -70);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 716_fx), 130);
    if (const auto leftSide = Between(upperLeft, topLeft))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The depth and opening of a shallow bay in the left side, in pens.
void RuleA1938(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = Between(run.Extreme(165), run.Extreme(-165));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) < 215_fx * run.Width()) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// Whether the top and the lower right of the top half lie on different pieces, and the dent between them in pens.
void RuleA1939(CDiffRun& run) {
    const auto top = run.Extreme(-60);
    PushPiecesAndDent(run, top, run.Extreme(run.TopHalf(), 80), run.PenWidth());
}

// The same, the dent against the width.
void RuleA1940(CDiffRun& run) {
    const auto top = run.Extreme(-60);
    PushPiecesAndDent(run, top, run.Extreme(run.TopHalf(), 80), run.Width() - 1_px);
}

// A bay in the left side.
void RuleA1941(CDiffRun& run) {
    run.PushPair(OmnifontAndContourDistancesThenOwnWeights);
    if (const auto leftSide = Between(run.Extreme(170), run.Extreme(-170)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the top and the lower right lie on different pieces, and the dent between them against the width.
void RuleA1942(CDiffRun& run) {
    const auto top = run.Extreme(-60);
    PushPiecesAndDent(run, top, run.Extreme(80), run.Width() - 1_px);
}

constexpr CDiffSlot Rows[] = {
    {1932, Weights},       {1933, RuleA1933, 6}, {1934, RuleA1934, 12}, {1935, RuleA1935, 9},
    {1936, RuleA1936, 12}, {1937, RuleA1937, 8}, {1938, RuleA1938, 9},  {1939, RuleA1939, 6},
    {1940, RuleA1940, 6},  {1941, RuleA1941, 8}, {1942, RuleA1942, 6},
};
extern constexpr CDiffTable RulesA1932To1942 = Rows;

}  // namespace Draveth::Rules
