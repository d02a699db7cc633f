// A tall stem with two arcs on its right, the first from the stem's top, the second below it, and at most a foot
// and an upper stroke beside them. Approved when taking these strokes away leaves next to nothing.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The rounded pen width in whole pixels.
int PenPixels(const CFirstLevelRun& run) {
    return FixedRound(run.PenWidth() / 1_px);
}

/// Whether the outline turns sharply at the pixel nearest to the right side's upper third.
bool HasUpperRightCorner(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect rect = run.ImageRect();
    const CImageRect rightPart = rect.SubRect(512_fx, 307_fx, 1024_fx, 1024_fx);
    const auto corner = image.OuterContours().NearestPixel(rightPart.TopRight());
    // Never true: the character has ink (the gate measured its raster), so its outline has a pixel nearest to any
    // point.
    if (!corner)
        return true;
    const int reach = PenPixels(run);
    if (CPlace(corner.Next(reach)) == CPlace(corner.Prev(reach)))
        return false;
    const CImageSegment before = Segment(corner.Prev(reach), corner);
    const CImageSegment after = Segment(corner.Next(reach), corner);
    if (before.LengthFixed() <= 0_fx || after.LengthFixed() <= 0_fx)
        return true;
    const int turn = NormalizeAngle(before.Direction() - after.Direction());
    return Pixels(turn) / 180_px >= 471_fx;
}

