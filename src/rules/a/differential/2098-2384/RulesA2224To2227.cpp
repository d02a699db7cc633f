#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The upper left corner against the top of the left side, the bays of the left side and where they lie, and the bays
// of the stroke that a ray from the left meets.
void RuleA2224(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto corner = run.Extreme(rect.TopHalf(), -170);
    const auto upperLeft = run.Extreme(-120);
    const auto lowerRight = run.Extreme(rect.BottomHalf(), 60);
    const auto leftSide = Between(upperLeft, lowerRight);
    const CImagePoint centre = run.Center();
    const auto lowerTop = run.Extreme(run.Rows(307_fx, 1024_fx), -100);
    const auto upperBottom = run.Extreme(run.Rows(0_fx, 716_fx), 100);
    const auto middle = Between(upperBottom, lowerTop);
    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(exit, entry);
    run.PushRatio(DeltaY(corner, upperLeft), pen);
    run.PushRatio(DeltaX(upperLeft, corner), pen);
    if (leftSide) {
        const auto bay = leftSide.ConcavityPixel(0, Bend::Right);
        if (bay)
            run.PushRatio(DeltaY(centre, bay), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (middle) {
        run.PushRatio(middle.ConcavityDepth(0, Bend::Left), pen);
        run.PushRatio(middle.ConcavityDepth(180, Bend::Right), pen);
        if (!run.IsItalic()) {
            run.PushRatio(Pixels(middle.MaxConcavityOpening(0)), run.Height());
            run.PushRatio(Pixels(middle.MaxConcavityOpening(180)), run.Height());
        }
    } else {
        run.PushUndefined(run.IsItalic() ? 2 : 4);
    }
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit && stroke && entry.SameContour(lowerRight))
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the top and the lower left lie on different pieces, the lower left's corner and the right bay of the left
// side; the top not right of the lower left of one piece is the first reading, except in italic.
void RuleA2225(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(rect.BottomHalf(), 120);
    const auto lowerLeftSide = run.Extreme(rect.BottomHalf(), 170);
    const auto upperLeftSide = run.Extreme(rect.TopHalf(), -170);
    const auto leftSide = Between(lowerLeftSide, upperLeftSide);
    run.PushFlag(!lowerLeft.SameContour(top));
    run.PushRatio(DeltaY(lowerLeft, lowerLeftSide), run.Width());
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    if (!run.IsItalic() && lowerLeft.SameContour(top) && DeltaX(top, lowerLeft) <= 0_fx)
        return run.FirstWins();
    run.PushRatio(DeltaX(top, lowerLeft), run.Width());
    run.PushPair(Weights);
}

// How far the lower left lies left of the lower top, and where the upper right corner lies from the top of the right
// half.
void RuleA2226(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto lowerLeft = run.Extreme(rect.BottomHalf(), 135);
    const auto lowerTop = run.Extreme(rect.BottomHalf(), -100);
    const auto rightTop = run.Extreme(rect.RightHalf(), -80);
    const auto corner = run.Extreme(rect.TopHalf(), -10);
    run.PushRatio(DeltaX(lowerTop, lowerLeft), pen);
    run.PushRatio(DeltaX(corner, rightTop), pen);
    run.PushRatio(DeltaY(corner, rightTop), pen);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2224, RuleA2224, CFeatureCount(12).But(Font::Italic, 10)},
    {2225, RuleA2225, 8},
    {2226, RuleA2226, 7},
    {2227, Weights},
};
extern constexpr CDiffTable RulesA2224To2227 = Rows;

}  // namespace Draveth::Rules
