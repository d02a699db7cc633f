#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/RuleRun.h"
#include "rules/kit/Strokes.h"
#include "shape/RecognizerImage.h"

namespace Draveth::Rules {

namespace {

// A whole number of degrees brought into [0, 360).
int FullTurn(int degrees) {
    if (degrees < 0)
        return degrees + 360;
    // Not reached: the one caller adds 80 to a fitted direction, which is never above 180.
    if (degrees >= 360)
        return degrees - 360;
    return degrees;
}

}  // namespace

// A one with a flag: the left side from the top down to its leftmost pixel runs down and to the left, the flag stands
// far enough left of the stem and low enough below the top, and the whole is tall enough for its width.
bool PredicateA4129(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CContourPixel top = run.Extreme(-95);
    const CContourPixel bottom = run.Extreme(95);
    const CSingleContourPart leftSide = Between(bottom, top);
    if (!leftSide)
        return false;
    const CContourPixel flagTip = leftSide.ExtremePixel(-179);
    if (flagTip.X() == bottom.X())
        return false;
    Check(top.IsDefined());
    Check(flagTip.IsDefined());
    CFixedNumber reach = DeltaX(top, flagTip);
    CFixedNumber stem = run.PenWidth();
    const CImageRect belowFlag =
        CImageRect::FromPoints(flagTip.Point(), run.ImageRect().PointAtFraction(1024_fx, 1024_fx));
    const CContourPixel stemLeftTop = run.Extreme(belowFlag, -95);
    const CSingleContourPart stemLeft = Between(run.Extreme(95), stemLeftTop);
    if (stemLeft) {
        if (const CImageLine stemLeftTangent = stemLeft.VerticalTangent(512_fx); stemLeftTangent.IsDefined()) {
            reach = Pixels(Abs(stemLeftTangent.origin.x - flagTip.X()));
            const CSingleContourPart stemRight = Between(run.Extreme(-85), run.Extreme(85));
            if (stemRight) {
                if (const CImageLine stemRightTangent = stemRight.VerticalTangent(512_fx); stemRightTangent.IsDefined())
                    stem = Pixels(Abs(stemRightTangent.origin.x - stemLeftTangent.origin.x)) + 1024_fx;
            }
        }
    }
    const CFixedNumber leastStem = Max(stem, 4096_fx);
    if (3 * DeltaY(flagTip, top) < leastStem)
        return false;
    const CContourPixel upperRight = run.Extreme(-55);
    if (Abs(top.X() - upperRight.X()) > Abs(flagTip.X() - top.X()))
        return false;
    if (const CSingleContourPart flag = Between(flagTip, upperRight)) {
        const CImageLine flagTangent = flag.HorizontalTangent(614_fx);
        if (flagTangent.IsDefined() && Pixels(Abs(flagTangent.origin.y - upperRight.Y())) <= run.LineScale())
            return false;
        // Never false: a stretch's fitted direction is always an angle; where none can be fitted its check fails.
        if (const int direction = flag.Direction(); direction != UndefinedDirection) {
            if (FullTurn(direction + 80) > 60)
                return false;
        }
    }
    return 3 * reach > 2 * stem && 5 * reach > 2 * run.RasterWidth() && 8 * reach > run.RasterHeight();
}

// Marks the character when no stroke leaning up to the right runs through its middle, or when its raster is much
// taller or shorter than its ink.
void SelectA4130(CCalligraphAnalyzerContext& context) {
    CRuleRun run(context);
    const CImagePoint middle = run.ImageRect().Center();
    const CImageStick stick =
        FindStick(CImageView(context.TouchImage()), {.direction = -65, .dif = 25, .startPoint = middle});
    if (stick.IsUndefined())
        return run.MarkSelected();
    const CFixedNumber rasterHeight = Pixels(stick.Source()->Descriptor().Rows());
    const CFixedNumber tolerance = run.Height() / 10_px + 1024_fx;
    if (Abs(rasterHeight - run.Height()) > tolerance)
        run.MarkSelected();
}

constexpr CUnitSlot Rows[] = {
    {4128, EmptyUnitEntry},
    {4129, PredicateA4129, UnitPlace::Inside},
    {4130, SelectA4130},
};
extern const CUnitTable RulesA4128To4130 = Rows;

}  // namespace Draveth::Rules
