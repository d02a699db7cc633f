#include <cstdlib>

#include "rules/a/differential/1309-1601/Strips.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far below the ink's top the bottom of a stretch's deepest bay lies, in heights; undefined without the stretch
/// or the bay.
void PushBayLevel(CDiffRun& run, const CSingleContourPart& stretch, int direction) {
    if (!stretch) {
        run.PushUndefined();
        return;
    }
    const auto bay = stretch.ConcavityPixel(direction, Bend::Left);
    if (bay)
        run.PushRatio(run.FromInkTop(bay), run.Height());
    else
        run.PushUndefined();
}

/// The bay of a side stroke's left edge, and how much deeper it is than that of its right edge, in widths less one.
void PushStrokeBays(CDiffRun& run, const CSingleContourPart& stroke) {
    if (stroke) {
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
}

enum class Settled : uint8_t { No, First, Second };

/// Ends the rule with the reading that a test settled on; false when it settled on neither.
bool Ends(CDiffRun& run, Settled settled) {
    if (settled == Settled::First)
        run.FirstWins();
    else if (settled == Settled::Second)
        run.SecondWins();
    return settled != Settled::No;
}

/// Where the right side of a character stands against its upper left and upper right.
struct CRightSide {
    CContourPixel upperLeft;
    CContourPixel upperRight;
    CContourPixel leftOfTop;
    CContourPixel rightOfTop;
    /// Where the upper ray from the right meets ink, the stroke it crosses, and the bottoms of that stroke's bays.
    CContourPixel upperHit;
    CSingleContourPart upperStroke;
    CContourPixel leftwardBay;
    CContourPixel rightwardBay;
};

/// The bays of the stretches a ray from the middle of the right side cuts: a deep one above the ray with none below
/// it, in one piece, or one deeper than the upper stroke's, well below the top, is the second reading; bays alike on
/// both sides of the ray the first.
Settled TestMiddleBays(const CDiffRun& run, const CRightSide& side) {
    const auto middleHit = run.HitFromRight(512_fx);
    const auto middleExit = run.ExitFromRight(512_fx);
    const auto above = Between(middleExit, side.upperRight);
    const auto below = Between(side.upperLeft, middleHit);
    const auto middleStroke = Between(middleHit, middleExit);
    const auto& upperStroke = side.upperStroke;

    if (above && below && below.ConcavityDepth(0, Bend::Right) < 1_px &&
        above.ConcavityDepth(180, Bend::Right) >= 2_px && run.CountContours(1_px) == 1)
        return Settled::Second;
    // Never false, `upperStroke`: both callers test only a side whose upper stroke was found.
    if (above && upperStroke && above.ConcavityDepth(-90, Bend::Left) > 0_fx &&
        DeltaY(side.leftOfTop, upperStroke.ExtremePixel(-90)) > 204_fx * run.Height() &&
        above.ConcavityDepth(180, Bend::Right) > upperStroke.ConcavityDepth(0, Bend::Right))
        return Settled::Second;

    const auto baysMatch = [&] {
        if (!(above.ConcavityDepth(180, Bend::Right) - below.ConcavityDepth(0, Bend::Right) <= 0_fx &&
              std::abs(above.MaxConcavityOpening(180) - below.MaxConcavityOpening(0)) <= 1))
            return false;
        const auto aboveBay = above.ConcavityPixel(180, Bend::Right);
        const auto belowBay = below.ConcavityPixel(0, Bend::Right);
        return aboveBay && belowBay && std::abs(CPlace(belowBay).Y() - CPlace(aboveBay).Y()) <= 1;
    };
    const auto upperStrokeEven = [&] {
        // Never false, `upperStroke`: both callers test only a side whose upper stroke was found.
        return !run.IsItalic() && upperStroke &&
               upperStroke.ConcavityDepth(0, Bend::Right) == upperStroke.ConcavityDepth(180, Bend::Right) &&
               upperStroke.MaxConcavityOpening(180) == upperStroke.MaxConcavityOpening(0) &&
               upperStroke.ConcavityDepth(180, Bend::Right) > 0_fx && side.leftwardBay && side.rightwardBay &&
               std::abs(CPlace(side.rightwardBay).Y() - CPlace(side.leftwardBay).Y()) <= 1;
    };
    if (above && below && middleStroke && (baysMatch() || upperStrokeEven()) &&
        CPlace(side.leftOfTop).Y() <= CPlace(side.rightOfTop).Y() &&
        CPlace(side.rightOfTop).Y() == CPlace(side.upperRight).Y() &&
        middleStroke.ConcavityDepth(180, Bend::Right) > 0_fx && middleStroke.ConcavityDepth(0, Bend::Right) > 0_fx)
        return Settled::First;
    return Settled::No;
}

/// A deep notch in the left side below the top, a bay there deeper than the upper stroke's, or a bottom no wider than
/// the pen is the second reading.
Settled TestLowerLeft(const CDiffRun& run, const CRightSide& side) {
    const auto upperInBottom = run.Extreme(run.BottomHalf(), -120);
    const auto leftSide = Between(upperInBottom, side.leftOfTop);
    const CFixedNumber notable = Max(2_px, run.PenWidth());
    const auto& upperStroke = side.upperStroke;
    if (leftSide && leftSide.ConcavityDepth(-90, Bend::Left) > notable)
        return Settled::Second;
    if (leftSide && upperStroke &&
        leftSide.ConcavityDepth(180, Bend::Right) - upperStroke.ConcavityDepth(0, Bend::Right) >= 1_px &&
        DeltaY(side.leftOfTop, upperStroke.ExtremePixel(-90)) >= notable)
        return Settled::Second;
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), 10);
    if (DeltaX(rightOfBottom, leftOfBottom) + 1_px <= run.PenWidth())
        return Settled::Second;
    return Settled::No;
}

