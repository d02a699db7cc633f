#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

DiffRule RuleA2399;

// The pieces and the top strip, and a hole in the top quarter of the upper left piece.
void RuleA2414(CDiffRun& run) {
    run.PushPair(WithoutContour(WeightsThenDistances));
    PushTopStrip(run);
    run.PushFlag(run.ContourAt(-100).LargestChildContourInRect(run.Rows(0_fx, 276_fx)).HasContour());
}

// Three pieces are the first reading; the pieces longer than two pixels.
void RuleA2415(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(2_px) == 3)
        return run.FirstWins();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// Whether the upper corners and the bottom lie on three pieces.
void RuleA2416(CDiffRun& run) {
    run.PushFlag(!run.Extreme(-60).SameContour(run.Extreme(-120)) && !run.Extreme(-60).SameContour(run.Extreme(90)) &&
                 !run.Extreme(-120).SameContour(run.Extreme(90)));
    run.PushPair(Weights);
}

// Whether the bottom joins one upper corner only; three pieces are the first reading; for a top piece apart from the
// bottom, its bays and where its left end lies; one piece whose top has a deep bay with both sides rising is the first
// reading too; the pieces longer than a pixel.
void RuleA2417(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushFlag(!upperLeft.SameContour(upperRight) &&
                 (bottom.SameContour(upperLeft) || bottom.SameContour(upperRight)));
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(1_px) == 3)
        return run.FirstWins();

    const CFixedNumber pen = run.PenWidth();
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto left = topPiece.ExtremePixel(175);
        const auto right = topPiece.ExtremePixel(5);
        const auto lower = Between(right, left);
        const auto upper = Between(left, right);
        const CFixedNumber pieceHeight = ContourHeight(topPiece);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (lower && upper)
            run.PushRatio(lower.MaxConcavityDepth(-90) - upper.MaxConcavityDepth(90), pen);
        else
            run.PushUndefined();
        run.PushRatio(DeltaY(topPiece.BoundingRect().Center(), left), pieceHeight);
        if (lower)
            run.PushRatio(lower.MaxConcavityDepth(-90), pieceHeight);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    if (upperRight.SameContour(upperLeft) && bottom.SameContour(upperLeft) &&
        HasDeepBayBetweenRisingSides(Between(upperLeft, upperRight)))
        return run.FirstWins();
    run.PushCount(run.CountContours(1_px));
    run.PushPair(WeightsThenDistances);
}

// A tall hole right of the lower right piece's left third.
void RuleA2418(CDiffRun& run) {
    run.PushPair(Weights);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.Height() * 665_fx);
}

// The height of the right side.
void RuleA2419(CDiffRun& run) {
    run.PushPair(OwnRasterWeights);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide)
        run.PushRatio(BoxHeight(rightSide), run.Height());
    else
        run.PushUndefined();
}

// Three holes in the upper left piece, the height of its upper left hole, and whether the bottom right lies no
// lower than a pen above the bottom.
void RuleA2420(CDiffRun& run) {
    run.PushPair(WithoutRaster(DistancesThenWeights));
    const auto piece = run.ContourAt(-150);
    run.PushFlag(piece.HoleCountAll() == 3);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 665_fx, 512_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    const auto lowRight = run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 1024_fx), 50);
    const auto bottom = run.Extreme(run.Region(0_fx, 0_fx, 768_fx, 1024_fx), 87);
    if (bottom && lowRight)
        run.PushFlag(DeltaY(bottom, lowRight) < run.PenWidth());
    else
        run.PushUndefined();
}

// How far the lower right lies inside the right, and how far the right of the bottom lies inside the left.
void RuleA2421(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto lowRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 70);
    run.PushRatio(run.FromInkRight(lowRight), run.Width());
    const auto bottom = Between(run.Extreme(70), run.Extreme(100));
    if (bottom)
        run.PushRatio(run.FromInkLeft(bottom.ExtremePixel(-70)), run.Width());
    else
        run.PushUndefined();
}

// The bay under the left half.
void RuleA2422(CDiffRun& run) {
    const auto underside = Between(run.Extreme(run.LeftHalf(), 50), run.Extreme(run.LeftHalf(), 120));
    if (underside)
        run.PushRatio(underside.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the right of the bottom lies inside the left, against the height, and how much lower the right top lies
// than the left top.
void RuleA2425(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto bottom = Between(run.Extreme(run.Region(0_fx, 0_fx, 604_fx, 1024_fx), 70), run.Extreme(110));
    if (bottom)
        run.PushRatio(run.FromInkLeft(bottom.ExtremePixel(-70)), run.Height());
    else
        run.PushUndefined();
    const CPlace leftTop = run.Extreme(run.Region(0_fx, 0_fx, 337_fx, 1024_fx), -110);
    const CPlace rightTop = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -90);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {2413, RuleA2399, 9},  {2414, RuleA2414, 11}, {2415, RuleA2415, 5},         {2416, RuleA2416, 5},
    {2417, RuleA2417, 12}, {2418, RuleA2418, 5},  {2419, RuleA2419, 5},         {2420, RuleA2420, 8},
    {2421, RuleA2421, 8},  {2422, RuleA2422, 5},  {2423, DistancesThenWeights}, {2424, DistancesThenWeights},
    {2425, RuleA2425, 8},
};
extern constexpr CDiffTable RulesA2413To2425 = Rows;

}  // namespace Draveth::Rules
