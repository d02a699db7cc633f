#include "rules/kit/DiffRun.h"
#include "rules/shared/TwoArmedTop.h"

namespace Draveth::Rules {

namespace {

/// The stretch from where a ray from the right side, at a fraction of the way down, leaves its first stroke round to
/// where it enters it.
CSingleContourPart FromRightExitToEntry(const CDiffRun& run, CFixedNumber fraction) {
    const CImageLine ray = run.RayFromRight(fraction);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    return Between(exit, entry);
}

/// The stretch from where such a ray enters its first stroke round to where it leaves it.
CSingleContourPart FromRightEntryToExit(const CDiffRun& run, CFixedNumber fraction) {
    const CImageLine ray = run.RayFromRight(fraction);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    return Between(entry, exit);
}

/// How much deeper the tip of the stroke that a ray from the left meets part way down points right than left; answers
/// true when a deep bay under the top right of that stroke settles for the first reading.
bool SettlesOnLeftStroke(CDiffRun& run, const CContourPixel& entry, const CContourPixel& exit) {
    if (const auto stroke = Between(exit, entry))
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right) - stroke.ConcavityDepth(180, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto upperRight = Between(entry, run.Extreme(-80));
    if (upperRight && upperRight.ConcavityDepth(-90, Bend::Left) > Max(2_px, 512_fx * run.PenWidth())) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// The tips of the strokes that rays from the right meet high and low, for the types that the fitted sides do not
/// serve.
void PushRightStrokeTips(CDiffRun& run, CFixedNumber upper, CFixedNumber lower, bool withAsymmetry) {
    if (const auto upperStroke = FromRightExitToEntry(run, upper))
        run.PushRatio(upperStroke.ConcavityDepth(180, Bend::Right) - upperStroke.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerStroke = FromRightEntryToExit(run, lower);
    if (lowerStroke)
        run.PushRatio(lowerStroke.ConcavityDepth(0, Bend::Right) + lowerStroke.ConcavityDepth(180, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    if (!withAsymmetry)
        return;
    if (lowerStroke)
        run.PushRatio(Abs(lowerStroke.ConcavityDepth(180, Bend::Right) - lowerStroke.ConcavityDepth(0, Bend::Right)),
                      run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace

// How much lower the right end of the top lies than its left end.
void RuleB893(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, topLeft), run.Width());
    run.PushPair(Weights);
}

// The corners of the top, the slope of its right end, the strokes that rays from the right and from the left meet and
// how the sides of the left stroke stand. A notch under a flat right end, a deep tip at the lower left over a flat
// bottom, and a middle stroke between level bays with sides of like slant settle the pair. Under five pixels high no
// score.
void RuleB895(CDiffRun& run) {
    MeasureTwoArmedTop(run);
}

// How much deeper the stroke that a ray from the left meets points right than left, and the same for a high ray from
// the right. A deep bay under the top right of the left stroke is the first reading.
void RuleB896(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(614_fx);
    if (SettlesOnLeftStroke(run, run.Hit(ray), run.Exit(ray)))
        return;
    if (const auto upperRightStroke = FromRightExitToEntry(run, 307_fx))
        run.PushRatio(
            upperRightStroke.ConcavityDepth(0, Bend::Right) - upperRightStroke.ConcavityDepth(180, Bend::Right),
            run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How far right the top's right end reaches past its left; outside italics the height of the top's left end, where
// shapes of the right strokes settle the pair; and the slants of the right side, from fitted sides or from the tips
// of strokes that rays from the right meet.
void RuleB897(CDiffRun& run) {
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-120);
    const auto topRightCorner = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(topRightCorner, topLeft), run.PenWidth());
    if (!run.IsItalic()) {
        const auto upperStroke = FromRightExitToEntry(run, run.IsBold() ? 409_fx : 307_fx);
        const auto lowerStroke = FromRightEntryToExit(run, run.IsBold() ? 614_fx : 716_fx);
        if (!upperStroke || !lowerStroke) {
            run.PushUndefined();
        } else {
            const int lowerRightOpening = lowerStroke.ConcavityOpening(0, Bend::Right);
            const int lowerLeftOpening = lowerStroke.ConcavityOpening(180, Bend::Right);
            const auto upperRight = run.Extreme(run.TopHalf(), -10);
            const auto upperLeft = run.Extreme(run.TopHalf(), -175);
            const auto lowerRight = run.Extreme(run.BottomHalf(), 5);
            const auto lowerLeft = run.Extreme(run.BottomHalf(), 175);
            const auto topLeftAgain = run.Extreme(-120);
            const int upperOpening = upperStroke.ConcavityOpening(180, Bend::Right);
            if (upperOpening >= 2)
                run.PushRatio(DeltaY(upperLeft, topRight), run.PenWidth());
            else
                run.PushUndefined();
            if (!run.IsBold() && upperOpening >= 2 && upperStroke.ConcavityDepth(180, Bend::Right) >= 2_px &&
                DeltaY(upperLeft, topLeftAgain) > upperStroke.ConcavityDepth(180, Bend::Right) &&
                lowerStroke.ConcavityDepth(180, Bend::Right) == 0_fx &&
                lowerStroke.ConcavityDepth(0, Bend::Right) == 0_fx)
                return run.SecondWins();
            const int upperRightTips = upperStroke.ConcavityCount(0, 819_fx, Bend::Right);
            const int upperLeftTips = upperStroke.ConcavityCount(180, 819_fx, Bend::Right);
            const int lowerRightTips = lowerStroke.ConcavityCount(0, 819_fx, Bend::Right);
            const int lowerLeftTips = lowerStroke.ConcavityCount(180, 819_fx, Bend::Right);
            const CFixedNumber openingLimit = Max(2_px, run.PenWidth());
            if (upperRightTips == 0 && upperLeftTips == 1 && lowerRightTips == 1 && lowerLeftTips == 1 &&
                Pixels(lowerRightOpening) <= openingLimit && Pixels(lowerLeftOpening) <= openingLimit &&
                DeltaY(upperRight, topRight) <= run.PenWidth() && DeltaY(bottom, lowerRight) <= 1_px &&
                DeltaY(bottom, lowerLeft) <= 1_px)
                return run.FirstWins();
            if (!run.IsBold() && upperRightTips == 0 && upperLeftTips == 0 && lowerRightTips == 0 && lowerLeftTips == 0)
                return run.SecondWins();
        }
    }
    run.PushRatio(run.Width() - 1_px, run.PenWidth());
    if (run.IsPrinter() || run.IsBold()) {
        PushRightStrokeTips(run, 307_fx, 716_fx, run.IsBold());
        return run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
    }
    const CImageLine upperRay = run.RayFromRight(409_fx);
    const CImageLine lowerRay = run.RayFromRight(614_fx);
    const auto upperEntry = run.Hit(upperRay);
    const auto upperExit = run.Exit(upperRay);
    const auto lowerEntry = run.Hit(lowerRay);
    const auto lowerExit = run.Exit(lowerRay);
    const auto upperLeftSide = Between(upperExit, topRight);
    const auto upperRightSide = Between(topRight, upperEntry);
    const auto lowerRightSide = Between(lowerEntry, bottom);
    const auto lowerLeftSide = Between(bottom, lowerExit);
    if (!upperLeftSide || !upperRightSide || !lowerRightSide || !lowerLeftSide) {
        PushRightStrokeTips(run, 204_fx, 819_fx, false);
        return run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
    }
    const CFixedNumber share = run.IsItalic() ? 307_fx : 512_fx;
    const CImageLine upperLeftTangent = upperLeftSide.VerticalTangent(share);
    const CImageLine upperRightTangent = upperRightSide.VerticalTangent(share);
    const CImageLine lowerRightTangent = lowerRightSide.VerticalTangent(share);
    const CImageLine lowerLeftTangent = lowerLeftSide.VerticalTangent(share);
    if (!upperLeftTangent.IsDefined() || !upperRightTangent.IsDefined() || !lowerRightTangent.IsDefined() ||
        !lowerLeftTangent.IsDefined()) {
        run.PushUndefined(2);
    } else {
        const auto upperLeft = run.Extreme(run.TopHalf(), -170);
        const auto upperRight = run.Extreme(run.TopHalf(), -10);
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
        run.PushRatio(DeltaX(upperLeftTangent.origin, upperLeft) - DeltaX(upperRight, upperRightTangent.origin),
                      run.PenWidth());
        if (DeltaY(bottom, lowerLeft) <= 2_px && DeltaY(bottom, lowerRight) <= 2_px)
            run.PushRatio(DeltaX(lowerLeftTangent.origin, lowerLeft) + DeltaX(lowerRight, lowerRightTangent.origin),
                          run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
}

// How much deeper the stroke that a ray from the left meets points right than left, how far a high ray from the right
// meets the ink after it, and where the top's right end lies against the right of the lower half. A deep bay under
// the top right of the left stroke is the first reading.
void RuleB898(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    if (SettlesOnLeftStroke(run, entry, exit))
        return;
    if (const auto upperRight = Between(run.HitFromRight(307_fx), exit))
        run.PushRatio(upperRight.ConcavityDepth(0, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -10);
    run.PushRatio(DeltaX(lowerRight, topRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, lowerRight), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// The tips of two low strokes that rays from the left meet, when each lies on the piece of the top or of the bottom
// and is met at its own top or bottom. A high left tip over a low one that points both ways is the first reading,
// strokes that point only right the second.
void RuleB899(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto lowEntry = run.Hit(lowRay);
    const auto lowStroke = Between(run.Exit(lowRay), lowEntry);
    const CImageLine upperRay = run.RayFromLeft(675_fx);
    const auto upperEntry = run.Hit(upperRay);
    const auto upperStroke = Between(upperEntry, run.Exit(upperRay));
    const bool areBothMet = upperStroke && lowStroke && top.SameContour(upperEntry) && bottom.SameContour(lowEntry) &&
                            CPlace(upperStroke.ExtremePixel(90)).Y() == CPlace(upperEntry).Y() &&
                            CPlace(lowStroke.ExtremePixel(-90)).Y() == CPlace(lowEntry).Y();
    if (areBothMet) {
        const auto upperLeftTip = upperStroke.ConcavityPixel(180, Bend::Right);
        const auto upperRightTip = upperStroke.ConcavityPixel(0, Bend::Right);
        const auto lowLeftTip = lowStroke.ConcavityPixel(180, Bend::Right);
        const auto lowRightTip = lowStroke.ConcavityPixel(0, Bend::Right);
        if (upperLeftTip && lowLeftTip && DeltaX(upperEntry, upperLeftTip) > 0_fx &&
            upperStroke.ConcavityDepth(180, Bend::Right) > 0_fx &&
            (upperStroke.ConcavityDepth(0, Bend::Right) == 0_fx ||
             (upperRightTip && DeltaY(upperRightTip, upperLeftTip) > Max(run.PenWidth(), 2_px))) &&
            lowStroke.ConcavityDepth(180, Bend::Right) > 0_fx &&
            lowStroke.ConcavityDepth(0, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right) <= 2_px &&
            DeltaY(run.ImageRect().LeftSide().PointAt(256_fx), upperLeftTip) > 0_fx &&
            lowStroke.ConcavityDepth(90, Bend::Left) == 0_fx &&
            lowStroke.DistanceToPoint(run.PointAt(0_fx, 921_fx)) < 512_fx * run.PenWidth())
            return run.FirstWins();
        if (upperRightTip && lowRightTip && upperStroke.ConcavityDepth(0, Bend::Right) > 0_fx &&
            upperStroke.ConcavityDepth(180, Bend::Right) == 0_fx && lowStroke.ConcavityDepth(0, Bend::Right) > 0_fx &&
            (lowStroke.ConcavityDepth(180, Bend::Right) == 0_fx || lowStroke.ConcavityDepth(-90, Bend::Left) > 0_fx))
            return run.SecondWins();
        run.PushRatio(upperStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right),
                      run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (lowStroke && bottom.SameContour(lowEntry) && CPlace(lowStroke.ExtremePixel(-90)).Y() == CPlace(lowEntry).Y()) {
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
        run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(lowStroke.MaxConcavityDepth(-90), run.PenWidth());
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
    if (upperStroke && top.SameContour(upperEntry) &&
        CPlace(upperStroke.ExtremePixel(90)).Y() == CPlace(upperEntry).Y())
        run.PushRatio(upperStroke.ConcavityDepth(0, Bend::Right) - upperStroke.ConcavityDepth(180, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair({RasterDistance, ContourDistance, OmnifontPairScore, RasterWeight, ContourWeight});
}

constexpr CDiffSlot Rows[] = {
    {892, {OmnifontPairScore, OmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance}},  // as slot 782
    {893, RuleB893, 5},
    {894, {FirstRasterWeight, SecondRasterWeight, FirstOmnifontWeight, SecondOmnifontWeight}},
    {895, RuleB895, 16},
    {896, RuleB896, 9},
    {897, RuleB897, CFeatureCount(12).But(Font::Italic, 11).But(Font::Bold, 13)},
    {898, RuleB898, 11},
    {899, RuleB899, 11},
};
extern constexpr CDiffTable RulesB0892To0899 = Rows;

}  // namespace Draveth::Rules
