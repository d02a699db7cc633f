// Two strokes joined at the bottom with a deep bay between them at the top, in at most two pieces: approved when the
// corners, the sides and the bottom sit as they should and the middle row crosses the left stroke as it should.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// An angle in whole degrees as a share of a half turn.
CFixedNumber HalfTurns(int angle) {
    return Pixels(NormalizeAngle(angle)) / 180_px;
}

/// The figure on a copy of the character. Each stage answers whether it passes; the later ones rely on the corners
/// and the stretches that the earlier ones found.
class CFigure {
public:
    CFigure(const CFirstLevelRun& run, const CImageView& copy) : run(run), copy(copy) {}

    bool Passes();

private:
    const CFirstLevelRun& run;
    const CImageView copy;
    const CImageRect rect = run.ImageRect();
    const CImageRect frame = copy.Frame();

    CContourPixel upperLeft;
    CContourPixel lowerLeft;
    CContourPixel upperRight;
    CContourPixel lowerRight;
    CSingleContourPart bottom;  ///< from the lower right corner round to the lower left one

    bool PassesGate() const;
    bool HasTwoStrokes() const;
    bool HasEvenBottom() const;
    bool PassesPieces() const;
    bool FindCorners();
    bool HasBayAndBottom();
    bool HasNoCentralNotch() const;
    bool HasStraightSides() const;
    bool HasLowerCorners() const;
    bool CrossesMiddleRow() const;
};

bool CFigure::PassesGate() const {
    if (copy.RasterHeight() / run.LetterHeight() < 614_fx)
        return false;
    if (Pixels(run.BaseRow() - rect.top) / run.LetterHeight() < 655_fx)
        return false;
    const CFixedNumber share = run.Width() / Pixels(rect.Height() + rect.Width());
    if (share < 256_fx || share > 614_fx)
        return false;
    if (Abs(Pixels(rect.bottom - run.BaseRow()) / copy.RasterHeight()) > 256_fx)
        return false;
    return true;
}

/// At most two pieces, and a ray from the left low down, or else a little higher, that crosses two strokes.
bool CFigure::HasTwoStrokes() const {
    if (copy.CountContours(1_px) > 2)
        return false;
    if (copy.RayCrossings(run.RayFromLeft(614_fx)) < 3 && copy.RayCrossings(run.RayFromLeft(409_fx)) < 3)
        return false;
    return true;
}

/// The right half does not reach much lower than the left one.
bool CFigure::HasEvenBottom() const {
    const CPlace rightBottom = copy.Extreme(frame.RightHalf(), 90);
    const CPlace leftBottom = copy.Extreme(frame.LeftHalf(), 90);
    return DeltaY(rightBottom, leftBottom) / copy.RasterHeight() < 81_fx;
}

/// At most one hole, high in the middle, and a second piece only close to the first and low down; the largest piece
/// takes nearly the whole height.
bool CFigure::PassesPieces() const {
    const CFixedNumber rasterHeight = copy.RasterHeight();
    const CFixedNumber rasterWidth = copy.RasterWidth();
    CMultipleContourParts outlines = copy.OuterContours();
    CMultipleContourParts holes = copy.AllContours();
    holes.KeepInnerContours();
    if (holes.Count() > 1)
        return false;
    const CConnectedContour hole = holes.LargestContour();
    if (hole && hole.ContourDiameter().LengthFixed() > 3_px) {
        if (FromTop(frame, hole.ExtremePixel(-90)) / rasterHeight > 256_fx)
            return false;
        if (FromLeft(frame, hole.ExtremePixel(180)) / rasterWidth > 435_fx)
            return false;
        if (FromRight(frame, hole.ExtremePixel(0)) / rasterWidth > 450_fx)
            return false;
    }

    const CConnectedContour largest = copy.OuterContours().LargestContour();
    if (copy.CountContours(1_px) == 2) {
        outlines.RemoveContour(largest);
        const CConnectedContour other = outlines.LargestContour();
        const CImageSegment gap = largest.DistanceToWholeContour(other);
        if (gap.LengthFixed() / rasterWidth > 204_fx)
            return false;
        if (FromTop(frame, gap.LowerEnd()) / rasterHeight < 409_fx)
            return false;
    }
    if (ContourHeight(largest) / rasterHeight < 931_fx)
        return false;
    return true;
}

