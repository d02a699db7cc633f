#include "rules/a/differential/3179-3430/TopPieceSlant.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The direction square to a piece's longest chord.
int AcrossDiameter(const CImageSegment& diameter) {
    return NormalizeAngle(diameter.Direction() + 90);
}

}  // namespace

// Where the upper left and upper right of a low, not too narrow top piece lie across it, and the bay from the left in
// the upper left of the image.
void RuleA3254(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, 307_fx)) {
        run.PushUndefined(2);
    } else if (ContourWidth(top) <= run.Width() * 102_fx) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber width = ContourWidth(top);
        const CImageRect box = top.BoundingRect();
        run.PushRatio(FromLeft(box, top.ExtremePixel(110)), width);
        run.PushRatio(FromRight(box, top.ExtremePixel(-77)), width);
    }
    run.PushNumber(BayRatio(Between(run.Extreme(-170), run.Extreme(-100)), 0, run.Width()));
}

// How far left of the middle the left half's top lies; the slant of a top piece apart from the bottom and its dip
// from above. On a single piece, an upper left without a bay from the left is the second reading, and one with a bay
// of a pen or more but hardly any from the right the first.
void RuleA3255(CDiffRun& run) {
    run.PushRatio(DeltaX(run.Center(), run.Extreme(run.LeftHalf(), -90)), run.Width());
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(top);
        // Never true: a piece's height counts its rows of pixels, at least one.
        if (ContourHeight(piece) <= 0_px) {
            run.PushUndefined(2);
        } else if (const auto left = piece.ExtremePixel(170), right = piece.ExtremePixel(10);
                   left.Point() == right.Point()) {
            run.PushUndefined(2);
        } else {
            run.PushCount(Direction(left, right));
            run.PushNumber(ConcavityRatio(Between(right, left), -90, ContourHeight(piece)));
        }
    } else {
        run.PushUndefined(2);
        if (const auto upperLeft = Between(run.Extreme(run.TopHalf(), 120), top)) {
            const CFixedNumber fromLeft = upperLeft.MaxConcavityDepth(0);
            if (fromLeft == 0_fx)
                return run.SecondWins();
            if (fromLeft >= run.PenWidth() && upperLeft.MaxConcavityDepth(180) < 256_fx * run.PenWidth())
                return run.FirstWins();
        }
    }
    run.PushPair(Weights);
}

// The number of bays from the left deeper than a pen in the right side.
void RuleA3256(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    if (const auto rightSide = Between(run.Extreme(-85), run.Extreme(85)))
        run.PushCount(rightSide.ConcavityCount(180, run.PenWidth(), Bend::Left));
    else
        run.PushUndefined();
}

// How far right of the middle the right half's top lies, and the slant and dip of a top piece apart from the bottom.
void RuleA3257(CDiffRun& run) {
    run.PushRatio(DeltaX(run.Extreme(run.RightHalf(), -90), run.Center()), run.Width());
    PushTopPieceSlant(run, run.Extreme(-90), run.Extreme(90));
    run.PushPair(Weights);
}

// For a piece at the upper left apart from the bottom, how long it is across and how it leans; for a single piece,
// the bay from the left in its upper left, in pens. A piece at least twice as wide as high is the first reading.
void RuleA3258(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperLeft);
        if (ContourHeight(piece) <= 2_px) {
            run.PushUndefined(2);
        } else {
            if (piece.ContourWidth() >= 2 * piece.ContourHeight())
                return run.FirstWins();
            const CImageSegment diameter = piece.ContourDiameter();
            const CFixedNumber across = piece.ExtentAlong(AcrossDiameter(diameter)) + 1_px;
            run.PushRatio(diameter.LengthFixed() + 1_px, across);
            const CFixedNumber fallingExtent = piece.ExtentAlong(140) + 1_px;
            const CFixedNumber risingExtent = piece.ExtentAlong(50) + 1_px;
            run.PushRatio(risingExtent, fallingExtent);
        }
    } else {
        run.PushUndefined();
        run.PushNumber(ConcavityRatio(Between(run.Extreme(run.TopHalf(), -170), upperLeft), 0, run.PenWidth()));
    }
    run.PushPair(Weights);
}

// How far apart the top's two ends lie across, and for a piece at the upper left apart from the bottom its
// proportions, slant and dip from above.
void RuleA3259(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width() - 1_px);
    if (upperLeft.SameContour(run.Extreme(90))) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const CFixedNumber width = ContourWidth(piece);
        run.PushRatio(ContourHeight(piece), width);
        const auto left = piece.ExtremePixel(180);
        const auto right = piece.ExtremePixel(0);
        run.PushDirection(left, right);
        run.PushNumber(ConcavityRatio(Between(left, right), 90, width));
    }
    run.PushPair(WeightsThenDistances);
}

// Where the upper right lies across, and how wide a low top piece is between its lower left and upper left, in pens.
void RuleA3260(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-70)), run.Width());
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, 358_fx))
        return run.PushUndefined();
    run.PushRatio(DeltaX(top.ExtremePixel(-87), top.ExtremePixel(87)), run.PenWidth());
}

