#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The raster distance, then the weights.
constexpr CPairBlock RasterDistanceThenWeights = RasterDistance + Weights;

/// The height of the top piece against that of the piece of the lower left, when just these two are longer than a
/// pixel.
void PushPieceHeights(CDiffRun& run, const CContourPixel& top, const CContourPixel& lowerLeft, bool isOnePiece) {
    if (!isOnePiece && run.CountContours(1_px) == 2)
        run.PushRatio(Pixels(ContourOf(top).ContourHeight()), Pixels(ContourOf(lowerLeft).ContourHeight()));
    else
        run.PushUndefined();
}

/// For a character in one piece, the dent of the lower left side.
void PushLowerLeftDent(CDiffRun& run, const CContourPixel& lowerLeft, bool isOnePiece) {
    if (isOnePiece) {
        const auto leftSide = Between(run.Extreme(run.BottomHalf(), -80), lowerLeft);
        if (leftSide)
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

/// Whether a stroke has bays on both sides that are more than two pixels deep together.
bool HasBaysOnBothSides(const CSingleContourPart& stroke) {
    return stroke && stroke.ConcavityDepth(0, Bend::Left) > 0_fx && stroke.ConcavityDepth(180, Bend::Left) > 0_fx &&
           stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left) > 2048_fx;
}

}  // namespace

// How far the upper left lies inside the left side, and the upper right below the top.
void RuleA2088(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-30)), run.Height());
}

