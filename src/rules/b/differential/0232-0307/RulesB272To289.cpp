#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA817, RuleA914;

// How far below the middle a separate piece over the bottom lies, the dents of a tall top piece, and its holes.
void RuleB272(CDiffRun& run) {
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    if (entry && exit && !entry.SameContour(exit))
        run.PushRatio(DeltaY(ContourOf(exit).OuterRect().Center(), run.Center()), run.PenWidth());
    else
        run.PushUndefined();
    const auto piece = run.ContourAt(-90);
    if (run.IsTaller(piece, 716_fx) && piece.HullDeviation() < 512_fx * run.Width())
        run.PushRatio(piece.HullDeviation(), run.Width());
    else
        run.PushUndefined();
    run.PushCount(piece.HoleCount(2_px));
    run.PushPair(WeightsThenDistances);
}

// The gap between the left side and a separate piece over the bottom and where it lies; a deep notch in the top of
// that piece is the second reading. Then whether a ray up from the bottom stays in one piece.
void RuleB273(CDiffRun& run) {
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    const auto top = run.Extreme(-100);
    const bool isSeparate = entry && exit && !entry.SameContour(exit);
    const auto leftSide = isSeparate ? Between(entry, top) : CSingleContourPart();
    const auto lower = isSeparate ? Between(exit.Next(1), exit) : CSingleContourPart();
    if (isSeparate && leftSide && lower) {
        const CFixedNumber pen = run.PenWidth();
        const CImageSegment gap = leftSide.DistanceTo(lower);
        run.PushRatio(gap.LengthFixed(), pen);
        const CPlace middle = gap.PointAt(512_fx);
        run.PushRatio(DeltaY(lower.BoundingRect().Center(), middle), pen);
        if (lower.MaxConcavityDepth(90) >= Max(2_px, pen))
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
    if (entry && exit)
        run.PushFlag(entry.SameContour(exit));
    else
        run.PushUndefined();
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
}

// Decides by a separate piece crossed down the middle: one under the top, reaching above the middle, is the second
// reading; one over the bottom, reaching below it, the first. Otherwise only what the classifiers say.
void RuleB274(CDiffRun& run) {
    const auto topHit = run.HitFromTop(512_fx);
    const auto topExit = run.ExitFromTop(512_fx);
    const auto bottomHit = run.HitFromBottom(512_fx);
    const auto bottomExit = run.ExitFromBottom(512_fx);
    const bool areAllFound = topHit && topExit && bottomHit && bottomExit;
    if (areAllFound && !topHit.SameContour(topExit) && bottomHit.SameContour(bottomExit)) {
        const CImageRect box = ContourOf(topExit).OuterRect();
        if (Pixels(box.Diagonal().Length()) > 3_px && DeltaY(run.Center(), box.Center()) > 0_fx)
            return run.SecondWins();
    }
    if (areAllFound && topHit.SameContour(topExit) && !bottomHit.SameContour(bottomExit)) {
        const CImageRect box = ContourOf(bottomExit).OuterRect();
        if (Pixels(box.Diagonal().Length()) > 3_px && DeltaY(box.Center(), run.Center()) > 0_fx)
            return run.FirstWins();
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The upper left corner.
void RuleB276(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto top = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(topLeft, top), run.Height());
    run.PushRatio(DeltaX(top, topLeft), run.Width());
    run.PushPair(RasterFirstThenWeights);
}

// Each reading's weights and the distances; then the width of a flat top, a bay in the upper left with the bulge and
// the direction of that stretch, the gap down to a low stroke under the top, how far the top lies from the left, and
// the dents of the upper left.
void RuleB277(CDiffRun& run) {
    run.PushPair(CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight,
                            SecondContourWeight, FirstRasterWeight, SecondRasterWeight} +
                 Distances);
    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 204_fx);
    const auto topLeft = run.Extreme(topBand, -95);
    const auto topRight = run.Extreme(topBand, -85);
    if (Between(topLeft, topRight))
        run.PushRatio(Distance(topLeft, topRight), run.Width());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), -150);
    if (const auto shoulder = Between(upperLeft, topLeft)) {
        run.PushRatio(shoulder.ConcavityDepth(40, Bend::Left), run.PenWidth());
        run.PushRatio(shoulder.ChordDeviationNeg(), Max(Pixels(shoulder.Length()), 1_px));
        run.PushCount(Direction(upperLeft, topLeft));
    } else {
        run.PushUndefined(3);
    }
    const auto underTop = run.ExitFromTop(563_fx);
    const auto lowStroke = underTop ? run.Hit(underTop, 90) : CContourPixel();
    if (underTop && lowStroke && FromBottom(rect, lowStroke) > 512_fx * run.Height())
        run.PushRatio(DeltaY(lowStroke, underTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(rect, run.Extreme(-91)), run.Width());
    const auto topEnd = run.Extreme(-75);
    const auto leftEnd = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 512_fx), 150);
    if (const auto upperStretch = Between(leftEnd, topEnd))
        run.PushRatio(upperStretch.HullDeviation(Bend::Right), 1_px);
    else
        run.PushUndefined();
}

