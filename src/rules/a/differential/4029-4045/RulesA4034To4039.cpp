#include "rules/kit/DiffRun.h"

// Letters whose upper right bulges or stands apart, told from the narrow pairs they may be cut into, by a verdict
// alone.

namespace Draveth::Rules {

namespace {

/// What a stage of a rule makes of the image: a reading, or nothing yet.
enum class Outcome { Open, First, Second };

void Settle(CDiffRun& run, Outcome outcome) {
    if (outcome == Outcome::Second)
        return run.SecondWins();
    return run.FirstWins();
}

struct CMiddleHits {
    CContourPixel fromLeft;
    CContourPixel fromRight;
};

// Upright type, ink met at mid-height from either side and a pen of two pixels or more; a wide piece at the lower left
// apart from the upper right is the second reading.
Outcome OpenAtMiddle(const CDiffRun& run, CMiddleHits& hits) {
    if (run.IsItalic())
        return Outcome::First;
    const CImageRect rect = run.ImageRect();
    if (!(hits.fromLeft = run.Hit(rect.PointAtFraction(0_fx, 512_fx), 0)))
        return Outcome::First;
    if (!(hits.fromRight = run.Hit(rect.PointAtFraction(1024_fx, 512_fx), 180)))
        return Outcome::First;
    if (run.PenWidth() < 2048_fx)
        return Outcome::First;
    const auto upperRight = run.Extreme(-50);
    const auto lowerLeft = run.Extreme(130);
    if (!lowerLeft.SameContour(upperRight)) {
        const CImageRect lowerBox = ContourOf(lowerLeft).BoundingRect();
        if (Pixels(lowerBox.Width()) > 686_fx * Pixels(lowerBox.Height()))
            return Outcome::Second;
    }
    return Outcome::Open;
}

/// The first ink going left from the right side at fractions of the height, and down to the left lower down.
bool RightSideJutsOut(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto high = run.Hit(rect.PointAtFraction(1024_fx, 204_fx), 180);
    const auto middle = run.Hit(rect.PointAtFraction(1024_fx, 409_fx), 180);
    const auto low = run.Hit(rect.PointAtFraction(1024_fx, 614_fx), 130);
    if (!high || !middle || !low)
        return false;
    const auto upper = Between(high, middle);
    const auto lower = Between(middle, low);
    if (!upper || !lower)
        return false;
    const CImageLine lowerTangent = lower.VerticalTangent(512_fx);
    if (!lowerTangent.IsDefined())
        return false;
    return Pixels(Abs(upper.ExtremePixel(0).X() - lowerTangent.origin.X())) > 716_fx * run.PenWidth();
}

CFixedNumber ContourHeight(const CConnectedContour& contour) {
    return Pixels(contour.ContourHeight());
}

CFixedNumber ContourWidth(const CConnectedContour& contour) {
    return Pixels(contour.ContourWidth());
}

// Italic type: a tall left piece and small pieces at the upper right, apart from it.
void DecideSlantedPieces(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto left = ContourOf(run.Extreme(150));
    const auto upperRight = ContourOf(run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 77));
    const auto topRight = ContourOf(run.Extreme(-77));
    if (ContourHeight(upperRight) <= 512_fx * Height(rect))
        return run.NoScore();
    if (ContourHeight(topRight) >= 307_fx * Height(rect))
        return run.NoScore();
    const CImageRect rightPieces = topRight.BoundingRect().United(upperRight.BoundingRect());
    if (Pixels(rightPieces.left - left.BoundingRect().right) <= 1024_fx)
        return run.NoScore();
    if (ContourHeight(left) <= 768_fx * ContourWidth(left))
        return run.NoScore();
    return run.SecondWins();
}

}  // namespace

