// One outline without holes, standing on the base line: cut where it turns down below its upper band and where it
// turns up above its lower band, its two sides are tested for bays, tangents and feet. Approved when the lower left
// turns out as a plain foot, or when the lower part shows no bay from the left.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The outline, its landmarks, the stretches between them and the measures that later stages take up again. Each
/// stage relies on what the earlier ones found.
class COutline {
public:
    COutline(const CFirstLevelRun& run, const CImageView& work, CFixedNumber pen) : run(run), work(work), pen(pen) {}

    CDecision Decide();

private:
    const CFirstLevelRun& run;
    const CImageView& work;
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen;
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();

    CConnectedContour outline;
    CImageRect box;

    // Stretches named by their ends: the left end L, the right end R, A where the outline turns down below the
    // upper band, B where it turns up above the lower band, C and D the right ends of the lower and upper halves, and
    // E where a ray from the left meets ink low down.
    CSingleContourPart leftToA;
    CSingleContourPart rightToB;
    CSingleContourPart aToRight;
    CSingleContourPart bToLeft;
    CSingleContourPart bToA;
    CSingleContourPart aToB;
    CSingleContourPart dToC;
    CSingleContourPart cToD;
    CSingleContourPart cToE;
    int slope = 0;  ///< from the middle of the top to the lower right corner

    CFixedNumber footBayAB;   ///< of A to B, facing right
    CFixedNumber cornerAB;    ///< from A to B to the lower left corner of its box
    CFixedNumber footBayBA;   ///< of B to A, facing left
    CFixedNumber stemReach;   ///< from A to B to the foot of the lower stem
    CFixedNumber riseAB;      ///< of the lowest right pixel of A to B above the ink's bottom
    CFixedNumber stemInset;   ///< of the lower stem inside A to B
    CFixedNumber tipUpAB;     ///< of A to B, upwards
    CFixedNumber innerBayBA;  ///< of B to A, facing right
    CFixedNumber footBayCE;   ///< of C to E, facing left
    CImageLine lowerStem;     ///< upright along R to B
    CImageLine flankStem;     ///< upright along the right flank, from the top down to the lower right

    /// Whether every stretch was found.
    bool FindParts();
    CDecision TestSingleContour();
    CDecision TestTangents();
    CDecision TestLowerLeft();
    CDecision TestLast() const;
};

bool COutline::FindParts() {
    outline = work.ContourAt(-70);
    box = outline.BoundingRect();
    const auto upperBandBottom = outline.ExtremePixelInRect(87, box.SubRect(0_fx, 0_fx, 1024_fx, 604_fx));
    const auto a = outline.NearestPixelWithDirection(CPlace(upperBandBottom), 90);
    const auto left = outline.ExtremePixel(-165);
    leftToA = Between(left, a);
    const auto lowerBandTop = outline.ExtremePixelInRect(-95, box.SubRect(0_fx, 358_fx, 1024_fx, 1024_fx));
    const auto b = outline.NearestPixelWithDirection(CPlace(lowerBandTop), -90);
    const auto right = outline.ExtremePixel(15);
    rightToB = Between(right, b);
    aToRight = Between(a, right);
    bToLeft = Between(b, left);
    bToA = Between(b, a);
    aToB = Between(a, b);
    slope = Direction(rect.PointAtFraction(512_fx, 0_fx), rect.PointAtFraction(1024_fx, 1024_fx));
    const auto c = outline.ExtremePixelInRect(10, box.BottomHalf());
    const auto d = outline.ExtremePixelInRect(-17, box.TopHalf());
    dToC = Between(d, c);
    cToD = Between(c, d);
    const auto e = work.Hit(run.RayFromLeft(716_fx));
    cToE = Between(c, e);
    // Never false for A to B (A runs down, B up), nor for B to A or D to C: the stretches before them, turned round.
    return rightToB && leftToA && aToRight && bToLeft && aToB && bToA && cToD && dToC && cToE;
}

