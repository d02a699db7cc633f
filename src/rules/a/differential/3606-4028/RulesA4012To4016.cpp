#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The width of a piece's box, but at least a pixel.
CFixedNumber BoxWidthOrPixel(const CConnectedContour& piece) {
    return Max(BoxWidth(piece), 1024_fx);
}

}  // namespace

// For a lower right piece smaller than seven tenths of the image each way: the bay and how high its bottom lies in the
// left side, whether the upper left is straight, and how far its lower left lies inside its box. Then how far apart the
// lower left and lower right of that piece lie in the lower right, and the proportions of the image.
void RuleA4012(CDiffRun& run) {
    run.PushPair(EachWeight + Distances);
    const CConnectedContour piece = run.ContourAt(50);
    if (ContourHeight(piece) < 716_fx * run.Height() && ContourWidth(piece) < 716_fx * run.Width()) {
        const auto leftSide = BetweenExtremes(piece, 95, -110);
        const auto bay = leftSide ? leftSide.ConcavityPixel(-10, Bend::Left) : CContourPixel();
        if (bay) {
            run.PushRatio(leftSide.ConcavityDepth(-10, Bend::Left), BoxWidthOrPixel(piece));
            run.PushRatio(FromBottom(piece.BoundingRect(), bay), BoxHeight(piece));
        } else {
            run.PushUndefined(2);
        }
        if (const auto upperLeft = BetweenExtremes(piece, 165, -95))
            run.PushFlag(upperLeft.ChordDeviationNeg() + upperLeft.ChordDeviationPos() < 716_fx * run.PenWidth());
        else
            run.PushUndefined();
        run.PushRatio(FromLeft(piece.BoundingRect(), piece.ExtremePixel(105)), run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
    const CImageRect lowerRight = run.Region(358_fx, 512_fx, 1024_fx, 1024_fx);
    const auto left = piece.ExtremePixelInRect(115, lowerRight);
    const auto right = piece.ExtremePixelInRect(89, lowerRight);
    // Never false: the piece has pixels in this rectangle, its lower left having been found there.
    if (left && right)
        run.PushRatio(DeltaX(right, left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.Width());
}

// Whether the lower right piece is free of holes, how far the middles of its lower and middle holes lie apart, and how
// far apart its lower left and lower right lie. For a piece apart from the upper right in an image not too tall: the
// bay of its left side, and how high the bottom of the bay in its right side lies, where a low one is the first
// reading.
void RuleA4013(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(50);
    run.PushFlag(piece.HoleCount(1740_fx * 1024_fx) == 0);
    const auto lowerHole = piece.LargestChildContourInRect(run.Region(440_fx, 665_fx, 1024_fx, 1024_fx));
    const auto middleHole = piece.LargestChildContourInRect(run.Region(307_fx, 358_fx, 1024_fx, 768_fx));
    if (lowerHole && middleHole)
        run.PushRatio(DeltaX(middleHole.BoundingRect().Center(), lowerHole.BoundingRect().Center()), run.PenWidth());
    else
        run.PushUndefined();
    const CImageRect lowerRight = run.Region(256_fx, 512_fx, 1024_fx, 1024_fx);
    const auto lowerLeft = piece.ExtremePixelInRect(100, lowerRight);
    const auto lowerRightmost = piece.ExtremePixelInRect(80, lowerRight);
    // Never false: the piece has pixels in this rectangle, its lower left having been found there.
    if (lowerLeft && lowerRightmost)
        run.PushRatio(DeltaX(lowerRightmost, lowerLeft), run.PenWidth());
    else
        run.PushUndefined();
    if (run.Height() >= 1536_fx * run.Width() || piece.ContainsPixel(run.Extreme(-50)))
        return run.PushUndefined(2);
    if (const auto leftSide = BetweenExtremes(piece, 120, -120))
        run.PushRatio(leftSide.ConcavityDepth(-25, Bend::Left), BoxWidthOrPixel(piece));
    else
        run.PushUndefined();
    const auto rightSide = BetweenExtremes(piece, -50, 70);
    const auto bay = rightSide ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (!bay)
        return run.PushUndefined();
    run.PushRatio(FromBottom(piece.BoundingRect(), bay), BoxWidthOrPixel(piece));
    if (FromBottom(piece.BoundingRect(), bay) < 358_fx * BoxWidthOrPixel(piece))
        return run.FirstWins();
}

// Whether the lower right piece is free of holes longer than 1.3 pixels.
void RuleA4014(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.ContourAt(50).HoleCount(1331_fx * 1024_fx) == 0);
}

// In an image not too tall, the deep bays from the right in the upper left; then, for an upper left piece without holes
// smaller than seven tenths of the image each way, the deep bays from the right in its left side and how far the bottom
// of the bay lies inside its box.
void RuleA4015(CDiffRun& run) {
    run.PushPair(EachWeight + Distances);
    if (run.Height() < 1536_fx * run.Width()) {
        const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 716_fx), 150);
        if (const auto leftSide = Between(lowerLeft, run.Extreme(-150)))
            run.PushCount(leftSide.ConcavityCount(0, 1536_fx * 1024_fx, Bend::Left));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const CConnectedContour piece = run.ContourAt(-130);
    if (ContourWidth(piece) < 716_fx * run.Width() && ContourHeight(piece) < 716_fx * run.Height()) {
        const auto leftSide = BetweenExtremes(piece, 100, -100);
        const auto bay =
            leftSide && piece.HoleCount(1024_fx) == 0 ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
        if (bay) {
            run.PushCount(leftSide.ConcavityCount(0, 1536_fx * 1024_fx, Bend::Left));
            run.PushRatio(FromLeft(piece.BoundingRect(), bay), BoxWidthOrPixel(piece));
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {4012, RuleA4012, 16}, {4013, RuleA4013, 12},        {4014, RuleA4014, 8},
    {4015, RuleA4015, 13}, {4016, DistancesThenWeights},
};

extern constexpr CDiffTable RulesA4012To4016 = Rows;

}  // namespace Draveth::Rules
