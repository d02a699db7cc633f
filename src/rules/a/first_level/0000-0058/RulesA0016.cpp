// A round loop at the top, whose right wall runs down into a tail that bends to the left.

#include "rules/a/first_level/0000-0058/Loops.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate(bool isBold) {
    return {
        .minHeightToWidth = isBold ? 512_fx : 808_fx,
        .minWidthToHeight = 215_fx,
        .maxLift = 307_fx,
        .maxDescent = 512_fx,
        .minAscent = 788_fx,
        .minHeight = 890_fx,
        .maxHeight = 2560_fx,
        .maxPenWidth = 512_fx,
    };
}

/// A bold tail may touch the loop, which turns the bay into a second hole with a thin wall.
void OpenBay(const CFirstLevelRun& run, CImageView& work) {
    const auto contour = work.ContourAt(150);
    const auto hole =
        contour.LargestChildContourInRect(contour.BoundingRect().SubRect(102_fx, 307_fx, 890_fx, 1024_fx));
    const auto leftSide =
        Between(ExtremeInRows(contour, 155, 563_fx, 1024_fx), ExtremeInRows(contour, -155, 0_fx, 440_fx));
    if (!hole || !leftSide || Abs(DeltaX(hole.BoundingRect().Center(), run.Center())) >= ContourWidth(hole) ||
        ContourHeight(hole) <= 1_px)
        return;

    CImageSegment wall = leftSide.DistanceToContourOf(hole);
    if (wall.LengthFixed() == 0_px)
        wall.end = CImagePoint::Make(wall.start.X() + 1, wall.start.Y());
    if (wall.LengthFixed() < 307_fx * run.PenWidth())
        work = DeriveImageAlongSegment(run, work, wall, 1740_fx);
}

/// Where a row through the loop meets and leaves its two walls.
struct CWalls {
    CContourPixel leftOutside;
    CContourPixel leftInside;
    CContourPixel rightInside;
    CContourPixel rightOutside;
};

/// Closes a narrow break at the top of the loop. The left wall of an open loop must not be fullest near the top.
CDecision CloseBreakAtTop(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& contour,
                          const CWalls& walls) {
    const auto leftEnd = Between(walls.leftOutside, walls.leftInside);
    const auto rightEnd = Between(walls.rightInside, walls.rightOutside);
    const CFixedNumber minReach = 71_fx * ContourWidth(contour);
    if (!leftEnd || !rightEnd || leftEnd.Overlaps(rightEnd) || rightEnd.ConcavityDepth(180, Bend::Right) <= minReach ||
        leftEnd.ConcavityDepth(0, Bend::Right) <= minReach)
        return GoOn;
    if (FromTop(run.ImageRect(), leftEnd.ExtremePixel(165)) < 215_fx * ContourHeight(contour))
        return DontKnow();

    const CImagePoint tip = leftEnd.ExtremePixel(-50).Point();
    const CImageSegment gap = Segment(tip, rightEnd.NearestPixel(tip));
    if (gap.LengthFixed() < 307_fx * run.Width() && run.FromInkTop(gap.LowerEnd()) < 102_fx * run.Height())
        PaintJoin(run, work, gap);
    return GoOn;
}

/// Closes a break between the bottom of the loop and the right wall. It finds no wall once the image has been edited.
void CloseBreakAtSide(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& contour,
                      const CWalls& walls) {
    const auto leftEnd = Between(walls.leftInside, walls.leftOutside);
    const auto rightWall = Between(work.Exit(run.RayFromRight(665_fx)), walls.rightInside);
    if (!leftEnd || !rightWall || leftEnd.ConcavityDepth(0, Bend::Right) <= 153_fx * ContourWidth(contour))
        return;
    const CImagePoint tip = leftEnd.ExtremePixel(-10).Point();
    const auto facing = rightWall.PixelTowards(tip, -35);
    if (!facing)
        return;

    const CImageSegment gap = Segment(tip, facing);
    const CImageRect box = contour.BoundingRect();
    const CFixedNumber reach = 665_fx * ContourHeight(contour);
    if (gap.LengthFixed() < 440_fx * ContourWidth(contour) && FromTop(box, gap.LowerEnd()) < reach &&
        FromBottom(box, gap.UpperEnd()) < reach)
        PaintJoin(run, work, gap);
}

CDecision CloseLoop(const CFirstLevelRun& run, CImageView& work) {
    const auto contour = work.ContourAt(150);
    if (CountSizeableHoles(contour, run.PenWidth()) > 1)
        return DontKnow();
    const CImageLine fromLeft = run.RayFromLeft(358_fx);
    const CImageLine fromRight = run.RayFromRight(358_fx);
    const CWalls walls = {work.Hit(fromLeft), work.Exit(fromLeft), work.Exit(fromRight), work.Hit(fromRight)};
    if (const CDecision end = CloseBreakAtTop(run, work, contour, walls))
        return end;
    CloseBreakAtSide(run, work, contour, walls);
    return GoOn;
}

/// The repaired character. Each stage relies on the stretches that the first has found.
class CFigure {
public:
    CFigure(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& contour)
        : run(run), work(work), contour(contour) {}

