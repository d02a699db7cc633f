// A stem down the left side and a bowl to its right. The stem and then the bowl are taken away; when that leaves
// nothing of size the shape is approved. Otherwise a short bar at the top left, and then a foot along the bottom, may
// take up what is left.

#include "rules/a/first_level/0187-0219/StemAndArcs.h"
#include "rules/a/first_level/0314-0335/StemAndBowl.h"

namespace Draveth::Rules {

namespace {

using namespace StemAndArcs;

/// Tall on its line, standing on the base line, neither narrow nor wide, with straight flanks, a square top left and
/// a rounded bottom right corner, and a bowl that reaches down as far on the left as on the right.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    if (!IsTallOnLine(run, work))
        return false;
    const CImageRect box = run.ImageRect();

    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber widthShare = width / (height + width);
    if (widthShare < 184_fx || widthShare > 512_fx)
        return false;

    const CContourPixel upperLeft = work.Hit(box.LeftSide().PointAt(256_fx), 0);
    const CContourPixel lowerLeft = work.Hit(box.LeftSide().PointAt(768_fx), 0);
    if (const auto leftFlank = Between(lowerLeft, upperLeft)) {
        if (leftFlank.ConcavityDepth(180, Bend::Right) / width > 138_fx)
            return false;
    }

    const CContourPixel upperRight = work.Hit(box.RightSide().PointAt(204_fx), 180);
    const CContourPixel lowerRight = work.Hit(box.RightSide().PointAt(665_fx), 180);
    if (const auto rightFlank = Between(upperRight, lowerRight)) {
        if (rightFlank.ConcavityDepth(0, Bend::Right) / width > 204_fx)
            return false;
    }

    const CMultipleContourParts outlines = work.OuterContours();
    const auto nearBottomRight = RoundedCornerBelowBowl(outlines, box, StemSide::Left);
    if (!nearBottomRight)
        return false;

    // Only the lower bound of this angle is known; no upper one is tested.
    const CContourPixel rightSide = run.Hit(box.RightSide().PointAt(665_fx), 180);
    const CContourPixel lowerRightEdge = run.Extreme(run.Region(512_fx, 614_fx, 1024_fx, 1024_fx), 140);
    if (rightSide && lowerRightEdge) {
        const CImageSegment fromSide = Segment(rightSide, *nearBottomRight);
        const CImageSegment fromEdge = Segment(lowerRightEdge, *nearBottomRight);
        if (fromSide.LengthFixed() > 2_px && fromEdge.LengthFixed() > 2_px) {
            const int angle = NormalizeAngle(fromSide.Direction() - fromEdge.Direction());
            if (Pixels(angle) / 180_px < 471_fx)
                return false;
        }
    }

    const CContourPixel stemEntry = work.Hit(box.LeftSide().PointAt(256_fx), 0);
    const CContourPixel stemExit = work.Exit(box.LeftSide().PointAt(256_fx), 0);
    // Never false for the exit: once the ray meets ink it leaves it, as the frame keeps paper all round the ink.
    if (stemEntry && stemExit && stemEntry.SameContour(stemExit)) {
        if (const auto stemSide = Between(stemEntry, stemExit)) {
            if (stemSide.ConcavityDepth(0, Bend::Right) / width > 174_fx)
                return false;
        }
    }

    if (work.RayCrossings({box.LeftSide().PointAt(737_fx), 0}) > 4)
        return false;

    const CPlace lowestLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 90);
    const CPlace lowestRight = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), 90);
    if (Pixels(std::abs(lowestLeft.Y() - lowestRight.Y())) / height > 171_fx)
        return false;

    const CConnectedContour topmost = outlines.TopmostContour();
    const CFixedNumber topmostReach = FromTop(box, topmost.ExtremePixel(90)) / height;
    const CFixedNumber topmostRightGap = FromRight(box, topmost.ExtremePixel(0)) / width;
    return topmostReach >= 512_fx || topmostRightGap >= 768_fx;
}

/// The bowl, on the contour of the rest's lower right extreme, from its upper left to its lower left, where it
/// starts in the upper middle rows and comes down close to the bottom of the frame.
CImageArc FitBowl(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CConnectedContour contour = ContourOf(rest.Extreme(45));
    const CContourPixel upperLeft = contour.ExtremePixel(-160);
    const CContourPixel lowerLeft = contour.ExtremePixel(132);
    const CContourPixel bottom = contour.ExtremePixel(90);
    // Never true: both are extremes of the one contour.
    if (!upperLeft.SameContour(lowerLeft))
        return {};
    if (DeltaY(lowerLeft, upperLeft) < 3_px)
        return {};
    const CFixedNumber start = FromTop(box, upperLeft) / Height(box);
    if (start < 194_fx || start > 614_fx)
        return {};
    if (FromBottom(run.Frame(), bottom) / Height(box) > 102_fx)
        return {};
    const auto stretch = Between(upperLeft, lowerLeft);
    // Never true: its ends lie three rows apart or more (checked above), so the stretch between them is defined.
    if (!stretch)
        return {};
    return CImageArc::FromPart(rest.Image(), stretch);
}

