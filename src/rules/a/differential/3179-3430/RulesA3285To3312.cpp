#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

namespace {

/// How far right of the middle the upper right lies; for a piece there apart from the bottom and wider than two
/// pixels, the dip from below between its upper ends and how far its right end lies below its top, in its widths.
void PushUpperRightPieceAndBlock(CDiffRun& run, const CPairBlock& block) {
    const auto upperRight = run.Extreme(-85);
    run.PushRatio(DeltaX(upperRight, run.Center()), run.Width());
    if (upperRight.SameContour(run.Extreme(90))) {
        run.PushUndefined(2);
    } else if (const CConnectedContour piece = ContourOf(upperRight); ContourWidth(piece) <= 2_px) {
        run.PushUndefined(2);
    } else {
        const auto left = piece.ExtremePixel(-170);
        const auto right = piece.ExtremePixel(-10);
        run.PushNumber(ConcavityRatio(Between(right, left), -90, ContourWidth(piece)));
        run.PushRatio(DeltaY(right, piece.ExtremePixel(-90)), ContourWidth(piece));
    }
    run.PushPair(block);
}

/// The sag and bulge of a stretch together, in its lengths.
CFixedNumber Crookedness(const CSingleContourPart& stretch) {
    return stretch.ChordDeviationPos() + stretch.ChordDeviationNeg();
}

}  // namespace

// For the lower right piece when it is most of the height: whether its right side has two bays from the left deeper
// than a share of the width, or one deeper than a larger share, and its dents in pens; the proportions of its hole in
// the upper part, the width in pens, and how far its lower left and lower right lie inside the rectangle.
void RuleA3285(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(70);
    const auto leftSide = Between(piece.ExtremePixel(120), piece.ExtremePixel(-120));
    const auto rightSide = Between(piece.ExtremePixel(-70), piece.ExtremePixel(70));
    if (!run.IsLower(piece, 870_fx) || !run.IsTaller(piece, 665_fx) || !leftSide || !rightSide) {
        run.PushUndefined(3);
    } else {
        run.PushFlag(rightSide.ConcavityCount(180, run.Width() * 153_fx, Bend::Left) == 2);
        run.PushFlag(rightSide.ConcavityCount(180, run.Width() * 256_fx, Bend::Left) == 1);
        run.PushRatio(piece.HullDeviation(1024_fx), run.PenWidth());
    }
    const auto hole = piece.LargestChildContourInRect(run.Region(102_fx, 102_fx, 1024_fx, 563_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), Max(ContourWidth(hole), 1_px));
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushRatio(FromLeft(run.ImageRect(), piece.ExtremePixel(120)), run.Width());
    run.PushRatio(FromRight(run.ImageRect(), piece.ExtremePixel(70)), run.Width());
}

// The tip pointing left in the left side, in pens, and the height of the top piece.
void RuleA3288(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 768_fx), 135);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 440_fx, 1024_fx, 1024_fx), -135);
    run.PushNumber(TipRatio(Between(upperLeft, lowerLeft), 180, run.PenWidth()));
    run.PushRatio(ContourHeight(run.ContourAt(-90)), run.Height());
}