// The pieces at the left and at the upper right, a low stroke between the middle of the sides, small marks above and
// beside, and whether the upper right juts out.
void RuleA4036(CDiffRun& run) {
    if (run.IsItalic())
        return DecideSlantedPieces(run);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = Width(rect);
    const CFixedNumber height = Height(rect);
    const auto fromLeft = run.Hit(rect.PointAtFraction(0_fx, 512_fx), 0);
    if (!fromLeft)
        return run.NoScore();
    const auto fromRight = run.Hit(rect.PointAtFraction(1024_fx, 512_fx), 180);
    if (!fromRight)
        return run.NoScore();
    const auto left = ContourOf(run.Extreme(180));
    const auto lowerRight = ContourOf(run.Extreme(30));
    const CFixedNumber pen = run.PenWidth();

    if (pen < 2048_fx && ContourHeight(left) > 512_fx * height && ContourWidth(left) < 788_fx * width &&
        rect.Width() < left.ContourHeight())
        return run.FirstWins();
    if (!left.SameContour(lowerRight) && ContourHeight(lowerRight) > 512_fx * height &&
        ContourWidth(left) > 307_fx * width && ContourWidth(left) > 563_fx * height &&
        Pixels(rect.bottom - 1 - left.ExtremePixel(30).Y()) > pen &&
        lowerRight.BoundingRect().left - (rect.left + 1) >= left.BoundingRect().Height() &&
        Pixels(lowerRight.BoundingRect().left - left.BoundingRect().right) > pen)
        return run.SecondWins();

    const auto lowerLeftPixel = run.Extreme(130);
    const auto upperRightPixel = run.Extreme(-50);
    const auto body = ContourOf(lowerLeftPixel);
    const CImageRect bodyBox = body.BoundingRect();
    if (!body.ContainsPixel(upperRightPixel) && !body.ContainsPixel(run.Extreme(30))) {
        const CImagePoint bodyRight = body.ExtremePixel(0).Point();
        const CFixedNumber apart = lowerRight.DistanceToPoint(bodyRight);
        if (Pixels(bodyBox.Width()) > 686_fx * Pixels(bodyBox.Height()) && apart - 1024_fx > 716_fx * pen)
            return run.SecondWins();
        if (apart > 1126_fx * pen) {
            const auto bottomRight = body.ExtremePixelInRect(-77, bodyBox.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx));
            const auto bodyTop = body.ExtremePixel(-100);
            const auto bodyBottom = body.ExtremePixel(100);
            const auto rightOfTop = Between(bodyTop, bottomRight);
            const auto rightOfBottom = Between(bottomRight, bodyBottom);
            if (rightOfTop && rightOfBottom && rightOfTop.ConcavityDepth(90, Bend::Right) > 1024_fx &&
                rightOfBottom.ConcavityDepth(-90, Bend::Right) > 1024_fx)
                return run.SecondWins();
            const auto rightPieceSide = Between(lowerRight.ExtremePixel(130), lowerRight.ExtremePixel(-130));
            if (rightPieceSide && rightPieceSide.DistanceToPoint(bodyRight) > 1740_fx * pen &&
                rightPieceSide.ConcavityDepth(180, Bend::Right) < 215_fx * pen)
                return run.SecondWins();
        }
    }

    const auto topRightEnd = body.ExtremePixelInRect(165, bodyBox.SubRect(440_fx, 0_fx, 1024_fx, 307_fx));
    const auto topRightStart = body.ExtremePixelInRect(-130, bodyBox.SubRect(512_fx, 0_fx, 1024_fx, 307_fx));
    const auto topRight = Between(topRightStart, topRightEnd);
    if (!lowerLeftPixel.SameContour(fromRight) && topRight &&
        Pixels(topRight.BoundingRect().Height()) < 440_fx * ContourHeight(body) &&
        Pixels(topRight.BoundingRect().Width()) < 358_fx * width &&
        topRight.ConcavityDepth(90, Bend::Right) > 716_fx * pen &&
        (lowerRight.DistanceToPoint(topRight.ExtremePixel(0).Point()) > pen ||
         (topRight.ConcavityDepth(0, Bend::Left) > 307_fx * pen &&
          Pixels(topRight.ConcavityOpening(180, Bend::Right)) > pen)))
        return run.SecondWins();

    const auto hole = body.LargestChildContourInRect(rect.SubRect(102_fx, 215_fx, 921_fx, 921_fx));
    const CImageRect leftStrip = rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx);
    const auto stripTop = run.Extreme(leftStrip, -15);
    const auto stripBottom = run.Extreme(leftStrip, 15);
    const CImagePoint stripMiddle = Segment(stripTop.Point(), stripBottom.Point()).Midpoint();
    if (!hole && !run.IsBlackAt(stripMiddle) && pen > 3072_fx &&
        Pixels(stripMiddle.Y() - (rect.top + 1)) > 512_fx * height) {
        const auto rightOfMiddle = run.Hit(stripMiddle, 0);
        const auto belowMiddle = run.Hit(stripMiddle, 90);
        const auto bay = Between(belowMiddle, rightOfMiddle);
        if (bay && Pixels(bay.BoundingRect().Height()) < 440_fx * height &&
            Pixels(bay.BoundingRect().Width()) > 1126_fx * pen &&
            bay.HullDeviation(Bend::Left, NoThreshold) > 307_fx * pen) {
            const auto bayTip = bay.ConcavityPixel(-110, Bend::Right);
            if (bayTip && Pixels(rightOfMiddle.X() - bayTip.X()) > 563_fx * pen &&
                Pixels(bay.BoundingRect().bottom - bayTip.Y()) > 2 * 1_px &&
                Pixels(bay.ExtremePixel(79).X() - (rect.left + 1)) < 512_fx * width &&
                bay.ConcavityDepth(180, Bend::Right) < 1_px)
                return run.SecondWins();
            if (bay.ConcavityDepth(-90, Bend::Right) > 563_fx * pen &&
                Pixels(bay.ConcavityOpening(-90, Bend::Right)) >= Max(153_fx * width, pen))
                return run.SecondWins();
        }
    }

    const auto leftLow = run.Exit(rect.LeftSide().PointAt(665_fx), 0);
    const auto rightLow = run.Exit(rect.RightSide().PointAt(665_fx), 180);
    if (leftLow && rightLow && Pixels(rightLow.X() - leftLow.X()) > 5632_fx * pen)
        return run.NoScore();

    const auto mark = ContourOf(upperRightPixel);
    if (!left.SameContour(lowerRight) && ContourHeight(lowerRight) < ContourHeight(left) + pen &&
        ContourWidth(lowerRight) < 307_fx * width && mark && ContourWidth(mark) < 307_fx * width &&
        ContourHeight(mark) < 307_fx * height && ContourHeight(mark) > 716_fx * pen &&
        Pixels(lowerRight.BoundingRect().top - mark.BoundingRect().bottom) > 512_fx * pen)
        return run.SecondWins();

    const auto upper = ContourOf(run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 70));
    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 378_fx, 1024_fx), -100);
    const auto dot = ContourOf(run.Extreme(-75));
    const CImageRect dotBox = dot.BoundingRect();
    if (ContourHeight(dot) < 215_fx * height && ContourHeight(dot) > 102_fx * height &&
        Abs(ContourHeight(dot) - pen) < 102_fx * height && ContourWidth(dot) < 440_fx * width &&
        Pixels(Abs(dot.ContourWidth() - dot.ContourHeight())) < 102_fx * height &&
        Pixels(dotBox.left - rect.Center().X()) > 1024_fx && Pixels(leftTop.Y() - dotBox.bottom) > 1024_fx &&
        Pixels(upper.BoundingRect().top - dotBox.bottom) >= 1024_fx &&
        Pixels(rect.right - 1 - dotBox.Center().X()) > 358_fx * pen)
        return run.SecondWins();

    if (!fromLeft.SameContour(fromRight)) {
        const auto leftPiece = ContourOf(fromLeft);
        const auto leftPieceTop = Between(leftPiece.ExtremePixel(-90), leftPiece.ExtremePixel(-30));
        if (leftPieceTop && Pixels(rect.bottom - 1 - leftPieceTop.BoundingRect().bottom) > 215_fx * height &&
            leftPieceTop.MaxConcavityDepth(110) > 1536_fx)
            return run.SecondWins();
        return run.FirstWins();
    }
    if (RightSideJutsOut(run))
        return run.SecondWins();
    return run.FirstWins();
}

