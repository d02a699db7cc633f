#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The stretches of the left half that the rule of slot 1182 looks at.
struct CLeftStretches {
    CContourPixel lowerLeft;
    CContourPixel aboveLowerLeft;  ///< where a ray up from the lower left leaves the ink
    CSingleContourPart upward;     ///< from there back down to the lower left
    CSingleContourPart upperSide;  ///< from the upper left to the upper right
    CSingleContourPart lowerSide;  ///< from the lower right to the lower left
};

CLeftStretches FindLeftStretches(const CDiffRun& run) {
    CLeftStretches stretches;
    stretches.lowerLeft = run.Extreme(run.LeftHalf(), 30);
    stretches.aboveLowerLeft = run.Exit(stretches.lowerLeft, -90);
    stretches.upward = Between(stretches.aboveLowerLeft, stretches.lowerLeft);
    stretches.upperSide = Between(run.Extreme(run.LeftHalf(), -100), run.Extreme(run.RightHalf(), -45));
    stretches.lowerSide = Between(run.Extreme(run.RightHalf(), 45), run.Extreme(run.LeftHalf(), 100));
    return stretches;
}

/// Whether the upward stretch is free of a tip towards the left and the bays of the upper and lower sides meet: a
/// stroke closed on the left.
bool IsClosedOnTheLeft(const CLeftStretches& left, const CSingleContourPart& tipSide, CFixedNumber pen) {
    if (!left.upperSide || !left.lowerSide || !tipSide)
        return false;
    const CFixedNumber tip = left.upward.ConcavityDepth(180, Bend::Right);
    if (!(tip == 0_fx || (tip == 1_px && tipSide.ChordDeviationPos() == 0_fx)))
        return false;
    const CFixedNumber upperBay = left.upperSide.ConcavityDepth(90, Bend::Left);
    if (upperBay >= 3_px)
        return true;
    return left.lowerSide.ConcavityDepth(-90, Bend::Left) + upperBay >= Max(4_px, pen) && upperBay > 1_px &&
           DeltaX(left.upward.ExtremePixel(-70), left.upward.ExtremePixel(-110)) < pen;
}

