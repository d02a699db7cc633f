// A stem down the middle with a bar across its top. A tall piece on the lower left beside a small one low on the
// right is refused at once. After the proportions and the outline, the stem and the bar are taken away from a copy of
// the character; when that leaves little, it is approved, and otherwise a bottom bar, a stroke at the upper left and
// one at the upper right may take up what is left.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The character is tall on its line and neither narrow nor wide, rises well above the base line and ends near it,
/// two pieces lie close, the right side, the top and the left side are not hollowed, the waist is not pinched from
/// one side only and the sides at two thirds are balanced. A square top with a deep bay under it marks the image for
/// a closer look, and then the test fails.
bool TestOutline(CFirstLevelRun& run) {
    const CImageView copy = run.WorkCopy();
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (Height(copy.Frame()) < 614_fx * run.LetterHeight())
        return false;
    const CFixedNumber widthShare = width / (height + width);
    if (widthShare < 194_fx || widthShare > 583_fx)
        return false;
    if (run.Ascent() / run.LetterHeight() < 655_fx)
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom) / height) > 307_fx)
        return false;

    if (run.CountContours(2_px) == 2) {
        const CContourPixel top = run.Extreme(-90);
        const CContourPixel bottom = run.Extreme(90);
        const CConnectedContour topPiece = ContourOf(top);
        const CConnectedContour bottomPiece = ContourOf(bottom);
        if (!top.SameContour(bottom)) {
            const CImageSegment gap = topPiece.DistanceToWholeContour(bottomPiece);
            if (gap.LengthFixed() / height > 51_fx)
                return false;
        }
    }

    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide) {
        const CContourPixel leftmost = rightSide.ExtremePixel(-167);
        if (Segment(rightSide.FirstPixel(), leftmost).LengthFixed() <= 1_px ||
            Segment(leftmost, rightSide.LastPixel()).LengthFixed() <= 1_px)
            return false;
        const CFixedNumber bend = (rightSide.ChordDeviationNeg() + rightSide.ChordDeviationPos()) / width;
        if (bend < 153_fx || bend > 563_fx)
            return false;
        if (rightSide.ConcavityDepth(90, Bend::Left) / height > 92_fx)
            return false;
    }

    const auto topSide = Between(run.Extreme(-160), run.Extreme(-30));
    if (topSide) {
        const int tilt = NormalizeAngle(0 - topSide.Direction());
        if (Pixels(Abs(tilt)) / 180_px > 61_fx)
            return false;
        const CFixedNumber topBayDepth = topSide.ConcavityDepth(90, Bend::Left) / height;
        const CFixedNumber topBayOpening = Pixels(topSide.ConcavityOpening(90, Bend::Left)) / width;
        if (topBayOpening < 512_fx) {
            if (topSide.ConcavityDepth(90, Bend::Left) / run.PenWidth() > 573_fx)
                return false;
            if (topBayDepth > 71_fx)
                return false;
        }
    }

    const auto leftSide = Between(run.Extreme(130), run.Extreme(-130));
    if (leftSide) {
        const CContourPixel bay = leftSide.ConcavityPixel(0, Bend::Left);
        if (bay) {
            const int middle = run.Center().X();
            if (Pixels(CPlace(bay).X() - middle) / width > 122_fx)
                return false;
        }
    }

    const CContourPixel fromRight = run.HitFromRight(563_fx);
    const CContourPixel fromLeft = run.HitFromLeft(563_fx);
    // Never false for the second: both rays cross one row, so where one meets ink so does the other.
    if (fromRight && fromLeft) {
        const auto waist = Between(fromRight, fromLeft);
        if (waist && waist.ConcavityDepth(180, Bend::Right) < 2_px) {
            const CFixedNumber pinch = waist.ConcavityDepth(0, Bend::Right) - waist.ConcavityDepth(180, Bend::Right);
            if (pinch / width > 122_fx)
                return false;
        }
    }

    const CImageRect twoThirds = box.SubRect(0_fx, 614_fx, 1024_fx, 716_fx);
    const CContourPixel rightmost = copy.Extreme(twoThirds, 0);
    const CContourPixel leftmost = copy.Extreme(twoThirds, 180);
    // Never false for the second: both are sought in one region, so where one is found so is the other.
    if (rightmost && leftmost) {
        const CImageRect frame = copy.Frame();
        const int leftMargin = CPlace(leftmost).X() - frame.left;
        const int rightMargin = frame.right - CPlace(rightmost).X();
        if (Pixels(Abs(rightMargin - leftMargin)) / copy.RasterWidth() > 204_fx)
            return false;
    }

    if (rightSide && topSide && leftSide &&
        (leftSide.ConcavityDepth(-90, Bend::Left) < 1_px || rightSide.ConcavityDepth(-90, Bend::Left) < 1_px) &&
        topSide.ConcavityDepth(90, Bend::Left) / run.PenWidth() > 819_fx) {
        run.MarkSelected();
        return false;
    }
    return true;
}