// Two pieces at the lower left and the upper right, a high stroke at the left of the middle and a bay over it, the
// upper and the left outline, a wide tall piece under a small mark, and whether the upper right juts out.
void RuleA4038(CDiffRun& run) {
    CMiddleHits hits;
    if (const Outcome opening = OpenAtMiddle(run, hits); opening != Outcome::Open)
        return Settle(run, opening);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = Width(rect);
    const CFixedNumber height = Height(rect);
    const CFixedNumber pen = run.PenWidth();
    const auto leftPiece = ContourOf(hits.fromLeft);
    if (!hits.fromLeft.SameContour(hits.fromRight)) {
        const auto leftPieceTop = Between(leftPiece.ExtremePixel(-90), leftPiece.ExtremePixel(-17));
        if (leftPieceTop && Pixels(rect.bottom - 1 - leftPieceTop.BoundingRect().bottom) > 215_fx * height &&
            leftPieceTop.MaxConcavityDepth(110) > 1536_fx * 1024_fx)
            return run.SecondWins();
    }

    const auto upperLeft = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 110);
    const auto upperMiddle = run.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 716_fx), 70);
    const auto upperOutline = Between(upperLeft, upperMiddle);
    if (upperOutline && Pixels(upperOutline.BoundingRect().Width()) < 768_fx * width) {
        const auto upperTop = Between(upperOutline.ExtremePixel(-90), upperOutline.ExtremePixel(-30));
        if (upperTop && Pixels(rect.bottom - 1 - upperTop.BoundingRect().bottom) > 307_fx * height &&
            upperTop.HullDeviation(Bend::Right, NoThreshold) > 768_fx * pen)
            return run.SecondWins();
    }

    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx), -100);
    const auto leftOutline = Between(upperLeft, leftTop);
    if (leftOutline && Pixels(rect.bottom - 1 - leftOutline.ExtremePixel(175).Y()) > 440_fx * height &&
        leftOutline.ConcavityDepth(180, Bend::Right) > 1024_fx &&
        Pixels(leftOutline.ConcavityOpening(180, Bend::Right)) > 563_fx * pen)
        return run.SecondWins();

    const auto mark = ContourOf(run.Extreme(-55));
    const auto body = ContourOf(run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 665_fx), 110));
    if (ContourWidth(body) > 890_fx * (width - 1024_fx) && ContourHeight(body) > 716_fx * height &&
        ContourHeight(mark) < 307_fx * height && ContourWidth(mark) < 512_fx * width) {
        const CImageRect bodyBox = body.BoundingRect();
        const auto bodyRightTop = body.ExtremePixelInRect(-100, bodyBox.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx));
        const auto bodyLeft = body.ExtremePixel(-170);
        const auto bodyTop = Between(bodyLeft, bodyRightTop);
        if (bodyTop && Pixels(rect.bottom - 1 - bodyTop.BoundingRect().bottom) >= 512_fx * height &&
            bodyTop.ConcavityDepth(-90, Bend::Right) > 716_fx * pen)
            return run.SecondWins();
    }
    if (RightSideJutsOut(run))
        return run.SecondWins();
    return run.FirstWins();
}

// Two pieces at the lower left and the upper right, two pieces met at the middle, or an upper right that juts out.
void RuleA4039(CDiffRun& run) {
    CMiddleHits hits;
    if (const Outcome opening = OpenAtMiddle(run, hits); opening != Outcome::Open)
        return Settle(run, opening);
    if (!hits.fromLeft.SameContour(hits.fromRight)) {
        const auto leftPiece = ContourOf(hits.fromLeft);
        const auto leftPieceTop = Between(leftPiece.ExtremePixel(-90), leftPiece.ExtremePixel(-30));
        if (leftPieceTop && leftPieceTop.MaxConcavityDepth(110) > 1536_fx)
            return run.SecondWins();
        return run.FirstWins();
    }
    if (RightSideJutsOut(run))
        return run.SecondWins();
    return run.FirstWins();
}

constexpr CDiffSlot Rows[] = {
    {4036, RuleA4036, 0},
    {4038, RuleA4038, 0},
    {4039, RuleA4039, 0},
};
extern constexpr CDiffTable RulesA4034To4039 = Rows;

}  // namespace Draveth::Rules
