#include <optional>

#include "rules/b/differential/1626-1743/RowStrokes.h"
#include "rules/kit/UnitSlot.h"

// Two questions about the image alone: how the stroke at the top of the left half narrows where it turns at the upper
// right, and how the upper corners lie, on two pieces or on one.

namespace Draveth::Rules {

namespace {

using CAnswer = std::optional<bool>;
constexpr CAnswer GoOn = std::nullopt;

/// The stroke at the top of the left half: where a row just above its top enters it and a row below leaves it, the
/// upper right pixel, and the contour on either side of that pixel.
struct CTopStroke {
    CContourPixel entry;
    CContourPixel exit;
    CContourPixel upperRight;
    CSingleContourPart underside;  ///< from just after the upper right pixel on to the exit
    CSingleContourPart topside;    ///< from before the entry on to before the upper right pixel
};

CAnswer FindTopStroke(const CRuleRun& run, CTopStroke& stroke) {
    const CImageRect rect = run.ImageRect();
    const CContourPixel leftTop = run.Extreme(run.LeftHalf(), -100);
    if (!leftTop)
        return true;
    if (run.Height() < 1331_fx * run.LetterHeight() && Pixels(rect.bottom - leftTop.Y()) >= run.LetterHeight())
        return true;
    stroke.entry = run.Hit(CImagePoint::Make(leftTop.X(), leftTop.Y() - 1), 0);
    if (!stroke.entry)
        return true;
    if (stroke.entry.Next(5).Y() > stroke.entry.Y())
        stroke.entry = run.Hit(CImagePoint::Make(leftTop.X(), leftTop.Y() - 2), 0);
    if (!stroke.entry)
        return true;
    stroke.exit = run.Exit(CImagePoint::Make(stroke.entry.X(), stroke.entry.Y() + 4), 0);
    if (!stroke.exit || !stroke.exit.SameContour(stroke.entry))
        return true;
    stroke.upperRight = run.Extreme(-40);
    if (!stroke.upperRight.SameContour(stroke.entry))
        return true;
    stroke.underside = Between(stroke.upperRight.Next(1), stroke.exit);
    if (!stroke.underside)
        return true;
    stroke.topside = Between(stroke.entry.Prev(5), stroke.upperRight.Prev(3));
    if (!stroke.topside)
        return true;
    return GoOn;
}

/// Where the two sides of the stroke come closest in the upper right corner: the stretch between them.
struct CNeck {
    CFixedNumber rightGap;  ///< how far the right side's lower stretch lies from its upper one, on average
    CSingleContourPart corner;
    CContourPixel topEnd;
    CContourPixel undersideEnd;
    CSingleContourPart between;
};

CAnswer FindNeck(const CRuleRun& run, const CTopStroke& stroke, CNeck& neck) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel lowEntry = run.Hit(rect.PointAtFraction(1024_fx, 819_fx), 180);
    const CContourPixel highExit = run.Exit(rect.PointAtFraction(1024_fx, 563_fx), 180);
    const CContourPixel lowExit = run.Exit(rect.PointAtFraction(1024_fx, 819_fx), 180);
    const CSingleContourPart rightSide = Between(lowExit, highExit);
    if (!rightSide)
        return true;
    const CSingleContourPart downToRight = Between(stroke.exit, lowEntry);
    if (!downToRight)
        return true;
    neck.rightGap = 512_fx * Pixels(downToRight.ExtremePixel(180).X() - rightSide.ExtremePixel(0).X()) +
                    512_fx * Pixels(downToRight.ExtremePixel(0).X() - rightSide.ExtremePixel(180).X());
    const CImageSegment across = stroke.topside.ArcsBetween(stroke.underside);
    if (3 * (across.LengthFixed() - 1_px) < 2 * pen && Distance(across.start, stroke.topside.LastPoint()) > 2_px)
        return true;
    const CImageRect cornerRegion = CImageRect::FromPoints(
        CImagePoint::Make(rect.right - FixedRound(3 * pen), rect.top + 1 + FixedRound(512_fx * pen)),
        rect.PointAtFraction(1024_fx, 1024_fx));
    if (cornerRegion.left == 32767)
        return true;
    const CContourPixel cornerTop = stroke.topside.ExtremePixelInRect(-100, cornerRegion);
    if (!cornerTop)
        return true;
    const CContourPixel cornerBottom = stroke.topside.ExtremePixelInRect(75, cornerRegion);
    // Never true: the stretch has ink in this corner, its top having been found there.
    if (!cornerBottom)
        return true;
    // Never true: both are pixels of one stretch, so of one contour.
    if (!cornerTop.SameContour(cornerBottom))
        return true;
    neck.corner = Between(cornerBottom, cornerTop);
    if (!neck.corner)
        return true;
    const CImageSegment closest = neck.corner.ArcsBetween(stroke.underside);
    if (Pixels(closest.start.Y() - rect.top) < 512_fx * pen)
        return true;
    neck.topEnd = stroke.topside.NearestPixel(closest.end);
    neck.undersideEnd = stroke.underside.NearestPixel(closest.start);
    // Never true: they are pixels of topside and underside, which both lie on the entry's contour.
    if (!neck.topEnd.SameContour(neck.undersideEnd))
        return true;
    neck.between = Between(neck.topEnd, neck.undersideEnd);
    if (!neck.between)
        return true;
    return GoOn;
}

}  // namespace

