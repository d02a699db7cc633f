#include "rules/a/differential/4029-4045/LeftStroke.h"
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
    // Never true: the ray from the left met ink on this row, so the one from the right along it meets ink too.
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

// The stretches between the first ink met going left from the right side at fractions of the height, and down to
// the left lower down: the upper one standing out from the straight column of the lower one. `needsNarrowLower`
// also asks for upright type and a lower stretch narrower than half the image.
bool RightSideJutsOut(const CDiffRun& run, bool needsNarrowLower = false) {
    const CImageRect rect = run.ImageRect();
    const auto high = run.Hit(rect.PointAtFraction(1024_fx, 204_fx), 180);
    const auto middle = run.Hit(rect.PointAtFraction(1024_fx, 409_fx), 180);
    const auto low = run.Hit(rect.PointAtFraction(1024_fx, 614_fx), 130);
    if (!high || !middle || !low)
        return false;
    const auto upper = Between(high, middle);
    const auto lower = Between(middle, low);
    if (needsNarrowLower && run.IsItalic())
        return false;
    if (!upper || !lower)
        return false;
    if (needsNarrowLower && Pixels(lower.BoundingRect().Width()) >= 512_fx * Width(rect))
        return false;
    const CImageLine lowerTangent = lower.VerticalTangent(512_fx);
    if (!lowerTangent.IsDefined())
        return false;
    return Pixels(Abs(upper.ExtremePixel(0).X() - lowerTangent.origin.X())) > 716_fx * run.PenWidth();
}

// A lower left piece wider than tall and apart from the lower right one, or one with bays above and below its lower
// right, or beside a lower right piece with a straight left side.
bool StandsApart(const CConnectedContour& body, const CConnectedContour& lowerRight, CFixedNumber pen) {
    const CImageRect bodyBox = body.BoundingRect();
    const bool isWide = Pixels(bodyBox.Width()) > 686_fx * Pixels(bodyBox.Height());
    const CImagePoint bodyRight = body.ExtremePixel(0).Point();
    const CFixedNumber apart = lowerRight.DistanceToPoint(bodyRight);
    if (isWide && apart - 1024_fx > 716_fx * pen)
        return true;
    if (apart <= 1126_fx * pen)
        return false;
    const auto bottomRight = body.ExtremePixelInRect(-77, bodyBox.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx));
    const auto rightOfTop = Between(body.ExtremePixel(-100), bottomRight);
    const auto rightOfBottom = Between(bottomRight, body.ExtremePixel(100));
    if (rightOfTop && rightOfBottom && rightOfTop.ConcavityDepth(90, Bend::Right) > 1024_fx &&
        rightOfBottom.ConcavityDepth(-90, Bend::Right) > 1024_fx)
        return true;
    const auto rightPieceSide = Between(lowerRight.ExtremePixel(130), lowerRight.ExtremePixel(-130));
    return rightPieceSide && rightPieceSide.DistanceToPoint(bodyRight) > 1740_fx * pen &&
           rightPieceSide.ConcavityDepth(180, Bend::Right) < 215_fx * pen;
}

// A short hook at the top right of the lower left piece, deep underneath, that stands off the lower right piece or
// bends back.
bool HasHookedTop(const CDiffRun& run, const CContourPixel& lowerLeftPixel, const CContourPixel& fromRight,
                  const CConnectedContour& body, const CConnectedContour& lowerRight, CFixedNumber pen) {
    const CImageRect bodyBox = body.BoundingRect();
    const auto hookEnd = body.ExtremePixelInRect(165, bodyBox.SubRect(440_fx, 0_fx, 1024_fx, 307_fx));
    const auto hookStart = body.ExtremePixelInRect(-130, bodyBox.SubRect(512_fx, 0_fx, 1024_fx, 307_fx));
    const auto hook = Between(hookStart, hookEnd);
    if (lowerLeftPixel.SameContour(fromRight) || !hook ||
        Pixels(hook.BoundingRect().Height()) >= 440_fx * ContourHeight(body) ||
        Pixels(hook.BoundingRect().Width()) >= 358_fx * Width(run.ImageRect()) ||
        hook.ConcavityDepth(90, Bend::Right) <= 716_fx * pen)
        return false;
    if (lowerRight.DistanceToPoint(hook.ExtremePixel(0).Point()) > pen)
        return true;
    return hook.ConcavityDepth(0, Bend::Left) > 307_fx * pen && Pixels(hook.ConcavityOpening(180, Bend::Right)) > pen;
}

