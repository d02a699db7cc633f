#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The deepest bay of a right side and its deepest dent, in widths.
void PushRightBay(CDiffRun& run, const CSingleContourPart& rightSide) {
    run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width() - 1_px);
    run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width() - 1_px);
}

/// In italics, the opening of that bay in heights.
void PushItalicOpening(CDiffRun& run, const CSingleContourPart& rightSide) {
    if (run.IsItalic())
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
}

/// How far the right extreme lies left of the lower one, and how far above it.
void PushLowerRightSlant(CDiffRun& run) {
    const auto right = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(lowerRight, right), run.Width() - 1_px);
    run.PushRatio(DeltaY(right, lowerRight), run.Height() - 1_px);
}

/// Whether the top piece is tall and has a hole in its upper half taller than a quarter of the piece.
bool HasTallUpperHole(const CDiffRun& run, const CConnectedContour& piece) {
    if (!run.IsTaller(piece, 716_fx))
        return false;
    const auto hole = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf());
    return hole && ContourHeight(hole) > 256_fx * ContourHeight(piece);
}

}  // namespace

// The bays of a separate piece that a ray from the left edge leaves, and the slant of the lower right.
void RuleA1148(CDiffRun& run) {
    const auto fromLeft = run.ExitFromLeft(675_fx);
    const auto upperRight = run.Extreme(-45);
    if (fromLeft && !upperRight.SameContour(fromLeft)) {
        const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
        const auto piece = Between(fromLeft, fromLeft.Prev(1));
        if (piece && BoxHeight(piece) > 614_fx * run.Height())
            run.PushRatio(piece.ConcavityDepth(180, Bend::Right) + piece.ConcavityDepth(0, Bend::Right), leftPen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto right = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(right, lowerRight), run.Height());
    run.PushRatio(DeltaX(lowerRight, right), run.Width());
    run.PushPair(WeightsThenRasterFirst);
}

// The left extremes, the bay in the right side, and a low stroke above the middle of the bottom, which may be
// detached and close below that bay: then the second reading.
void RuleA1149(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width() - 1_px);

    const auto upperLeftmost = run.Extreme(-160);
    const auto lowerLeftmost = run.Extreme(160);
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaY(lowerLeftmost, upperLeftmost), run.Height() - 1_px);
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width() - 1_px);

    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto piece = ContourOf(upperLeft);
    const auto rightSide = Between(upperRight, lowerRight);
    if (!rightSide) {
        run.PushUndefined(5);
        return run.PushPair(RasterFirstThenWeights);
    }
    const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
    const CImagePoint middle = run.Center();
    run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > 512_fx * (run.Width() - 1_px) &&
                 rightSide.ExtremePixel(-90).Point() == upperRight.Point() && DeltaY(bay, middle) >= 0_fx);
    run.PushRatio(rightSide.MaxConcavityDepth(180), pen);
    run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), pen);
    run.PushNumber(bay ? DeltaY(bay, middle) / pen : Unmeasured);

    const auto stroke = run.ExitFromBottom(512_fx);
    if (!run.IsTypewriter() && stroke && !stroke.SameContour(lowerRight) && bay) {
        const auto mark = ContourOf(stroke);
        const CImageSegment gap = rightSide.DistanceToContourOf(mark);
        const CFixedNumber inset = Max(2_px, 256_fx * pen);
        if (run.IsLower(mark, 512_fx) && gap.LengthFixed() <= 512_fx * pen && DeltaY(bay, middle) >= 512_fx * pen &&
            DeltaY(mark.BoundingRect().Center(), gap.PointAt(512_fx)) > 0_fx && DeltaX(upperLeft, leftOfTop) >= inset &&
            DeltaX(lowerLeft, leftOfTop) >= inset)
            return run.SecondWins();
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > 1_px && DeltaY(lowerLeft, leftOfBottom) <= 2_px &&
                     DeltaX(lowerLeft, leftOfBottom) <= 2_px && piece.HoleCount(1_px) == 2 && gap.LengthFixed() > 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(RasterFirstThenWeights);
}

// How far the lower right lies inside the right edge, and the width of a tall hole with the strokes across it.
void RuleA1150(CDiffRun& run) {
    run.PushPair(RasterFirstThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());

    const auto piece = run.ContourAt(-70);
    const auto hole = piece.LargestChildContourInRect(run.ImageRect());
    if (piece.HullDeviation() < 358_fx * run.Height() && hole && run.IsTaller(hole, 307_fx) &&
        piece.HoleCount(2_px) > 1) {
        run.PushRatio(ContourWidth(hole), run.Width());
        const CImagePoint start = CImagePoint::Make(run.ImageRect().left, hole.BoundingRect().Center().y);
        run.PushCount(run.RayCrossings({start, 0}));
    } else {
        run.PushUndefined(2);
    }
}

// A tall upper hole is the first reading. The bay and dents of the right side, the slant of the lower right, and
// bays between rays from the right.
void RuleA1151(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto piece = ContourOf(upperRight);
    if (HasTallUpperHole(run, piece))
        return run.FirstWins();

    const auto lowRight = run.HitFromRight(768_fx);
    const auto rightSide = Between(upperRight, lowRight);
    if (rightSide) {
        PushRightBay(run, rightSide);
        PushItalicOpening(run, rightSide);
    } else {
        run.PushUndefined(run.IsItalic() ? 3 : 2);
    }
    PushLowerRightSlant(run);

    const auto highRight = Between(lowRight, run.ExitFromRight(204_fx));
    run.PushNumber(highRight ? highRight.ConcavityDepth(180, Bend::Right) / (run.Width() - 1_px) : Unmeasured);
    if (!run.Extreme(-135).SameContour(upperRight)) {
        const auto lowStroke = Between(lowRight, run.ExitFromRight(768_fx));
        run.PushNumber(lowStroke
                           ? (lowStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(0, Bend::Right)) /
                                 (run.Width() - 1_px)
                           : Unmeasured);
    } else {
        run.PushUndefined();
    }
    run.PushPair(RasterFirstThenWeights);
}