CDecision COutline::TestSingleContour() {
    if (work.CountContours(1_px) > 1)
        return DontKnow();
    if (outline.HoleCount(1_px) > 0)
        return DontKnow();
    if (rightToB.HullDeviation(Bend::Right, NoThreshold) > Max(512_fx * pen, 1914_fx))
        return DontKnow();
    if (rightToB.ConcavityDepth(0, Bend::Left) > Max(1_px, 307_fx * pen))
        return DontKnow();
    const CPlace lowRight = rightToB.ExtremePixel(NormalizeAngle(slope + 75));
    if (run.FromInkBottom(lowRight) > Max(pen, 307_fx * height))
        return DontKnow();

    footBayAB = aToB.ConcavityDepth(0, Bend::Right);
    if (footBayAB <= 1_px)
        return DontKnow();
    if (aToB.ConcavityDepth(-90, Bend::Left) > Max(1_px, 71_fx * height))
        return DontKnow();
    cornerAB = DistanceToBoxPoint(aToB, 0_fx, 1024_fx);
    if (cornerAB > Max(pen, 276_fx * BoxWidth(aToB)))
        return DontKnow();
    footBayBA = bToA.ConcavityDepth(180, Bend::Right);
    if (footBayBA > 440_fx * width)
        return DontKnow();
    if (footBayBA > 235_fx * height)
        return DontKnow();
    if (bToA.ConcavityDepth(90, Bend::Left) > Max(1_px, 71_fx * height))
        return DontKnow();
    return GoOn;
}

CDecision COutline::TestTangents() {
    if (leftToA.ConcavityDepth(180, Bend::Left) > 1_px)
        return DontKnow();
    if (leftToA.ConcavityDepth(0, Bend::Right) > Max(1331_fx * pen, 512_fx * width))
        return DontKnow();
    if (run.FromInkRight(bToA.ExtremePixel(-15)) < 102_fx * width)
        return DontKnow();
    if (footBayBA < 1_px && cornerAB < Max(1_px, 215_fx * pen) &&
        FromRight(rect, aToB.ExtremePixel(70)) < 337_fx * width)
        return DontKnow();

    lowerStem = rightToB.VerticalTangent(102_fx);
    const CImageLine lowerFloor = rightToB.HorizontalTangent(102_fx);
    const auto flankBottom = outline.ExtremePixel(30);
    const auto flankTop = outline.ExtremePixel(-110);
    const auto flank = Between(flankTop, flankBottom);
    // Without the lower stem, its floor or the flank the record is left as it came.
    if (!lowerStem.origin.IsDefined() || !lowerFloor.origin.IsDefined() || !flank)
        return DontKnow();
    stemReach = aToB.DistanceToPoint(CImagePoint::Make(lowerStem.origin.X(), aToB.BoundingRect().bottom));

    if (footBayAB > Max(1_px, 307_fx * height) && stemReach <= Min(512_fx * pen, 123_fx * BoxWidth(aToB)) &&
        FromRight(aToB.BoundingRect(), aToB.ExtremePixel(70)) < 286_fx * BoxWidth(aToB))
        return DontKnow();
    if (stemReach == 0_fx && footBayAB > 512_fx * (width - 1_px))
        return DontKnow();

    riseAB = run.FromInkBottom(aToB.ExtremePixel(30));
    const CFixedNumber outerBayAB = aToB.ConcavityDepth(180, Bend::Right);
    if (outerBayAB > 102_fx * height)
        return DontKnow();
    if (stemReach == 0_fx && footBayAB < 153_fx * height && outerBayAB > 358_fx * footBayAB && riseAB < 71_fx * height)
        return DontKnow();

    stemInset = FromLeft(aToB.BoundingRect(), lowerStem.origin);
    if (stemInset > 89_fx * width && run.FromInkBottom(aToB.ExtremePixel(177)) <= 512_fx * pen &&
        riseAB < 71_fx * height)
        return DontKnow();
    if (footBayBA > 1587_fx * footBayAB)
        return DontKnow();

    tipUpAB = aToB.ConcavityDepth(-90, Bend::Right);
    const auto pitAB = aToB.ConcavityPixel(90, Bend::Left);
    if (pitAB && stemReach < 56_fx * height && riseAB < pen && tipUpAB > 153_fx * height &&
        rightToB.DistanceToPoint(CPlace(pitAB)) + 1_px < 512_fx * pen)
        return DontKnow();

    flankStem = flank.VerticalTangent(102_fx);
    const auto pitBA = bToA.ConcavityPixel(0, Bend::Right);
    innerBayBA = bToA.ConcavityDepth(0, Bend::Right);
    if (flankStem.origin.IsDefined() && pitBA && FromRight(bToA.BoundingRect(), flankStem.origin) >= 1_px &&
        run.FromInkTop(pitBA) > 133_fx * height && run.FromInkTop(pitBA) < 512_fx * height &&
        innerBayBA > 512_fx * footBayAB)
        return DontKnow();
    if (innerBayBA > 665_fx * pen && innerBayBA > 2150_fx * footBayBA && riseAB < 71_fx * height &&
        footBayAB < 2150_fx * innerBayBA)
        return DontKnow();
    return GoOn;
}

