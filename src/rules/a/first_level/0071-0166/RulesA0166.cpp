// A letter with two outer sides and a pocket that comes down into its top between two peaks: each side goes straight
// up, the bottom opens between the legs, and the corners are near square. A wide image of four large pieces, a side
// that swells out as one arc, a ragged or tall top, holes in a tall piece, or a short piece between two tall ones
// reject it. Two pieces close to each other are joined before the shape is measured.

#include <algorithm>

#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

// Angles are handled as shares of a half turn, where 1024_fx is one: 90 degrees gives 512_fx and
// 45 degrees gives 256_fx. The angle limits below are in this unit, so 153_fx is about 27 degrees
// and 624_fx about 110.
constexpr CFixedNumber AngleRatio(int degrees) {
    return IntDivideToFixed(degrees, 180);
}

/// How far a stretch sags from its chord, for each unit of the chord's length.
CFixedNumber ChordRatio(const CSingleContourPart& stretch) {
    // The chord's length is the divisor, so the stretch must be formed and its two ends must be
    // different pixels.
    return stretch.ChordDeviationPos() / Segment(stretch.FirstPoint(), stretch.LastPoint()).LengthFixed();
}

/// A side that is one outward arc, swelling by more than a quarter of its height with its outermost pixel near the
/// middle row.
bool SwellsAtMiddle(const CFirstLevelRun& run, const CSingleContourPart& side, int outwards) {
    const CImageRect box = run.ImageRect();
    const CContourPixel outermost = side.ConcavityPixel(outwards, Bend::Right);
    // A zero deviation to the one side of the chord is what makes the side a single arc. The depth
    // is compared with the side's own height, but the middle row comes from the whole character's
    // box, with a fifth of the run's height allowed above or below it. `outermost` is tested first
    // because its row is read last.
    return outermost && side.MaxConcavityDepth(outwards) > 256_fx * BoxHeight(side) &&
           side.ChordDeviationPos() == 0_fx &&
           Abs(Pixels((box.top + box.bottom) / 2 - CPlace(outermost).Y())) < 204_fx * run.Height();
}

/// The angle at a corner pixel between the arms from two other pixels, where both arms are long enough.
struct CCorner {
    // Arm lengths are in pixels and must be exceeded: with 3 here, an arm of exactly 3 pixels is
    // too short to judge.
    int firstLength;
    int secondLength;
    // Set for a corner whose arms come in mirrored order, so that a square corner still gives a
    // quarter turn and not its opposite.
    bool secondFirst;  ///< the angle is taken from the second arm to the first
    CFixedNumber low;
    CFixedNumber high;
};

// True only when the angle was measured and falls outside `low` to `high`, both limits allowed.
// Short arms or a false `applies` give false, so the caller goes on as if the corner were good.
bool IsCornerBent(const CCorner& corner, const CContourPixel& vertex, const CContourPixel& first,
                  const CContourPixel& second, bool applies = true) {
    const CImageSegment firstArm = Segment(first, vertex);
    const CImageSegment secondArm = Segment(second, vertex);
    if (firstArm.LengthFixed() <= Pixels(corner.firstLength) || secondArm.LengthFixed() <= Pixels(corner.secondLength))
        return false;
    // Both arms point towards the vertex. At a lower right corner the first comes down (90) and
    // the second comes from the left (0), so first minus second is 90, or 512_fx. At a lower left
    // corner the second comes from the right (180), so the order is swapped to get 90 again.
    const int turn = corner.secondFirst ? secondArm.Direction() - firstArm.Direction()
                                        : firstArm.Direction() - secondArm.Direction();
    const CFixedNumber angle = AngleRatio(NormalizeAngle(turn));
    return applies && (angle < corner.low || angle > corner.high);
}

