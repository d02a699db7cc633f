// A narrow letter that reaches high, with a hook over the top to the right and a bar across its stem: its outline is
// checked on a mended copy (a gap under the hook bridged, a speck near the bottom erased), stretch by stretch, and
// approved in one of five ways by the bays of its left side and its right side.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// Bound in its place, called by nothing: it finds no arc in any image.
[[maybe_unused]] CImageArc NoArc(const CImageView&) {
    return {};
}

CDecision TestProportions(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber aspect = width / height;
    const CFixedNumber descent = Pixels(box.bottom - run.BaseRow()) / height;
    if (aspect > 890_fx)
        return DontKnow();
    if (aspect < 153_fx)
        return DontKnow();
    if (descent < -307_fx || descent > 307_fx)
        return DontKnow();
    if (FromLeft(box, run.Extreme(-100)) < 215_fx * width)
        return DontKnow();
    if (FromRight(box, run.Extreme(run.Rows(0_fx, 716_fx), 77)) < 215_fx * width)
        return DontKnow();
    if (height < 768_fx * run.LetterHeight())
        return DontKnow();
    return GoOn;
}

/// A short piece at the top, apart from a tall one on the left that starts near the top, is joined to it.
void BridgeUnderTop(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour top = ContourOf(work.Extreme(run.Rows(0_fx, 153_fx), -50));
    const CConnectedContour left = ContourOf(work.Extreme(work.Frame().SubRect(0_fx, 0_fx, 307_fx, 1024_fx), -110));
    // Never true for the first two: each is the contour of a pixel, which ContourOf refuses unless defined.
    if (!left || !top || !(Pixels(left.BoundingRect().top - box.top) < 153_fx * height) || left.SameContour(top) ||
        !(BoxHeight(top) < 337_fx * height) || !(BoxWidth(top) < 665_fx * width) ||
        !(ContourHeight(left) > 716_fx * height))
        return;
    const CImageSegment gap = left.DistanceToWholeContour(top);
    if (!(gap.LengthFixed() - 1024_fx < 307_fx * width) ||
        !(Pixels(gap.BoundingRect().bottom - box.top - 1) < 102_fx * height + pen))
        return;
    work.Image()->DrawSegment(gap, Max(665_fx * pen, 1024_fx));
}

/// A speck in the lower part is erased when the rest spans the character exactly.
void EraseLowSpeck(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CConnectedContour speck = ContourOf(work.Extreme(run.Rows(665_fx, 1024_fx), 50));
    const CMultipleContourParts others = ContoursWithoutContourOf(speck);
    if (!(speck.ContourDiameter().LengthFixed() < 3072_fx))
        return;
    if (!(Pixels(speck.ContourArea()) < Max(1331_fx * run.PenWidth(), 153_fx * run.Width())))
        return;
    const CImageRect othersBox = others.BoundingRect();
    if (Pixels(othersBox.Width() + 2) != Pixels(box.Width()) || Pixels(othersBox.Height() + 2) != Pixels(box.Height()))
        return;
    work.Image()->EraseInsideContour(speck);
}

CDecision TestPiecesAndHole(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour top = ContourOf(work.Extreme(-100));
    if (top.HoleCount(2048_fx) > 1)
        return DontKnow();
    if (work.CountContours(Max(174_fx * run.Width(), 1024_fx)) > 1)
        return DontKnow();
    const CConnectedContour hole = top.LargestChildContourInRect(box);
    if (hole && ContourHeight(hole) > 2048_fx) {
        if (Pixels(box.bottom + 1 - hole.BoundingRect().bottom) < 665_fx * height || BoxHeight(hole) > 215_fx * height)
            return DontKnow();
    }
    // Never false for the width: the ink left and right of a hole lies on its chain, two columns apart at least.
    if (hole && hole.ContourDiameter().LengthFixed() > 1024_fx &&
        Pixels(hole.BoundingRect().top - box.top) > 358_fx * height)
        return DontKnow();
    if (hole && hole.ContourDiameter().LengthFixed() > Min(3072_fx, pen)) {
        const CPlace upperLow = work.Extreme(run.Rows(0_fx, 716_fx), 70);
        if (Pixels(upperLow.X() - hole.BoundingRect().left) > 768_fx * pen)
            return DontKnow();
    }
    return GoOn;
}