/// Nothing is left, or what the strokes took reaches the top and the bottom of the frame and what is left is a
/// little ink in small pieces.
bool IsRemainderNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageView taken = run.Without(rest);
    const CImageRect frame = run.Frame();
    const CFixedNumber tenth = Height(frame) / 10_px;
    if (Pixels(taken.Frame().top - frame.top) > tenth)
        return false;
    // Never true: the stem is always among what was taken, and its test keeps its foot within a tenth of the bottom.
    if (Pixels(frame.bottom - taken.Frame().bottom) > tenth)
        return false;
    const int restInk = rest.BlackPixelCount(frame);
    const int ink = run.BlackPixelCount(frame);
    if (restInk * 1024 > ink * 102)
        return false;
    if (rest.CountContours(1_px) >= 1) {
        const CConnectedContour largest = rest.OuterContours().LargestContour();
        if (ContourWidth(largest) > 204_fx * Width(frame) || ContourHeight(largest) > 204_fx * Height(frame))
            return false;
    }
    return rest.Image()->HasNoLargeContour(frame);
}

/// At least two pieces longer than two pixels.
bool HasTwoPieces(const CImageView& image) {
    if (image.IsEmpty())
        return false;
    return image.CountContours(2_px) >= 2;
}

/// An upright stick from the outline pixel nearest the middle of the frame.
CImageStick FindStem(const CImageView& image) {
    const CImagePoint seed = CPlace(image.OuterContours().NearestPixel(image.Frame().Center()));
    return FindStick(image, {.direction = 90, .dif = 2, .startPoint = seed});
}

/// A level stick from the outline pixel nearest the middle of the frame's top.
CImageStick FindTopBar(const CImageView& image) {
    const CImagePoint top = image.Frame().TopSide().InterpolatePoint(512_fx);
    const CImagePoint seed = CPlace(image.OuterContours().NearestPixel(top));
    return FindStick(image, {.direction = 180, .startPoint = seed});
}

/// A level stick from the nearest outline pixel at or right of the middle of the frame's bottom, or from that middle
/// itself.
CImageStick FindBottomBar(const CImageView& image) {
    const CImagePoint bottom = image.Frame().BottomSide().InterpolatePoint(512_fx);
    const CContourPixel onRight = image.OuterContours().PixelInSector(bottom, -90, 90);
    // Never false: the image's leftmost and rightmost ink lie either side of the middle, so the half sought holds ink.
    const CImagePoint seed = onRight ? onRight.Point() : bottom;
    return FindStick(image, {.direction = 180, .startPoint = seed});
}

/// How far along the outline a corner stroke is sought: a seventh of the character's raster, and at least 3 steps.
int CornerSteps(const CFirstLevelRun& run) {
    const int steps = FixedRound(run.RasterHeight() / 7_px);
    return steps < 3 ? 3 : steps;
}

/// A stick along the outline that leads into the upper-left extreme, seeded half way along it.
CImageStick FindUpperLeftStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel corner = image.Extreme(-140);
    const int steps = CornerSteps(run);
    const auto edge = Between(corner.Prev(steps), corner);
    const int direction = edge ? edge.Direction() : 90;
    const CImagePoint seed = CPlace(corner.Prev((512 * steps + 512) >> 10));
    return FindStick(image, {.direction = direction, .dif = 2, .startPoint = seed});
}

