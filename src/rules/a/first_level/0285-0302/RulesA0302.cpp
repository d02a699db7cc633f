// Three arcs: one down the right side, one round the bottom from the lower left, and one over the top left. Each is
// fitted to the outline of what the ones before it left, and its ink taken away; when the three leave nothing of
// size, the shape is approved.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The stretch lengthened at both ends by the pen width over a divisor, in whole contour steps.
CSingleContourPart Lengthened(const CFirstLevelRun& run, const CSingleContourPart& stretch, CFixedNumber divisor) {
    const int steps = FixedRound(run.PenWidth() / divisor);
    return Between(stretch.FirstPixel().Prev(steps), stretch.LastPixel().Next(steps));
}

/// The arc behind the stretch, its other side sought on the rest of the lengthened stretch's contours when there is
/// one.
CImageArc FitArc(const CImageView& image, const CSingleContourPart& stretch, const CSingleContourPart& lengthened) {
    if (lengthened)
        return CImageArc::FromPartWithHint(image.Image(), stretch, ContoursWithoutPart(lengthened));
    return CImageArc::FromPart(image.Image(), stretch);
}

/// The character reaches little below the base line, is neither narrow nor wide, of a height like the letters',
/// has ink near its bottom right corner at a fitting angle, a shallow top, a right side that is hollowed (or holes),
/// and a left side that is not hollowed deeply.
bool IsCandidate(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (Pixels(box.bottom - run.BaseRow()) / height > 307_fx)
        return false;
    const CFixedNumber widthShare = width / (width + height);
    if (widthShare < 307_fx || widthShare > 614_fx)
        return false;
    const CFixedNumber letterShare = run.LetterHeight() / (height + run.LetterHeight());
    if (letterShare < 409_fx || letterShare > 614_fx)
        return false;

    const CImageView work = run.WorkCopy();
    const CMultipleContourParts outlines = work.OuterContours();
    const CContourPixel nearCorner = outlines.NearestPixel(box.BottomRight());
    const CContourPixel nearBottom = outlines.NearestPixel(box.BottomSide().PointAt(460_fx));
    const CContourPixel rightOfMiddle = work.Extreme(run.Rows(512_fx, 665_fx), -10);
    if (Distance(nearCorner, box.BottomRight()) / height > 256_fx)
        return false;

    const CConnectedContour lowerRightContour = ContourOf(run.Extreme(45));
    if (rightOfMiddle) {
        const CImageSegment up = Segment(rightOfMiddle, nearCorner);
        const CImageSegment along = Segment(nearBottom, nearCorner);
        if (up.LengthFixed() > 0_fx && along.LengthFixed() > 0_fx) {
            const CFixedNumber cornerAngle = Pixels(NormalizeAngle(up.Direction() - along.Direction())) / 180_px;
            if (cornerAngle < 256_fx || cornerAngle > 604_fx)
                return false;
        }
    }

    if (const auto top = Between(run.Extreme(-100), run.Extreme(-80))) {
        if (top.ConcavityDepth(90, Bend::Left) / height > 153_fx)
            return false;
    }

    if (const auto rightSide = Between(run.Extreme(run.Rows(0_fx, 716_fx), 150), run.Extreme(-150))) {
        const CFixedNumber depth = rightSide.ConcavityDepth(0, Bend::Left);
        if (lowerRightContour.HoleCount(1024_fx) < 2 && depth / width < 153_fx)
            return false;
        if (depth <= 1024_fx)
            return false;
    }

    const CContourPixel upperLeftHit = work.Hit(box.LeftSide().PointAt(563_fx), 0);
    const CContourPixel lowerLeftHit = work.Hit(box.LeftSide().PointAt(768_fx), 0);
    if (upperLeftHit && lowerLeftHit) {
        if (const auto leftSide = Between(lowerLeftHit, upperLeftHit)) {
            if (leftSide.ConcavityDepth(180, Bend::Right) / work.RasterWidth() > 163_fx)
                return false;
        }
    }
    return true;
}

/// Some other ink of the stretch's contours lies up and to the left of the pixel before the end.
bool HasInkAboveEnd(const CContourPixel& end, const CSingleContourPart& stretch) {
    const CContourPixel beforeEnd = end.Prev(1);
    const CMultipleContourParts others = ContoursWithoutPart(stretch);
    return static_cast<bool>(others.PixelInSector(CPlace(beforeEnd), -150, -90));
}

