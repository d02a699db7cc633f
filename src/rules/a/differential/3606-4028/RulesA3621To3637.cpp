#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

namespace {

/// For a mark at the upper right, apart from the lower right and the left half's leftmost pixel and more than two
/// pixels high: how far its left end lies below its right end, and how thick it is across its longest chord.
void PushMarkTilt(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const CConnectedContour mark = ContourOf(upperRight);
        if (ContourHeight(mark) > 2_px) {
            const auto rightEnd = mark.ExtremePixel(0);
            const auto leftEnd = mark.ExtremePixel(180);
            const CImageSegment chord = mark.ContourDiameter();
            const int across = NormalizeAngle(chord.Direction() + 90);
            run.PushRatio(DeltaY(leftEnd, rightEnd), ContourHeight(mark));
            run.PushRatio(mark.ExtentAlong(across), chord.LengthFixed());
            return;
        }
    }
    run.PushUndefined(2);
}

}  // namespace

// Low pieces at the upper right with a low one at the upper left, or two low ones at the upper right, apart from the
// lower left, are the second reading. Then how many pieces there are, counted at two sizes.
void RuleA3622(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto rightUpperLeft = run.Extreme(run.RightHalf(), -110);
    const auto leftUpperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto lowerLeft = run.Extreme(135);
    const CFixedNumber upperRightHeight = ContourHeight(ContourOf(upperRight));
    const CFixedNumber rightUpperLeftHeight = ContourHeight(ContourOf(rightUpperLeft));
    const CFixedNumber leftUpperLeftHeight = ContourHeight(ContourOf(leftUpperLeft));
    const CFixedNumber low = run.Height() * 307_fx;
    if ((!leftUpperLeft.SameContour(upperRight) && !leftUpperLeft.SameContour(lowerLeft) && upperRightHeight < low &&
         leftUpperLeftHeight < low) ||
        (!rightUpperLeft.SameContour(upperRight) && !rightUpperLeft.SameContour(lowerLeft) && upperRightHeight < low &&
         rightUpperLeftHeight < low))
        return run.SecondWins();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Distances);
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// Whether a low mark stands apart at the upper right, and how many pieces there are.
void RuleA3623(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    run.PushFlag(!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost) &&
                 ContourHeight(ContourOf(upperRight)) < run.Height() * 307_fx);
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// The tilt and thickness of a mark at the upper right.
void RuleA3624(CDiffRun& run) {
    PushMarkTilt(run);
    run.PushPair(Weights);
}

// The tilt and thickness of a mark at the upper right, with the distances in italic type.
void RuleA3625(CDiffRun& run) {
    PushMarkTilt(run);
    if (run.IsItalic())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// The tilt and thickness of a mark at the upper right; for a small piece at the upper right, whether it is tiny and
// how much of its box is ink; and how far the top of the right part swells from its chord.
void RuleA3626(CDiffRun& run) {
    PushMarkTilt(run);
    run.PushPair(Weights);
    const CConnectedContour piece = run.ContourAt(-70);
    if (ContourHeight(piece) < run.Height() * 307_fx && ContourWidth(piece) < run.Width() * 440_fx) {
        run.PushFlag(DiagonalOf(piece.BoundingRect()) < 3_px);
        run.PushRatio(Pixels(run.BlackPixelCount(piece.BoundingRect())), ContourHeight(piece) * ContourWidth(piece));
    } else {
        run.PushUndefined(2);
    }
    const auto topRight = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 358_fx), -25);
    const auto top = run.Extreme(run.Region(460_fx, 0_fx, 1024_fx, 1024_fx), -85);
    const auto upperSide = Between(top, topRight);
    if (upperSide && Pixels(upperSide.Length()) > run.PenWidth())
        run.PushRatio(upperSide.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the left half's top lies from the upper half's upper left; two low marks apart above a tall lower left piece
// are the second reading. Whether there are such marks, the aspect of one top piece, whether a low mark at the upper
// right stands apart from one left piece, and how many pieces there are.
void RuleA3627(CDiffRun& run) {
    if (SettleOrPushTopMarks(run))
        return;
    run.PushPair(Distances);
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// How far the lower left lies inside the ink's left.
void RuleA3628(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How many bays the left side has, and whether the upper right and upper left lie on one piece.
void RuleA3629(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, OmnifontDistance});
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushCount(leftSide.ConcavityCount(0, 1_px, Bend::Left));
    else
        run.PushUndefined();
    run.PushFlag(run.Extreme(-70).SameContour(run.Extreme(-130)));
}

// The size of the upper right piece unless it is tall, and how many deep bays the left side has.
void RuleA3630(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance});
    const CConnectedContour piece = run.ContourAt(-70);
    if (ContourHeight(piece) < run.Height() * 716_fx)
        run.PushRatio(DiagonalOf(piece.BoundingRect()), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushCount(leftSide.ConcavityCount(0, 2_px, Bend::Left));
    else
        run.PushUndefined();
}

