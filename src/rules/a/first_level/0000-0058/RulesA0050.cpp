// One arc that opens to the right, perhaps with a short upright serif at its upper end.

#include "rules/a/first_level/0000-0058/Capitals.h"

namespace Draveth::Rules {

namespace {

/// How far a stretch sinks from its chord into the ink, in lengths of the chord.
CRatio Sag(const CSingleContourPart& stretch) {
    return SagRatio(stretch, Distance(stretch.FirstPoint(), stretch.LastPoint()));
}

// The outline as a whole

CDecision TestProportions(const CFirstLevelRun& run) {
    if (IsStunted(run))
        return DontKnow();
    if (const CFixedNumber lift = Lift(run); lift < -204_fx || lift > 307_fx)
        return DontKnow();
    if (!ReachesCapitalHeight(run))
        return DontKnow();
    const CFixedNumber widthShare = run.Width() / (run.Height() + run.Width());
    if (widthShare < 204_fx || widthShare > 583_fx)
        return DontKnow();
    return GoOn;
}

/// The back is evenly round.
CDecision TestBack(const CFirstLevelRun& run) {
    if (const auto upper = Between(run.Extreme(run.TopHalf(), 110), run.Extreme(run.TopHalf(), -110))) {
        if (TipRatio(upper, 180, run.RasterWidth()) > 102_fx)
            return DontKnow();
        if (Sag(upper) > 153_fx)
            return DontKnow();
        if (IntDivideToFixed(NormalizeAngle(-upper.Direction()), 180) > 522_fx)
            return DontKnow();
    }
    const auto lower = Between(run.Extreme(run.BottomHalf(), 100), run.Extreme(run.BottomHalf(), 170));
    if (lower && Sag(lower) > 122_fx)
        return DontKnow();
    const auto middle = run.HitFromLeft(512_fx);
    if (middle && FromLeft(run.ImageRect(), middle) / run.Width() > 187_fx)
        return DontKnow();
    return GoOn;
}

/// The lower arm curves up, and the upper one does not overhang it behind a dip in the top.
CDecision TestArms(const CFirstLevelRun& run) {
    if (const auto inside = Between(run.Extreme(run.TopHalf(), 30), run.Extreme(run.BottomHalf(), -25))) {
        const auto lowerArm = Between(inside.ConcavityPixel(180, Bend::Left), inside.LastPixel());
        if (lowerArm && Sag(lowerArm) < 143_fx)
            return DontKnow();
    }
    const auto top = run.Outline(-140, -40);
    if (top && BayRatio(top, 90, run.RasterHeight()) > 153_fx) {
        const CFixedNumber overhang = DeltaX(run.Extreme(run.TopHalf(), 0), run.Extreme(run.BottomHalf(), 0));
        if (overhang / run.RasterWidth() > 153_fx)
            return DontKnow();
    }
    return GoOn;
}

/// Both left corners are rounded off, but not far.
CDecision TestLeftCorners(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const auto contours = run.OuterContours();
    const CFixedNumber upperGap = Distance(box.TopLeft(), contours.NearestPixel(box.TopLeft()));
    if (upperGap / run.Height() > 322_fx || upperGap / run.Height() < 51_fx)
        return DontKnow();
    if (upperGap / run.Width() > 460_fx || upperGap / run.Width() < 112_fx)
        return DontKnow();
    const CFixedNumber lowerGap = Distance(run.Frame().BottomLeft(), contours.NearestPixel(box.BottomLeft()));
    if (lowerGap / run.Height() > 256_fx || lowerGap / run.Height() < 56_fx)
        return DontKnow();
    return GoOn;
}

/// The inner side is long, and nothing juts into it.
CDecision TestInside(const CFirstLevelRun& run, const CSingleContourPart& inside) {
    if (!inside || Pixels(inside.Length()) < 512_fx * run.Height())
        return DontKnow();
    if (TipRatio(inside, 0, run.RasterWidth()) > 143_fx)
        return DontKnow();
    if (inside.HasHoles())
        return DontKnow();

    if (const CFixedNumber hook = inside.ConcavityDepth(180, Bend::Right); hook != 0_fx) {
        const CFixedNumber length = hook / run.PenWidth();
        const auto tip = inside.ConcavityPixel(180, Bend::Right);
        const CImagePoint center = run.Frame().Center();
        const CFixedNumber rightOfCenter = DeltaX(tip, center) / run.Width();
        const CFixedNumber aboveCenter = DeltaY(center, tip) / run.Height();
        if (length > 424_fx && rightOfCenter < 350_fx && aboveCenter < 71_fx)
            return DontKnow();
        if (length > 645_fx && aboveCenter > 71_fx)
            return DontKnow();
    }
    return GoOn;
}

// The strokes

/// The arc reaches the top, the bottom and, with its upper end too, the right side.
CDecision TestArcExtent(const CFirstLevelRun& run, const CImageView& ink) {
    const CImageRect frame = run.Frame();
    const CFixedNumber width = run.RasterWidth();
    const CFixedNumber height = run.RasterHeight();
    if (ink.RasterHeight() / height < 942_fx)
        return DontKnow();
    if (FromRight(frame, ink.Extreme(0)) / width > 102_fx)
        return DontKnow();
    if (FromBottom(frame, ink.Extreme(90)) / height > 81_fx)
        return DontKnow();
    if (FromTop(frame, ink.Extreme(-90)) / height > 71_fx)
        return DontKnow();
    const auto underside = ink.Hit(run.RayFromBottom(409_fx));
    if (underside && FromBottom(frame, underside) / height > 122_fx)
        return DontKnow();
    if (FromRight(frame, ink.Extreme(frame.SubRect(0_fx, 0_fx, 1024_fx, 307_fx), 0)) / width > 174_fx)
        return DontKnow();
    return GoOn;
}

/// No spur rises from the lower end, and the top has no deep dip.
CDecision TestArcShape(const CFirstLevelRun& run, const CImageArc& arc) {
    if (arc.side1.part->ConcavityDepth(-90, Bend::Right) / run.PenWidth() > 819_fx)
        return DontKnow();

    const CImageView ends = run.CroppedTo(run.Columns(716_fx, 921_fx));
    if (ends.IsEmpty())
        return DontKnow();
    const CFixedNumber upperEnd = ContourHeight(ends.ContourAt(-25));
    // Never false: the columns hold ink, and the contour round even one pixel spans a row.
    if (upperEnd != 0_fx && ContourHeight(ends.ContourAt(45)) / upperEnd > 2048_fx)
        return DontKnow();

    const auto top = InkOf(arc).Outline(-135, -45);
    if (top && BayRatio(top, 90, run.RasterWidth()) > 307_fx)
        return DontKnow();
    return GoOn;
}

CImageStick FindBeak(const CFirstLevelRun& run) {
    const int length = Max(FixedRound(run.RasterHeight() / 7_px) + 1, 3);
    const auto edge = run.Extreme(-50).Next((length + 1) / 2);
    const auto start = CImagePoint::Make(edge.X() - 1, edge.Y());
    return FindStick(run, {.direction = 90, .dif = 3, .startPoint = start, .side = true});
}

/// The beak is small, keeps to the right and reaches down to the arc.
CDecision TestBeak(const CFirstLevelRun& run, const CImageStick& beak, const CImageView& arc) {
    if (!beak)
        return DontKnow();
    const CImageView ink = InkOf(beak);
    const CFixedNumber width = run.RasterWidth();
    if (ink.RasterHeight() / run.RasterHeight() > 512_fx || ink.RasterWidth() / width > 512_fx)
        return DontKnow();
    if (FromRight(run.ImageRect(), ink.Extreme(0)) / width > 204_fx)
        return DontKnow();
    if (DeltaX(run.Center(), ink.Extreme(180)) / width > 51_fx)
        return DontKnow();
    if (arc.Extreme(-90).Y() > ink.Extreme(90).Y())
        return DontKnow();
    return GoOn;
}

/// The rest is little, and no more of it than a speck lies above or below the arc.
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest, const CImageView& arc) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    // Never true: what the rest leaves holds the whole arc, whose top was found within a fourteenth of the top.
    if (DropBelowTop(run, run.Without(rest)) > 102_fx * Height(frame))
        return false;
    if (IntDivideToFixed(rest.BlackPixelCount(frame), run.BlackPixelCount(frame)) > 79_fx)
        return false;

