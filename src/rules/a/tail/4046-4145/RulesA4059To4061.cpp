#include <optional>

#include "rules/a/differential/4029-4045/LeftStroke.h"
#include "rules/a/tail/4046-4145/RulesA4055To4058.h"
#include "rules/kit/UnitSlot.h"

// Merges with a left stroke and a piece or an arch at the upper right: two pieces met at two thirds of the height, the
// arch across the upper part, and the bridge from the left stroke to the stroke at the right.

namespace Draveth::Rules {

bool RuleA4060(CCalligraphAnalyzerContext& context);

namespace {

/// The arch across the upper part: flat or shallow below a notch left of the middle, or a short hook at its right
/// below a small top piece. None when the bridge from the left stroke decides.
std::optional<bool> UpperArch(const CRuleRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 307_fx), -110);
    const CContourPixel upperBottom = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 77);
    const CSingleContourPart arch = Between(leftTop, upperBottom);
    if (!arch)
        return std::nullopt;
    if (RuleA4060(run.Context()))
        return true;
    const CContourPixel archTop = arch.ExtremePixel(-70);
    CContourPixel notch = arch.ConcavityPixel(90, Bend::Left);
    if (!notch)
        notch = run.Extreme(-110);
    const CSingleContourPart archRight = Between(notch, upperBottom);
    bool isArch = false;
    if (archRight) {
        const int middleColumn = rect.Center().X();
        if (Pixels(middleColumn - CPlace(notch).X()) >= 1024_fx &&
            arch.ConcavityDepth(90, Bend::Left) < 307_fx * run.Height() &&
            Pixels(CPlace(leftTop).Y() - CPlace(archTop).Y()) < Max(2048_fx, 716_fx * pen) &&
            Pixels(CPlace(upperBottom).X() - CPlace(archTop).X()) > Max(2048_fx, 89_fx * run.Width()))
            isArch = true;
    }
    if (isArch) {
        const CFixedNumber hullDent = archRight.HullDeviation(Bend::Right, -1024_fx);
        if (hullDent < 1024_fx)
            return false;
        if (hullDent < 307_fx * pen && archRight.ConcavityDepth(90, Bend::Left) == 0_fx)
            return false;
        if (run.IsItalic() && Pixels(CPlace(upperBottom).X() - CPlace(archTop).X()) > Max(pen, 3072_fx) &&
            run.Width() > 5 * pen)
            return false;
    }
    const CContourPixel top = run.Extreme(-77);
    const CConnectedContour topPiece = ContourOf(top);
    if (archRight && ContourHeight(topPiece) < 215_fx * run.Height() &&
        Pixels(archRight.BoundingRect().top - topPiece.BoundingRect().bottom) >= 1024_fx &&
        archRight.HullDeviation(Bend::Right, -1024_fx) < 1024_fx &&
        Pixels(CPlace(upperBottom).X() - topPiece.BoundingRect().right) > 1024_fx)
        return false;
    return std::nullopt;
}

}  // namespace

// A small separate piece at the upper right, lower than three tenths of the image.
bool RuleA4060(CCalligraphAnalyzerContext& context) {
    return HasSmallUpperRightPiece(CRuleRun(context), 307_fx);
}

// Whether the character is one letter: false for a left stroke joined to a piece or an arch at its upper right.
bool RuleA4061(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CImageRect rect = run.ImageRect();
    const CContourPixel leftmost = run.Extreme(180);
    const CContourPixel upperLowRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 563_fx), 70);
    const CContourPixel leftStrokeExit = run.Exit(rect.LeftSide().PointAt(665_fx), 0);
    const CContourPixel rightStrokeExit = run.Exit(rect.RightSide().PointAt(665_fx), 180);
    // Never false for the exit from the right: the ray from the left left ink on this row, so the one from the right
    // meets that ink and leaves it inside the paper round the frame.
    if (!leftmost.SameContour(upperLowRight) && leftStrokeExit && rightStrokeExit) {
        const CConnectedContour leftPiece = ContourOf(leftmost);
        const CConnectedContour upperPiece = ContourOf(upperLowRight);
        const CContourPixel leftPieceTop = leftPiece.ExtremePixel(-110);
        const CSingleContourPart leftSide = Between(leftPieceTop, leftStrokeExit);
        const CContourPixel upperPieceTop = upperPiece.ExtremePixel(-70);
        const CSingleContourPart rightSide = Between(rightStrokeExit, upperPieceTop);
        const CPlace leftExit = leftStrokeExit;
        const CPlace rightExit = rightStrokeExit;
        const CFixedNumber gap = Pixels(rightExit.X() - leftExit.X());
        if (!(gap > Max(run.PenWidth(), 3072_fx)))
            return true;
        if (!leftSide)
            return true;
        if (!rightSide)
            return true;
        const CPlace leftSideRight = leftSide.ExtremePixel(0);
        if (!(Pixels(leftSideRight.X() - CPlace(leftStrokeExit).X()) < 215_fx * run.Width()))
            return true;
        const CFixedNumber rightBay = rightSide.ConcavityDepth(180, Bend::Right);
        if (!(leftSide.ConcavityDepth(0, Bend::Right) < 716_fx * rightBay))
            return true;
        if (!(Pixels(rightSide.BoundingRect().left - leftSide.BoundingRect().right) + 1024_fx < 358_fx * gap))
            return true;
        if (!(rightSide.ConcavityDepth(90, Bend::Left) <= 1024_fx))
            return true;
        return RuleA4060(context);
    }
    if (const std::optional<bool> answer = UpperArch(run))
        return *answer;
    return BridgeFromLeftStrokeReadsSecond(run);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {4059, EmptyUnitEntry},
    {4060, RuleA4060, UnitPlace::Inside},
    {4061, RuleA4061, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesA4059To4061 = Rows;

}  // namespace Draveth::Rules