// How many pieces there are.
void RuleA3631(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// How far the upper left piece lies from the top left corner.
void RuleA3632(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-130);
    run.PushRatio(piece.DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
}

// The bays from the left along the left side and the deepest; the bays from the right along the stroke from a high
// ray's exit down to the lower right piece's left. One such bay on each side is the first reading, two on each the
// second.
void RuleA3634(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto lowerLeft = run.Extreme(run.Rows(768_fx, 1024_fx), 175);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 307_fx), 155);
    int leftBays = 0;
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        const int bays = leftSide.ConcavityCount(180, 1_px, Bend::Right);
        run.PushCount(bays);
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
        leftBays = bays == 1 || bays == 2 ? bays : 0;
    } else {
        run.PushUndefined(2);
    }
    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), 5);
    const auto middleRight = run.Extreme(run.Rows(358_fx, 1024_fx), -70);
    const auto rightSide = Between(middleRight, lowerRight);
    const auto innerLeft = rightSide ? rightSide.ExtremePixel(125) : run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -90);
    const auto strokeOut = run.ExitFromLeft(307_fx);
    const auto stroke = Between(strokeOut, innerLeft);
    int strokeBays = 0;
    if (stroke && Pixels(run.ImageRect().bottom - stroke.BoundingRect().bottom) > run.PenWidth() * 563_fx &&
        FromTop(run.ImageRect(), stroke.BoundingRect().TopLeft()) > run.PenWidth() &&
        FromLeft(run.ImageRect(), innerLeft) > run.PenWidth() &&
        run.Measure(FirstRasterWeight) - run.Measure(SecondRasterWeight) < FixedFromInt(40)) {
        const int bays = stroke.ConcavityCount(0, 1_px, Bend::Right);
        run.PushCount(bays);
        if (bays == 2) {
            strokeBays = 2;
        } else if (bays == 1) {
            const auto bayBottom = stroke.ConcavityPixel(0, Bend::Right);
            if (bayBottom) {
                const CImageRect aroundBay =
                    CImageRect::AroundPoint(bayBottom.Point(), run.PenWidth() * 512_fx, run.Height() * 256_fx);
                const auto belowBay = stroke.ExtremePixelInRect(50, aroundBay);
                const auto aboveBay = stroke.ExtremePixelInRect(-50, aroundBay);
                if (DeltaY(belowBay, aboveBay) < run.Height() * 153_fx)
                    strokeBays = 1;
            }
        }
    } else {
        run.PushUndefined();
    }
    if (leftBays == 1 && strokeBays == 1)
        return run.FirstWins();
    if (leftBays == 2 && strokeBays == 2)
        return run.SecondWins();
}