/// The whole character: one piece, tall enough and standing on the base line, of a moderate width, with a straight
/// left side, a notch in the top, a bay in the lower right and a sharp upper right corner.
bool IsStemWithArcs(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (run.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (image.CountContours(3_px) > 1)
        return false;
    if (Pixels(run.BaseRow() - rect.bottom) / run.LetterHeight() > 102_fx)
        return false;
    if (Pixels(run.BaseRow() - rect.top) / run.LetterHeight() < 1024_fx)
        return false;
    const CFixedNumber share = width / Pixels(rect.Height() + rect.Width());
    if (share < 307_fx || share > 512_fx)
        return false;

    const CImageRect middle = rect.SubRect(0_fx, 256_fx, 1024_fx, 870_fx);
    if (const auto leftSide = Between(run.Extreme(middle, 135), run.Extreme(middle, -135))) {
        if ((leftSide.ChordDeviationPos() + leftSide.ChordDeviationNeg()) / BoxHeight(leftSide) > 153_fx)
            return false;
        if (leftSide.ConcavityDepth(0, Bend::Left) / run.PenWidth() > 542_fx)
            return false;
        if (leftSide.ConcavityDepth(180, Bend::Right) / width > 122_fx)
            return false;
    }
    if (const auto bottom = Between(run.Extreme(50), run.Extreme(130))) {
        if (bottom.ConcavityDepth(-90, Bend::Left) / height < 30_fx)
            return false;
    }
    const CImageRect rightPart = rect.SubRect(512_fx, 307_fx, 1024_fx, 1024_fx);
    if (const auto lowerRight = Between(run.Extreme(rightPart, -70), run.Extreme(70))) {
        if (lowerRight.ConcavityDepth(180, Bend::Left) / width <= 102_fx)
            return false;
    }
    const CImageRect lowerCorner = rect.SubRect(614_fx, 768_fx, 1024_fx, 1024_fx);
    if (const auto corner = Between(run.Extreme(lowerCorner, -70), run.Extreme(lowerCorner, -120))) {
        if (corner.ConcavityDepth(180, Bend::Right) / width > 102_fx && corner.Length() < rect.Width())
            return false;
    }
    const CFixedNumber leftLift = FromBottom(rect, run.Extreme(rect.SubRect(0_fx, 0_fx, 409_fx, 1024_fx), 90));
    const CFixedNumber rightLift = FromBottom(rect, run.Extreme(rect.SubRect(614_fx, 0_fx, 1024_fx, 1024_fx), 90));
    if ((leftLift + rightLift) / height > 204_fx)
        return false;
    if (const auto top = Between(run.Extreme(-100), run.Extreme(-80))) {
        const CFixedNumber notch = top.ConcavityDepth(90, Bend::Left) / height;
        if ((notch > 102_fx && notch < 368_fx) || notch > 512_fx)
            return false;
    }
    return HasUpperRightCorner(run, image);
}

/// Whether what is left of the character is nothing, or only small pieces with little ink.
bool IsNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const CConnectedContour piece = rest.OuterContours().LargestContour();
    if (ContourWidth(piece) > 256_fx * Width(frame))
        return false;
    if (ContourHeight(piece) > 256_fx * Height(frame))
        return false;
    if (IntDivideToFixed(rest.BlackPixelCount(frame), run.BlackPixelCount(frame)) > 81_fx)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

/// The stem, sought from the outline's pixel nearest to the middle of the left side.
CImageStick FindStem(const CImageView& image) {
    const auto leftMiddle = image.OuterContours().NearestPixel(image.Frame().LeftSide().InterpolatePoint(512_fx));
    return FindStick(image, {.direction = 90, .startPoint = CPlace(leftMiddle), .side = true});
}

/// The second arc: the upper right of the largest piece that is left, from its top to its right end.
CImageArc FindLowerArc(const CFirstLevelRun& run, const CImageView& image) {
    // Never true: the caller has just found the rest not negligible, which an empty rest is.
    if (image.IsEmpty())
        return {};
    const CImageView piece = image.Copy();
    piece.Image()->KeepInsideContour(image.OuterContours().LargestAreaContour());
    const auto contour = ContourOf(piece.Extreme(-45));
    const auto top = contour.ExtremePixel(-110);
    const auto right = contour.ExtremePixel(5);
    // Never true: the image is not empty, so the top and the right end are both pixels of the one contour.
    if (!top.SameContour(right))
        return {};
    const CPlace rightEnd = right;
    if (FromRight(run.ImageRect(), rightEnd) / run.RasterWidth() > 409_fx)
        return {};
    if (FromBottom(run.ImageRect(), rightEnd) / run.RasterHeight() > 409_fx)
        return {};
    const auto stretch = Between(top, right);
    if (!stretch)
        return {};
    CMultipleContourParts others = piece.OuterContours();
    const int margin = PenPixels(run);
    const auto widened = Between(stretch.FirstPixel().Prev(margin), stretch.LastPixel().Next(margin));
    if (widened && Pixels(widened.Length()) > 2_px) {
        others.RemovePart(widened);
        return CImageArc::FromPartWithHint(piece.Image(), stretch, others);
    }
    return CImageArc::FromPart(piece.Image(), stretch);
}

/// The first arc: the upper left of the largest piece that is left, from low on its left down to its upper left.
CImageArc FindUpperArc(const CFirstLevelRun& run, const CImageView& image) {
    if (image.IsEmpty())
        return {};
    const CConnectedContour piece = image.OuterContours().LargestContour();
    const auto upperLeft = piece.ExtremePixel(-150);
    const auto lowerLeft = piece.ExtremePixelInRect(-175, piece.BoundingRect().SubRect(0_fx, 409_fx, 1024_fx, 1024_fx));
    if (!upperLeft.SameContour(lowerLeft))
        return {};
    const CPlace upper = upperLeft;
    const CPlace lower = lowerLeft;
    if (DeltaY(lower, upper) < run.PenWidth())
        return {};
    if (FromTop(run.ImageRect(), upper) / run.Height() > 665_fx)
        return {};
    if (FromBottom(run.ImageRect(), lower) / run.Height() > 583_fx)
        return {};
    const auto stretch = Between(lowerLeft, upperLeft);
    if (!stretch)
        return {};
    CMultipleContourParts others = image.OuterContours();
    const int margin = FixedRound(run.PenWidth() / 1331_fx);
    const auto widened = Between(stretch.FirstPixel().Prev(margin + 1), stretch.LastPixel().Next(margin));
    if (widened) {
        others.RemovePart(widened);
        return CImageArc::FromPartWithHint(image.Image(), stretch, others);
    }
    return CImageArc::FromPart(image.Image(), stretch);
}

/// A flat stick from the outline's pixel nearest to the lower left corner.
CImageStick FindFoot(const CImageView& image) {
    const auto lowerLeft = image.OuterContours().NearestPixel(image.Frame().BottomLeft());
    return FindStick(image, {.direction = 0, .startPoint = CPlace(lowerLeft), .side = false, .end = true});
}

/// A flat stick in the upper left of the character, from the pixel nearest to that region's upper right corner.
CImageStick FindUpperStroke(const CFirstLevelRun& run) {
    const CImageView region = run.WorkCopy();
    region.Image()->CropTo(run.Frame().SubRect(0_fx, 0_fx, 716_fx, 512_fx));
    const auto upperRight = region.OuterContours().NearestPixel(region.Frame().TopRight());
    return FindStick(region, {.direction = 0, .startPoint = CPlace(upperRight), .side = false, .end = true});
}

/// The stem reaches up to near the top.
bool IsStem(const CFirstLevelRun& run, const CImageStick& stem) {
    if (!stem)
        return false;
    return FromTop(run.ImageRect(), InkOf(stem).Extreme(-90)) / run.Height() <= 189_fx;
}

/// How far down an arc's top lies, in heights; none for a missing arc or one whose bottom ends too high.
std::optional<CFixedNumber> ArcTop(const CFirstLevelRun& run, const CImageArc& arc, CFixedNumber bottomLimit) {
    if (!arc)
        return std::nullopt;
    const CImageView ink = InkOf(arc);
    if (FromBottom(run.ImageRect(), ink.Extreme(90)) / run.Height() > bottomLimit)
        return std::nullopt;
    return FromTop(run.ImageRect(), ink.Extreme(-90)) / run.Height();
}

/// The second arc reaches down near the bottom and starts above the very bottom.
bool IsLowerArc(const CFirstLevelRun& run, const CImageArc& arc) {
    const auto top = ArcTop(run, arc, 276_fx);
    return top && *top <= 921_fx;
}

/// The first arc reaches down far enough and starts below the top.
bool IsUpperArc(const CFirstLevelRun& run, const CImageArc& arc) {
    const auto top = ArcTop(run, arc, 307_fx);
    return top && *top >= 204_fx;
}

/// The foot is at most half as long as the raster is wide, lies near the bottom and starts near the left.
bool IsFoot(const CFirstLevelRun& run, const CImageStick& foot) {
    if (!foot)
        return false;
    if (Pixels(static_cast<int>(foot.Length())) > 512_fx * run.RasterWidth())
        return false;
    const CImageView ink = InkOf(foot);
    if (Pixels(run.ImageRect().bottom - ink.Frame().bottom) / run.Height() > 133_fx)
        return false;
    return FromLeft(run.ImageRect(), ink.Extreme(180)) / run.Width() <= 204_fx;
}

/// The upper stroke is low: at most two fifths of the raster's height.
bool IsUpperStroke(const CFirstLevelRun& run, const CImageStick& stroke) {
    if (!stroke)
        return false;
    return Height(InkOf(stroke).Frame()) <= 409_fx * run.RasterHeight();
}

/// The stem's lowest pixel is not above the first arc's.
bool ReachesBelowUpperArc(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& arc) {
    return DeltaY(InkOf(stem).Extreme(90), InkOf(arc).Extreme(90)) / run.Height() >= 0_fx;
}

/// The second arc starts well right of the stem.
bool IsRightOfStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& arc) {
    return DeltaX(InkOf(arc).Extreme(180), InkOf(stem).Extreme(180)) / run.Width() >= 143_fx;
}