// Whether the stroke at the top of the left half turns down at the upper right without a narrow neck: how long and
// high the stretch where its two sides come closest is, whether either side bays, and how wide the neck is against
// the right side. Bold type has its own closing test.
bool RuleB1729(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    CTopStroke stroke;
    if (const CAnswer answer = FindTopStroke(run, stroke))
        return *answer;
    CNeck neck;
    if (const CAnswer answer = FindNeck(run, stroke, neck))
        return *answer;

    const CFixedNumber neckWidth = Distance(neck.undersideEnd, neck.topEnd);
    const CFixedNumber entryDepth = Pixels(Abs(stroke.entry.Y() - run.ImageRect().top));
    const CFixedNumber neckHeight = BoxHeight(neck.between);
    const CFixedNumber neckLength = BoxWidth(neck.between);
    if (neckHeight == 0_fx)
        return false;
    if (run.IsBold()) {
        if (stroke.underside.ConcavityDepth(0, Bend::Right) + stroke.underside.ConcavityDepth(180, Bend::Left) > 1_px)
            return true;
        return !(entryDepth / neckHeight >= 2_px);
    }
    if (entryDepth / neckHeight > 1372_fx)
        return false;
    if (!(stroke.underside.ConcavityDepth(180, Bend::Left) > 0_fx ||
          stroke.underside.ConcavityDepth(0, Bend::Right) > 0_fx || neck.corner.ConcavityDepth(0, Bend::Left) > 0_fx ||
          neck.corner.ConcavityDepth(180, Bend::Right) > 0_fx))
        return false;
    if (!(neckHeight - 3_px <= neckLength && neckLength <= neckHeight + 2_px) && !(neckLength / neckHeight >= 1536_fx))
        return false;
    return !(neck.rightGap - neckWidth <= 512_fx);
}