/// Between a quarter and three quarters down, the stretch reaches at most a pixel further left than where it is
/// met from the left at either height.
bool HasNoLeftBulge(const CFirstLevelRun& run, const CSingleContourPart& stretch) {
    const CContourPixel upper = stretch.PixelTowards(run.PointAt(0_fx, 256_fx), 0);
    const CContourPixel lower = stretch.PixelTowards(run.PointAt(0_fx, 768_fx), 0);
    const auto between = Between(upper, lower);
    if (!between)
        return false;
    const CPlace leftmost = between.ExtremePixel(180);
    const int overhang = std::min(CPlace(upper).X() - leftmost.X(), CPlace(lower).X() - leftmost.X());
    const int beyondOnePixel = std::max(overhang - 1, 0);
    return !(Pixels(beyondOnePixel) / Width(run.ImageRect()) > 0_fx);
}

/// The arc down the right side, from the ink nearest the top right corner to that nearest the bottom right one.
CImageArc FitRightArc(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CMultipleContourParts outlines = run.OuterContours();
    const CContourPixel upperEnd = outlines.NearestPixel(box.TopRight());
    if (FromLeft(box, upperEnd) / width < 563_fx)
        return {};
    if (FromTop(box, upperEnd) / Height(box) > 256_fx)
        return {};
    const CContourPixel lowerEnd = outlines.NearestPixel(box.BottomRight());
    if (FromLeft(box, lowerEnd) / width < 768_fx)
        return {};
    const auto stretch = Between(upperEnd, lowerEnd);
    if (!stretch)
        return {};
    if (!HasInkAboveEnd(lowerEnd, stretch))
        return {};
    if (!HasNoLeftBulge(run, stretch))
        return {};
    return FitArc(run, stretch, Lengthened(run, stretch, 2252_fx));
}

/// The stretch starts well inside the contour's lower left corner, and leaves its nearest point to that corner
/// rightwards or upwards.
bool LeavesLowerLeftCorner(const CFirstLevelRun& run, const CConnectedContour& contour,
                           const CSingleContourPart& stretch) {
    const CImagePoint corner = run.ImageRect().BottomLeft();
    const CContourPixel contourNearest = contour.NearestPixel(corner);
    const CContourPixel stretchNearest = stretch.NearestPixel(corner);
    const CImagePoint contourCorner = contour.BoundingRect().BottomLeft();
    const CFixedNumber stretchGap = Distance(stretchNearest, contourCorner);
    if (stretchGap != 0_fx) {
        const CFixedNumber contourGap = Distance(contourNearest, contourCorner);
        if (contourGap / stretchGap < 153_fx)
            return false;
    }
    if (CPlace(stretchNearest) == stretch.FirstPoint())
        return false;
    const int direction = NormalizeAngle(Segment(stretchNearest, stretch.FirstPoint()).Direction() + 135);
    return Pixels(direction) / 180_px >= 276_fx;
}

/// The arc round the bottom, on the contour nearest the lower left corner of what the right arc left, from its
/// right side in the middle rows to the ink near the bottom right.
CImageArc FitBottomArc(const CFirstLevelRun& run, const CImageView& rest, const CImageArc& rightArc) {
    // Never true: the right arc is at most 0.65 of the box wide (checked), the box a column wider than the ink, and
    // the ink two columns wide or more, as the arc's upper end lies past 0.55 of the box: some ink is left.
    if (rest.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (rest.RasterHeight() / height <= 870_fx)
        return {};
    const CConnectedContour contour = ContourOf(rest.OuterContours().NearestPixel(box.BottomLeft()));
    const CContourPixel middleRight = contour.ExtremePixelInRect(-10, run.Rows(358_fx, 614_fx));
    const CContourPixel upperRight = contour.ExtremePixelInRect(-10, run.Rows(0_fx, 614_fx));
    // Never true for the second: the rows it searches hold those of the first.
    if (!middleRight || !upperRight)
        return {};
    const CFixedNumber leftOfRightArc = Pixels(InkOf(rightArc).Frame().left - CPlace(middleRight).X()) / width;
    if (leftOfRightArc + 204_fx > 512_fx)
        return {};
    const CContourPixel nearBottom = contour.NearestPixel(box.BottomSide().PointAt(921_fx));
    const CFixedNumber bottomAlong = FromLeft(box, nearBottom) / width;
    if (bottomAlong < 307_fx || bottomAlong > 839_fx)
        return {};
    if (FromTop(box, nearBottom) / height <= 768_fx)
        return {};
    const auto stretch = Between(middleRight, nearBottom);
    if (!stretch)
        return {};
    if (!LeavesLowerLeftCorner(run, contour, stretch))
        return {};
    return FitArc(rest, stretch, Lengthened(run, stretch, 1331_fx));
}

/// The stretch from its own start to the pixel nearest the top left corner keeps close to its hull.
bool HugsHullAtStart(const CFirstLevelRun& run, const CSingleContourPart& stretch) {
    const CContourPixel nearCorner = stretch.NearestPixel(run.ImageRect().TopLeft());
    const CContourPixel start = stretch.NearestPixel(stretch.FirstPoint());
    CFixedNumber deviation = 0_fx;
    if (const auto startToCorner = Between(start, nearCorner))
        deviation = 10_px * startToCorner.HullDeviation(Bend::Right, NoThreshold) / Height(run.ImageRect());
    return deviation <= 460_fx;
}

/// The arc over the top left, on the contour nearest the top left corner of what the first two arcs left.
CImageArc FitTopArc(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    const CConnectedContour contour = ContourOf(rest.OuterContours().NearestPixel(box.TopLeft()));
    const CImageRect contourBox = contour.BoundingRect();
    const CFixedNumber widthShare = Width(contourBox) / Width(box);
    if (widthShare < 133_fx || widthShare > 747_fx)
        return {};
    if (Pixels(contourBox.bottom - box.top) / height > 512_fx)
        return {};
    if (Pixels(contourBox.top - box.top) / height > 153_fx)
        return {};
    const auto stretch = Between(contour.ExtremePixel(135), contour.ExtremePixel(-5));
    if (!stretch)
        return {};
    if (!HugsHullAtStart(run, stretch))
        return {};
    return FitArc(rest, stretch, Lengthened(run, stretch, 3072_fx));
}

/// The right arc is about as long as the character is tall, starts downwards or to the right, and is of middling
/// width.
bool IsRightArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber lengthShare = FixedFromDouble(arc.length) / Pixels(2 * box.Height());
    if (lengthShare < 460_fx || lengthShare > 819_fx)
        return false;
    if (Pixels(NormalizeAngle(arc.startDirection)) / 360_px > 358_fx)
        return false;
    const CFixedNumber widthShare = InkOf(arc).RasterWidth() / Width(box);
    if (widthShare < 204_fx || widthShare > 665_fx)
        return false;
    return true;
}