/// The second arc starts hardly below the end of the first, and at a moderate distance below its top.
bool FollowsUpperArc(const CFirstLevelRun& run, const CImageArc& upper, const CImageArc& lower) {
    const CPlace upperBottom = InkOf(upper).Extreme(90);
    const CPlace lowerTop = InkOf(lower).Extreme(-90);
    const CPlace upperTop = InkOf(upper).Extreme(-90);
    if (DeltaY(lowerTop, upperBottom) / run.Height() > 81_fx)
        return false;
    const CFixedNumber drop = DeltaY(lowerTop, upperTop) / run.Height();
    return drop >= 204_fx && drop <= 624_fx;
}

/// The foot starts at or left of the stem and ends right of it.
bool IsFootOfStem(const CImageStick& stem, const CImageStick& foot) {
    const CImageRect stemFrame = InkOf(stem).Frame();
    const CImageRect footFrame = InkOf(foot).Frame();
    if (footFrame.left > stemFrame.left)
        return false;
    return stemFrame.right < footFrame.right;
}

}  // namespace

CDecision RuleA433(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsStemWithArcs(run, work))
        return DontKnow();

    const CImageStick stem = FindStem(work);
    if (!IsStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));

    const CImageArc upperArc = FindUpperArc(run, work);
    if (!IsUpperArc(run, upperArc))
        return DontKnow();
    if (!ReachesBelowUpperArc(run, stem, upperArc))
        return DontKnow();
    work = work.Without(InkOf(upperArc));
    if (IsNegligible(run, work))
        return DontKnow();

    const CImageArc lowerArc = FindLowerArc(run, work);
    if (!IsLowerArc(run, lowerArc) || !IsRightOfStem(run, stem, lowerArc) || !FollowsUpperArc(run, upperArc, lowerArc))
        return DontKnow();
    work = work.Without(InkOf(lowerArc));
    if (IsNegligible(run, work))
        return Approved();

    const CImageStick foot = FindFoot(run);
    if (IsFoot(run, foot) && IsFootOfStem(stem, foot)) {
        work = work.Without(InkOf(foot));
        if (IsNegligible(run, work))
            return Approved();
    }

    const CImageStick upperStroke = FindUpperStroke(run);
    if (!IsUpperStroke(run, upperStroke))
        return DontKnow();
    work = work.Without(InkOf(upperStroke));
    if (IsNegligible(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