// A ray from the upper left that crosses one stroke, over a bottom piece with fewer than two holes, is the first
// reading. Otherwise whether that ray stays in one piece, and how far the bottom lies below the left end.
void RuleB278(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto piece = ContourOf(bottom);
    const auto entry = run.HitFromLeft(256_fx);
    const auto exit = run.ExitFromLeft(256_fx);
    if (entry && exit) {
        if (run.RayCrossings(run.RayFromLeft(256_fx)) == 2 && piece.HoleCountAll() < 2)
            return run.FirstWins();
        run.PushFlag(entry.SameContour(exit));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(bottom, run.Extreme(170)), run.Height());
    run.PushPair(Weights);
}

// A bay in the right side between a high and a low band.
void RuleB280(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect band = CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(819_fx));
    const auto rightSide = Between(run.Extreme(band, -45), run.Extreme(band, 45));
    run.PushNumber(ConcavityRatio(rightSide, 180, run.PenWidth()));
    run.PushPair(Weights);
}

// The number of bays in the right side, and the level of the largest hole of a tall lower right piece.
void RuleB281(CDiffRun& run) {
    const auto lowerRight = run.Extreme(60);
    if (const auto rightSide = Between(run.Extreme(-60), lowerRight))
        run.PushCount(rightSide.ConcavityCount(180, 2_px, Bend::Left));
    else
        run.PushUndefined();
    const auto piece = ContourOf(lowerRight);
    const auto hole = run.IsTaller(piece, 512_fx) ? piece.LargestChildContourInRect(piece.BoundingRect())
                                                   : CConnectedContour();
    if (hole)
        run.PushRatio(DeltaY(hole.BoundingRect().Center(), run.Center()), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The number of pieces and a bay in the top; a top of a single pixel is the first reading. The dents of the upper
// right; two marks above a tall body are the second reading, and in a single piece the dents of the right side count.
void RuleB282(CDiffRun& run) {
    const int pieces = run.CountContours(1_px);
    run.PushCount(pieces);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    run.PushNumber(BayRatio(Between(upperLeft, upperRight), 90, innerWidth));
    const auto lowerLeft = run.Extreme(120);
    if (CPlace(upperLeft) == CPlace(upperRight))
        return run.FirstWins();
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    const auto lowerPiece = ContourOf(lowerLeft);
    const auto upperRightSide = Between(upperRight, run.Extreme(run.TopHalf(), 80));
    if (upperRightSide && lowerPiece.HoleCount(1_px) <= 1)
        run.PushRatio(upperRightSide.HullDeviation(Bend::Right), innerWidth);
    else
        run.PushUndefined();
    if (pieces == 3) {
        const auto bodyTop = lowerPiece.ExtremePixel(-90);
        if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowerLeft) &&
            run.IsTaller(lowerPiece, 512_fx) && DeltaY(bodyTop, leftPiece.ExtremePixel(90)) > 0_fx &&
            DeltaY(bodyTop, rightPiece.ExtremePixel(90)) > 0_fx)
            return run.SecondWins();
        run.PushUndefined();
    } else if (pieces == 1) {
        run.PushNumber(DentRatio(Between(lowerLeft, upperRight), innerWidth));
    } else {
        run.PushUndefined();
    }
    run.PushPair(ScoreDistancesWeights);
}

// Only in characters more than five pixels wide and high: where the lower right end lies against the left end of
// the bottom, the dents of the lower right, and the holes of the lower left piece.
void RuleB283(CDiffRun& run) {
    if (run.Width() <= 5_px || run.Height() <= 5_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const auto leftEnd = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.BottomSide().PointAt(409_fx)), 100);
    const auto rightEnd = run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), rect.BottomRight()), 175);
    run.PushRatio(DeltaY(leftEnd, rightEnd), run.Width());
    run.PushRatio(DeltaX(leftEnd, rightEnd), run.Width());
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushNumber(DentRatio(Between(lowerRight, lowerLeft), run.Width()));
    run.PushCount(ContourOf(lowerLeft).HoleCount(1_px));
    run.PushPair(DistancesThenWeights);
}