/// The tip of the upward stretch and the sag beside it; a stroke closed on the left is the first reading. True when
/// the rule has decided.
bool PushUpwardStretch(CDiffRun& run, const CLeftStretches& left, CFixedNumber pen) {
    if (!left.upward || DeltaY(left.aboveLowerLeft, left.upward.ExtremePixel(-90)) <= pen) {
        run.PushUndefined(2);
        return false;
    }
    const CFixedNumber tip = left.upward.ConcavityDepth(180, Bend::Right);
    run.PushRatio(tip, run.IsBold() ? run.Width() - 1_px : pen);
    const auto tipSide = Between(left.upward.ExtremePixel(-45), left.lowerLeft);
    if (tipSide && tip > 0_fx && left.upward.ConcavityDepth(-90, Bend::Left) <= 1_px)
        run.PushRatio(tipSide.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
    if (!IsClosedOnTheLeft(left, tipSide, pen))
        return false;
    run.FirstWins();
    return true;
}

/// The tips of a nearly upright right side of a single piece; a deep upper tip alone is the second reading. True when
/// the rule has decided.
bool PushRightSide(CDiffRun& run, const CLeftStretches& left, CFixedNumber pen) {
    if (run.CountContours(1_px) != 1) {
        run.PushUndefined(2);
        return false;
    }
    const auto top = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(run.RightHalf(), 80);
    const auto rightSide = Between(top, bottom);
    if (!rightSide || Abs(DeltaX(top, bottom)) > Max(4_px, 2 * pen)) {
        run.PushUndefined(2);
        return false;
    }

    const auto upTip = rightSide.ConcavityPixel(-90, Bend::Right);
    if (rightSide.ConcavityDepth(-90, Bend::Right) > 256_fx * run.Height() &&
        rightSide.ConcavityDepth(90, Bend::Right) <= 1_px && DeltaX(upTip, bottom) <= Max(2_px, pen)) {
        run.SecondWins();
        return true;
    }
    if (rightSide.ConcavityDepth(90, Bend::Left) > 204_fx * run.Height() && left.upward &&
        left.upward.ConcavityDepth(180, Bend::Right) <= 1_px && left.upperSide &&
        left.upperSide.ConcavityDepth(90, Bend::Left) <= 1_px) {
        const CFixedNumber downTipDepth = rightSide.ConcavityDepth(90, Bend::Right);
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Right) - downTipDepth, run.Height() - 1_px);
        run.PushRatio(downTipDepth, run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    return false;
}

/// In bold type: the levels of the bays of a wide right part, the insets of the lower corners, and whether the
/// character is wide.
void PushBoldProportions(CDiffRun& run) {
    if (!run.IsBold())
        return run.PushUndefined(4);
    const auto rightPart = Between(run.Extreme(-30), run.Extreme(50));
    if (rightPart && BoxWidth(rightPart) > 512_fx * run.Width()) {
        const auto upperArc = BetweenExtremes(rightPart, -30, -165);
        const auto lowerArc = BetweenExtremes(rightPart, 165, 30);
        if (upperArc && lowerArc)
            run.PushRatio(FromBottom(run.ImageRect(), lowerArc.ExtremePixel(-21)) -
                              FromTop(run.ImageRect(), upperArc.ExtremePixel(21)),
                          run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const CFixedNumber rightInset = FromRight(run.ImageRect(), run.Extreme(77));
    run.PushRatio(rightInset, run.Width());
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(110)), rightInset);
    run.PushFlag(run.Width() / run.Height() > 1587_fx);
}

/// The stretch of the right side that the rule of slot 1183 follows.
struct CRightSide {
    int pieces = 0;
    CContourPixel upperRight;
    CContourPixel lowerRight;
    CSingleContourPart stretch;
};

/// Whether a tip pointing down lies below the middle with next to none pointing up, or the other way round.
bool HasLoneTip(const CDiffRun& run, const CSingleContourPart& upper, const CSingleContourPart& lower,
                const CContourPixel& downTip, const CContourPixel& upTip, bool checkHeight) {
    const CImagePoint middle = run.Center();
    if (downTip && lower.ConcavityDepth(-90, Bend::Right) < 2_px && DeltaY(downTip, middle) > 0_fx &&
        (!checkHeight || run.Height() > 3993_fx * run.PenWidth()))
        return true;
    return upTip && upper.ConcavityDepth(90, Bend::Right) < 2_px && DeltaY(middle, upTip) > 0_fx;
}

/// The tips of a single right side, which may settle the pair. True when it did.
bool MeasureTips(CDiffRun& run, const CRightSide& side) {
    const CFixedNumber pen = run.PenWidth();
    const CImagePoint middle = run.Center();
    const auto& stretch = side.stretch;
    const auto downTip = stretch.ConcavityPixel(90, Bend::Right);
    const auto upTip = stretch.ConcavityPixel(-90, Bend::Right);
    run.PushNumber(downTip && upTip ? Distance(downTip, upTip) / pen : Unmeasured);
    if (!downTip) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(Abs(DeltaY(run.PointAt(0_fx, 440_fx), downTip)), run.Height() - 1_px);
        run.PushFlag(DeltaY(downTip, middle) > 563_fx * pen);
        if (DeltaY(downTip, middle) > 563_fx * pen && upTip && Distance(downTip, upTip) < pen) {
            const auto upBay = stretch.ConcavityPixel(-90, Bend::Left);
            if (upBay && run.FromInkTop(upBay) < 1740_fx * pen) {
                run.SecondWins();
                return true;
            }
        }
        // Never false, `downTip`: this branch runs only once the down tip is found.
        if (pen > 4608_fx && downTip && upTip && DeltaY(upTip, downTip) > 194_fx * run.Height()) {
            CImageRect span;
            span.SetToPoint(CPlace(downTip));
            span.Unite(CImageRect::FromPoint(CPlace(upTip)));
            if (Abs(DeltaY(span.Center(), middle)) < 153_fx * run.Height()) {
                run.FirstWins();
                return true;
            }
        }
    }
    run.PushNumber(upTip ? Abs(DeltaY(run.PointAt(0_fx, 583_fx), upTip)) / (run.Height() - 1_px) : Unmeasured);
    if (HasLoneTip(run, stretch, stretch, downTip, upTip, true)) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(Abs(stretch.ConcavityDepth(90, Bend::Right) - stretch.ConcavityDepth(-90, Bend::Right)),
                  run.Height() - 1_px);
    return false;
}

