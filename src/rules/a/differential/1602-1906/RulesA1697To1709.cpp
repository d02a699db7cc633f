#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The deepest notch in a top without holes, and how much deeper the bay from the left is than the one from the right
// in the first stroke met at mid-height, when its top is level with the ray.
void RuleA1697(CDiffRun& run) {
    const auto topLeft = run.Extreme(-135);
    const auto topRight = run.Extreme(-45);
    if (topLeft.SameContour(topRight)) {
        const auto top = Between(topLeft, topRight);
        if (top && ContourOf(topLeft).HoleCount(2048_fx) == 0)
            run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const CImagePoint leftMiddle = run.ImageRect().LeftSide().PointAt(512_fx);
    const auto into = run.Hit(leftMiddle, 0);
    const auto outOf = run.Exit(leftMiddle, 0);
    const auto stroke = Between(outOf, into);
    if (stroke && CPlace(into).Y() == CPlace(stroke.ExtremePixel(-90)).Y())
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The notch in the top, seen from below.
void RuleA1698(CDiffRun& run) {
    run.PushPair(Weights);
    const auto top = run.Outline(-150, -21);
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How the bays on the two sides of the first stroke met at mid-height differ, and how the ink of the top half lies
// against that of the band below the middle.
void RuleA1699(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    const auto stroke = Between(run.HitFromLeft(512_fx), run.ExitFromLeft(512_fx));
    if (stroke)
        run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const CImagePoint upperInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().start, rect.RightSide().PointAt(512_fx)));
    const CImagePoint middleInk =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(512_fx), rect.RightSide().PointAt(614_fx)));
    run.PushRatio(DeltaX(upperInk, middleInk), run.Width());
}

// The bay from the left in the left side, between the upper and the lower band.
void RuleA1701(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upper = run.Extreme(run.Region(0_fx, 153_fx, 1024_fx, 358_fx), -170);
    const auto lower = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 890_fx), 170);
    const auto leftSide = Between(upper, lower);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How much lower the lower left of the top lies than its right, and how far the ink's centre lies from the middle.
void RuleA1702(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), 150);
    const auto right = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), 21);
    run.PushRatio(DeltaY(lowLeft, right), run.PenWidth());
    run.PushRatio(Abs(DeltaX(run.InkCentre(run.ImageRect()), run.Center())), run.Width());
}

// How far apart the two tops lie, and how low the top right lies.
void RuleA1703(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(DeltaX(run.Extreme(-100), run.Extreme(-80)), run.Width());
    run.PushRatio(Pixels(CPlace(run.Extreme(-10)).Y() - (rect.top + 1)), run.PenWidth());
}

// Two pieces above a tall one are the second reading, and then it is true; otherwise how far they reach down into it,
// the notch in a top of one piece, and how far the lower right lies right of the lower left. Module B's 695 is this
// alone; module A's 1704 goes on from it.
bool SettlesPiecesOverBodyOrMeasures(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    const CConnectedContour leftPiece = ContourOf(upperLeft);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    const CConnectedContour body = ContourOf(bottom);
    if (!upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom) && !upperLeft.SameContour(upperRight) &&
        CPlace(body.ExtremePixel(-90)).Y() - CPlace(leftPiece.ExtremePixel(90)).Y() > 0 &&
        CPlace(body.ExtremePixel(-90)).Y() - CPlace(rightPiece.ExtremePixel(90)).Y() > 0 &&
        ContourHeight(body) > 512_fx * run.Height()) {
        run.SecondWins();
        return true;
    }

    if (!upperLeft.SameContour(bottom) && ContourHeight(leftPiece) > 2_px)
        run.PushRatio(DeltaY(leftPiece.ExtremePixel(90), body.ExtremePixel(-90)), run.Height());
    else
        run.PushUndefined();
    if (!upperRight.SameContour(bottom) && ContourHeight(rightPiece) > 2_px)
        run.PushRatio(DeltaY(rightPiece.ExtremePixel(90), body.ExtremePixel(-90)), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (upperLeft.SameContour(upperRight) && upperRight.SameContour(bottom)) {
        const auto top = Between(upperLeft, upperRight);
        if (top)
            run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.BottomHalf(), 135)), run.Width());
    run.PushPair(DistancesThenWeights);
    return false;
}

// Two pieces above a tall one are the second reading; otherwise how far they reach down into it, the notch in a top
// of one piece, how far the lower right lies right of the lower left, and where a notch in the bottom left lies.
void RuleA1704(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (SettlesPiecesOverBodyOrMeasures(run))
        return;

    const auto lowerLeft = run.Outline(130, -110);
    CContourPixel notch;
    if (lowerLeft && lowerLeft.ConcavityDepth(90, Bend::Right) > 307_fx * run.PenWidth())
        notch = lowerLeft.ConcavityPixel(90, Bend::Right);
    if (notch)
        run.PushRatio(Pixels(CPlace(notch).X() - (rect.left + 1)), run.Width());
    else
        run.PushUndefined();
}

// A small upright mark high on the right over a tall body, with two pieces in all, is the second reading; otherwise
// the direction of the mark's longest chord and how far right of the top left it lies.
void RuleA1706(CDiffRun& run) {
    const auto mark = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    const CConnectedContour markPiece = ContourOf(mark);
    const CConnectedContour body = ContourOf(bottom);
    const int pieces = run.CountContours(1024_fx);
    if (!mark.SameContour(bottom) &&
        DeltaY(body.ExtremePixel(-90), markPiece.ExtremePixel(-90)) >= 512_fx * ContourHeight(markPiece) &&
        ContourHeight(markPiece) < 307_fx * run.Height() && ContourHeight(body) > 614_fx * run.Height() &&
        ContourHeight(markPiece) >= ContourWidth(markPiece) && pieces == 2)
        return run.SecondWins();

    bool isChordMeasured = false;
    if (!mark.SameContour(bottom) && ContourHeight(markPiece) < 307_fx * run.Height() &&
        ContourHeight(body) > 614_fx * run.Height()) {
        const CImageSegment chord = markPiece.ContourDiameter();
        if (chord.LengthFixed() > 1024_fx) {
            run.PushCount(chord.Direction());
            isChordMeasured = true;
        }
    }
    if (!isChordMeasured)
        run.PushUndefined();
    run.PushRatio(DeltaX(mark, run.Extreme(run.TopHalf(), -120)), run.Width() - 1_px);
    run.PushPair(Weights);
}

