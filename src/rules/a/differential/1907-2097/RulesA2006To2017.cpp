#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the lower left side strays from its hull, in the width, and whether the piece through the bottom has a hole
// more than a pixel high in its lower third.
void RuleA2006(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = Between(run.Extreme(110), run.Extreme(-150));
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right, 1024_fx), run.Width());
    else
        run.PushUndefined();
    const auto bottom = run.Extreme(90);
    const auto lowerHole = ContourOf(bottom).LargestChildContourInRect(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx));
    run.PushFlag(lowerHole && Pixels(lowerHole.ContourHeight()) > 1_px);
}

// The left side's bulge, the height of the deepest point of the right side against the middle, the two sides' bays,
// and where the lower left of the left half lies against the left of the lower half.
void RuleA2007(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -175);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 175);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto rightSide = Between(upperRight, lowerRight);
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto rightDeepest = rightSide ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (rightDeepest)
        run.PushRatio(DeltaY(rightDeepest, run.Center()), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (leftSide && rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left) + leftSide.ConcavityDepth(0, Bend::Left),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto leftLow = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftLow, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaX(leftLow, bottomLeft), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The chords of the bottom between the lower corners and, in bold, its notch from below; a piece that nearly fills
// the height round a tall hole is the first reading. Then the opening of the right side and, for a character that
// overhangs the line, how far it reaches below the base line. Italics leave out the bottom's other chord.
void RuleA2008(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto lowerRight = run.Extreme(45);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom) {
        run.PushRatio(bottom.ChordDeviationNeg(), run.Width() - 1_px);
        const auto notch = bottom.ConcavityPixel(-77, Bend::Left);
        if (run.IsBold() && notch && bottom.ConcavityDepth(-90, Bend::Left) > 512_fx * run.PenWidth()) {
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Width());
            run.PushRatio(DeltaX(notch, run.Center()), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    if (!run.IsItalic()) {
        if (bottom)
            run.PushRatio(bottom.ChordDeviationPos(), run.Width() - 1_px);
        else
            run.PushUndefined();
    }
    const auto piece = ContourOf(lowerLeft);
    if (Pixels(piece.ContourHeight()) > 819_fx * run.Height()) {
        const auto hole = piece.LargestChildContourInRect(piece.BoundingRect());
        if (hole && Pixels(hole.ContourHeight()) > 614_fx * run.Height())
            return run.FirstWins();
    }
    run.PushPair(Weights);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(15));
    if (rightSide)
        run.PushRatio(Pixels(rightSide.ConcavityOpening(0, Bend::Right)), run.Height());
    else
        run.PushUndefined();
    if (run.Height() - run.LetterHeight() > 1536_fx * run.PenWidth() &&
        run.Ascent() - run.LetterHeight() < run.PenWidth())
        run.PushRatio(run.Descent(), run.PenWidth());
    else
        run.PushUndefined();
}

// A short piece above a taller one that starts below it is the second reading. Otherwise the dip of the top between
// the upper corners and how far its middle lies from the middle, and the strokes down from the middle of the top.
void RuleA2010(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(bottom)) {
        const auto upperPiece = ContourOf(upperLeft);
        const auto lowerPiece = ContourOf(bottom);
        if (Pixels(upperPiece.ContourHeight()) > 3_px &&
            Pixels(upperPiece.ContourHeight()) < 512_fx * Pixels(lowerPiece.ContourHeight())) {
            const CPlace lowerTop = lowerPiece.ExtremePixel(-90);
            const CPlace upperBottom = upperPiece.ExtremePixel(90);
            if (DeltaY(lowerTop, upperBottom) > 0_fx)
                return run.SecondWins();
        }
    }
    const auto top = Between(upperLeft, run.Extreme(-60));
    if (top) {
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
        run.PushRatio(DeltaX(top.BoundingRect().Center(), run.Center()), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.RayCrossings({run.ImageRect().TopSide().PointAt(512_fx), 90}));
    run.PushPair(Weights);
}

// Where the middle of the bottom lies against the middle, and the upper right against it and against the lower right,
// in the width; then the bay from the lower part's top round to the lower left, in pen widths.
void RuleA2015(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(100);
    const auto lowerRight = run.Extreme(80);
    const CImagePoint bottomMiddle = Segment(lowerLeft, lowerRight).PointAt(512_fx);
    run.PushRatio(DeltaX(bottomMiddle, run.Center()), run.Width());
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaX(upperRight, bottomMiddle), run.Width());
    run.PushRatio(DeltaX(lowerRight, upperRight), run.Width());
    run.PushPair(DistancesThenWeights);
    const auto lowerPartTop = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -70);
    const auto lowerRound = Between(lowerPartTop, lowerLeft);
    if (lowerRound)
        run.PushRatio(lowerRound.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the upper left lies inside the ink's left, in the width, and the dip of the top between the upper corners,
// in the height.
void RuleA2016(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2006, RuleA2006, 9},
    {2007, RuleA2007, 9},
    {2008, RuleA2008, CFeatureCount(10).But(Font::Italic, 9)},
    {2009, Weights},
    {2010, RuleA2010, 7},
    {2011, DistancesThenWeights},                // the rule of several other slots
    {2012, DistancesThenWeightsWithoutContour},  // the rule of several other slots
    {2013, DistancesThenWeights},
    {2014, Weights},
    {2015, RuleA2015, 11},
    {2016, RuleA2016, 9},
    {2017, Weights},  // the rule of several other slots
};
extern constexpr CDiffTable RulesA2006To2017 = Rows;

}  // namespace Draveth::Rules