// For a thick pen and no hole: a white point low between the top and the bottom of the left part, and the stretch met
// right of it and below it, with a tip or a wide bay.
bool HasLowBay(const CDiffRun& run, const CConnectedContour& hole, CFixedNumber pen) {
    const CImageRect rect = run.ImageRect();
    const CImageRect leftStrip = rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx);
    const auto stripTop = run.Extreme(leftStrip, -15);
    const auto stripBottom = run.Extreme(leftStrip, 15);
    const CImagePoint stripMiddle = Segment(stripTop.Point(), stripBottom.Point()).PointAt(512_fx);
    if (hole || run.IsBlackAt(stripMiddle) || pen <= 3072_fx ||
        Pixels(stripMiddle.Y() - (rect.top + 1)) <= 512_fx * Height(rect))
        return false;
    const auto rightOfMiddle = run.Hit(stripMiddle, 0);
    const auto belowMiddle = run.Hit(stripMiddle, 90);
    const auto bay = Between(belowMiddle, rightOfMiddle);
    if (!bay || Pixels(bay.BoundingRect().Height()) >= 440_fx * Height(rect) ||
        Pixels(bay.BoundingRect().Width()) <= 1126_fx * pen ||
        bay.HullDeviation(Bend::Left, NoThreshold) <= 307_fx * pen)
        return false;
    const auto bayTip = bay.ConcavityPixel(-110, Bend::Right);
    if (bayTip && Pixels(rightOfMiddle.X() - bayTip.X()) > 563_fx * pen &&
        Pixels(bay.BoundingRect().bottom - bayTip.Y()) > 2 * 1_px &&
        Pixels(bay.ExtremePixel(79).X() - (rect.left + 1)) < 512_fx * Width(rect) &&
        bay.ConcavityDepth(180, Bend::Right) < 1_px)
        return true;
    return bay.ConcavityDepth(-90, Bend::Right) > 563_fx * pen &&
           Pixels(bay.ConcavityOpening(-90, Bend::Right)) >= Max(153_fx * Width(rect), pen);
}

/// Strokes at two thirds of the height, met from either side, that stand more than five and a half pens apart.
bool IsWideAtLowGap(const CDiffRun& run, CFixedNumber pen) {
    const CImageRect rect = run.ImageRect();
    const auto leftLow = run.Exit(rect.LeftSide().PointAt(665_fx), 0);
    const auto rightLow = run.Exit(rect.RightSide().PointAt(665_fx), 180);
    // Never false, `rightLow`, once leftLow is there: both rays cross one row, which holds ink between the paper at
    // either side of the frame.
    return leftLow && rightLow && Pixels(rightLow.X() - leftLow.X()) > 5632_fx * pen;
}

