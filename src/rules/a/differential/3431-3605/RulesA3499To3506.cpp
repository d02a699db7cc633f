#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

namespace {

/// A ray from the left across the image at a row.
CImageLine RayAcrossAt(const CDiffRun& run, int row) {
    return {CImagePoint::Make(run.ImageRect().LeftSide().start.x, row), 0};
}

}  // namespace

// How tall a piece at the top of the right half apart from its bottom is for its width, the strokes that a ray across
// its middle meets and, when they are two, how its right end lies against its left. Four pieces are the first reading;
// otherwise the holes of the bottom's piece.
void RuleA3499(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -90);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(top);
        run.PushRatio(ContourHeight(piece) + 1_px, ContourWidth(piece) + 1_px);
        if (ContourHeight(piece) <= 3_px) {
            run.PushUndefined(2);
        } else {
            const CImageRect box = piece.OuterRect();
            const CImageLine across = RayAcrossAt(run, (box.top + box.bottom) / 2);
            const auto left = piece.ExtremePixel(180);
            const auto right = piece.ExtremePixel(0);
            run.PushCount(run.RayCrossings(across));
            if (run.RayCrossings(across) == 2)
                run.PushRatio(DeltaY(right, left), ContourHeight(piece) + 1_px);
            else
                run.PushUndefined();
        }
    }
    if (run.CountContours(3_px) == 4)
        return run.FirstWins();
    run.PushCount(ContourOf(bottom).HoleCount(2_px));
    if (run.IsNormal())
        run.PushPair(DistancesAroundPairScore);
    if (run.IsBold())
        run.PushPair(Weights);
}

// Of a low piece at the top: how far inside its box's right its lower right lies, whether its hull has a dent, and its
// bay from above when nothing lies right of it; then the stretch down the lower right.
void RuleA3500(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const auto piece = ContourOf(run.Extreme(-90));
    if (ContourHeight(piece) >= 512_fx * run.Height()) {
        run.PushUndefined(3);
    } else {
        const CImageRect box = piece.BoundingRect();
        run.PushRatio(FromRight(box, piece.ExtremePixel(75)), Max(Width(box), 1_px));
        run.PushFlag(piece.HullDeviation(NoThreshold) > 358_fx * run.PenWidth());
        const auto beyond = run.Hit(piece.ExtremePixel(0), 0);
        const auto bottom = Between(piece.ExtremePixel(55), piece.ExtremePixel(125));
        if (bottom && !beyond)
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), Max(BoxHeight(bottom), 1_px));
        else
            run.PushUndefined();
    }
    PushLowerRightStretch(run);
}

// How tall a piece at the top apart from the bottom of the right half is for its width, the strokes that a ray across
// its middle meets and, when they are two, how its right end lies against its left; the holes of the bottom's piece.
void RuleA3501(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(top);
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
        if (ContourHeight(piece) <= 2_px) {
            run.PushUndefined(2);
        } else {
            const CImageRect box = piece.BoundingRect();
            const CImageLine across = RayAcrossAt(run, (box.top + box.bottom) / 2);
            const auto left = piece.ExtremePixel(180);
            const auto right = piece.ExtremePixel(0);
            run.PushCount(run.RayCrossings(across));
            if (run.RayCrossings(across) == 2)
                run.PushRatio(DeltaY(right, left), ContourHeight(piece));
            else
                run.PushUndefined();
        }
    }
    run.PushCount(ContourOf(bottom).HoleCount(2_px));
    run.PushPair(DistancesThenWeights);
}

// The dents of the piece that joins the top and the upper right of the right half apart from the bottom, and whether
// its middle is ink; whether the two are apart, the count of pieces, how far the top's right end lies from its left
// end, how tall a low piece at the top is for its width, whether the upper right piece has a hole, and how low the left
// part's top lies.
void RuleA3502(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(run.RightHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(upperRight) && !upperRight.SameContour(bottom)) {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(piece.HullDeviation(NoThreshold), pen);
        run.PushFlag(run.IsBlackAt(piece.OuterRect().Center()));
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(!top.SameContour(upperRight));
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width());

    const auto rightPiece = ContourOf(run.Extreme(-70));
    const auto bandTop = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), -110);
    const CImageRect both = ContourOf(bandTop).BoundingRect().United(rightPiece.BoundingRect());
    // Never false: the band's top has had its piece taken above, which fails the check without it.
    if (rightPiece && bandTop && Height(both) < 358_fx * run.Height())
        run.PushRatio(Height(both), Max(Width(both), 1_px));
    else
        run.PushUndefined();

    if (ContourHeight(rightPiece) >= 512_fx * run.Height() || ContourWidth(rightPiece) >= 716_fx * run.Width())
        run.PushUndefined();
    else
        run.PushFlag(rightPiece.LargestChildContourInRect(rightPiece.BoundingRect()).HasContour());

    run.PushRatio(FromTop(run.ImageRect(), run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -90)), pen);
}