// Where the upper left and the lower left of a low top piece lie within it, and whether the upper left of the image,
// with a bay from the left deeper than a pen, has no tip pointing down and right.
void RuleA3261(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, 440_fx) || ContourHeight(top) <= 1_px || ContourWidth(top) <= 1_px) {
        run.PushUndefined(2);
    } else {
        const CImageRect box = top.BoundingRect();
        run.PushRatio(FromTop(box, top.ExtremePixel(-165)), ContourHeight(top));
        run.PushRatio(FromLeft(box, top.ExtremePixel(100)), ContourWidth(top));
    }
    const auto upperLeft = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 135), run.Extreme(-90));
    if (upperLeft && upperLeft.ConcavityDepth(0, Bend::Left) > run.PenWidth())
        run.PushFlag(upperLeft.ConcavityDepth(110, Bend::Right) == 0_fx);
    else
        run.PushUndefined();
}

// The strokes crossed up the middle, and the height of the piece that a ray up from the bottom leaves into a hole.
void RuleA3262(CDiffRun& run) {
    const CImageLine ray = {run.ImageRect().BottomSide().PointAt(512_fx), -90};
    run.PushCount(run.RayCrossings(ray));
    const auto hit = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // Never true once the ray meets ink: the frame keeps paper all round the ink, so the ray comes out of it.
    if (!hit || !exit || hit.SameContour(exit))
        run.PushUndefined();
    else
        run.PushRatio(ContourHeight(ContourOf(exit)), run.Width() - 1_px);
    run.PushPair(Weights);
}

// Bays from the left in the lower right, where deeper than a pen, and from above in the bottom.
void RuleA3264(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowerRight = Between(run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -30), run.Extreme(30));
    if (lowerRight && lowerRight.ConcavityDepth(180, Bend::Left) > run.PenWidth())
        run.PushRatio(lowerRight.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto bottom = Between(run.Extreme(70), run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -150));
    run.PushNumber(BayRatio(bottom, -90, run.Height()));
}

// How far right of the middle the top of the right half lies, and the bay from above in the top of a piece apart
// from the bottom.
void RuleA3265(CDiffRun& run) {
    run.PushRatio(DeltaX(run.Extreme(run.RightHalf(), -85), run.Center()), run.Width());
    const auto top = run.Extreme(-90);
    if (top.SameContour(run.Extreme(90))) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(top);
        const auto upper = Between(piece.ExtremePixel(-135), piece.ExtremePixel(-45));
        run.PushNumber(BayRatio(upper, 90, ContourHeight(piece) + 1_px));
    }
    run.PushPair(Weights);
}

// For a piece at the upper left apart from the top half's left, how much its right end drops and how it leans; else
// the dip from the left of the upper left. A piece much narrower along one diagonal than the other is the first
// reading, one no longer along the rising diagonal than the falling the second.
void RuleA3266(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto topLeft = run.Extreme(run.TopHalf(), 100);
    const bool isOnePiece = upperLeft.SameContour(topLeft);
    if (isOnePiece) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        if (piece.ExtentAlong(120) < 512_fx * piece.ExtentAlong(30))
            return run.FirstWins();
        if (piece.ExtentAlong(125) >= piece.ExtentAlong(35))
            return run.SecondWins();
        const auto left = piece.ExtremePixel(170);
        const auto right = piece.ExtremePixel(10);
        run.PushRatio(DeltaY(right, left), ContourHeight(piece) + 1_px);
        run.PushRatio(piece.ExtentAlong(30) + 1_px, piece.ExtentAlong(120) + 1_px);
    }
    if (isOnePiece)
        run.PushNumber(ConcavityRatio(Between(topLeft, upperLeft), 0, run.Width()));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay from the left in the left side of a bottom piece apart from the top.
void RuleA3267(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    if (run.Extreme(-90).SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(bottom);
        run.PushNumber(BayRatio(Between(piece.ExtremePixel(135), piece.ExtremePixel(-135)), 0, run.Width() - 1_px));
    }
    run.PushPair(Weights);
}

// Where the top's right part lies across.
void RuleA3268(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-75)), run.Width());
}

// Whether the lower left piece has a hole in the middle band, the tip pointing down in the right side where the hole
// is wide, and how low the right end of a bottom piece that is not the full height lies.
void RuleA3269(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(165).LargestChildContourInRect(run.Region(0_fx, 102_fx, 1024_fx, 768_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    const auto rightSide = Between(run.Extreme(-15), run.Extreme(15));
    if (hole && ContourWidth(hole) > 1_px && rightSide)
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    const CConnectedContour bottom = run.ContourAt(90);
    if (!run.IsLower(bottom, 921_fx))
        run.PushUndefined();
    else
        run.PushRatio(FromTop(bottom.BoundingRect(), bottom.ExtremePixel(-15)), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {3254, RuleA3254, 10}, {3255, RuleA3255, 7},           {3256, RuleA3256, 7}, {3257, RuleA3257, 7},
    {3258, RuleA3258, 6},  {3259, RuleA3259, 11},          {3260, RuleA3260, 7}, {3261, RuleA3261, 10},
    {3262, RuleA3262, 6},  {3263, DistancesThenOwnRaster}, {3264, RuleA3264, 7}, {3265, RuleA3265, 6},
    {3266, RuleA3266, 10}, {3267, RuleA3267, 5},           {3268, RuleA3268, 6}, {3269, RuleA3269, 10},
};

extern constexpr CDiffTable RulesA3254To3269 = Rows;

}  // namespace Draveth::Rules