// The deepest dent of a low top piece, and how far inside the ink's right the lower right lies.
void RuleA3289(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, 337_fx))
        run.PushUndefined();
    else
        run.PushRatio(top.HullDeviation(NoThreshold), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// For a single piece, how far apart the top's ends lie and the dip from above between them; for an upper left piece
// apart from the bottom and higher than two pixels, its dip from below and how far its left end lies below its top.
void RuleA3291(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(bottom)) {
        const auto upperRight = run.Extreme(-70);
        run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
        run.PushNumber(ConcavityRatio(Between(upperLeft, upperRight), 90, run.Width()));
    } else {
        run.PushUndefined(2);
    }
    if (upperLeft.SameContour(bottom)) {
        run.PushUndefined(2);
    } else if (const CConnectedContour piece = ContourOf(upperLeft); ContourHeight(piece) <= 2_px) {
        run.PushUndefined(2);
    } else {
        const auto left = piece.ExtremePixel(180);
        const auto right = piece.ExtremePixel(0);
        const auto top = piece.ExtremePixel(-90);
        if (const auto underside = Between(left, right)) {
            run.PushRatio(underside.MaxConcavityDepth(-90), ContourHeight(piece));
            run.PushRatio(DeltaY(left, top), ContourHeight(piece));
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair(Weights);
}

// How far right of the middle the upper right lies, and the dip from below and the drop of a piece there apart from
// the bottom.
void RuleA3292(CDiffRun& run) {
    PushUpperRightPieceAndBlock(run, Weights);
}

// For a low top piece: how wide its top is in its widths, its proportions and the bay from above in its underside;
// whether it has a hole in the upper middle; and for a flat top stretch along the rectangle's top, the tip pointing
// up in it in pens and its bay from the left.
void RuleA3293(CDiffRun& run) {
    run.PushPair(WithoutContour(WeightsThenDistances));
    const CConnectedContour top = run.ContourAt(-90);
    const CFixedNumber height = ContourHeight(top);
    const bool isLow = run.IsLower(top, 358_fx) && height > 1_px;
    if (isLow) {
        run.PushRatio(DeltaX(top.ExtremePixel(-70), top.ExtremePixel(-110)) + 1_px, ContourWidth(top));
        run.PushRatio(height, ContourWidth(top));
    } else {
        run.PushUndefined(2);
    }
    const auto underside = Between(top.ExtremePixel(75), top.ExtremePixel(115));
    if (isLow && underside)
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), height);
    else
        run.PushUndefined();
    run.PushFlag(top.LargestChildContourInRect(run.Region(153_fx, 0_fx, 921_fx, 358_fx)).HasContour());

    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), 30);
    const auto topStretch = Between(run.Extreme(-170), upperRight);
    const bool isFlat = topStretch && topStretch.BoundingRect().top == run.ImageRect().top + 1 &&
                        BoxHeight(topStretch) < run.Height() * 440_fx;
    if (isFlat) {
        run.PushRatio(topStretch.ConcavityDepth(90, Bend::Right), run.PenWidth());
        run.PushRatio(topStretch.ConcavityDepth(180, Bend::Left), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// The dip from above between the tops of the two halves and how far apart they lie; for one piece holding both but
// not the bottom, how far below each of them its left and right ends lie.
void RuleA3294(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    if (const auto top = Between(leftTop, rightTop)) {
        run.PushRatio(top.MaxConcavityDepth(90), run.Width() - 1_px);
        run.PushRatio(DeltaX(rightTop, leftTop), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    if (leftTop.SameContour(bottom) || !leftTop.SameContour(rightTop)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(leftTop);
        run.PushRatio(DeltaY(piece.ExtremePixel(-170), leftTop), ContourHeight(piece));
        run.PushRatio(DeltaY(piece.ExtremePixel(-10), rightTop), ContourHeight(piece));
    }
    run.PushPair(DistancesThenWeights);
}

// The height of the largest hole of a tall bottom piece, and the number of its holes.
void RuleA3295(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour bottom = run.ContourAt(90);
    const auto hole = bottom.LargestChildContourInRect(bottom.BoundingRect());
    if (hole && run.IsTaller(bottom, 440_fx))
        run.PushRatio(ContourHeight(hole), ContourHeight(bottom));
    else
        run.PushUndefined();
    run.PushCount(bottom.HoleCount(1_px));
}

// How far apart the top's ends lie, how low the right and the left end of the top strip lie in pens, and whether
// that strip has no bay from above.
void RuleA3296(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(DeltaX(run.Extreme(-75), run.Extreme(-110)), run.Width());
    const CImageRect strip = run.Region(0_fx, 0_fx, 1024_fx, 153_fx);
    const auto right = run.Extreme(strip, -15);
    const auto left = run.Extreme(strip, -165);
    // Never false: the strip holds ink, its right having been found there.
    if (right && left) {
        run.PushRatio(run.FromInkTop(right), run.PenWidth());
        run.PushRatio(run.FromInkTop(left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (const auto top = Between(left, right))
        run.PushFlag(top.ConcavityDepth(90, Bend::Left) == 0_fx);
    else
        run.PushUndefined();
}

// For a low top piece, how wide its top is against its bottom and how wide it is against its height; whether it has
// a hole in the upper middle.
void RuleA3298(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour top = run.ContourAt(-90);
    const CFixedNumber height = ContourHeight(top);
    if (!run.IsLower(top, 358_fx) || height <= 1_px) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber bottomWidth = DeltaX(top.ExtremePixel(70), top.ExtremePixel(110)) + 1_px;
        const CFixedNumber topWidth = DeltaX(top.ExtremePixel(-70), top.ExtremePixel(-110)) + 1_px;
        run.PushRatio(topWidth, bottomWidth);
        run.PushRatio(ContourWidth(top), height);
    }
    run.PushFlag(top.LargestChildContourInRect(run.Region(153_fx, 0_fx, 921_fx, 358_fx)).HasContour());
}

// How far apart the top's ends lie, how low the left and the right end of a narrow top strip lie in pens, and whether
// the lower left piece has a hole in the upper middle.
void RuleA3299(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(DeltaX(run.Extreme(-75), run.Extreme(-110)), run.Width());
    const CImageRect strip = run.Region(0_fx, 0_fx, 1024_fx, 133_fx);
    const auto right = run.Extreme(strip, -15);
    const auto left = run.Extreme(strip, -165);
    // Never false: the strip holds ink, its right having been found there.
    if (right && left) {
        run.PushRatio(run.FromInkTop(left), run.PenWidth());
        run.PushRatio(run.FromInkTop(right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto hole = run.ContourAt(110).LargestChildContourInRect(run.Region(102_fx, 102_fx, 1024_fx, 563_fx));
    run.PushFlag(hole.HasContour());
}

// The bay from above and the tip pointing up in a low top of the top piece, in pens; for a low top piece, the bay
// from below and the tip pointing up in its underside.
void RuleA3300(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-90);
    const auto top = Between(piece.ExtremePixel(-165), piece.ExtremePixel(-10));
    if (top && BoxHeight(top) < run.Height() * 358_fx) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(90, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (BoxHeight(piece) >= run.Height() * 358_fx)
        return run.PushUndefined(2);
    if (const auto underside = Between(piece.ExtremePixel(10), piece.ExtremePixel(170))) {
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(underside.ConcavityDepth(90, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// For a bottom piece apart from the top and without holes, the tips pointing sideways in its right side below a bay
// from below. A bottom piece with a hole in its upper half is the first reading.
void RuleA3301(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(bottom);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else if (piece.LargestChildContourInRect(piece.BoundingRect().TopHalf())) {
        return run.FirstWins();
    } else if (piece.HoleCount(0_fx) != 0) {
        run.PushUndefined();
    } else {
        const auto exit = run.Exit(piece.OuterRect().LeftSide().PointAt(614_fx), 0);
        const auto upperRight = piece.ExtremePixelInRect(10, piece.BoundingRect().TopHalf());
        const auto rightSide = Between(upperRight, exit);
        if (rightSide && rightSide.ConcavityDepth(-90, Bend::Left) > 1_px)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Right) + rightSide.ConcavityDepth(0, Bend::Right),
                          ContourWidth(piece));
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How far apart the top's ends lie and the dip from above between its upper left and upper right, in pens; for one
// piece holding both but not the bottom, how far apart its diagonal corners lie in its widths and how much deeper its
// dip from below is than its bay from above. A wide dip at least a quarter of a pen deep, or three separate pieces at
// the upper left, the upper right and the bottom, is the second reading.
void RuleA3304(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width());
    const auto bottom = run.Extreme(90);
    if (const auto top = Between(upperLeft, upperRight)) {
        if (top.MaxConcavityDepth(90) >= run.PenWidth() * 256_fx && Pixels(top.MaxConcavityOpening(90)) >= 2_px)
            return run.SecondWins();
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom))
        return run.SecondWins();
    PushTopPieceCornersAndSides(run, upperLeft, upperRight, bottom);
    run.PushPair(DistancesThenWeights);
}

// The tips pointing left in the left side, whether the bottom piece has a hole below the top band, and how far apart
// the top's ends lie.
void RuleA3306(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (const auto leftSide = Between(run.Extreme(135), run.Extreme(-135)))
        run.PushCount(leftSide.ConcavityCount(180, 1_px, Bend::Right));
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(0_fx, 215_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.Width());
}

// How far right of the upper right the upper half's right end lies; for a low piece there apart from the bottom, how
// far its left end lies below its right end, how far right of the upper right that end lies, and how its lower side
// sags; for a single piece, how the contour runs into the top right, and its bay from the left where it has no dip
// from below down to the lower right. A low piece whose right end is its upper right is the second reading.
void RuleA3307(CDiffRun& run) {
    const auto upperRight = run.Extreme(-70);
    const auto bottom = run.Extreme(90);
    const auto upperHalfRight = run.Extreme(run.TopHalf(), -30);
    run.PushRatio(DeltaX(upperHalfRight, upperRight), run.Width());
    const CConnectedContour piece = ContourOf(upperRight);
    if (upperRight.SameContour(bottom) || ContourHeight(piece) < 3_px || !run.IsLower(piece, 307_fx)) {
        run.PushUndefined(3);
    } else {
        const auto left = piece.ExtremePixel(175);
        const auto right = piece.ExtremePixel(5);
        if (right.Point() == upperRight.Point())
            return run.SecondWins();
        run.PushRatio(DeltaY(left, right), ContourHeight(piece) + 1_px);
        run.PushRatio(DeltaX(right, upperRight), ContourWidth(piece) + 1_px);
        if (const auto underside = Between(right, left))
            run.PushRatio(underside.ChordDeviationPos(), BoxWidth(underside) + 1_px);
        else
            run.PushUndefined();
    }
    if (!upperRight.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const auto topRight = run.Extreme(-60);
        run.PushDirection(topRight.Next(5), topRight);
        const auto rightSide = Between(topRight, run.Extreme(run.BottomHalf(), -45));
        if (rightSide && rightSide.ConcavityDepth(-90, Bend::Left) == 0_fx)
            run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece apart from the bottom and wider than two pixels, the slant between its upper ends and the dip from
// below between them, in its widths.
void RuleA3308(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    if (top.SameContour(run.Extreme(90))) {
        run.PushUndefined(2);
    } else if (const CConnectedContour piece = ContourOf(top); ContourWidth(piece) <= 2_px) {
        run.PushUndefined(2);
    } else {
        const auto left = piece.ExtremePixel(-170);
        const auto right = piece.ExtremePixel(-10);
        run.PushDirection(left, right);
        run.PushNumber(ConcavityRatio(Between(right, left), -90, ContourWidth(piece)));
    }
    run.PushPair(Weights);
}

// For a low top piece apart from the bottom and wider than two pixels, the dip from below in its underside, in its
// widths.
void RuleA3309(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    if (top.SameContour(run.Extreme(90))) {
        run.PushUndefined();
    } else if (const CConnectedContour piece = ContourOf(top);
               ContourWidth(piece) <= 2_px || !run.IsLower(piece, 307_fx)) {
        run.PushUndefined();
    } else {
        const auto underside = Between(piece.ExtremePixel(10), piece.ExtremePixel(170));
        run.PushNumber(ConcavityRatio(underside, -90, ContourWidth(piece)));
    }
    run.PushPair(DistancesThenWeights);
}

// How far right of the middle the upper right lies, and the dip from below and the drop of a piece there apart from
// the bottom.
void RuleA3310(CDiffRun& run) {
    PushUpperRightPieceAndBlock(run, DistancesThenWeights);
}

// The area of a low top piece, how crooked its top is left and right of the highest point, the number of pieces, the
// bay from above in its underside apart from the bottom, the stroke at its top, and whether it has a hole in the upper
// half. A wide top piece whose two sides of the top are straight and about as long is the first reading.
void RuleA3311(CDiffRun& run) {
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, 512_fx))
        run.PushUndefined();
    else
        run.PushCount(top.ContourArea());
    const auto upperLeft = Between(top.ExtremePixel(-170), top.ExtremePixel(-91));
    if (upperLeft)
        run.PushRatio(Crookedness(upperLeft), Pixels(upperLeft.Length()));
    else
        run.PushUndefined();
    const auto upperRight = Between(top.ExtremePixel(-87), top.ExtremePixel(-10));
    if (upperRight)
        run.PushRatio(Crookedness(upperRight), Pixels(upperRight.Length()));
    else
        run.PushUndefined();
    if (ContourWidth(top) > run.Width() * 716_fx && upperLeft &&
        Crookedness(upperLeft) < Pixels(upperLeft.Length()) * 153_fx && upperRight &&
        Crookedness(upperRight) < Pixels(upperRight.Length()) * 153_fx &&
        Pixels(Abs(upperLeft.Length() - upperRight.Length())) < 2_px)
        return run.FirstWins();
    run.PushFlag(run.CountContours(2_px) > 2);
    // Never true, `run.Extreme(-90).SameContour(run.Extreme(90))`: the top piece is lower than half the height
    // here, so the bottom is not on it.
    if (!run.IsLower(top, 512_fx) || run.Extreme(-90).SameContour(run.Extreme(90))) {
        run.PushUndefined();
    } else if (const auto underside = Between(top.ExtremePixel(70), top.ExtremePixel(110))) {
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), Max(ContourHeight(top), 1_px));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.StrokeWidthAt(top.ExtremePixel(-87)), run.Height());
    run.PushFlag(top.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx)).HasContour());
    run.PushPair(DistancesThenWeights);
}

// For a low upper right piece: how low its right end lies within it, how far inside the rectangle its lower right
// lies, how high its right end lies above its bottom, the bay from below and right in its top, and how far the deepest
// tip pointing up lies off the middle in pens; whether it has a hole in the top band; how far apart the top's ends
// lie in its widths, and whether they lie equally far inside the rectangle.
void RuleA3312(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CConnectedContour piece = run.ContourAt(-85);
    const CFixedNumber height = ContourHeight(piece);
    if (!run.IsLower(piece, 440_fx) || height <= 1_px) {
        run.PushUndefined(5);
    } else {
        const CImageRect box = piece.BoundingRect();
        run.PushRatio(FromTop(box, piece.ExtremePixel(-5)), height);
        run.PushRatio(FromRight(box, piece.ExtremePixel(70)), run.Width());
        run.PushRatio(FromBottom(box, piece.ExtremePixel(-5)), height);
        const auto top = Between(piece.ExtremePixel(-165), piece.ExtremePixel(-10));
        run.PushNumber(BayRatio(top, 85, height));
        const CContourPixel tip = top ? top.ConcavityPixel(-90, Bend::Right) : CContourPixel();
        if (top && tip)
            run.PushRatio(Abs(DeltaX(tip, run.Center())), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushFlag(piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 358_fx)).HasContour());
    const auto upperRight = run.Extreme(-70);
    const auto upperLeft = run.Extreme(-100);
    run.PushRatio(DeltaX(upperRight, upperLeft), Max(1_px, Width(piece.BoundingRect())));
    run.PushFlag(FromLeft(run.ImageRect(), upperLeft) == FromRight(run.ImageRect(), upperRight));
}

constexpr CDiffSlot Rows[] = {
    {3285, RuleA3285, 14},
    {3286, OwnRasterThenDistances},  // the block of several other slots
    {3287, OwnRasterThenDistances},
    {3288, RuleA3288, 9},
    {3289, RuleA3289, 8},
    {3290, OwnRasterThenDistances},
    {3291, RuleA3291, 8},
    {3292, RuleA3292, 7},
    {3293, RuleA3293, 11},
    {3294, RuleA3294, 11},
    {3295, RuleA3295, 9},
    {3296, RuleA3296, 9},
    {3297, RuleA3292, 7},
    {3298, RuleA3298, 10},
    {3299, RuleA3299, 11},
    {3300, RuleA3300, 11},
    {3301, RuleA3301, 8},
    {3302, RuleA3294, 11},
    {3303, DistancesThenWeightsWithoutContour},
    {3304, RuleA3304, 12},
    {3305, DistancesThenWeights},
    {3306, RuleA3306, 8},
    {3307, RuleA3307, 13},
    {3308, RuleA3308, 6},
    {3309, RuleA3309, 8},
    {3310, RuleA3310, 10},
    {3311, RuleA3311, 14},
    {3312, RuleA3312, 15},
};

extern constexpr CDiffTable RulesA3285To3312 = Rows;

}  // namespace Draveth::Rules