/// The image's proportions and place, its pieces (two are joined), where its extremes lie, the bays of the four
/// stretches between them, and the angles at three corners.
CDecision RuleA168(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    // Taken before any joining line is drawn; several tests below ask `work` for its largest
    // contour anew.
    const CConnectedContour largest = work.OuterContours().LargestContour();
    const CFixedNumber rows = work.RasterHeight();
    const CFixedNumber letterHeight = run.LetterHeight();
    if (rows < 614_fx * letterHeight)
        return DontKnow();
    if (Pixels(run.BaseRow() - box.top) / letterHeight < 645_fx)
        return DontKnow();
    // The width's share of width plus height: a square gives 512_fx, and 30 by 60 gives 341_fx.
    // The limits let through widths from about 0.39 to 1.85 times the height.
    const CFixedNumber breadth = Pixels(box.Width()) / Pixels(box.Width() + box.Height());
    if (breadth < 286_fx || breadth > 665_fx)
        return DontKnow();
    // The bottom may lie above or below the base line, by up to about 35% of the rows.
    if (Abs(Pixels(box.bottom - run.BaseRow()) / rows) > 358_fx)
        return DontKnow();
    if (work.CountContours(1_px) > 2)
        return DontKnow();
    // This count has no size limit, unlike the one before, so one tiny piece more is let through
    // here.
    if (work.CountContours(0_fx) > 3)
        return DontKnow();

    const CFixedNumber columns = work.RasterWidth();
    // Only exactly two pieces are joined, tiny ones included. Three go on as they are, and where a
    // stretch then cannot be formed, its block of tests is skipped.
    if (work.CountContours(0_fx) == 2) {
        CMultipleContourParts others = work.OuterContours();
        others.RemoveContour(largest);
        const CConnectedContour other = others.LargestContour();
        const CImageSegment gap = largest.DistanceToWholeContour(other);
        // The gap is measured against the smaller dimension: at 40 rows by 30 columns, a gap of 5
        // pixels is bridged and one of 7 ends the rule.
        if (gap.LengthFixed() / Min(rows, columns) > 204_fx)
            return DontKnow();
        // The line goes into the working image, so it must be drawn before the extremes and
        // stretches are taken from `work`. Lookups made through `run` further down do not go
        // through this image.
        work.Image()->DrawSegment(gap, 1_px);
    }

    const CContourPixel upperLeft = work.Extreme(-130);
    const CContourPixel lowerLeft = work.Extreme(130);
    const CContourPixel lowerRight = work.Extreme(50);
    // At -70 height counts for far more than reach to the right: one row higher outweighs two
    // columns further right, so a high right peak wins over a lower shoulder.
    const CContourPixel upperRight = work.Extreme(-70);
    const CImageRect frame = work.Frame();
    // Up and down, each corner extreme may lie about 15% of the rows from its edge. Sideways the
    // allowance differs, from 16% of the columns at the lower left to 35% at the upper left.
    if (FromTop(frame, upperLeft) / rows > 153_fx)
        return DontKnow();
    if (FromLeft(frame, upperLeft) / columns > 358_fx)
        return DontKnow();
    if (FromRight(frame, upperRight) / columns > 307_fx)
        return DontKnow();
    if (FromTop(frame, upperRight) / rows > 153_fx)
        return DontKnow();
    if (FromLeft(frame, lowerLeft) / columns > 163_fx)
        return DontKnow();
    if (FromBottom(frame, lowerLeft) / rows > 153_fx)
        return DontKnow();
    if (FromRight(frame, lowerRight) / columns > 215_fx)
        return DontKnow();
    if (FromBottom(frame, lowerRight) / rows > 153_fx)
        return DontKnow();

    // The ends are named clockwise, each stretch starting at a corner where another one stops.
    // Swapping the two ends would ask for the other way round the outline. A stretch that is not
    // formed tests as false.
    const auto rightSide = Between(upperRight, lowerRight);
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto top = Between(upperLeft, upperRight);
    const auto leftSide = Between(lowerLeft, upperLeft);

    if (bottom) {
        // With Bend::Left and a direction into the letter, the depth is that of a bay; with
        // Bend::Right and a direction outwards, it is that of a bulge. The bottom needs one of
        // three things here: a bay of a fifth of the rows, a hole in the largest piece, or two
        // bays.
        if (bottom.ConcavityDepth(-90, Bend::Left) / rows < 204_fx &&
            !work.OuterContours().LargestContour().HasHoles() && bottom.ConcavityCount(-90, 1_px, Bend::Left) < 2)
            return DontKnow();
        if (bottom.ConcavityDepth(-90, Bend::Left) / rows >= 204_fx &&
            bottom.ConcavityCount(-90, 1_px, Bend::Left) == 1 &&
            !work.OuterContours().LargestContour().HasHoleLargerThan(2_px)) {
            // The two extremes lie at either end of the bay's roof. A pointed roof brings them
            // together and a broad one sets them apart: at 40 columns a roof 12 wide (307_fx) is
            // refused and one 10 wide (256_fx) is not.
            const CContourPixel archLeft = bottom.ExtremePixel(-110);
            const CContourPixel archRight = bottom.ExtremePixel(-60);
            const auto arch = Between(archRight, archLeft);
            if (arch && BoxWidth(arch) / columns > 256_fx)
                return DontKnow();
        }
        if (bottom.ConcavityCount(-90, 1_px, Bend::Left) < 2) {
            const CContourPixel bay = bottom.ConcavityPixel(-90, Bend::Left);
            if (bay) {
                // A lone bay between 40% and 60% of the width is refused unless the largest piece
                // has a hole.
                const CFixedNumber across = FromLeft(frame, bay) / columns;
                if (409_fx < across && across < 614_fx && !largest.HasHoleLargerThan(1_px))
                    return DontKnow();
            }
        }
        const CContourPixel leftBulge = bottom.ConcavityPixel(180, Bend::Right);
        // All of these must hold together: a sideways bay, a hole, a left bulge clear of the
        // bottom edge, and a pocket in the top less than 30% of the rows deep.
        if (bottom.ConcavityDepth(0, Bend::Left) > 1_px &&
            work.OuterContours().LargestContour().HasHoleLargerThan(2_px) && leftBulge &&
            FromBottom(frame, leftBulge) / rows > 153_fx && top && top.ConcavityDepth(90, Bend::Left) / rows < 307_fx)
            return DontKnow();
        if (bottom.ConcavityDepth(180, Bend::Right) / columns > 245_fx)
            return DontKnow();
    }

    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) / columns > 194_fx)
            return DontKnow();
        if (rightSide.ConcavityDepth(0, Bend::Right) / columns > 153_fx)
            return DontKnow();
        if (rightSide.ConcavityCount(180, 1_px, Bend::Left) > 1)
            return DontKnow();
    }

    if (leftSide) {
        if (leftSide.ConcavityDepth(0, Bend::Left) / columns > 256_fx)
            return DontKnow();
        const CContourPixel bulge = leftSide.ConcavityPixel(180, Bend::Right);
        const CFixedNumber pen = run.PenWidth();
        // The bulge is measured in pen widths, and counts only away from the ends: below the top
        // tenth and above the bottom quarter of the rows.
        if (leftSide.ConcavityDepth(180, Bend::Right) / pen > 563_fx && bulge &&
            FromTop(frame, bulge) / rows > 102_fx && FromBottom(frame, bulge) / rows > 256_fx)
            return DontKnow();
        const CContourPixel leftBay = leftSide.ConcavityPixel(0, Bend::Left);
        if (rightSide && leftBay) {
            const CContourPixel rightBay = rightSide.ConcavityPixel(180, Bend::Left);
            // Bays from both sides must leave a waist of about 39% of the width between their
            // deepest pixels: at 40 columns 16 passes and 15 does not.
            if (rightBay && DeltaX(rightBay, leftBay) / columns < 399_fx)
                return DontKnow();
        }
    }

    if (top) {
        if (top.ConcavityCount(90, 1_px, Bend::Left) > 1)
            return DontKnow();
        const CContourPixel pocket = top.ConcavityPixel(90, Bend::Left);
        // The pocket's bottom has to lie at least 22% of the rows below the top of the box.
        if (pocket && FromTop(box, pocket) / rows < 225_fx)
            return DontKnow();
        if (Pixels(top.ConcavityOpening(90, Bend::Left)) / columns < 153_fx)
            return DontKnow();
        if (top.ConcavityDepth(-90, Bend::Right) / rows > 133_fx)
            return DontKnow();
        const CContourPixel pocketBottom = top.ConcavityPixel(90, Bend::Left);
        if (pocketBottom) {
            const CFixedNumber across = FromLeft(frame, pocketBottom) / columns;
            if (across < 409_fx || across > 624_fx)
                return DontKnow();
        }
        // Bulges of the top to both sides are accepted only when the bottom has two bays of its
        // own.
        if (top.ConcavityDepth(0, Bend::Right) > 0_fx && top.ConcavityDepth(180, Bend::Right) > 0_fx && bottom &&
            bottom.ConcavityCount(-90, 2_px, Bend::Left) < 2)
            return DontKnow();

        // The direction leans towards the pocket, so on a flat peak the pixel nearest the pocket
        // is taken and the flat part stays out of the wall. The right peak is sought at -120 for
        // the same reason.
        const CContourPixel leftPeak = work.Extreme(frame.LeftHalf(), -60);
        // Declared out here because the comparison after both walls needs them; a wall that was
        // not formed stays false and its slope is not used.
        CSingleContourPart leftWall;
        CFixedNumber leftSlope;
        if (pocketBottom) {
            leftWall = Between(leftPeak, pocketBottom);
            if (leftWall) {
                leftSlope = AngleRatio(NormalizeAngle(leftWall.Direction()));
                if (leftSlope < 153_fx || leftSlope > 483_fx)
                    return DontKnow();
                const CFixedNumber sag = ChordRatio(leftWall);
                // The sag limit depends on the bottom: about 18% of the chord with fewer than two
                // bays there, 30% otherwise.
                if (sag > 184_fx && bottom && bottom.ConcavityCount(-90, 2_px, Bend::Left) < 2)
                    return DontKnow();
                if (sag > 307_fx)
                    return DontKnow();
            }
        }
        CSingleContourPart rightWall;
        CFixedNumber rightSlope;
        if (pocketBottom) {
            const CContourPixel rightPeak = work.Extreme(frame.RightHalf(), -120);
            rightWall = Between(pocketBottom, rightPeak);
            if (rightWall) {
                // This wall runs upwards, from pocket to peak, so its direction is negated to
                // compare with the left one: 45 degrees upwards gives 256_fx, as 45 degrees
                // downwards does on the left.
                rightSlope = AngleRatio(NormalizeAngle(-rightWall.Direction()));
                // The slope counts only for a wall shorter than about 70% of the rows; a longer
                // one passes at any slope.
                if ((rightSlope < 163_fx || rightSlope > 481_fx) && Pixels(rightWall.Length()) / rows < 716_fx)
                    return DontKnow();
                const CFixedNumber sag = ChordRatio(rightWall);
                if (sag > 245_fx && bottom && bottom.ConcavityCount(-90, 2_px, Bend::Left) < 2)
                    return DontKnow();
                if (sag > 307_fx)
                    return DontKnow();
            }
        }
        // Slopes inside both ranges differ by at most 328_fx, so this can only stop a right wall
        // whose length spared it the slope test.
        if (pocketBottom && leftWall && rightWall && Abs(leftSlope - rightSlope) > 819_fx)
            return DontKnow();
    }

    const CImageRect lowerRightRegion = box.SubRect(665_fx, 614_fx, 1024_fx, 1024_fx);
    const CContourPixel rightHit = run.Hit(box.RightSide().PointAt(614_fx), 180);
    const CContourPixel cornerEnd = run.Extreme(lowerRightRegion, 140);
    // The angle needs two different pixels on one outline, the hit above the corner and the lower
    // left end of the region beside it; otherwise the corner is not judged.
    if (rightHit && cornerEnd && rightHit.Point() != cornerEnd.Point() && Between(rightHit, cornerEnd)) {
        const CContourPixel corner = work.OuterContours().NearestPixel(box.BottomRight());
        // When even the nearest ink to the box's corner is more than a fifth of the rows up, the
        // corner is missing.
        if (FromBottom(frame, corner) / rows > 204_fx)
            return DontKnow();
        if (IsCornerBent({3, 3, false, 153_fx, 624_fx}, corner, rightHit, cornerEnd))
            return DontKnow();
    }

    const CContourPixel leftHit = work.Hit(box.LeftSide().PointAt(593_fx), 0);
    const CContourPixel foot = work.OuterContours().NearestPixel(box.BottomSide().PointAt(409_fx));
    if (leftHit && foot && leftHit.Point() != foot.Point() && Between(foot, leftHit)) {
        const CContourPixel corner = work.OuterContours().NearestPixel(box.BottomLeft());
        // The mirrored corner, with the second arm taken first. The arm along the bottom needs
        // only more than 2 pixels here.
        if (IsCornerBent({3, 2, true, 153_fx, 624_fx}, corner, leftHit, foot))
            return DontKnow();
    }

    const CContourPixel rightPeak = work.Extreme(box.RightHalf(), -95);
    const CContourPixel rightShoulder = work.OuterContours().NearestPixel(frame.RightSide().PointAt(409_fx));
    const CContourPixel corner = work.OuterContours().NearestPixel(box.TopRight());
    // The upper right corner is judged only under a pocket shallower than about 27% of the rows;
    // with a deeper one, or with no top stretch, its angle does not matter.
    if (rightPeak && rightShoulder &&
        IsCornerBent({2, 2, false, 153_fx, 604_fx}, corner, rightPeak, rightShoulder,
                     top && top.ConcavityDepth(90, Bend::Left) / rows < 276_fx))
        return DontKnow();
    return Approved();
}

}  // namespace

