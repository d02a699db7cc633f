#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and the contour distances, the pair score, the omnifont weight, the first reading's own raster
/// weight, the contour weight, and the pair score once more.
constexpr CPairBlock DistancesThenOwnRasterAndScore = DistancesThenOwnRaster + OmnifontPairScore;

/// The largest hole of the contour through a pixel that lies inside a region.
CConnectedContour HoleIn(const CContourPixel& pixel, CImageRect region) {
    return ContourOf(pixel).LargestChildContourInRect(region);
}

/// For a pen wider than two pixels, the bay shallower than the pen in a low top between the upper left of the left
/// half and the upper left of the upper rows. Gives the top.
CSingleContourPart PushShallowTopBay(CDiffRun& run, CFixedNumber upperRows, CFixedNumber heightShare) {
    const auto upperRight = run.Extreme(run.Columns(0_fx, 512_fx), -30);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, upperRows), 100);
    const auto top = Between(upperLeft, upperRight);
    if (run.PenWidth() > 2_px && top && BoxHeight(top) < heightShare * run.Height() &&
        top.ConcavityDepth(90, Bend::Left) < run.PenWidth())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    return top;
}

}  // namespace

// For one piece the tip on the stroke between rays from both sides; the bay of the top left and where it lies against
// the middle of the upper right side, and how far the upper right lies left of the right top.
void RuleA2160(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    if (upperLeft.SameContour(lowerRight)) {
        const auto leftExit = run.ExitFromLeft(665_fx);
        const auto rightExit = run.ExitFromRight(512_fx);
        const auto middle = Between(rightExit, leftExit);
        if (middle && DeltaX(rightExit, leftExit) > 0_fx)
            run.PushRatio(middle.ConcavityDepth(0, Bend::Right) - 1_px, run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenOwnRasterAndScore);

    const auto topRight = run.Extreme(run.Columns(0_fx, 665_fx), -10);
    const auto topLeft = run.Extreme(run.Rows(0_fx, 307_fx), 150);
    const CImageRect upperHalf = run.Rows(0_fx, 512_fx);
    const auto rightUpper = run.Extreme(upperHalf, 70);
    const auto rightLower = run.Extreme(upperHalf, 110);
    const auto top = Between(topLeft, topRight);
    if (top && BoxHeight(top) < 307_fx * run.Height()) {
        if (top.ConcavityDepth(90, Bend::Left) < 1239_fx * run.PenWidth())
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        const auto bayBottom = top.ConcavityPixel(90, Bend::Left);
        const CImageSegment rightSide = Segment(rightUpper, rightLower);
        if (bayBottom && rightSide.LengthFixed() > run.PenWidth())
            run.PushRatio(DeltaX(rightSide.InterpolatePoint(512_fx), bayBottom), rightSide.LengthFixed());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const auto upperRightSide = Between(rightTop, rightUpper);
    if (upperRightSide && upperRightSide.HullDeviation(Bend::Right) < 512_fx * run.PenWidth())
        run.PushRatio(DeltaX(rightUpper, rightTop), run.Width());
    else
        run.PushUndefined();
}

// A tall upper left piece beside a lower right one that overlaps it or has ink above it is the second reading; else
// the pieces, the bays of the top and of the upper right, a hole on top and the inset of the right top.
void RuleA2161(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    if (!upperLeft.SameContour(lowerRight)) {
        const auto upperPiece = ContourOf(upperLeft);
        const auto lowerPiece = ContourOf(lowerRight);
        const CImagePoint lowerTop = lowerPiece.ExtremePixel(-90).Point();
        const auto aboveLower = run.Hit(lowerTop, -90);
        if (Pixels(upperPiece.ContourHeight()) > 768_fx * run.Height() &&
            Pixels(lowerPiece.ContourHeight()) > 409_fx * run.Height() &&
            run.FromInkLeft(run.Extreme(-110)) > 512_fx * run.PenWidth() &&
            (DeltaX(upperPiece.ExtremePixel(0), lowerPiece.ExtremePixel(180)) > 0_fx || aboveLower))
            return run.SecondWins();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
    PushShallowTopBay(run, 512_fx, 542_fx);
    const auto hole = HoleIn(run.Extreme(-90), run.Rows(0_fx, 440_fx));
    run.PushFlag(hole && hole.ContourWidth() > 1 && run.PenWidth() > 215_fx * run.Width());
    const auto rightTop = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 1024_fx), -165);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 378_fx), 75);
    const auto rightSide = Between(rightTop, upperRight);
    if (rightSide && run.PenWidth() > 215_fx * run.Width())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77)), run.Width());
}

