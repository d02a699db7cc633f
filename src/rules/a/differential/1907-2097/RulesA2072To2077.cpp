#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftRayStrokes.h"

namespace Draveth::Rules {

namespace {

/// The directions of a diameter that lean like a slash, down to the left or up to the right.
bool LeansLikeSlash(int direction) {
    return AngleInSector(direction, -70, -5) || AngleInSector(direction, 110, 175);
}

/// The distances from the topmost piece to the four corners of its box, left column first, in pens; undefined unless
/// the piece is lower than 358/1024 of the height.
void PushCornerDistances(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    if (Pixels(topPiece.ContourHeight()) < 358_fx * run.Height()) {
        run.PushRatio(DistanceToBoxPoint(topPiece, 0_fx, 0_fx), run.PenWidth());
        run.PushRatio(DistanceToBoxPoint(topPiece, 0_fx, 1024_fx), run.PenWidth());
        run.PushRatio(DistanceToBoxPoint(topPiece, 1024_fx, 0_fx), run.PenWidth());
        run.PushRatio(DistanceToBoxPoint(topPiece, 1024_fx, 1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(4);
    }
}

}  // namespace

/// How the upright types see the upper piece: where the top lies against the middle, the piece's slant, its shape
/// along and across its diameter, and for a character in one piece the bays of a ray from the left. A thin piece
/// leaning like a slash is the second reading, a wide one leaning the other way the first: then the answer is true.
bool SettlesOnUpperPieceOrMeasuresUpright(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    const int centreX = run.Center().X();
    run.PushRatio(Pixels(CPlace(top).X() - centreX), pen);
    const bool isOnePiece = top.SameContour(bottom);
    if (isOnePiece) {
        run.PushUndefined(6);
    } else {
        const auto upperPiece = ContourOf(top);
        const auto upperRight = upperPiece.ExtremePixel(-80);
        const auto lowerRight = upperPiece.ExtremePixel(80);
        const int lowerRightX = CPlace(lowerRight).X();
        run.PushRatio(Pixels(CPlace(upperRight).X() - lowerRightX), Pixels(upperPiece.ContourHeight()));
        const CImageSegment diameter = upperPiece.ContourDiameter();
        const CFixedNumber length = diameter.LengthFixed();
        if (length <= 1_px) {
            run.PushUndefined(5);
        } else {
            const int direction = diameter.Direction();
            const int across = NormalizeAngle(direction + 90);
            if (upperPiece.ExtentAlong(across) < 512_fx * upperPiece.ExtentAlong(direction) &&
                LeansLikeSlash(direction))
                return run.SecondWins(), true;
            if (upperPiece.ExtentAlong(30) > upperPiece.ExtentAlong(120) && !LeansLikeSlash(direction))
                return run.FirstWins(), true;
            const CFixedNumber piecePen = run.PenWidthInRect(upperPiece.BoundingRect());
            run.PushRatio(length, piecePen);
            run.PushRatio(1_px + upperPiece.ExtentAlong(across), 1_px + upperPiece.ExtentAlong(direction));
            run.PushRatio(upperPiece.ExtentAlong(135), piecePen);
            run.PushCount(direction);
            run.PushRatio(1_px + upperPiece.ExtentAlong(30), 1_px + upperPiece.ExtentAlong(120));
        }
    }

    if (isOnePiece) {
        const CImageLine ray = run.RayFromLeft(409_fx);
        const auto stroke = Between(run.Hit(ray), run.Exit(ray));
        if (stroke) {
            const CFixedNumber leftBay = stroke.ConcavityDepth(180, Bend::Left);
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Left) - leftBay, pen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    return false;
}

namespace {

/// The roman and other upright types: the upper piece, which may settle the pair, then the corners of the top piece.
void RuleA2072Upright(CDiffRun& run) {
    if (SettlesOnUpperPieceOrMeasuresUpright(run))
        return;
    PushCornerDistances(run);
    run.PushPair(DistancesThenWeights);
    run.PushUndefined(2);
}

/// The italic type: the corners of the top piece, the classifiers, then the upper piece along and across its
/// diameter, which may settle the pair, and the bay of the upper right.
void RuleA2072Italic(CDiffRun& run) {
    PushCornerDistances(run);
    run.PushPair(DistancesThenWeights);

    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(5);
    } else {
        const auto upperPiece = ContourOf(top);
        const CImageSegment diameter = upperPiece.ContourDiameter();
        const CFixedNumber length = diameter.LengthFixed();
        if (length <= 1_px) {
            run.PushUndefined(5);
        } else {
            const int direction = diameter.Direction();
            const int across = NormalizeAngle(direction + 90);
            const CImageRect box = upperPiece.BoundingRect();
            const int boxWidth = box.right - box.left;
            if (upperPiece.ExtentAlong(across) < 512_fx * upperPiece.ExtentAlong(direction) &&
                LeansLikeSlash(direction) && Pixels(boxWidth) > 3072_fx &&
                Pixels(CPlace(upperPiece.ExtremePixel(-110)).X() - box.left) > 307_fx * Pixels(boxWidth))
                return run.SecondWins();
            if (upperPiece.ExtentAlong(30) > upperPiece.ExtentAlong(120) && !LeansLikeSlash(direction))
                return run.FirstWins();
            run.PushCount(diameter.OrientAlong(120).Direction());
            run.PushRatio(length, run.PenWidthInRect(box));
            run.PushRatio(upperPiece.ExtentAlong(across) + 1_px, upperPiece.ExtentAlong(direction) + 1_px);
            run.PushRatio(upperPiece.ExtentAlong(30) + 1_px, upperPiece.ExtentAlong(120) + 1_px);
            const CFixedNumber width = run.Width();
            run.PushRatio(run.FromInkRight(upperPiece.ExtremePixel(77)), width);
        }
    }

    const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), 70);
    const auto topRight = run.Extreme(-70);
    const auto rightSide = Between(topRight, upperRight);
    CContourPixel bay;
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 1_px)
        bay = rightSide.ConcavityPixel(180, Bend::Left);
    if (bay) {
        run.PushRatio(run.FromInkTop(bay), run.PenWidth());
        run.PushRatio(Pixels(Between(bay, run.Extreme(-70)).Length()), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The upper piece of a character in two pieces, through its diameter: a thin one leaning like a slash is the second
// reading, a wide one leaning the other way the first. Italic measures it after the classifiers.
void RuleA2072(CDiffRun& run) {
    if (!run.IsItalic())
        RuleA2072Upright(run);
    else
        RuleA2072Italic(run);
}

/// For the top piece of a character in two pieces, its length and proportions along its diameter, and in bold type
/// across the diagonals. A flat one is the first reading, a long thin one leaning down to the right the second: then
/// the answer is true.
bool SettlesOnTopPieceDiameterOrMeasures(CDiffRun& run) {
    const int firstCount = run.IsBold() ? 3 : 2;
    const auto top = run.Extreme(-90);
    const auto lowerRight = run.Extreme(80);
    if (!top.SameContour(lowerRight) && run.CountContours(0_fx) == 2) {
        const auto topPiece = ContourOf(top);
        if (Pixels(topPiece.ContourHeight()) <= 2_px)
            return run.FirstWins(), true;
        if (topPiece.ContourWidth() >= 2) {
            const CImageSegment diameter = topPiece.ContourDiameter();
            const int direction = diameter.Direction();
            const CFixedNumber along = 1_px + topPiece.ExtentAlong(direction);
            const CFixedNumber across = 1_px + topPiece.ExtentAlong(NormalizeAngle(direction + 90));
            run.PushRatio(diameter.LengthFixed(), run.PenWidthInRect(topPiece.BoundingRect()));
            run.PushRatio(across, along);
            if ((AngleInSector(direction, 5, 60) || AngleInSector(direction, -175, -120)) && along >= 2 * across)
                return run.SecondWins(), true;
            if (run.IsBold())
                run.PushRatio(1_px + topPiece.ExtentAlong(45), 1_px + topPiece.ExtentAlong(-45));
        } else {
            run.PushUndefined(firstCount);
        }
    } else {
        run.PushUndefined(firstCount);
    }
    return false;
}

// The top piece along its diameter, which may settle the pair; then its corners and where the upper right lies
// against the right side.
void RuleA2073(CDiffRun& run) {
    if (SettlesOnTopPieceDiameterOrMeasures(run))
        return;
    PushCornerDistances(run);
    run.PushPair(DistancesThenWeights);
    const CFixedNumber width = run.Width();
    run.PushRatio(run.FromInkRight(run.Extreme(-75)), width);
}

// The strokes that rays from the left meet at two heights and the bays between them, the spread of the bottom, the
// angle between the two sides of the lowest piece, and in bold and italic the dent of the upper part.
void RuleA2074(CDiffRun& run) {
    PushLeftStrokeWidthsAndBaysBetween(run, 358_fx, 716_fx);
    run.PushPair(DistancesThenWeights);

    const auto bottomLeft = run.Extreme(110);
    const auto bottomRight = run.Extreme(70);
    run.PushRatio(DeltaX(bottomRight, bottomLeft), run.PenWidth());

    const auto lowPiece = run.ContourAt(90);
    bool isAngleMeasured = false;
    if (BoxHeight(lowPiece) < 870_fx * run.Height()) {
        const auto upperRightSide = Between(lowPiece.ExtremePixel(-85), lowPiece.ExtremePixel(15));
        const auto leftSide = Between(lowPiece.ExtremePixel(165), lowPiece.ExtremePixel(-95));
        if (upperRightSide && leftSide && BoxHeight(leftSide) > 512_fx * run.Height() &&
            upperRightSide.ConcavityDepth(90, Bend::Left) < 1_px) {
            const int leftDirection = leftSide.FittedLine().Direction();
            const int upperRightDirection = upperRightSide.FittedLine().Direction();
            const int leftReversed = NormalizeAngle(leftDirection + 180);
            run.PushAngle(AngleDifference(upperRightDirection, leftReversed));
            isAngleMeasured = true;
        }
    }
    if (!isAngleMeasured)
        run.PushUndefined();

    const CImageRect upperPart = run.Rows(0_fx, 665_fx);
    const auto upperLeft = run.Extreme(upperPart, 110);
    const auto upperRight = run.Extreme(upperPart, 70);
    const auto upperBottom = Between(upperRight, upperLeft);
    if ((run.IsItalic() || run.IsBold()) && upperBottom && BoxHeight(upperBottom) < 512_fx * run.Height())
        run.PushRatio(upperBottom.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How far the top lies right of the stroke that a low ray from the left meets, and the dent between that stroke and
// the lower right.
void RuleA2075(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowEntry = run.HitFromLeft(768_fx);
    if (lowEntry)
        run.PushRatio(DeltaX(top, lowEntry), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
    const auto lowerRight = Between(run.Extreme(50), lowEntry);
    if (lowerRight)
        run.PushRatio(lowerRight.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The height against the width of the upper piece, for a character in two pieces.
void RuleA2076(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto upperPiece = ContourOf(top);
        run.PushRatio(Pixels(upperPiece.ContourHeight()) + 1_px, Pixels(upperPiece.ContourWidth()) + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Whether the top piece is low, and for a tall one the bays of the left side and of the upper right.
void RuleA2077(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topPiece = run.ContourAt(-90);
    run.PushFlag(Pixels(topPiece.ContourHeight()) < 307_fx * run.Height());
    const bool isTall = Pixels(topPiece.ContourHeight()) > 307_fx * run.Height();

    const auto lowLeft = run.Extreme(run.Rows(0_fx, 768_fx), 110);
    const auto upperLeft = run.Extreme(run.Rows(133_fx, 716_fx), -100);
    const auto leftSide = Between(lowLeft, upperLeft);
    CContourPixel leftTip;
    if (leftSide && leftSide.ConcavityDepth(180, Bend::Right) / run.Width() > 174_fx)
        leftTip = leftSide.ConcavityPixel(180, Bend::Right);
    if (leftTip && isTall)
        run.PushRatio(run.FromInkTop(leftTip), run.Height());
    else
        run.PushUndefined();

    const auto middleLeft = run.Extreme(run.Rows(307_fx, 512_fx), -100);
    const auto lowerLeft = run.Extreme(run.Rows(0_fx, 768_fx), 100);
    const auto middleSide = Between(lowerLeft, middleLeft);
    if (middleSide)
        run.PushFlag(middleSide.ConcavityDepth(180, Bend::Right) == 0_fx);
    else
        run.PushUndefined();

    const auto upperLowLeft = run.Extreme(run.Rows(0_fx, 358_fx), 100);
    const auto topLeft = run.Extreme(-110);
    const auto upperSide = Between(upperLowLeft, topLeft);
    if (upperSide && isTall)
        run.PushRatio(upperSide.ConcavityDepth(30, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto rightToLowLeft = Between(run.Extreme(77), lowLeft);
    if (rightToLowLeft)
        run.PushRatio(rightToLowLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2072, RuleA2072, CFeatureCount(21).But(Font::Italic, 18)},
    {2073, RuleA2073, CFeatureCount(14).But(Font::Bold, 15)},
    {2074, RuleA2074, 12},
    {2075, RuleA2075, 6},
    {2076, RuleA2076, 5},
    {2077, RuleA2077, 12},
};
extern constexpr CDiffTable RulesA2072To2077 = Rows;

}  // namespace Draveth::Rules
