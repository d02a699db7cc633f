// One tall upright stroke with straight flanks and at most slight bays at its ends; a stroke whose ends both turn a
// little to the left also names the closing bracket.

#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The proportions and the place on the line. The stroke may be as narrow as it likes, but not thinner than its pen.
bool PassesGate(const CFirstLevelRun& run, CFixedNumber pen) {
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    return run.ImageRect().Height() <= 14 * run.ImageRect().Width() && width <= 440_fx * height &&
           -run.Descent() <= 174_fx * height && run.Descent() <= 337_fx * height &&
           height >= 890_fx * run.LetterHeight() && height <= 2764_fx * run.LetterHeight() && pen >= 358_fx * width;
}

/// The stroke, its flanks and its two ends. Each stage relies on what the earlier ones found.
class CStroke {
public:
    CStroke(CFirstLevelRun& run, const CImageView& work, const CConnectedContour& outline)
        : run(run), work(work), outline(outline) {}

    CDecision Decide();

private:
    CFirstLevelRun& run;
    const CImageView& work;
    const CConnectedContour outline;
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const CImageRect ink = run.ImageRect();
    const CImageRect box = outline.BoundingRect();
    const CFixedNumber contourWidth = ContourWidth(outline);
    const CFixedNumber contourHeight = ContourHeight(outline);

    CSingleContourPart leftFlank;
    CSingleContourPart rightFlank;
    CSingleContourPart foot;  ///< across the lower part of the box, between its highest pixels there
    CSingleContourPart head;  ///< across the upper part of the box, between its lowest pixels there
    CImageLine leftAxis;

    // How far each flank and end caves in, seen from either side or from along the stroke.
    CFixedNumber leftFlankFromRight;
    CFixedNumber rightFlankFromLeft;
    CFixedNumber leftFlankBay;
    CFixedNumber rightFlankBay;
    CFixedNumber footBayLeft;
    CFixedNumber footBayRight;
    CFixedNumber footBayBelow;
    CFixedNumber headBayLeft;
    CFixedNumber headBayRight;
    CFixedNumber headBayAbove;
    int leftBays = 0;   ///< of the left flank, half a pixel deep or more
    int rightBays = 0;  ///< of the right flank

    CDecision FindParts();
    CDecision MeasureBays();
    CDecision TestBays() const;
    CDecision TestAxes();
    CDecision TestEnds() const;
    CDecision TestWaist() const;
    void NameBracket() const;
    CDecision DecideLast() const;
};

CDecision CStroke::FindParts() {
    leftFlank = Between(work.Extreme(130), work.Extreme(-130));
    const CImageRect lower = box.SubRect(0_fx, 440_fx, 1024_fx, 1024_fx);
    foot = Between(outline.ExtremePixelInRect(-100, lower), outline.ExtremePixelInRect(-77, lower));
    rightFlank = Between(work.Extreme(-50), work.Extreme(50));
    const CImageRect upper = box.SubRect(0_fx, 0_fx, 1024_fx, 716_fx);
    head = Between(outline.ExtremePixelInRect(77, upper), outline.ExtremePixelInRect(100, upper));
    if (!(Height(box) > 890_fx * height && leftFlank && rightFlank && foot && head))
        return DontKnow();
    if (outline.HoleCount(2_px) > 0)
        return DontKnow();
    return GoOn;
}

CDecision CStroke::MeasureBays() {
    leftFlankFromRight = leftFlank.ConcavityDepth(0, Bend::Left);
    if (leftFlankFromRight >= Max(2_px, 215_fx * pen))
        return DontKnow();
    rightFlankFromLeft = rightFlank.ConcavityDepth(180, Bend::Left);
    if (rightFlankFromLeft >= Max(2_px, 215_fx * pen))
        return DontKnow();
    leftFlankBay = leftFlank.ConcavityDepth(180, Bend::Right);
    if (leftFlankBay > Max(2_px, 440_fx * pen))
        return DontKnow();
    rightFlankBay = rightFlank.ConcavityDepth(0, Bend::Right);
    if (rightFlankBay > Max(2_px, 440_fx * pen))
        return DontKnow();
    footBayLeft = foot.ConcavityDepth(180, Bend::Right);
    if (footBayLeft > Max(2_px, 337_fx * pen))
        return DontKnow();
    footBayRight = foot.ConcavityDepth(0, Bend::Right);
    if (footBayRight > Max(2_px, 307_fx * pen))
        return DontKnow();
    footBayBelow = foot.ConcavityDepth(90, Bend::Left);
    if (footBayBelow > Max(1_px, 307_fx * pen))
        return DontKnow();
    headBayLeft = head.ConcavityDepth(180, Bend::Right);
    if (headBayLeft > Max(2_px, 307_fx * pen))
        return DontKnow();
    headBayRight = head.ConcavityDepth(0, Bend::Right);
    if (headBayRight > Max(2_px, 307_fx * pen))
        return DontKnow();
    headBayAbove = head.ConcavityDepth(-90, Bend::Left);
    if (headBayAbove > Max(1_px, 307_fx * pen))
        return DontKnow();

    leftBays = leftFlank.ConcavityCount(180, 512_fx, Bend::Right);
    rightBays = rightFlank.ConcavityCount(0, 512_fx, Bend::Right);
    return GoOn;
}

