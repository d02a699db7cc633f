#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleB1724;
DiffRule RuleB1725;

namespace {

/// How far below the top of a piece's box the bottom of a bay in one of its stretches lies, in the box's height.
void PushBayBelowTopOfPiece(CDiffRun& run, const CConnectedContour& piece, const CSingleContourPart& stretch,
                            int direction) {
    const auto bay = stretch ? stretch.ConcavityPixel(direction, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(FromTop(piece.BoundingRect(), bay), BoxHeight(piece));
    else
        run.PushUndefined();
}

}  // namespace

// For a lower right piece smaller than seven tenths of the image each way: the tip of its left side, the size and, in
// italic, the place of its largest hole, the opening and place of the tip of its top, the bay of its lower left, and in
// italic the bay and breadth of its upper left. Then its holes and how high its left end lies.
void RuleA4017(CDiffRun& run) {
    run.PushPair(EachWeight + Distances);
    const CConnectedContour piece = run.ContourAt(50);
    const CImageRect box = piece.BoundingRect();
    if (ContourHeight(piece) < 716_fx * run.Height() && ContourWidth(piece) < 716_fx * run.Width()) {
        if (const auto leftSide = BetweenExtremes(piece, 91, -110))
            run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), Max(BoxWidth(piece), 1024_fx));
        else
            run.PushUndefined();
        if (const auto hole = piece.LargestChildContourInRect(box)) {
            run.PushRatio(BoxHeight(hole), BoxHeight(piece));
            if (run.IsItalic())
                run.PushRatio(Abs(DeltaY(hole.BoundingRect().Center(), box.Center())), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
        const auto top = BetweenExtremes(piece, 15, 165);
        if (top && BoxWidth(top) > 2048_fx && top.ConcavityPixel(90, Bend::Right)) {
            run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Right)), BoxWidth(top));
            run.PushRatio(FromLeft(box, top.ExtremePixel(100)), BoxWidth(top));
        } else {
            run.PushUndefined(2);
        }
        if (const auto lowerLeft = BetweenExtremes(piece, 93, 165))
            run.PushRatio(lowerLeft.ConcavityDepth(-45, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        const auto upperLeft = BetweenExtremes(piece, -165, -110);
        if (run.IsItalic() && upperLeft) {
            run.PushRatio(upperLeft.ConcavityDepth(10, Bend::Left), run.PenWidth());
            run.PushRatio(BoxWidth(upperLeft), Max(1024_fx, ContourWidth(piece)));
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(8);
    }
    run.PushCount(piece.HoleCount(1740_fx));
    run.PushRatio(FromBottom(box, piece.ExtremePixel(170)), Max(1024_fx, BoxHeight(piece)));
}

// In an image not too tall: the deep bays from the right in the upper left, and the breadth of the top from the left to
// where a slanting ray from the middle of the top meets ink. Otherwise the breadth of the top strip.
void RuleA4018(CDiffRun& run) {
    run.PushPair(EachWeight + Distances);
    if (run.Height() < 1536_fx * run.Width()) {
        const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 716_fx), 150);
        if (const auto leftSide = Between(lowerLeft, run.Extreme(-150)))
            run.PushCount(leftSide.ConcavityCount(0, 1536_fx, Bend::Left));
        else
            run.PushUndefined();
        const auto slantHit = run.Hit(run.ImageRect().TopSide().PointAt(512_fx), 120);
        if (const auto top = Between(run.Extreme(-170), slantHit))
            run.PushRatio(BoxWidth(top), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
        const CImageRect topStrip = run.Region(0_fx, 0_fx, 1024_fx, 307_fx);
        const auto left = run.Extreme(topStrip, -175);
        const auto right = run.Extreme(topStrip, -5);
        run.PushRatio(DeltaX(right, left), run.PenWidth());
    }
}

// For an upper left piece smaller than four fifths of the image each way: the deep bays from the right in its left
// side, where two are the first reading, and how low the bay of its right side lies. For one taller than that: the deep
// bays from the right in its long left side, where three are the first reading.
void RuleA4019(CDiffRun& run) {
    run.PushPair(EachWeight + Distances + ContourDistance);
    const CConnectedContour piece = run.ContourAt(-135);
    if (BoxHeight(piece) < 819_fx * run.Height() && BoxWidth(piece) < 819_fx * run.Width()) {
        const auto leftSide = BetweenExtremes(piece, 170, -170);
        if (leftSide && !piece.HasHoles()) {
            run.PushCount(leftSide.ConcavityCount(0, 1536_fx, Bend::Left));
            if (leftSide.ConcavityCount(0, 1536_fx, Bend::Left) == 2)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
        PushBayBelowTopOfPiece(run, piece, BetweenExtremes(piece, -30, 50), 180);
    } else {
        run.PushUndefined(2);
    }
    if (BoxHeight(piece) > 819_fx * run.Height()) {
        const auto leftSide = BetweenExtremes(piece, 150, -150);
        if (leftSide && BoxHeight(leftSide) > 716_fx * run.Height() &&
            run.ContourAt(135).DistanceToPoint(run.PointAt(102_fx, 1024_fx)) < run.PenWidth() &&
            run.Height() < 1740_fx * run.Width()) {
            run.PushCount(leftSide.ConcavityCount(0, 1536_fx, Bend::Left));
            if (leftSide.ConcavityCount(0, 1536_fx, Bend::Left) == 3)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

// For an upper left piece smaller than four fifths of the image each way, how low the bay of its left side lies.
void RuleA4020(CDiffRun& run) {
    run.PushPair(EachWeight + Distances + ContourDistance);
    const CConnectedContour piece = run.ContourAt(-135);
    if (BoxHeight(piece) < 819_fx * run.Height() && BoxWidth(piece) < 819_fx * run.Width())
        PushBayBelowTopOfPiece(run, piece, BetweenExtremes(piece, 100, -120), 0);
    else
        run.PushUndefined();
}

// How far the lower right lies below the upper left; in italic, nothing.
void RuleA4021(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto upperLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    run.PushRatio(DeltaY(lowerRight, upperLeft), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How far right of the lower left the top of the lower half lies.
void RuleA4022(CDiffRun& run) {
    const auto top = run.Extreme(run.BottomHalf(), -100);
    const auto left = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(top, left), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How far the upper left lies below the upper right, and how far the bottom lies above the base line.
void RuleA4024(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-150);
    const auto upperRight = run.Extreme(-30);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Height());
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().LeftSide().end.Y()), run.Height());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {4017, RuleA4017, 20},
    {4018, RuleA4018, 12},
    {4019, RuleA4019, 14},
    {4020, RuleA4020, 12},
    {4021, RuleA4021, CFeatureCount(8).But(Font::Italic, 0)},
    {4022, RuleA4022, 8},
    {4023, RuleB1725, 8},  // the same rule as slot 4026's
    {4024, RuleA4024, 9},
    {4025, RuleB1724, 8},  // a rule of the other module
    {4026, RuleB1725, 8},  // a rule of the other module
    {4027, RasterAndPairScore},
    {4028, DistancesThenWeightsWithoutContour},
};

extern constexpr CDiffTable RulesA4017To4028 = Rows;

}  // namespace Draveth::Rules