// A small piece at the top right, over a left piece and apart from it, is the second reading. Otherwise the dents of
// the upper left of a single piece, and the number of pieces.
void RuleB284(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto top = run.Extreme(-90);
    const auto left = run.Extreme(180);
    if (!top.SameContour(left)) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(left);
        if (ContourHeight(upper) > 3_px && run.IsLower(upper, 409_fx) &&
            DeltaY(lower.ExtremePixel(-90), upper.ExtremePixel(90)) > 0_fx && run.CountContours(2_px) == 2 &&
            FromLeft(rect, lower.ExtremePixel(-85)) > 460_fx * run.Width() &&
            FromLeft(rect, upper.ExtremePixel(0)) > 512_fx * run.Width() &&
            Width(upper.BoundingRect()) < 819_fx * run.Width())
            return run.SecondWins();
    }
    const auto upperLeft = top.SameContour(left) ? Between(left, top) : CSingleContourPart();
    run.PushNumber(DentRatio(upperLeft, run.PenWidth()));
    run.PushCount(run.CountContours(3_px));
    run.PushPair(ScoreDistancesWeights);
}

// Dents in the upper right.
void RuleB285(CDiffRun& run) {
    const auto upperRight = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.RightHalf(), -60));
    run.PushNumber(DentRatio(upperRight, run.Height() - 1_px));
    run.PushPair(Weights);
}

// A bay in the upper left.
void RuleB286(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    run.PushNumber(BayRatio(Between(run.Extreme(180), top), 30, run.PenWidth()));
    run.PushPair(Weights);
}

// Whether top and bottom are one piece and the heights of two pieces; in one piece the bays of a low stroke from the
// left; the bulge of the top, the upper right corner, and the sag of a tall upper right piece.
void RuleB287(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const int pieces = run.CountContours(1_px);
    if (pieces <= 2)
        run.PushFlag(top.SameContour(bottom));
    else
        run.PushUndefined();
    if (!top.SameContour(bottom) && pieces == 2)
        run.PushRatio(ContourHeight(ContourOf(bottom)), ContourHeight(ContourOf(top)));
    else
        run.PushUndefined();
    if (top.SameContour(bottom)) {
        const auto stroke = Between(run.ExitFromLeft(614_fx), run.HitFromLeft(614_fx));
        if (stroke)
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Left) + stroke.ConcavityDepth(180, Bend::Left),
                          run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto upperStretch = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    if (upperStretch)
        run.PushRatio(upperStretch.ChordDeviationNeg(), BoxWidth(upperStretch) + 1_px);
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width());
    run.PushRatio(DeltaY(topRight, rightTop), run.Width());
    const auto piece = ContourOf(topRight);
    const auto rightSide =
        run.IsTaller(piece, 512_fx) ? Between(topRight, piece.ExtremePixel(80)) : CSingleContourPart();
    run.PushNumber(SagRatio(rightSide, run.Width()));
    run.PushPair(Weights + CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance});
}

// A stroke from the right that reaches no further right than the upper right, on one piece with it, is the first
// reading; otherwise a bay in the stretch between them.
void RuleB288(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    const auto stroke = run.HitFromRight(716_fx);
    if (stroke && stroke.SameContour(upperRight)) {
        if (!(DeltaX(upperRight, stroke) > 0_fx))
            return run.FirstWins();
        run.PushNumber(ConcavityRatio(Between(upperRight, stroke), -135, run.Width()));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// A notch in the top of a piece without holes, the number of holes when it is shallow, and the level of the left end
// of the bottom.
void RuleB289(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const int holes = ContourOf(upperLeft).HoleCount(0_px);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    if (const auto top = Between(upperLeft, upperRight)) {
        if (holes == 0)
            run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
        else
            run.PushUndefined();
        if (top.MaxConcavityDepth(90) <= 1_px)
            run.PushCount(holes);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(DeltaY(run.Center(), leftSide.ExtremePixel(-10)), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {272, RuleB272, 10},
    {273, RuleB273, 10},
    {274, RuleB274, 4, Sight::Blind},
    {275, RuleA817, 6},  // also the rule of slot 302
    {276, RuleB276, 9},
    {277, RuleB277, 17},
    {278, RuleB278, 6},
    {279, RuleA914, 9},
    {280, RuleB280, 5},
    {281, RuleB281, 6},
    {282, RuleB282, 11},
    {283, RuleB283, 11},
    {284, RuleB284, 9},
    {285, RuleB285, 5},
    {286, RuleB286, 5},
    {287, RuleB287, 14},
    {288, RuleB288, 5},
    {289, RuleB289, 7},
};

extern constexpr CDiffTable RulesB272To289 = Rows;

}  // namespace Draveth::Rules
