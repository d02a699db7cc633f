// A round letter open at the upper right, with a deep bay on the right whose lower lip turns in towards the middle.
// A hole that almost breaks through the right side is first cut open, so that a closed counter reads like the bay.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

struct CPenAndSize {
    CFixedNumber pen;
    CFixedNumber width;
    CFixedNumber height;
};

CPenAndSize PenAndSize(const CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = run.ImageRect();
    return {pen, Width(box), Height(box)};
}

/// The character's proportions, its place on the line and its pen.
CDecision TestProportions(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const auto [pen, width, height] = PenAndSize(run);
    if (height < (run.IsBold() ? 665_fx : 788_fx) * width)
        return DontKnow();
    if (box.Height() > 3 * box.Width())
        return DontKnow();
    const int lastRow = box.bottom - 1;
    if (Pixels(run.BaseRow() - lastRow) > 307_fx * height)
        return DontKnow();
    if (Pixels(lastRow - run.BaseRow()) > 215_fx * height)
        return DontKnow();
    if (height < 921_fx * run.LetterHeight())
        return DontKnow();
    if (height > 2355_fx * run.LetterHeight())
        return DontKnow();
    if (pen > 440_fx * width)
        return DontKnow();
    return GoOn;
}

/// A copy of the character in which a tall hole that comes very close to the right side of the outline, neither
/// near its top nor near its bottom, is cut open along the gap.
CImageView OpenNearlyClosedHole(const CFirstLevelRun& run) {
    const CImageView work = run.WorkCopy();
    const CConnectedContour outline = ContourOf(work.Extreme(-150));
    const CConnectedContour hole = outline.LargestChildContourInRect(run.ImageRect());
    const CFixedNumber outlineHeight = ContourHeight(outline);
    const CFixedNumber outlineWidth = ContourWidth(outline);
    const CImageRect outlineBox = outline.BoundingRect();
    if (!hole || ContourHeight(hole) <= 307_fx * outlineHeight)
        return work;
    const auto holeSide = Between(hole.ExtremePixel(70), hole.ExtremePixel(-70));
    const auto outerSide = Between(outline.ExtremePixel(-50), outline.ExtremePixel(30));
    if (!holeSide || !outerSide || holeSide.ConcavityDepth(180, Bend::Right) <= 71_fx * outlineWidth)
        return work;
    const CImageSegment gap = holeSide.ArcsBetween(outerSide);
    const CImageRect gapBox = gap.BoundingRect();
    if (gap.LengthFixed() - 1_px < 307_fx * run.PenWidth() &&
        FromTop(outlineBox, gapBox.TopLeft()) > 215_fx * outlineHeight &&
        FromBottom(outlineBox, gapBox.BottomLeft()) > 307_fx * outlineHeight)
        return DeriveImageAlongSegment(run, work, gap, 1536_fx);
    return work;
}

/// The outline of the (perhaps opened) character and the stretches of it that the tests look at, with the measures
/// that several tests share.
struct CLetterShape {
    CImageView work;
    CConnectedContour outline;
    CImageRect outlineBox;
    CFixedNumber outlineWidth;
    CFixedNumber outlineHeight;
    CSingleContourPart upperLeftArc;  ///< from the left to the top
    CSingleContourPart rightSide;     ///< round the right, from the upper right to the lower right
    CSingleContourPart leftSide;      ///< between the turns by the left side's extremes
    CSingleContourPart lowerLip;      ///< from the turn at the lower right to the ink above the bottom's middle
    CSingleContourPart lowerBowl;     ///< round the bottom, at seven tenths of the height from side to side

    CFixedNumber lipDentFromAbove;  ///< how deep the lip is dented from above
    CFixedNumber lipBayFromLeft;    ///< how deep the lip is hollowed from the left
    CFixedNumber lipDrop;           ///< from the outline's top to the lip's
    CContourPixel innerEnd;         ///< of the right side, at its lower left
    CSingleContourPart innerCurl;   ///< from that end up to the lip's top
    CSingleContourPart head;        ///< the right side's top, from its upper right to its left end
};