/// The bowl is round and wide enough, its right side runs down and round at the middle, it spans the lower rows, its
/// top is not notched, and its right side keeps near the character's right side.
bool IsBowl(const CFirstLevelRun& run, const CImageArc& bowl) {
    if (!bowl)
        return false;
    if (bowl.side1.part->ConcavityCount(0, 2_px, Bend::Left) > 1)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (bowl.valid) {
        if (FixedFromDouble(bowl.side1.radius) / width < 215_fx)
            return false;
    }

    const CImageView ink = InkOf(bowl);
    const CImageRect bowlFrame = ink.Frame();
    const CMultipleContourParts outlines = ink.OuterContours();
    const CContourPixel rightMiddle = outlines.NearestPixel(bowlFrame.RightSide().Midpoint());
    const int steps = FixedRound(height / 10_px);
    const auto aroundRight = Between(rightMiddle.Prev(steps), rightMiddle.Next(steps));
    if (aroundRight) {
        const int direction = aroundRight.Direction();
        // Never false for the first test: a stretch of two pixels or more always has a direction.
        if (direction != UndefinedDirection && NormalizeAngle360(direction - 45) <= 25)
            return false;
    }

    if (FromTop(box, ink.Extreme(90)) < 256_fx * height)
        return false;
    const CFixedNumber topShare = FromTop(box, ink.Extreme(-90)) / height;
    if (topShare < 122_fx || topShare > 583_fx)
        return false;

    const int bowlHeight = bowlFrame.Height();
    const CImageRect lowerHalf =
        CImageRect::Make(bowlFrame.left, bowlFrame.top + (bowlHeight + 1) / 2, bowlFrame.right, bowlFrame.bottom);
    const CImageRect upperHalf =
        CImageRect::Make(bowlFrame.left, bowlFrame.top, bowlFrame.right, bowlFrame.top + bowlHeight / 2);
    const CContourPixel lowerLeftmost = ink.Extreme(lowerHalf, 180);
    const CContourPixel upperLeftmost = ink.Extreme(upperHalf, 180);
    if (Abs(DeltaX(lowerLeftmost, upperLeftmost) / Width(bowlFrame)) > 307_fx)
        return false;

    if (FixedFromDouble(bowl.length) / height < 665_fx)
        return false;

    const CContourPixel topLeft = ink.Extreme(-135);
    const CContourPixel topRight = ink.Extreme(-45);
    if (const auto top = Between(topLeft, topRight)) {
        if (top.ConcavityDepth(90, Bend::Left) / Height(bowlFrame) > 266_fx)
            return false;
    }
    if (FromLeft(box, topLeft) / width > 583_fx)
        return false;

    const CContourPixel right = outlines.NearestPixel(bowlFrame.RightSide().Midpoint());
    const CContourPixel bottom = outlines.NearestPixel(bowlFrame.BottomSide().Midpoint());
    if (const auto lowerRight = Between(right, bottom)) {
        if (lowerRight.ConcavityDepth(0, Bend::Right) / Width(bowlFrame) > 153_fx)
            return false;
    }

    const CContourPixel rightmost = ink.Extreme(10);
    const CContourPixel lowerRightmost = ink.Extreme(75);
    if (DeltaY(lowerRightmost, rightmost) / run.PenWidth() < 102_fx)
        return false;

    const CContourPixel middleRightmost = ink.Extreme(bowlFrame.SubRect(0_fx, 460_fx, 1024_fx, 614_fx), 0);
    if (!middleRightmost)
        return true;
    return FromRight(box, middleRightmost) / width <= 163_fx;
}

/// The top bar is low and narrow.
bool IsShortTopBar(const CFirstLevelRun& run, const CImageStick& bar) {
    if (!IsTopBar(run, bar))
        return false;
    return !(Width(InkOf(bar).Frame()) / run.RasterWidth() > 460_fx);
}

}  // namespace

// A stem, a bowl to its right and perhaps a top bar and a foot, taken away in turn, leaving nothing of size.
CDecision RuleA322(CFirstLevelRun& run) {
    const CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageStick stem = FindStem(work);
    if (!IsStem(run, stem, StemSide::Left))
        return DontKnow();
    const CImageView withoutStem = work.Without(InkOf(stem));
    const CImageArc bowl = FitBowl(run, withoutStem);
    if (!IsBowl(run, bowl))
        return DontKnow();
    if (!IsBowlBesideStem(run, stem, bowl, StemSide::Left))
        return DontKnow();
    CImageView rest = withoutStem.Without(InkOf(bowl));
    if (IsRestNegligible(run, rest, 235_fx))
        return Approved();

    const CImageStick topBar = FindTopBar(run);
    if (IsShortTopBar(run, topBar)) {
        rest = rest.Without(InkOf(topBar));
        if (IsRestNegligible(run, rest, 235_fx))
            return Approved();
    }

    const CImageStick foot = FindBottomBar(run);
    if (!IsBottomBar(run, foot, {.length = 716_fx, .rise = 102_fx}))
        return DontKnow();
    if (!CrossesStem(stem, foot))
        return DontKnow();
    rest = rest.Without(InkOf(foot));
    if (IsRestNegligible(run, rest, 235_fx))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