/// Sorts the character by its outline: 2 when none of the four stretches between its extremes can be formed, 1 when
/// some cannot, when it is in pieces or when it reaches a quarter of its raster below the line, 0 otherwise.
int RuleA167(const CRuleRun& run) {
    const CContourPixel upperLeft = run.Extreme(-160);
    const CContourPixel lowerLeft = run.Extreme(160);
    const CContourPixel lowerRight = run.Extreme(20);
    const CContourPixel top = run.Extreme(-70);
    const bool stretches[] = {
        static_cast<bool>(Between(top, lowerRight)), static_cast<bool>(Between(lowerLeft, upperLeft)),
        static_cast<bool>(Between(lowerRight, lowerLeft)), static_cast<bool>(Between(upperLeft, top))};
    // This has to come before the next test, which would also catch the case where none is formed
    // and answer 1.
    if (std::ranges::none_of(stretches, [](bool formed) { return formed; }))
        return 2;
    if (!std::ranges::all_of(stretches, [](bool formed) { return formed; }))
        return 1;
    if (run.CountContours(1_px) > 1)
        return 1;
    run.Context().TouchImage();
    // Positive below the line: 12 of 40 rows gives 307_fx and answers 1, while 10 of 40 is exactly
    // 256_fx and answers 0. A character ending above the line gives a negative share, so 0.
    const CFixedNumber descent = Pixels(run.ImageRect().bottom - run.BaseRow()) / run.RasterHeight();
    return descent > 256_fx ? 1 : 0;
}

