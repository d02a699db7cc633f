#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1256, RuleA1257;
bool PushCornerAndColumnStrokes(CDiffRun& run, void (*belowHole)(CDiffRun&, const CContourPixel&, const CContourPixel&),
                                int holeFeatures);
void PushBayAndTipBelowTop(CDiffRun& run, const CSingleContourPart& rightSide, const CContourPixel& lowerRight);
void PushLowerLeftBaysUnlessTwoStrokes(CDiffRun& run);

namespace {

/// Where the first stroke down the column tops a hole: the dents of the top of the stroke below it and those of the
/// way down from the first stroke's top to that stroke's bottom, each against its own height.
void PushStrokesRoundHole(CDiffRun& run, const CContourPixel& topIn, const CContourPixel& topOut) {
    const auto nextIn = run.Hit(topOut, 90);
    const auto nextTop = Between(nextIn, topOut);
    run.PushNumber(nextTop ? nextTop.HullDeviation(Bend::Right) / (BoxHeight(nextTop) + 1_px) : Unmeasured);
    // Never false: the one caller passes the exit into a hole, and a ray down through a hole meets its ink below.
    if (nextIn) {
        const auto down = Between(topIn, run.Exit(nextIn, 90));
        run.PushNumber(down ? down.HullDeviation(Bend::Right) / (BoxHeight(down) + 1_px) : Unmeasured);
    } else {
        run.PushUndefined();
    }
}

/// A second piece under the top one, met by a ray down the middle: the dents of its right side between its upper
/// right and its lower quarter, in pens. A deep one beside a deep bay in the piece's right is the first reading.
/// Undefined where there is no such piece or side. True when the rule has decided.
bool SettlesByRightOfLowerPiece(CDiffRun& run, const CContourPixel& top) {
    const auto lowOut = run.ExitFromTop(512_fx);
    if (!lowOut || top.SameContour(lowOut)) {
        run.PushUndefined();
        return false;
    }
    const CConnectedContour lower = ContourOf(lowOut);
    const auto upperRight = lower.ExtremePixel(-60);
    const auto lowerRight = lower.ExtremePixel(60);
    const CImageRect box = lower.OuterRect();
    const int middleRow = box.top + (box.bottom - box.top + 1) / 2;
    const int lowerQuarterRow = (middleRow + box.bottom) / 2;
    const auto rightSide = Between(lowerRight, upperRight);
    if (!rightSide) {
        run.PushUndefined();
        return false;
    }
    const int right = run.ImageRect().right;
    const auto high = run.Hit(CImagePoint::Make(right, CPlace(upperRight).Y()), 180);
    const auto low = run.Hit(CImagePoint::Make(right, lowerQuarterRow), 180);
    const auto outside = Between(high, low);
    if (!outside) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber dents = outside.HullDeviation(Bend::Right);
    run.PushRatio(dents, run.PenWidth());
    if (dents > 819_fx * run.PenWidth() && rightSide.MaxConcavityDepth(180) > 819_fx * run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    return false;
}

}  // namespace

// The pair score and two distances; the first reading when the top of the lower half lies far to the right.
void RuleB467(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontDistance, RasterDistance});
    const CImageRect lowerHalf = RectBetween(run.PointAt(0_fx, 512_fx), run.PointAt(1024_fx, 1024_fx));
    const auto top = run.Extreme(lowerHalf, -87);
    if (FromLeft(run.ImageRect(), top) > 716_fx * run.Width())
        return run.FirstWins();
}

// The upper right corner in pens; the strokes down the column at 563/1024, which may settle the pair.
void RuleB468(CDiffRun& run) {
    PushCornerAndColumnStrokes(run, PushStrokesRoundHole, 2);
}