/// For a small piece at the right apart from the right half's lower right: how many strokes a ray from its middle
/// crosses to the left, seven among six pieces being the second reading, and its aspect. True when it has settled.
bool SettleOrPushSmallRightPiece(CDiffRun& run, const CContourPixel& rightUpper, const CContourPixel& rightLower,
                                 const CConnectedContour& rightPiece) {
    if (!rightUpper.SameContour(rightLower) && DiagonalOf(rightPiece.OuterRect()) < run.Height() * 409_fx) {
        const int crossings = run.RayCrossings({rightPiece.OuterRect().Center(), 180});
        if (crossings == 7 && run.CountContours(3_px) == 6) {
            run.SecondWins();
            return true;
        }
        run.PushCount(crossings);
        run.PushRatio(ContourWidth(rightPiece) + 1_px, ContourHeight(rightPiece) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    return false;
}

/// For a small piece at the left apart from the left half's lower left, how far the middle of the stroke that a middle
/// ray from the left crosses first lies right of the piece's middle, when that stroke is the lower left's.
void PushMiddleStrokeFromSmallLeftPiece(CDiffRun& run, const CContourPixel& leftUpper, const CContourPixel& leftLower,
                                        const CConnectedContour& leftPiece, CFixedNumber pen) {
    if (!leftUpper.SameContour(leftLower) && DiagonalOf(leftPiece.OuterRect()) < run.Height() * 409_fx) {
        const auto strokeIn = run.HitFromLeft(512_fx);
        if (strokeIn) {
            const auto strokeOut = run.ExitFromLeft(512_fx);
            const CImagePoint strokeMiddle = Segment(strokeIn, strokeOut).PointAt(512_fx);
            if (strokeIn.SameContour(leftLower))
                run.PushRatio(DeltaX(strokeMiddle, leftPiece.OuterRect().Center()), pen);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

/// How wide the right piece is against the piece of the right half's upper left, when the five pixels lie on four
/// pieces: the right half's upper and lower pixels apart, the left half's apart, and the upper left on none of them.
void PushRightPieceAgainstThird(CDiffRun& run, const CContourPixel& rightUpper, const CContourPixel& rightLower,
                                const CContourPixel& leftUpper, const CContourPixel& leftLower,
                                const CContourPixel& rightUpperLeft, const CConnectedContour& rightPiece) {
    if (!rightUpper.SameContour(rightLower) && !leftUpper.SameContour(leftLower) &&
        !rightUpperLeft.SameContour(rightLower) && !rightUpperLeft.SameContour(leftLower) &&
        !rightUpperLeft.SameContour(rightUpper) && !rightUpperLeft.SameContour(leftUpper))
        run.PushRatio(Width(rightPiece.OuterRect()), Width(ContourOf(rightUpperLeft).OuterRect()));
    else
        run.PushUndefined();
}

// For a small piece at the right, the strokes a ray from its middle crosses to the left and its aspect (seven strokes
// and six pieces are the second reading); how far a middle stroke lies from a small left piece, how wide the right
// piece is against a third; then where the left and right ends of the top, middle and lower rows lie, whether a bay
// from above sits right in the top, how level the tops are, and how far a low top's middle lies from the middle.
void RuleA3637(CDiffRun& run) {
    const auto rightUpper = run.Extreme(run.RightHalf(), -45);
    const auto rightLower = run.Extreme(run.RightHalf(), 45);
    const CConnectedContour rightPiece = ContourOf(rightUpper);
    const auto leftUpper = run.Extreme(run.LeftHalf(), -135);
    const auto leftLower = run.Extreme(run.LeftHalf(), 135);
    const CConnectedContour leftPiece = ContourOf(leftUpper);
    const auto rightUpperLeft = run.Extreme(run.RightHalf(), -135);
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    if (SettleOrPushSmallRightPiece(run, rightUpper, rightLower, rightPiece))
        return;
    PushMiddleStrokeFromSmallLeftPiece(run, leftUpper, leftLower, leftPiece, lowerPen);
    PushRightPieceAgainstThird(run, rightUpper, rightLower, leftUpper, leftLower, rightUpperLeft, rightPiece);
    run.PushPair(DistancesThenWeights);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 665_fx, 512_fx, 768_fx), 180);
    const auto middleOut = run.ExitFromLeft(563_fx);
    const auto topLeft = run.Extreme(run.Rows(0_fx, 153_fx), 180);
    if (middleOut && lowerLeft && topLeft && topLeft.X() < middleOut.X()) {
        run.PushRatio(Abs(DeltaX(topLeft, lowerLeft)), run.PenWidth());
        run.PushRatio(DeltaX(middleOut, topLeft), run.PenWidth());
        const CConnectedContour topPiece = ContourOf(topLeft);
        if (ContourHeight(topPiece) < run.Height() * 440_fx && ContourWidth(topPiece) < run.Width() * 307_fx &&
            ContourHeight(topPiece) > ContourWidth(topPiece) * 512_fx) {
            const CImagePoint between = Segment(middleOut, lowerLeft).InterpolatePoint(512_fx);
            run.PushRatio(Abs(DeltaX(topPiece.BoundingRect().Center(), between)), run.PenWidth());
            run.PushRatio(Pixels(middleOut.X() - topPiece.BoundingRect().right), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    const auto topBayLeft = run.Extreme(run.Region(215_fx, 0_fx, 665_fx, 153_fx), -150);
    const auto topBayRight = run.Extreme(run.Region(215_fx, 0_fx, 665_fx, 153_fx), -50);
    const auto top = Between(topBayLeft, topBayRight);
    const auto topBay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (top && topBay && middleOut)
        run.PushFlag(FromLeft(run.ImageRect(), topBay) > run.Width() * 450_fx);
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.Region(512_fx, 665_fx, 1024_fx, 768_fx), 0);
    const auto middleOutRight = run.ExitFromRight(563_fx);
    const auto topRight = run.Extreme(run.Rows(0_fx, 153_fx), 0);
    if (lowerRight && middleOutRight && topRight) {
        run.PushRatio(DeltaX(topRight, middleOutRight), run.PenWidth());
        run.PushRatio(DeltaX(lowerRight, topRight), 1_px);
    } else {
        run.PushUndefined(2);
    }
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 256_fx, 1024_fx), -90);
    const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -90);
    if (DeltaY(leftTop, rightTop) < run.PenWidth())
        run.PushRatio(Abs(DeltaY(leftTop, rightTop)), 1_px);
    else
        run.PushUndefined();
    const auto farTopLeft = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto nearTopLeft = run.Extreme(run.Region(409_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const CImageRect tops = ContourOf(farTopLeft).BoundingRect().United(ContourOf(nearTopLeft).BoundingRect());
    if (Height(tops) < run.Height() * 307_fx && Width(tops) >= run.PenWidth() * 1740_fx &&
        Width(tops) < run.Width() * 563_fx)
        run.PushRatio(Abs(DeltaX(tops.Center(), run.Center())), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3621, DistancesThenWeights},
    {3622, RuleA3622, 9},
    {3623, RuleA3623, 6},
    {3624, RuleA3624, 6},
    {3625, RuleA3625, CFeatureCount(6).But(Font::Italic, 9)},
    {3626, RuleA3626, 9},
    {3627, RuleA3627, 13},
    {3628, RuleA3628, 7},
    {3629, RuleA3629, 5},
    {3630, RuleA3630, 7},
    {3631, RuleA3631, 5},
    {3632, RuleA3632, 8},
    {3633, DistancesThenWeights},
    {3634, RuleA3634, 8},
    {3635, DistancesThenWeightsWithoutContour},
    {3636, DistancesThenWeights},
    {3637, RuleA3637, 20},
};

extern constexpr CDiffTable RulesA3621To3637 = Rows;

}  // namespace Draveth::Rules
