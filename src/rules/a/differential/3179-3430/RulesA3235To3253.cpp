#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

namespace {

constexpr CPairBlock OmnifontScoreThenEachWeight =
    CPairBlock{OmnifontDistance, OmnifontPairScore,   RasterDistance,
               ContourDistance,  FirstOmnifontWeight, SecondOmnifontWeight} +
    CPairBlock{FirstRasterWeight, SecondRasterWeight, FirstContourWeight, SecondContourWeight};
constexpr CPairBlock ContourDistanceThenWeights = ContourDistance + WeightDifferences;

}  // namespace

// How much higher the upper left lies than the upper right. In upright type, two low pieces at the top above a tall
// body are the first reading. For one piece holding both tops, where the notches from above and below in its top and
// bottom lie from its middle and from each other; how far the lower left of the top lies right of its left end, and
// where the top's notch lies from the middle.
void RuleA3235(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const CImageRect box = run.ImageRect();
    run.PushRatio(DeltaY(upperLeft, upperRight), Width(box) - 1_px);
    const auto bottom = run.Extreme(90);
    const CFixedNumber height = Height(box);
    if (!run.IsItalic() && !upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom) &&
        !upperLeft.SameContour(bottom) && ContourHeight(ContourOf(upperRight)) < height * 307_fx &&
        ContourHeight(ContourOf(upperLeft)) < height * 307_fx && ContourHeight(ContourOf(bottom)) > height * 614_fx)
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperRight);
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        const auto upperSide = Between(leftEnd, rightEnd);
        const auto lowerSide = Between(rightEnd, leftEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && lowerSide) {
            const auto notchFromAbove = upperSide.ConcavityPixel(90, Bend::Left);
            const auto notchFromBelow = lowerSide.ConcavityPixel(-90, Bend::Left);
            const CFixedNumber width = ContourWidth(piece);
            const CImagePoint middle = piece.BoundingRect().Center();
            if (notchFromAbove)
                run.PushRatio(DeltaX(notchFromAbove, middle), width);
            else
                run.PushUndefined();
            if (notchFromBelow)
                run.PushRatio(DeltaX(middle, notchFromBelow), width);
            else
                run.PushUndefined();
            if (notchFromAbove && notchFromBelow)
                run.PushRatio(DeltaX(notchFromAbove, notchFromBelow), width);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    const auto top = Between(upperLeft, upperRight);
    // Never false, `BoxWidth(top) > 0_fx`: two extremes that both point upwards are one pixel only when the stretch
    // between them is not there, and are otherwise in two columns, the higher pixel of a column reaching further.
    if (top && BoxWidth(top) > 0_fx) {
        const auto lowerLeft = top.ExtremePixel(100);
        const auto leftEnd = top.ExtremePixel(180);
        run.PushRatio(DeltaX(lowerLeft, leftEnd), BoxWidth(top));
        // Never false: the top runs between the two upper corners on one contour, and its lower left is a pixel of it.
        if (upperRight.SameContour(upperLeft) && upperRight.SameContour(lowerLeft)) {
            if (const auto notch = top.ConcavityPixel(90, Bend::Left))
                run.PushRatio(DeltaX(notch, run.Center()), Width(box) - 1_px);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// In bold type, how far the top leans right. Three pieces holding the upper right, the upper left and the bottom are
// the first reading. For one piece wider than two pens holding both tops, the sag of its top and the bay from below
// in its bottom, in pen widths. Each reading's weights, and where the tip of the bottom of a low piece at the upper
// right lies from its middle.
void RuleA3236(CDiffRun& run) {
    if (!PushTopPieceSagAndBay(run))
        return;
    run.PushPair(OmnifontScoreThenEachWeight);
    const CConnectedContour upperRightPiece = ContourOf(run.Extreme(-70));
    const auto leftEnd = upperRightPiece.ExtremePixel(165);
    const auto rightEnd = upperRightPiece.ExtremePixel(15);
    const auto lowerSide = Between(rightEnd, leftEnd);
    const CFixedNumber lowLimit = run.Height() * 307_fx;
    const CImageRect pieceBox = upperRightPiece.BoundingRect();
    if (Height(pieceBox) < lowLimit && lowerSide) {
        if (const auto notch = lowerSide.ConcavityPixel(90, Bend::Right))
            run.PushRatio(Abs(DeltaX(notch, pieceBox.Center())), Max(1_px, Width(pieceBox)));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The notch from above in the top, in pen widths, and where it lies from the middle of the upper right piece; how wide
// that piece is; for one piece holding both tops, the bay from below in its bottom and where it lies, and its size.
// Tops on two pieces are the first reading, unless all three extremes lie on one.
void RuleA3237(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const CImageRect box = run.ImageRect();
    const CConnectedContour piece = ContourOf(upperRight);
    const CImageRect pieceBox = piece.BoundingRect();
    const CImagePoint middle = pieceBox.Center();
    if (const auto top = Between(upperLeft, upperRight)) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        if (const auto notch = top.ConcavityPixel(90, Bend::Left))
            run.PushRatio(Abs(DeltaX(notch, middle)), BoxWidth(top));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(Width(pieceBox), Width(box));
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const auto under = Between(upperRight, upperLeft);
        // Never false, `BoxWidth(under) > 0_fx`: two extremes that both point upwards are one pixel only when the
        // stretch between them is not there, and are otherwise in two columns, the higher pixel of a column reaching
        // further.
        if (under && BoxWidth(under) > 0_fx) {
            run.PushRatio(under.ConcavityDepth(-90, Bend::Left), BoxWidth(under));
            if (const auto bay = under.ConcavityPixel(-90, Bend::Left))
                run.PushRatio(Abs(DeltaX(bay, middle)), BoxWidth(under));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
        run.PushRatio(Width(pieceBox), Width(box));
        run.PushRatio(Height(pieceBox), Width(box));
    } else {
        run.PushUndefined(4);
    }
    if (!upperRight.SameContour(upperLeft)) {
        if (!upperRight.SameContour(bottom))
            return run.FirstWins();
        // Never false: the upper left lies on another piece than the upper right, which is the bottom's.
        if (!upperLeft.SameContour(bottom))
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// Each reading's weights; whether the lower right piece holds a hole near the top; whether the pieces at the upper
// left and upper right are small against the pen, and whether they are one; the notch from above between them and the
// proportions of the upper left piece. Where the left side bends more than a pixel and there is no such hole, a bend
// lying less than one and a half pens below the ink's top is the first reading; otherwise how far below it lies.
void RuleA3238(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const CImageRect box = run.ImageRect();
    const auto hole = ContourOf(run.Extreme(75)).LargestChildContourInRect(box.SubRect(0_fx, 0_fx, 1024_fx, 358_fx));
    run.PushFlag(hole.HasContour());
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const CConnectedContour leftPiece = ContourOf(upperLeft);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber smallLimit = pen * 1464_fx;
    const CImageRect leftBox = leftPiece.BoundingRect();
    const CImageRect rightBox = rightPiece.BoundingRect();
    run.PushFlag(Pixels(leftBox.Diagonal().Length()) < smallLimit);
    run.PushFlag(Pixels(rightBox.Diagonal().Length()) < smallLimit);
    const auto top = Between(upperLeft, upperRight);
    run.PushFlag(upperLeft.SameContour(upperRight));
    if (top) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), pen);
        run.PushRatio(Height(leftBox), Max(Width(leftBox), 1_px));
    } else {
        run.PushUndefined(2);
    }
    const auto upperLowLeft = run.Extreme(box.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), 100);
    const auto leftUpperRight = run.Extreme(box.SubRect(0_fx, 0_fx, 768_fx, 1024_fx), -50);
    const auto leftSide = Between(upperLowLeft, leftUpperRight);
    if (leftSide && leftSide.ConcavityDepth(180, Bend::Right) > 1_px && leftSide.ConcavityPixel(0, Bend::Left) &&
        !hole.HasContour()) {
        const CFixedNumber bayLevel = run.FromInkTop(leftSide.ConcavityPixel(0, Bend::Left)) / pen;
        run.PushNumber(bayLevel);
        if (bayLevel < 1536_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// Under eight pixels tall, unscored. Whether the tops of the halves lie on two pieces. Where the upper left is not
// lower, tops far apart on a piece with the bottom are the first reading; so are two low pieces above a body. How much
// lower the upper left lies, in pen widths; for one low piece holding both tops above a tall body, a flat wide one is
// the first reading, otherwise its slope and proportions and its dents from the hull.
void RuleA3240(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    if (Height(box) < 8_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(box.LeftHalf(), -120);
    const auto upperRight = run.Extreme(box.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!upperLeft.SameContour(upperRight));
    if (!(DeltaY(upperLeft, upperRight) > 0_fx)) {
        const CFixedNumber gap = pen >= 2_px ? pen : 2_px;
        if (DeltaX(upperRight, upperLeft) + 1_px > 2 * gap &&
            (upperLeft.SameContour(bottom) || upperRight.SameContour(bottom)))
            return run.FirstWins();
    }
    run.PushRatio(DeltaY(upperLeft, upperRight), pen);
    if (!PushLowTopPieceShape(run, upperLeft, upperRight, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// Whether the tops lie on two pieces, and a shallow notch from above between them, in widths. Two small, nearly square
// pieces of like size above a tall body are the first reading, otherwise their dents from the hull against their pen.
// A low piece holding both tops above a tall body is the second reading when it has a hole, the first when its middle
// is ink and it lies wholly to one side of the middle, otherwise its proportions. Then the number of pieces.
void RuleA3241(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!upperLeft.SameContour(upperRight));
    const auto top = Between(upperLeft, upperRight);
    const CFixedNumber pen = run.PenWidth();
    if (top && top.ConcavityDepth(90, Bend::Left) < pen)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (!PushTopMarksOrPieceShape(run, upperLeft, upperRight, bottom))
        return;
    run.PushCount(run.CountContours(1_px));
    run.PushPair(DistancesThenWeights);
}

// For one piece, where the top's notch from above lies from the middle. Outside italic type, tops on two pieces are the
// first reading, unless all three extremes lie on one. For one piece holding both tops above the body, a thin stroke
// down through the middle of the top is the first reading, and a bay from below that lies higher and further left
// than the notch from above the second; otherwise that stroke against the piece's pen, how far the notch lies right of
// the bay, and how its ends lie, in its widths.
void RuleA3242(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const CImageRect box = run.ImageRect();
    if (upperRight.SameContour(upperLeft) && upperRight.SameContour(bottom)) {
        const auto top = Between(upperLeft, upperRight);
        const auto notch = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
        if (notch)
            run.PushRatio(DeltaX(notch, run.Center()), Width(box) - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (!run.IsItalic() && !upperRight.SameContour(upperLeft)) {
        if (!upperRight.SameContour(bottom))
            return run.FirstWins();
        // Never false: the upper left lies on another piece than the upper right, which is the bottom's.
        if (!upperLeft.SameContour(bottom))
            return run.FirstWins();
    }
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperRight);
        const CFixedNumber piecePen = run.PenWidthInRect(piece.OuterRect());
        const CFixedNumber width = ContourWidth(piece);
        const CImagePoint topMiddle = box.TopSide().PointAt(512_fx);
        const auto strokeTop = run.Hit(topMiddle, 90);
        const auto strokeBottom = run.Exit(topMiddle, 90);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (strokeTop && strokeBottom) {
            const CFixedNumber stroke = DeltaY(strokeBottom, strokeTop) + 1_px;
            if (stroke < piecePen * 512_fx)
                return run.FirstWins();
            run.PushRatio(stroke, piecePen);
        } else {
            run.PushUndefined();
        }
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        const auto upperSide = Between(leftEnd, rightEnd);
        const auto lowerSide = Between(rightEnd, leftEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        const auto notch = upperSide && lowerSide ? upperSide.ConcavityPixel(90, Bend::Left) : CContourPixel();
        const auto bay = notch ? lowerSide.ConcavityPixel(-90, Bend::Left) : CContourPixel();
        if (notch && bay) {
            if (DeltaY(bay, notch) < 0_fx && DeltaX(notch, bay) > 0_fx)
                return run.SecondWins();
            run.PushRatio(DeltaX(notch, bay), width);
        } else {
            run.PushUndefined();
        }
        const auto upperLeftEnd = piece.ExtremePixel(-170);
        const auto upperRightEnd = piece.ExtremePixel(-10);
        const auto lowerRightEnd = piece.ExtremePixel(10);
        const auto lowerLeftEnd = piece.ExtremePixel(170);
        const auto foot = piece.ExtremePixel(80);
        const auto head = piece.ExtremePixel(-100);
        run.PushRatio(DeltaY(upperLeftEnd, upperRightEnd), width);
        run.PushRatio(DeltaY(lowerLeftEnd, lowerRightEnd), width);
        run.PushRatio(DeltaX(lowerRightEnd, foot), width);
        run.PushRatio(DeltaX(head, upperLeftEnd), width);
    } else {
        run.PushUndefined(6);
    }
    run.PushPair(DistancesThenWeights);
}

// In bold and italic type, how far the top leans right. Tops on two pieces are the first reading, unless all three
// extremes lie on one. For one piece holding both tops above the body, a bay from below deeper than a pixel is the
// first reading; otherwise the opening of the notch from above, that bay and how far the bottom swells, in its heights.
// For one piece in all, a stroke met by a ray down the top whose bottom lies above two fifths of the left side is the
// first reading.
void RuleA3243(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (run.IsBold() || run.IsItalic())
        PushTopLean(run);
    if (!upperRight.SameContour(upperLeft)) {
        if (!upperRight.SameContour(bottom))
            return run.FirstWins();
        // Never false: the upper left lies on another piece than the upper right, which is the bottom's.
        if (!upperLeft.SameContour(bottom))
            return run.FirstWins();
    }
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperRight);
        if (ContourHeight(piece) > 2_px) {
            const auto rightEnd = piece.ExtremePixel(10);
            const auto leftEnd = piece.ExtremePixel(170);
            const auto upperSide = Between(leftEnd, rightEnd);
            const auto lowerSide = Between(rightEnd, leftEnd);
            const CFixedNumber height = ContourHeight(piece);
            if (upperSide)
                run.PushRatio(Pixels(upperSide.MaxConcavityOpening(90)), height);
            else
                run.PushUndefined();
            if (lowerSide) {
                if (lowerSide.MaxConcavityDepth(-90) > 1_px)
                    return run.FirstWins();
                run.PushRatio(lowerSide.MaxConcavityDepth(-90), height);
                run.PushRatio(lowerSide.ChordDeviationNeg(), height);
            } else {
                run.PushUndefined(2);
            }
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    if (upperRight.SameContour(upperLeft) && upperRight.SameContour(bottom)) {
        const CImageRect box = run.ImageRect();
        const CImagePoint leftSide = box.LeftSide().PointAt(409_fx);
        if (const auto exit = run.Exit(box.TopSide().PointAt(460_fx), 90)) {
            if (const auto stroke = Between(exit.Next(1), exit);
                stroke && DeltaY(leftSide, stroke.ExtremePixel(90)) > 0_fx)
                return run.FirstWins();
        }
        if (const auto exit = run.Exit(box.TopSide().PointAt(512_fx), 90)) {
            if (const auto stroke = Between(exit, exit.Prev(1));
                stroke && DeltaY(leftSide, stroke.ExtremePixel(90)) > 0_fx)
                return run.FirstWins();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// For one piece holding the tops of both halves above the body, its dents from the hull, in its widths, and the
// notches from above and below in its top and bottom, in its heights. Two low pieces above a body are the first
// reading. With all three extremes on one piece, the notch from above from the upper right round to the upper left, in
// widths.
void RuleA3244(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    const auto upperLeft = run.Extreme(box.LeftHalf(), -120);
    const auto upperRight = run.Extreme(box.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperLeft);
        run.PushRatio(piece.HullDeviation(1024_fx), ContourWidth(piece));
        const auto leftEnd = piece.ExtremePixel(170);
        const auto rightEnd = piece.ExtremePixel(10);
        const auto upperSide = Between(leftEnd, rightEnd);
        const auto lowerSide = Between(rightEnd, leftEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && lowerSide)
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left) + lowerSide.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (AreLowPiecesAboveBody(run, upperLeft, upperRight, bottom))
        return run.FirstWins();
    if (upperLeft.SameContour(bottom) && upperRight.SameContour(bottom)) {
        if (const auto stretch = Between(upperRight, upperLeft))
            run.PushRatio(stretch.ConcavityDepth(90, Bend::Left), Width(box) - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(ContourDistanceThenWeights);
}

// Where the piece at the lower right of the top half starts well below the ink's top, how far that pixel lies right of
// the piece's upper right, in widths; and whether the lower left of the upper part lies on the piece of the lower left.
void RuleA3245(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect box = run.ImageRect();
    const auto lowerRight = run.Extreme(box.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 70);
    const CConnectedContour piece = ContourOf(lowerRight);
    if (Pixels(piece.BoundingRect().top - (box.top + 1)) > Height(box) * 102_fx)
        run.PushRatio(DeltaX(lowerRight, piece.ExtremePixel(-70)), Width(box));
    else
        run.PushUndefined();
    const auto upperLowLeft = run.Extreme(box.SubRect(0_fx, 0_fx, 1024_fx, 440_fx), 110);
    run.PushFlag(upperLowLeft.SameContour(run.Extreme(130)));
}

// How far the upper right of the right third lies below the ink's top, in heights.
void RuleA3246(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -70);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
}

// The tip pointing right in the right side from the upper right down to the middle band, in pen widths.
void RuleA3247(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), -35);
    const auto middleRight = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 665_fx), 10);
    if (const auto rightSide = Between(upperRight, middleRight))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
}

// The tip pointing left in the bottom from the lower left part up round to the lower right, in pen widths.
void RuleA3248(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeftTop = run.Extreme(run.Region(0_fx, 358_fx, 358_fx, 1024_fx), -70);
    if (const auto stretch = Between(lowerLeftTop, run.Extreme(35)))
        run.PushRatio(stretch.ConcavityDepth(180, Bend::Right), pen);
    else
        run.PushUndefined();
}

// The bay from the left in the left side between the halves, in its heights.
void RuleA3249(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    const auto upperLeft = run.Extreme(box.TopHalf(), -170);
    const auto lowerLeft = run.Extreme(box.BottomHalf(), -170);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), BoxHeight(leftSide) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The dent from the hull from the lower left of the upper part round to the upper right, in pen widths.
void RuleA3250(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CFixedNumber pen = run.PenWidth();
    const auto upperLowLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 378_fx), 135);
    if (const auto stretch = Between(upperLowLeft, run.Extreme(-70)))
        run.PushRatio(stretch.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
}

// From where a ray down to the right from the middle meets ink to the lower right, the dent from the hull, the bay and
// the number of tips; and from where a ray down to the left meets ink to the lower right of the lower right part, the
// notch from above.
void RuleA3252(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect box = run.ImageRect();
    const CImagePoint middle = box.PointAtFraction(512_fx, 358_fx);
    const CFixedNumber pen = run.PenWidth();
    const auto downRight = run.Hit(middle, 75);
    const auto lowerRight = run.Extreme(70);
    if (const auto stretch = Between(downRight, lowerRight)) {
        run.PushRatio(stretch.HullDeviation(Bend::Right), pen);
        run.PushRatio(stretch.ConcavityDepth(-170, Bend::Left), Width(box));
        run.PushCount(stretch.ConcavityCount(0, 1536_fx, Bend::Right));
    } else {
        run.PushUndefined(3);
    }
    const auto downLeft = run.Hit(middle, 120);
    const auto partLowerRight = run.Extreme(box.SubRect(512_fx, 440_fx, 1024_fx, 1024_fx), -45);
    if (const auto stretch = Between(downLeft, partLowerRight))
        run.PushRatio(stretch.ConcavityDepth(90, Bend::Left), 1_px);
    else
        run.PushUndefined();
}

// Whether the lowest piece holds a hole in the middle, and whether it holds exactly two holes.
void RuleA3253(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour lowestPiece = ContourOf(run.Extreme(90));
    const CImageRect middle = run.Region(153_fx, 215_fx, 870_fx, 665_fx);
    run.PushFlag(lowestPiece.LargestChildContourInRect(middle).HasContour());
    run.PushFlag(lowestPiece.HoleCount(2_px) == 2);
}

constexpr CDiffSlot Rows[] = {
    {3235, RuleA3235, 13},
    {3236, RuleA3236, CFeatureCount(13).But(Font::Bold, 14)},
    {3237, RuleA3237, 11},
    {3238, RuleA3238, 17},
    {3239, DistancesThenWeights},
    {3240, RuleA3240, 12},
    {3241, RuleA3241, 12},
    {3242, RuleA3242, 14},
    {3243, RuleA3243, CFeatureCount(10).But(Font::Bold, 11).But(Font::Italic, 11)},
    {3244, RuleA3244, 7},
    {3245, RuleA3245, 9},
    {3246, RuleA3246, 7},
    {3247, RuleA3247, 6},
    {3248, RuleA3248, 6},
    {3249, RuleA3249, 5},
    {3250, RuleA3250, 6},
    {3251, DistancesThenWeights},
    {3252, RuleA3252, 11},
    {3253, RuleA3253, 7},
};

extern constexpr CDiffTable RulesA3235To3253 = Rows;

}  // namespace Draveth::Rules