    const auto pieces = rest.OuterContours();
    const CImageRect topmost = pieces.TopmostContour().BoundingRect();
    if (topmost.top < arc.Extreme(-90).Y() && rest.BlackPixelCount(topmost) > 2)
        return false;
    const CImageRect bottommost = pieces.BottommostContour().BoundingRect();
    if (bottommost.bottom > arc.Extreme(90).Y() && rest.BlackPixelCount(bottommost) > 2)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

CDecision DecideOnRest(const CFirstLevelRun& run, const CImageView& arc) {
    const CImageView rest = run.Without(arc);
    if (IsRestNegligible(run, rest, arc))
        return Approved();
    const CImageStick beak = FindBeak(run);
    if (const CDecision end = TestBeak(run, beak, arc))
        return end;
    if (!IsRestNegligible(run, rest.Without(InkOf(beak)), arc))
        return DontKnow();
    return Approved();
}

}  // namespace

CDecision RuleA050(CFirstLevelRun& run) {
    if (const CDecision end = TestProportions(run))
        return end;
    if (const CDecision end = TestBack(run))
        return end;
    if (const CDecision end = TestArms(run))
        return end;
    if (const CDecision end = TestLeftCorners(run))
        return end;
    const auto inside = Between(run.Extreme(run.TopHalf(), 30), run.Extreme(run.BottomHalf(), -35));
    if (const CDecision end = TestInside(run, inside))
        return end;

    const int halfPen = FixedRound(run.PenWidth() / 2_px);
    const CImageArc arc = FitBowl(run, inside, halfPen, halfPen);
    if (!arc)
        return DontKnow();
    if (const CDecision end = TestArcExtent(run, InkOf(arc)))
        return end;
    if (const CDecision end = TestArcShape(run, arc))
        return end;
    return DecideOnRest(run, InkOf(arc));
}

}  // namespace Draveth::Rules
