#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// A short piece above a tall one is the first reading, a tall one above a short one the second. Then how far the
// bottom lies below the base line.
void RuleA2078(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CFixedNumber upperHeight = Pixels(ContourOf(top).ContourHeight());
        const CFixedNumber lowerHeight = Pixels(ContourOf(bottom).ContourHeight());
        if (upperHeight < run.Height() * 409_fx && lowerHeight > run.Height() * 512_fx)
            return run.FirstWins();
        if (upperHeight > run.Height() * 512_fx && lowerHeight < run.Height() * 409_fx)
            return run.SecondWins();
        run.PushRatio(upperHeight, lowerHeight);
    }
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The bays of the top, of the lower right and of the lower left, how far their bottoms lie apart in height, and how
// far the lower right piece keeps from the bottom right corner.
void RuleA2079(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topSide = Between(run.Extreme(-130), run.Extreme(-50));
    if (topSide)
        run.PushRatio(topSide.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const CImageRect lowerPart = run.Rows(256_fx, 1024_fx);
    const auto rightSide = Between(run.Extreme(lowerPart, -30), run.Extreme(50));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftSide = Between(run.Extreme(150), run.Extreme(lowerPart, -130));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    CContourPixel leftBay;
    CContourPixel rightBay;
    if (leftSide && rightSide) {
        leftBay = leftSide.ConcavityPixel(0, Bend::Left);
        rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    }
    if (leftBay && rightBay)
        run.PushRatio(DeltaY(leftBay, rightBay), run.Height());
    else
        run.PushUndefined();

    run.PushRatio(run.ContourAt(50).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
}

// The tip of the lower right side, how far the lower right reaches past the bottom, and for a low top piece above
// the rest, the slant of the rest's upper left and, in italic, its dent.
void RuleA2080(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect bottomBand = run.Rows(716_fx, 1024_fx);
    const auto lowerRight = run.Extreme(bottomBand, -70);
    const auto upperLeft = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), 150);
    const auto rightSide = Between(lowerRight, upperLeft);
    if (rightSide && BoxWidth(rightSide) < run.Width() * 665_fx)
        run.PushFlag(rightSide.ConcavityDepth(0, Bend::Right) > 1_px);
    else
        run.PushUndefined();

    const auto lowerRightAgain = run.Extreme(bottomBand, -70);
    const auto bottomRight = run.Extreme(run.Rows(768_fx, 1024_fx), 70);
    if (lowerRightAgain && bottomRight)
        run.PushRatio(DeltaX(lowerRightAgain, bottomRight), run.PenWidth());
    else
        run.PushUndefined();

    const auto topPiece = run.ContourAt(-90);
    const auto rest = ContoursWithoutContourOf(topPiece);
    if (!(rest && Pixels(topPiece.ContourHeight()) < run.Height() * 307_fx &&
          topPiece.HullDeviation(1_px) < run.PenWidth())) {
        run.PushUndefined(2);
        return;
    }
    const CImageRect restBox = rest.BoundingRect();
    const auto restUpperLeft = run.Extreme(restBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx), -110);
    const auto restTopLeft = run.Extreme(restBox.SubRect(0_fx, 0_fx, 1024_fx, 215_fx), 110);
    run.PushRatio(DeltaX(restUpperLeft, restTopLeft), run.Width());
    const auto restMiddleLeft = run.Extreme(restBox.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 110);
    const auto restLeftSide = Between(restMiddleLeft, restUpperLeft);
    if (run.IsItalic() && restLeftSide && BoxWidth(restLeftSide) < run.Width() * 788_fx)
        run.PushRatio(restLeftSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The bays between the middle stroke and the lower corners, how far the bottom lies below the lower left, and below
// the base line. Italic has no score.
void RuleA2081(CDiffRun& run) {
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    if (run.IsItalic())
        return run.NoScore();
    const CImageRect lowerHalf = run.BottomHalf();
    const auto lowerLeft = run.Extreme(lowerHalf, 120);
    const auto lowerRight = run.Extreme(lowerHalf, 60);
    const auto leftSide = Between(lowerLeft, entry);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto rightSide = Between(exit, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    const auto lowestLeft = run.Extreme(lowerHalf, 180);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaY(bottom, lowestLeft), run.Width());
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height());
    run.PushPair(Weights);
}

// The upper piece of a character in two: a flat one, or a short one whose right end hangs low, that widens below
// is the first reading. Otherwise where its ink lies, how far it hangs, how it widens and its proportions. Italic has
// no score.
void RuleA2082(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(120);
    if (top.SameContour(lowerLeft)) {
        run.PushUndefined(6);
        run.PushPair(OmnifontDistanceScoreRasterDistance);
        return;
    }
    const auto upperPiece = ContourOf(top);
    const CFixedNumber pieceHeight = Pixels(upperPiece.ContourHeight());
    const CImageRect outer = upperPiece.OuterRect();
    const CPlace upperLeftEnd = upperPiece.ExtremePixel(-125);
    const CPlace upperRightEnd = upperPiece.ExtremePixel(-65);
    const CPlace lowerLeftEnd = upperPiece.ExtremePixel(125);
    const CPlace lowerRightEnd = upperPiece.ExtremePixel(65);
    const CFixedNumber widening = DeltaX(lowerRightEnd, lowerLeftEnd) / Max(DeltaX(upperRightEnd, upperLeftEnd), 1_px);
    if (Height(outer) - 1_px <= 2_px && widening > 512_fx)
        return run.FirstWins();

    run.PushRatio(DeltaY(run.InkCentre(outer), outer.Center()), run.PenWidth());
    const auto lowerPiece = ContourOf(lowerLeft);
    // Never false for the second test: a contour encloses at least one pixel, so it is at least a row tall.
    if (pieceHeight < 512_fx * Pixels(lowerPiece.ContourHeight()) && pieceHeight > 0_fx) {
        const auto rightEnd = upperPiece.ExtremePixel(5);
        const CFixedNumber hang = DeltaY(rightEnd, top);
        if (hang >= 512_fx * pieceHeight && widening > 614_fx)
            return run.FirstWins();
        run.PushRatio(hang, pieceHeight);
    } else {
        run.PushUndefined();
    }
    run.PushNumber(widening);
    const CPlace leftEnd = upperPiece.ExtremePixel(175);
    run.PushRatio(Pixels(upperPiece.BoundingRect().bottom - leftEnd.Y()), Max(pieceHeight, 1_px));
    run.PushRatio(Pixels(upperPiece.ContourWidth()), Max(pieceHeight, 1_px));
    run.PushRatio(pieceHeight, run.Width());
    run.PushPair(OmnifontDistanceScoreRasterDistance);
}

