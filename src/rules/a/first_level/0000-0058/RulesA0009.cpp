// A rounded hook that falls to the left onto a flat foot: a bay in the left side above, and one in the right below.

#include "rules/a/first_level/0000-0058/HookedDigit.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate = {
    .minHeightToWidth = 808_fx,
    .minWidthToHeight = 307_fx,
    .maxLift = 307_fx,
    .maxDescent = 307_fx,
    .minHeight = 788_fx,
    .maxHeight = 2355_fx,
    .maxPenWidth = 440_fx,
};

/// The outer edge of the hook and the diagonal.
struct CBack {
    CSingleContourPart whole;  ///< from the tip of the hook to the bottom of the bay above the foot
    CSingleContourPart crown;  ///< its top, from the upper left to the right
};

CHookedOutline FindOutline(const CImageView& work) {
    const auto contour = work.ContourAt(-70);
    const auto upperTurn = UpperTurn(contour, 43);
    const auto lowerTurn = TurnNear(contour, 70, contour.BoundingRect().SubRect(512_fx, 0_fx, 1024_fx, 1024_fx), 43);
    // Never true for the lower turn alone: it is sought along the same whole contour with the same heading as the
    // upper one, and which pixels run that way does not depend on where the search starts.
    if (!upperTurn || !lowerTurn)
        return {};

    CHookedOutline outline = DivideOutline(contour, upperTurn, lowerTurn);
    if (const auto& across = outline.acrossLowerTurn)
        outline.foot = Between(outline.rightMiddle.NearestPixel(across.Point()), across);
    return outline;
}

CDecision TestBays(const CFirstLevelRun& run, const CHookedOutline& outline) {
    if (outline.rightSide.ConcavityDepth(180, Bend::Left) < 215_fx * outline.Width())
        return DontKnow();
    if (outline.leftSide.ConcavityDepth(0, Bend::Left) < 307_fx * outline.Width())
        return DontKnow();
    if (outline.leftSide.ConcavityDepth(180, Bend::Right) > 133_fx * outline.Width())
        return DontKnow();
    if (FromTop(outline.Box(), outline.leftSide.ExtremePixel(11)) > 563_fx * outline.Height())
        return DontKnow();
    if (outline.foot.ConcavityDepth(-90, Bend::Left) > 215_fx * outline.Height())
        return DontKnow();
    if (MeasureAroundExtremePixel(outline.head, -170) < Max(run.PenWidth(), 307_fx * run.Width()))
        return DontKnow();
    if (MeasureAroundExtremePixel(outline.foot, 10) < Max(716_fx * run.PenWidth(), 307_fx * run.Width()))
        return DontKnow();
    return GoOn;
}