// The dent and the tips of the left side, the holes of the upper right piece, the bay of a low top, whether a hole
// lies on top, and in italic the dent under the top.
void RuleA2162(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Rows(0_fx, 563_fx), 50);
    const auto side = Between(run.Extreme(-100), upperRight);
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (side) {
        run.PushRatio(side.HullDeviation(Bend::Right), run.PenWidth());
        run.PushCount(side.ConcavityCount(0, 1_px, Bend::Right));
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(ContourOf(run.Extreme(-70)).HoleCountAll());
    const auto top = PushShallowTopBay(run, 358_fx, 378_fx);
    const auto hole = HoleIn(run.Extreme(-90), run.Rows(0_fx, 512_fx));
    run.PushFlag(hole && (BoxWidth(hole) > 2_px || BoxHeight(hole) > 2_px));
    if (run.IsItalic() && top && run.PenWidth() < 4_px)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The concavities of the upper right between the first ink from the top and from the right.
void RuleA2163(CDiffRun& run) {
    const auto rightEntry = run.HitFromRight(512_fx);
    const auto topEntry = run.HitFromTop(512_fx);
    const auto upperRight = Between(topEntry, rightEntry);
    if (upperRight) {
        run.PushRatio(upperRight.MaxConcavityDepth(-90), run.PenWidth());
        run.PushRatio(upperRight.MaxConcavityDepth(0), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(ScoreDistancesOwnRaster);
}

// The height of a hole in the right part, and how far inside the right the lower right lies.
void RuleA2165(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = HoleIn(run.Extreme(-50), run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(Pixels(hole.ContourHeight()), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// Settles only for the first reading: a top with one shallow bay over a small middle stroke or a wide one low under
// the right top, or a light character whose strokes crossed at three quarters of the height have tips on both sides.
void RuleA2166(CDiffRun& run) {
    const CImageRect topRows = run.Rows(0_fx, 307_fx);
    const auto topLeft = run.Extreme(topRows, -165);
    const auto topRight = run.Extreme(topRows, -15);
    const auto top = Between(topLeft, topRight);
    if (top && top.ConcavityDepth(90, Bend::Left) < 215_fx * run.Height() &&
        top.ConcavityCount(90, 51_fx * run.Height(), Bend::Left) == 1 &&
        DeltaX(topRight, top.ExtremePixelInRect(-73, top.BoundingRect().SubRect(512_fx, 0_fx, 1024_fx, 1024_fx))) >
            102_fx * run.Width()) {
        const auto leftExit = run.ExitFromLeft(440_fx);
        const auto rightExit = run.ExitFromRight(440_fx);
        const auto middle = Between(rightExit, leftExit);
        const auto bayBottom = top.ConcavityPixel(90, Bend::Left);
        if (middle && BoxHeight(middle) < 512_fx * run.Height() && BoxWidth(middle) < 665_fx * run.Width() &&
            Pixels(middle.BoundingRect().top - (run.ImageRect().top + 1)) < 307_fx * run.Height() && bayBottom &&
            run.FromInkLeft(bayBottom) < 512_fx * run.Width() &&
            middle.DistanceToPoint(bayBottom.Point()) > 71_fx * run.Height())
            return run.FirstWins();
        const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
        if (middle && BoxWidth(middle) > 2 * Max(run.PenWidth(), 102_fx * run.Height()) &&
            DeltaY(topRight, rightTop) > run.PenWidth())
            return run.FirstWins();
    }
    const CImageLine fromLeft = run.RayFromLeft(716_fx);
    const auto leftStroke = Between(run.Exit(fromLeft), run.Hit(fromLeft));
    const CImageLine fromRight = run.RayFromRight(716_fx);
    const auto rightStroke = Between(run.Hit(fromRight), run.Exit(fromRight));
    const CFixedNumber tipsLimit = 1536_fx * Max(run.PenWidth(), 3_px);
    if (run.InkDensity() < 563_fx && leftStroke && rightStroke && BoxHeight(leftStroke) < 358_fx * run.Height() &&
        BoxHeight(rightStroke) < 358_fx * run.Height() && BoxWidth(leftStroke) < 512_fx * run.Width() &&
        BoxHeight(rightStroke) < 512_fx * run.Width() &&
        leftStroke.ConcavityDepth(180, Bend::Right) + leftStroke.ConcavityDepth(0, Bend::Right) > tipsLimit &&
        rightStroke.ConcavityDepth(180, Bend::Right) + rightStroke.ConcavityDepth(0, Bend::Right) > tipsLimit) {
        run.MarkSelected();
        return run.FirstWins();
    }
}

constexpr CDiffSlot Rows[] = {
    {2160, RuleA2160, 11},           {2161, RuleA2161, 9}, {2162, RuleA2162, 11}, {2163, RuleA2163, 8},
    {2164, ScoreDistancesOwnRaster}, {2165, RuleA2165, 8}, {2166, RuleA2166, 0},
};
extern constexpr CDiffTable RulesA2160To2166 = Rows;

}  // namespace Draveth::Rules
