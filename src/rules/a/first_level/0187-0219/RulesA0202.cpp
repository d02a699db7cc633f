// A stem on the left with two arcs on its right, one above the other, that meet at about half the height; the lower
// one ends near the bottom right. Both are taken away; what is left may be a bar along the bottom or at the upper
// left, which is taken away in turn. A character that is all stem and upper arc is left alone.

#include "rules/a/first_level/0187-0219/StemAndArcs.h"

namespace Draveth::Rules {

namespace {

using namespace StemAndArcs;

constexpr CArcRuleLimits Limits{.pieceShare = 256_fx, .bottomBar = {.length = 512_fx, .rise = 133_fx}};

/// The character is tall, stands on the base line and rises well above it, and is neither narrow nor wide. Its left
/// side is straight in the middle, its bottom is hollow between the feet, its right side has a waist, its top right
/// corner is round and its lower right one has no long notch; the ink reaches near the upper left corner, both sides
/// reach near the bottom, and the top has either no notch or a deep one.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    if (!IsTallOnLine(run, image))
        return false;
    const CFixedNumber widthShare = Width(box) / (Height(box) + Width(box));
    if (widthShare < 215_fx || widthShare > 584_fx)
        return false;

    const CImageRect middle = box.SubRect(0_fx, 256_fx, 1024_fx, 870_fx);
    if (const auto leftSide = Between(run.Extreme(middle, 135), run.Extreme(middle, -135))) {
        if ((leftSide.ChordDeviationNeg() + leftSide.ChordDeviationPos()) / BoxHeight(leftSide) > 256_fx)
            return false;
        if (leftSide.ConcavityDepth(0, Bend::Left) / run.PenWidth() > 450_fx)
            return false;
        if (leftSide.ConcavityDepth(180, Bend::Right) / Width(box) > 122_fx)
            return false;
    }
    if (const auto bottom = Between(run.Extreme(50), run.Extreme(130))) {
        if (bottom.ConcavityDepth(-90, Bend::Left) / Height(box) < 30_fx)
            return false;
    }
    if (const auto rightSide = Between(run.Extreme(middle, -45), run.Extreme(middle, 45))) {
        if (rightSide.ConcavityDepth(180, Bend::Left) / run.PenWidth() < 102_fx)
            return false;
    }

    const CImageRect upperRight = box.SubRect(563_fx, 0_fx, 1024_fx, 286_fx);
    if (const auto corner = Between(run.Extreme(upperRight, -135), run.Extreme(upperRight, 70))) {
        if (corner.ConcavityDepth(0, Bend::Right) / Width(box) > 88_fx)
            return false;
        if (corner.ConcavityDepth(180, Bend::Left) / Width(box) > 102_fx)
            return false;
    }
    const CImageRect lowerRight = box.SubRect(614_fx, 768_fx, 1024_fx, 1024_fx);
    if (const auto corner = Between(run.Extreme(lowerRight, -70), run.Extreme(lowerRight, -120))) {
        if (corner.ConcavityDepth(180, Bend::Right) / Width(box) > 102_fx && corner.Length() < box.Width())
            return false;
    }

    const CContourPixel upperLeft = NearestOnOutline(image, box.TopLeft());
    if (Distance(upperLeft, box.TopLeft()) / Width(box) > 286_fx)
        return false;

    const CImageRect leftStrip = box.SubRect(0_fx, 0_fx, 409_fx, 1024_fx);
    const CImageRect rightStrip = box.SubRect(614_fx, 0_fx, 1024_fx, 1024_fx);
    const CFixedNumber leftFootGap = FromBottom(box, run.Extreme(leftStrip, 90));
    const CFixedNumber rightFootGap = FromBottom(box, run.Extreme(rightStrip, 90));
    if ((leftFootGap + rightFootGap) / Height(box) > 204_fx)
        return false;