/// The places of the upper extremes: the spread of the halves' and of the top's, in widths less one, the rise of
/// the top's left over its right and over the topmost pixel, in pens, and the spread of the whole image's.
void PushUpperExtremes(CDiffRun& run, CRightSide& side) {
    side.upperLeft = run.Extreme(run.LeftHalf(), -100);
    side.upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(side.upperRight, side.upperLeft), run.Width() - 1_px);
    side.leftOfTop = run.Extreme(run.TopHalf(), -170);
    side.rightOfTop = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(side.rightOfTop, side.leftOfTop), run.Width() - 1_px);
    run.PushRatio(DeltaY(side.leftOfTop, side.rightOfTop), run.PenWidth());
    const auto topmost = run.Extreme(-90);
    run.PushRatio(DeltaY(side.leftOfTop, topmost), run.PenWidth());
    const auto upperLeftmost = run.Extreme(-100);
    const auto upperRightmost = run.Extreme(-80);
    run.PushRatio(DeltaX(upperRightmost, upperLeftmost) + 1_px, run.Width() - 1_px);
}

/// The stroke that a ray from the right crosses at a fraction of the height.
void FindUpperStroke(const CDiffRun& run, CRightSide& side, CFixedNumber level) {
    side.upperHit = run.HitFromRight(level);
    const auto exit = run.ExitFromRight(level);
    side.upperStroke = Between(exit, side.upperHit);
}

/// Whether the bottoms of the upper stroke's bays lie level, within half a pen and at least two pixels. The stroke
/// must be there.
bool AreBaysLevel(const CDiffRun& run, CRightSide& side) {
    side.leftwardBay = side.upperStroke.ConcavityPixel(-170, Bend::Right);
    side.rightwardBay = side.upperStroke.ConcavityPixel(-10, Bend::Right);
    return side.leftwardBay && side.rightwardBay &&
           Abs(DeltaY(side.rightwardBay, side.leftwardBay)) < Max(2_px, 512_fx * run.PenWidth());
}

/// The depth of a stroke's deepest bay in a direction, kept only when no other bay comes within a pixel of it.
CFixedNumber SingleBayDepth(const CSingleContourPart& stroke, int direction) {
    const CFixedNumber depth = stroke.ConcavityDepth(direction, Bend::Right);
    const int count = depth >= 1_px ? stroke.ConcavityCount(direction, depth - 1_px, Bend::Right) : 0;
    return count == 1 ? depth : 0_fx;
}

void NormalRightSide(CDiffRun& run) {
    CRightSide side;
    PushUpperExtremes(run, side);
    FindUpperStroke(run, side, 256_fx);
    if (const auto& stroke = side.upperStroke) {
        const CFixedNumber leftBay = SingleBayDepth(stroke, 180);
        const CFixedNumber rightBay = SingleBayDepth(stroke, 0);
        if (leftBay >= 2_px && rightBay == 0_fx && side.upperHit.SameContour(side.rightOfTop))
            return run.SecondWins();
        if (AreBaysLevel(run, side)) {
            const auto between = Between(side.leftwardBay, side.rightwardBay);
            run.PushNumber(between ? between.HullDeviation(Bend::Right, 614_fx) / run.PenWidth() : Unmeasured);
            run.PushRatio(leftBay - rightBay, run.Width() - 1_px);
        } else {
            run.PushUndefined(2);
        }
        run.PushRatio(leftBay, run.Width() - 1_px);
        run.PushRatio(rightBay, run.Width() - 1_px);
        if (Ends(run, TestMiddleBays(run, side)))
            return;
    } else {
        run.PushUndefined(4);
    }
    if (Ends(run, TestLowerLeft(run, side)))
        return;
    run.PushPair(OmnifontAndRasterDistancesThenWeights);
}