    CDecision Decide();

private:
    const CFirstLevelRun& run;
    const CImageView& work;
    const CConnectedContour contour;
    const bool isBold = run.IsBold();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = contour.BoundingRect();
    const CFixedNumber width = ContourWidth(contour);
    const CFixedNumber height = ContourHeight(contour);

    CSingleContourPart leftSide;  ///< from the tail's end through the bay to the loop
    CSingleContourPart top;
    CSingleContourPart rightSide;
    CSingleContourPart bottom;  ///< from the right side to the tail's end
    CSingleContourPart back;    ///< from the bay over the top to the tail's end
    CContourPixel bay;
    CConnectedContour hole;
    CImageRect holeBox;

    CDecision FindSides();
    CDecision TestHole() const;
    CDecision TestBack() const;
    CDecision TestBay() const;
    CDecision TestLeftOfLoop() const;
    CDecision TestCorners() const;
    CDecision TestTail() const;
    bool IsCornerAngle(CImagePoint corner, CImagePoint first, CImagePoint second, int least, int most) const;
};

CDecision CFigure::FindSides() {
    leftSide = Between(ExtremeInRows(contour, -170, 768_fx, 1024_fx), ExtremeInRows(contour, 170, 0_fx, 358_fx));
    if (!leftSide)
        return DontKnow();
    const int inward = NormalizeAngle(Direction(run.PointAt(512_fx, 0_fx), run.ImageRect().BottomRight()) - 90);
    bay = leftSide.ConcavityPixel(inward, Bend::Left);
    if (!bay)
        return DontKnow();

    const auto upperRight = work.Hit(run.RayFromRight(307_fx));
    const auto lowerRight = work.Hit(run.RayFromRight(716_fx));
    top = Between(work.Hit(run.RayFromLeft(358_fx)), upperRight);
    rightSide = Between(upperRight, lowerRight);
    bottom = Between(lowerRight, leftSide.FirstPixel());
    back = Between(bay.Next(1), leftSide.FirstPixel());
    hole = contour.LargestChildContourInRect(box.SubRect(0_fx, 0_fx, 1024_fx, 686_fx));
    // Never true, `!back`: the bay is a deepest pixel of the left side, so never its last, and the pixel after it still
    // lies on the side, past its first.
    if (!top || !rightSide || !bottom || !back || !hole)
        return DontKnow();
    holeBox = hole.BoundingRect();
    return GoOn;
}

/// The hole is of middling size, lies high and in the middle, and is not closed by a mere touch.
CDecision CFigure::TestHole() const {
    if (Abs(DeltaX(holeBox.Center(), run.Center())) > 153_fx * width)
        return DontKnow();
    if (ContourHeight(hole) > 665_fx * height || ContourHeight(hole) < (isBold ? 102_fx : 112_fx) * height)
        return DontKnow();
    if (FromTop(box, holeBox.BottomLeft()) > 686_fx * height)
        return DontKnow();

    if (isBold && leftSide.ConcavityDepth(90, Bend::Left) > 102_fx * height) {
        const CImageSegment wall = hole.DistanceFromContourOf(leftSide);
        if (wall.LengthFixed() < 307_fx * pen && Pixels(wall.MaxX() - holeBox.left) < 358_fx * ContourWidth(hole))
            return DontKnow();
    }
    if (pen > 3_px) {
        const CImagePoint floor = hole.ExtremePixel(100).Point();
        const CImageSegment wall = Segment(floor, leftSide.NearestPixel(floor));
        if (Pixels(wall.MaxX() - box.left) < 307_fx * width && wall.LengthFixed() < 307_fx * pen)
            return DontKnow();
    }
    return GoOn;
}

/// All but the bay is one convex curve.
CDecision CFigure::TestBack() const {
    if (back.HullDeviation(Bend::Right, 51_fx * height) > 102_fx * height)
        return DontKnow();
    if (rightSide.ConcavityDepth(180, Bend::Left) >= 112_fx * width)
        return DontKnow();
    if (top.ConcavityDepth(90, Bend::Left) > 102_fx * width && FromBottom(box, back.ExtremePixel(17)) < 378_fx * height)
        return DontKnow();
    const auto bow = BetweenExtremes(contour, -30, 70);
    if (bow && bow.HullDeviation(Bend::Right) > 153_fx * width)
        return DontKnow();
    return GoOn;
}

/// There is one bay, and it is deep.
CDecision CFigure::TestBay() const {
    if (BoxWidth(leftSide) < 378_fx * width) {
        if (!isBold)
            return DontKnow();
        const auto deepest = leftSide.ConcavityPixel(0, Bend::Left);
        if (deepest && rightSide.DistanceToPoint(deepest.Point()) > 1331_fx * pen)
            return DontKnow();
    }
    if (leftSide.ConcavityCount(0, 102_fx * width, Bend::Left) > 1)
        return DontKnow();
    if (leftSide.ConcavityDepth(0, Bend::Left) < 133_fx * width)
        return DontKnow();
    return GoOn;
}