/// How far a piece under the middle of the top lies from the right side, in pens.
void PushGapUnderTop(CDiffRun& run, const CSingleContourPart& rightSide) {
    const CImageLine down = run.RayFromTop(512_fx);
    const auto out = run.Exit(down);
    const auto in = run.Hit(down);
    // Never without the hit once the ray has left ink: it starts on the paper of the frame's top row.
    if (out && in && !out.SameContour(in))
        run.PushRatio(rightSide.DistanceToContourOf(ContourOf(out)).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
}

/// Whether a ray from the middle of the right side meets a third piece right of the middle.
bool MeetsPieceOnTheRight(const CDiffRun& run, const CRightSide& side) {
    if (side.pieces < 2)
        return false;
    const auto fromRight = run.HitFromRight(512_fx);
    return fromRight && !side.upperRight.SameContour(fromRight) && !side.lowerRight.SameContour(fromRight) &&
           DeltaX(fromRight, run.Center()) > 0_fx;
}

/// The tips of the two pieces of a right side that falls apart, which may settle the pair. True when it did.
bool MeasureSplitTips(CDiffRun& run, const CRightSide& side) {
    if (side.stretch || side.pieces != 2) {
        run.PushUndefined(4);
        return false;
    }
    const CFixedNumber pen = run.PenWidth();
    const auto upperEnd = Between(side.upperRight, run.Exit(side.upperRight, 130));
    const auto lowerEnd = Between(run.Exit(side.lowerRight, -130), side.lowerRight);
    if (!upperEnd || !lowerEnd || BoxHeight(upperEnd) >= 716_fx * pen || BoxHeight(lowerEnd) >= pen) {
        run.PushUndefined(4);
        return false;
    }

    const CImagePoint middle = run.Center();
    const auto downTip = upperEnd.ConcavityPixel(90, Bend::Right);
    const auto upTip = lowerEnd.ConcavityPixel(-90, Bend::Right);
    run.PushNumber(downTip && upTip ? Distance(downTip, upTip) / pen : Unmeasured);
    run.PushNumber(downTip ? Abs(DeltaY(middle, downTip)) / (run.Height() - 1_px) : Unmeasured);
    run.PushNumber(upTip ? Abs(DeltaY(middle, upTip)) / (run.Height() - 1_px) : Unmeasured);
    if (HasLoneTip(run, upperEnd, lowerEnd, downTip, upTip, false)) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(upperEnd.ConcavityDepth(90, Bend::Right) - lowerEnd.ConcavityDepth(-90, Bend::Right),
                  run.Height() - 1_px);
    return false;
}

/// In the plain type, the height of a short stroke below a point of the top, in pens.
void PushStrokeBelowTop(CDiffRun& run) {
    if (!run.IsNormal())
        return;
    const CImageLine down = run.RayFromTop(563_fx);
    const auto in = run.Hit(down);
    const auto out = run.Exit(down);
    const auto stroke = Between(in, out);
    if (!stroke)
        return run.PushUndefined();
    const CImageRect box = stroke.BoundingRect();
    const CFixedNumber height = Pixels(box.bottom - CPlace(out).Y());
    if (height < 583_fx * run.Height() && height > 153_fx * run.Height() && Width(box) < 512_fx * run.Width())
        run.PushRatio(height, run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace

// The left stroke above the lower left, the bays of the upper and lower sides, the tips of the right side, the top
// and bottom, and in bold type the proportions. A stroke closed on the left is the first reading, a right side
// with a deep upper tip the second.
void RuleA1182(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CLeftStretches left = FindLeftStretches(run);
    if (PushUpwardStretch(run, left, pen) || PushRightSide(run, left, pen))
        return;
    run.PushPair(RasterFirstThenWeights);

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (top && bottom && BoxWidth(top) > 440_fx * run.Width() && BoxWidth(bottom) > 440_fx * run.Width())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), Max(top.ConcavityDepth(90, Bend::Left), 1_px));
    else
        run.PushUndefined();
    if (left.upward && BoxHeight(left.upward) > 307_fx * run.Height())
        run.PushRatio(DeltaX(left.upward.ExtremePixel(-75), left.upward.ExtremePixel(-110)) + 1_px, pen);
    else
        run.PushUndefined();
    PushBoldProportions(run);
}

// The tips of the right side and where they lie, a piece under the top, and the ends of a right side that falls
// apart; in the plain type a short stroke below the top. Tips that lie as in a closed right side settle the pair.
void RuleA1183(CDiffRun& run) {
    CRightSide side;
    side.pieces = run.CountContours(1_px);
    side.upperRight = run.Extreme(run.TopHalf(), -60);
    side.lowerRight = run.Extreme(run.BottomHalf(), 60);
    side.stretch = Between(side.upperRight, side.lowerRight);

    if (!side.stretch || side.pieces != 1) {
        run.PushUndefined(6);
    } else {
        if (side.stretch.MaxConcavityDepth(180) <= 307_fx * run.Width())
            run.PushUndefined(5);
        else if (MeasureTips(run, side))
            return;
        PushGapUnderTop(run, side.stretch);
    }
    if (MeetsPieceOnTheRight(run, side))
        return run.SecondWins();
    if (MeasureSplitTips(run, side))
        return;
    run.PushPair(DistancesThenWeights);
    PushStrokeBelowTop(run);
}

// The inset of the upper left in a character wider than five pixels, and the dents of the left side.
void RuleA1184(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 110);
    run.PushNumber(run.Width() > 5_px ? run.FromInkLeft(upperLeft) / run.Width() : Unmeasured);
    const auto leftSide = run.Outline(120, -110);
    run.PushNumber(leftSide ? leftSide.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
}

// Whether the left side is straight and how far it bulges, whether its ends are the corners of their piece, and the
// spread of the left extremes.
void RuleA1185(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto lowerLeft = run.Extreme(120);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushFlag(leftSide.ChordDeviationNeg() == 0_fx);
        run.PushRatio(leftSide.ChordDeviationNeg(), run.Width());
    } else {
        run.PushUndefined(2);
    }
    if (upperLeft.SameContour(lowerLeft)) {
        const auto piece = ContourOf(upperLeft);
        const int leftmost = piece.ExtremePixel(180).X();
        run.PushFlag(upperLeft.Y() == piece.ExtremePixel(-90).Y() && upperLeft.X() == leftmost &&
                     lowerLeft.Y() == piece.ExtremePixel(90).Y() && lowerLeft.X() == leftmost);
    } else {
        run.PushUndefined();
    }
    const auto top = run.Extreme(-95);
    const auto upperLeftmost = run.Extreme(-175);
    const auto lowerLeftmost = run.Extreme(175);
    run.PushRatio(DeltaY(upperLeftmost, top), run.PenWidth());
    run.PushRatio(DeltaX(top, upperLeftmost), run.PenWidth());
    run.PushRatio(DeltaY(lowerLeftmost, upperLeftmost), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The opening of a deep bay in the right side.
void RuleA1186(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    if (rightSide && rightSide.MaxConcavityDepth(180) > 409_fx * run.Width())
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1182, RuleA1182, 17}, {1183, RuleA1183, CFeatureCount(17).But(Font::Normal, 18)},
    {1184, RuleA1184, 9},  {1185, RuleA1185, 13},
    {1186, RuleA1186, 5},
};

extern constexpr CDiffTable RulesA1182To1186 = Rows;

}  // namespace Draveth::Rules