namespace {

/// The upper corners on two pieces: no when the upper left piece's foot and the lower left of the upper right piece
/// lie as the steps say, with the upper left piece's left side running down steeply to its foot.
bool CornersOnTwoPieces(const CRuleRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour leftPiece = ContourOf(upperLeft);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    if (ContourWidth(rightPiece) > 2 * pen && run.Extreme(170).Y() < rect.PointAtFraction(0_fx, 890_fx).Y())
        return true;
    const CFixedNumber unit = Min(run.LetterHeight(), run.Width()) / 20_px;
    const CContourPixel leftFoot = leftPiece.ExtremePixel(80);
    const CContourPixel rightLowerLeft = rightPiece.ExtremePixelInRect(175, run.BottomHalf());
    if (rightLowerLeft) {
        if (leftPiece.OuterRect().right - upperLeft.X() < rightLowerLeft.X() - leftFoot.X())
            return true;
        const CContourPixel leftLowerRight = leftPiece.ExtremePixelInRect(-15, run.BottomHalf());
        if (leftLowerRight && Distance(leftLowerRight, rightLowerLeft) < 4 * unit) {
            if (run.IsItalic())
                return true;
            if (run.Extreme(-145).X() > run.Extreme(150).X())
                return false;
        }
    }
    if (rect.bottom - leftFoot.Y() > 2)
        return true;
    const CSingleContourPart leftSide = Between(leftFoot, upperLeft);
    if (!leftSide)
        return true;
    const CContourPixel lowerBend = leftSide.ExtremePixel(150);
    const CContourPixel upperBend = leftSide.ExtremePixel(115);
    if (Distance(lowerBend, upperBend) > pen)
        return true;
    if (lowerBend.Point() == leftFoot.Point() || upperBend.Point() == upperLeft.Point())
        return true;
    const CContourPixel right = run.Extreme(30);
    const CSingleContourPart rightToFoot = Between(right, leftFoot);
    if (rightToFoot && Pixels(right.X() - rightToFoot.ExtremePixel(55).X()) > pen)
        return true;
    const CContourPixel middleExit = run.Exit(rect.PointAtFraction(0_fx, 512_fx), 0);
    if (!middleExit)
        return true;
    const CContourPixel middleEntry = run.Hit(middleExit, 0);
    if (!middleEntry)
        return true;
    if (Pixels(middleEntry.X() - middleExit.X()) / run.Height() < 460_fx &&
        BoxHeight(ContourOf(middleEntry)) / run.Height() > 870_fx && !middleExit.SameContour(middleEntry))
        return true;
    const CImageLine footSide = CImageLine::FromPoints(leftFoot.Point(), lowerBend.Point());
    // Never true: a line through two points takes the direction between them, its check failing sooner on one point.
    if (footSide.direction == UndefinedDirection)
        return true;
    if (NormalizeAngle360(footSide.direction - 90) > 100)
        return true;
    const CContourPixel bendRight = ContourOf(upperBend).ExtremePixel(30);
    if (Pixels(bendRight.X() - upperBend.X()) < 512_fx * run.Height() &&
        BoxHeight(ContourOf(middleEntry)) > 716_fx * run.Height())
        return true;
    const CImageLine topSide = CImageLine::FromPoints(upperLeft.Point(), upperBend.Point());
    // Never true: a line through two points takes the direction between them, its check failing sooner on one point.
    if (topSide.direction == UndefinedDirection)
        return true;
    if (NormalizeAngle360(topSide.direction - 77) > 13)
        return true;
    return false;
}

/// The upper corners on one piece: no when the left side stands well right of its lower end beside a flat bottom, or
/// when the right side's stem lies right of the left one and the bottom of the lower right climbs steeply to it.
bool CornersOnOnePiece(const CRuleRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel fromBottom = run.Hit(rect.PointAtFraction(512_fx, 1024_fx), -90);
    const CContourPixel highLeft = run.Hit(rect.PointAtFraction(0_fx, 378_fx), 0);
    const CContourPixel lowLeft = run.Hit(rect.PointAtFraction(0_fx, 788_fx), 0);
    const CSingleContourPart leftSide = Between(lowLeft, highLeft);
    if (!leftSide)
        return true;
    const CSingleContourPart lowerLeft = Between(fromBottom, highLeft);
    if (!lowerLeft)
        return true;
    const CImageLine leftStem = leftSide.VerticalTangent(512_fx);
    const CContourPixel lowerLeftEnd = lowerLeft.ExtremePixelInRect(177, rect.BottomHalf().BottomHalf());
    if (!lowerLeftEnd)
        return true;
    if (leftStem.IsDefined() && Pixels(leftStem.origin.X() - lowerLeftEnd.X()) > 1536_fx) {
        if (fromBottom.Y() - lowerLeftEnd.Y() < 2)
            return false;
    }
    const CContourPixel lowerRight = run.Extreme(35);
    const CContourPixel bottomLeft = run.Extreme(110);
    const CSingleContourPart bottom = Between(lowerRight, bottomLeft);
    if (!bottom)
        return true;
    const CSingleContourPart bottomRight = Between(bottom.ExtremePixel(65), bottomLeft);
    if (!bottomRight)
        return true;
    if (!leftStem.IsDefined() || bottomLeft.X() - leftStem.origin.X() > 2)
        return true;
    const CContourPixel underStem = run.Hit(CImagePoint::Make(leftStem.origin.X(), rect.bottom), -90);
    if (rect.bottom - underStem.Y() > 3)
        return true;
    const CContourPixel highRight = run.Exit(rect.PointAtFraction(1024_fx, 307_fx), 180);
    const CContourPixel lowRight = run.Exit(rect.PointAtFraction(1024_fx, 614_fx), 180);
    const CSingleContourPart rightSide = Between(lowRight, highRight);
    if (!rightSide)
        return true;
    const CImageLine rightStem = rightSide.VerticalTangent(512_fx);
    const CContourPixel bottomTop = bottomRight.ExtremePixel(-87);
    const CContourPixel inkEdge = run.ContourPixelNear(bottomTop.Point(), -90);
    const CFixedNumber rise = Pixels(bottomTop.Y() - inkEdge.Y());
    if (!rightStem.IsDefined() || Pixels(rightStem.origin.X() - leftStem.origin.X()) < 1536_fx * pen)
        return true;
    if (ColumnGap(rightStem.origin.X(), bottomTop.X()) < 2_px && rise < 819_fx * pen &&
        inkEdge.Y() > inkEdge.Prev(2).Y())
        return false;
    return true;
}

}  // namespace

// Whether the upper corners lie as in one letter, on two pieces or on one.
bool RuleB1731(CCalligraphAnalyzerContext& context) {
    const CRuleRun run(context);
    const CContourPixel upperLeft = run.Extreme(-135);
    const CContourPixel upperRight = run.Extreme(-45);
    if (upperLeft.SameContour(upperRight))
        return CornersOnOnePiece(run);
    return CornersOnTwoPieces(run, upperLeft, upperRight);
}

namespace {

constexpr CUnitSlot Rows[] = {
    {1729, RuleB1729, UnitPlace::Inside},
    {1731, RuleB1731, UnitPlace::Inside},
    {1733, RuleB1731, UnitPlace::Inside},  // the same question in three units
    {1735, RuleB1731, UnitPlace::Inside},
};

}  // namespace

extern const CUnitTable RulesB1729To1735 = Rows;

}  // namespace Draveth::Rules
