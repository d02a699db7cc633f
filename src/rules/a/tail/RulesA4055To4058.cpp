#include "rules/a/tail/RulesA4055To4058.h"

#include "rules/kit/UnitSlot.h"

// Merges with an arch or a separate mark at the upper right: the small piece there, and arches between the upper
// corners.

namespace Draveth::Rules {

bool HasSmallUpperRightPiece(const CRuleRun& run, CFixedNumber heightShare) {
    const CImageRect rect = run.ImageRect();
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx), -90);
    const CContourPixel top = run.Extreme(-70);
    const CConnectedContour piece = ContourOf(top);
    if (!piece)
        return false;
    if (ContourHeight(piece) >= heightShare * run.Height())
        return false;
    if (ContourWidth(piece) >= 563_fx * run.Width())
        return false;
    const int middleColumn = rect.Center().X();
    const int pieceColumn = piece.BoundingRect().Center().X();
    if (!(Pixels(pieceColumn - middleColumn) > 512_fx * run.PenWidth()))
        return false;
    const CFixedNumber leastRise = Max(512_fx * run.PenWidth(), 1024_fx);
    const CImagePoint pieceMiddle = piece.BoundingRect().Center();
    return Pixels(CPlace(leftTop).Y() - pieceMiddle.Y()) > leastRise;
}

// A small separate piece at the upper right, lower than a third of the image.
bool RuleA4056(CCalligraphAnalyzerContext& context) {
    return HasSmallUpperRightPiece(CRuleRun(context), 337_fx);
}

// A wide bowed arch from a low upper left to the upper right, or a narrow tall concave stretch below the upper right
// on a piece of its own.
bool RuleA4057(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 215_fx, 1024_fx), -110);
    const CContourPixel rightTop = run.Extreme(rect.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const CSingleContourPart arch = Between(leftTop, rightTop);
    const bool isLowBowedArch =
        arch && Pixels(CPlace(leftTop).Y() - CPlace(rightTop).Y()) > 153_fx * height &&
        Pixels(arch.BoundingRect().Width()) > 604_fx * width && arch.ChordDeviationPos() > 512_fx * pen &&
        Pixels(CPlace(arch.ExtremePixel(50)).X() - (rect.left + 1)) > 542_fx * (width - 1024_fx);
    const CContourPixel rightExit = run.Exit(rect.RightSide().PointAt(440_fx), 180);
    const CSingleContourPart rightStretch = Between(rightExit, rightTop);
    const bool isConcaveRightPiece =
        !leftTop.SameContour(rightTop) && rightStretch &&
        Pixels(rightStretch.BoundingRect().Width()) < 440_fx * width &&
        Pixels(rightStretch.BoundingRect().Height()) > 307_fx * height &&
        Pixels(CPlace(leftTop).Y() - CPlace(rightTop).Y()) > 174_fx * height &&
        rightStretch.ConcavityDepth(0, Bend::Left) > 307_fx * pen;
    return isLowBowedArch || isConcaveRightPiece;
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4055, EmptyUnitEntry},
    {4056, RuleA4056, UnitPlace::Inside},
    {4057, RuleA4057, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable SlotsA4055To4058 = Rows;

}  // namespace Draveth::Rules