/// The stretches of the outline that the tests share, and the bays of the left side seen from either hand.
struct COutline {
    CSingleContourPart rightOutline;  ///< from the top of the left half down the right to the lower band
    CSingleContourPart top;           ///< from the first ink in the row below the hook's end over to that end
    CSingleContourPart stem;          ///< from the stem's right side near the bottom round its foot up to under the bar
    CSingleContourPart upperLeft;     ///< from under the bar up the left and over the top to the hook's end
    CSingleContourPart wholeRight;    ///< from the hook's end down the right to the foot
    CFixedNumber stemFromRight;       ///< the depth of the stem's deepest bay seen from the right
    CFixedNumber stemFromLeft;        ///< and seen from the left
};

CDecision TestRightOutline(const CFirstLevelRun& run, const COutline& outline) {
    const CFixedNumber width = run.Width();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& part = outline.rightOutline;
    if (!part || !(BoxHeight(part) < 583_fx * run.Height()))
        return GoOn;
    const CFixedNumber depth = part.ConcavityDepth(0, Bend::Right);
    if (depth > 604_fx * width)
        return DontKnow();
    if (depth < 102_fx * width)
        return DontKnow();
    if (depth < 440_fx * pen)
        return DontKnow();
    if (depth > 7 * pen)
        return DontKnow();
    if (part.HullDeviation(Bend::Right, NoThreshold) < 194_fx * width)
        return DontKnow();
    if (part.ConcavityDepth(180, Bend::Left) > 440_fx * width &&
        Pixels(part.ConcavityOpening(180, Bend::Left)) < 112_fx * run.Height() &&
        part.ConcavityDepth(-90, Bend::Left) <= 1024_fx)
        return DontKnow();
    return GoOn;
}

CDecision TestTop(const CFirstLevelRun& run, const COutline& outline) {
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& part = outline.top;
    if (part && Pixels(part.BoundingRect().Width()) > 512_fx * run.Width() &&
        Pixels(part.BoundingRect().Height()) > pen &&
        part.HullDeviation(Bend::Right, NoThreshold) > Max(399_fx * pen, 808_fx))
        return DontKnow();
    return GoOn;
}

CDecision TestStem(const CFirstLevelRun& run, const CImageView& work, COutline& outline) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& side = outline.stem;
    if (!side)
        return GoOn;
    const CImageRect sideBox = side.BoundingRect();
    if (Pixels(sideBox.Height()) > 399_fx * run.Height())
        return DontKnow();
    const CContourPixel highLeft = work.Extreme(run.Columns(0_fx, 512_fx), -115);
    outline.stemFromRight = side.ConcavityDepth(0, Bend::Right);
    outline.stemFromLeft = side.ConcavityDepth(180, Bend::Right);
    const CFixedNumber fromRight = outline.stemFromRight;
    const CFixedNumber fromLeft = outline.stemFromLeft;
    if (fromLeft > Max(3072_fx, 3 * fromRight))
        return DontKnow();
    if (fromRight > Max(378_fx * width, 3072_fx) && fromLeft < 1024_fx)
        return DontKnow();
    if (fromLeft > Max(512_fx * pen, 2048_fx) && fromRight < 1024_fx)
        return DontKnow();
    if (DistanceToBoxPoint(side, 1024_fx, 1024_fx) > pen)
        return DontKnow();
    if (side.ConcavityDepth(-90, Bend::Right) > 2048_fx)
        return DontKnow();
    if (DeltaX(side.FirstPoint(), side.LastPoint()) > 1464_fx * pen)
        return DontKnow();
    if (fromRight > 512_fx * Pixels(sideBox.Width() + 1) && fromLeft < 215_fx * fromRight)
        return DontKnow();
    if (fromRight > 2150_fx * pen && Pixels(CPlace(highLeft).X() - box.left - 1) < 215_fx * width)
        return DontKnow();
    if (fromRight > Max(1740_fx * pen, 5120_fx) && side.ConcavityDepth(180, Bend::Left) > 1024_fx)
        return DontKnow();
    if (Pixels(box.bottom - 1 - CPlace(side.ExtremePixel(165)).Y()) > pen &&
        Pixels(CPlace(side.ExtremePixel(110)).X() - sideBox.left) > pen)
        return DontKnow();
    if (Pixels(sideBox.Width()) > 2150_fx * pen && side.ConcavityDepth(-90, Bend::Left) > Max(1024_fx, 583_fx * pen))
        return DontKnow();
    if (outline.rightOutline &&
        Pixels(side.LastPoint().X() - outline.rightOutline.BoundingRect().left) > Max(1024_fx, 512_fx * pen))
        return DontKnow();
    const auto foot =
        Between(side.ExtremePixel(15), side.ExtremePixelInRect(100, sideBox.SubRect(0_fx, 0_fx, 215_fx, 1024_fx)));
    if (foot && fromRight > 1740_fx * pen && Pixels(sideBox.Width()) > Max(10240_fx, 3 * pen) &&
        foot.ConcavityDepth(-90, Bend::Left) > 1024_fx && foot.ConcavityDepth(90, Bend::Right) > 1024_fx &&
        Pixels(foot.ConcavityOpening(-90, Bend::Left)) > Max(3072_fx, pen) &&
        Pixels(foot.ConcavityOpening(90, Bend::Right)) > Max(3072_fx, pen))
        return DontKnow();
    return GoOn;
}