/// Bays at both ends on both sides, or deep ones, belong to a shape with more than a stroke.
CDecision CStroke::TestBays() const {
    if (footBayLeft > 0_px && footBayRight > 0_px && headBayLeft > 0_px && headBayRight > 0_px && leftBays < 3 &&
        rightBays < 3)
        return DontKnow();
    const CFixedNumber endBays = footBayLeft + headBayLeft + headBayRight;
    if (endBays > 102_fx * height && leftBays < 3)
        return DontKnow();
    if (endBays >= 3_px && leftBays <= 1 && rightBays == 0)
        return DontKnow();
    if (footBayLeft > 1_px && leftBays <= 1 && rightBays == 0) {
        if (FromTop(box, foot.ExtremePixel(-175)) < 153_fx * height &&
            Pixels(ink.bottom - run.BaseRow()) < 102_fx * height)
            return DontKnow();
    }
    if (leftFlank.ConcavityDepth(90, Bend::Left) >= 1_px)
        return DontKnow();
    return GoOn;
}

/// Both flanks stand within six degrees of upright.
CDecision CStroke::TestAxes() {
    leftAxis = leftFlank.FittedLine();
    const CImageLine rightAxis = rightFlank.FittedLine();
    // An undefined direction would still come out defined once turned round, so it is tested first.
    Check(leftAxis.direction != UndefinedDirection);
    if (Abs(AngleDifference(90, NormalizeAngle(leftAxis.direction + 180))) >= 7)
        return DontKnow();
    if (Abs(AngleDifference(90, rightAxis.direction)) >= 7)
        return DontKnow();

    if (leftBays <= 3 && rightBays <= 3) {
        const CFixedNumber deep = Max(1_px, 54_fx * height);
        if (leftFlankBay > deep && Pixels(leftFlank.ConcavityOpening(180, Bend::Right)) < 307_fx * height)
            return DontKnow();
        if (rightFlankBay > deep && Pixels(rightFlank.ConcavityOpening(0, Bend::Right)) < 307_fx * height)
            return DontKnow();
    }
    return GoOn;
}

/// The head hangs no arm far down on either side, and the flanks do not bow out like a bracket's.
CDecision CStroke::TestEnds() const {
    const auto headHollow = head.ConcavityPixel(90, Bend::Right);
    if (headHollow) {
        if (headBayRight > 1_px && FromLeft(ink, headHollow) > 921_fx * pen) {
            if (run.FromInkBottom(head.ExtremePixel(165)) > 102_fx * height)
                return DontKnow();
        }
        if (headBayLeft > 1_px && FromRight(ink, headHollow) > 921_fx * pen) {
            if (run.FromInkBottom(head.ExtremePixel(15)) > 102_fx * height)
                return DontKnow();
        }
    }

    if (rightFlank.ConcavityDepth(0, Bend::Right) < 102_fx * contourWidth &&
        leftFlank.ConcavityDepth(180, Bend::Right) > 215_fx * contourWidth &&
        Pixels(leftFlank.ConcavityOpening(180, Bend::Right)) > 665_fx * contourHeight &&
        Pixels(rightFlank.ConcavityOpening(180, Bend::Left)) > 512_fx * contourHeight)
        return DontKnow();
    if (leftFlank.ConcavityDepth(180, Bend::Right) < 102_fx * contourWidth &&
        rightFlank.ConcavityDepth(0, Bend::Right) > 307_fx * contourWidth &&
        Pixels(rightFlank.ConcavityOpening(0, Bend::Right)) > 665_fx * contourHeight &&
        Pixels(leftFlank.ConcavityOpening(0, Bend::Left)) > 512_fx * contourHeight)
        return DontKnow();
    return GoOn;
}