/// A stick along the outline that leaves the upper-right extreme, seeded half way along it. The stretch whose
/// direction is taken runs from the far end round to the extreme.
CImageStick FindUpperRightStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel corner = image.Extreme(-40);
    const int steps = CornerSteps(run);
    const auto edge = Between(corner.Next(steps), corner);
    const int direction = edge ? edge.Direction() : 90;
    const CImagePoint seed = CPlace(corner.Next((512 * steps + 512) >> 10));
    return FindStick(image, {.direction = direction, .dif = 2, .startPoint = seed});
}

/// The stem is narrow and tall, in at most two pieces (only the larger one counts), not near a side unless the other
/// side is near too, straight in its middle, ends on the base line at the bottom of the frame, and its left side is
/// not hollowed deeper than two thirds of its width.
bool TestStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CFixedNumber stickWidth = FixedFromDouble(stick.Width());
    const CImageView ink = InkOf(stick);
    const CImageRect frame = run.Frame();
    if (Width(ink.Frame()) > 716_fx * Width(frame) || Height(ink.Frame()) < 716_fx * Height(frame))
        return false;
    if (ink.CountContours(0_fx) > 2)
        return false;
    const CContourPixel top = ink.Extreme(-90);
    const CContourPixel bottom = ink.Extreme(90);
    if (!top.SameContour(bottom)) {
        const CConnectedContour topPiece = ContourOf(top);
        const CConnectedContour bottomPiece = ContourOf(bottom);
        // The stick's ink itself is cut, so what follows, and its removal, see the larger piece only.
        ink.Image()->KeepInsideContour(topPiece.ContourArea() >= bottomPiece.ContourArea() ? topPiece : bottomPiece);
    }

    const CImageRect middle = ink.Frame().SubRect(0_fx, 358_fx, 1024_fx, 665_fx);
    const CContourPixel right = ink.Extreme(middle, 0);
    const CContourPixel left = ink.Extreme(middle, 180);
    const CFixedNumber rightMargin = Pixels(frame.right - CPlace(right).X());
    const CFixedNumber leftMargin = Pixels(CPlace(left).X() - frame.left);
    if (rightMargin < 286_fx * Width(frame) && rightMargin <= 593_fx * leftMargin)
        return false;
    if (leftMargin < 286_fx * Width(frame) && leftMargin <= 593_fx * rightMargin)
        return false;

    const CPlace upperLeft = ink.Extreme(middle, -140);
    const CPlace lowerLeft = ink.Extreme(middle, 140);
    const CPlace upperRight = ink.Extreme(middle, -40);
    const CPlace lowerRight = ink.Extreme(middle, 40);
    const CFixedNumber width = Width(run.ImageRect());
    if (Pixels(Abs(upperLeft.X() - lowerLeft.X())) > 102_fx * width ||
        Pixels(Abs(upperRight.X() - lowerRight.X())) > 102_fx * width)
        return false;

    if (Pixels(ink.Frame().bottom - ink.BaseRow()) > 174_fx * Height(frame))
        return false;
    if (Pixels(frame.bottom - ink.Frame().bottom) > 102_fx * Height(frame))
        return false;

    const CImageRect inner = ink.Frame().SubRect(0_fx, 256_fx, 1024_fx, 768_fx);
    const auto leftEdge = Between(ink.Extreme(inner, 160), ink.Extreme(inner, -140));
    return !leftEdge || leftEdge.ConcavityDepth(0, Bend::Left) <= 675_fx * stickWidth || stickWidth <= 2560_fx;
}

