#include "rules/a/differential/1309-1601/Strips.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// A piece apart at the top right, wholly above the upper left, is the second reading. Otherwise the bay under the
// stretch between the lower extremes of the halves, or the height of the first ink above the middle of the bottom,
// and the number of large contours.
void RuleA1320(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -150);
    const auto piece = ContourOf(upperRight);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(upperLeft) &&
        CPlace(upperLeft).Y() > CPlace(piece.ExtremePixel(90)).Y() && ContourHeight(piece) >= 2_px)
        return run.SecondWins();

    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && BoxHeight(bottom) > 204_fx * run.Height()) {
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    } else {
        const auto bottomHit = run.HitFromBottom(512_fx);
        if (bottomHit && FromBottom(run.ImageRect(), bottomHit) > 256_fx * run.Height())
            run.PushRatio(FromBottom(run.ImageRect(), bottomHit), run.Height());
        else
            run.PushUndefined();
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// How far apart, in pens, the extremes at -35 and -77 degrees lie.
void RuleA1321(CDiffRun& run) {
    run.PushPair(RasterContourThenOwnRaster);
    run.PushRatio(Distance(run.Extreme(-35), run.Extreme(-77)), run.PenWidth());
}

// How far the extreme at 70 degrees lies inside the right side, in widths.
void RuleA1323(CDiffRun& run) {
    run.PushPair(RasterFirstDistances + Weights);
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(70)), run.Width());
}

// How far the extreme at -77 degrees lies inside the ink's right side, and how the bottom stretch crosses over, in
// widths.
void RuleA1324(CDiffRun& run) {
    run.PushPair(ScoreDistancesOwnRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && BoxHeight(bottom) > run.PenWidth()) {
        const CImageRect box = bottom.BoundingRect();
        const auto lowLeftInRight = bottom.ExtremePixelInRect(110, box.RightHalf());
        const auto lowRightInLeft = bottom.ExtremePixelInRect(70, box.LeftHalf());
        run.PushRatio(DeltaX(lowRightInLeft, lowLeftInRight), run.Width());
    } else {
        run.PushUndefined();
    }
}

// The holes of the upper right contour, the spread of the left corners, how the right stretch sags against the left
// one, and where the right extremes lie against those of the top and bottom, in widths less one.
void RuleA1325(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto piece = ContourOf(upperRight);
    run.PushCount(piece.HoleCount(1_px));
    const auto lowerRight = run.Extreme(45);
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    run.PushRatio(DeltaX(upperLeft, lowerLeft), innerWidth);

    const auto rightSide = Between(upperRight, lowerRight);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (rightSide && leftSide)
        run.PushRatio(rightSide.ChordDeviationPos() + 1_px, leftSide.ChordDeviationPos() + 1_px);
    else
        run.PushUndefined();

    const auto highRight = run.Extreme(run.RightHalf(), -80);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(rightOfTop, highRight), innerWidth);
    run.PushRatio(DeltaX(rightOfTop, highRight), innerWidth);
    const auto lowRight = run.Extreme(run.RightHalf(), 80);
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(lowRight, rightOfBottom), innerWidth);
    run.PushRatio(DeltaX(rightOfBottom, lowRight), innerWidth);
    run.PushPair(RasterFirstDistances + Weights);
}

