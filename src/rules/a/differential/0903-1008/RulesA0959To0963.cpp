#include "rules/kit/DiffRun.h"
#include "rules/shared/LowerRightHolesAndDents.h"

namespace Draveth::Rules {

// How far the right side's lowest point in the upper part lies right of the top's right end, the left side's reach
// past the lower left, and the top's left end past the upper left, in pens.
void RuleA959(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(DistancesThenWeights);
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 665_fx);
    const CPlace topOfRightPart = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const CPlace lowInUpperPart = run.Extreme(upperPart, 75);
    run.PushRatio(DeltaX(lowInUpperPart, topOfRightPart), pen);
    const CPlace bottomOfLeftPart = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), 105);
    const CPlace lowLeftInUpperPart = run.Extreme(upperPart, 100);
    run.PushRatio(DeltaX(bottomOfLeftPart, lowLeftInUpperPart), pen);
    const CPlace topOfLeftPart = run.Extreme(run.Region(0_fx, 0_fx, 563_fx, 1024_fx), -105);
    const CPlace leftInTopBand = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), 150);
    run.PushRatio(DeltaX(topOfLeftPart, leftInTopBand), pen);
}

// The inset of the lower right corner.
void RuleA960(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

namespace {

/// How far the upper right of the contour into which a ray up the middle comes out lies from the lower left piece,
/// when that has two holes.
void PushLowerPieceGap(CDiffRun& run, const CContourPixel& lowerLeft, const CContourPixel& entry,
                       const CContourPixel& exit, CFixedNumber pen) {
    const auto piece = ContourOf(lowerLeft);
    if (piece.HoleCount(3_px) != 2)
        return run.PushUndefined();
    if (exit && entry && !entry.SameContour(exit))
        run.PushRatio(piece.DistanceToPoint(CPlace(ContourOf(exit).ExtremePixel(-45))), pen);
    else
        run.PushUndefined();
}

/// A small notched stroke that a ray up the middle crosses first: in italics how near the upper right comes to it,
/// otherwise its proportions.
void PushLowStroke(CDiffRun& run, const CContourPixel& entry, const CContourPixel& exit, CFixedNumber pen) {
    const auto stroke = Between(exit, entry);
    if (!stroke || BoxWidth(stroke) >= 563_fx * run.Width() || BoxHeight(stroke) >= 563_fx * run.Height() ||
        stroke.ConcavityDepth(-90, Bend::Right) <= 102_fx * run.Height())
        return run.PushUndefined();
    const auto upperRight = Between(run.Extreme(-30), exit);
    if (!upperRight || upperRight.ConcavityDepth(-90, Bend::Left) >= 512_fx * pen)
        return run.PushUndefined();
    if (run.IsItalic())
        run.PushRatio(upperRight.DistanceToPoint(CPlace(stroke.ExtremePixel(-77))), run.Width());
    else
        run.PushRatio(BoxHeight(stroke), Max(BoxWidth(stroke), 1_px));
}

}  // namespace

// A bay in the left side, the gap to a lower hole, and a small notched stroke low in the middle.
void RuleA961(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(135);
    const auto upperLeft = run.Extreme(-135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const CImageLine up = run.RayFromBottom(512_fx);
    const auto entry = run.Hit(up);
    const auto exit = run.Exit(up);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();
    if (run.IsNormal() || run.IsTypewriter() || run.IsPrinter() || run.IsItalic() || run.IsBold())
        PushLowerPieceGap(run, lowerLeft, entry, exit, pen);
    if (run.IsPrinter())
        run.PushPair(Distances);
    run.PushPair(Weights);
    PushLowStroke(run, entry, exit, pen);
}

// The shape of a lower hole, the balance of the upper corners' insets, the strokes between the lower and an upper
// hole, whether only the lower one is there, and outside italics the bays of a narrow left side and the mouth of
// the right side's bay.
void RuleA962(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerHole = run.ContourAt(90).LargestChildContourInRect(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx));
    if (lowerHole && ContourWidth(lowerHole) > 2_px)
        run.PushRatio(ContourHeight(lowerHole), ContourWidth(lowerHole));
    else
        run.PushUndefined();
    const CPlace upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -100);
    const CPlace upperRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(run.FromInkLeft(upperLeft) - run.FromInkRight(upperRight), run.Width());

    const auto upperHole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    if (lowerHole && upperHole && lowerHole.BoundingRect().Center() != upperHole.BoundingRect().Center()) {
        const CImagePoint lowerMiddle = lowerHole.BoundingRect().Center();
        const CImagePoint upperMiddle = upperHole.BoundingRect().Center();
        run.PushCount(run.RayCrossings(CImageLine::FromDistinctPoints(lowerMiddle, upperMiddle)));
    } else {
        run.PushUndefined();
    }
    run.PushFlag(lowerHole && !upperHole);

    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (!run.IsItalic() && leftSide && BoxWidth(leftSide) < 512_fx * run.Width() && rightSide) {
        run.PushFlag(leftSide.ConcavityCount(0, 1_px, Bend::Left) == 2);
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// The holes of the lower right piece, and the dents of the left side against those of the right.
void RuleA963(CDiffRun& run) {
    PushLowerRightHolesAndSideDents(run);
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {959, RuleA959, 10},
    {960, RuleA960, 8},
    {961, RuleA961, CFeatureCount(7).But(Font::Printer, 10).But(Font::Underline, 6).But(Font::Other, 6)},
    {962, RuleA962, 13},
    {963, RuleA963, 9},
};

extern constexpr CDiffTable RulesA0959To0963 = Rows;

}  // namespace Draveth::Rules