/// The bar is low against the frame, its top is not notched deeply (nor, in two pieces, parted upwards), and it lies
/// near the top of the frame.
bool TestTopBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect frame = run.Frame();
    if (ink.RasterHeight() > 532_fx * Height(frame))
        return false;
    const CContourPixel upperLeft = ink.Extreme(-130);
    const CContourPixel upperRight = ink.Extreme(-50);
    const auto topEdge = Between(upperLeft, upperRight);
    if (topEdge) {
        const CFixedNumber notch = topEdge.ConcavityDepth(90, Bend::Left);
        if (notch > 2_px && notch > 358_fx * Height(ink.Frame()) && notch >= 66_fx * Height(frame))
            return false;
    }
    if (!topEdge) {
        const CConnectedContour leftPiece = ContourOf(ink.Extreme(-130));
        const CConnectedContour rightPiece = ContourOf(ink.Extreme(-50));
        const CContourPixel leftPieceTopRight = leftPiece.ExtremePixel(-50);
        const CContourPixel leftPieceBottomRight = leftPiece.ExtremePixel(50);
        const CContourPixel rightPieceTopLeft = rightPiece.ExtremePixel(-130);
        const CContourPixel rightPieceBottomLeft = rightPiece.ExtremePixel(140);
        const CPlace p4 = rightPieceBottomLeft;
        const CPlace p2 = leftPieceBottomRight;
        const CPlace p3 = rightPieceTopLeft;
        const CPlace p1 = leftPieceTopRight;
        if (p2.Y() > p1.Y() && p4.Y() > p3.Y() && p3.X() - p1.X() > p4.X() - p2.X())
            return false;
    }
    const CPlace top = ink.Extreme(-140);
    return Pixels(top.Y() - frame.top) <= 174_fx * Height(frame);
}

/// The bar is centred, its underside is not notched deeply, it lies on the bottom of the frame and does not span it.
bool TestBottomBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect frame = run.Frame();
    const CContourPixel left = ink.Extreme(180);
    const CContourPixel right = ink.Extreme(0);
    const CFixedNumber rightMargin = Pixels(frame.right - CPlace(right).X());
    const CFixedNumber leftMargin = Pixels(CPlace(left).X() - frame.left);
    if (rightMargin < 512_fx * leftMargin || leftMargin < 512_fx * rightMargin)
        return false;
    if (const auto bottomEdge = Between(ink.Extreme(40), ink.Extreme(140))) {
        const CFixedNumber notch = bottomEdge.ConcavityDepth(90, Bend::Right);
        if (notch > 102_fx * run.RasterHeight() && notch > 256_fx * Height(ink.Frame()))
            return false;
    }
    const CPlace lowest = ink.Extreme(85);
    if (Pixels(frame.bottom - lowest.Y()) >= 71_fx * run.RasterHeight())
        return false;
    return Width(ink.Frame()) <= 921_fx * run.RasterWidth();
}

/// A short, narrow stroke that ends at least two columns left of the frame's middle.
bool TestUpperLeftStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick || InkOf(stick).IsEmpty())
        return false;
    const CImageView ink = InkOf(stick);
    if (Width(ink.Frame()) > 409_fx * run.RasterWidth())
        return false;
    if (ink.RasterHeight() > 716_fx * run.RasterHeight())
        return false;
    const CContourPixel rightmost = ink.Extreme(0);
    const int middle = run.Frame().Center().X();
    return Pixels(middle - CPlace(rightmost).X()) >= 2_px;
}

/// A narrow stroke well above the bottom that reaches the right side of the frame and starts at least three columns
/// right of its middle.
bool TestUpperRightStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect frame = run.Frame();
    if (ink.RasterWidth() > 460_fx * run.RasterWidth())
        return false;
    if (Pixels(frame.bottom - ink.Frame().bottom) < 307_fx * run.RasterHeight())
        return false;
    const CPlace rightmost = ink.Extreme(0);
    if (frame.right - rightmost.X() > 2)
        return false;
    const CContourPixel leftmost = ink.Extreme(180);
    const int middle = frame.Center().X();
    return CPlace(leftmost).X() - middle >= 3;
}

