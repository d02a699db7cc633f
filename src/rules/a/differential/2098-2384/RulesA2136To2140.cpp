#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont weight, the first reading's own raster weight and the contour weight.
constexpr CPairBlock OwnRasterWeightDifferences = {OmnifontWeight, FirstRasterWeight, ContourWeight};

}  // namespace

// Settles a letter open at the middle of both sides: a narrow left gap in one tall piece is the second reading, a flat
// top and bottom, or a bottom close below the top, the first.
void RuleA2136(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(40);
    const auto lowerLeft = run.Extreme(135);
    const auto top = Between(upperLeft, upperRight);
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto leftExit = run.ExitFromLeft(512_fx);
    const auto rightExit = run.ExitFromRight(512_fx);

    // Never false for the right: both rays run along one row, so each leaves ink when the other does.
    if (leftExit && rightExit) {
        const auto leftEntry = run.Hit(leftExit, 0);
        const auto rightEntry = run.Hit(rightExit, 180);
        // Never false for the right once the left is found: either means that the row crosses a second stroke.
        if (leftEntry && rightEntry && run.CountContours(3_px) == 1 &&
            DeltaX(leftEntry, leftExit) < 512_fx * DeltaX(rightExit, rightEntry) &&
            Pixels(ContourOf(leftExit).ContourHeight()) > run.Height() * 409_fx)
            return run.SecondWins();
    }
    if (top && bottom) {
        const CImageSegment gap = top.DistanceTo(bottom);
        const auto topTop = top.ExtremePixel(-90);
        const auto bottomTop = bottom.ExtremePixel(-90);
        // Never false for the right: both rays run along one row, so each leaves ink when the other does.
        if (BoxHeight(top) < run.PenWidth() && BoxHeight(bottom) < run.PenWidth() && leftExit && rightExit &&
            !leftExit.SameContour(rightExit))
            return run.FirstWins();
        if (BoxHeight(top) <= run.PenWidth() && DeltaY(bottomTop, topTop) <= 1536_fx * run.PenWidth() &&
            DeltaY(bottomTop, topTop) <= run.Height() * 256_fx && gap.LengthFixed() > 0_fx)
            return run.FirstWins();
        const auto bottomEntry = run.HitFromBottom(512_fx);
        const auto bottomLeft = Between(bottomEntry, lowerLeft);
        const auto bottomRight = Between(lowerRight, bottomEntry);
        if (bottomLeft && bottomRight && BoxHeight(top) <= 1536_fx * run.PenWidth() &&
            DeltaY(bottomLeft.ExtremePixel(-90), topTop) <= 1536_fx * run.PenWidth() &&
            DeltaY(bottomRight.ExtremePixel(-90), topTop) <= 1536_fx * run.PenWidth())
            return run.FirstWins();
    }
    run.PushPair(Weights);
}