// Whether the upper right lies on a piece of its own, where the lower left lies against the left of the top, and the
// bay between the lower extremes. A short piece between two tall ones is the second reading.
void RuleA1326(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftOfTop = run.Extreme(run.TopHalf(), 180);
    run.PushFlag(!lowerLeft.SameContour(upperRight) && !upperRight.SameContour(lowerRight));
    run.PushRatio(DeltaX(lowerLeft, leftOfTop), run.Width());

    if (!lowerLeft.SameContour(upperRight) && !upperRight.SameContour(lowerRight) &&
        !lowerLeft.SameContour(lowerRight)) {
        const auto leftPiece = ContourOf(lowerLeft);
        const auto upperPiece = ContourOf(upperRight);
        const auto rightPiece = ContourOf(lowerRight);
        const CFixedNumber halfHeight = 512_fx * run.Height();
        if (ContourHeight(leftPiece) > halfHeight && ContourHeight(rightPiece) > halfHeight &&
            ContourHeight(upperPiece) < halfHeight)
            return run.SecondWins();
    }

    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushNumber(bottom ? bottom.MaxConcavityDepth(-90) / run.Height() : Unmeasured);
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// Two short upper pieces over two tall lower strokes are the second reading.
void RuleA1327(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto upperRightPiece = ContourOf(upperRight);
    const auto lowerRightPiece = ContourOf(lowerRight);
    const auto upperLeftPiece = ContourOf(upperLeft);
    const auto lowerLeftPiece = ContourOf(lowerLeft);
    if (!upperRight.SameContour(lowerRight) && !upperLeft.SameContour(lowerLeft) &&
        ContourHeight(upperRightPiece) < 307_fx * run.Height() &&
        ContourHeight(lowerRightPiece) > 614_fx * run.Height() &&
        ContourHeight(upperLeftPiece) < 307_fx * run.Height() && ContourHeight(lowerLeftPiece) > 614_fx * run.Height())
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// Where the low left lies against the left of the bottom, the bay of the top, and where the upper left lies, in pens.
void RuleA1328(CDiffRun& run) {
    const auto lowLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(lowLeft, leftOfBottom), run.Height());
    run.PushRatio(DeltaX(lowLeft, leftOfBottom), run.Width());
    const auto top = Between(run.Extreme(run.LeftHalf(), -110), run.Extreme(run.RightHalf(), -70));
    if (top && top.MaxConcavityDepth(90) >= run.PenWidth())
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    else
        run.PushUndefined();
    const auto lowInTop = run.Extreme(run.TopHalf(), 120);
    run.PushRatio(DeltaX(lowInTop, leftOfBottom), run.PenWidth());
    run.PushPair(Weights);
}

// Whether the right side below the upper right dents to the left. Without a dent it is the first reading, unless the
// upper right lies beyond the lower right; a character under 8 pixels wide is not measured.
void RuleA1329(CDiffRun& run) {
    if (run.Width() < 8_px)
        return run.NoScore();
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const CImageRect upperRightQuarter =
        CImageRect::FromPoints(run.ImageRect().TopSide().PointAt(512_fx), run.ImageRect().RightSide().PointAt(614_fx));
    const auto lowInQuarter = run.Extreme(upperRightQuarter, 80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    run.PushUndefined();

    const auto rightSide = Between(upperRight, lowInQuarter);
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) == 0_fx && CPlace(upperRight).X() <= CPlace(lowerRight).X())
            return run.FirstWins();
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > 1_px);
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) == 0_fx);
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// The bay of the left side in widths, the hull's dent in part of the top in pens, and the spread of the upper extremes
// of the bottom in widths.
void RuleA1330(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 150);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto leftSide = Between(lowerLeft, upperLeft);
    run.PushNumber(leftSide ? leftSide.MaxConcavityDepth(0) / run.Width() : Unmeasured);

    const auto top = Between(upperLeft, upperRight);
    if (top) {
        const auto topStart = Between(upperLeft, top.ExtremePixel(120));
        run.PushNumber(topStart ? topStart.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined();
    }

    const auto bottom = Between(run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), 120));
    run.PushNumber(bottom ? DeltaX(bottom.ExtremePixel(-80), bottom.ExtremePixel(-100)) / run.Width() : Unmeasured);
    run.PushPair(Weights);
}

// Where the lower right lies against the right, the hull's dent in the right side, and the bays of the stroke that a
// ray from the right crosses. In bold, a stroke with a deep bay on its left only, over a level bottom, is the second
// reading.
void RuleA1332(CDiffRun& run) {
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), 10);
    const auto lowRight = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(rightOfBottom, lowRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(lowRight, rightOfBottom), run.Height() - 1_px);

    const auto lowInTop = run.Extreme(run.TopHalf(), 80);
    const CFixedNumber rayLevel = run.IsBold() ? 614_fx : 819_fx;
    const auto rayHit = run.HitFromRight(rayLevel);
    const auto rayExit = run.ExitFromRight(rayLevel);
    const auto lowest = run.Extreme(100);

    const auto rightSide = Between(lowInTop, lowest);
    run.PushNumber(rightSide ? rightSide.HullDeviation(Bend::Right) / (run.Height() - 1_px) : Unmeasured);

    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto stroke = Between(rayHit, rayExit);
    if (stroke) {
        if (run.IsBold() && stroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
            stroke.ConcavityDepth(180, Bend::Right) >= 2_px && DeltaY(lowest, leftOfBottom) <= 1_px &&
            DeltaY(lowRight, rightOfBottom) > 1_px)
            return run.SecondWins();
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right),
                      run.Height() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// How far the ink of the bottom tenth lies right of that of the top tenth, outside bold the bays of the stroke a ray