/// The stretch between rays from the right and from the bottom, a plain foot on the lower left, the bays of B to A
/// and a stretch that joins the left end to the upper right.
CDecision COutline::TestLowerLeft() {
    const int offset = FixedRound(Max(1_px, 563_fx * pen));
    const auto fromBottom = work.Hit(CImagePoint::Make(aToB.BoundingRect().left + offset, rect.bottom), -90);
    const auto fromRight = work.Hit(run.RayFromRight(665_fx));
    const auto lowerRight = Between(fromRight, fromBottom);
    const CFixedNumber spanAB = FromLeft(aToB.BoundingRect(), aToB.ExtremePixel(110));
    if (lowerRight && footBayAB < 512_fx * width && lowerRight.ConcavityDepth(90, Bend::Right) > 1_px &&
        riseAB < 71_fx * width && tipUpAB < 1_px && spanAB > Max(pen, 440_fx * BoxWidth(aToB)))
        return DontKnow();

    const auto topRight = aToB.ExtremePixel(-10);
    footBayCE = cToE.ConcavityDepth(180, Bend::Right);
    if (spanAB < pen && riseAB > 66_fx * height && stemInset >= 1_px && FromBottom(rect, topRight) < 194_fx * height &&
        DistanceToBoxPoint(cToE, 0_fx, 1024_fx) <= 1_px && footBayCE >= 1_px && flankStem.origin.IsDefined() &&
        DeltaX(flankStem.origin, cToE.ExtremePixel(73)) >= 1_px && DeltaY(cToE.ExtremePixel(-175), topRight) >= 0_px)
        return Approved();

    if (innerBayBA >= 1_px && footBayBA >= 1_px && footBayBA + innerBayBA > 440_fx * pen) {
        const auto outerPit = bToA.ConcavityPixel(180, Bend::Right);
        const auto innerPit = bToA.ConcavityPixel(0, Bend::Right);
        // Never without either pit: both bays of B to A were required a pixel deep above, so each has its pixel.
        if (outerPit && innerPit && FromTop(rect, outerPit) > 133_fx * height &&
            FromTop(rect, innerPit) > 133_fx * height && Abs(DeltaY(outerPit, innerPit) - 512_fx) < pen &&
            DeltaX(innerPit, outerPit) > pen)
            return DontKnow();
    }

    const auto upperRight = dToC.ExtremePixel(165);
    const auto upperLeft = leftToA.ExtremePixel(-50);
    const auto across = Between(upperLeft, upperRight);
    if (across && across.ConcavityDepth(0, Bend::Right) > 1_px &&
        run.FromInkTop(across.ExtremePixel(-5)) > Max(215_fx * height, pen))
        return DontKnow();
    if (!across)
        return GoOn;
    if (across.DistanceToPoint(CPlace(bToLeft.ExtremePixel(10))) + 1_px < 665_fx * pen)
        return DontKnow();

    const CFixedNumber contourHeight = ContourHeight(outline);
    const auto pit = across.ConcavityPixel(0, Bend::Right);
    if (pit && FromTop(box, pit) < 307_fx * contourHeight &&
        Pixels(cToD.ConcavityOpening(180, Bend::Right)) > 665_fx * contourHeight &&
        Pixels(across.ConcavityOpening(0, Bend::Right)) < 235_fx * contourHeight &&
        across.ConcavityCount(0, 102_fx * ContourWidth(outline), Bend::Right) == 1 &&
        DistanceToBoxPoint(bToA, 0_fx, 0_fx) >= 1_px)
        return DontKnow();
    return GoOn;
}

