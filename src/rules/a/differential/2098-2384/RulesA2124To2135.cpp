#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far above the base line the bottom of a bay of the stroke lies, in pens; undefined without a bay.
void PushBayAboveBase(CDiffRun& run, const CSingleContourPart& stroke, int direction) {
    if (stroke.ConcavityDepth(direction, Bend::Left) > 0_fx)
        run.PushRatio(Pixels(run.BaseRow() - stroke.ConcavityPixel(direction, Bend::Left).Point().Y()), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace

// A tall body with a small piece below it and below the line is the second reading; else how low the bottom lies
// and, for one piece, the height of the bays on the middle stroke of the left side.
void RuleA2124(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto body = ContourOf(top);
        const auto tail = ContourOf(bottom);
        if (Pixels(body.ContourHeight()) > run.Height() * 614_fx &&
            Pixels(tail.ContourHeight()) < run.Height() * 307_fx && tail.ContourHeight() > 2) {
            const int tailTop = tail.ExtremePixel(-90).Point().Y();
            if (tailTop > run.BaseRow() && tailTop > body.ExtremePixel(90).Point().Y())
                return run.SecondWins();
        }
    }
    run.PushRatio(Pixels(bottom.Point().Y() - run.BaseRow()), run.LetterHeight());
    if (top.SameContour(bottom)) {
        const CImageLine ray = run.RayFromLeft(614_fx);
        const auto stroke = Between(run.Exit(ray), run.Hit(ray));
        if (stroke) {
            PushBayAboveBase(run, stroke, 0);
            PushBayAboveBase(run, stroke, 180);
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left),
                          run.Width() - 1_px);
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsThenDistancesWithoutRaster);
}

// The pieces longer than most of the width, where the upper right, the top and the upper left lie across the width,
// the width in pens and whether the bottom left lies right of the left third.
void RuleA2125(CDiffRun& run) {
    const CImageRect upperHalf = run.TopHalf();
    run.PushPair(EachWeight + Distances);
    run.PushCount(run.CountContours(run.Width() * 716_fx));
    run.PushRatio(run.FromInkRight(run.Extreme(upperHalf, 50)), run.Width());
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-95)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-50)), run.Width());
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushFlag(run.FromInkLeft(run.Extreme(100)) > run.Width() * 307_fx);
}

