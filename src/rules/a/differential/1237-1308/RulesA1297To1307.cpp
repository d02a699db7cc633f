#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// A bay in the lower left in pens, between the stroke that a ray from the left meets low down and the one that a ray
// along the bottom meets. ImageRect() keeps a white row below the ink, where that ray would never meet anything, so it
// runs along the last row of ink.
void RuleA1297(CDiffRun& run) {
    const auto lowLeft = run.HitFromLeft(768_fx);
    const CImagePoint alongBottom = run.ImageRect().BottomSide().PointAt(256_fx);
    const auto bottomLeft = run.Hit(CImagePoint::Make(alongBottom.x, alongBottom.y - 1), 0);
    run.PushNumber(ConcavityRatio(Between(bottomLeft, lowLeft), 180, run.PenWidth()));
    run.PushPair(Weights);
}

// How far the lower left and the lower right lie inside the sides.
void RuleA1298(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// The width of the first stroke on the middle row, and in pens the bays of the left and the right side between rays
// at 307/1024 and 716/1024 of the height.
void RuleA1299(CDiffRun& run) {
    const CImageLine middle = run.RayFromLeft(512_fx);
    const auto strokeIn = run.Hit(middle);
    const auto strokeOut = run.Exit(middle);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (strokeIn && strokeOut)
        run.PushRatio(DeltaX(strokeOut, strokeIn), run.Width());
    else
        run.PushUndefined();
    const auto leftSide = Between(run.HitFromLeft(716_fx), run.HitFromLeft(307_fx));
    run.PushNumber(ConcavityRatio(leftSide, 0, run.PenWidth()));
    const auto rightSide = Between(run.HitFromRight(307_fx), run.HitFromRight(716_fx));
    run.PushNumber(ConcavityRatio(rightSide, 180, run.PenWidth()));
    run.PushPair(ScoreDistancesWeights);
}

// The slants of the lower left and of the upper right corner.
void RuleA1300(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(bottomLeft, leftBottom), run.Height());
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width());
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height());
    run.PushRatio(DeltaX(topRight, rightTop), run.Width());
    run.PushPair(Weights);
}

// How much lower the upper right lies than the upper left.
void RuleA1301(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(upperRight, upperLeft), run.Height() + 1_px);
    run.PushPair(Weights);
}

// The strokes that a ray low across meets, the holes of a tall bottom piece, and the aspect ratio.
void RuleA1302(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(768_fx)));
    run.PushHolesIfTall(run.ContourAt(90), 716_fx, 3072_fx);
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

/// Where neither the top nor the bottom runs along one piece, the tips of the sides of the pieces; else how much
/// deeper the top bay is than the bottom one. Then the slant of the upper right corner and the distances and weights.
/// Tips shallower than the pen width or three pixels, whichever is more, say nothing: then the answer is true.
bool DeclinesOnShallowTipsOrMeasures(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    const auto top = Between(upperLeft, run.Extreme(-45));
    const auto bottom = Between(lowerRight, run.Extreme(135));
    if (!top && !bottom) {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(lowerRight);
        const auto leftRight = Between(leftPiece.ExtremePixel(-60), leftPiece.ExtremePixel(60));
        const auto rightLeft = Between(rightPiece.ExtremePixel(120), rightPiece.ExtremePixel(-120));
        if (leftRight && rightLeft) {
            const CFixedNumber tips = leftRight.MaxConcavityDepth(0) + rightLeft.MaxConcavityDepth(180);
            if (tips < Max(run.PenWidth(), 3072_fx))
                return run.NoScore(), true;
            run.PushRatio(tips, run.Width());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    if (top && bottom)
        run.PushRatio(top.MaxConcavityDepth(90) - bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height());
    run.PushRatio(DeltaX(topRight, rightTop), run.Width());
    run.PushPair(DistancesThenWeights);
    return false;
}

// The tips of the pieces or the bays of the top and bottom, the slant of the upper right corner, and a bay in pens
// from the upper left to the right of the upper half.
void RuleA1303(CDiffRun& run) {
    if (DeclinesOnShallowTipsOrMeasures(run))
        return;
    const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), 70);
    run.PushNumber(BayRatio(Between(run.Extreme(-110), upperRight), 180, run.PenWidth()));
}

// A bay in the left side, between the lower and the upper left.
void RuleA1304(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(Between(run.Extreme(130), run.Extreme(-130)), 90, run.Width()));
}

// How many strokes a ray high across meets.
void RuleA1307(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.RayCrossings(run.RayFromLeft(215_fx)));
}

constexpr CDiffSlot Rows[] = {
    {1297, RuleA1297, 5},         {1298, RuleA1298, 6},  {1299, RuleA1299, 10}, {1300, RuleA1300, 8},
    {1301, RuleA1301, 5},         {1302, RuleA1302, 10}, {1303, RuleA1303, 12}, {1304, RuleA1304, 8},
    {1305, DistancesThenWeights}, {1306, Weights},  // the rule of slot 1224 too
    {1307, RuleA1307, 8},
};

extern constexpr CDiffTable RulesA1297To1307 = Rows;

}  // namespace Draveth::Rules