/// The stretches, or an end without an answer where one of them cannot be formed.
CDecision TraceShape(const CFirstLevelRun& run, CLetterShape& shape) {
    const CImageView& work = shape.work;
    const CImageRect box = run.ImageRect();
    shape.outline = ContourOf(work.Extreme(-150));
    shape.outlineBox = shape.outline.BoundingRect();
    shape.outlineWidth = ContourWidth(shape.outline);
    shape.outlineHeight = ContourHeight(shape.outline);

    shape.upperLeftArc =
        Between(work.Extreme(121), work.Extreme(work.Frame().SubRect(0_fx, 0_fx, 1024_fx, 215_fx), -121));
    shape.rightSide = Between(work.Extreme(-59), work.Extreme(59));
    const CImageRect leftPart = shape.outlineBox.SubRect(0_fx, 0_fx, run.IsBold() ? 583_fx : 665_fx, 1024_fx);
    const CContourPixel lowerLeft = shape.outline.ExtremePixelInRect(10, leftPart);
    const CContourPixel upperLeft = shape.outline.ExtremePixelInRect(-10, leftPart);
    shape.leftSide = Between(shape.outline.NearestPixelWithDirection(lowerLeft.Point(), 180),
                             shape.outline.NearestPixelWithDirection(upperLeft.Point(), 0));
    const CContourPixel aboveBottom = work.Hit(box.BottomSide().PointAt(512_fx), -90);
    if (!shape.rightSide)
        return DontKnow();
    const CContourPixel lowerTurn = shape.rightSide.NearestPixelWithDirection(box.PointAtFraction(583_fx, 1024_fx), 10);
    shape.lowerLip = Between(lowerTurn, aboveBottom);
    const CContourPixel leftAtBowl = work.Hit(box.LeftSide().PointAt(716_fx), 0);
    const CContourPixel rightAtBowl = work.Hit(box.RightSide().PointAt(716_fx), 180);
    shape.lowerBowl = Between(rightAtBowl, leftAtBowl);
    if (!shape.upperLeftArc || !shape.leftSide || !shape.lowerLip || !shape.lowerBowl)
        return DontKnow();
    return GoOn;
}

/// One piece, an upper right that does not reach out, a deep bay on the right, a straight left side, and a lip that
/// comes up into the bay from low down.
CDecision TestOutline(const CFirstLevelRun& run, CLetterShape& shape) {
    const auto [pen, width, height] = PenAndSize(run);
    const CImageRect& outlineBox = shape.outlineBox;

    if (shape.work.CountContours(1_px) > 1)
        return DontKnow();
    if (width > 6656_fx * pen) {
        if (run.FromInkLeft(shape.outline.ExtremePixel(-115)) > 512_fx * width)
            return DontKnow();
    }
    const CPlace lowerRightmost =
        shape.outline.ExtremePixelInRect(0, outlineBox.SubRect(0_fx, 174_fx, 1024_fx, 1024_fx));
    const CPlace upperRightmost = shape.outline.ExtremePixelInRect(0, outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 153_fx));
    if (DeltaX(upperRightmost, lowerRightmost) > 1_px)
        return DontKnow();
    if (shape.rightSide.ConcavityDepth(180, Bend::Left) < (run.IsBold() ? 358_fx : 440_fx) * shape.outlineWidth)
        return DontKnow();
    if (shape.rightSide.ConcavityCount(180, 153_fx * width, Bend::Left) > 1)
        return DontKnow();
    if (shape.rightSide.ConcavityCount(90, 102_fx * height, Bend::Left) > 1)
        return DontKnow();
    if (shape.leftSide.ConcavityDepth(0, Bend::Left) > 1_px)
        return DontKnow();

    if (FromLeft(outlineBox, shape.outline.ExtremePixel(65)) < Min(2150_fx * pen, 460_fx * shape.outlineWidth))
        return DontKnow();
    if (shape.leftSide.HullDeviation(Bend::Right) > Max(1_px, 512_fx * pen, 89_fx * width))
        return DontKnow();
    const CImageRect lipBox = shape.lowerLip.BoundingRect();
    shape.lipDentFromAbove = shape.lowerLip.ConcavityDepth(-90, Bend::Right);
    if (shape.lipDentFromAbove < (run.IsBold() ? 133_fx : 174_fx) * height &&
        FromTop(lipBox, shape.lowerLip.FirstPixel()) < 153_fx * shape.outlineHeight)
        return DontKnow();
    if (run.FromInkBottom(shape.leftSide.BoundingRect().BottomLeft()) > 102_fx * shape.outlineHeight)
        return DontKnow();
    shape.lipBayFromLeft = shape.lowerLip.ConcavityDepth(180, Bend::Right);
    if (DistanceToBoxPoint(shape.lowerLip, 1024_fx, 0_fx) > Max(1_px, 358_fx * pen, 89_fx * width) &&
        shape.lipBayFromLeft > Max(665_fx * pen, 378_fx * BoxWidth(shape.rightSide)) &&
        FromRight(lipBox, shape.lowerLip.ExtremePixel(55)) > 1_px)
        return DontKnow();

    const CImageLine leftTangent = shape.upperLeftArc.VerticalTangent(102_fx);
    if (leftTangent.IsDefined() && DeltaX(shape.lowerBowl.ExtremePixel(110), leftTangent.origin) < 0_px &&
        DistanceToBoxPoint(shape.lowerBowl, 0_fx, 1024_fx) < 102_fx * shape.outlineWidth)
        return DontKnow();
    shape.lipDrop = FromTop(outlineBox, lipBox.TopLeft());
    if (shape.lipDrop < Min(2150_fx * pen, 263_fx * shape.outlineHeight))
        return DontKnow();
    const CContourPixel rightEnd = shape.rightSide.ExtremePixel(-165);
    const CContourPixel acrossArc = shape.upperLeftArc.PixelTowards(rightEnd.Point(), 180);
    if (acrossArc && Distance(acrossArc, rightEnd) + 1_px < 512_fx * pen &&
        shape.lipDrop < 440_fx * shape.outlineHeight)
        return DontKnow();
    if (shape.lowerBowl.ConcavityDepth(-90, Bend::Left) > 307_fx * shape.outlineHeight)
        return DontKnow();
    return GoOn;
}