CDecision TestUpperLeft(const CFirstLevelRun& run, const COutline& outline) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& side = outline.upperLeft;
    if (!side)
        return GoOn;
    if (side.ConcavityDepth(90, Bend::Left) > run.LineScale())
        return DontKnow();
    const CContourPixel leftBay = side.ConcavityPixel(180, Bend::Right);
    // Never false for the bay: it is deeper than 0.43 pens (tested first), so it has a bottom.
    if (side.ConcavityDepth(180, Bend::Right) > 440_fx * pen && leftBay &&
        Pixels(CPlace(leftBay).Y() - box.top - 1) < pen)
        return DontKnow();
    if (side.ConcavityDepth(-90, Bend::Left) > Max(1024_fx, 512_fx * pen))
        return DontKnow();
    if (side.ConcavityCount(180, 2048_fx, Bend::Right) > 1)
        return DontKnow();
    return GoOn;
}

CDecision TestWholeRight(const CFirstLevelRun& run, const COutline& outline) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& whole = outline.wholeRight;
    if (!whole || !outline.upperLeft || !outline.stem)
        return GoOn;
    if (whole.ConcavityCount(180, Max(2048_fx, 512_fx * pen), Bend::Left) > 2)
        return DontKnow();
    const CFixedNumber upperLeftDepth = outline.upperLeft.ConcavityDepth(180, Bend::Right);
    const CFixedNumber wholeBay = whole.ConcavityDepth(0, Bend::Right);
    if (upperLeftDepth > Max(2048_fx, 358_fx * pen) && wholeBay / upperLeftDepth < 512_fx)
        return DontKnow();
    const CFixedNumber stemBay = outline.stemFromRight;
    if (stemBay > Max(1024_fx, 512_fx * pen) && wholeBay / stemBay < 307_fx)
        return DontKnow();
    const CFixedNumber wholeLeft = whole.ConcavityDepth(180, Bend::Left);
    const CImageRect wholeBox = whole.BoundingRect();
    const CPlace upper = whole.ExtremePixelInRect(-10, wholeBox.SubRect(0_fx, 0_fx, 1024_fx, 440_fx));
    const CPlace lower = whole.ExtremePixelInRect(10, wholeBox.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx));
    if (DeltaX(lower, upper) > -Max(1024_fx, 512_fx * pen) && wholeLeft > 2406_fx * pen &&
        Pixels(wholeBox.left - box.left - 1) < 716_fx * pen)
        return DontKnow();
    if (whole.ConcavityDepth(90, Bend::Left) > 378_fx * wholeBay)
        return DontKnow();
    if (stemBay > 3993_fx * pen && wholeBay < 768_fx * stemBay)
        return DontKnow();
    return GoOn;
}

