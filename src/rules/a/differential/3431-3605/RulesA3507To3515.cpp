#include "rules/kit/PairBlock.h"
#include "rules/shared/RightPartMeasures.h"
#include "rules/shared/RightRegions.h"
#include "rules/shared/RightTopPiece.h"

namespace Draveth::Rules {

namespace {

/// The segment from the top of the left half to the lower left of the right half, against which a bowl at the lower
/// right is measured, and the upper right of the lower half, where the bowl begins.
struct CBowlSpan {
    CImageSegment span;
    CContourPixel bowlTop;

    /// Rows the span covers, counting both ends.
    CFixedNumber Height() const { return 1_px + span.AbsDeltaYFixed(); }
    CImagePoint Middle() const { return span.PointAt(512_fx); }
};

/// Finds the span and pushes the deepest bay from the left in the right side of the lower half, in the span's heights.
CBowlSpan PushBowlBay(CDiffRun& run) {
    const CPlace upperLeft = run.Extreme(run.LeftHalf(), -120);
    const CPlace rightLowerLeft = run.Extreme(run.RightHalf(), 120);
    const auto bowlTop = run.Extreme(run.BottomHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto bowlRight = Between(bowlTop, lowerRight);
    const CBowlSpan found{Segment(upperLeft, rightLowerLeft), bowlTop};
    if (bowlRight)
        run.PushRatio(bowlRight.MaxConcavityDepth(180), found.Height());
    else
        run.PushUndefined();
    return found;
}

}  // namespace

// Whether the top and the right part's top are one stretch, the bay between them and the height of the top's piece,
// and how far the right part's top and the lower right lie from the ink's right.
void RuleA3508(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = run.Extreme(-70);
    const auto rightPartTop = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto between = Between(rightPartTop, top);
    run.PushFlag(between.HasContour());
    if (between) {
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.Height());
        run.PushRatio(ContourHeight(ContourOf(top)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(-run.FromInkRight(rightPartTop), run.Width());
    run.PushRatio(DeltaX(rightPartTop, top), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The bay of the bowl at the lower right, the holes of its piece, and where its hole at the right lies against the
// middle of the span: a single hole wholly above or below that middle is the second reading.
void RuleA3509(CDiffRun& run) {
    const CBowlSpan bowl = PushBowlBay(run);
    const auto bowlPiece = ContourOf(bowl.bowlTop);
    const int holes = bowlPiece.HoleCount(0_fx);
    run.PushCount(holes);
    const auto hole = bowlPiece.LargestChildContourInRect(FromTopToLowerRight(run, 460_fx));
    if (hole)
        run.PushRatio(Abs(DeltaY(bowl.Middle(), hole.BoundingRect().Center())), bowl.Height());
    else
        run.PushUndefined();

    if (hole && holes == 1) {
        if (DeltaY(bowl.Middle(), hole.ExtremePixel(90)) > 0_fx)
            return run.SecondWins();
        if (DeltaY(hole.ExtremePixel(-90), bowl.Middle()) > 0_fx)
            return run.SecondWins();
        run.PushRatio(DeltaY(bowl.Middle(), hole.ExtremePixel(90)), bowl.Height());
        run.PushRatio(ContourHeight(hole), bowl.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the lower right piece has a hole away from the upper left.
void RuleA3510(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(215_fx, 215_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
}

// How wide the left half is between its top and its bottom, and how many bays from above the stretch from its top to
// the upper half's lower right has.
void RuleA3511(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, leftTop), run.Width() - 1_px);
    const CImageRect rect = run.ImageRect();
    const CImageRect lowerPart = CImageRect::Make(rect.left, rect.top + rect.Height() / 2, rect.right, rect.bottom);
    const auto stretch = Between(leftTop, run.Extreme(lowerPart, 30));
    if (stretch)
        run.PushCount(stretch.ConcavityCount(90, Max(2_px, pen), Bend::Left));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The dents of a piece at the upper right of the right half apart from the lower right and the left, and how its left
// end lies against its right and its top against its right end; where its two ends meet it is the second reading.
// Then where the corner of the upper right quarter lies against the right part's top.
void RuleA3513(CDiffRun& run) {
    if (PushRightTopPieceOrSettle(run, run.Extreme(run.RightHalf(), -60)))
        return;
    PushRightShoulder(run);
    run.PushPair(ScoreThenDistances);
}

// The bays from the right and from the left of a narrow stroke that a ray from the left meets a little below the
// middle, and how far in from the left the lower left lies.
void RuleA3514(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto strokeLeft = run.HitFromLeft(563_fx);
    const auto strokeRight = run.ExitFromLeft(563_fx);
    const auto stroke = Between(strokeRight, strokeLeft);
    if (stroke && BoxWidth(stroke) < 665_fx * run.Width()) {
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The bay of the bowl at the lower right, where the bowl's single hole lies against the middle of the span and how
// tall it is, and the strokes above and below the middle of its largest hole.
void RuleA3515(CDiffRun& run) {
    const CBowlSpan bowl = PushBowlBay(run);
    const auto bowlPiece = ContourOf(bowl.bowlTop);
    const int holes = bowlPiece.HoleCount(2_px);
    const auto hole = bowlPiece.LargestChildContourInRect(bowlPiece.BoundingRect());
    if (holes == 1) {
        run.PushRatio(DeltaY(bowl.Middle(), hole.ExtremePixel(90)), bowl.Height());
        run.PushRatio(ContourHeight(hole), bowl.Height());
    } else {
        run.PushUndefined(2);
    }
    if (hole) {
        const CImagePoint centre = hole.BoundingRect().Center();
        run.PushCount(run.RayCrossings({centre, 90}) + run.RayCrossings({centre, -90}));
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3507, DistancesThenEachWeightWithoutRaster},
    {3508, RuleA3508, 11},
    {3509, RuleA3509, 12},
    {3510, RuleA3510, 7},
    {3511, RuleA3511, 9},
    {3512, SecondRasterThenDistances},
    {3513, RuleA3513, 9},
    {3514, RuleA3514, 10},
    {3515, RuleA3515, 11},
};

extern constexpr CDiffTable RulesA3507To3515 = Rows;

}  // namespace Draveth::Rules