// In pens, the upper left corner of an image ten pixels high or more, and a tip pointing up in the right side.
void RuleB469(CDiffRun& run) {
    if (run.Height() >= 10_px) {
        const auto top = run.Extreme(-100);
        const CImagePoint highOnRight = run.ImageRect().RightSide().PointAt(153_fx);
        const CImageRect topBand = CImageRect::FromPoints(run.ImageRect().LeftSide().start, highOnRight);
        const auto leftOfTop = run.Extreme(topBand, -160);
        run.PushRatio(DeltaX(top, leftOfTop), run.PenWidth());
        run.PushRatio(DeltaY(leftOfTop, top), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -60), run.Extreme(run.BottomHalf(), 60));
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(-90, Bend::Right) / run.PenWidth() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side below the upper left of the stretch from the right of the top half to the lower right.
void RuleB470(CDiffRun& run) {
    const auto lowerRight = run.Extreme(60);
    const auto stretch = Between(run.Extreme(run.TopHalf(), 0), lowerRight);
    if (stretch)
        run.PushNumber(ConcavityRatio(Between(stretch.ExtremePixel(-135), lowerRight), 0, run.Width()));
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// The dents, a bay and the level of a tip in the right side, and the bays of the lower left; two tall separate
// strokes side by side say nothing.
void RuleB471(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto rightSide = Between(run.Extreme(run.TopHalf(), 5), lowerRight);
    if (rightSide) {
        run.PushRatio(rightSide.HullDeviation(Bend::Left), run.Width() - 1_px);
        PushBayAndTipBelowTop(run, rightSide, lowerRight);
    } else {
        run.PushUndefined(3);
    }
    PushLowerLeftBaysUnlessTwoStrokes(run);
}

// The slant of the left side, and the bays of the first stroke that a ray from the left meets high up.
void RuleB472(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -80);
    const auto bottom = run.Extreme(run.BottomHalf(), 80);
    run.PushRatio(DeltaX(top, bottom), run.Width());
    const CImageLine ray = run.RayFromLeft(307_fx);
    const auto stroke = Between(run.Hit(ray), run.Exit(ray));
    run.PushNumber(stroke ? (stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180)) / run.Width() : Unmeasured);
    run.PushPair(WithoutRaster(Weights));
}

// The ink's density, how far in from the right its middle lies, and the aspect ratio. A short plain stretch from the
// upper left, or from the stroke that a ray from the left meets, to the lower right, reaching well to the right, is
// the first reading.
void RuleB475(CDiffRun& run) {
    const auto cornerStart = run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -90);
    run.PushPair({FirstRasterWeight, SecondRasterWeight, FirstContourWeight, SecondContourWeight, RasterDistance,
                  OmnifontPairScore});
    run.PushNumber(run.InkDensity());
    const CImageRect middle = RectBetween(run.PointAt(358_fx, 358_fx), run.PointAt(921_fx, 645_fx));
    run.PushRatio(FromRight(run.ImageRect(), run.InkCentre(middle)), run.Width());
    run.PushRatio(run.Height(), run.Width());

    auto start = cornerStart;
    const auto stroke = run.ExitFromLeft(563_fx);
    if (stroke && FromLeft(run.ImageRect(), stroke) < 440_fx * run.Width() && run.Hit(stroke, -3))
        start = run.Hit(stroke, -3);
    const auto stretch = Between(start, run.Extreme(35));
    if (!stretch || Pixels(stretch.Length()) >= 1126_fx * run.Width())
        return;
    const auto upperRight = stretch.ExtremePixel(-43);
    const auto upperLeft = stretch.ExtremePixel(-150);
    if (DeltaX(upperRight, upperLeft) > 307_fx * run.Width() && CPlace(upperRight) != CPlace(upperLeft) &&
        Between(upperLeft, upperRight).ChordDeviationNeg() < 512_fx * run.PenWidth())
        return run.FirstWins();
}

// Whether the top piece has a large hole; the dents of the right of a piece below it, which may settle the pair;
// whether the bottom piece has two holes; and the width in pens.
void RuleB476(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const CConnectedContour topPiece = ContourOf(top);
    run.PushFlag(topPiece.HasHoleLargerThan(204_fx * run.Height()));
    if (SettlesByRightOfLowerPiece(run, top))
        return;
    run.PushFlag(run.ContourAt(90).HoleCountAll() == 2);
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushPair(ScoreDistancesWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {465, RuleA1256, 10},
    {466, RuleA1257, CFeatureCount(9).But(Font::Bold, 0)},
    {467, RuleB467, 3, Sight::Blind},
    {468, RuleB468, 14},
    {469, RuleB469, 10},
    {470, RuleB470, 8},
    {471, RuleB471, 11},
    {472, RuleB472, 5},
    {473, {RasterDistance, ContourDistance, OmnifontDistance}},
    {474, {RasterDistance, OmnifontDistance}},
    {475, RuleB475, 9},
    {476, RuleB476, 11},
};

extern constexpr CDiffTable RulesB0465To0476 = Rows;

}  // namespace Draveth::Rules