/// The lip's upper right corner is not cut away, the lip stands clear of the bottom, and nothing closes the bay.
CDecision TestLip(const CFirstLevelRun& run, CLetterShape& shape) {
    const CImageRect box = run.ImageRect();
    const auto [pen, width, height] = PenAndSize(run);
    const CSingleContourPart& lip = shape.lowerLip;
    const CImageRect lipBox = lip.BoundingRect();

    const CImagePoint lipCorner = lipBox.PointAtFraction(1024_fx, 0_fx);
    const CContourPixel nearCorner = lip.NearestPixel(lipCorner);
    if (const auto lipRightSide = Between(lip.ExtremePixel(-100), lip.ExtremePixel(70))) {
        const CImageLine tangent = lipRightSide.VerticalTangent(0_fx);
        if (Distance(nearCorner, lipCorner) > 89_fx * shape.outlineWidth &&
            DistanceToBoxPoint(lip, 1024_fx, 1024_fx) > 89_fx * shape.outlineWidth &&
            shape.lipBayFromLeft > 92_fx * shape.outlineWidth &&
            FromBottom(shape.outlineBox, lipBox.TopLeft()) > 512_fx * shape.outlineHeight &&
            DeltaX(tangent.origin, lip.ExtremePixel(-70)) >= 1_px)
            return DontKnow();
    }

    const CContourPixel lipTop = lip.ExtremePixelInRect(-117, lipBox.SubRect(0_fx, 0_fx, 1024_fx, 440_fx));
    const CImageRect rightBox = shape.rightSide.BoundingRect();
    shape.innerEnd = shape.rightSide.ExtremePixelInRect(110, rightBox.SubRect(0_fx, 0_fx, 358_fx, 952_fx));
    if (shape.innerEnd.Point() == lipTop.Point())
        return DontKnow();
    shape.innerCurl = Between(shape.innerEnd, lipTop);
    if (shape.innerCurl && shape.lipBayFromLeft <= 1_px) {
        const CSingleContourPart& curl = shape.innerCurl;
        const CFixedNumber cornerGap = DistanceToBoxPoint(curl, 1024_fx, 1024_fx);
        const CFixedNumber bulge = curl.ChordDeviationPos();
        const CContourPixel lowerRight = lip.ExtremePixel(15);
        const CContourPixel upperRight = lip.ExtremePixel(-15);
        if (DeltaY(lowerRight, upperRight) < Max(215_fx * height, 1740_fx * pen) &&
            1402_fx * cornerGap >= Min(bulge, 133_fx * width))
            return DontKnow();
        if (FromTop(lipBox, curl.ExtremePixel(13)) < Min(pen, 102_fx * shape.outlineHeight))
            return DontKnow();
        if (FromBottom(box, lipBox.TopLeft()) < 358_fx * height)
            return DontKnow();
    }
    if (shape.outline.HoleCount(102_fx * height) > 0)
        return DontKnow();
    const CContourPixel innerStart =
        shape.rightSide.ExtremePixelInRect(-110, rightBox.SubRect(0_fx, 0_fx, 358_fx, 1024_fx));
    const auto innerSide = Between(innerStart, shape.innerEnd);
    if (innerSide && BoxWidth(innerSide) < 512_fx * width &&
        innerSide.ConcavityDepth(0, Bend::Right) > Max(1_px, 102_fx * width))
        return DontKnow();
    return GoOn;
}

