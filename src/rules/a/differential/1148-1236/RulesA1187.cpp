#include "rules/kit/DiffRun.h"

// A hole in the upper half and the strokes round it, the strokes that the vertical through the middle meets from
// above and from below, and the bays between the upper right and the lower right. Bold type is measured by its own
// group, before the classifiers; every other type after them. Many shapes settle the pair as the second reading.

namespace Draveth::Rules {

namespace {

/// The middle of a part's own bounding rectangle.
CImagePoint BoxCentre(const CImageContourPart& part) {
    return part.BoundingRect().Center();
}

/// A stretch that runs down an upper arm into a bay, with the stretch that leaves the bay below it, and the tips
/// of the two that point into the bay: the upper one from the right, the lower one from the left.
struct CTipPair {
    CSingleContourPart upper;
    CSingleContourPart lower;
    CContourPixel upperTip;
    CContourPixel lowerTip;
};

CTipPair FindTips(const CSingleContourPart& upper, const CSingleContourPart& lower) {
    return {upper, lower, upper.ConcavityPixel(180, Bend::Right), lower.ConcavityPixel(0, Bend::Right)};
}

/// How far the upper arm drops below the row where it turns back to the left, and its opening, in a unit of pen;
/// both only when the upper tip is there and the lower one is not.
void PushUpperArm(CDiffRun& run, const CTipPair& tips, int turnDirection, CFixedNumber pen) {
    if (!tips.upperTip || tips.lowerTip)
        return run.PushUndefined(2);
    const auto tipEnd = tips.upper.ExtremePixel(100);
    const auto turn = tips.upper.ExtremePixelInRect(turnDirection, tips.upper.BoundingRect().BottomHalf());
    run.PushRatio(DeltaY(tipEnd, turn), pen);
    run.PushRatio(Pixels(tips.upper.MaxConcavityOpening(180)), pen);
}

/// How far apart the two tips lie against the width, or the depth of whichever tip there is alone.
void PushTipSpan(CDiffRun& run, const CTipPair& tips, CFixedNumber pen) {
    if (tips.upperTip && tips.lowerTip) {
        if (Abs(DeltaY(tips.lowerTip, tips.upperTip)) < pen)
            run.PushRatio(Distance(tips.upperTip, tips.lowerTip), run.Width());
        else
            run.PushUndefined();
    } else if (tips.upperTip) {
        run.PushRatio(tips.upper.ConcavityDepth(180, Bend::Right), run.Width());
    } else if (tips.lowerTip) {
        run.PushRatio(tips.lower.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined();
    }
}

/// The depth of the bay that opens downwards under the upper arm, in pens.
void PushUnderArmBay(CDiffRun& run, const CTipPair& tips, CFixedNumber pen) {
    if (tips.upperTip)
        run.PushRatio(tips.upper.ConcavityDepth(90, Bend::Left), pen);
    else
        run.PushUndefined();
}

// Bold type

/// What the bold group looks at: the contour of the leftmost pixel, its holes, and the right side from the upper
/// right of the top half to the lower right of the bottom half.
struct CBoldShape {
    CFixedNumber pen;
    CContourPixel upperRight;
    CContourPixel leftmost;
    CContourPixel lowerRight;
    CConnectedContour body;
    CConnectedContour upperHole;  ///< the largest hole in the top half
    CSingleContourPart rightSide;
    CConnectedContour middleHole;  ///< the largest hole in the middle of the image
    CImagePoint middle;
};

CBoldShape FindBoldShape(const CDiffRun& run, CFixedNumber pen) {
    CBoldShape shape;
    shape.pen = pen;
    const CImageRect topHalf = run.TopHalf();
    const CImageRect bottomHalf = run.BottomHalf();
    shape.upperRight = run.Extreme(topHalf, -30);
    shape.leftmost = run.Extreme(180);
    shape.lowerRight = run.Extreme(bottomHalf, 30);
    shape.body = ContourOf(shape.leftmost);
    shape.upperHole = shape.body.LargestChildContourInRect(topHalf);
    shape.rightSide = Between(shape.upperRight, shape.lowerRight);
    const CImageRect middleRegion = RectBetween(run.PointAt(153_fx, 153_fx), run.PointAt(890_fx, 716_fx));
    shape.middleHole = shape.body.LargestChildContourInRect(middleRegion);
    shape.middle = run.Center();
    return shape;
}

/// How low a centred hole in the middle of a dark image reaches.
void PushMiddleHoleBottom(CDiffRun& run, const CBoldShape& shape) {
    if (shape.middleHole && run.InkDensity() > 716_fx &&
        Abs(DeltaX(BoxCentre(shape.middleHole), shape.middle)) < 102_fx * run.Width())
        run.PushRatio(Pixels(shape.middleHole.BoundingRect().bottom - run.ImageRect().top - 1), run.Height());
    else
        run.PushUndefined();
}

/// A single tall and wide piece with one centred hole above the middle, a straight stroke under the hole and one
/// over it of about the same weight: the second reading.
bool HasBowlOverStem(const CDiffRun& run, const CBoldShape& shape) {
    const auto& hole = shape.upperHole;
    if (!shape.upperRight.SameContour(shape.leftmost) || !(ContourHeight(shape.body) > 819_fx * run.Height()) ||
        !(ContourWidth(shape.body) > 819_fx * run.Width()) || !hole ||
        !(DeltaY(shape.middle, hole.ExtremePixel(90)) > 0_fx) || !(shape.body.HoleCount(1_px) <= 1) ||
        !(Abs(DeltaX(BoxCentre(hole), shape.middle)) < shape.pen) ||
        !(Abs(DeltaX(BoxCentre(hole), shape.middle)) <= 2 * ContourWidth(hole)) ||
        // Never true: a contour encloses at least one pixel, so the hole is at least a row tall.
        !(ContourHeight(hole) >= 1_px || ContourWidth(hole) >= 1_px))
        return false;
    const CImagePoint holeCentre = BoxCentre(hole);
    const auto above = run.Exit(holeCentre, -90);
    const auto below = run.Exit(holeCentre, 90);
    const auto aroundHole = Between(above, below);
    const auto downToLowerRight = Between(below, shape.lowerRight);
    return aroundHole && downToLowerRight && aroundHole.MaxConcavityDepth(90) < 256_fx * BoxHeight(aroundHole) &&
           DeltaY(holeCentre, above) >= 512_fx * DeltaY(below, holeCentre) &&
           DeltaY(holeCentre, above) <= 2 * DeltaY(below, holeCentre) &&
           DeltaY(below, downToLowerRight.ExtremePixel(-90)) <= 2_px;
}

/// A single piece without holes whose right side is hollowed deeply from the left.
bool HasOpenRightSide(const CDiffRun& run, const CBoldShape& shape) {
    return !shape.upperHole && shape.upperRight.SameContour(shape.leftmost) && shape.body.HoleCount(1_px) == 0 &&
           shape.rightSide && shape.rightSide.ConcavityDepth(180, Bend::Left) > 307_fx * run.Width();
}

/// The two arms of the hollow right side: the upper one down to the bay's upper corner, and the bay itself.
struct CRightArms {
    CContourPixel upperCorner;
    CContourPixel lowerCorner;
    CSingleContourPart upperArm;
    CSingleContourPart bay;
};

/// A flat upper arm, much longer than the lower one: the second reading.
bool HasLongFlatUpperArm(const CRightArms& arms, const CBoldShape& shape) {
    // Never true, the last `!arms.upperArm`: the first test of the line already returned without the upper arm.
    if (!arms.upperArm || !arms.bay || !(shape.rightSide.ConcavityDepth(-90, Bend::Left) <= 2_px) || !arms.upperArm)
        return false;
    const CFixedNumber armDrop = DeltaY(arms.upperArm.ExtremePixel(80), arms.upperCorner);
    if (!(armDrop < 2_px))
        return false;
    const CFixedNumber upperLength = DeltaY(arms.upperCorner, shape.body.ExtremePixel(-90));
    return upperLength >= 2 * shape.pen &&
           upperLength + 1_px > 2 * (DeltaY(shape.body.ExtremePixel(90), arms.lowerCorner) + 1_px);
}

/// The upper arm's length over the lower one's, when the upper arm is flat.
void PushArmLengths(CDiffRun& run, const CRightArms& arms, const CBoldShape& shape) {
    if (arms.upperArm && arms.lowerCorner && DeltaY(arms.upperArm.ExtremePixel(80), arms.upperCorner) < 2_px &&
        arms.upperArm.ConcavityDepth(-90, Bend::Left) <= 2_px)
        run.PushRatio(DeltaY(arms.upperCorner, shape.body.ExtremePixel(-90)) + 1_px,
                      DeltaY(shape.body.ExtremePixel(90), arms.lowerCorner) + 1_px);
    else
        run.PushUndefined();
}

/// The tips of a drooping upper arm and of the bay under it. True when they settle the pair.
bool DecideByArmTips(CDiffRun& run, const CTipPair& tips, CFixedNumber armDrop, CFixedNumber pen) {
    if (!tips.upperTip && !tips.lowerTip && run.CountContours(1_px) == 1 && armDrop > 2_px) {
        run.FirstWins();
        return true;
    }
    if (tips.upperTip && tips.lowerTip && DeltaY(tips.lowerTip, tips.upperTip) == 0_fx &&
        Pixels(tips.upper.MaxConcavityOpening(180)) <= pen && Pixels(tips.lower.MaxConcavityOpening(0)) <= pen &&
        Pixels(tips.upper.MaxConcavityOpening(180)) > 1_px && Pixels(tips.lower.MaxConcavityOpening(0)) > 1_px) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The arms of the right side, which may settle the pair. True when they did.
bool MeasureRightArms(CDiffRun& run, const CBoldShape& shape) {
    if (!HasOpenRightSide(run, shape)) {
        run.PushUndefined(5);
        return false;
    }
    CRightArms arms;
    arms.upperCorner = shape.rightSide.ConcavityPixel(-120, Bend::Left);
    arms.lowerCorner = shape.rightSide.ConcavityPixel(120, Bend::Left);
    arms.upperArm = Between(shape.upperRight, arms.upperCorner);
    arms.bay = Between(arms.upperCorner, arms.lowerCorner);
    if (HasLongFlatUpperArm(arms, shape)) {
        run.SecondWins();
        return true;
    }
    PushArmLengths(run, arms, shape);

    if (!arms.upperArm || !arms.bay) {
        run.PushUndefined(4);
        return false;
    }
    const CFixedNumber armDrop = DeltaY(arms.upperArm.ExtremePixel(80), arms.upperCorner);
    if (!(armDrop >= 2_px)) {
        run.PushUndefined(4);
        return false;
    }
    const CTipPair tips = FindTips(arms.upperArm, arms.bay);
    if (DecideByArmTips(run, tips, armDrop, shape.pen))
        return true;

    if (tips.upperTip && (!tips.lowerTip || Abs(DeltaY(tips.lowerTip, tips.upperTip)) > Max(shape.pen, 5_px))) {
        const auto tipEnd = tips.upper.ExtremePixel(100);
        const auto turn = tips.upper.ExtremePixelInRect(175, tips.upper.BoundingRect().BottomHalf());
        run.PushRatio(DeltaY(tipEnd, turn), shape.pen);
        run.PushRatio(Pixels(tips.upper.MaxConcavityOpening(180)), shape.pen);
    } else {
        run.PushUndefined(2);
    }
    PushTipSpan(run, tips, shape.pen);
    PushUnderArmBay(run, tips, shape.pen);
    return false;
}

/// The bold group. True when it settled the pair.
bool MeasureBold(CDiffRun& run, CFixedNumber pen) {
    const CBoldShape shape = FindBoldShape(run, pen);
    PushMiddleHoleBottom(run, shape);
    if (HasBowlOverStem(run, shape)) {
        run.SecondWins();
        return true;
    }
    return MeasureRightArms(run, shape);
}

// Other types

/// What the groups of the other types share: the first stroke met from above and from below through the middle of
/// the image, and the right side of the contour of the leftmost pixel.
struct CPlainShape {
    CFixedNumber pen;
    CContourPixel topStrokeTop;
    CContourPixel topStrokeBottom;
    CContourPixel upperRight;
    CContourPixel leftmost;
    CConnectedContour body;
    CContourPixel lowerRight;
    CSingleContourPart rightSide;
    CImagePoint middle;
    CContourPixel bottomStrokeBottom;
    CContourPixel bottomStrokeTop;
};

CPlainShape FindPlainShape(const CDiffRun& run, CFixedNumber pen) {
    CPlainShape shape;
    shape.pen = pen;
    shape.topStrokeTop = run.HitFromTop(512_fx);
    shape.topStrokeBottom = run.ExitFromTop(512_fx);
    shape.upperRight = run.Extreme(run.TopHalf(), -30);
    shape.leftmost = run.Extreme(180);
    shape.body = ContourOf(shape.leftmost);
    shape.lowerRight = shape.body.ExtremePixelInRect(30, shape.body.BoundingRect().BottomHalf());
    shape.rightSide = Between(shape.upperRight, shape.lowerRight);
    shape.middle = run.Center();
    return shape;
}

/// Whether the first stroke from above is there and the body spans nearly all the image.
bool IsLargeBody(const CDiffRun& run, const CPlainShape& shape) {
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    return shape.topStrokeTop && shape.topStrokeBottom && ContourHeight(shape.body) > 819_fx * run.Height() &&
           ContourWidth(shape.body) > 819_fx * run.Width() && shape.rightSide;
}

/// One centred hole above the middle, clear of the right side, with a straight stroke under it and one of about the
/// same weight over it: the second reading.
bool HasClearBowl(const CDiffRun& run, const CPlainShape& shape) {
    if (shape.body.HoleCount(1_px) != 1)
        return false;
    const auto hole = shape.body.LargestChildContourInRect(run.TopHalf());
    if (!hole || !(DeltaY(shape.middle, hole.ExtremePixel(90)) > 0_fx) ||
        !(hole.DistanceFromContourOf(shape.rightSide).LengthFixed() > 0_fx) ||
        !(Abs(DeltaX(BoxCentre(hole), shape.middle)) < shape.pen) ||
        !(Abs(DeltaX(BoxCentre(hole), shape.middle)) <= 2 * ContourWidth(hole)) ||
        // Never true: a contour encloses at least one pixel, so the hole is at least a row tall.
        !(ContourHeight(hole) >= 1_px || ContourWidth(hole) >= 1_px))
        return false;
    const CImagePoint holeCentre = BoxCentre(hole);
    const auto below = run.Exit(holeCentre, 90);
    const auto nextBelow = run.Hit(holeCentre, 90);
    if (!below || !nextBelow || !shape.topStrokeTop.SameContour(below))
        return false;
    const auto above = run.Exit(holeCentre, -90);
    const auto aroundHole = Between(shape.topStrokeTop, below);
    return above && aroundHole && aroundHole.MaxConcavityDepth(90) < 256_fx * BoxHeight(aroundHole) &&
           DeltaY(holeCentre, above) > 512_fx * DeltaY(below, holeCentre) &&
           DeltaY(holeCentre, above) < 2 * DeltaY(below, holeCentre);
}

/// A single piece without holes whose first strokes from above and from below lie on it, the lower under the upper.
bool HasTwoOpenStrokes(const CPlainShape& shape) {
    return shape.upperRight.SameContour(shape.leftmost) && shape.topStrokeTop.SameContour(shape.topStrokeBottom) &&
           // Never false for the strokes from below: the ray up the middle column meets the ink the ray down it met,
           // and leaves it again into the paper round the frame.
           shape.body.HoleCount(1_px) == 0 && shape.bottomStrokeBottom && shape.bottomStrokeTop &&
           shape.bottomStrokeBottom.SameContour(shape.bottomStrokeTop) &&
           DeltaY(shape.bottomStrokeTop, shape.topStrokeBottom) > 0_fx;
}

/// A right side without a bay from above that falls a long way below the top stroke and keeps to its hull: the
/// second reading.
bool HasSmoothFallingSide(const CDiffRun& run, const CPlainShape& shape) {
    const auto& side = shape.rightSide;
    const auto fall = Between(side.ExtremePixel(-10), side.ExtremePixel(-135));
    return side && side.ConcavityDepth(-90, Bend::Left) == 0_fx &&
           DeltaY(side.ExtremePixel(-135), shape.topStrokeTop) >= Max(2 * shape.pen, 215_fx * run.Height()) && fall &&
           fall.HullDeviation(Bend::Right, NoThreshold) < 2_px;
}

/// Whether the gates let the strokes be measured; false also when the pair is settled, which `settled` tells.
bool PassesStrokeGates(CDiffRun& run, CPlainShape& shape, bool& settled) {
    if (!IsLargeBody(run, shape))
        return false;
    if (!run.IsItalic() && HasClearBowl(run, shape)) {
        run.SecondWins();
        settled = true;
        return false;
    }
    shape.bottomStrokeBottom = run.HitFromBottom(512_fx);
    shape.bottomStrokeTop = run.ExitFromBottom(512_fx);
    if (!HasTwoOpenStrokes(shape))
        return false;
    if (HasSmoothFallingSide(run, shape)) {
        run.SecondWins();
        settled = true;
        return false;
    }
    return true;
}

/// How far a stretch from the top stroke's lower end runs up the inside before it turns, when the bottom stroke is
/// well below and the body has no hole; a deep one settles the pair. True when it did.
bool MeasureInnerRise(CDiffRun& run, const CPlainShape& shape, const CTipPair& strokes) {
    const auto& upper = strokes.upper;
    const auto& lower = strokes.lower;
    // Never false for the hole count and the strokes from below: the gates passed only a body without holes over a
    // pixel, with both strokes from below.
    if (!(upper && lower && shape.body.HoleCount(2_px) == 0 && DeltaY(shape.middle, shape.topStrokeBottom) > 0_fx &&
          shape.bottomStrokeBottom && shape.bottomStrokeTop &&
          DeltaY(lower.ExtremePixel(-90), shape.topStrokeTop) >
              2 * DeltaY(shape.bottomStrokeBottom, shape.bottomStrokeTop))) {
        run.PushUndefined();
        return false;
    }
    const auto rise = Between(upper.ExtremePixel(60), shape.topStrokeBottom);
    if (!rise || !(rise.ChordDeviationPos() <= 1_px)) {
        run.PushUndefined();
        return false;
    }
    const auto riseTop = rise.ExtremePixel(-90);
    if (!(DeltaY(upper.ExtremePixel(90), riseTop) <= 1_px)) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber riseDepth = DeltaY(riseTop, shape.topStrokeTop);
    run.PushRatio(riseDepth, run.Height());
    if (riseDepth + 1_px >= 409_fx * ContourHeight(shape.body) && riseDepth >= 2 * DeltaY(shape.middle, riseTop)) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The top stroke against the bottom one and the bays between them. True when they settle the pair.
bool MeasureStrokes(CDiffRun& run, const CPlainShape& shape) {
    run.PushRatio(DeltaY(shape.topStrokeBottom, shape.topStrokeTop) + 1_px,
                  DeltaY(shape.bottomStrokeBottom, shape.bottomStrokeTop) + 1_px);
    const auto downTopStroke = Between(shape.topStrokeTop, shape.topStrokeBottom);
    const auto toBottomStroke = Between(shape.topStrokeBottom, shape.bottomStrokeTop);
    CTipPair strokes{downTopStroke, toBottomStroke, {}, {}};
    if (downTopStroke && toBottomStroke) {
        strokes = FindTips(downTopStroke, toBottomStroke);
        if (!run.IsItalic() && !run.IsTypewriter() && strokes.upperTip && strokes.lowerTip &&
            DeltaY(strokes.lowerTip, strokes.upperTip) <= 1_px &&
            Pixels(downTopStroke.MaxConcavityOpening(180)) <= shape.pen &&
            Pixels(toBottomStroke.MaxConcavityOpening(0)) <= shape.pen) {
            run.SecondWins();
            return true;
        }
        PushUpperArm(run, strokes, -170, shape.pen);
        PushTipSpan(run, strokes, shape.pen);
        PushUnderArmBay(run, strokes, shape.pen);
    } else {
        run.PushUndefined(4);
    }
    if (run.IsItalic())
        return false;
    return MeasureInnerRise(run, shape, strokes);
}

/// The stroke group: the vertical through the middle, and the bays between. True when it settled the pair.
bool MeasurePlain(CDiffRun& run, CFixedNumber pen) {
    CPlainShape shape = FindPlainShape(run, pen);
    bool settled = false;
    if (!PassesStrokeGates(run, shape, settled)) {
        if (!settled)
            run.PushUndefined(run.IsItalic() ? 5 : 6);
        return settled;
    }
    return MeasureStrokes(run, shape);
}

/// The bays between the upper run of the upper right piece and the lower run of the leftmost, when they are two
/// pieces.
void MeasureTwoPieces(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto leftmost = run.Extreme(180);
    if (upperRight.SameContour(leftmost))
        return run.PushUndefined(5);
    const auto upperPiece = ContourOf(upperRight);
    run.PushRatio(upperPiece.HullDeviation(1_px), run.Width());
    const auto leftPiece = ContourOf(leftmost);
    const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
    if (!(ContourHeight(leftPiece) > 716_fx * run.Height()) || !(ContourHeight(upperPiece) > 1536_fx * leftPen))
        return run.PushUndefined(4);

    const auto leftRunStart = leftPiece.ExtremePixel(-60);
    const auto leftRunEnd = leftPiece.ExtremePixelInRect(-30, leftPiece.BoundingRect().BottomHalf());
    const auto leftRun = Between(leftRunStart, leftRunEnd);
    const auto upperRunEnd = upperPiece.ExtremePixelInRect(-120, upperPiece.BoundingRect().LeftHalf());
    const auto upperRunStart = upperPiece.ExtremePixelInRect(-60, upperPiece.BoundingRect().RightHalf());
    const auto upperRun = Between(upperRunStart, upperRunEnd);
    if (!upperRun || !leftRun)
        return run.PushUndefined(4);
    const CTipPair tips = FindTips(upperRun, leftRun);
    PushUpperArm(run, tips, -170, leftPen);
    PushTipSpan(run, tips, leftPen);
    PushUnderArmBay(run, tips, leftPen);
}

// Every type

/// A hook at the upper left, open to the right, that reaches far down: the second reading. True when it did.
bool MeasureUpperHook(CDiffRun& run, CFixedNumber pen) {
    const auto start = run.Extreme(run.Rows(0_fx, 665_fx), 100);
    const auto end = run.Exit(start, 0);
    const auto hook = Between(start, end);
    if (!hook || !(BoxWidth(hook) < 512_fx * run.Width()) || !(BoxHeight(hook) < 716_fx * run.Height()) ||
        !(hook.ConcavityDepth(0, Bend::Right) > 1_px)) {
        run.PushUndefined();
        return false;
    }
    const auto tip = hook.ConcavityPixel(0, Bend::Right);
    // Never true: the hook's bay is deeper than a pixel, so it has a deepest pixel.
    if (!tip) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber reach = FromTop(hook.BoundingRect(), tip);
    run.PushRatio(reach, pen);
    if (reach > Max(215_fx * run.Height(), pen)) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// Whether the upper right arm sits high and far out, over a lower right arm that ends inside it; the second reading
/// for type that is not of a printer or a typewriter. True when it settled the pair.
bool MeasureRightArmLevels(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (!(run.InkDensity() < 512_fx)) {
        run.PushUndefined();
        return false;
    }
    const auto upperArm = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 440_fx), 30);
    const auto lowerArm = run.Extreme(run.Region(665_fx, 563_fx, 1024_fx, 1024_fx), -30);
    if (!upperArm || !lowerArm || !(FromRight(rect, lowerArm) - 1_px < 174_fx * run.Width()) ||
        !(FromTop(rect, run.Extreme(-19)) - 1_px > 153_fx * run.Height()) ||
        !(FromRight(rect, upperArm) - 1_px < 102_fx * run.Width()) || !(DeltaX(upperArm, lowerArm) >= 1_px)) {
        run.PushUndefined();
        return false;
    }
    const bool isLow = FromTop(rect, upperArm) - 1_px >= 235_fx * run.Height();
    run.PushFlag(isLow);
    if (!run.IsPrinter() && !run.IsTypewriter() && isLow && FromBottom(rect, lowerArm) - 1_px < 102_fx * run.Height()) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The stretch from the upper band down to the lower right, with the bays that open into it from above and below.
bool IsTallNarrowSweep(const CDiffRun& run, const CSingleContourPart& sweep, const CContourPixel& end,
                       CFixedNumber pen) {
    return sweep && BoxWidth(sweep) > 563_fx * run.Width() && BoxHeight(sweep) > 665_fx * run.Height() &&
           run.Height() > run.Width() && run.Width() < 5 * pen &&
           FromRight(run.ImageRect(), end) - 1_px < 215_fx * run.Width() &&
           sweep.ConcavityDepth(-90, Bend::Left) > 215_fx * run.Height();
}

/// The bays of a sweep from the top to the lower right, and in italic type the upper one beside a hole. True when
/// they settled the pair.
bool MeasureSweep(CDiffRun& run, CFixedNumber pen) {
    const auto start = run.Extreme(run.Rows(0_fx, 358_fx), 10);
    const auto end = run.Extreme(run.Rows(716_fx, 1024_fx), 35);
    const auto sweep = Between(start, end);
    if (IsTallNarrowSweep(run, sweep, end, pen))
        run.PushRatio(sweep.ConcavityDepth(-90, Bend::Left) - sweep.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto hole = ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Rows(0_fx, 716_fx));
    if (!run.IsItalic()) {
        run.PushUndefined();
        return false;
    }
    if (!sweep || !(BoxWidth(sweep) > 358_fx * run.Width()) || !hole || !(ContourHeight(hole) > 102_fx * run.Width()) ||
        !(run.Height() >= run.Width())) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber upperBay = sweep.ConcavityDepth(-90, Bend::Left);
    run.PushRatio(upperBay, run.Width());
    if (upperBay == 0_fx) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The group that every type ends with.
void MeasureTail(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (!run.IsItalic() && MeasureUpperHook(run, pen))
        return;
    if (MeasureRightArmLevels(run))
        return;
    MeasureSweep(run, pen);
}

/// The pen in the lower half of the image, right of a fraction of its width; 0 when the image is too low to measure.
CFixedNumber LowerPen(const CDiffRun& run, CFixedNumber left) {
    if (run.Height() < 10_px)
        return 0_fx;
    return run.PenWidthInRect(CImageRect::FromPoints(run.PointAt(left, 512_fx), run.PointAt(1024_fx, 1024_fx)));
}

}  // namespace

// A bowl over a stem against an open right side, and the strokes on the vertical through the middle.
void RuleA1187(CDiffRun& run) {
    if (run.IsBold()) {
        const CFixedNumber pen = LowerPen(run, 0_fx);
        if (pen == 0_fx)
            return run.NoScore();
        if (MeasureBold(run, pen))
            return;
        run.PushPair(DistancesThenWeights);
        return MeasureTail(run);
    }
    run.PushPair(DistancesThenWeights);
    const CFixedNumber pen = LowerPen(run, 409_fx);
    if (pen == 0_fx)
        return run.NoScore();
    if (MeasurePlain(run, pen))
        return;
    MeasureTwoPieces(run);
    MeasureTail(run);
}

constexpr CDiffSlot Rows[] = {
    {1187, RuleA1187, CFeatureCount(22).But(Font::Bold, 17).But(Font::Italic, 20)},
};

extern constexpr CDiffTable RulesA1187 = Rows;

}  // namespace Draveth::Rules