/// The loop swells to the left and hangs well down.
CDecision CFigure::TestLeftOfLoop() const {
    if (FromLeft(box, back.ExtremePixel(-119)) > 512_fx * width)
        return DontKnow();
    if (FromTop(run.ImageRect(), top.ExtremePixel(165)) < 215_fx * height)
        return DontKnow();

    const auto belly = Between(bay.Next(1), top.ExtremePixel(-170));
    if (belly && FromTop(box, holeBox.BottomLeft()) < 481_fx * height &&
        belly.HullDeviation(Bend::Right) > 71_fx * width && FromBottom(box, back.ExtremePixel(15)) < 440_fx * height)
        return DontKnow();
    if (isBold && belly && FromTop(box, belly.BoundingRect().BottomLeft()) < 440_fx * height)
        return DontKnow();

    const auto aboveBay = Between(bay.Next(1), leftSide.LastPixel());
    const auto belowBay = Between(leftSide.FirstPixel(), bay.Next(1));
    // Never false, `belowBay`: it joins the back's two ends the other way round, and the back was found.
    if (!isBold && aboveBay && belowBay && aboveBay.HullDeviation(Bend::Left) < 133_fx * width &&
        FromLeft(box, bay) > 512_fx * width && belowBay.HullDeviation(Bend::Right) > 153_fx * height &&
        ContourHeight(hole) < 2150_fx * pen)
        return DontKnow();
    if (aboveBay && BoxHeight(aboveBay) > 307_fx * height && aboveBay.ChordDeviationNeg() < 51_fx * height &&
        FromTop(back.BoundingRect(), back.ExtremePixel(-30)) < 102_fx * height)
        return DontKnow();
    return GoOn;
}

/// Whether the contour's pixels nearest to three points make an angle within the limits at the first of them.
bool CFigure::IsCornerAngle(CImagePoint corner, CImagePoint first, CImagePoint second, int least, int most) const {
    const CImagePoint apex = contour.NearestPixel(corner).Point();
    const CImagePoint a = contour.NearestPixel(first).Point();
    const CImagePoint b = contour.NearestPixel(second).Point();
    return apex != a && apex != b &&
           AngleInSector(AngleDifference(Direction(apex, a), Direction(apex, b)), least, most);
}

/// No corner is square.
CDecision CFigure::TestCorners() const {
    const CImageRect ink = run.ImageRect();
    if (DistanceToBoxPoint(top, 0_fx, 0_fx) > 2150_fx * DistanceToBoxPoint(top, 1024_fx, 0_fx))
        return DontKnow();
    if (IsCornerAngle(box.TopLeft(), run.PointAt(215_fx, 0_fx), run.PointAt(0_fx, 215_fx), 50, 100))
        return DontKnow();
    if (IsCornerAngle(ink.TopRight(), run.PointAt(1024_fx, 307_fx), run.PointAt(665_fx, 0_fx), 30, 105))
        return DontKnow();
    if (DeltaX(top.ExtremePixel(-70), top.ExtremePixel(-121)) > 716_fx * width &&
        FromLeft(box, bottom.ExtremePixel(110)) > 307_fx * width &&
        IsCornerAngle(ink.BottomRight(), run.PointAt(563_fx, 1024_fx), run.PointAt(1024_fx, 716_fx), 30, 100))
        return DontKnow();
    return GoOn;
}

/// The tail has no foot, and a wide one does not hang below the line.
CDecision CFigure::TestTail() const {
    if (bottom.ConcavityDepth(0, Bend::Right) > 89_fx * width)
        return DontKnow();
    if (FromLeft(box, bottom.BoundingRect().TopLeft()) < 215_fx * width &&
        FromRight(box, bottom.ExtremePixel(63)) < 307_fx * width &&
        Pixels(box.bottom - run.BaseRow()) > 215_fx * height &&
        Pixels(run.BaseRow() - box.top) > 788_fx * run.LetterHeight())
        return DontKnow();
    if (DistanceToBoxPoint(bottom, 1024_fx, 1024_fx) < 102_fx * width &&
        FromLeft(box, bottom.ExtremePixel(150)) > 215_fx * width)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::Decide() {
    if (const CDecision end = FindSides())
        return end;
    if (const CDecision end = TestHole())
        return end;
    if (const CDecision end = TestBack())
        return end;
    if (const CDecision end = TestBay())
        return end;
    if (const CDecision end = TestLeftOfLoop())
        return end;
    if (const CDecision end = TestCorners())
        return end;
    if (const CDecision end = TestTail())
        return end;
    return Approved();
}

}  // namespace

CDecision RuleA016(CFirstLevelRun& run) {
    if (!run.Passes(Gate(run.IsBold())))
        return DontKnow();
    CImageView work = run;
    if (run.IsBold())
        OpenBay(run, work);
    if (const CDecision end = CloseLoop(run, work))
        return end;

    const auto contour = SoleContour(work);
    if (!contour || contour.HoleCount(102_fx * ContourHeight(contour)) != 1)
        return DontKnow();
    return CFigure(run, work, contour).Decide();
}

}  // namespace Draveth::Rules