/// The bottom arc's longer side is long and tightly bent, starts turning down from the right and ends rising.
bool IsBottomArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CFixedNumber twiceHeight = Pixels(2 * run.ImageRect().Height());
    if (FixedFromDouble(arc.side2.length) / twiceHeight < 332_fx)
        return false;
    if (FixedFromDouble(arc.side2.radius) / twiceHeight > 358_fx)
        return false;
    const int start = NormalizeAngle(arc.side2.startDirection - 90);
    if (Pixels(start) / 180_px < 76_fx)
        return false;
    const int end = NormalizeAngle(arc.side2.endDirection - 90);
    if (Pixels(end) / 180_px + 1024_fx > 793_fx)
        return false;
    return true;
}

/// The top arc is not narrow; where it touches the bottom arc, the bottom arc's bulge lies in the left part of the
/// two, and the top arc is wide for its height.
bool IsTopArcBesideBottomArc(const CFirstLevelRun& run, const CImageArc& topArc, const CImageArc& bottomArc) {
    if (!topArc)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageRect topBox = InkOf(topArc).Frame();
    if (Width(topBox) / Width(box) < 153_fx)
        return false;
    const CSingleContourPart& shorterSide = *bottomArc.side1.part;
    const int outwards = NormalizeAngle(Segment(shorterSide.FirstPoint(), shorterSide.LastPoint()).Direction() + 90);
    const CContourPixel bulge = shorterSide.ExtremePixel(outwards);
    const CImageSegment gap = ContourOf(topArc.start).DistanceToWholeContour(ContourOf(bottomArc.start));
    if (gap.LengthFixed() > 1024_fx)
        return true;
    const int bottomLeft = InkOf(bottomArc).Frame().left;
    const CFixedNumber span = Max(Pixels(topBox.right - bottomLeft), 1024_fx);
    if (Pixels(CPlace(bulge).X() - bottomLeft) / span >= 563_fx)
        return false;
    if (topBox.bottom - topBox.top == 0)
        return true;
    return Width(topBox) / Height(topBox) > 768_fx;
}

}  // namespace

// Three arcs taken away in turn, leaving nothing of size.
CDecision RuleA302(CFirstLevelRun& run) {
    if (!IsCandidate(run))
        return DontKnow();
    const CImageArc rightArc = FitRightArc(run);
    if (!IsRightArc(run, rightArc))
        return DontKnow();
    const CImageView withoutRight = run.Without(InkOf(rightArc));
    const CImageArc bottomArc = FitBottomArc(run, withoutRight, rightArc);
    if (!IsBottomArc(run, bottomArc))
        return DontKnow();
    const CImageView withoutBottom = withoutRight.Without(InkOf(bottomArc));
    const CImageArc topArc = FitTopArc(run, withoutBottom);
    if (!IsTopArcBesideBottomArc(run, topArc, bottomArc))
        return DontKnow();
    const CImageView rest = withoutBottom.Without(InkOf(topArc));
    if (rest.IsEmpty())
        return Approved();
    if (rest.Image()->HasNoLargeContour(run.ImageRect()))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
