#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

// Which way the bottom of the top half bays, the bays from the right and left in the lower left, and the bays of the
// lower right and how high the bottom of its bay from the left lies.
void RuleA3883(CDiffRun& run) {
    if (const auto upperBottom = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.TopHalf(), 80)))
        run.PushRatio(upperBottom.MaxConcavityDepth(180) - upperBottom.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
    const auto lowerLeftTop = run.Extreme(run.BottomHalf(), -150);
    const auto bottomLeft = run.Extreme(100);
    if (const auto lowerLeft = Between(bottomLeft, lowerLeftTop)) {
        run.PushRatio(lowerLeft.ConcavityDepth(0, Bend::Left), run.Width());
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto lowerRightEnd = run.Extreme(15);
    const auto lowerRightTop = run.Extreme(run.BottomHalf(), -10);
    const auto lowerRight = Between(lowerRightTop, lowerRightEnd);
    const auto bayBottom = lowerRight ? lowerRight.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (bayBottom) {
        run.PushRatio(lowerRight.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(lowerRight.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(FromBottom(run.ImageRect(), bayBottom), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
}

// How far the upper right of the bottom half lies right of its left end. One more than a pen width farther right is
// the first reading.
void RuleA3884(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.BottomHalf(), -100);
    const auto left = run.Extreme(run.BottomHalf(), 170);
    const CFixedNumber offset = DeltaX(upperRight, left);
    if (offset > run.PenWidth())
        return run.FirstWins();
    run.PushRatio(DeltaX(upperRight, left), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// How tall the bottom piece is.
void RuleA3885(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(ContourHeight(run.ContourAt(90)), run.Height());
}

// Of a low, wide top piece, how far it is from the lower right corner of its box; of a wide top, how it leaves its
// chord, its bay from above, its length and where the bay lies; of the underside of the top piece, where its bay
// from below lies, how deep it is and whether it lies under the top's bay; and whether the top is nearly straight.
void RuleA3886(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topPiece = ContourOf(run.Extreme(-97));
    if (ContourWidth(topPiece) > 512_fx * run.Width() && ContourHeight(topPiece) < 307_fx * run.Height())
        run.PushRatio(DistanceToBoxPoint(topPiece, 1024_fx, 1024_fx), 1_px);
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 133_fx), -145),
                             run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), -15));
    if (top && BoxWidth(top) > 512_fx * run.Width()) {
        run.PushRatio(top.ChordDeviationPos() + top.ChordDeviationNeg(), Max(ContourHeight(topPiece), 1_px));
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(top.Length()), run.Width());
        if (const auto topBay = top.ConcavityPixel(90, Bend::Left))
            run.PushRatio(FromLeft(topPiece.BoundingRect(), topBay), Max(ContourWidth(topPiece), 1_px));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    const auto underside = Between(topPiece.ExtremePixel(15), topPiece.ExtremePixel(170));
    if (ContourWidth(topPiece) > 512_fx * run.Width() && underside && BoxHeight(underside) < 307_fx * run.Height() &&
        underside.ConcavityPixel(-90, Bend::Left)) {
        const auto undersideBay = underside.ConcavityPixel(-90, Bend::Left);
        run.PushRatio(FromLeft(topPiece.BoundingRect(), undersideBay), Max(ContourWidth(topPiece), 1_px));
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        const auto topBay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
        if (topBay) {
            run.PushFlag(DeltaX(undersideBay, topBay) < 1126_fx * 1_px);
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    if (const auto upperTop = Between(run.Extreme(-100), run.Extreme(-80)))
        run.PushFlag(upperTop.ChordDeviationPos() + upperTop.ChordDeviationNeg() <= 1_px);
    else
        run.PushUndefined();
}

/// Of a top piece apart from the bottom one, how its ends differ in height, how far its left end lies right of its
/// bottom, and the bay from above between its ends; of a single piece, how the corners of the top strip differ in
/// height and the bay between them. A top piece with a bay two pixels deep is the second reading, and an image under
/// ten pixels high gives no score: then the answer is true.
bool EndsOnTopPieceOrMeasuresTop(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore(), true;
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto topPiece = ContourOf(top);
        const auto leftEnd = topPiece.ExtremePixel(175);
        const auto rightEnd = topPiece.ExtremePixel(5);
        const auto pieceBottom = topPiece.ExtremePixel(95);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourHeight(topPiece));
        run.PushRatio(DeltaX(leftEnd, pieceBottom), ContourWidth(topPiece));
        if (const auto upperSide = Between(leftEnd, rightEnd)) {
            if (upperSide.MaxConcavityDepth(90) >= 2_px)
                return run.SecondWins(), true;
            run.PushRatio(upperSide.MaxConcavityDepth(90), ContourHeight(topPiece));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(3);
    }
    if (top.SameContour(bottom)) {
        const CImageRect topStrip = TopStrip(run, 153_fx);
        const auto stripLeft = run.Extreme(topStrip, -135);
        const auto stripRight = run.Extreme(topStrip, -45);
        run.PushRatio(DeltaY(stripLeft, stripRight), run.Height() - 1_px);
        if (const auto stripTop = Between(stripLeft, stripRight))
            run.PushRatio(stripTop.MaxConcavityDepth(90), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    return false;
}

// The top piece or the top strip, then how far apart the upper corners lie. A top piece with a bay two pixels deep
// is the second reading; an image under ten pixels high gives no score.
void RuleA3887(CDiffRun& run) {
    if (EndsOnTopPieceOrMeasuresTop(run))
        return;
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width());
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3883, RuleA3883, 13}, {3884, RuleA3884, 8}, {3885, RuleA3885, 8}, {3886, RuleA3886, 17}, {3887, RuleA3887, 14},
};

extern constexpr CDiffTable RulesA3883To3887 = Rows;

}  // namespace Draveth::Rules
