#include "rules/kit/DiffRun.h"
#include "rules/shared/TopNotchAndBottomBay.h"

namespace Draveth::Rules {

namespace {

/// The top with a deep notch: how far right of the middle its bottom lies and how much ink stands above it, which may
/// settle the pair, and the direction of the contour inside the notch. True when the rule has decided.
bool PushTopNotch(CDiffRun& run, const CSingleContourPart& top) {
    const auto notchBottom = top.ExtremePixel(110);
    PushRightOfMiddle(run, notchBottom);
    const auto above = run.Exit(notchBottom.Prev(3), -90);
    // Never without the exit: the ray starts on the ink of the notch, and the frame keeps paper all round the ink.
    if (above)
        run.PushRatio(DeltaY(notchBottom, above), run.Height());
    else
        run.PushUndefined();
    // Never without the exit: the ray starts on the ink of the notch, and the frame keeps paper all round the ink.
    if (above && DeltaY(notchBottom, above) / run.Height() > 440_fx) {
        run.FirstWins();
        return true;
    }
    PushTopNotchDirection(run, top);
    return false;
}

/// In bold type, whether the right side of a deep notch in the top sinks little from its chord.
void PushNotchSide(CDiffRun& run, const CSingleContourPart& top) {
    if (run.IsBold() && top && top.ConcavityDepth(90, Bend::Left) > 174_fx * run.Height()) {
        const CImageRect box = top.BoundingRect();
        const CImageRect lowHalf =
            RectBetween(box.PointAtFraction(0_fx, 512_fx), box.PointAtFraction(1024_fx, 1024_fx));
        const auto lowRight = top.ExtremePixelInRect(30, lowHalf);
        if (const auto side = Between(top.ExtremePixel(-100), lowRight)) {
            if (const auto lowerSide = Between(side.ExtremePixel(-75), lowRight))
                return run.PushFlag(lowerSide.ChordDeviationPos() < 2150_fx);
        }
    }
    run.PushUndefined();
}

}  // namespace

// A small image, or one with neither top nor bottom, says nothing. Else a notch in the top, over which much ink
// stands for the first reading, and a bay in the bottom: where they lie and how the contour runs inside them.
void RuleA1294(CDiffRun& run) {
    const auto parts = TopAndBottomOrNoScore(run);
    if (!parts)
        return;
    const auto& [top, bottom] = *parts;
    if (IsDeepBend(run, top, 90, false)) {
        if (PushTopNotch(run, top))
            return;
    } else {
        run.PushUndefined(3);
    }
    if (IsDeepBend(run, bottom, -90, true))
        PushBottomBay(run, bottom);
    else
        run.PushUndefined(2);
    run.PushPair(Weights);
    PushNotchSide(run, top);
}

// How far the upper right lies inside the right, how far the right of the top rows lies below the top in pens, and
// how low the left of the stretch from there to the right of the upper half lies.
void RuleA1295(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    const auto highRight = run.Extreme(run.Rows(0_fx, 358_fx), -10);
    run.PushRatio(run.FromInkTop(highRight), run.PenWidth());
    const auto stretch = Between(highRight, run.Extreme(run.Rows(0_fx, 563_fx), 70));
    if (stretch)
        run.PushRatio(run.FromInkTop(stretch.ExtremePixel(-170)), run.Height());
    else
        run.PushUndefined();
}

// The bays and the swell of the top and a bay in the bottom; the dents of the left of a lower right stroke beside a
// narrow tall piece; a tip in a short left side; the inset of the right of the right part.
void RuleA1296(CDiffRun& run) {
    const auto top = Between(run.Extreme(-135), run.Extreme(-45));
    const auto bottom = Between(run.Extreme(45), run.Extreme(135));
    run.PushNumber(ConcavityRatio(top, 90, run.Height()));
    run.PushNumber(BulgeRatio(top, run.Height()));
    run.PushNumber(ConcavityRatio(bottom, -90, run.Height()));
    run.PushPair(DistancesThenWeights);

    const auto upperLeft = run.Extreme(run.Rows(0_fx, 440_fx), -150);
    const auto stroke = Between(run.ExitFromRight(716_fx), upperLeft);
    const CConnectedContour lowLeftPiece = run.ContourAt(130);
    // Never false for the piece: once the stroke is found there is ink, so the lower left extreme and its contour are.
    if (stroke && lowLeftPiece && !stroke.SameContour(lowLeftPiece) &&
        ContourHeight(lowLeftPiece) > 153_fx * run.Height() && ContourWidth(lowLeftPiece) < 512_fx * run.Width())
        run.PushRatio(stroke.HullDeviation(Bend::Right), run.Height());
    else
        run.PushUndefined();

    const auto lowTop = run.Extreme(run.Rows(378_fx, 1024_fx), -100);
    const auto leftSide = Between(run.Extreme(150), lowTop);
    if (leftSide && BoxHeight(leftSide) < 716_fx * run.Height())
        run.PushFlag(leftSide.ConcavityDepth(0, Bend::Left) > 174_fx * run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(run.Columns(563_fx, 1024_fx), 70)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {1294, RuleA1294, 10},
    {1295, RuleA1295, 10},
    {1296, RuleA1296, 13},
};

extern constexpr CDiffTable RulesA1294To1296 = Rows;

}  // namespace Draveth::Rules