    const auto top = Between(run.Extreme(-100), run.Extreme(-80));
    if (!top)
        return true;
    const CFixedNumber notch = top.ConcavityDepth(90, Bend::Left) / Height(box);
    return notch <= 102_fx || (notch >= 368_fx && notch <= 512_fx);
}

/// The arc behind a stretch of the image's outline, whose other side is the rest of the outline without the
/// stretch widened by a margin at both ends.
CImageArc ArcAlongOutline(const CImageView& image, const CSingleContourPart& side, int margin) {
    const auto widened = Between(side.FirstPixel().Prev(margin), side.LastPixel().Next(margin));
    if (!widened)
        return CImageArc::FromPart(image.Image(), side);
    CMultipleContourParts otherSide = image.OuterContours();
    otherSide.RemovePart(widened);
    return CImageArc::FromPartWithHint(image.Image(), side, otherSide);
}

/// The lower arc, on the largest piece alone, from its top round its right side: none when it ends far from the
/// lower right.
CImageArc FindLowerArc(const CFirstLevelRun& run, const CImageView& image) {
    // Never true: the caller has just found the rest not negligible, which an empty rest is.
    if (image.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CImageView piece = image.Copy();
    piece.Image()->KeepInsideContour(image.OuterContours().LargestContour());
    const CConnectedContour outline = ContourOf(piece.Extreme(-45));
    const CContourPixel top = outline.ExtremePixel(-110);
    const CContourPixel right = outline.ExtremePixel(5);
    // Never true: both are extreme pixels of the outer contour of one piece.
    if (!top.SameContour(right))
        return {};
    if (FromRight(box, right) / run.RasterWidth() > 409_fx)
        return {};
    if (FromBottom(box, right) / run.RasterHeight() > 409_fx)
        return {};
    const auto side = Between(top, right);
    if (!side)
        return {};
    return ArcAlongOutline(piece, side, FixedRound(run.PenWidth() / 2252_fx));
}

/// The upper arc, on the piece at the upper right, from its left side below the top back up to its upper left:
/// none when that starts low or the left side ends near the bottom or high up.
CImageArc FindUpperArc(const CFirstLevelRun& run, const CImageView& image) {
    if (image.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CConnectedContour outline = ContourOf(image.Extreme(-45));
    const CContourPixel upperLeft = outline.ExtremePixel(-160);
    const CImageRect belowTop = outline.BoundingRect().SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
    const CContourPixel left = outline.ExtremePixelInRect(175, belowTop);
    if (!upperLeft.SameContour(left))
        return {};
    if (DeltaY(left, upperLeft) < 3_px)
        return {};
    if (FromTop(box, upperLeft) > 307_fx * Height(box))
        return {};
    const CFixedNumber leftEndHeight = FromBottom(box, left) / Height(box);
    if (leftEndHeight < 51_fx || leftEndHeight > 583_fx)
        return {};
    const auto side = Between(left, upperLeft);
    // Never true: the two ends lie on one contour, at least three rows apart.
    if (!side)
        return {};
    return ArcAlongOutline(image, side, FixedRound(run.PenWidth() / 2_px));
}

/// The top bar, sought in the upper left quarter of the frame.
CImageStick FindUpperLeftBar(const CFirstLevelRun& run) {
    const CImageRect frame = run.Frame();
    const CImageView quarter =
        run.CroppedTo(RectBetween(frame.PointAtFraction(0_fx, 0_fx), frame.PointAtFraction(512_fx, 512_fx)));
    return FindTopBar(quarter);
}

/// The stem reaches near the top.
bool IsStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect box = run.ImageRect();
    return FromTop(box, InkOf(stick).Extreme(-90)) / Height(box) <= 189_fx;
}

/// The lower arc reaches near the bottom and starts between about two fifths and four fifths of the height.
bool IsLowerArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageView ink = InkOf(arc);
    if (FromBottom(box, ink.Extreme(90)) / Height(box) > 143_fx)
        return false;
    const CFixedNumber start = FromTop(box, ink.Extreme(-90)) / Height(box);
    return start >= 430_fx && start <= 819_fx;
}

/// The upper arc ends a fifth of the height or more above the bottom and reaches near the top.
bool IsUpperArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageView ink = InkOf(arc);
    if (FromBottom(box, ink.Extreme(90)) / Height(box) < 204_fx)
        return false;
    return FromTop(box, ink.Extreme(-90)) / Height(box) <= 204_fx;
}

/// The stem reaches lower than the upper arc.
bool IsUpperArcAboveStemFoot(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& arc) {
    return DeltaY(InkOf(stem).Extreme(90), InkOf(arc).Extreme(90)) / Height(run.ImageRect()) > 0_fx;
}

/// The lower arc starts well right of the stem's left side.
bool IsLowerArcRightOfStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& arc) {
    return DeltaX(InkOf(arc).Extreme(180), InkOf(stem).Extreme(180)) / Width(run.ImageRect()) >= 143_fx;
}

/// The lower arc starts little below the upper arc's foot.
bool DoArcsMeet(const CFirstLevelRun& run, const CImageArc& upper, const CImageArc& lower) {
    return DeltaY(InkOf(lower).Extreme(-90), InkOf(upper).Extreme(90)) / Height(run.ImageRect()) <= 81_fx;
}

}  // namespace

// A stem and two arcs, perhaps with a bar at the bottom or at the upper left.
CDecision RuleA202(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageStick stem = FindStem(work);
    if (!IsStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    const CImageArc upper = FindUpperArc(run, work);
    if (!IsUpperArc(run, upper) || !IsUpperArcAboveStemFoot(run, stem, upper))
        return DontKnow();
    work = work.Without(InkOf(upper));
    if (IsRestNegligible(run, work, Limits.pieceShare))
        return DontKnow();
    const CImageArc lower = FindLowerArc(run, work);
    if (!IsLowerArc(run, lower) || !IsLowerArcRightOfStem(run, stem, lower) || !DoArcsMeet(run, upper, lower))
        return DontKnow();
    work = work.Without(InkOf(lower));
    return DecideOnBars(run, work, stem, Limits, FindUpperLeftBar);
}

}  // namespace Draveth::Rules
