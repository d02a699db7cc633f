#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far the lowest pixel of the bottom right keeps from the right, in widths; undefined where there is none.
void PushLowRightMargin(CDiffRun& run) {
    const auto lowRight = run.Extreme(run.Region(440_fx, 768_fx, 1024_fx, 1024_fx), 85);
    if (!lowRight)
        run.PushUndefined();
    else
        run.PushRatio(run.FromInkRight(lowRight), run.Width());
}

}  // namespace

// Whether two low right tops lie on one piece, how far the lower right of a low right piece keeps from the right, and
// the bay of the upper left stroke between the left top and a ray from the left.
void RuleA3464(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftTop = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto leftPiece = ContourOf(leftTop);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto rightPiece = ContourOf(rightTop);
    if (ContourHeight(rightPiece) >= run.Height() * 307_fx || ContourHeight(leftPiece) >= run.Height() * 307_fx)
        run.PushUndefined();
    else
        run.PushFlag(leftTop.SameContour(rightTop));
    if (ContourHeight(rightPiece) >= run.Height() * 337_fx)
        run.PushUndefined();
    else
        run.PushRatio(run.FromInkRight(rightPiece.ExtremePixel(70)), run.Width());
    const auto exit = run.ExitFromLeft(194_fx);
    const auto stroke = Between(run.Extreme(-150), exit);
    const CImageRect rect = run.ImageRect();
    if (stroke && Pixels(stroke.BoundingRect().right - (rect.left + 1)) < run.Width() * 440_fx)
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// Whether the upper right and the right top lie on one low piece, and how far the lower right and the right top keep
// from the right.
void RuleA3465(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -150);
    const auto rightTop = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto upperPiece = ContourOf(upperRight);
    const auto rightPiece = ContourOf(rightTop);
    if (ContourHeight(upperPiece) >= run.Height() * 307_fx)
        run.PushUndefined();
    else
        run.PushFlag(upperPiece.SameContour(rightPiece));
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    run.PushRatio(run.FromInkRight(rightTop), run.Width());
}

// The bay of a narrow upper left stroke between two rays from the left, and how far in the left top stands.
void RuleA3466(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto entry = run.HitFromLeft(174_fx);
    const auto exit = run.Exit(run.ImageRect().LeftSide().PointAt(102_fx), 30);
    const auto stroke = Between(entry, exit);
    if (stroke && Width(stroke.BoundingRect()) < run.Width() * 512_fx)
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 378_fx, 1024_fx), -95);
    run.PushRatio(FromLeft(run.ImageRect(), leftTop), run.Width());
}

// The bays on both sides of a narrow stroke that a low ray from the left crosses, where the lower left of a small
// right top piece lies, and how far the right top keeps from the right.
void RuleA3467(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CImageLine lowRay = run.RayFromLeft(768_fx);
    const auto entry = run.Hit(lowRay);
    const auto exit = run.Exit(lowRay);
    const auto stroke = Between(exit, entry);
    if (stroke && Width(stroke.BoundingRect()) < run.Width() * 512_fx) {
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) >= run.Height() * 440_fx || ContourWidth(piece) >= run.Width() * 512_fx)
        run.PushUndefined();
    else
        run.PushRatio(FromTop(piece.BoundingRect(), piece.ExtremePixel(150)), run.Height());
    run.PushRatio(run.FromInkRight(rightTop), run.Width());
}

// How far the bottom right keeps from the right, the bays of the left strokes between rays from the left, how far the
// low right keeps from the bottom, and the bay between the lower right and the bottom right.
void RuleA3468(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    PushLowRightMargin(run);
    const auto entry = run.HitFromLeft(215_fx);
    const auto lowExit = run.ExitFromLeft(440_fx);
    const auto stroke = Between(entry, lowExit);
    if (stroke && Width(stroke.BoundingRect()) < run.Width() * 563_fx && stroke.ConcavityDepth(180, Bend::Left) > 1_px)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto highExit = run.Exit(run.ImageRect().LeftSide().PointAt(256_fx), 10);
    const auto upperStroke = Between(entry, highExit);
    if (upperStroke && Width(upperStroke.BoundingRect()) < run.Width() * 563_fx)
        run.PushRatio(upperStroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowRight = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), 10);
    run.PushRatio(run.FromInkBottom(lowRight), run.Height());
    const auto lowerRight = run.Extreme(50);
    const auto bottomLeft = run.Extreme(run.Region(481_fx, 716_fx, 1024_fx, 1024_fx), 150);
    const auto bottom = Between(lowerRight, bottomLeft);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) < 2 * run.PenWidth())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the bottom right keeps from the right, the height and bottom bay of a small right top piece, the bay of a
// narrow left stroke, and where the right top stands against a large hole.
void RuleA3469(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    PushLowRightMargin(run);
    const auto piece = ContourOf(run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -70));
    if (ContourWidth(piece) >= run.Width() * 665_fx || ContourHeight(piece) >= run.Height() * 358_fx) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber height = Max(ContourHeight(piece), 1_px);
        run.PushRatio(FromBottom(piece.BoundingRect(), piece.ExtremePixel(-170)), height);
        const auto lowerLeft = piece.ExtremePixel(155);
        const auto lowerRight = piece.ExtremePixel(35);
        if (const auto bottom = Between(lowerRight, lowerLeft))
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    }
    const CImageLine ray = run.RayFromLeft(215_fx);
    const auto stroke = Between(run.Hit(ray), run.Exit(ray));
    if (stroke && Width(stroke.BoundingRect()) < run.Width() * 563_fx)
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole =
        ContourOf(run.Extreme(70)).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    if (hole) {
        const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -85);
        run.PushRatio(DeltaX(rightTop, hole.BoundingRect().Center()), 1_px);
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {3464, RuleA3464, 8}, {3465, RuleA3465, 8},  {3466, RuleA3466, 7},
    {3467, RuleA3467, 9}, {3468, RuleA3468, 10}, {3469, RuleA3469, 10},
};

extern constexpr CDiffTable RulesA3464To3469 = Rows;

}  // namespace Draveth::Rules
