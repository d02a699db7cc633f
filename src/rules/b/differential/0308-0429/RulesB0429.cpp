#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Which stretches round a notch count as one that stands apart.
enum class LoneNotch : bool {
    Alone,       ///< the notch of the first stretch, with none in the second
    AloneOrFar,  ///< or with one in the second that lies far above or below it
};

/// The notches that point left in the upper stretch and right in the lower one: how deep a lone upper notch reaches
/// and how wide it opens, how far apart the two lie or how deep the one that there is, and the upper stretch's bay.
void PushNotchPair(CDiffRun& run, const CSingleContourPart& upper, const CSingleContourPart& lower, CFixedNumber pen,
                   int lowDirection, LoneNotch lone) {
    const auto upperNotch = upper.ConcavityPixel(180, Bend::Right);
    const auto lowerNotch = lower.ConcavityPixel(0, Bend::Right);
    const bool isLone =
        upperNotch &&
        (!lowerNotch || (lone == LoneNotch::AloneOrFar && Abs(DeltaY(lowerNotch, upperNotch)) > Max(pen, 5_px)));
    if (isLone) {
        const auto upperLeft = upper.ExtremePixel(100);
        const auto lowEnd = upper.ExtremePixelInRect(lowDirection, upper.BoundingRect().BottomHalf());
        run.PushRatio(DeltaY(upperLeft, lowEnd), pen);
        run.PushRatio(Pixels(upper.MaxConcavityOpening(180)), pen);
    } else {
        run.PushUndefined(2);
    }
    if (upperNotch && lowerNotch) {
        if (Abs(DeltaY(lowerNotch, upperNotch)) < pen)
            run.PushRatio(Distance(upperNotch, lowerNotch), run.Width());
        else
            run.PushUndefined();
    } else if (upperNotch) {
        run.PushRatio(upper.ConcavityDepth(180, Bend::Right), run.Width());
    } else if (lowerNotch) {
        run.PushRatio(lower.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined();
    }
    if (upperNotch)
        run.PushRatio(upper.ConcavityDepth(90, Bend::Left), pen);
    else
        run.PushUndefined();
}

/// Whether there is a hole whose bottom lies above the middle row.
bool IsHighHole(const CDiffRun& run, const CConnectedContour& hole) {
    return hole && DeltaY(run.Center(), hole.ExtremePixel(90)) > 0_fx;
}

/// The pen width in the lower right, from four tenths of the width and half the height on.
CFixedNumber LowerRightPen(const CDiffRun& run) {
    return run.PenWidthInRect(CImageRect::FromPoints(run.PointAt(409_fx, 512_fx), run.PointAt(1024_fx, 1024_fx)));
}

/// The hole of the main piece measured against the middle column: true when it lies off the middle by less than
/// the pen and no further than twice its width, and is at least a pixel tall or wide.
bool IsOnMiddleColumn(const CDiffRun& run, const CConnectedContour& hole, CFixedNumber pen) {
    const CFixedNumber offset = Abs(DeltaX(hole.BoundingRect().Center(), run.Center()));
    if (!(offset < pen && offset <= 2 * ContourWidth(hole)))
        return false;
    // Never false: a hole's height counts its rows of pixels, at least one, so its width is never asked.
    return ContourHeight(hole) >= 1_px || ContourWidth(hole) >= 1_px;
}

/// Bold type: a round hole high in the middle of a broad piece is the second reading. Otherwise the notches of the
/// right side below its bay, where a long upper notch over a short stem is the second reading, notches that face
/// each other across narrow mouths also, and a right side without notches in one piece the first.
void MeasureBold(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = LowerRightPen(run);
    if (pen == 0_fx)
        return run.NoScore();

    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto leftmost = run.Extreme(180);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    const auto piece = ContourOf(leftmost);
    const auto hole = piece.LargestChildContourInRect(run.TopHalf());
    const auto rightSide = Between(upperRight, lowerRight);

    const auto isRoundHighHole = [&] {
        if (!upperRight.SameContour(leftmost))
            return false;
        if (!(ContourHeight(piece) > run.Height() * 819_fx && ContourWidth(piece) > run.Width() * 819_fx))
            return false;
        if (!IsHighHole(run, hole))
            return false;
        if (piece.HoleCount(1_px) > 1)
            return false;
        if (!IsOnMiddleColumn(run, hole, pen))
            return false;
        const CPlace holeMiddle = hole.BoundingRect().Center();
        const auto above = run.Exit(holeMiddle, -90);
        const auto below = run.Exit(holeMiddle, 90);
        const auto column = Between(above, below);
        const auto lowerColumn = Between(below, lowerRight);
        if (!(column && lowerColumn))
            return false;
        if (column.MaxConcavityDepth(90) >= BoxHeight(column) * 256_fx)
            return false;
        const CFixedNumber down = DeltaY(below, holeMiddle);
        const CFixedNumber up = DeltaY(holeMiddle, above);
        if (!(up >= down * 512_fx && up <= down + down))
            return false;
        return DeltaY(below, lowerColumn.ExtremePixel(-90)) <= 2_px;
    };
    if (isRoundHighHole())
        return run.SecondWins();

    if (!(!hole && upperRight.SameContour(leftmost) && piece.HoleCount(1_px) == 0 && rightSide &&
          rightSide.ConcavityDepth(180, Bend::Left) > run.Width() * 307_fx)) {
        run.PushUndefined(5);
        return run.PushPair(DistancesThenWeights);
    }
    const auto upperBay = rightSide.ConcavityPixel(-120, Bend::Left);
    const auto lowerBay = rightSide.ConcavityPixel(120, Bend::Left);
    const auto upperStretch = Between(upperRight, upperBay);
    const auto middleStretch = Between(upperBay, lowerBay);
    const auto top = piece.ExtremePixel(-90);
    const auto bottom = piece.ExtremePixel(90);

    if (upperStretch && middleStretch && rightSide.ConcavityDepth(-90, Bend::Left) <= 2_px &&
        DeltaY(upperStretch.ExtremePixel(80), upperBay) < 2_px && DeltaY(upperBay, top) >= pen + pen &&
        DeltaY(upperBay, top) + 1_px > 2 * (DeltaY(bottom, lowerBay) + 1_px))
        return run.SecondWins();

    if (upperStretch && lowerBay && DeltaY(upperStretch.ExtremePixel(80), upperBay) < 2_px &&
        upperStretch.ConcavityDepth(-90, Bend::Left) <= 2_px)
        run.PushRatio(DeltaY(upperBay, top) + 1_px, DeltaY(bottom, lowerBay) + 1_px);
    else
        run.PushUndefined();

    if (!(upperStretch && middleStretch && DeltaY(upperStretch.ExtremePixel(80), upperBay) >= 2_px)) {
        run.PushUndefined(4);
        return run.PushPair(DistancesThenWeights);
    }
    const auto upperNotch = upperStretch.ConcavityPixel(180, Bend::Right);
    const auto lowerNotch = middleStretch.ConcavityPixel(0, Bend::Right);
    if (!upperNotch && !lowerNotch && run.CountContours(1_px) == 1 &&
        DeltaY(upperStretch.ExtremePixel(80), upperBay) > 2_px)
        return run.FirstWins();
    if (upperNotch && lowerNotch && DeltaY(upperNotch, lowerNotch) == 0_fx &&
        Pixels(upperStretch.MaxConcavityOpening(180)) <= pen && Pixels(middleStretch.MaxConcavityOpening(0)) <= pen &&
        Pixels(upperStretch.MaxConcavityOpening(180)) > 1_px && Pixels(middleStretch.MaxConcavityOpening(0)) > 1_px)
        return run.SecondWins();
    PushNotchPair(run, upperStretch, middleStretch, pen, 175, LoneNotch::AloneOrFar);
    run.PushPair(DistancesThenWeights);
}

/// The strokes that the middle column crosses: a round hole high in a piece with one hole, or a flat top over a
/// plain bowl, is the second reading; otherwise how thick the top is against the bottom, the notches of the column
/// between them and, outside italics, how low a flat inner top lies, which may also decide. True when the rule has
/// decided.
bool MeasureMiddleColumn(CDiffRun& run, const CContourPixel& topHit, const CContourPixel& topExit,
                         const CContourPixel& upperRight, const CContourPixel& leftmost, const CConnectedContour& piece,
                         const CSingleContourPart& rightSide, CFixedNumber pen) {
    const int count = run.IsItalic() ? 5 : 6;
    if (!run.IsItalic() && piece.HoleCount(1_px) == 1) {
        const auto hole = piece.LargestChildContourInRect(run.TopHalf());
        const auto isRoundHighHole = [&] {
            if (!IsHighHole(run, hole))
                return false;
            if (hole.DistanceFromContourOf(rightSide).LengthFixed() <= 0_fx)
                return false;
            if (!IsOnMiddleColumn(run, hole, pen))
                return false;
            const CPlace holeMiddle = hole.BoundingRect().Center();
            const auto below = run.Exit(holeMiddle, 90);
            const auto belowHit = run.Hit(holeMiddle, 90);
            if (!(below && belowHit && topHit.SameContour(below)))
                return false;
            const auto above = run.Exit(holeMiddle, -90);
            if (!above)
                return false;
            const auto column = Between(topHit, below);
            if (!column)
                return false;
            if (column.MaxConcavityDepth(90) >= BoxHeight(column) * 256_fx)
                return false;
            const CFixedNumber down = DeltaY(below, holeMiddle);
            const CFixedNumber up = DeltaY(holeMiddle, above);
            return up > down * 512_fx && up < 2 * down;
        };
        if (isRoundHighHole()) {
            run.SecondWins();
            return true;
        }
    }

    const auto bottomHit = run.HitFromBottom(512_fx);
    const auto bottomExit = run.ExitFromBottom(512_fx);
    if (!(upperRight.SameContour(leftmost) && topHit.SameContour(topExit) && piece.HoleCount(1_px) == 0 && bottomHit &&
          // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
          bottomExit && bottomHit.SameContour(bottomExit) && DeltaY(bottomExit, topExit) > 0_fx)) {
        run.PushUndefined(count);
        return false;
    }
    // Never false for rightSide: the one caller checks it before passing it.
    if (rightSide && rightSide.ConcavityDepth(-90, Bend::Left) == 0_fx &&
        DeltaY(rightSide.ExtremePixel(-135), topHit) >= 2 * pen) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(DeltaY(topExit, topHit) + 1_px, DeltaY(bottomHit, bottomExit) + 1_px);

    const auto upperColumn = Between(topHit, topExit);
    const auto lowerColumn = Between(topExit, bottomExit);
    if (upperColumn && lowerColumn) {
        const auto upperNotch = upperColumn.ConcavityPixel(180, Bend::Right);
        const auto lowerNotch = lowerColumn.ConcavityPixel(0, Bend::Right);
        if (!run.IsItalic() && !run.IsTypewriter() && upperNotch && lowerNotch &&
            DeltaY(lowerNotch, upperNotch) <= 1_px && Pixels(upperColumn.MaxConcavityOpening(180)) <= pen &&
            Pixels(lowerColumn.MaxConcavityOpening(0)) <= pen) {
            run.SecondWins();
            return true;
        }
        PushNotchPair(run, upperColumn, lowerColumn, pen, -170, LoneNotch::Alone);
    } else {
        run.PushUndefined(4);
    }

    if (run.IsItalic())
        return false;
    // Never false for the holes, bottomHit and bottomExit: all were required above, and a piece without holes over
    // one pixel has none over two.
    if (!(upperColumn && lowerColumn && piece.HoleCount(2_px) == 0 && DeltaY(run.Center(), topExit) > 0_fx &&
          bottomHit && bottomExit &&
          DeltaY(lowerColumn.ExtremePixel(-90), topHit) > 2 * DeltaY(bottomHit, bottomExit))) {
        run.PushUndefined();
        return false;
    }
    const auto innerTop = Between(upperColumn.ExtremePixel(60), topExit);
    if (!(innerTop && innerTop.ChordDeviationPos() <= 1_px &&
          DeltaY(upperColumn.ExtremePixel(90), innerTop.ExtremePixel(-90)) <= 1_px)) {
        run.PushUndefined();
        return false;
    }
    const CPlace innerTopPlace = innerTop.ExtremePixel(-90);
    run.PushRatio(DeltaY(innerTopPlace, topHit), run.Height());
    if (DeltaY(innerTopPlace, topHit) + 1_px >= ContourHeight(piece) * 409_fx &&
        DeltaY(innerTopPlace, topHit) >= 2 * DeltaY(run.Center(), innerTopPlace)) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The dents of the upper right piece when it is apart from the main one, and when both are tall, the notches
/// between the upper ends of the one and the other, in pens of the left half.
void PushUpperRightPiece(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& leftmost,
                         const CConnectedContour& piece) {
    if (upperRight.SameContour(leftmost))
        return run.PushUndefined(5);
    const auto other = ContourOf(upperRight);
    run.PushRatio(other.HullDeviation(1_px), run.Width());
    const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
    if (!(ContourHeight(piece) > run.Height() * 716_fx && ContourHeight(other) > leftPen * 1536_fx))
        return run.PushUndefined(4);
    const auto pieceTop = piece.ExtremePixel(-60);
    const auto pieceRight = piece.ExtremePixelInRect(-30, piece.BoundingRect().BottomHalf());
    const auto pieceSide = Between(pieceTop, pieceRight);
    const auto otherLeft = other.ExtremePixelInRect(-120, other.BoundingRect().LeftHalf());
    const auto otherRight = other.ExtremePixelInRect(-60, other.BoundingRect().RightHalf());
    const auto otherTop = Between(otherRight, otherLeft);
    if (!(otherTop && pieceSide))
        return run.PushUndefined(4);
    PushNotchPair(run, otherTop, pieceSide, leftPen, -170, LoneNotch::Alone);
}

void MeasureOthers(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = LowerRightPen(run);
    if (pen == 0_fx)
        return run.NoScore();

    const auto topHit = run.HitFromTop(512_fx);
    const auto topExit = run.ExitFromTop(512_fx);
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto leftmost = run.Extreme(180);
    const auto piece = ContourOf(leftmost);
    const auto lowerRight = piece.ExtremePixelInRect(30, piece.BoundingRect().BottomHalf());
    const auto rightSide = Between(upperRight, lowerRight);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (topHit && topExit && ContourHeight(piece) > run.Height() * 819_fx &&
        ContourWidth(piece) > run.Width() * 819_fx && rightSide) {
        if (MeasureMiddleColumn(run, topHit, topExit, upperRight, leftmost, piece, rightSide, pen))
            return;
    } else {
        run.PushUndefined(run.IsItalic() ? 5 : 6);
    }
    PushUpperRightPiece(run, upperRight, leftmost, piece);
}

}  // namespace

// The middle column, a hole high in the main piece and the notches of the right side.
void RuleB429(CDiffRun& run) {
    if (run.IsBold())
        return MeasureBold(run);
    MeasureOthers(run);
}

constexpr CDiffSlot Rows[] = {
    {429, RuleB429, CFeatureCount(18).But(Font::Bold, 12).But(Font::Italic, 17)},
};

extern constexpr CDiffTable RulesB0429 = Rows;

}  // namespace Draveth::Rules