// The concavities of the right side from a low left entry to a high right exit, and of the left side the other way
// round.
void RuleA2126(CDiffRun& run) {
    const CImagePoint rightPoint = run.ImageRect().RightSide().PointAt(307_fx);
    const CImagePoint leftPoint = run.ImageRect().LeftSide().PointAt(819_fx);
    const auto rightSide = Between(run.Hit(leftPoint, 0), run.Exit(rightPoint, 180));
    const auto leftSide = Between(run.Hit(rightPoint, 180), run.Exit(leftPoint, 0));
    if (rightSide && leftSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
        run.PushRatio(rightSide.MaxConcavityDepth(180) + leftSide.MaxConcavityDepth(0), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(RasterFirstThenWeights);
}

// For a character in one piece, the tip and the bays of the side from a slanted ray to the upper right; and how far
// the upper left piece keeps from the corner.
void RuleA2127(CDiffRun& run) {
    const CImagePoint leftPoint = run.ImageRect().LeftSide().PointAt(716_fx);
    const auto side = Between(run.Hit(leftPoint, -45), run.Extreme(-45));
    run.PushPair(DistancesThenEachWeight);
    if (side && run.CountContours(3_px) == 1) {
        run.PushRatio(side.ConcavityDepth(90, Bend::Right), run.PenWidth());
        run.PushRatio(side.ConcavityDepth(95, Bend::Left), run.PenWidth());
        run.PushRatio(side.ConcavityDepth(5, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    const auto upperLeftPiece = ContourOf(run.Extreme(-135));
    run.PushRatio(upperLeftPiece.DistanceToPoint(run.ImageRect().TopLeft()), run.PenWidth());
}

// The strokes that rays from the left cross at the middle and a little lower, and the bay facing down on the upper
// right.
void RuleA2129(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageLine middleRay = run.RayFromLeft(512_fx);
    const CImageLine lowerRay = run.RayFromLeft(614_fx);
    const CImageRect rightPart = CImageRect::FromPoints(rect.TopSide().PointAt(337_fx), rect.BottomRight());
    const auto upperLeft = run.Extreme(rightPart, -120);
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    const auto top = Between(upperLeft, upperRight);
    run.PushCount(run.RayCrossings(middleRay));
    run.PushCount(run.RayCrossings(lowerRay));
    run.PushNumber(ConcavityRatio(top, 90, run.PenWidth()));
    run.PushPair(Weights);
}

// How far inside its sides the top's ends lie, and the bay facing right on the left side.
void RuleA2130(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    run.PushNumber(BayRatio(leftSide, 0, run.Width()));
}

// Three wide pieces apart are the second reading; for a character whose upper right and left are one piece, whether
// a ray from the right passes into a hole and how tall the ink is above and below its middle.
void RuleA2132(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    const auto right = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(right) && !upperRight.SameContour(left) && !right.SameContour(left)) {
        const auto upperPiece = ContourOf(upperRight);
        const auto rightPiece = ContourOf(right);
        if (Pixels(upperPiece.ContourWidth()) > 2 * run.PenWidth() &&
            Pixels(upperPiece.ContourHeight()) > 2 * run.PenWidth() &&
            Pixels(rightPiece.ContourWidth()) > 2 * run.PenWidth() &&
            Pixels(upperPiece.ContourWidth()) < run.Width() * 512_fx &&
            Pixels(rightPiece.ContourWidth()) < run.Width() * 512_fx)
            return run.SecondWins();
    }
    if (upperRight.SameContour(left)) {
        const CImageLine ray = run.RayFromRight(460_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
        if (entry && exit) {
            run.PushFlag(!entry.SameContour(exit));
            const CImagePoint middle = Segment(entry, exit).PointAt(512_fx);
            const auto below = run.Exit(middle, 90);
            const auto above = run.Exit(middle, -90);
            // Never false: both rays start inside the stroke that the ray from the right crossed, and the frame keeps
            // paper all round the ink.
            if (below && above)
                run.PushRatio(DeltaY(below, above), run.Height());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// A deep bay in the top against a shallow one in the bottom settles the pair, either way; else both depths, and for a
// shallow top the concavity and the inset of the upper right side.
void RuleA2134(CDiffRun& run) {
    const auto top = Between(run.Extreme(-135), run.Extreme(-40));
    const auto bottom = Between(run.Extreme(40), run.Extreme(135));
    if (top && bottom) {
        if (top.MaxConcavityDepth(90) > run.Height() * 512_fx && bottom.MaxConcavityDepth(-90) < run.Height() * 256_fx)
            return run.SecondWins();
        if (bottom.MaxConcavityDepth(-90) > run.Height() * 512_fx && top.MaxConcavityDepth(90) < run.Height() * 256_fx)
            return run.FirstWins();
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    } else {
        run.PushUndefined(2);
    }
    if (top && top.MaxConcavityDepth(90) < 1536_fx * run.PenWidth()) {
        const auto rightEntry = run.HitFromRight(307_fx);
        const auto topEntry = run.HitFromTop(768_fx);
        const auto upperRight = Between(topEntry, rightEntry);
        if (upperRight) {
            run.PushRatio(upperRight.MaxConcavityDepth(0), run.PenWidth());
            const auto corner = upperRight.ExtremePixel(-65);
            run.PushRatio(FromRight(upperRight.BoundingRect(), corner), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far inside the right side the top's right lies.
void RuleA2135(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2124, RuleA2124, 9},
    {2125, RuleA2125, 16},
    {2126, RuleA2126, 10},
    {2127, RuleA2127, 14},
    {2128, DistancesThenWeightsWithoutContour},
    {2129, RuleA2129, 7},
    {2130, RuleA2130, 10},
    {2131, DistancesThenWeights},
    {2132, RuleA2132, 6},
    {2133, Weights},
    {2134, RuleA2134, 8},
    {2135, RuleA2135, 5},
};
extern constexpr CDiffTable RulesA2124To2135 = Rows;

}  // namespace Draveth::Rules