/// The outermost pixels in the four corners of the frame, each near its corner.
bool CFigure::FindCorners() {
    const CFixedNumber rasterHeight = copy.RasterHeight();
    const CFixedNumber rasterWidth = copy.RasterWidth();
    upperLeft = copy.Extreme(frame.SubRect(0_fx, 0_fx, 409_fx, 409_fx), -140);
    lowerLeft = copy.Extreme(frame.SubRect(0_fx, 614_fx, 409_fx, 1024_fx), 130);
    upperRight = copy.Extreme(frame.SubRect(614_fx, 0_fx, 1024_fx, 409_fx), -60);
    lowerRight = copy.Extreme(frame.SubRect(614_fx, 614_fx, 1024_fx, 1024_fx), 40);
    if (!upperLeft || !lowerLeft || !upperRight || !lowerRight)
        return false;
    if (FromTop(frame, upperLeft) / rasterHeight > 204_fx)
        return false;
    if (FromTop(frame, upperRight) / rasterHeight > 204_fx)
        return false;
    if (FromBottom(frame, lowerRight) / rasterHeight > 225_fx)
        return false;
    if (FromBottom(frame, lowerLeft) / rasterHeight > 204_fx)
        return false;
    if (FromRight(frame, upperRight) / rasterWidth > 337_fx)
        return false;
    if (DeltaX(lowerRight, lowerLeft) / rasterWidth < 532_fx)
        return false;
    return true;
}

/// One deep bay in the top, and a bottom without a deep notch or one notch under the middle stroke.
bool CFigure::HasBayAndBottom() {
    const CFixedNumber rasterHeight = copy.RasterHeight();
    const CFixedNumber rasterWidth = copy.RasterWidth();
    if (const auto top = Between(upperLeft, upperRight)) {
        if (top.ConcavityCount(90, 102_fx * rasterHeight, Bend::Left) > 1)
            return false;
        if (top.ConcavityDepth(90, Bend::Left) / rasterHeight < 573_fx)
            return false;
        if (top.ConcavityDepth(0, Bend::Right) / rasterWidth > 307_fx)
            return false;
        const auto leftTip = top.ConcavityPixel(180, Bend::Right);
        if (leftTip && FromTop(frame, leftTip) / rasterHeight > 307_fx &&
            top.ConcavityDepth(180, Bend::Right) / rasterWidth > 133_fx)
            return false;
    }
    bottom = Between(lowerRight, lowerLeft);
    if (!bottom)
        return false;
    if (bottom.ConcavityDepth(-90, Bend::Left) / rasterHeight > 307_fx)
        return false;
    const auto middleRight = copy.Extreme(frame.SubRect(0_fx, 409_fx, 1024_fx, 614_fx), 0);
    const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
    if (notch && DeltaX(notch, middleRight) >= 0_px && bottom.ConcavityCount(-90, 0_fx, Bend::Left) == 1)
        return false;
    return true;
}

/// The bottom does not have one deep, narrow tip in its middle.
bool CFigure::HasNoCentralNotch() const {
    if (bottom.ConcavityCount(90, 1_px, Bend::Right) != 1)
        return true;
    if (bottom.ConcavityDepth(90, Bend::Right) <= 1_px)
        return true;
    if (Pixels(bottom.ConcavityOpening(90, Bend::Right)) <= 0_fx)
        return true;
    const auto tip = bottom.ConcavityPixel(90, Bend::Right);
    // Never true: a tip deeper than a pixel, as required above, has a deepest pixel.
    if (!tip)
        return true;
    const CFixedNumber place = FromLeft(frame, tip) / copy.RasterWidth();
    if (!(place > 409_fx && place < 614_fx))
        return true;
    return bottom.ConcavityDepth(90, Bend::Right) / Pixels(bottom.ConcavityOpening(90, Bend::Right)) <= 675_fx;
}

bool CFigure::HasStraightSides() const {
    const CFixedNumber rasterWidth = copy.RasterWidth();
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        if (rightSide.ConcavityDepth(180, Bend::Left) / rasterWidth > 204_fx)
            return false;
    }
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        if (leftSide.ConcavityDepth(0, Bend::Left) / rasterWidth > 122_fx)
            return false;
        if (leftSide.ConcavityDepth(180, Bend::Right) / rasterWidth > 153_fx)
            return false;
    }
    return true;
}