void OtherRightSide(CDiffRun& run) {
    run.PushPair(OmnifontAndRasterDistancesThenWeights);
    CRightSide side;
    PushUpperExtremes(run, side);
    const CFixedNumber level = run.IsPrinter() || run.PenWidth() >= 10_px ? 307_fx : 256_fx;
    FindUpperStroke(run, side, level);
    if (const auto& stroke = side.upperStroke) {
        if (AreBaysLevel(run, side)) {
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right), run.Width());
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
        } else {
            run.PushUndefined(3);
        }
        if (Ends(run, TestMiddleBays(run, side)))
            return;
    } else {
        run.PushUndefined(3);
    }
    Ends(run, TestLowerLeft(run, side));
}

}  // namespace

/// How much more the upper left than the upper right, and the lower right than the lower left, retreat from their hulls
/// between the extremes of the halves and a ray across the middle. The upper right and lower left stretches are kept.
void PushSideRetreatsAcrossMiddle(CDiffRun& run, CSingleContourPart& upperRightSide,
                                  CSingleContourPart& lowerLeftSide) {
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto rayExit = run.Exit(ray);
    upperRightSide = Between(upperRight, rayExit);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto rayHit = run.Hit(ray);
    lowerLeftSide = Between(lowerLeft, rayHit);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto upperLeftSide = Between(rayHit, upperLeft);
    const auto lowerRightSide = Between(rayExit, lowerRight);
    const CFixedNumber innerWidth = run.Width() - 1_px;

    if (upperRightSide && upperLeftSide)
        run.PushRatio(upperLeftSide.HullDeviation(Bend::Right) - upperRightSide.HullDeviation(Bend::Right), innerWidth);
    else
        run.PushUndefined();
    if (lowerLeftSide && lowerRightSide)
        run.PushRatio(lowerRightSide.HullDeviation(Bend::Right) - lowerLeftSide.HullDeviation(Bend::Right), innerWidth);
    else
        run.PushUndefined();
}

// How far the stretches from a middle ray to the corners fall short of their hulls, and how low the bays of the left
// and right outlines lie. Two sides that keep close to their hulls are the second reading.
void RuleA1337(CDiffRun& run) {
    CSingleContourPart upperRightSide;
    CSingleContourPart lowerLeftSide;
    PushSideRetreatsAcrossMiddle(run, upperRightSide, lowerLeftSide);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    if (!run.IsItalic()) {
        run.PushNumber(upperRightSide ? upperRightSide.HullDeviation(Bend::Right) / innerWidth : Unmeasured);
        run.PushNumber(lowerLeftSide ? lowerLeftSide.HullDeviation(Bend::Right) / innerWidth : Unmeasured);
    }
    if (upperRightSide && lowerLeftSide && upperRightSide.HullDeviation(Bend::Right) < 768_fx &&
        lowerLeftSide.HullDeviation(Bend::Right) < 768_fx)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);

    PushBayLevel(run, Between(run.Extreme(155), run.Extreme(-155)), 10);
    PushBayLevel(run, Between(run.Extreme(-35), run.Extreme(55)), -170);
}

// How far the ink of an upper middle strip lies right of the top strip's, how far the left of the top and of the
// bottom lie from the top and bottom, and the bays of the strokes that rays from the left cross. Characters of 10
// pixels or less are not measured.
void RuleA1338(CDiffRun& run) {
    if (run.Height() <= 10_px)
        return run.NoScore();
    const auto topCentre = run.InkCentre(Strip(run, 0_fx, 102_fx));
    const auto middleCentre = run.InkCentre(Strip(run, 307_fx, 512_fx));
    run.PushRatio(DeltaX(middleCentre, topCentre), run.PenWidth());

    const auto topmost = run.Extreme(-90);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -175);
    run.PushRatio(DeltaY(leftOfTop, topmost), run.PenWidth());
    const auto bottommost = run.Extreme(90);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 175);
    run.PushRatio(DeltaY(bottommost, leftOfBottom), run.PenWidth());

    const auto upperHit = run.HitFromLeft(256_fx);
    const auto upperExit = run.ExitFromLeft(256_fx);
    const auto upperStroke = Between(upperHit, upperExit);
    const auto lowerExit = run.ExitFromLeft(768_fx);
    const auto lowerHit = run.HitFromLeft(768_fx);
    const auto lowerStroke = Between(lowerExit, lowerHit);
    PushStrokeBays(run, upperStroke);
    PushStrokeBays(run, lowerStroke);
    run.PushPair(DistancesThenWeights);
}