// The top of the piece met from the left, from its highest pixel round to its extreme in a direction, with a bay
// deeper than a pixel and a half; `mustEndHigh` also asks it to end more than a fifth of the height above the bottom.
bool HasBayOnLeftTop(const CDiffRun& run, const CContourPixel& fromLeft, int direction, bool mustEndHigh) {
    const CImageRect rect = run.ImageRect();
    const auto leftPiece = ContourOf(fromLeft);
    const auto top = Between(leftPiece.ExtremePixel(-90), leftPiece.ExtremePixel(direction));
    return top && (!mustEndHigh || Pixels(rect.bottom - 1 - top.BoundingRect().bottom) > 215_fx * Height(rect)) &&
           top.MaxConcavityDepth(110) > 1536_fx;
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

// A small piece at the upper right, a left part lower than the right part, and the stretch from the left of the right
// part to the lowest ink of the upper half: its bays, its tips and how it meets the stroke below it.
void RuleA4034(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber width = Width(rect);
    const CFixedNumber height = Height(rect);
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    const auto upperRightPixel = run.Extreme(-70);
    const auto upperRight = ContourOf(upperRightPixel);

    const CImageRect markBox = upperRight.BoundingRect();
    if (ContourHeight(upperRight) < 337_fx * height && ContourWidth(upperRight) < 563_fx * width &&
        Pixels(markBox.Center().X() - rect.Center().X()) > 512_fx * pen &&
        Pixels(leftTop.Y() - markBox.Center().Y()) > Max(512_fx * pen, 1024_fx))
        return run.SecondWins();

    const auto rightTop = run.Extreme(rect.SubRect(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto top = Between(leftTop, rightTop);
    if (top && Pixels(leftTop.Y() - rightTop.Y()) > 133_fx * height &&
        Pixels(top.BoundingRect().Height()) < 583_fx * height && top.ChordDeviationPos() > 512_fx * pen &&
        Pixels(top.ExtremePixel(50).X() - (rect.left + 1)) > 512_fx * (width - 1024_fx))
        return run.SecondWins();

    const auto rightExit = run.Exit(rect.RightSide().PointAt(440_fx), 180);
    const auto rightStroke = Between(rightExit, rightTop);
    if (!leftTop.SameContour(rightTop) && rightStroke && Pixels(rightStroke.BoundingRect().Width()) < 440_fx * width &&
        Pixels(rightStroke.BoundingRect().Height()) > 307_fx * height &&
        Pixels(leftTop.Y() - rightTop.Y()) > 174_fx * height &&
        rightStroke.ConcavityDepth(0, Bend::Left) > 307_fx * pen)
        return run.SecondWins();

    const auto rightLeft = run.Extreme(rect.SubRect(440_fx, 0_fx, 1024_fx, 1024_fx), -170);
    const auto upperLow = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 70);
    const auto shoulder = Between(rightLeft, upperLow);
    if (shoulder && Pixels(shoulder.BoundingRect().top - (rect.top + 1)) < 71_fx * height) {
        const CImageRect shoulderBox = shoulder.BoundingRect();
        const auto shoulderTop = shoulder.ExtremePixel(-15);
        if (Pixels(shoulderBox.Height()) < 563_fx * height &&
            shoulder.HullDeviation(Bend::Right, 788_fx * 1024_fx) < 512_fx * pen &&
            Pixels(shoulderTop.Y() - (rect.top + 1)) > 1024_fx && Pixels(shoulderTop.Y() - leftTop.Y()) >= 1024_fx)
            return run.FirstWins();
        const auto shoulderRight = shoulder.ExtremePixel(-70);
        if (Pixels(shoulderBox.right - shoulderRight.X()) > 102_fx * height &&
            Pixels(shoulderTop.Y() - shoulderBox.top) > 716_fx * pen &&
            shoulder.ConcavityDepth(90, Bend::Left) < 1024_fx)
            return run.FirstWins();
        const auto leftExit = run.Exit(rect.LeftSide().PointAt(665_fx), 0);
        const auto bay = shoulder.ConcavityPixel(90, Bend::Left);
        if (Pixels(shoulderBox.right - shoulderRight.X()) < 716_fx * pen && bay && leftExit &&
            Pixels(bay.X() - leftExit.X()) > 153_fx * width && shoulder.ConcavityDepth(90, Bend::Left) > 215_fx * pen &&
            (!run.IsItalic() ||
             (shoulder.ConcavityDepth(90, Bend::Left) > Min(307_fx * pen, 1024_fx) &&
              Pixels(bay.X() - rect.Center().X()) > 1024_fx && Pixels(upperLow.X() - bay.X()) > 512_fx * pen &&
              shoulder.ConcavityCount(90, 512_fx, Bend::Left) == 1)))
            return run.SecondWins();
        const auto tip = shoulder.ConcavityPixel(-90, Bend::Right);
        if (Pixels(shoulderTop.Y() - leftTop.Y()) >= 1024_fx && tip && rightExit &&
            Pixels(rightExit.X() - rect.Center().X()) > 1024_fx &&
            Pixels(upperLow.X() - rightExit.X()) > 512_fx * pen && tip.X() - rightExit.X() >= 0 &&
            shoulder.ConcavityCount(-90, 512_fx, Bend::Right) == 1 &&
            (shoulder.ConcavityCount(90, 512_fx, Bend::Left) == 0 ||
             (bay && leftExit && Pixels(bay.X() - leftExit.X()) < 307_fx * pen &&
              Pixels(rightExit.X() - bay.X()) > 102_fx * height)))
            return run.FirstWins();
    }

    const auto underRightLeft = run.ContourPixelNear(rightLeft.Point(), 90);
    const auto besideUpperLow = run.ContourPixelNear(upperLow.Point(), 180);
    const auto stroke = Between(besideUpperLow, underRightLeft);
    if (!stroke || !shoulder || !shoulder.ContainsPixel(upperRightPixel) ||
        Pixels(stroke.BoundingRect().Height()) >= 563_fx * height || Pixels(underRightLeft.Y() - rightLeft.Y()) > pen ||
        Pixels(upperLow.X() - besideUpperLow.X()) >= 235_fx * width)
        return run.NoScore();
    const CImageRect strokeBox = stroke.BoundingRect();
    if (Pixels(strokeBox.Width()) > 1331_fx * pen && stroke.ConcavityCount(-90, 512_fx, Bend::Left) <= 1 &&
        stroke.DistanceToPoint(strokeBox.PointAtFraction(1024_fx, 0_fx)) > 1331_fx * 1024_fx) {
        if (pen > 3072_fx)
            return run.FirstWins();
        const CImageRect shoulderBox = shoulder.BoundingRect();
        if (Pixels(shoulder.ExtremePixel(-10).Y() - shoulderBox.top) > Max(1024_fx, 512_fx * pen) &&
            Pixels(shoulderBox.right - shoulder.ExtremePixel(-77).X()) > Max(1024_fx, 512_fx * pen) &&
            Pixels(strokeBox.right - stroke.ExtremePixel(-75).X()) > 716_fx * pen &&
            Pixels(stroke.ExtremePixel(-15).Y() - strokeBox.top) > 716_fx * pen)
            return run.FirstWins();
    }
    if (stroke.HullDeviation(Bend::Left, NoThreshold) > Max(1536_fx, 440_fx * pen))
        return run.SecondWins();
    return run.NoScore();
}

/// The highest ink of the left half and the stroke that runs right from just above it: the narrowest white between
/// that stroke and the one below, and the piece that bridges them.
bool BridgeFromLeftStrokeReadsSecond(const CRuleRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftTop = run.Extreme(rect.LeftHalf(), -100);
    if (!leftTop)
        return true;
    if (Height(rect) < 1331_fx * run.LetterHeight() && Pixels(rect.bottom - leftTop.Y()) >= run.LetterHeight())
        return true;
    const auto aboveTop = run.Hit(CImagePoint::Make(leftTop.X(), leftTop.Y() - 1), 0);
    if (!aboveTop)
        return true;
    auto upper = aboveTop;
    if (aboveTop.Next(5).Y() > aboveTop.Y())
        upper = run.Hit(CImagePoint::Make(leftTop.X(), leftTop.Y() - 2), 0);
    if (!upper)
        return true;
    const auto lower = run.Exit(CImagePoint::Make(upper.X(), upper.Y() + 4), 0);
    if (!lower)
        return true;
    if (!lower.SameContour(upper))
        return true;
    const auto upperRight = run.Extreme(-40);
    if (!upperRight.SameContour(upper))
        return true;
    const auto underside = Between(upperRight.Next(1), lower);
    if (!underside)
        return true;
    const auto topside = Between(upper.Prev(5), upperRight.Prev(3));
    if (!topside)
        return true;
    const auto rightLow = run.Hit(rect.PointAtFraction(1024_fx, 819_fx), 180);
    const auto rightMiddleExit = run.Exit(rect.PointAtFraction(1024_fx, 563_fx), 180);
    const auto rightLowExit = run.Exit(rect.PointAtFraction(1024_fx, 819_fx), 180);
    const auto rightStroke = Between(rightLowExit, rightMiddleExit);
    if (!rightStroke)
        return true;
    const auto lowerStroke = Between(lower, rightLow);
    if (!lowerStroke)
        return true;
    const CFixedNumber offset = 512_fx * Pixels(lowerStroke.ExtremePixel(180).X() - rightStroke.ExtremePixel(0).X()) +
                                512_fx * Pixels(lowerStroke.ExtremePixel(0).X() - rightStroke.ExtremePixel(180).X());
    const CFixedNumber pen = run.PenWidth();
    const CImageSegment gap = topside.ArcsBetween(underside);
    if (3 * (gap.LengthFixed() - 1024_fx) < 2 * pen && Distance(gap.start, topside.LastPoint()) > 2048_fx)
        return true;
    const int halfPen = FixedRound(512_fx * pen);
    const int threePens = FixedRound(3 * pen);
    const CImageRect rightStrip = CImageRect::FromPoints(
        CImagePoint::Make(rect.right - threePens, rect.top + 1 + halfPen), rect.PointAtFraction(1024_fx, 1024_fx));
    // Never true: FromPoints checks that its corners are in order, and its left is a coordinate of the image, never
    // the empty rectangle's mark.
    if (!rightStrip.IsDefined())
        return true;
    const auto stripTop = topside.ExtremePixelInRect(-100, rightStrip);
    if (!stripTop)
        return true;
    const auto stripBottom = topside.ExtremePixelInRect(75, rightStrip);
    // Never true: the topside has a pixel in the strip, as stripTop shows, so it has an extreme one there each way.
    if (!stripBottom)
        return true;
    if (!stripTop.SameContour(stripBottom))
        return true;
    const auto end = Between(stripBottom, stripTop);
    if (!end)
        return true;
    const CImageSegment endGap = end.ArcsBetween(underside);
    if (Pixels(endGap.start.Y() - rect.top) < 512_fx * pen)
        return true;
    const auto bridgeTop = topside.NearestPixel(endGap.end);
    const auto bridgeBottom = underside.NearestPixel(endGap.start);
    // Never true: the topside and the underside are stretches of the one contour through upper, lower and upperRight.
    if (!bridgeTop.SameContour(bridgeBottom))
        return true;
    const auto bridge = Between(bridgeTop, bridgeBottom);
    if (!bridge)
        return true;
    const CFixedNumber bridgeLength = Distance(bridgeBottom, bridgeTop);
    const CFixedNumber fromTop = Pixels(Abs(upper.Y() - rect.top));
    const CImageRect bridgeBox = bridge.BoundingRect();
    if (bridgeBox.Height() == 0)
        return false;
    if (!run.IsBold()) {
        if (fromTop / Pixels(bridgeBox.Height()) > 1372_fx)
            return false;
        if (!(underside.ConcavityDepth(180, Bend::Left) > 0_fx || underside.ConcavityDepth(0, Bend::Right) > 0_fx ||
              end.ConcavityDepth(0, Bend::Left) > 0_fx || end.ConcavityDepth(180, Bend::Right) > 0_fx))
            return false;
        const CFixedNumber bridgeWidth = Pixels(bridgeBox.Width());
        const CFixedNumber bridgeHeight = Pixels(bridgeBox.Height());
        const bool isSquare = bridgeWidth + 1024_fx >= bridgeHeight - 2048_fx && bridgeWidth <= bridgeHeight + 2048_fx;
        if (!isSquare && bridgeWidth / bridgeHeight < 1536_fx)
            return false;
        if (offset - bridgeLength <= 512_fx)
            return false;
        return true;
    }
    if (underside.ConcavityDepth(180, Bend::Left) + underside.ConcavityDepth(0, Bend::Right) > 1 * 1_px)
        return true;
    if (fromTop / Pixels(bridgeBox.Height()) >= 2_px)
        return false;
    return true;
}

// The highest ink of the left half and the stroke that runs right from just above it, and the piece that bridges that
// stroke and the one below.
void RuleA4035(CDiffRun& run) {
    if (BridgeFromLeftStrokeReadsSecond(run))
        return run.SecondWins();
    return run.FirstWins();
}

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
    // Never true: the ray from the left met ink on this row, so the one from the right along it meets ink too.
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
    if (!body.ContainsPixel(upperRightPixel) && !body.ContainsPixel(run.Extreme(30)) &&
        StandsApart(body, lowerRight, pen))
        return run.SecondWins();
    if (HasHookedTop(run, lowerLeftPixel, fromRight, body, lowerRight, pen))
        return run.SecondWins();
    const auto hole = body.LargestChildContourInRect(rect.SubRect(102_fx, 215_fx, 921_fx, 921_fx));
    if (HasLowBay(run, hole, pen))
        return run.SecondWins();
    if (IsWideAtLowGap(run, pen))
        return run.NoScore();

    const auto mark = ContourOf(upperRightPixel);
    if (!left.SameContour(lowerRight) && ContourHeight(lowerRight) < ContourHeight(left) + pen &&
        // Never false, `mark`: the rays along the middle row met ink, so the image's upper right extreme lies on a
        // contour.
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
        if (HasBayOnLeftTop(run, fromLeft, -30, true))
            return run.SecondWins();
        return run.FirstWins();
    }
    if (RightSideJutsOut(run))
        return run.SecondWins();
    return run.FirstWins();
}

// Ink met at mid-height and a pen of nearly two pixels or more; the lower left piece apart from the lower right one or
// hooked at its top; for a thin pen a wide upper outline beside a tall left piece, for a thick one a hole of the lower
// left piece, a low bay, the top of the piece met from the left and whether the upper right juts out.
void RuleA4037(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto fromLeft = run.Hit(rect.PointAtFraction(0_fx, 512_fx), 0);
    if (!fromLeft)
        return run.NoScore();
    const auto fromRight = run.Hit(rect.PointAtFraction(1024_fx, 512_fx), 180);
    // Never true: the ray from the left met ink on this row, so the one from the right along it meets ink too.
    if (!fromRight)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    if (pen < 1740_fx * 1024_fx)
        return run.NoScore();
    const auto lowerLeftPixel = run.Extreme(130);
    const auto upperRightPixel = run.Extreme(-50);
    const auto lowerRightPixel = run.Extreme(30);
    const auto body = ContourOf(lowerLeftPixel);
    const auto lowerRight = ContourOf(lowerRightPixel);

    if (!run.IsItalic() && !body.ContainsPixel(upperRightPixel) && !body.ContainsPixel(lowerRightPixel) &&
        StandsApart(body, lowerRight, pen))
        return run.SecondWins();
    if (HasHookedTop(run, lowerLeftPixel, fromRight, body, lowerRight, pen))
        return run.SecondWins();

    if (pen < 2048_fx) {
        const auto leftLow = run.Extreme(rect.SubRect(0_fx, 0_fx, 665_fx, 1024_fx), 100);
        const auto upperLowRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 70);
        const auto upperLowLeft = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 110);
        const auto leftPiece = ContourOf(leftLow);
        if (run.IsNormal() && !upperLowRight.SameContour(upperLowLeft) &&
            Pixels(upperLowRight.X() - leftLow.X()) > 5632_fx * pen &&
            ContourHeight(leftPiece) > 440_fx * Height(rect) &&
            Pixels(leftPiece.BoundingRect().right - (rect.left + 1)) < 563_fx * Width(rect))
            return run.SecondWins();
        return run.FirstWins();
    }

    const auto hole = body.LargestChildContourInRect(rect.SubRect(102_fx, 215_fx, 921_fx, 921_fx));
    if (!run.IsItalic() && hole && ContourWidth(hole) > 1740_fx * pen && ContourHeight(hole) > pen && pen > 2048_fx) {
        const CImageRect holeBox = hole.BoundingRect();
        const CImageRect holeLeft = holeBox.SubRect(0_fx, 0_fx, 768_fx, 1024_fx);
        const auto holeUpperRight = hole.ExtremePixelInRect(-70, holeLeft);
        const auto holeLowerRight = hole.ExtremePixelInRect(70, holeLeft);
        const auto holeRight = Between(holeLowerRight, holeUpperRight);
        const CImagePoint holeMiddle = Segment(holeLowerRight.Point(), holeUpperRight.Point()).PointAt(512_fx);
        if (holeRight && Pixels(holeMiddle.X() - holeBox.Center().X()) < 102_fx * Width(rect) &&
            Pixels(holeRight.BoundingRect().Width()) > pen && holeRight.HullDeviation(Bend::Left, 1024_fx) > 2048_fx &&
            holeRight.ConcavityDepth(130, Bend::Right) > 215_fx * 1024_fx &&
            holeRight.ConcavityDepth(-130, Bend::Right) > 215_fx * 1024_fx)
            return run.FirstWins();
    }
    if (HasLowBay(run, hole, pen))
        return run.SecondWins();
    if (IsWideAtLowGap(run, pen))
        return run.NoScore();
    if (!fromLeft.SameContour(fromRight)) {
        if (HasBayOnLeftTop(run, fromLeft, -30, false))
            return run.SecondWins();
        return run.FirstWins();
    }
    if (RightSideJutsOut(run, true))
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
    if (!hits.fromLeft.SameContour(hits.fromRight) && HasBayOnLeftTop(run, hits.fromLeft, -17, true))
        return run.SecondWins();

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
        if (HasBayOnLeftTop(run, hits.fromLeft, -30, false))
            return run.SecondWins();
        return run.FirstWins();
    }
    if (RightSideJutsOut(run))
        return run.SecondWins();
    return run.FirstWins();
}

constexpr CDiffSlot Rows[] = {
    {4034, RuleA4034, 0}, {4035, RuleA4035, 0}, {4036, RuleA4036, 0},
    {4037, RuleA4037, 0}, {4038, RuleA4038, 0}, {4039, RuleA4039, 0},
};
extern constexpr CDiffTable RulesA4034To4039 = Rows;

}  // namespace Draveth::Rules