// from the left crosses, and where the right of the top lies against the upper right. A plain stroke with a bay on
// its right only, or a deep notch under it, is the second reading.
void RuleA1333(CDiffRun& run) {
    if (run.Height() > 10_px) {
        const auto topCentre = run.InkCentre(Strip(run, 0_fx, 102_fx));
        const auto bottomCentre = run.InkCentre(Strip(run, 921_fx, 1024_fx));
        run.PushRatio(DeltaX(bottomCentre, topCentre), run.Width());
    } else {
        run.PushUndefined();
    }

    if (!run.IsBold()) {
        const auto rayHit = run.HitFromLeft(409_fx);
        const auto rayExit = run.ExitFromLeft(409_fx);
        const auto upperSide = Between(rayHit, rayExit);
        const auto lowerSide = Between(rayExit, rayHit);
        // Never false for the lower side alone: both sides run between the same two pixels, so each is empty only when
        // the other is.
        if (upperSide && lowerSide && run.CountContours(1_px) == 1 &&
            upperSide.ConcavityDepth(180, Bend::Right) + upperSide.ConcavityDepth(0, Bend::Right) == 0_fx &&
            lowerSide.ConcavityDepth(0, Bend::Right) > lowerSide.ConcavityDepth(180, Bend::Right))
            return run.SecondWins();
        if (lowerSide) {
            if (lowerSide.ConcavityDepth(-90, Bend::Right) > Max(2_px, run.PenWidth()))
                return run.SecondWins();
            run.PushRatio(lowerSide.ConcavityDepth(0, Bend::Right) - lowerSide.ConcavityDepth(180, Bend::Right),
                          run.Width() - 1_px);
        } else {
            run.PushUndefined();
        }
    }

    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(rightOfTop, upperRight), run.Width());
    run.PushPair(Weights);
}

// The ink of the top against the bottom, the height of the ink's centre, and the spreads of the upper and lower side
// extremes. A top no wider than the bottom is the first reading; a narrow bottom under a much wider top the second.
void RuleA1335(CDiffRun& run) {
    const auto centre = run.InkCentre(run.ImageRect());
    run.PushNumber(run.InkRatio(run.TopHalf(), run.BottomHalf()));
    run.PushRatio(DeltaY(run.Center(), centre), run.PenWidth());

    const auto topRight = run.Extreme(run.TopHalf(), -21);
    const auto topLeft = run.Extreme(run.TopHalf(), -145);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 21);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 145);
    const CFixedNumber topSpread = DeltaX(topRight, topLeft);
    const CFixedNumber bottomSpread = DeltaX(bottomRight, bottomLeft);
    if (topSpread <= bottomSpread)
        return run.FirstWins();
    if (bottomSpread <= run.PenWidth() && topSpread - bottomSpread > run.PenWidth())
        return run.SecondWins();
    run.PushRatio(topSpread + 1_px, bottomSpread + 1_px);
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The valley between the upper corners, the holes of a tall contour, and the bay of the left side between rays at a
// quarter and three quarters of the height. A deep valley, a large hole or a deep bay is the second reading.
void RuleA1336(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    const auto upperLeft = run.Extreme(-135);
    const auto top = Between(upperLeft, upperRight);
    if (top && top.MaxConcavityDepth(90) > 256_fx * run.Height())
        return run.SecondWins();

    const auto piece = ContourOf(upperRight);
    if (ContourHeight(piece) > 716_fx * run.Height()) {
        if (piece.HoleCount(3_px) > 0)
            return run.SecondWins();
        run.PushCount(piece.HoleCount(2_px));
    } else {
        run.PushUndefined();
    }

    const auto upperHit = run.HitFromLeft(256_fx);
    const auto lowerHit = run.HitFromLeft(768_fx);
    const auto leftSide = Between(lowerHit, upperHit);
    if (leftSide) {
        if (leftSide.MaxConcavityDepth(0) > run.PenWidth() && leftSide.MaxConcavityDepth(0) > 2_px)
            return run.SecondWins();
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1320, RuleA1320, 6},
    {1321, RuleA1321, 7},
    {1322, RasterFirstDistances + Weights},
    {1323, RuleA1323, 8},
    {1324, RuleA1324, 8},
    {1325, RuleA1325, 14},
    {1326, RuleA1326, 8},
    {1327, RuleA1327, 7, Sight::Blind},
    {1328, RuleA1328, 8},
    {1329, RuleA1329, 8},
    {1330, RuleA1330, 7},
    {1331, WeightsThenDistances},
    {1332, RuleA1332, 11},
    {1333, RuleA1333, CFeatureCount(7).But(Font::Bold, 6)},
    {1334, DistancesThenWeights},
    {1335, RuleA1335, 11},
    {1336, RuleA1336, 6},
};
extern constexpr CDiffTable RulesA1320To1336 = Rows;

}  // namespace Draveth::Rules