// How far the ink of a strip below the top lies right of the top strip's, and the spread of two extremes of the top,
// in widths.
void RuleA1339(CDiffRun& run) {
    if (run.Height() > 10_px) {
        const auto topCentre = run.InkCentre(Strip(run, 0_fx, 102_fx));
        const auto belowCentre = run.InkCentre(Strip(run, 204_fx, 307_fx));
        run.PushRatio(DeltaX(belowCentre, topCentre), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto lowInTop = run.Extreme(run.TopHalf(), 80);
    run.PushRatio(DeltaX(rightOfTop, lowInTop), run.Width());
    run.PushPair(WeightsThenDistances);
}

// How far the left of the top lies below the topmost pixel, and outside italics the bay of the stretch from there
// down the right, in pens.
void RuleA1340(CDiffRun& run) {
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    const auto topmost = run.Extreme(-90);
    run.PushRatio(DeltaY(leftOfTop, topmost), run.PenWidth());
    const auto lowInTop = run.Extreme(run.TopHalf(), 80);
    const auto rightSide = Between(topmost, lowInTop);
    if (!run.IsItalic() && rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The holes of the lower left contour that are longer than 2 pixels.
void RuleA1341(CDiffRun& run) {
    run.PushPair(ScoreDistancesWeights);
    const auto piece = ContourOf(run.Extreme(130));
    run.PushCount(piece.HoleCount(2_px));
}

// How far apart the upper extremes lie, and the bays of the two stretches below them, in pens.
void RuleA1342(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    run.PushRatio(Segment(upperLeft, upperRight).LengthFixed(), run.PenWidth());
    const auto lowInTopLeft = run.Extreme(run.TopHalf(), 120);
    const auto lowInTopRight = run.Extreme(run.TopHalf(), 60);
    const auto leftStretch = Between(lowInTopLeft, upperLeft);
    const auto rightStretch = Between(upperRight, lowInTopRight);
    if (leftStretch && rightStretch)
        run.PushRatio(rightStretch.ConcavityDepth(180, Bend::Left) + leftStretch.ConcavityDepth(0, Bend::Left),
                      run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(OmnifontPairScore + Distances);
}

// Whether the top lies on a short piece of its own, and the distances across the right of the character, in pens.
void RuleA1343(CDiffRun& run) {
    const auto upper = run.Extreme(-100);
    const auto lowest = run.Extreme(90);
    const bool isOnePiece = upper.SameContour(lowest);
    if (!isOnePiece)
        run.PushFlag(ContourHeight(ContourOf(upper)) < 307_fx * run.Height());
    else
        run.PushFlag(false);
    if (isOnePiece) {
        const auto upperRight = run.Extreme(-80);
        const auto rightHit = run.HitFromRight(307_fx);
        run.PushNumber(rightHit ? DeltaX(upperRight, rightHit) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined();
    }

    const auto lowHit = run.HitFromRight(716_fx);
    const auto stroke = Between(lowHit, run.ExitFromRight(716_fx));
    if (stroke) {
        run.PushRatio(DeltaX(stroke.ExtremePixel(0), lowHit), run.PenWidth());
        run.PushRatio(DeltaX(lowHit, stroke.ExtremePixel(80)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The right side: the upper extremes, the bays of the strokes that rays from the right cross and of the left side
// below. The normal font weighs them before the classifiers, the others after.
void RuleA1344(CDiffRun& run) {
    if (run.IsNormal())
        NormalRightSide(run);
    else
        OtherRightSide(run);
}

constexpr CDiffSlot Rows[] = {
    {1337, RuleA1337, CFeatureCount(13).But(Font::Italic, 11)},
    {1338, RuleA1338, 14},
    {1339, RuleA1339, 9},
    {1340, RuleA1340, 6},
    {1341, RuleA1341, 8},
    {1342, RuleA1342, 6},
    {1343, RuleA1343, 11},
    {1344, RuleA1344, CFeatureCount(14).But(Font::Normal, 15)},
};
extern constexpr CDiffTable RulesA1337To1344 = Rows;

}  // namespace Draveth::Rules
