#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

DiffRule RuleA3727;

// How many deep bays the left side has, and where the top lies across the width.
void RuleA3748(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushCount(leftSide.ConcavityCount(0, 2_px, Bend::Left));
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-100)), run.Width());
}

// How the upper half's upper left lies against the left half's top, and how far below that top the left half's upper
// right lies: far below on one piece with the left half's bottom is the second reading, level with a deep bay from
// above between them the first.
void RuleA3749(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 90);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftUpperRight = run.Extreme(run.LeftHalf(), -30);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    if (leftBottom.SameContour(leftTop) && DeltaY(leftUpperRight, leftTop) > 1536_fx * run.PenWidth())
        return run.SecondWins();
    run.PushRatio(DeltaY(leftUpperRight, leftTop), run.PenWidth());
    if (leftUpperRight.Y() == leftTop.Y()) {
        const auto top = Between(leftTop, leftUpperRight);
        if (top && top.MaxConcavityDepth(90) > run.PenWidth())
            return run.FirstWins();
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece lower than the height's greater part, where its bottom lies across it.
void RuleA3751(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour piece = run.ContourAt(-90);
    if (ContourHeight(piece) < 563_fx * run.Height()) {
        const auto bottom = piece.ExtremePixel(95);
        run.PushRatio(FromLeft(piece.BoundingRect(), bottom), Max(ContourWidth(piece), 1_px));
    } else {
        run.PushUndefined();
    }
}

/// How far the left part's top lies right of where a low ray leaves a stroke in the left half, a pen or more being the
/// second reading but in italic type; and for a tall leftmost piece apart from the rightmost, how far its top lies
/// right of its bottom. True when it has settled the pair.
bool SettleOrPushLowStrokeAndLeftPiece(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 409_fx, 1024_fx), -80);
    const auto lowOut = run.Exit(run.PointAt(0_fx, 768_fx), 0);
    if (lowOut && lowOut.X() < run.ImageRect().Center().x) {
        if (!run.IsItalic() && DeltaX(leftTop, lowOut) >= run.PenWidth()) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(DeltaX(leftTop, lowOut), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (!leftmost.SameContour(rightmost)) {
        const CConnectedContour piece = ContourOf(leftmost);
        if (ContourHeight(piece) > 512_fx * run.Height() && ContourWidth(piece) > 1_px)
            run.PushRatio(DeltaX(piece.ExtremePixel(-85), piece.ExtremePixel(85)), ContourWidth(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    return false;
}

// How far the left part's top lies right of where a low ray leaves a stroke in the left half, a pen or more being the
// second reading but in italic type; for a tall leftmost piece apart from the rightmost, how far its top lies right
// of its bottom; and the bays from the right below the upper left and the top.
void RuleA3752(CDiffRun& run) {
    if (SettleOrPushLowStrokeAndLeftPiece(run))
        return;
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto highOut = run.Exit(run.PointAt(0_fx, 256_fx), 0);
    if (const auto upperLeft = Between(run.Extreme(-170), highOut))
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto middleOut = run.Exit(run.PointAt(0_fx, 512_fx), 0);
    const auto leftSide = Between(run.Extreme(-100), middleOut);
    if (leftSide && BoxWidth(leftSide) < 512_fx * run.Width())
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the right part's top is one piece, and for a low one its aspect and the bay from below across its top.
void RuleA3753(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topLeft = run.Extreme(run.Region(460_fx, 0_fx, 1024_fx, 1024_fx), -130);
    const auto topRight = run.Extreme(run.Region(460_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const CConnectedContour piece = ContourOf(topLeft);
    run.PushFlag(topLeft.SameContour(topRight));
    // Never false: a piece's width counts its columns of pixels, at least one.
    if (topLeft.SameContour(topRight) && ContourHeight(piece) < 512_fx * run.Height() && piece.ContourWidth() > 0) {
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
        if (const auto top = Between(piece.ExtremePixel(-100), piece.ExtremePixel(-80)))
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// Whether the right part's upper right and the lower right lie on one piece.
void RuleA3754(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(run.Extreme(run.Region(409_fx, 0_fx, 1024_fx, 1024_fx), -70).SameContour(run.Extreme(70)));
}

// How far the left half's top lies from the upper half's upper left, with low marks at the tops, and how many pieces
// there are.
void RuleA3755(CDiffRun& run) {
    if (SettleOrPushTopMarks(run))
        return;
    run.PushCount(run.CountContours(3_px));
    run.PushPair(DistancesThenWeights);
}

// Whether a stretch runs from the upper part's lower left to the left part's top; its bay from the left, and where a
// deep bay from the right lies with the slanting bay; and how far a low upper right piece lies from its box's lower
// left corner.
void RuleA3757(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide =
        Between(run.Extreme(run.Rows(0_fx, 563_fx), 150), run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -130));
    run.PushFlag(static_cast<bool>(leftSide));
    if (leftSide) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
        const auto bayBottom = leftSide.ConcavityPixel(180, Bend::Right);
        if (bayBottom && leftSide.ConcavityDepth(180, Bend::Right) > 2_px) {
            run.PushFlag(FromTop(run.ImageRect(), bayBottom) > 614_fx * run.Height());
            run.PushRatio(leftSide.ConcavityDepth(-15, Bend::Left), 1_px);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    const CConnectedContour piece = run.ContourAt(-70);
    if (ContourHeight(piece) < 512_fx * run.Height())
        run.PushRatio(piece.DistanceToPoint(piece.BoundingRect().BottomLeft()), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the lower left piece's bottom in the left part lies across the width.
void RuleA3758(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(150);
    const auto bottom = piece.ExtremePixelInRect(100, run.Region(0_fx, 0_fx, 563_fx, 1024_fx));
    if (bottom)
        run.PushRatio(FromLeft(run.ImageRect(), bottom), run.Width());
    else
        run.PushUndefined();
}

// How many bays the left side has.
void RuleA3759(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushCount(leftSide.ConcavityCount(0, 1_px, Bend::Left));
    else
        run.PushUndefined();
}

// The dents of a bottom piece apart from the top.
void RuleA3760(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom))
        run.PushRatio(ContourOf(bottom).HullDeviation(NoThreshold), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// For a top piece lower than half the height, how high its left end lies above its box's bottom, and its aspect.
void RuleA3761(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-90);
    const CImageRect box = piece.BoundingRect();
    const auto leftEnd = piece.ExtremePixel(175);
    const CFixedNumber height = Max(Height(box), 1_px);
    if (ContourHeight(piece) < 512_fx * run.Height()) {
        run.PushRatio(FromBottom(box, leftEnd), height);
        run.PushRatio(ContourWidth(piece), height);
    } else {
        run.PushUndefined(2);
    }
}

// The top piece's height against the bottom piece's when they lie apart.
void RuleA3762(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom))
        run.PushRatio(ContourHeight(ContourOf(top)) + 1_px, ContourHeight(ContourOf(bottom)) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For a top piece lower than half the height, how far it lies from its box's corners, its height and where it begins
// across the width; and for a stroke crossed by a ray below the middle, starting a pen below the top with a shallow
// bay from the left, whether it has a deep bay from above.
void RuleA3763(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-90);
    const CImageRect box = piece.BoundingRect();
    const CFixedNumber width = Max(ContourWidth(piece), 1_px);
    if (ContourHeight(piece) < 512_fx * run.Height()) {
        run.PushRatio(piece.DistanceToPoint(box.BottomRight()), width);
        run.PushRatio(piece.DistanceToPoint(box.TopLeft()), width);
        run.PushRatio(ContourHeight(piece), run.Height());
        run.PushRatio(Pixels(box.left - run.ImageRect().left), run.Width());
    } else {
        run.PushUndefined(4);
    }
    const auto strokeIn = run.Hit(run.PointAt(0_fx, 563_fx), 0);
    const auto strokeOut = run.Exit(run.PointAt(0_fx, 563_fx), 0);
    const auto stroke = Between(strokeIn, strokeOut);
    if (stroke && run.FromInkTop(stroke.ExtremePixel(-90)) > run.PenWidth() &&
        stroke.ConcavityDepth(180, Bend::Right) < 307_fx * run.PenWidth())
        run.PushFlag(stroke.ConcavityDepth(90, Bend::Right) > 512_fx * run.PenWidth());
    else
        run.PushUndefined();
}

// The concavity from above across the top in its height; for a lower left piece apart from the left half's top, the
// dents of its left side and how far its top's right lies right of its left.
void RuleA3764(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(100);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    if (const auto top = Between(leftTop, rightTop))
        run.PushRatio(top.MaxConcavityDepth(90), BoxHeight(top) + 1_px);
    else
        run.PushUndefined();
    if (!leftTop.SameContour(lowerLeft)) {
        const CConnectedContour piece = ContourOf(lowerLeft);
        const auto upperLeft = piece.ExtremePixel(-130);
        const auto upperRight = piece.ExtremePixel(-50);
        if (const auto leftSide = Between(lowerLeft, upperLeft))
            run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), run.Width());
        else
            run.PushUndefined();
        run.PushRatio(DeltaX(upperRight, upperLeft), ContourWidth(piece) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the top sinks from its chord in its height, and for a tall lower left piece apart from the left half's top,
// how wide its top is.
void RuleA3765(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(100);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    if (const auto top = Between(leftTop, rightTop))
        run.PushRatio(top.ChordDeviationPos(), BoxHeight(top) + 1_px);
    else
        run.PushUndefined();
    if (!leftTop.SameContour(lowerLeft) && ContourHeight(ContourOf(lowerLeft)) > 512_fx * run.Height()) {
        const CConnectedContour piece = ContourOf(lowerLeft);
        run.PushRatio(DeltaX(piece.ExtremePixel(-60), piece.ExtremePixel(-120)), ContourWidth(piece) + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3748, RuleA3748, 7},         {3749, RuleA3749, 10}, {3750, RuleA3727, 8}, {3751, RuleA3751, 6},
    {3752, RuleA3752, 9},         {3753, RuleA3753, 8},  {3754, RuleA3754, 6}, {3755, RuleA3755, 13},
    {3756, DistancesThenWeights}, {3757, RuleA3757, 12}, {3758, RuleA3758, 8}, {3759, RuleA3759, 8},
    {3760, RuleA3760, 8},         {3761, RuleA3761, 9},  {3762, RuleA3762, 5}, {3763, RuleA3763, 12},
    {3764, RuleA3764, 10},        {3765, RuleA3765, 9},
};

extern constexpr CDiffTable RulesA3748To3765 = Rows;

}  // namespace Draveth::Rules