/// The turns of the outline at the lower left and lower right corners of the image.
bool CFigure::HasLowerCorners() const {
    const CMultipleContourParts outlines = copy.OuterContours();
    const auto nearLowerLeft = outlines.NearestPixel(rect.BottomLeft());
    const auto lowLeft = copy.Extreme(rect.SubRect(0_fx, 696_fx, 460_fx, 1024_fx), 70);
    const auto leftSide = outlines.PixelTowards(rect.LeftSide().PointAt(665_fx), 0);
    const auto nearLowerRight = outlines.NearestPixel(frame.BottomRight());
    const auto bottomSide = outlines.PixelTowards(rect.BottomSide().PointAt(563_fx), -90);
    const auto rightSide = outlines.PixelTowards(rect.RightSide().PointAt(614_fx), 180);

    if (lowLeft && leftSide && CPlace(leftSide) != CPlace(lowLeft)) {
        const CFixedNumber cornerGap = PointDistanceFixed(CPlace(nearLowerLeft), rect.BottomLeft());
        const CImageSegment fromBottom = Segment(lowLeft, nearLowerLeft);
        const CImageSegment fromSide = Segment(leftSide, nearLowerLeft);
        if (fromSide.LengthFixed() > 0_fx && HalfTurns(fromSide.Direction()) > 578_fx)
            return false;
        if (fromBottom.LengthFixed() > 1_px && fromSide.LengthFixed() > 1_px) {
            const CFixedNumber turn = HalfTurns(fromBottom.Direction() - fromSide.Direction());
            if (turn <= 512_fx)
                return false;
            if (turn > 972_fx)
                return false;
            if (cornerGap < 2293_fx * 1_px)
                return false;
        }
    }
    if (rightSide && bottomSide) {
        const CImageSegment fromSide = Segment(rightSide, nearLowerRight);
        const CImageSegment fromBottom = Segment(bottomSide, nearLowerRight);
        if (fromSide.LengthFixed() > 2_px && fromBottom.LengthFixed() > 2_px &&
            FromBottom(frame, nearLowerRight) > 1_px) {
            const CFixedNumber turn = HalfTurns(fromSide.Direction() - fromBottom.Direction());
            if (turn < 204_fx)
                return false;
            if (turn > 578_fx)
                return false;
        }
    }
    return PointDistanceFixed(CPlace(nearLowerRight), rect.BottomRight()) / run.Width() <= 286_fx;
}

/// Where a ray along the middle row enters and leaves the left stroke, and the bays of the outline between.
bool CFigure::CrossesMiddleRow() const {
    const CFixedNumber rasterHeight = copy.RasterHeight();
    const CFixedNumber rasterWidth = copy.RasterWidth();
    const CImageLine middleRay = run.RayFromLeft(512_fx);
    const auto entry = copy.Hit(middleRay);
    if (!entry)
        return true;
    const CFixedNumber entryPlace = FromLeft(frame, entry) / rasterWidth;
    if (entryPlace > 307_fx)
        return false;
    if (entryPlace >= 256_fx)
        return true;
    const auto exit = copy.Exit(middleRay);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (!exit)
        return true;
    const CFixedNumber exitPlace = FromLeft(frame, exit) / rasterWidth;
    if (exitPlace > 440_fx)
        return false;
    if (!entry.SameContour(exit))
        return true;
    if (exitPlace == 440_fx)
        return true;

    const auto stroke = Between(entry, exit);
    if (!stroke)
        return true;
    if (FromTop(frame, stroke.ExtremePixel(-90)) / rasterHeight > 102_fx)
        return false;
    const auto leftTip = stroke.ConcavityPixel(180, Bend::Right);
    const auto rightTip = stroke.ConcavityPixel(0, Bend::Right);
    const CFixedNumber leftDepth = stroke.ConcavityDepth(180, Bend::Right);
    const CFixedNumber rightDepth = stroke.ConcavityDepth(0, Bend::Right);
    const CFixedNumber leftOpening = Pixels(stroke.ConcavityOpening(180, Bend::Right));
    const CFixedNumber rightOpening = Pixels(stroke.ConcavityOpening(0, Bend::Right));
    if ((rightDepth - leftDepth) / rasterWidth > 204_fx)
        return false;
    if (leftDepth < 1_px) {
        if (rightDepth > run.LineScale() && rightTip && FromLeft(frame, rightTip) / rasterWidth > 286_fx)
            return false;
    } else {
        // Never without the left tip's pixel: this branch is taken only for a tip a pixel deep or more, which has one.
        if (leftDepth > run.LineScale() && leftTip && FromTop(frame, leftTip) / rasterHeight > 286_fx)
            return false;
    }
    if (!leftTip)
        return true;
    if (!rightTip)
        return true;
    if (Abs(DeltaY(leftTip, rightTip)) >= 2_px)
        return true;
    if (FromTop(frame, rightTip) / rasterHeight <= 194_fx)
        return true;
    return rightOpening / Max(1_px, leftOpening) >= 4096_fx;
}

bool CFigure::Passes() {
    return PassesGate() && HasTwoStrokes() && HasEvenBottom() && PassesPieces() && FindCorners() && HasBayAndBottom() &&
           HasNoCentralNotch() && HasStraightSides() && HasLowerCorners() && CrossesMiddleRow();
}

/// Whether a copy of the character passes every test.
bool IsOpenTop(const CFirstLevelRun& run, const CImageView& image) {
    return CFigure(run, image.Copy()).Passes();
}

}  // namespace

CDecision RuleA451(CFirstLevelRun& run) {
    const CImageView image = run.WorkCopy();
    if (IsOpenTop(run, image))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
