#include "rules/kit/RuleRun.h"
#include "shape/RecognizerImage.h"

// Scores of a join of two neighbouring pieces by the strokes that a row crosses from the left edge of the image the
// two make together: three strokes standing at even gaps read as one character of three stems.

namespace Draveth::Rules {

using CPiece = Cvx::CPtr<CRecognizerImage>;

namespace {

bool EitherIsEmpty(const CPiece& first, const CPiece& second) {
    return first->IsEmpty() || second->IsEmpty();
}

CImagePoint RightOf(const CContourPixel& pixel) {
    return CImagePoint::Make(pixel.X() + 1, pixel.Y());
}

// The edges of the first three strokes that a row meets from its start to the right.
struct CRowWalk {
    CContourPixel firstExit;
    CContourPixel secondHit;
    CContourPixel secondExit;
    CContourPixel thirdHit;

    CFixedNumber FirstGap() const { return DeltaX(secondHit, firstExit); }
    CFixedNumber SecondGap() const { return DeltaX(thirdHit, secondExit); }
    // Above 0 when the gaps differ by less than a tenth of the first.
    CFixedNumber EvenGaps() const { return -50 * ((Abs(FirstGap() - SecondGap()) / FirstGap()) - 102_fx); }
    bool GapsWithinTwoPixels() const { return Abs(FirstGap() - SecondGap()) < 2048_fx; }
};

// Each ray is cast only when the one before it found its edge; false as soon as one finds nothing.
bool WalkRow(const CRuleRun& run, CImagePoint start, CRowWalk& walk) {
    walk.firstExit = run.Exit(start, 0);
    if (!walk.firstExit)
        return false;
    const CImagePoint afterFirst = RightOf(walk.firstExit);
    walk.secondHit = run.Hit(afterFirst, 0);
    if (!walk.secondHit)
        return false;
    walk.secondExit = run.Exit(afterFirst, 0);
    // Never true: the ray met ink, and it leaves it inside the paper that the frame keeps round the ink.
    if (!walk.secondExit)
        return false;
    walk.thirdHit = run.Hit(RightOf(walk.secondExit), 0);
    return bool(walk.thirdHit);
}

// The row halfway between the topmost and the lowest pixel of the ink.
int InkMiddleRow(const CRuleRun& run) {
    const CContourPixel top = run.Extreme(-90);
    const CContourPixel bottom = run.Extreme(90);
    return top.Y() + FixedRound(512_fx * DeltaY(bottom, top));
}

// The gaps on the middle row, and how far the upper corners facing each other across each gap lie apart against the
// gap. Each stem is sought in a region of its own.
CFixedNumber StrokeGaps(const CRuleRun& run, CImageRect firstLeftStem, CImageRect firstRightStem,
                        CImageRect secondLeftStem, CImageRect secondRightStem) {
    const CImageRect frame = run.ImageRect();
    const int middleRow = frame.top + FixedRound(512_fx * run.Height());
    CRowWalk walk;
    if (!WalkRow(run, CImagePoint::Make(frame.left, middleRow), walk))
        return 0_fx;
    CFixedNumber evenGaps = walk.EvenGaps();
    if (walk.GapsWithinTwoPixels())
        evenGaps = 0_fx;
    const CContourPixel firstLeftTip = run.Extreme(firstLeftStem, -30);
    const CContourPixel firstRightTip = run.Extreme(firstRightStem, -150);
    const CContourPixel secondLeftTip = run.Extreme(secondLeftStem, -30);
    const CContourPixel secondRightTip = run.Extreme(secondRightStem, -150);
    const CFixedNumber firstTips = -30 * ((DeltaX(firstRightTip, firstLeftTip) / walk.FirstGap()) - 512_fx);
    const CFixedNumber secondTips = -30 * ((DeltaX(secondRightTip, secondLeftTip) / walk.SecondGap()) - 512_fx);
    return Min(firstTips, secondTips) + evenGaps;
}

// Three stems on the middle row of the ink, and the tops of the two pieces; `upperDirection` seeks the first piece's
// upper right.
CFixedNumber ThreeStemsAndTops(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second,
                               int upperDirection) {
    const CRuleRun run(context);
    const CContourPixel firstUpper = run.Extreme(first->Rect().TopHalf(), upperDirection);
    const CContourPixel secondUpperLeft = run.Extreme(second->Rect().TopHalf(), 180);
    if (!firstUpper || !secondUpperLeft)
        return 0_fx;
    const CFixedNumber spacing = -50 * ((DeltaX(secondUpperLeft, firstUpper) / run.Width()) - 102_fx);
    const CContourPixel firstTop = run.Extreme(first->Rect(), -90);
    const CContourPixel secondTop = run.Extreme(second->Rect(), -90);
    const CFixedNumber firstHigher =
        firstTop.Y() < secondTop.Y() ? -30 * (DeltaY(secondTop, firstTop) / run.Height()) : 0_fx;
    CFixedNumber base = firstHigher + spacing;

    const CImagePoint start = CImagePoint::Make(run.ImageRect().left, InkMiddleRow(run));
    const CContourPixel firstHit = run.Hit(start, 0);
    const CPlace firstLeft = firstHit ? CPlace(firstHit) : CPlace(start);
    CRowWalk walk;
    walk.firstExit = run.Exit(start, 0);
    if (!walk.firstExit)
        return base;
    const CFixedNumber firstStroke = DeltaX(walk.firstExit, firstLeft) + 1024_fx;
    const CImagePoint afterFirst = RightOf(walk.firstExit);
    walk.secondHit = run.Hit(afterFirst, 0);
    if (!walk.secondHit)
        return base;
    walk.secondExit = run.Exit(afterFirst, 0);
    // Never true: the ray met ink, and it leaves it inside the paper that the frame keeps round the ink.
    if (!walk.secondExit)
        return firstStroke > 307_fx * run.Width() ? -10240_fx : base;
    walk.thirdHit = run.Hit(RightOf(walk.secondExit), 0);
    if (!walk.thirdHit)
        return firstStroke > 307_fx * run.Width() ? -10240_fx : base;

    const CImageRect secondFrame = second->Rect();
    if (secondFrame.left < walk.secondExit.X() && secondFrame.top < walk.secondExit.Y()) {
        const CImageRect besideSecondStem = CImageRect::FromPoints(secondFrame.TopLeft(), walk.secondExit.Point());
        const CContourPixel top = run.Extreme(besideSecondStem, -90);
        // Never false for top: the rectangle has the second stroke's exit, a pixel of ink, at its corner.
        if (top && walk.secondHit.X() < top.X() && top.X() < walk.secondExit.X())
            base = base - 5120_fx;
    }
    CFixedNumber evenGaps = walk.EvenGaps();
    if (walk.GapsWithinTwoPixels() && evenGaps < 0_fx)
        evenGaps = 0_fx;
    if (evenGaps < 0_fx && base > 0_fx)
        return evenGaps;
    return base + evenGaps;
}

}  // namespace

// Stem gaps where the first piece holds two stems: the tips atop the first piece, and atop the join.
CFixedNumber ScoreA4069(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    return StrokeGaps(run, first->Rect().LeftHalf(), first->Rect().RightHalf(), first->Rect(), second->Rect());
}

// Three stems and the tops of the pieces, the first piece's upper right sought up and to the right.
CFixedNumber ScoreA4093(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    if (EitherIsEmpty(first, second))
        return 0_fx;
    return ThreeStemsAndTops(context, first, second, -30);
}

// Stem gaps where the second piece holds two stems: the tips atop the join, and atop the second piece.
CFixedNumber ScoreA4095(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    return StrokeGaps(run, first->Rect(), second->Rect(), second->Rect().LeftHalf(), second->Rect().RightHalf());
}

// Three stems, the second piece's top and its upper left, and how far the third stem stands right of the second
// piece's start.
CFixedNumber ScoreA4097(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    const CPlace firstUpperRight = run.Extreme(first->Rect().TopHalf(), 0);
    const CPlace secondUpperLeft = run.Extreme(second->Rect().TopHalf(), 180);
    const CFixedNumber spacing = -50 * ((DeltaX(secondUpperLeft, firstUpperRight) / run.Width()) - 102_fx);
    const CContourPixel secondTopRight = run.Extreme(second->Rect(), -10);
    const CContourPixel secondTop = run.Extreme(second->Rect(), -90);
    CContourPixel secondShoulder = run.Extreme(second->Rect().TopHalf(), -40);
    if (!secondShoulder)
        secondShoulder = run.Extreme(second->Rect().BottomHalf(), 40);
    const CFixedNumber pen = run.PenWidth();
    CFixedNumber shoulder = (20 * DeltaX(secondShoulder, secondTopRight)) / pen;
    if (DeltaY(secondTopRight, secondTop) > 2048_fx)
        shoulder = 0_fx;
    const CContourPixel firstTop = run.Extreme(first->Rect(), -90);
    const CFixedNumber secondHigher =
        secondTop.Y() < firstTop.Y() ? -30 * (DeltaY(firstTop, secondTop) / run.Height()) : 0_fx;
    const CFixedNumber base = (shoulder + spacing) + secondHigher;

    CRowWalk walk;
    if (!WalkRow(run, CImagePoint::Make(run.ImageRect().left, InkMiddleRow(run)), walk))
        return base;
    CFixedNumber evenGaps = walk.EvenGaps();
    if (walk.GapsWithinTwoPixels())
        evenGaps = 0_fx;
    CFixedNumber thirdStem = 0_fx;
    if (secondUpperLeft.X() + FixedRound(614_fx * pen) < walk.thirdHit.X() &&
        secondUpperLeft.X() + FixedRound(307_fx * walk.SecondGap()) < walk.thirdHit.X())
        thirdStem = 40 * ((DeltaX(walk.thirdHit, secondUpperLeft) / walk.SecondGap()) - 204_fx);
    if (evenGaps < -5120_fx && base > 0_fx)
        return evenGaps;
    return base + evenGaps + thirdStem;
}

// The width of the pair against the first piece's height, and the arcs of the first piece against a stroke that a
// ray from the right crosses in it.
CFixedNumber ScoreA4109(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    if (EitherIsEmpty(first, second))
        return 0_fx;
    const CRuleRun run(context);
    const CImageRect firstFrame = first->Rect();
    const CImageRect secondFrame = second->Rect();
    const CContourPixel pairRight = run.Extreme(secondFrame, 0);
    const CContourPixel pairLeft = run.Extreme(firstFrame, 180);
    if (DeltaX(pairRight, pairLeft) / Pixels(firstFrame.bottom - firstFrame.top) > 614_fx)
        return -25600_fx;
    const CContourPixel lowerRight = run.Extreme(firstFrame, 30);
    const CContourPixel lowerLeft = run.Extreme(firstFrame, 150);
    const CContourPixel upperRight = run.Extreme(firstFrame, -45);
    const CContourPixel upperLeft = run.Extreme(firstFrame, -120);
    const CContourPixel bottom = run.Extreme(firstFrame, 90);
    const CContourPixel top = run.Extreme(firstFrame, -90);
    const CImagePoint rayStart =
        CImagePoint::Make(secondFrame.right, top.Y() + FixedRound(614_fx * DeltaY(bottom, top)));
    const CContourPixel strokeRight = run.Hit(rayStart, 179);
    const CContourPixel strokeLeft = run.Exit(rayStart, 179);
    CFixedNumber stroke = run.PenWidthInRect(firstFrame);
    // Never false for strokeLeft: a ray that meets ink leaves it inside the paper that the frame keeps round the ink.
    const bool isStrokeFound = strokeRight && strokeLeft;
    if (isStrokeFound)
        stroke = DeltaX(strokeRight, strokeLeft) + 1024_fx;

    const CContourPixel secondUpperRight = run.Extreme(secondFrame, -30);
    const CContourPixel secondLowerLeft = run.Extreme(secondFrame, 150);
    const CFixedNumber rightLean =
        Abs(CImageLine::Make(CPlace(secondLowerLeft), -120).DistanceToPoint(CPlace(secondUpperRight)));
    const CContourPixel secondUpperLeft = run.Extreme(secondFrame, -120);
    const CContourPixel secondLowerRight = run.Extreme(secondFrame, 60);
    const CFixedNumber leftLean =
        Abs(CImageLine::Make(CPlace(secondLowerRight), -30).DistanceToPoint(CPlace(secondUpperLeft)));
    const CFixedNumber leans = 30 * (921_fx - rightLean / leftLean);
    const CFixedNumber reach = ContourOf(secondLowerRight).DistanceToPoint(CPlace(upperRight));
    CFixedNumber nearness = (-20 * (reach - 1228_fx * stroke)) / stroke;
    if (reach - 2 * stroke > 0_fx)
        nearness = 2 * nearness;

    if (!isStrokeFound) {
        const CFixedNumber sum = leans + nearness;
        if (sum < 0_fx)
            return sum;
        if (leans > 0_fx && nearness > 0_fx)
            return 307_fx * sum;
        return 0_fx;
    }
    const CFixedNumber rightArm = lowerRight.SameContour(strokeRight) ? DeltaX(lowerRight, strokeRight) : 0_fx;
    const CFixedNumber leftArm = lowerLeft.SameContour(strokeLeft) ? DeltaX(strokeLeft, lowerLeft) : 0_fx;
    const CFixedNumber armsApart = (rightArm - leftArm) / stroke;
    CFixedNumber arms = -15 * armsApart;
    if (armsApart > 512_fx)
        arms = (-60 * rightArm) / stroke;
    const CFixedNumber leftReach = (50 * leftArm) / stroke;
    const CFixedNumber upperLeftReach = 15 * (DeltaX(upperLeft, strokeLeft) / stroke);
    CFixedNumber upperArc = 0_fx;
    if (const CSingleContourPart arc = Between(upperRight, strokeRight)) {
        const CContourPixel arcRight = arc.ExtremePixel(-5);
        // Never false for arcRight: a stretch always has a pixel farthest in a direction.
        if (arcRight && arcRight.Point() != upperRight.Point())
            upperArc = 30 * ((DeltaY(arcRight, secondLowerRight) - 1536_fx * stroke) / stroke);
    }
    if (nearness < -25600_fx || arms < -25600_fx || upperArc < -25600_fx || leans < -25600_fx)
        return -25600_fx;
    const CFixedNumber total = leans + nearness + arms + leftReach + upperLeftReach + upperArc;
    if (total < 0_fx)
        return total;
    return 512_fx * total;
}

// Three stems and the tops of the pieces, the first piece's upper right sought straight to the right.
CFixedNumber ScoreA4113(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    return ThreeStemsAndTops(context, first, second, 0);
}

constexpr CUnitSlot Rows[] = {
    {4068, EmptyUnitEntry}, {4069, ScoreA4069},  // stem gaps, two stems in the first piece
    {4092, EmptyUnitEntry}, {4093, ScoreA4093},  // three stems and the tops
    {4094, EmptyUnitEntry}, {4095, ScoreA4095},  // stem gaps, two stems in the second piece
    {4096, EmptyUnitEntry}, {4097, ScoreA4097},  // three stems and the second piece's top
    {4098, EmptyUnitEntry}, {4099, ScoreA4097},  // likewise
    {4108, EmptyUnitEntry}, {4109, ScoreA4109},  // width and arcs of the first piece
    {4110, EmptyUnitEntry}, {4111, ScoreA4109},  // likewise
    {4112, EmptyUnitEntry}, {4113, ScoreA4113},  // three stems and the tops
    {4114, EmptyUnitEntry}, {4115, ScoreA4095},  // stem gaps, two stems in the second piece
    {4116, EmptyUnitEntry}, {4117, ScoreA4069},  // stem gaps, two stems in the first piece
};
extern const CUnitTable RulesA4068To4117 = Rows;

}  // namespace Draveth::Rules
