#include "rules/a/differential/4029-4045/TwoStems.h"
#include "rules/kit/UnitSlot.h"

// Merges that look like a U: a cup, or two stems that touch. A few shapes of their own are refused first; then the
// decision of the cup against two stems answers.

namespace Draveth::Rules {

// Whether the character is a cup rather than a merge: not a deep narrow bay between the upper corners, nor strokes at
// two thirds of the height with bays toward the left; then the cup's own decision.
bool RuleA4067(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber height = Pixels(rect.bottom - rect.top);
    const CFixedNumber width = Pixels(rect.right - rect.left);
    const CFixedNumber pen = run.PenWidth();

    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx), -70);
    const CContourPixel rightTop = run.Extreme(rect.SubRect(583_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const CSingleContourPart between = Between(leftTop, rightTop);
    if (between && Pixels(between.BoundingRect().Height()) > 716_fx * height &&
        between.Length() < 3 * (rect.bottom - rect.top)) {
        const CPlace left = leftTop;
        const CPlace right = rightTop;
        if (Abs(Pixels(right.Y() - left.Y())) < 215_fx * height) {
            const CImageRect lowerPart = between.BoundingRect().SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
            const CPlace lowerLeft = between.ExtremePixelInRect(-120, lowerPart);
            const CPlace lowerRight = between.ExtremePixelInRect(-65, lowerPart);
            const CPlace leftAgain = leftTop;
            const CPlace rightAgain = rightTop;
            if (Pixels(rightAgain.X() - leftAgain.X()) - Pixels(lowerRight.X() - lowerLeft.X()) > 337_fx * width)
                return false;
        }
    }

    const CContourPixel upperLeft = run.Extreme(-135);
    const CContourPixel upperRight = run.Extreme(-45);
    if (upperLeft.SameContour(upperRight))
        return JoinedStemsReadFirst(run);

    const CImagePoint leftOrigin = rect.PointAtFraction(0_fx, 665_fx);
    const CContourPixel leftEntry = run.Hit(leftOrigin, 0);
    const CContourPixel leftExit = run.Exit(leftOrigin, 0);
    const CSingleContourPart leftStroke = Between(leftExit, leftEntry);
    const CImagePoint rightOrigin = rect.PointAtFraction(1024_fx, 665_fx);
    const CContourPixel rightExit = run.Exit(rightOrigin, 180);
    const CContourPixel rightEntry = run.Hit(rightOrigin, 180);
    const CSingleContourPart rightStrokeOuter = Between(rightEntry, rightExit);
    const CSingleContourPart rightStrokeInner = Between(rightExit, rightEntry);
    const CFixedNumber widthShare = width / 25600_fx;
    const CFixedNumber leastDepth = widthShare < 1024_fx ? 1024_fx : widthShare;
    // Never false for the inner stretch: the one back between the same two pixels is defined just when the outer is.
    if (leftStroke && rightStrokeOuter && rightStrokeInner && !leftStroke.Overlaps(rightStrokeOuter) &&
        leftStroke.DistanceTo(rightStrokeOuter).LengthFixed() > pen &&
        leftStroke.ConcavityDepth(180, Bend::Right) >= leastDepth &&
        rightStrokeInner.ConcavityDepth(180, Bend::Right) >= leastDepth &&
        Pixels(rect.bottom - 1 - CPlace(leftStroke.ExtremePixel(150)).Y()) < 768_fx * pen &&
        Pixels(CPlace(rightStrokeInner.ExtremePixel(-150)).Y() - (rect.top + 1)) > pen)
        return false;

    if (leftStroke && Pixels(rect.bottom - 1 - CPlace(leftStroke.ExtremePixel(150)).Y()) < 307_fx * pen &&
        Pixels(leftStroke.ConcavityOpening(180, Bend::Right)) < 215_fx * height &&
        Pixels(CPlace(leftStroke.ExtremePixel(105)).X() - (rect.left + 1)) < 512_fx * pen) {
        const CFixedNumber bay = leftStroke.ConcavityDepth(180, Bend::Right);
        if (bay > 102_fx * width && bay > 665_fx * pen)
            return false;
    }

    return SeparateStemsReadFirst(run, upperLeft, upperRight, false);
}

// The predicate's answer, without marking anything.
bool RuleA4063(CCalligraphAnalyzerContext& context) {
    return RuleA4067(context);
}

// Marks a character that the predicate does not take for a cup.
void RuleA4066(CCalligraphAnalyzerContext& context) {
    if (!RuleA4067(context))
        CRuleRun(context).MarkSelected();
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4062, EmptyUnitEntry}, {4063, RuleA4063, UnitPlace::Inside},
    {4064, EmptyUnitEntry}, {4065, RuleA4063, UnitPlace::Inside},
    {4066, RuleA4066},      {4067, RuleA4067, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesA4062To4067 = Rows;

}  // namespace Draveth::Rules