// Rejects a character whose outline a test rules out, and approves one whose shape the last test accepts.
CDecision RuleA166(CFirstLevelRun& run) {
    if (run.IsTypewriter())
        return DontKnow();
    const CFixedNumber height = run.Height();
    if (run.CountContours(512_fx * height) > 3)
        return Rejected();

    const CContourPixel upperLeft = run.Extreme(run.LeftHalf(), -100);
    const CContourPixel upperRight = run.Extreme(run.RightHalf(), -70);
    const CContourPixel lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const CContourPixel lowerRight = run.Extreme(run.RightHalf(), 70);
    if (const auto leftSide = Between(lowerLeft, upperLeft); leftSide && SwellsAtMiddle(run, leftSide, 180))
        return Rejected();
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && SwellsAtMiddle(run, rightSide, 0))
        return Rejected();
    // The first ink met going down the middle column, which in a letter with a pocket is on the
    // pocket's floor.
    const CContourPixel belowTop = run.HitFromTop(512_fx);

    // Peaks on one outline allow the top to be followed from one to the other; peaks on two are
    // compared as separate pieces instead.
    if (upperLeft.SameContour(upperRight)) {
        const CContourPixel topLeft = run.Extreme(run.LeftHalf(), -135);
        const CContourPixel topRight = run.Extreme(run.RightHalf(), -45);
        const auto top = Between(topLeft, topRight);
        if (top && top.ConcavityCount(90, 2_px, Bend::Left) >= 2)
            return Rejected();
        // A quarter of the height is the limit both for a rise of the top and for its swelling to
        // the left.
        if (top && (top.MaxConcavityDepth(-90) > 256_fx * height || top.MaxConcavityDepth(180) > 256_fx * height))
            return Rejected();
        const CConnectedContour outline = ContourOf(topLeft);
        if (!run.IsItalic() && ContourHeight(outline) > 716_fx * height && outline.HoleCount(3_px) > 2)
            return Rejected();
        const auto topToLeft = Between(topLeft, belowTop);
        const auto topToRight = Between(belowTop, topRight);
        // A bay of 3 pixels on each side of the middle pixel means two pockets with a rise between
        // them, not one.
        if (topToLeft && topToRight && topToLeft.MaxConcavityDepth(90) >= 3_px &&
            topToRight.MaxConcavityDepth(90) >= 3_px)
            return Rejected();
        const auto bottom = Between(lowerRight, lowerLeft);
        // Bold letters only, and all at once: a deep pocket above, a deep bay below, a bulging
        // right side and a hole large for the outline's height.
        if (run.IsBold() && top && bottom && rightSide && top.MaxConcavityDepth(90) > 256_fx * height &&
            bottom.MaxConcavityDepth(-90) > 256_fx * height &&
            rightSide.MaxConcavityDepth(0) > 204_fx * (BoxHeight(rightSide) + 1_px) &&
            outline.HoleCount(256_fx * ContourHeight(outline)) > 0)
            return Rejected();
    } else {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(upperRight);
        if (ContourHeight(leftPiece) > 716_fx * height && ContourHeight(rightPiece) > 716_fx * height &&
            (leftPiece.HoleCount(3_px) > 0 || rightPiece.HoleCount(3_px) > 0))
            return Rejected();
        // The middle column's ink belongs to a third piece. It counts against the character only
        // when it is under half the height and more than a pen width clear of both neighbours.
        if (belowTop && !belowTop.SameContour(upperLeft) && !belowTop.SameContour(upperRight)) {
            const CConnectedContour middlePiece = ContourOf(belowTop);
            const CFixedNumber pen = run.PenWidth();
            if (ContourHeight(middlePiece) < 512_fx * height &&
                DeltaX(middlePiece.ExtremePixel(180), leftPiece.ExtremePixel(0)) > pen &&
                DeltaX(rightPiece.ExtremePixel(180), middlePiece.ExtremePixel(0)) > pen)
                return Rejected();
        }
    }

    // Everything not rejected ends here, with a working copy made for the call, since the joining
    // line may be drawn into it. From here the answer is approval or no opinion, not rejection.
    return RuleA168(run, run.WorkCopy());
}

}  // namespace Draveth::Rules