/// The bar is neither much longer nor much shorter than the stem, wider than the stem, centred on the stem's middle,
/// and its top is level with the stem's.
bool TestBarOnStem(const CImageStick& bar, const CImageStick& stem) {
    const CImageView barInk = InkOf(bar);
    const CImageView stemInk = InkOf(stem);
    const CFixedNumber barWidth = Width(barInk.Frame());
    const CFixedNumber stemHeight = Height(stemInk.Frame());
    const CFixedNumber stemWidth = Width(stemInk.Frame());
    if (barWidth > 1331_fx * stemHeight || barWidth < 307_fx * stemHeight || barWidth < 1433_fx * stemWidth)
        return false;
    const CImageView stemMiddle = stemInk.CroppedTo(stemInk.Frame().SubRect(0_fx, 409_fx, 1024_fx, 614_fx));
    const int middle = stemMiddle.Frame().Center().X();
    const CContourPixel barLeft = barInk.Extreme(180);
    const CContourPixel barRight = barInk.Extreme(0);
    const CFixedNumber leftArm = Pixels(middle - CPlace(barLeft).X());
    const CFixedNumber rightArm = Pixels(CPlace(barRight).X() - middle);
    if (rightArm > 1689_fx * leftArm || leftArm > 1689_fx * rightArm)
        return false;
    const CPlace barTop = barInk.Extreme(-90);
    const CPlace stemTop = stemInk.Extreme(-90);
    return barTop.Y() - stemTop.Y() < 2;
}

/// The bottom bar is at most two thirds as wide as the top bar.
bool IsBottomBarShorter(const CImageStick& topBar, const CImageStick& bottomBar) {
    return Width(InkOf(bottomBar).Frame()) <= 686_fx * Width(InkOf(topBar).Frame());
}

/// The bottom bar meets the stem and is low against the character's width.
bool TestBottomBarAgainstStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageStick& bottomBar) {
    if (bottomBar.PairRelation(stem) == StickRelation::Apart)
        return false;
    if (Height(InkOf(bottomBar).Frame()) / run.Width() > 358_fx)
        return false;
    return true;
}

}  // namespace

// A stem and a top bar, and what may be left of a bottom bar and two upper strokes.
CDecision RuleA220(CFirstLevelRun& run) {
    if (run.CountContours(1_px) >= 2) {
        const CContourPixel lowerLeft = run.Extreme(run.LeftHalf(), 135);
        const CContourPixel lowerRight = run.Extreme(run.RightHalf(), 45);
        const CConnectedContour leftPiece = ContourOf(lowerLeft);
        const CConnectedContour rightPiece = ContourOf(lowerRight);
        if (!lowerLeft.SameContour(lowerRight) && ContourHeight(leftPiece) > 819_fx * run.Height() &&
            ContourHeight(rightPiece) < 307_fx * run.Height()) {
            const CPlace rightPieceTop = rightPiece.ExtremePixel(-90);
            if (rightPieceTop.Y() > run.Center().Y())
                return Rejected();
        }
    }
    CImageView work = run.WorkCopy();
    if (!TestOutline(run))
        return DontKnow();
    const CImageStick stem = FindStem(work);
    if (!TestStem(run, stem))
        return DontKnow();
    const CImageStick topBar = FindTopBar(work);
    if (!TestTopBar(run, topBar))
        return DontKnow();
    if (!TestBarOnStem(topBar, stem))
        return DontKnow();

    // A stem alone is some other letter.
    work = work.Without(InkOf(stem));
    if (IsRemainderNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(topBar));
    if (IsRemainderNegligible(run, work) && !HasTwoPieces(work))
        return Approved();

    const CImageStick bottomBar = FindBottomBar(run);
    if (TestBottomBar(run, bottomBar)) {
        if (!TestBottomBarAgainstStem(run, stem, bottomBar))
            return DontKnow();
        work = work.Without(InkOf(bottomBar));
        if (IsRemainderNegligible(run, work)) {
            if (IsBottomBarShorter(topBar, bottomBar))
                return Approved();
            return DontKnow();
        }
    }
    const CImageStick upperLeft = FindUpperLeftStroke(run, run);
    if (TestUpperLeftStroke(run, upperLeft)) {
        if (topBar.PairRelation(upperLeft) == StickRelation::Apart)
            return DontKnow();
        work = work.Without(InkOf(upperLeft));
        if (IsRemainderNegligible(run, work))
            return Approved();
    }
    const CImageStick upperRight = FindUpperRightStroke(run, run);
    if (!TestUpperRightStroke(run, upperRight))
        return DontKnow();
    work = work.Without(InkOf(upperRight));
    if (IsRemainderNegligible(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