// Whether a low piece lies above the rest, and the dent of the lower left.
void RuleA2089(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        run.PushFlag(false);
    else
        run.PushFlag(Pixels(ContourOf(top).ContourHeight()) < run.Height() * 307_fx);
    const auto lowerLeft = Between(run.Extreme(run.BottomHalf(), -60), run.Extreme(135));
    if (lowerLeft)
        run.PushRatio(lowerLeft.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How much of its box the piece of the lower right fills, for a tall and not too narrow piece.
void RuleA2090(CDiffRun& run) {
    run.PushPair(Weights);
    const auto piece = run.ContourAt(70);
    const CImageRect box = piece.BoundingRect();
    if (Pixels(piece.ContourHeight()) > run.Height() * 665_fx && Pixels(piece.ContourWidth()) > run.Width() * 215_fx &&
        Width(box) >= 1_px && Height(box) > 1_px)
        run.PushRatio(Pixels(piece.ContourArea()), Width(box) * Height(box));
    else
        run.PushUndefined();
}

// How far the upper right of the lower right piece lies from its bottom right, the dent of the middle stroke, and the
// stroke width of the piece's bottom against its top.
void RuleA2091(CDiffRun& run) {
    const auto lowerRight = run.Extreme(85);
    const auto piece = ContourOf(lowerRight);
    const auto upperRight = piece.ExtremePixel(-85);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width() - 1_px);
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto middle = Between(run.Exit(ray), run.Hit(ray));
    if (middle)
        run.PushRatio(middle.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(OmnifontAndContourDistancesThenWeights);

    const CImageRect box = piece.BoundingRect();
    const CFixedNumber topStroke = run.PenWidthInRect(box.SubRect(0_fx, 0_fx, 1024_fx, 307_fx));
    const CFixedNumber bottomStroke = run.PenWidthInRect(box.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx));
    if (Pixels(piece.ContourHeight()) < run.Height() * 921_fx)
        run.PushRatio(bottomStroke, topStroke);
    else
        run.PushUndefined();
}

// How far the lower right reaches past the bottom left, and in bold how the middle stroke lies between the sides of
// the lower half.
void RuleA2092(CDiffRun& run) {
    const auto bottomLeft = run.Extreme(100);
    const CImageRect lowerHalf = run.BottomHalf();
    const auto lowerRight = run.Extreme(lowerHalf, 10);
    run.PushRatio(DeltaX(lowerRight, bottomLeft), run.Width());
    if (run.IsBold()) {
        const CImageLine ray = run.RayFromLeft(512_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
        if (entry && exit) {
            const auto lowerLeftSide = run.Extreme(lowerHalf, 180);
            const auto lowerRightSide = run.Extreme(lowerHalf, 0);
            run.PushRatio(DeltaX(entry, lowerLeftSide) - DeltaX(lowerRightSide, exit), run.Width());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(Weights);
}

// The heights of two pieces, the dent of the lower left of one piece; a stroke of the top piece with bays on both
// sides is the first reading, except in italic.
void RuleA2093(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowerLeft = run.Extreme(100);
    const bool isOnePiece = top.SameContour(lowerLeft);
    PushPieceHeights(run, top, lowerLeft, isOnePiece);
    PushLowerLeftDent(run, lowerLeft, isOnePiece);
    if (!run.IsItalic()) {
        const CImageLine ray = run.RayFromLeft(256_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        if (entry && top.SameContour(entry) && HasBaysOnBothSides(Between(entry, exit)))
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// The features of the rule before, but only a character in one piece may be settled, whatever piece the upper ray
// meets.
void RuleA2094(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowerLeft = run.Extreme(100);
    const bool isOnePiece = top.SameContour(lowerLeft);
    PushPieceHeights(run, top, lowerLeft, isOnePiece);
    PushLowerLeftDent(run, lowerLeft, isOnePiece);
    if (isOnePiece && !run.IsItalic()) {
        const CImageLine ray = run.RayFromLeft(256_fx);
        if (HasBaysOnBothSides(Between(run.Hit(ray), run.Exit(ray))))
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// The left bay of a low stroke and the dent between it and its lower left. Italic has no score.
void RuleA2095(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CImageLine ray = run.RayFromLeft(716_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(exit, entry);
    if (stroke) {
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Left), run.Width());
        const auto lowerLeft = Between(exit, stroke.ExtremePixel(120));
        if (lowerLeft)
            run.PushRatio(lowerLeft.HullDeviation(Bend::Right), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(RasterDistanceThenWeights);
}

// The notch in the top of a low top piece and how far its bottom lies from the piece's middle; a centred notch in a
// flat top over a narrowing bottom is the first reading.
void RuleA2096(CDiffRun& run) {
    run.PushPair(Weights);
    const auto topPiece = run.ContourAt(-90);
    const auto topSide = Between(topPiece.ExtremePixel(-5), topPiece.ExtremePixel(-175));
    if (!(topSide && BoxHeight(topPiece) < run.Height() * 358_fx)) {
        run.PushUndefined(2);
        return;
    }
    run.PushRatio(topSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    const auto notch = topSide.ConcavityPixel(90, Bend::Right);
    if (!notch) {
        run.PushUndefined();
        return;
    }
    const CFixedNumber offCentre = Abs(DeltaX(notch, topPiece.BoundingRect().Center()));
    run.PushRatio(offCentre, run.PenWidth());
    if (offCentre < 2_px && topSide.ConcavityDepth(-90, Bend::Left) == 0_fx &&
        DeltaX(topPiece.ExtremePixel(85), topPiece.ExtremePixel(95)) < 716_fx * Pixels(topPiece.ContourWidth()))
        return run.FirstWins();
}

// Of two pieces, a top one under a quarter of the height is the first reading; otherwise their heights against each
// other, and the aspect ratio.
void RuleA2097(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto upperPiece = ContourOf(top);
    const auto lowerPiece = ContourOf(bottom);
    if (run.CountContours(2_px) == 2) {
        if (Pixels(upperPiece.ContourHeight()) < run.Height() * 256_fx)
            return run.FirstWins();
        run.PushRatio(Pixels(upperPiece.ContourHeight()) + 1_px, Pixels(lowerPiece.ContourHeight()) + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(WeightsScoreDistances);
}

constexpr CDiffSlot Rows[] = {
    {2088, RuleA2088, 9},
    {2089, RuleA2089, 9},
    {2090, RuleA2090, 5},
    {2091, RuleA2091, 9},
    {2092, RuleA2092, CFeatureCount(5).But(Font::Bold, 6)},
    {2093, RuleA2093, 6},
    {2094, RuleA2094, 6},
    {2095, RuleA2095, CFeatureCount(7).But(Font::Italic, 0)},
    {2096, RuleA2096, 6},
    {2097, RuleA2097, 9},
};
extern constexpr CDiffTable RulesA2088To2097 = Rows;

}  // namespace Draveth::Rules
