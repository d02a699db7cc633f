#include "rules/a/differential/3431-3605/UpperRightMark.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// For a right side and the span of rows it covers: its bay from the left and that bay's opening, and where that bay is
/// deeper than a depth the bays from above and from below; then how far a hole's middle lies from the span's middle,
/// and the hole's height. All in the span's height.
void PushRightBayAndHole(CDiffRun& run, const CSingleContourPart& side, CImageSegment span,
                         const CConnectedContour& hole, CFixedNumber deepBay) {
    const CFixedNumber spanHeight = span.AbsDeltaYFixed() + 1024_fx;
    if (side) {
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), spanHeight);
        run.PushRatio(Pixels(side.ConcavityOpening(180, Bend::Left)), spanHeight);
        if (side.ConcavityDepth(180, Bend::Left) > deepBay) {
            run.PushRatio(side.ConcavityDepth(-90, Bend::Left), spanHeight);
            run.PushRatio(side.ConcavityDepth(90, Bend::Right), spanHeight);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    if (hole) {
        const CImagePoint spanMiddle = span.PointAt(512_fx);
        const CImagePoint holeCentre = hole.BoundingRect().Center();
        run.PushRatio(Abs(DeltaY(spanMiddle, holeCentre)), spanHeight);
        run.PushRatio(ContourHeight(hole), spanHeight);
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The bay from the left of the upper left stretch when it stays high, the bays of the stroke that a low ray from the
// left crosses first, on both its sides, and the bay from the right of the left side; all in the width.
void RuleA3593(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -87);
    const CConnectedContour rightPiece = run.ContourAt(30);
    const auto upperSide = Between(run.Extreme(-150), rightPiece.ExtremePixel(-15));
    if (upperSide && !upperSide.ContainsPixel(rightTop) &&
        Pixels(upperSide.BoundingRect().bottom - run.ImageRect().top - 1) < 440_fx * run.Height())
        run.PushRatio(upperSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto strokeIn = run.HitFromLeft(665_fx);
    const auto strokeOut = run.ExitFromLeft(665_fx);
    const auto strokeBelow = Between(strokeOut, strokeIn);
    if (strokeBelow && BoxWidth(strokeBelow) < 563_fx * run.Width()) {
        run.PushRatio(strokeBelow.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(strokeBelow.ConcavityDepth(180, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto strokeAbove = Between(strokeIn, strokeOut);
    if (strokeAbove && BoxWidth(strokeAbove) < 563_fx * run.Width())
        run.PushRatio(strokeAbove.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// For a low top piece, where its top and bottom lie across its width; the bay from the right below the top and the
// bay from the left in the upper left of the right part.
void RuleA3594(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour topPiece = run.ContourAt(-80);
    const CImageRect box = topPiece.BoundingRect();
    const CFixedNumber boxWidth = Max(Width(box), 1024_fx);
    if (run.IsLower(topPiece, 512_fx)) {
        const auto top = topPiece.ExtremePixel(-87);
        const auto bottom = topPiece.ExtremePixel(87);
        run.PushRatio(FromLeft(box, top), boxWidth);
        run.PushRatio(FromLeft(box, bottom), boxWidth);
    } else {
        run.PushUndefined(2);
    }
    const CImageRect upperRightPart = run.Region(512_fx, 0_fx, 1024_fx, 716_fx);
    if (const auto rightSide = Between(run.Extreme(-85), run.Extreme(upperRightPart, 50)))
        run.PushRatio(rightSide.ConcavityDepth(170, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(upperRightPart, 150), run.Extreme(upperRightPart, -110)))
        run.PushRatio(leftSide.ConcavityDepth(10, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How long the outline of the piece at the top right is against its box's diagonal, whether it has a hole near the
// top, and the bay from the right below the upper left.
void RuleA3595(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77));
    const CImageRect box = piece.BoundingRect();
    const CFixedNumber diagonal = Max(Pixels(box.Diagonal().Length()), 1024_fx);
    run.PushRatio(Pixels(piece.Length()), diagonal);
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 358_fx))));
    const auto strokeOut = run.Exit(run.ImageRect().LeftSide().PointAt(307_fx), -1);
    if (const auto leftSide = Between(run.Extreme(-150), strokeOut))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// For a tall wide piece at the right half's lower right: when it is apart from the upper right, the bays of its right
// side against the span between its right top and bottom; when it holds the upper right, those of the side from its
// upper right down; each with where its lower hole lies.
void RuleA3596(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const CConnectedContour piece = ContourOf(lowerRight);
    const CImageRect box = piece.BoundingRect();
    const CFixedNumber deepBay = Max(2048_fx, run.PenWidth());
    const CImageRect lowerPart =
        CImageRect::FromPoints(run.ImageRect().TopSide().PointAt(409_fx), run.ImageRect().BottomRight());
    const auto hole = piece.LargestChildContourInRect(lowerPart);
    if (!upperRight.SameContour(lowerRight) && ContourHeight(piece) > 409_fx * run.Height() &&
        ContourWidth(piece) > 307_fx * run.Height()) {
        const CImageRect boxRight = box.RightHalf();
        const auto rightTop = piece.ExtremePixelInRect(-80, boxRight);
        const auto rightBottom = piece.ExtremePixelInRect(80, boxRight);
        const auto rightUpperRight = piece.ExtremePixelInRect(-45, boxRight);
        PushRightBayAndHole(run, Between(rightUpperRight, lowerRight), Segment(rightBottom, rightTop), hole, deepBay);
    } else {
        run.PushUndefined(6);
    }
    if (upperRight.SameContour(lowerRight) && ContourHeight(piece) > 409_fx * run.Height() &&
        ContourWidth(piece) > 307_fx * run.Height()) {
        const auto topRight = piece.ExtremePixelInRect(-30, box.TopHalf());
        PushRightBayAndHole(run, Between(topRight, lowerRight), Segment(topRight, lowerRight), hole, deepBay);
    } else {
        run.PushUndefined(6);
    }
    run.PushPair(DistancesThenWeights);
}

// The direction of the longest chord of a top piece apart from the right half's bottom.
void RuleA3597(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    if (!rightTop.SameContour(rightBottom)) {
        const CImageSegment chord = ContourOf(rightTop).ContourDiameter();
        if (chord.LengthFixed() > 1024_fx)
            run.PushCount(chord.Direction());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// How wide the right part's top is; for low pieces there, whether they are one and where the left one's lower left
// lies in the width; and the bay from the right between the upper part's lower left and the left part's top.
void RuleA3598(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topLeft = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto topRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const CConnectedContour leftPiece = ContourOf(topLeft);
    const CConnectedContour rightPiece = ContourOf(topRight);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    if (run.IsLower(leftPiece, 307_fx) && run.IsLower(rightPiece, 307_fx)) {
        run.PushFlag(topLeft.SameContour(topRight));
        const auto lowerLeft = leftPiece.ExtremePixel(110);
        run.PushRatio(FromLeft(leftPiece.BoundingRect(), lowerLeft), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto leftSide =
        Between(run.Extreme(run.Rows(0_fx, 563_fx), 110), run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -100));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How far the right part's top lies inside the ink's right; for a low wide piece there, where its bottom lies across
// it; the height of a left top piece apart from it, and the bay from below between the two tops.
void RuleA3599(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto topLeft = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const CConnectedContour piece = ContourOf(topRight);
    run.PushRatio(run.FromInkRight(topRight), run.Width());
    if (run.IsLower(piece, 307_fx) && ContourWidth(piece) > 1331_fx * run.PenWidth()) {
        const auto bottom = piece.ExtremePixel(100);
        run.PushRatio(FromLeft(piece.BoundingRect(), bottom), ContourWidth(piece));
    } else {
        run.PushUndefined();
    }
    if (!topRight.SameContour(topLeft))
        run.PushRatio(ContourHeight(ContourOf(topLeft)), run.Height());
    else
        run.PushUndefined();
    if (const auto top = Between(topLeft, topRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// For a mark at the upper right apart from the lower right and the left half's leftmost pixel: how far its left end
// lies below its right end, how far its right end lies right of its top, and how far its lower side sinks in its own
// height.
void RuleA3603(CDiffRun& run) {
    PushUpperRightMark(run, 0_fx, true);
    run.PushPair(DistancesThenWeights);
}

// As the rule of 3603 with a pixel more in the mark's size, and per font the distances or the weights.
void RuleA3604(CDiffRun& run) {
    PushUpperRightMark(run, 1024_fx, true);
    if (run.IsNormal() || run.IsItalic())
        run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
    if (run.IsBold())
        run.PushPair(Weights);
}

// The bay from the right below the upper left and whether it is deeper than a pixel, how far the leftmost pixel lies
// below the ink's top, and for a narrow leftmost piece the bay from the left of its upper right side.
void RuleA3605(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto strokeOut = run.ExitFromLeft(256_fx);
    const auto leftSide = Between(run.Extreme(-120), strokeOut);
    if (leftSide && BoxWidth(leftSide) < 614_fx * run.Width()) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Right) > 1024_fx);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkTop(run.Extreme(180)), run.Height());
    const CConnectedContour leftPiece = ContourOf(run.Extreme(180));
    const CImageRect box = leftPiece.BoundingRect();
    if (Width(box) < 563_fx * run.Width()) {
        const auto upperRight = leftPiece.ExtremePixelInRect(25, box.SubRect(0_fx, 0_fx, 1024_fx, 512_fx));
        const auto topRight = leftPiece.ExtremePixel(-50);
        if (const auto rightSide = Between(topRight, upperRight))
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {3593, RuleA3593, 10},
    {3594, RuleA3594, 9},
    {3595, RuleA3595, 8},
    {3596, RuleA3596, 19},
    {3597, RuleA3597, 5},
    {3598, RuleA3598, 9},
    {3599, RuleA3599, 9},
    {3600, DistancesThenSecondRaster},
    {3601, DistancesThenSecondRaster},
    {3602, DistancesThenSecondRaster},
    {3603, RuleA3603, 10},
    {3604, RuleA3604, CFeatureCount(3).But(Font::Normal, 7).But(Font::Italic, 7).But(Font::Bold, 7)},
    {3605, RuleA3605, 9},
};

extern constexpr CDiffTable RulesA3593To3605 = Rows;

}  // namespace Draveth::Rules