/// Where the head and the curl meet: no spur between them, no narrow neck joining them to the upper arc, and a lip
/// that is not as heavy above as below.
CDecision TestJoin(const CFirstLevelRun& run, CLetterShape& shape) {
    const CImageRect box = run.ImageRect();
    const auto [pen, width, height] = PenAndSize(run);
    const CImageRect rightBox = shape.rightSide.BoundingRect();

    shape.head = Between(shape.rightSide.ExtremePixelInRect(-15, rightBox.SubRect(0_fx, 0_fx, 1024_fx, 102_fx)),
                         shape.rightSide.ExtremePixel(-155));
    if (!shape.head || !shape.innerCurl)
        return GoOn;
    const CSingleContourPart& head = shape.head;
    const CSingleContourPart& curl = shape.innerCurl;
    const auto throat = Between(head.ConcavityPixel(90, Bend::Right), curl.ExtremePixel(-10));
    if (throat && throat.HullDeviation(Bend::Left, 102_fx * width) > Max(1_px, 153_fx * width))
        return DontKnow();

    const CImageSegment headToCurl = head.DistanceTo(curl);
    const CImageSegment arcToHead = shape.upperLeftArc.ArcsBetween(head);
    if (headToCurl.LengthFixed() < Max(1126_fx * pen, 102_fx * shape.outlineHeight) &&
        arcToHead.LengthFixed() < Max(pen, 102_fx * shape.outlineHeight) &&
        FromBottom(box, headToCurl.Midpoint()) > 890_fx * run.LetterHeight() &&
        Abs(DeltaY(arcToHead.Midpoint(), headToCurl.Midpoint())) < 512_fx * pen)
        return DontKnow();
    if (shape.lipBayFromLeft <= 1_px && head.ConcavityDepth(180, Bend::Right) > 1_px)
        return DontKnow();
    if (!throat)
        return GoOn;
    if (pen < 153_fx * width && shape.lipBayFromLeft < 1_px &&
        run.FromInkBottom(shape.lowerLip.ExtremePixel(13)) > 153_fx * height)
        return DontKnow();
    const CFixedNumber throatDepth = throat.ConcavityDepth(-90, Bend::Left);
    if (shape.lipBayFromLeft <= 1_px && throatDepth > 716_fx * shape.lipDentFromAbove &&
        shape.work.PenWidthInRect(box.SubRect(440_fx, 0_fx, 1024_fx, 512_fx)) >
            890_fx * shape.work.PenWidthInRect(box.SubRect(440_fx, 512_fx, 1024_fx, 1024_fx)))
        return DontKnow();
    return GoOn;
}

/// In a bold face the right side is hollow below the head, and a short lip stands under a head of its own width.
CDecision TestBoldRightSide(const CLetterShape& shape, CFixedNumber pen) {
    const CSingleContourPart& right = shape.rightSide;
    const auto upperRight = Between(
        right.FirstPixel(), right.ExtremePixelInRect(110, right.BoundingRect().SubRect(0_fx, 0_fx, 512_fx, 1024_fx)));
    if (upperRight && upperRight.MaxConcavityDepth(-135) < 133_fx * shape.outlineHeight)
        return DontKnow();

    const CSingleContourPart& head = shape.head;
    const CSingleContourPart& lip = shape.lowerLip;
    const CImageRect lipBox = lip.BoundingRect();
    if (head && DistanceToBoxPoint(lip, 1024_fx, 1024_fx) > 102_fx * shape.outlineWidth &&
        lip.ConcavityDepth(180, Bend::Right) < 215_fx * pen &&
        head.ConcavityDepth(90, Bend::Right) > 71_fx * shape.outlineHeight &&
        FromBottom(shape.outlineBox, lipBox.TopLeft()) < 440_fx * shape.outlineHeight) {
        const CContourPixel headLeft =
            head.ExtremePixelInRect(100, head.BoundingRect().SubRect(307_fx, 0_fx, 1024_fx, 1024_fx));
        const CContourPixel headRight = head.ExtremePixel(77);
        const CContourPixel lipLeft = lip.ExtremePixel(-100);
        const CContourPixel lipRight = lip.ExtremePixel(-77);
        if (DeltaX(headRight, headLeft) > 665_fx * DeltaX(lipRight, lipLeft))
            return DontKnow();
        if (FromBottom(shape.outlineBox, lipBox.TopLeft()) < 378_fx * shape.outlineHeight)
            return DontKnow();
    }
    return GoOn;
}

}  // namespace

// A letter with a deep bay on the right.
CDecision RuleA119(CFirstLevelRun& run) {
    if (const CDecision end = TestProportions(run))
        return end;
    CLetterShape shape{.work = OpenNearlyClosedHole(run)};
    if (const CDecision end = TraceShape(run, shape))
        return end;
    if (const CDecision end = TestOutline(run, shape))
        return end;
    if (const CDecision end = TestLip(run, shape))
        return end;
    if (const CDecision end = TestJoin(run, shape))
        return end;
    if (!run.IsBold())
        return Approved();
    if (const CDecision end = TestBoldRightSide(shape, run.PenWidth()))
        return end;
    return Approved();
}

}  // namespace Draveth::Rules