// A bay in the left side facing right.
void RuleA1152(CDiffRun& run) {
    run.PushPair(RasterFirstThenWeights);
    run.PushNumber(BayRatio(run.Outline(155, -155), 10, run.Width()));
}

// A bay in the right side, and whether the upper right piece has two holes.
void RuleA1153(CDiffRun& run) {
    run.PushPair({RasterDistance, OmnifontDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    const auto lowerRight = run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -50);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 50);
    run.PushNumber(BayRatio(Between(lowerRight, upperRight), 180, run.Width()));
    run.PushFlag(run.ContourAt(-70).HoleCount(512_fx) == 2);
}

// The upper right against the top, the holes of the top piece and a piece between two of them, and a deep bay in
// the right side.
void RuleA1155(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect upperBand =
        CImageRect::FromPoints(run.ImageRect().TopLeft(), run.ImageRect().RightSide().PointAt(256_fx));
    const auto upperRight = run.Extreme(upperBand, -30);
    const auto top = run.Extreme(-80);
    run.PushRatio(DeltaY(upperRight, top), pen);
    run.PushRatio(DeltaX(upperRight, top), pen);
    run.PushNumber(BulgeRatio(Between(top, upperRight), pen));

    const auto piece = ContourOf(top);
    const int holes = piece.HoleCount(3_px);
    run.PushCount(holes);
    const auto inner = holes == 2 ? run.ExitFromTop(512_fx) : CContourPixel();
    if (inner && !inner.SameContour(top)) {
        const auto mark = ContourOf(inner);
        run.PushFlag(ContourHeight(mark) / pen > 5_px);
        run.PushRatio(run.FromInkLeft(mark.ExtremePixel(70)), run.Width());
        const CImageSegment gap = mark.DistanceToWholeContour(piece);
        const CImagePoint gapMiddle = gap.PointAt(512_fx);
        const CImagePoint markMiddle = mark.OuterRect().Center();
        if (DeltaX(gapMiddle, markMiddle) > 0_fx && DeltaY(run.Center(), gapMiddle) > 0_fx &&
            DeltaY(gapMiddle, markMiddle) > 0_fx)
            run.PushRatio(gap.LengthFixed(), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }

    const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), 0));
    if (rightSide && rightSide.MaxConcavityDepth(180) > 563_fx * run.Width()) {
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
        const auto bayRim = Between(rightSide.ExtremePixel(150), rightSide.ExtremePixel(50));
        run.PushNumber(DentRatio(bayRim, pen));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(RasterFirstThenWeights);
}

// The level of the lower right, and the inset of the top.
void RuleA1156(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), 5)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(-77)), run.Width());
}

// The bay and dents of the right side, or of a stretch below the upper right, the slants of the right side, and a
// bay facing left between the right and lower left.
void RuleA1157(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto rightSide = Between(upperRight, run.HitFromRight(768_fx));
    if (rightSide) {
        PushRightBay(run, rightSide);
        PushItalicOpening(run, rightSide);
    } else {
        if (run.IsItalic())
            run.PushUndefined();
        if (const auto below = Between(upperRight, run.Hit(upperRight, 135)))
            PushRightBay(run, below);
        else
            run.PushUndefined(2);
    }
    PushLowerRightSlant(run);
    const auto upperRightEnd = run.Extreme(run.RightHalf(), -80);
    const auto upperRightOfBottom = run.Extreme(run.BottomHalf(), -10);
    run.PushRatio(DeltaX(upperRightOfBottom, upperRightEnd), run.Width() - 1_px);
    run.PushRatio(DeltaY(upperRightOfBottom, upperRightEnd), run.Height() - 1_px);

    const auto lower = Between(run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), 120));
    if (lower && BoxHeight(lower) > 512_fx * run.Height()) {
        const auto bay = lower.ConcavityPixel(180, Bend::Right);
        run.PushRatio(lower.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        run.PushNumber(bay ? DeltaY(bay, run.Center()) / (run.Height() - 1_px) : Unmeasured);
    } else {
        run.PushUndefined(2);
    }
    const bool isLow = lower && BoxHeight(lower) < 256_fx * run.Height();
    run.PushNumber(isLow ? lower.HullDeviation(Bend::Right) / (run.Width() - 1_px) : Unmeasured);
    run.PushPair(RasterFirstThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1148, RuleA1148, 10}, {1149, RuleA1149, 17},
    {1150, RuleA1150, 10}, {1151, RuleA1151, CFeatureCount(13).But(Font::Italic, 14)},
    {1152, RuleA1152, 8},  {1153, RuleA1153, 7},
    {1154, Weights},       {1155, RuleA1155, 16},
    {1156, RuleA1156, 6},  {1157, RuleA1157, CFeatureCount(16).But(Font::Italic, 17)},
};

extern constexpr CDiffTable RulesA1148To1157 = Rows;

}  // namespace Draveth::Rules