/// The top is an arch, not a bar that ends in a corner, and the foot is wide.
CDecision TestArch(const CFirstLevelRun& run, const CHookedOutline& outline, const CBack& back) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = outline.Width();
    const CFixedNumber height = outline.Height();
    const CImageRect box = outline.Box();
    const CImageRect backBox = back.whole.BoundingRect();

    const CFixedNumber rise = MeasureAroundExtremePixel(back.crown, NormalizeAngle(back.crown.Direction() - 90));
    if (rise < Max(665_fx * pen, 102_fx * width) && FromTop(box, back.whole.ExtremePixel(-19)) > pen &&
        FromLeft(box, outline.head.ExtremePixel(-77)) < 307_fx * width)
        return DontKnow();
    if (DeltaX(outline.foot.ExtremePixel(65), outline.foot.ExtremePixel(110)) < 440_fx * width)
        return DontKnow();

    const auto summit = back.whole.ExtremePixelInRect(-90, backBox.SubRect(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (DeltaY(back.whole.ExtremePixel(-10), summit) < Max(102_fx * height, 512_fx * pen) &&
        FromTop(box, back.whole.ExtremePixel(10)) < 215_fx * height)
        return DontKnow();
    if (FromTop(outline.leftSide.BoundingRect(), outline.leftMiddle.ExtremePixel(5)) < 102_fx * height &&
        FromLeft(box, back.whole.ExtremePixel(-110)) < 215_fx * width)
        return DontKnow();
    if (FromTop(backBox, outline.leftMiddle.ExtremePixel(15)) < 215_fx * height &&
        FromTop(backBox, back.whole.ExtremePixel(-165)) < 133_fx * height &&
        FromTop(backBox, back.whole.ExtremePixel(15)) < 2150_fx * pen)
        return DontKnow();
    if (FromRight(backBox, back.whole.ExtremePixel(-75)) < 1_px)
        return DontKnow();
    return GoOn;
}

/// The shape is no zigzag: a level bar that reaches out to the line of a straight diagonal, with like serifs or none.
CDecision TestNotZigzag(const CFirstLevelRun& run, const CImageView& work, const CHookedOutline& outline,
                        const CBack& back, const CSingleContourPart& diagonalRight) {
    const auto diagonalLeft = BetweenExtremes(outline.leftSide, 165, -35);
    const CImageLine bar = back.crown.HorizontalTangent(215_fx);
    const bool hasBarAndDiagonal =
        diagonalLeft && diagonalRight && bar.IsDefined() &&
        diagonalRight.HullDeviation(Bend::Left) < Max(1331_fx * run.LineScale(), 440_fx * run.PenWidth()) &&
        FromTop(outline.Box(), diagonalRight.FirstPoint()) < 140_fx * outline.Height() &&
        outline.head.ConcavityDepth(0, Bend::Right) < 102_fx * outline.Width();
    if (!hasBarAndDiagonal)
        return GoOn;

    const CImagePoint margin = LineIntersection(run, bar, CImageLine::FromSegment(run.ImageRect().RightSide()));
    const CImagePoint corner = LineIntersection(run, bar, diagonalLeft.FittedLine());
    // Never true, `!margin.IsDefined()`: the bar is level and the image's right side upright, so the two always cross.
    if (!margin.IsDefined() || !corner.IsDefined())
        return DontKnow();

    const auto barEnd = work.Hit(margin, 180);
    const CFixedNumber headSerif = outline.head.ConcavityDepth(90, Bend::Right);
    const CFixedNumber footSerif = outline.foot.ConcavityDepth(-90, Bend::Right);
    const CFixedNumber slight = 89_fx * outline.Height();
    if (barEnd && DeltaX(corner, barEnd) < 102_fx * outline.Width() && (headSerif <= slight || footSerif > 1_px) &&
        (footSerif <= slight || Abs(footSerif - headSerif) < 563_fx * Max(footSerif, headSerif)))
        return DontKnow();
    return GoOn;
}

/// The foot is low, and square at its left end.
CDecision TestFoot(const CHookedOutline& outline) {
    const auto& foot = outline.foot;
    const CImageRect box = foot.BoundingRect();
    const CFixedNumber heelHeight = FromBottom(box, foot.ExtremePixel(-165));
    if (FromLeft(box, foot.ExtremePixel(110)) > 133_fx * outline.Width() &&
        FromBottom(box, foot.ExtremePixel(165)) > 112_fx * outline.Height() && heelHeight > 215_fx * outline.Height())
        return DontKnow();
    const auto dip = outline.rightMiddle.ConcavityPixel(90, Bend::Left);
    if (dip && heelHeight > 307_fx * outline.Height() && DeltaY(dip, foot.ExtremePixel(170)) >= 0_px)
        return DontKnow();
    return GoOn;
}

/// Whether a back that is not convex is at least long and falls into a deep bay.
bool FallsIntoDeepBay(const CFirstLevelRun& run, const CHookedOutline& outline) {
    const CFixedNumber width = outline.Width();
    if (outline.rightMiddle.ConcavityDepth(180, Bend::Left) <= 307_fx * width)
        return false;
    const auto stroke = Between(outline.head.ExtremePixel(100), outline.rightMiddle.ConcavityPixel(-165, Bend::Left));
    return stroke && Pixels(stroke.Length()) > 1536_fx * width &&
           FromTop(stroke.BoundingRect(), stroke.LastPoint()) > 440_fx * outline.Height() &&
           stroke.HullDeviation(Bend::Right, 71_fx * width) < Max(run.PenWidth(), 788_fx * width);
}

bool HasDentedShoulder(const CFirstLevelRun& run, const CImageView& work, const CHookedOutline& outline) {
    const auto shoulder = Between(work.Hit(run.RayFromTop(440_fx)), work.Hit(run.RayFromRight(440_fx)));
    return shoulder && shoulder.HullDeviation(Bend::Right) > 102_fx * outline.Width();
}

CDecision JudgeBack(CFirstLevelRun& run, const CImageView& work, const CHookedOutline& outline) {
    const auto bay = outline.rightSide.ConcavityPixel(180, Bend::Left);
    // Never true, `!bay`: TestBays let through only a right side whose bay is a fifth of the width deep or more, and a
    // bay of some depth has its deepest pixel.
    if (!bay || FromBottom(outline.Box(), bay) > 358_fx * outline.Height())
        return DontKnow();
    const auto whole = Between(outline.head.ExtremePixel(120), bay);
    if (!whole)
        return DontKnow();
    const CBack back = {whole, BetweenExtremes(whole, -110, 10)};
    if (!back.crown)
        return DontKnow();
    if (const CDecision end = TestArch(run, outline, back))
        return end;

    const auto diagonalRight = BetweenExtremes(outline.rightMiddle, -15, 155);
    if (const CDecision end = TestNotZigzag(run, work, outline, back, diagonalRight))
        return end;
    if (diagonalRight && diagonalRight.ConcavityDepth(-90, Bend::Left) > 51_fx * outline.Height())
        return DontKnow();
    if (Pixels(back.whole.ConcavityOpening(90, Bend::Left)) > 378_fx * outline.Width())
        return DontKnow();
    if (const CDecision end = TestFoot(outline))
        return end;

    if (back.whole.HullDeviation(Bend::Right, 102_fx * run.Width()) < 71_fx * outline.Height())
        return Approved();
    if (!FallsIntoDeepBay(run, outline))
        return DontKnow();
    if (HasDentedShoulder(run, work, outline))
        run.AddProbable("Z"_grapheme, 70);
    return Approved();
}

}  // namespace

CDecision RuleA009(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    if (run.ContourAt(-30).HoleCount(PinholeSize(run)) > 1)
        return DontKnow();

    CImageView work = run;
    if (const auto hook = FindLooseHook(run, work))
        JoinHook(run, work, *hook, 102_fx);
    CutTopSerif(run, work, -81);
    if (const CDecision end = TestOnePiece(run, work))
        return end;

    const CHookedOutline outline = FindOutline(work);
    if (!outline.IsComplete())
        return DontKnow();
    if (const CDecision end = TestBays(run, outline))
        return end;
    return JudgeBack(run, work, outline);
}

}  // namespace Draveth::Rules
