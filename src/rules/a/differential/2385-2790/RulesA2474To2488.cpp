#include "rules/kit/DiffRun.h"
#include "rules/shared/CornersAndEnds.h"

namespace Draveth::Rules {

// How the upper and the lower right corners lie against the right ends of the top and the bottom.
void RuleA2475(CDiffRun& run) {
    PushCornerAgainstEnd(run, SideOfEnds::Right, EndOfImage::Top);
    PushCornerAgainstEnd(run, SideOfEnds::Right, EndOfImage::Bottom);
    run.PushPair(Weights);
}

// For an upper hole: where its lower right lies against the middle, the bay left and above its middle, where it
// begins against the upper left and how the upper sides lie against the lower; and where the upper left lies.
void RuleA2476(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CFixedNumber pen = run.PenWidth();
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 716_fx));
    if (hole && (ContourHeight(hole) > 1_px || ContourWidth(hole) > 1_px)) {
        run.PushRatio(DeltaX(hole.ExtremePixel(77), run.Center()), run.Width());
        const CImagePoint middle = hole.BoundingRect().Center();
        const auto stroke = Between(run.Exit(middle, 180), run.Exit(middle, -90));
        if (stroke)
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), Max(563_fx * pen, 1_px));
        else
            run.PushUndefined();
        const CImageRect rightPart = run.Region(665_fx, 0_fx, 1024_fx, 1024_fx);
        const CImageRect leftPart = run.Region(0_fx, 0_fx, 440_fx, 1024_fx);
        const auto lowRight = run.Extreme(rightPart, 70);
        const auto lowLeft = run.Extreme(leftPart, 100);
        const auto highRight = run.Extreme(rightPart, -70);
        const auto highLeft = run.Extreme(leftPart, -100);
        run.PushRatio(Pixels(hole.BoundingRect().left - CPlace(highLeft).X()), pen);
        run.PushRatio(DeltaX(highRight, highLeft), Max(DeltaX(lowRight, lowLeft), 1_px));
    } else {
        run.PushUndefined(4);
    }
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-100)), pen);
}

// How far the lower right lies inside the right.
void RuleA2478(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// How the upper left lies against the left end of the top.
void RuleA2479(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -175);
    const CFixedNumber height = run.Height() - 1_px;
    run.PushRatio(DeltaY(topLeft, upperLeft), height);
    run.PushRatio(DeltaX(upperLeft, topLeft), height);
    run.PushPair(DistancesThenWeights);
}

// How the tops of the halves lie against the ends of the top, in pens, and whether the middle is ink.
void RuleA2480(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    const auto upperLeft = run.Extreme(-170);
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushRatio(DeltaY(topRight, rightTop), pen);
    run.PushRatio(DeltaX(topRight, rightTop), pen);
    run.PushFlag(run.IsBlackAt(run.ImageRect().PointAtFraction(512_fx, 512_fx)));
    run.PushPair(Weights);
}

// The tip of the upper right side.
void RuleA2481(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 440_fx), 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The letter height, and how the upper right lies against the right end of the top.
void RuleA2482(CDiffRun& run) {
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    PushCornerAgainstEnd(run, SideOfEnds::Right, EndOfImage::Top);
    run.PushPair(Weights);
}

// How far the bottom begins below the top of a tall upper right piece.
void RuleA2483(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto piece = run.ContourAt(-30);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    const CFixedNumber pieceHeight = ContourHeight(piece);
    if (bottom && pieceHeight > 665_fx * run.Height())
        run.PushRatio(Pixels(bottom.BoundingRect().top - piece.BoundingRect().top), pieceHeight);
    else
        run.PushUndefined();
}

// How the upper corners lie, and the bay between them.
void RuleA2485(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const CFixedNumber height = run.Height() - 1_px;
    run.PushRatio(DeltaY(upperLeft, upperRight), height);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), height);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The holes of the lowest piece.
void RuleA2486(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontDistance, ContourDistance});
    run.PushCount(run.ContourAt(90).HoleCount(3072_fx));
}

// The bay of the right side across the width.
void RuleA2487(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The letter height, and how the upper left lies against the left end of the top.
void RuleA2488(CDiffRun& run) {
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    PushCornerAgainstEnd(run, SideOfEnds::Left, EndOfImage::Top);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2474, Weights},      {2475, RuleA2475, 8}, {2476, RuleA2476, 12},        {2477, Weights},
    {2478, RuleA2478, 8}, {2479, RuleA2479, 9}, {2480, RuleA2480, 9},         {2481, RuleA2481, 7},
    {2482, RuleA2482, 7}, {2483, RuleA2483, 7}, {2484, WeightsThenDistances}, {2485, RuleA2485, 6},
    {2486, RuleA2486, 4}, {2487, RuleA2487, 7}, {2488, RuleA2488, 7},
};
extern constexpr CDiffTable RulesA2474To2488 = Rows;

}  // namespace Draveth::Rules