CDecision TestOutline(const CFirstLevelRun& run, const CImageView& work, COutline& outline) {
    const CImageRect box = run.ImageRect();
    const CContourPixel lowTop = work.Extreme(run.Rows(665_fx, 1024_fx), -87);
    const CContourPixel leftTop = work.Extreme(run.Columns(0_fx, 512_fx), -100);
    outline.rightOutline = Between(leftTop, lowTop);
    if (const CDecision end = TestRightOutline(run, outline))
        return end;

    const CContourPixel upperRight = work.Extreme(run.Rows(0_fx, 440_fx), -10);
    const CContourPixel rowStart = work.Hit(CImagePoint::Make(box.left, upperRight.Next(1).Y()), 0);
    outline.top = Between(rowStart, upperRight);
    if (const CDecision end = TestTop(run, outline))
        return end;

    CContourPixel underBar = work.Extreme(run.Rows(0_fx, 716_fx), 100);
    underBar = ContourOf(underBar).NearestPixelWithDirection(underBar.Point(), -90);
    CContourPixel lowRight = work.Extreme(work.Frame().SubRect(0_fx, 665_fx, 1024_fx, 1024_fx), -77);
    lowRight = ContourOf(lowRight).NearestPixelWithDirection(lowRight.Point(), 90);
    outline.stem = Between(lowRight, underBar);
    if (const CDecision end = TestStem(run, work, outline))
        return end;

    const CContourPixel rightTop = work.Extreme(run.Columns(665_fx, 1024_fx), -21);
    outline.upperLeft = Between(underBar, rightTop);
    if (const CDecision end = TestUpperLeft(run, outline))
        return end;

    const CContourPixel bottomRight = work.Extreme(run.Rows(788_fx, 1024_fx), 15);
    const CContourPixel topRight = work.Extreme(run.Rows(0_fx, 215_fx), -15);
    outline.wholeRight = Between(topRight, bottomRight);
    return TestWholeRight(run, outline);
}