/// A single bay on each flank, facing each other high up, is the waist of a letter, not a stroke.
CDecision CStroke::TestWaist() const {
    if (leftBays != 1 || rightBays != 1)
        return GoOn;
    const auto leftHollow = leftFlank.ConcavityPixel(180, Bend::Right);
    const auto rightHollow = rightFlank.ConcavityPixel(0, Bend::Right);
    const auto bottom = outline.ExtremePixelInRect(100, box.SubRect(0_fx, 0_fx, 1024_fx, 890_fx));
    const auto leftOfBottom = Between(bottom, leftHollow);
    const auto rightOfBottom = Between(rightHollow, bottom);

    if (rightHollow && leftHollow && leftOfBottom && rightOfBottom &&
        Abs(DeltaY(leftHollow, rightHollow) + 512_fx) < 716_fx * pen && FromTop(box, leftHollow) > 1126_fx * pen &&
        FromTop(box, leftHollow) < 2150_fx * pen &&
        Pixels(rightFlank.ConcavityOpening(0, Bend::Right)) < 2150_fx * pen) {
        const auto leftNotch = leftOfBottom.ConcavityPixel(-30, Bend::Left);
        const auto rightNotch = rightOfBottom.ConcavityPixel(-150, Bend::Left);
        if (rightNotch && leftNotch && Abs(DeltaY(leftNotch, rightNotch) + 512_fx) < 512_fx * pen)
            return DontKnow();
    }

    const CImageLine rightEdge = rightFlank.VerticalTangent(215_fx);
    if (Pixels(leftFlank.ConcavityOpening(180, Bend::Right)) > 716_fx * contourHeight && rightHollow &&
        FromTop(box, rightHollow) > 102_fx * contourHeight && FromTop(box, rightHollow) < 307_fx * contourHeight &&
        rightEdge.origin.IsDefined() && DeltaX(rightHollow, rightEdge.origin) >= 1_px &&
        Pixels(rightFlank.ConcavityOpening(0, Bend::Right)) < 215_fx * contourHeight)
        return DontKnow();
    return GoOn;
}

/// A stroke taller than the letters whose two ends are cut in slightly from the left, and whose left flank reaches the
/// middle row inside the box, may be the closing bracket.
void CStroke::NameBracket() const {
    const CImagePoint middleCrossing = LineIntersection(run, leftAxis, {ink.LeftSide().PointAt(512_fx), 0});
    if (foot.ConcavityDepth(180, Bend::Right) >= 1_px && head.ConcavityDepth(180, Bend::Right) >= 1_px &&
        Pixels(foot.ConcavityOpening(180, Bend::Right)) < 102_fx * contourHeight &&
        Pixels(head.ConcavityOpening(180, Bend::Right)) < 102_fx * contourHeight &&
        contourHeight > 1126_fx * run.LetterHeight() && FromTop(box, foot.ExtremePixel(-175)) < 71_fx * contourHeight &&
        FromBottom(box, head.ExtremePixel(175)) < 71_fx * contourHeight && middleCrossing.IsDefined() &&
        FromLeft(box, middleCrossing) >= 1_px)
        run.AddProbable("]"_grapheme, 30);
}

CDecision CStroke::DecideLast() const {
    if (run.IsBold())
        return Approved();
    if (contourHeight > run.LetterHeight())
        return Approved();
    if (contourHeight >= 3584_fx * contourWidth)
        return Approved();
    if (rightFlank.HullDeviation(Bend::Right) > 215_fx * Max(1_px, contourWidth))
        return DontKnow();
    return Approved();
}

CDecision CStroke::Decide() {
    if (const CDecision end = FindParts())
        return end;
    if (const CDecision end = MeasureBays())
        return end;
    if (const CDecision end = TestBays())
        return end;
    if (const CDecision end = TestAxes())
        return end;
    if (const CDecision end = TestEnds())
        return end;
    if (const CDecision end = TestWaist())
        return end;

    const auto tail = Between(foot.ExtremePixel(-65), foot.LastPixel());
    if (tail && tail.ConcavityDepth(0, Bend::Right) > Max(645_fx * pen, 1_px) && headBayRight > 215_fx * pen)
        return DontKnow();

    NameBracket();
    return DecideLast();
}

}  // namespace

CDecision RuleA425(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.Context().SetNumber(pen / run.Width());
    if (!PassesGate(run, pen))
        return DontKnow();
    const CImageView work = run.WorkCopy();
    if (work.CountContours(1_px) > 1)
        return DontKnow();
    return CStroke(run, work, work.ContourAt(-90)).Decide();
}

}  // namespace Draveth::Rules