// How far the lower right lies inside the ink's right, and the bays from above and from the right of a low stretch
// from the bottom part up to the right part's lower right.
void RuleA3503(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
    const auto rightLow = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 100);
    const auto bottomTop = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -50);
    const auto stretch = Between(bottomTop, rightLow);
    if (stretch && BoxHeight(stretch) < 512_fx * run.Height()) {
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(stretch.ConcavityDepth(0, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// Whether the top's two ends are one piece, the bay between them and its width, and the width and the two bays of the
// bottom of a low piece at the top, all in pen widths.
void RuleA3504(CDiffRun& run) {
    run.PushPair(RasterContourOmnifontThenWeights);
    const CFixedNumber pen = run.PenWidth();
    const auto rightEnd = run.Extreme(-65);
    const auto leftEnd = run.Extreme(-100);
    run.PushFlag(rightEnd.SameContour(leftEnd));
    const auto top = Between(leftEnd, rightEnd);
    if (top) {
        run.PushRatio(top.ConcavityDepth(85, Bend::Left), pen);
        run.PushRatio(BoxWidth(top), pen);
    } else {
        run.PushUndefined(2);
    }

    const auto piece = ContourOf(run.Extreme(-85));
    if (BoxHeight(piece) >= 307_fx * run.Height()) {
        run.PushUndefined(3);
        return;
    }
    run.PushRatio(BoxWidth(piece), pen);
    const auto right = piece.ExtremePixel(0);
    const auto left = piece.ExtremePixel(180);
    const auto lowerSide = Between(right, left);
    const auto upperSide = Between(left, right);
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    if (lowerSide && upperSide) {
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), pen);
        run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Right), pen);
    } else {
        run.PushUndefined(2);
    }
}

// Four pieces, the top, the upper right and the bottom of the right half and the leftmost, all apart, are the first
// reading. Otherwise which of them are one, the dents and the bays of the pieces they make, the corner of the upper
// right quarter, the count of pieces, and how far right of the right part's top the top lies.
void RuleA3505(CDiffRun& run) {
    if (SettleByRightHalfPieces(run))
        return;
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesAroundPairScore);
    const auto rightPartTop = run.Extreme(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto top = run.Extreme(-75);
    run.PushRatio(DeltaX(top, rightPartTop), run.Width());
}

// How far right of the bottom part's top the lower left lies, the bay from the right along the stroke that a ray from
// that top crosses, whether a tall hole at the right begins well below the left part's top, and how far that top lies
// below a low piece at the top right.
void RuleA3506(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto bottomTop = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -110);
    const auto lowerLeft = run.Extreme(110);
    run.PushRatio(DeltaX(lowerLeft, bottomTop), run.PenWidth());

    const auto strokeEnd = run.Exit(bottomTop, 0);
    const auto stroke = Between(strokeEnd, bottomTop);
    if (stroke && BoxWidth(stroke) < 563_fx * run.Width() && BoxHeight(stroke) < 358_fx * run.Height())
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(440_fx, 153_fx, 1024_fx, 1024_fx));
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -110);
    if (hole && ContourHeight(hole) > 215_fx * run.Height() &&
        run.FromInkTop(hole.BoundingRect().TopLeft()) < 409_fx * run.Height())
        run.PushFlag(DeltaY(hole.BoundingRect().TopLeft(), leftTop) / run.PenWidth() > 1536_fx);
    else
        run.PushUndefined();

    const auto topPiece = ContourOf(run.Extreme(-77));
    if (ContourHeight(topPiece) >= 307_fx * run.Height())
        run.PushUndefined();
    else
        run.PushRatio(DeltaY(leftTop, topPiece.BoundingRect().BottomLeft()), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {3499, RuleA3499, CFeatureCount(4).But(Font::Normal, 8).But(Font::Bold, 8)},
    {3500, RuleA3500, 12},
    {3501, RuleA3501, 11},
    {3502, RuleA3502, 13},
    {3503, RuleA3503, 8},
    {3504, RuleA3504, 13},
    {3505, RuleA3505, 11},
    {3506, RuleA3506, 9},
};

extern constexpr CDiffTable RulesA3499To3506 = Rows;

}  // namespace Draveth::Rules
