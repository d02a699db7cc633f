#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA803, RuleA844, RuleA850, RuleA857, RuleA859, RuleA860, RuleA862, RuleA865;
CFixedNumber BaysOfBothSides(const CDiffRun& run);
void PushRightDentsAndLeftBay(CDiffRun& run);

// The holes of a tall top piece, outside italics the dents of a separate piece above the bottom when there is one
// hole, and how far the lower left lies inside the left edge.
void RuleB232(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    run.PushHolesIfTall(piece, 716_fx, 3_px);
    if (!run.IsItalic()) {
        const auto overBottom =
            run.IsTaller(piece, 716_fx) && piece.HoleCount(3_px) == 1 ? run.ExitFromBottom(512_fx) : CContourPixel();
        if (overBottom && !top.SameContour(overBottom))
            run.PushRatio(ContourOf(overBottom).HullDeviation(), run.Width());
        else
            run.PushUndefined();
    }
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(150)), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// Two bays in the left side are the first reading outside typewriter and italic type. Then the stroke from the left
// to the top of the right half: its dents and drop, which in typewriter type may settle the pair; a deep bay or notch
// in the right side is the second reading; the gaps from both sides to a piece under the top, which may give the
// first reading; the upper right corner; a notch under the top; and in bold type the corner again.
void RuleB233(CDiffRun& run) {
    const CImageRect left = run.LeftHalf();
    const CImageRect right = run.RightHalf();
    const auto upperLeft = run.Extreme(left, -135);
    const auto lowerLeft = run.Extreme(left, 135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (!run.IsTypewriter() && !run.IsItalic()) {
        if (leftSide && leftSide.ConcavityCount(0, 3_px, Bend::Left) == 2)
            return run.FirstWins();
    }

    const auto rightTop = run.Extreme(right, -100);
    const CFixedNumber strokeLevel = run.IsBold() ? 614_fx : 563_fx;
    const auto leftHit = run.HitFromLeft(strokeLevel);
    const auto rightHit = run.HitFromRight(614_fx);
    const auto stroke = Between(leftHit, rightTop);
    if (stroke) {
        const auto strokeTop = stroke.ExtremePixel(-100);
        run.PushRatio(stroke.HullDeviation(Bend::Right), run.PenWidth());
        if (run.IsTypewriter()) {
            if ((stroke.ConcavityDepth(0, Bend::Left) > 307_fx * run.Width() ||
                 stroke.ConcavityDepth(90, Bend::Left) > 0_fx) &&
                DeltaY(rightTop, strokeTop) >= 2_px) {
                const auto strokeLeft = stroke.ExtremePixel(180);
                if (DeltaX(strokeTop, strokeLeft) <= Max(2_px, run.PenWidth()))
                    return run.FirstWins();
            }
        }
        run.PushRatio(DeltaY(rightTop, strokeTop), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto rightSide = Between(rightTop, rightHit);
    if (rightSide && ((rightSide.ConcavityDepth(180, Bend::Left) >= 512_fx * (run.Width() - 1_px) &&
                       rightSide.ConcavityDepth(-90, Bend::Left) > 1_px) ||
                      rightSide.ConcavityDepth(-90, Bend::Left) > Max(2_px, run.PenWidth())))
        return run.SecondWins();

    const auto topHit = run.HitFromTop(512_fx);
    const auto topExit = run.ExitFromTop(512_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (topHit && topExit && !topHit.SameContour(topExit)) {
        const auto rightStretch = Between(run.Extreme(right, -45), run.Extreme(right, 45));
        if (leftSide && rightStretch) {
            const CConnectedContour underTop = ContourOf(topExit);
            const CImageSegment leftGap = leftSide.DistanceToContourOf(underTop);
            const CImageSegment rightGap = rightStretch.DistanceToContourOf(underTop);
            run.PushRatio(leftGap.LengthFixed(), run.PenWidth());
            run.PushRatio(rightGap.LengthFixed(), run.PenWidth());
            run.PushRatio(leftGap.LengthFixed() + 1_px, rightGap.LengthFixed() + 1_px);
            const CPlace gapMiddle = rightGap.PointAt(512_fx);
            const CPlace centre = underTop.BoundingRect().Center();
            run.PushRatio(DeltaY(centre, gapMiddle), ContourHeight(underTop));
            if (stroke && stroke.HullDeviation(Bend::Right) > run.PenWidth() &&
                leftGap.LengthFixed() < run.PenWidth() && rightGap.LengthFixed() > run.PenWidth())
                return run.FirstWins();
        } else {
            run.PushUndefined(4);
        }
        const auto top = run.Extreme(right, -80);
        const auto topRight = run.Extreme(run.TopHalf(), -10);
        run.PushRatio(DeltaY(topRight, top), run.Height() - 1_px);
        run.PushRatio(DeltaX(topRight, top), run.Width() - 1_px);
    } else {
        run.PushUndefined(6);
    }

    const auto underTop =
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        topHit && topExit && topHit.SameContour(topExit) ? Between(topExit, topHit) : CSingleContourPart();
    if (underTop)
        run.PushRatio(underTop.ConcavityDepth(90, Bend::Right), run.Height() - 1_px);
    else
        run.PushUndefined();

    if (run.IsBold()) {
        const auto top = run.Extreme(right, -80);
        const auto topRight = run.Extreme(run.TopHalf(), -10);
        run.PushRatio(DeltaY(topRight, top), run.Height() - 1_px);
        run.PushRatio(DeltaX(topRight, top), run.Width() - 1_px);
    }
    run.PushPair(DistancesThenWeights);
}

// A short piece near the left edge that a low ray from the left meets, how close the lower right piece comes to the
// lower right corner, a bay in the right side and its level, and the top of the bottom piece's largest hole.
void RuleB234(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowLeft = run.HitFromLeft(716_fx);
    const auto lowPiece = lowLeft ? ContourOf(lowLeft) : CConnectedContour();
    const auto pieceTop = lowLeft ? lowPiece.ExtremePixel(-100) : CContourPixel();
    if (lowLeft && FromTop(rect, pieceTop) > 358_fx * run.PenWidth() &&
        Height(lowPiece.BoundingRect()) < 512_fx * run.Height() && FromLeft(rect, pieceTop) < 102_fx * run.Width()) {
        run.PushRatio(FromLeft(rect, pieceTop), run.PenWidth());
        run.PushRatio(FromBottom(rect, pieceTop), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.ContourAt(50).DistanceToPoint(rect.PointAtFraction(1024_fx, 1024_fx)), run.PenWidth());
    if (const auto rightSide = run.Outline(-15, 15)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        if (const auto bay = rightSide.ConcavityPixel(180, Bend::Left)) {
            const CPlace mark = rect.LeftSide().PointAt(460_fx);
            run.PushRatio(Abs(DeltaY(bay, mark)), run.Height());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    const auto hole = run.ContourAt(90).LargestChildContourInRect(rect);
    if (hole)
        run.PushRatio(Pixels(hole.BoundingRect().top - rect.top), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Dents in the right side, and a bay in the left side.
void RuleB235(CDiffRun& run) {
    PushRightDentsAndLeftBay(run);
    run.PushPair(DistancesThenWeights);
}

// Bays in both sides, and the proportions.
void RuleB236(CDiffRun& run) {
    run.PushNumber(BaysOfBothSides(run));
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// The dents and the bay of the stretch from the upper right to a ray from the right below the middle.
void RuleB238(CDiffRun& run) {
    const auto rightHit = run.HitFromRight(675_fx);
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    if (const auto rightSide = Between(upperRight, rightHit)) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The dents of the top for its height, and a separate piece over the bottom below the middle of the lower half: its
// dents and its gap to the piece above; in italics a tip in the left side when there is no such piece.
void RuleB239(CDiffRun& run) {
    const CImageRect upper = run.TopHalf();
    const auto top = Between(run.Extreme(upper, -45), run.Extreme(upper, 45));
    if (top)
        run.PushRatio(top.HullDeviation(Bend::Right), BoxHeight(top) + 1_px);
    else
        run.PushUndefined();
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    const CPlace lowerCentre = run.BottomHalf().Center();
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (entry && exit && CPlace(entry).Y() > lowerCentre.Y()) {
        if (run.IsItalic()) {
            const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(upper, -150));
            if (entry.SameContour(exit) && leftSide)
                run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
            else
                run.PushUndefined();
        }
        if (!entry.SameContour(exit)) {
            const CConnectedContour lower = ContourOf(exit);
            run.PushRatio(lower.HullDeviation(), ContourWidth(lower));
            run.PushRatio(ContourOf(entry).DistanceToWholeContour(lower).LengthFixed(), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(run.IsItalic() ? 3 : 2);
    }
    run.PushPair(Weights);
}

// Outside bold type: the bulge of the left side, and the number of pieces.
void RuleB246(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    run.PushNumber(BulgeRatio(Between(run.Extreme(100), run.Extreme(-100)), run.Height()));
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// Slots 237, 240, 241, 242, 243, 244, 245 and 247 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {232, RuleB232, CFeatureCount(10).But(Font::Italic, 9)},
    {233, RuleB233, CFeatureCount(16).But(Font::Bold, 18)},
    {234, RuleB234, 13},
    {235, RuleB235, 9},
    {236, RuleB236, 6},
    {237, RuleA844, 8},
    {238, RuleB238, 9},
    {239, RuleB239, CFeatureCount(7).But(Font::Italic, 8)},
    {240, RuleA850, 0},
    {241, RuleA857, 6},
    {242, RuleA803, 5},
    {243, RuleA859, 12},
    {244, RuleA860, 8},
    {245, RuleA862, 8},
    {246, RuleB246, CFeatureCount(9).But(Font::Bold, 0)},
    {247, RuleA865, 7},
};

extern constexpr CDiffTable RulesB0232To0247 = Rows;

}  // namespace Draveth::Rules