CDecision COutline::TestLast() const {
    const CFixedNumber rightInset = FromRight(box, dToC.ExtremePixel(-70));
    if (rightInset > Max(2_px, 563_fx * pen) && dToC.HullDeviation(Bend::Right, NoThreshold) < 563_fx * rightInset)
        return DontKnow();
    if (innerBayBA > footBayBA &&
        (Pixels(bToA.ConcavityOpening(0, Bend::Right)) > 1_px || innerBayBA > Max(1_px, 563_fx * pen)) &&
        innerBayBA > 563_fx * footBayAB)
        return DontKnow();
    if (riseAB > 215_fx * height && flankStem.origin.IsDefined() &&
        DeltaX(aToB.ExtremePixel(77), flankStem.origin) < 1_px)
        return DontKnow();

    const auto low = work.Hit(run.RayFromLeft(716_fx));
    const auto high = work.Hit(run.RayFromLeft(215_fx));
    const auto leftEdge = Between(low, high);
    if (leftEdge && leftEdge.ConcavityDepth(180, Bend::Right) > Max(1_px, 215_fx * pen))
        return DontKnow();
    if (footBayAB > 3 * pen && FromLeft(bToA.BoundingRect(), bToA.ExtremePixel(-117)) > pen)
        return DontKnow();
    if (footBayAB > Max(pen, 3_px) && DeltaX(aToB.ExtremePixel(77), aToB.ExtremePixel(100)) > 604_fx * width)
        return DontKnow();
    if (footBayCE <= 1_px)
        return Approved();
    // Otherwise the record is left as it came.
    return DontKnow();
}

CDecision COutline::Decide() {
    const bool found = FindParts();
    // An outline too short for the image, or one without all its stretches, leaves the record as it came.
    if (ContourHeight(outline) <= 890_fx * height)
        return DontKnow();
    if (!found)
        return DontKnow();
    if (const CDecision end = TestSingleContour())
        return end;
    if (const CDecision end = TestTangents())
        return end;
    if (const CDecision end = TestLowerLeft())
        return end;
    return TestLast();
}

}  // namespace

CDecision RuleA432(CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CFixedNumber belowBase = Pixels(rect.bottom - run.BaseRow());
    const CFixedNumber letterHeight = run.LetterHeight();
    if (rect.Width() > rect.Height())
        return DontKnow();
    if (belowBase > 358_fx * letterHeight)
        return DontKnow();
    if (belowBase < -215_fx * letterHeight)
        return DontKnow();
    if (letterHeight > 1126_fx * run.Height())
        return DontKnow();
    if (letterHeight < 440_fx * run.Height())
        return DontKnow();
    if (run.Width() < 215_fx * run.Height())
        return DontKnow();
    const CImageView work = run.WorkCopy();
    return COutline(run, work, pen).Decide();
}

}  // namespace Draveth::Rules
