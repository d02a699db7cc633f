#include "rules/kit/RuleRun.h"
#include "rules/kit/UnitSlot.h"

// A small slanted mark such as a comma: the piece at the upper left, its size in the line's units, the slant of its
// longest chord, the bulge and bays of its two sides, and its thickness across the chord.

namespace Draveth::Rules {

// Whether the piece at the upper left is a slanted mark: tall for its width, bulging, or long across its thickness.
bool RuleA4047(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CContourPixel upperLeft = run.Extreme(-135);
    const CContourPixel lowerLeft = run.Extreme(135);
    const CConnectedContour mark = ContourOf(upperLeft);
    const CConnectedContour lowerPiece = ContourOf(lowerLeft);
    if (!upperLeft.SameContour(lowerLeft)) {
        const CFixedNumber product = 204_fx * ContourHeight(mark);
        const CFixedNumber bound = 2048_fx > product ? 2048_fx : product;
        if (ContourHeight(lowerPiece) >= bound)
            return false;
    }
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    const CSingleContourPart rightSide = Between(upperLeft, lowerLeft);
    const CFixedNumber unit = run.LineScale();
    const CFixedNumber height = ContourHeight(mark) / unit;
    const CFixedNumber width = ContourWidth(mark) / unit;
    const CImageSegment chord = mark.ContourDiameter();
    const CFixedNumber length = chord.LengthFixed();
    const CImageRect rect = run.ImageRect();
    if (run.IsItalic() && length > 1024_fx && Pixels(rect.bottom - rect.top) - 1024_fx > 307_fx * run.LetterHeight() &&
        Pixels(rect.bottom - rect.top) > 1382_fx * Pixels(rect.right - rect.left)) {
        const int slant = chord.OrientAlong(-45).Direction();
        // Never false: a segment's direction is always an angle; on a single point its check fails instead.
        if (slant != UndefinedDirection && AngleInSector(slant, -90, -30)) {
            const int middleColumn = (rect.left + rect.right) / 2;
            const int middleRow = (rect.top + rect.bottom) / 2;
            Check(static_cast<int16_t>(middleColumn) != CImagePoint::UndefinedX);
            if (Abs(Pixels(middleRow - run.BaseRow())) <= 1024_fx)
                return true;
        }
    }
    if (leftSide) {
        const auto sag = [&] { return leftSide.ChordDeviationPos() / unit; };
        if (sag() > 2048_fx)
            return true;
        if (sag() >= 1024_fx && height >= 1331_fx * width && height >= 12288_fx)
            return true;
        if (sag() >= 1024_fx && height >= 1536_fx * width && height >= 8192_fx)
            return true;
    }
    // Never false for rightSide: the stretch back between the same two pixels is defined just when leftSide is.
    if (leftSide && rightSide && leftSide.ConcavityDepth(0, Bend::Left) >= 1024_fx &&
        Pixels(leftSide.ConcavityOpening(0, Bend::Left)) > 1024_fx &&
        // Never false: a bay's depth is never below nothing.
        rightSide.ConcavityDepth(180, Bend::Left) >= 0_fx && height >= 1228_fx * width && height >= 6144_fx)
        return true;
    if (height >= 1536_fx * width && height >= 12288_fx)
        return true;
    if (height > 2 * width)
        return true;
    if (height >= 3072_fx) {
        // Never true: a mark three units high and one wide is more than twice as high as wide, settled above.
        if (width == 1024_fx)
            return true;
        if (height == 3072_fx && (width == 2048_fx || width == 3072_fx) && run.InkDensity() <= 512_fx)
            return true;
    }
    if (length <= 0_fx)
        return false;
    if (chord.AbsDeltaYFixed() <= chord.AbsDeltaXFixed())
        return false;
    const auto thickness = [&] { return mark.ExtentAlong(NormalizeAngle(chord.Direction() + 90)); };
    if (length + 1024_fx > 2 * (thickness() + 1024_fx))
        return true;
    if (height <= 12288_fx)
        return false;
    return length + 1024_fx > 1740_fx * (thickness() + 1024_fx);
}

// The unit's second way into the predicate.
bool RuleA4046(CCalligraphAnalyzerContext& context) {
    return RuleA4047(context);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4046, RuleA4046},
    {4047, RuleA4047, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesA4046To4047 = Rows;

}  // namespace Draveth::Rules