// The tips and the place of the stroke that a ray from the left meets after its first one, a notch in the top left
// of it settling the pair; the stroke after that, and where the bay under the top lies.
void RuleA2137(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftExit = run.ExitFromLeft(512_fx);
    if (!leftExit) {
        run.PushUndefined(3);
    } else {
        const auto innerEntry = run.Hit(leftExit, 0);
        const auto inner = Between(innerEntry, leftExit);
        if (inner && BoxHeight(inner) < run.Height() * 563_fx) {
            const CImageRect innerBox = inner.BoundingRect();
            const auto innerTop = inner.ExtremePixel(-90);
            const auto innerLeft = Between(innerEntry, innerTop);
            const auto innerRight = Between(innerTop, leftExit);
            if (innerLeft && innerRight && BoxHeight(inner) > run.Height() * 215_fx &&
                Pixels(innerBox.right - (rect.left + 1)) < run.Width() * 665_fx) {
                const CFixedNumber rightTip = innerRight.ConcavityDepth(0, Bend::Right);
                const CFixedNumber leftTip = innerLeft.ConcavityDepth(180, Bend::Right);
                const CFixedNumber narrow = 307_fx * run.PenWidth();
                if (rightTip == 0_fx ||
                    (Pixels(innerRight.ConcavityOpening(0, Bend::Right)) > narrow &&
                     (leftTip == 0_fx || Pixels(innerLeft.ConcavityOpening(180, Bend::Right)) > narrow)))
                    run.PushRatio(leftTip + rightTip, run.PenWidth());
                else
                    run.PushUndefined();
                run.PushFlag(Pixels(innerBox.top - (rect.top + 1)) / run.PenWidth() > 2048_fx);
            } else {
                run.PushUndefined(2);
            }
            CImageRect corner;
            corner.SetToPoint(innerBox.Center());
            corner.Unite(CImageRect::FromPoint(rect.TopLeft()));
            const auto notch = Between(run.Extreme(corner, -165), run.Extreme(corner, -30));
            if (notch && BoxHeight(notch) < run.Height() * 307_fx && BoxWidth(notch) < run.Width() * 440_fx &&
                notch.ConcavityDepth(90, Bend::Left) < Min(2 * run.PenWidth(), run.Height() * 215_fx)) {
                const CFixedNumber notchDepth = notch.ConcavityDepth(90, Bend::Left);
                const auto notchBottom = notch.ConcavityPixel(90, Bend::Left);
                if (notchBottom && FromLeft(innerBox, notchBottom) >= 1_px &&
                    notchDepth > Max(512_fx * run.PenWidth(), 1_px))
                    return run.FirstWins();
            }
        } else {
            run.PushUndefined(2);
        }
        if (innerEntry) {
            const auto next = Between(run.Hit(innerEntry, 0), run.Exit(innerEntry, 0));
            if (next && BoxHeight(next) < run.Height() * 563_fx)
                run.PushRatio(next.ConcavityDepth(0, Bend::Right), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenOwnRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    const auto bayBottom = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (top && BoxHeight(top) < run.Height() * 307_fx && bayBottom && top.ConcavityDepth(90, Bend::Left) > 2048_fx)
        run.PushRatio(run.FromInkLeft(bayBottom), run.Width());
    else
        run.PushUndefined();
}

// All three classifiers nearer the first reading settle the pair, and so does a tall lower right piece apart under a
// low upper left; else the bays of the top and the right side, and the bay in a flat upper left corner.
void RuleA2138(CDiffRun& run) {
    if (run.Measure(OmnifontDistance) < 0_fx && run.Measure(RasterDistance) < 0_fx &&
        run.Measure(ContourDistance) < 0_fx)
        return run.FirstWins();
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    if (!upperRight.SameContour(lowerRight)) {
        const auto left = run.Extreme(run.Rows(0_fx, 307_fx), 170);
        if (Pixels(ContourOf(lowerRight).ContourHeight()) > run.Height() * 512_fx &&
            run.FromInkTop(left) > run.Height() * 102_fx)
            return run.SecondWins();
    }
    const auto top = Between(upperLeft, upperRight);
    const auto rightSide = Between(upperRight, lowerRight);
    if (top && rightSide) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
    const auto cornerRight = run.Extreme(run.Columns(0_fx, 307_fx), -10);
    const auto cornerLeft = run.Extreme(run.Rows(0_fx, 307_fx), -165);
    const auto corner = Between(cornerLeft, cornerRight);
    if (corner && BoxHeight(corner) < run.Height() * 358_fx && BoxWidth(corner) < run.Width() * 440_fx)
        run.PushRatio(corner.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The bulge of the upper right side, the bay and the opening at the lower right, whether a ray from the right meets a
// hole where one from the left does not, and where the right half's top lies against the lower right; in underline
// type how far the low left lies from the lower right.
void RuleA2139(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto upperRight = run.Extreme(-45);
    const CImageRect rightHalf = run.RightHalf();
    run.PushNumber(BulgeRatio(Between(upperRight, lowerRight), run.PenWidth()));
    const auto bottomRight = Between(lowerRight, run.Extreme(rightHalf, 100));
    if (bottomRight) {
        run.PushRatio(bottomRight.ConcavityDepth(-90, Bend::Left), run.Height());
        run.PushRatio(Pixels(bottomRight.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto leftEntry = run.HitFromLeft(614_fx);
    const auto leftExit = run.ExitFromLeft(614_fx);
    const auto rightEntry = run.HitFromRight(614_fx);
    const auto rightExit = run.ExitFromRight(614_fx);
    // Never false past the first: rays from the left and the right along one row both meet ink or neither, and a ray
    // that meets ink leaves it, the frame keeping paper round the ink.
    if (leftEntry && leftExit && rightEntry && rightExit && leftEntry.SameContour(leftExit))
        run.PushFlag(!rightEntry.SameContour(rightExit));
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(rightHalf, 80);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightTop, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightTop), run.Height() - 1_px);
    run.PushPair(Weights);
    if (run.IsUnderline()) {
        const auto farRight = run.Extreme(run.Region(788_fx, 0_fx, 1024_fx, 1024_fx), 77);
        const auto lowLeft = run.Extreme(run.Rows(665_fx, 1024_fx), -70);
        run.PushRatio(DeltaX(lowLeft, farRight), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// In italic how much lower the right top lies than the left; then the place and the tip of the lower left stroke, a
// deep tip on the stroke behind the left side, a hole at the right and the inset of the top.
void RuleA2140(CDiffRun& run) {
    run.PushPair(OmnifontAndContourDistancesThenScore);
    if (run.IsItalic()) {
        run.PushPair(OwnRasterWeightDifferences);
        const auto leftTop = run.Extreme(run.Columns(0_fx, 512_fx), -100);
        const auto rightTop = run.Extreme(run.Columns(512_fx, 1024_fx), -77);
        run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
    }
    const auto lowEntry = run.HitFromLeft(768_fx);
    const auto highExit = run.ExitFromLeft(665_fx);
    const auto lowerLeft = highExit ? Between(run.Extreme(70), run.Hit(highExit, 0)) : CSingleContourPart();
    if (lowerLeft && BoxWidth(lowerLeft) < run.Width() * 665_fx) {
        const CImageRect box = lowerLeft.BoundingRect();
        run.PushRatio(FromLeft(box, lowerLeft.ExtremePixel(110)), run.Width());
        run.PushRatio(run.FromInkBottom(lowerLeft.ExtremePixel(165)), run.Height());
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    const auto behindLeft = Between(highExit, lowEntry);
    if (behindLeft && BoxWidth(behindLeft) < run.Width() * 512_fx && BoxHeight(behindLeft) < run.Height() * 563_fx)
        run.PushFlag(behindLeft.ConcavityDepth(180, Bend::Right) / run.PenWidth() > 563_fx);
    else
        run.PushUndefined();
    const auto hole = ContourOf(run.Extreme(50)).LargestChildContourInRect(run.Region(378_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && Pixels(hole.ContourHeight()) > run.Height() * 307_fx);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {2136, RuleA2136, 4, Sight::Blind},
    {2137, RuleA2137, 10},
    {2138, RuleA2138, 10},
    {2139, RuleA2139, 11},
    {2140, RuleA2140, CFeatureCount(9).But(Font::Italic, 13)},
};
extern constexpr CDiffTable RulesA2136To2140 = Rows;

}  // namespace Draveth::Rules