CDecision TestApprovals(const CFirstLevelRun& run, const CImageView& work, const COutline& outline) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& rightOutline = outline.rightOutline;
    const CSingleContourPart& top = outline.top;
    const CSingleContourPart& stem = outline.stem;
    const CSingleContourPart& upperLeft = outline.upperLeft;
    if (!rightOutline || !top || !stem || !upperLeft || !outline.wholeRight || work.CountContours(2048_fx) != 1)
        return DontKnow();

    const CImagePoint leftAt = box.LeftSide().PointAt(307_fx);
    const CContourPixel leftHit = work.Hit(leftAt, 0);
    const CImagePoint topAt = box.TopSide().PointAt(665_fx);
    const CContourPixel topHit = work.Hit(topAt, 90);
    const auto shoulder = Between(leftHit, topHit);
    if (!shoulder)
        return DontKnow();

    const CFixedNumber diagonal = Pixels(Segment(box.TopLeft(), box.BottomRight()).Length());
    const CFixedNumber upperLeftDepth = upperLeft.ConcavityDepth(180, Bend::Right);
    if (DistanceToBoxPoint(shoulder, 0_fx, 0_fx) < 44_fx * diagonal &&
        Pixels(top.BoundingRect().Width()) > 2150_fx * pen &&
        Pixels(top.BoundingRect().Width()) > 1689_fx * Pixels(stem.BoundingRect().Width()) &&
        upperLeftDepth < 788_fx * pen)
        return DontKnow();

    const CContourPixel waist = rightOutline.ConcavityPixel(180, Bend::Left);
    const auto upperPart = Between(rightOutline.FirstPixel(), waist);
    const auto lowerPart = Between(waist, rightOutline.LastPixel());
    const CContourPixel upperLow = work.Extreme(run.Rows(0_fx, 727_fx), 77);
    const int baseRow = work.BaseRow();
    // Never false for the parts: a bay's bottom lies strictly inside its stretch, never at either end.
    if (waist && upperPart && lowerPart &&
        Pixels(CPlace(waist).X() - CPlace(work.Extreme(65)).X()) < Max(1024_fx, pen) &&
        DeltaX(waist, upperLow) <= Max(1024_fx, pen) && DeltaX(upperLow, waist) < 256_fx * width &&
        top.HullDeviation(Bend::Right, 1024_fx) < 563_fx * pen &&
        rightOutline.ConcavityCount(0, 153_fx * width, Bend::Right) == 2 &&
        rightOutline.ConcavityDepth(-90, Bend::Left) > 440_fx * pen && upperLeftDepth > 1024_fx &&
        Pixels(box.bottom - baseRow) < Max(716_fx * pen, 5120_fx))
        return Approved();

    // Never true for the second: where the upper part is defined so is the waist, strictly inside the outline.
    if (!upperPart || !lowerPart)
        return DontKnow();
    if (lowerPart.ConcavityDepth(-90, Bend::Left) > Max(563_fx * pen, 1024_fx))
        return DontKnow();

    const CFixedNumber upperBay = upperPart.ConcavityDepth(0, Bend::Right);
    const CFixedNumber lowerBay = lowerPart.ConcavityDepth(0, Bend::Right);
    const CContourPixel upperLeftBay = upperLeft.ConcavityPixel(180, Bend::Right);
    const CContourPixel lowerBayPixel = lowerPart.ConcavityPixel(0, Bend::Right);
    const CContourPixel lowerSlant = lowerPart.ConcavityPixel(-137, Bend::Left);
    const CContourPixel lowRight = work.Extreme(run.Rows(768_fx, 1024_fx), 60);
    const auto tail = Between(lowerSlant, lowRight);
    const CFixedNumber stemBay = outline.stemFromRight;
    if (tail && stemBay < 512_fx * pen && BoxHeight(tail) > Max(3 * pen, 440_fx * height)) {
        const CImageLine axis = tail.FittedLine();
        const CPlace stemLow = stem.ExtremePixel(13);
        if (Pixels(box.bottom - 1 - stemLow.Y()) >= Max(215_fx * width, 3072_fx) &&
            outline.stemFromLeft > Max(1024_fx, 665_fx * pen))
            return DontKnow();
        if (Pixels(NormalizeAngle(axis.direction)) / 180_px > 547_fx &&
            Pixels(box.bottom - 1 - baseRow) > Max(563_fx * pen, 1024_fx))
            return DontKnow();
        // Where the lower part has no bay from the right, the last test cannot hold.
        if (axis.DistanceToPoint(CPlace(waist)) > 307_fx * width && AngleInSector(axis.direction, 85, 95) &&
            lowerBayPixel && DeltaY(lowerBayPixel, waist) < pen)
            return DontKnow();
    }

    if (upperLeftBay && lowerBayPixel && upperBay >= Max(3072_fx, 583_fx * pen)) {
        if (DeltaX(upperLow, waist) > 153_fx * width && DeltaY(lowerBayPixel, waist) < pen)
            return DontKnow();
        const auto upperRim = Between(upperPart.ExtremePixel(10), waist);
        if (upperRim && upperRim.FirstPoint() != upperRim.LastPoint()) {
            const CImageSegment rim = Segment(upperRim.LastPoint(), upperRim.FirstPoint());
            if (rim.LengthFixed() > Max(102_fx * height, 1464_fx * pen) && AngleInSector(rim.Direction(), -70, -30) &&
                upperRim.ChordDeviationPos() < 215_fx * rim.LengthFixed() &&
                DeltaY(lowerBayPixel, waist) < 2150_fx * pen && stemBay > 307_fx * pen && lowerBay < 2 * stemBay &&
                DeltaY(lowerBayPixel, waist) < pen)
                return DontKnow();
        }
        if (Abs(DeltaY(lowerBayPixel, upperLeftBay) - 512_fx) < Max(71_fx * height, 665_fx * pen) &&
            stemBay - lowerBay < 153_fx * stemBay && upperLeftDepth > Max(1024_fx, 440_fx * pen) &&
            DeltaX(upperLow, waist) < 317_fx * width)
            return Approved();
    }

    const CContourPixel waistRowStart = work.Hit(CImagePoint::Make(box.left, CPlace(waist).Y()), 0);
    const auto bar = Between(waistRowStart, upperPart.ExtremePixel(15));
    if (bar && Pixels(upperPart.BoundingRect().right - stem.BoundingRect().right) > 307_fx * upperBay &&
        Pixels(box.bottom - baseRow) < Max(716_fx * pen, 5120_fx)) {
        if (FromTop(box, upperPart.ExtremePixel(-30)) > Max(1024_fx, 512_fx * pen) &&
            bar.HullDeviation(Bend::Right, 716_fx) < 71_fx * width && lowerBay > Max(1024_fx, 512_fx * pen) &&
            upperPart.ConcavityDepth(-90, Bend::Left) >= Max(1024_fx, 337_fx * pen))
            return Approved();
        const CContourPixel upperLeft = work.Extreme(run.Rows(0_fx, 849_fx), -173);
        const CImageRect barBox = bar.BoundingRect();
        const CFixedNumber barWidth = Pixels(barBox.Width());
        if (lowerBay > 153_fx * upperBay && upperBay >= Max(2048_fx, 563_fx * pen) &&
            Pixels(box.bottom - 1 - CPlace(upperLeft).Y()) > 358_fx * height &&
            FromLeft(barBox, bar.ExtremePixel(-115)) > 102_fx * barWidth && barWidth < 542_fx * height &&
            bar.ConcavityDepth(180, Bend::Right) < 102_fx * width &&
            FromTop(barBox, bar.ExtremePixel(-165)) > 153_fx * width && width < 378_fx * height &&
            // Never true for the lower bay: it is deeper than 0.15 of an upper bay of 2 pixels or more (tested
            // first), so it has a bottom.
            (!upperLeftBay || !lowerBayPixel || Abs(DeltaY(lowerBayPixel, upperLeftBay)) < Max(pen, 3072_fx)))
            return Approved();
    }

    const CContourPixel upperLeftBelow = upperLeft.ConcavityPixel(5, Bend::Left);
    const CContourPixel upperLeftAbove = upperLeft.ConcavityPixel(-5, Bend::Left);
    if (upperLeftAbove && upperLeftBelow && upperLeft.ConcavityCount(180, 512_fx, Bend::Right) == 1 &&
        upperBay > 890_fx * lowerBay &&
        Pixels(lowerPart.BoundingRect().right - upperPart.BoundingRect().right) < 716_fx * pen &&
        lowerBay >= Max(2048_fx, 358_fx * pen) && Abs(DeltaY(lowerBayPixel, upperLeftBay) - 512_fx) < 71_fx * height &&
        upperLeftDepth / (height - 1024_fx) < 256_fx &&
        (upperLeftDepth != 1024_fx || DeltaY(upperLeftAbove, upperLeftBelow) - 1024_fx > Max(1024_fx, 378_fx * pen))) {
        // Never false: the waist is ink of the copy, so the ray along its row from the paper at the left meets ink.
        if (waistRowStart && DeltaX(waistRowStart, stem.LastPoint()) > pen)
            return DontKnow();
        return Approved();
    }
    return DontKnow();
}

}  // namespace

// Gated by its proportions, mended, checked stretch by stretch, then approved by the bays of its sides.
CDecision RuleA356(CFirstLevelRun& run) {
    if (const CDecision end = TestProportions(run))
        return end;
    const CImageView work = run.WorkCopy();
    BridgeUnderTop(run, work);
    EraseLowSpeck(run, work);
    if (const CDecision end = TestPiecesAndHole(run, work))
        return end;
    COutline outline;
    if (const CDecision end = TestOutline(run, work, outline))
        return end;
    return TestApprovals(run, work, outline);
}

}  // namespace Draveth::Rules