// The heights of the upper and the lower piece against each other and against the height.
void RuleA2083(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber upperHeight = Pixels(ContourOf(top).ContourHeight());
        const CFixedNumber lowerHeight = Pixels(ContourOf(bottom).ContourHeight());
        run.PushRatio(upperHeight + 1_px, lowerHeight + 1_px);
        run.PushRatio(upperHeight + 1_px, run.Height());
    }
    run.PushPair(DistancesThenWeights);
}

// How far the pieces of the lower right and of the lower left keep from the right corners, and whether one piece
// spans more than half the width.
void RuleA2084(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushRatio(run.ContourAt(45).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    run.PushRatio(run.ContourAt(135).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.PenWidth());
    run.PushFlag(run.CountContours(run.Width() * 512_fx) == 1);
}

// Whether a piece under a quarter of the lower one's height lies above it, and how far the bottom lies below the
// base line.
void RuleA2085(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        run.PushFlag(false);
    else
        run.PushFlag(Pixels(ContourOf(top).ContourHeight()) < 256_fx * Pixels(ContourOf(bottom).ContourHeight()));
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height());
    run.PushPair(Weights);
}

// Whether a short piece lies above a tall one, the height of the lower left against the middle, and how far the
// bottom lies left of the middle.
void RuleA2086(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        run.PushFlag(false);
    else
        run.PushFlag(Pixels(ContourOf(top).ContourHeight()) < run.Height() * 307_fx &&
                     Pixels(ContourOf(bottom).ContourHeight()) > run.Height() * 614_fx);
    const auto lowerLeft = run.Extreme(170);
    run.PushRatio(DeltaY(lowerLeft, run.Center()), run.Height());
    run.PushRatio(DeltaX(run.Center(), bottom), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Whether a low piece lies above the rest; for one piece, the gap of the upper corners and the bays of a ray from the
// left (the gap in bold only); the stroke that a low ray from the right meets; and how high the tip of the lower
// left lies.
void RuleA2087(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const bool isOnePiece = top.SameContour(bottom);
    if (isOnePiece)
        run.PushFlag(false);
    else
        run.PushFlag(Pixels(ContourOf(top).ContourHeight()) < run.Height() * 307_fx);

    if (isOnePiece) {
        const CImageLine ray = run.RayFromLeft(337_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        if (run.IsBold()) {
            const auto upperLeft = Between(entry, run.Extreme(-135));
            const auto upperRight = Between(run.Extreme(-45), exit);
            if (upperLeft && upperRight)
                run.PushRatio(upperLeft.DistanceTo(upperRight).LengthFixed(), pen);
            else
                run.PushUndefined();
        }
        const auto stroke = Between(entry, exit);
        if (stroke)
            run.PushRatio(stroke.MaxConcavityDepth(0) + stroke.MaxConcavityDepth(180), pen);
        else
            run.PushUndefined();
    } else {
        if (run.IsBold())
            run.PushUndefined();
        run.PushUndefined();
    }

    const CImageLine lowRay = run.RayFromRight(716_fx);
    const auto lowEntry = run.Hit(lowRay);
    const auto lowExit = run.Exit(lowRay);
    const auto lowStroke = Between(lowEntry, lowExit);
    if (lowStroke) {
        run.PushRatio(DeltaX(lowExit, lowStroke.ExtremePixel(140)), pen);
        run.PushRatio(DeltaX(lowEntry, lowStroke.ExtremePixel(80)), pen);
        run.PushRatio(lowStroke.HullDeviation(Bend::Right), pen);
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), run.Width());
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(Weights);

    const auto lowerLeftSide = Between(run.Extreme(77), run.Extreme(run.Rows(512_fx, 1024_fx), -150));
    if (lowerLeftSide && lowerLeftSide.ConcavityCount(180, 1_px, Bend::Right) == 1)
        run.PushRatio(run.FromInkTop(lowerLeftSide.ExtremePixel(-175)), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2078, RuleA2078, 6},
    {2079, RuleA2079, 12},
    {2080, RuleA2080, 11},
    {2081, RuleA2081, CFeatureCount(8).But(Font::Italic, 0)},
    {2082, RuleA2082, CFeatureCount(9).But(Font::Italic, 0)},
    {2083, RuleA2083, 9},
    {2084, RuleA2084, 13},
    {2085, RuleA2085, 6},
    {2086, RuleA2086, 10},
    {2087, RuleA2087, CFeatureCount(11).But(Font::Bold, 12)},
};
extern constexpr CDiffTable RulesA2078To2087 = Rows;

}  // namespace Draveth::Rules
