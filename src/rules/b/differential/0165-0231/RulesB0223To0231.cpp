#include "rules/kit/DiffRun.h"
#include "rules/shared/LinkToPiece.h"

namespace Draveth::Rules {

DiffRule RuleA823, RuleA828, RuleA829, RuleA832, RuleA835;

namespace {

/// The number of holes longer than a size, when the piece is tall and has fewer than three.
void PushFewHoles(CDiffRun& run, const CConnectedContour& piece, CFixedNumber holeSize) {
    const int holes = piece.HoleCount(holeSize);
    if (run.IsTaller(piece, 716_fx) && holes < 3)
        run.PushCount(holes);
    else
        run.PushUndefined();
}

}  // namespace

// The slant and the level of the lower half's bottom, and how close the lower left piece comes to the lower left
// corner.
void RuleB223(CDiffRun& run) {
    const CImageRect lower = run.BottomHalf();
    const auto lowerRight = run.Extreme(lower, 10);
    const auto lowerLeft = run.Extreme(lower, 170);
    run.PushRatio(DeltaY(lowerLeft, lowerRight), run.Height());
    run.PushRatio(DeltaY(run.Extreme(90), lowerRight), run.Height());
    run.PushPair(Weights);
    const auto piece = run.ContourAt(130);
    const CImagePoint lowerLeftCorner = run.ImageRect().PointAtFraction(0_fx, 1024_fx);
    run.PushRatio(piece.DistanceToPoint(lowerLeftCorner), run.PenWidth());
}

// The holes of the top piece, the notch under the top, and the links to a separate piece under the top and to one
// above the bottom. A stroke above the bottom with a deep tip, well clear of the bottom, is the first reading.
void RuleB227(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    PushFewHoles(run, piece, 1_px);

    const auto underTop = run.ExitFromTop(512_fx);
    const CImagePoint upperMark = rect.LeftSide().PointAt(307_fx);
    if (underTop && top.SameContour(underTop) && upperMark.Y() > underTop.Y()) {
        const auto leftSide = Between(run.HitFromLeft(512_fx), underTop);
        if (leftSide && underTop.Point().Y() == leftSide.ExtremePixel(-90).Y())
            run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Right), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (underTop && !top.SameContour(underTop) && upperMark.Y() > underTop.Y())
        PushLinkToPiece(run, piece, ContourOf(underTop), true);
    else
        run.PushUndefined(2);

    const auto bottom = run.Extreme(90);
    const auto overBottom = run.ExitFromBottom(512_fx);
    const CImagePoint lowerMark = rect.LeftSide().PointAt(716_fx);
    if (!overBottom || bottom.SameContour(overBottom) || overBottom.Y() <= lowerMark.Y()) {
        run.PushUndefined(2);
    } else {
        PushLinkToPiece(run, piece, ContourOf(overBottom), false);
        const auto stroke = Between(overBottom.Next(1), overBottom);
        if (stroke && stroke.ConcavityDepth(90, Bend::Right) > pen &&
            FromBottom(rect, stroke.ExtremePixel(90)) > 716_fx * run.PenWidth())
            return run.FirstWins();
    }
    run.PushPair(ScoreDistancesWeights);
}

// The holes of the top piece, and whether a separate piece above the bottom lies close to its lower left.
void RuleB228(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    PushFewHoles(run, piece, 3_px);
    const CFixedNumber pen = run.PenWidth();
    const auto overBottom = run.ExitFromBottom(512_fx);
    if (!overBottom || top.SameContour(overBottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour other = ContourOf(overBottom);
        const CImageSegment link = piece.DistanceToWholeContour(other);
        const CPlace middle = link.PointAt(512_fx);
        const CPlace centre = other.OuterRect().Center();
        run.PushFlag(centre.Y() > middle.Y() && centre.X() > middle.X() && link.LengthFixed() < 512_fx * pen);
    }
    run.PushPair(DistancesThenWeights);
}

/// Dents in the right side and a bay in the left side, in pens; the rule of slot 235 measures them too.
void PushRightDentsAndLeftBay(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30));
    run.PushNumber(DentRatio(rightSide, pen));
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -170));
    run.PushNumber(ConcavityRatio(leftSide, 180, pen));
}

// Dents in the right side, and a bay in the left side.
void RuleB231(CDiffRun& run) {
    PushRightDentsAndLeftBay(run);
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {223, RuleB223, 7},  {224, RuleA823, 5},  {225, RuleA828, CFeatureCount(13).But(Font::Bold, 14)},
    {226, RuleA829, 10}, {227, RuleB227, 13}, {228, RuleB228, 9},
    {229, RuleA832, 8},  {230, RuleA835, 6},  {231, RuleB231, 6},
};

extern constexpr CDiffTable RulesB0223To0231 = Rows;

}  // namespace Draveth::Rules