// Nothing for a very low image. The proportions; where a tall piece at the top makes the ink of the upper band a
// share of that of the lower band, and how its top is wider than its bottom; a plain first stroke in a narrow enough
// image is the first reading, and a flat mark over a tall body the second; true when it ended the rule so. Module B's
// 697 is this and its block; module A's 1707 goes on from it.
bool SettlesOnTopPieceOrMeasures(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (rect.Height() < 5)
        return run.NoScore(), true;
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);

    const CImagePoint leftMiddle = rect.LeftSide().PointAt(512_fx);
    const auto stroke = Between(run.Exit(leftMiddle, 0), run.Hit(leftMiddle, 0));
    const CConnectedContour top = run.ContourAt(-90);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    if (ContourHeight(top) > 512_fx * run.Height()) {
        run.PushRatio(DeltaX(upperRight, upperLeft) + 1_px, DeltaX(lowerRight, lowerLeft) + 1_px);
        if (stroke && stroke.ConcavityDepth(0, Bend::Right) + stroke.ConcavityDepth(180, Bend::Right) < 2048_fx &&
            (run.Height() - 1_px) / (run.Width() - 1_px) < 2560_fx)
            return run.FirstWins(), true;
        const CImageRect upperBand = CImageRect::FromPoints(rect.LeftSide().start, rect.RightSide().PointAt(153_fx));
        const CImageRect lowerBand =
            CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), CImagePoint{rect.right, rect.bottom});
        run.PushNumber(run.InkRatio(upperBand, lowerBand));
    } else {
        run.PushUndefined(2);
    }

    const auto bottom = run.Extreme(90);
    if (!run.Extreme(-90).SameContour(bottom)) {
        const CConnectedContour body = ContourOf(bottom);
        if (ContourWidth(top) > 3_px && ContourHeight(top) < 256_fx * run.Height() &&
            ContourHeight(body) > 512_fx * run.Height() && ContourHeight(top) < 512_fx * ContourWidth(top) &&
            ContourHeight(top) > 512_fx * run.PenWidth())
            return run.SecondWins(), true;
    }
    return false;
}

// Nothing for a very low image. The proportions; where a tall piece at the top makes the ink of the upper band a
// share of that of the lower band, and how its top is wider than its bottom; a plain first stroke in a narrow enough
// image is the first reading, and a flat mark over a tall body the second; otherwise the pieces, the width in pens
// and the notch in the right side.
void RuleA1707(CDiffRun& run) {
    if (SettlesOnTopPieceOrMeasures(run))
        return;

    run.PushCount(run.CountContours(3072_fx));
    run.PushRatio(run.Width(), run.PenWidth());
    const auto rightSide = run.Outline(-30, 30);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A bottom level with both lower corners of one piece is the first reading, a small piece well below the body the
// second; otherwise how low the bottom lies against the base line and against the lower corners.
void RuleA1708(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect lowerBand = CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.RightSide().end);
    const auto lowerLeft = run.Extreme(lowerBand, 160);
    const auto lowerRight = run.Extreme(lowerBand, 20);
    const auto bottom = run.Extreme(90);
    const auto lowerTop = run.Extreme(run.BottomHalf(), -90);
    if (lowerTop.SameContour(bottom) && CPlace(bottom).Y() == CPlace(lowerLeft).Y() &&
        CPlace(bottom).Y() == CPlace(lowerRight).Y())
        return run.FirstWins();
    if (!lowerTop.SameContour(bottom)) {
        const CConnectedContour lowPiece = ContourOf(bottom);
        const CConnectedContour upperPiece = ContourOf(lowerTop);
        if (ContourHeight(lowPiece) > 3_px && ContourHeight(lowPiece) < 409_fx * run.Height() &&
            Abs(DeltaX(lowPiece.OuterRect().Center(), upperPiece.OuterRect().Center())) < ContourWidth(lowPiece) &&
            DeltaY(lowPiece.OuterRect().Center(), upperPiece.OuterRect().Center()) > ContourHeight(lowPiece))
            return run.SecondWins();
    }
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height());
    run.PushRatio(DeltaY(bottom, lowerLeft), run.Width());
    run.PushRatio(DeltaY(bottom, lowerRight), run.Width());
    run.PushPair(Weights);
}

// The notch in the top, in pens.
void RuleA1709(CDiffRun& run) {
    run.PushPair(
        {OmnifontPairScore, OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    const auto top = run.Outline(-143, -35);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1697, RuleA1697, 6},         {1698, RuleA1698, 5}, {1699, RuleA1699, 6},  {1700, Weights},
    {1701, RuleA1701, 5},         {1702, RuleA1702, 6}, {1703, RuleA1703, 9},  {1704, RuleA1704, 12},
    {1705, DistancesThenWeights}, {1706, RuleA1706, 6}, {1707, RuleA1707, 13}, {1708, RuleA1708, 7},
    {1709, RuleA1709, 7},
};

extern constexpr CDiffTable RulesA1697To1709 = Rows;

}  // namespace Draveth::Rules
