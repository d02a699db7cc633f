#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// For a piece below a small one, how its two sides between its bottom and its top stand; answers true when the
/// sides settle for the first reading. Undefined for a single piece.
bool SettlesOnLowerPiece(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom, bool isOnePiece) {
    if (isOnePiece) {
        run.PushUndefined(2);
        return false;
    }
    const auto upperPiece = ContourOf(top);
    const auto lowerPiece = ContourOf(bottom);
    if (!(Pixels(upperPiece.ContourHeight()) < 307_fx * run.Height() &&
          Pixels(lowerPiece.ContourHeight()) > 614_fx * run.Height() &&
          DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 0_fx &&
          Pixels(CPlace(lowerPiece.ExtremePixel(-130)).X() - upperPiece.BoundingRect().right) < 1_px)) {
        run.PushFlag(false);
        run.PushUndefined();
        return false;
    }
    run.PushFlag(true);
    const auto lowerTop = lowerPiece.ExtremePixel(-90);
    const auto leftSide = Between(bottom, lowerTop);
    const auto rightSide = Between(lowerTop, bottom);
    const CImageLine leftTangent = leftSide.VerticalTangent(409_fx);
    const CImageLine rightTangent = rightSide.VerticalTangent(409_fx);
    const auto leftUpper = leftSide.ExtremePixelInRect(-175, leftSide.BoundingRect().TopHalf());
    const auto leftLower = leftSide.ExtremePixelInRect(175, leftSide.BoundingRect().BottomHalf());
    const auto rightUpper = rightSide.ExtremePixelInRect(-5, rightSide.BoundingRect().TopHalf());
    if (!leftTangent.IsDefined() || !rightTangent.IsDefined()) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber footInside = DeltaX(leftTangent.origin, leftLower);
    if (footInside >= 2_px && DeltaY(bottom, leftLower) <= 1_px) {
        run.FirstWins();
        return true;
    }
    run.PushFlag(footInside > 0_fx && CPlace(bottom).Y() == CPlace(leftLower).Y());
    if (DeltaX(leftTangent.origin, leftUpper) + DeltaX(rightUpper, rightTangent.origin) <= 1_px) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// For a single piece, how its sides stand and the bays that a ray from the left meets; answers true when they
/// settle the pair. Italics measure other things and only the shapes that settle it for the second reading.
bool SettlesOnSides(CDiffRun& run, CFixedNumber pen, const CContourPixel& top, const CContourPixel& bottom) {
    const auto leftSide = Between(bottom, top);
    const auto rightSide = Between(top, bottom);
    const CImageLine leftTangent = leftSide.VerticalTangent(307_fx);
    const CImageLine rightTangent = rightSide.VerticalTangent(307_fx);
    const CFixedNumber rayShare = run.IsBold() || pen > 10240_fx ? 614_fx : 512_fx;
    const CImagePoint start = run.ImageRect().LeftSide().PointAt(rayShare);
    const auto entry = run.Hit(start, 0);
    const auto exit = run.Exit(start, 0);
    const auto topToEntry = Between(top, entry);
    const auto bottomToEntry = Between(bottom, entry);
    const auto topToExit = Between(top, exit);
    const auto leftUpper = leftSide.ExtremePixelInRect(-179, leftSide.BoundingRect().TopHalf());
    const auto leftLower = leftSide.ExtremePixelInRect(179, leftSide.BoundingRect().BottomHalf());
    const auto rightUpper = rightSide.ExtremePixelInRect(-1, rightSide.BoundingRect().TopHalf());
    if (run.IsItalic()) {
        run.PushUndefined();
    } else {
        const auto upperLeft = run.Extreme(run.TopHalf(), -170);
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
        run.PushRatio(DeltaX(lowerLeft, upperLeft), run.Width());
    }
    // Never true for either: the piece holds the top and the bottom, so it crosses the ray's row, and a ray that meets
    // ink leaves it again into the paper round the frame.
    if (!entry || !exit) {
        run.PushUndefined(4);
        return false;
    }

    CImagePoint leftMark = CPlace(entry);
    CImagePoint rightMark = CPlace(exit);
    if (run.IsItalic() || run.IsBold() || !leftTangent.IsDefined() || !rightTangent.IsDefined()) {
        run.PushUndefined(2);
    } else {
        leftMark = leftTangent.origin;
        rightMark = rightTangent.origin;
        const CFixedNumber footInside = DeltaX(leftTangent.origin, leftLower);
        run.PushFlag(footInside > 0_fx && DeltaY(bottom, leftLower) <= 1_px);
        run.PushRatio(footInside, run.Width() - 1_px);
    }
    if (!run.IsItalic() && CPlace(leftUpper).X() == CPlace(leftMark).X() &&
        CPlace(rightUpper).X() == CPlace(rightMark).X() && bottomToEntry &&
        Pixels(CPlace(bottomToEntry.ExtremePixel(110)).X() - bottomToEntry.BoundingRect().left) <
            215_fx * run.Width()) {
        run.FirstWins();
        return true;
    }

    if (!topToEntry || !topToExit) {
        run.PushUndefined(2);
        return false;
    }
    const auto outerBay = topToEntry.ConcavityPixel(0, Bend::Left);
    const auto innerBay = topToExit.ConcavityPixel(180, Bend::Left);
    if (!outerBay || !innerBay) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(topToExit.ConcavityDepth(180, Bend::Left) + topToEntry.ConcavityDepth(0, Bend::Left), pen);
        run.PushRatio(Distance(outerBay, innerBay), pen);
    }
    if (!run.IsItalic() && outerBay && innerBay && Abs(DeltaY(innerBay, outerBay)) <= 1_px &&
        bottomToEntry.MaxConcavityDepth(180) > 1_px && DeltaY(bottom, bottomToEntry.ExtremePixel(170)) <= 1_px &&
        Pixels(topToEntry.ConcavityOpening(0, Bend::Left)) > 1_px &&
        Pixels(topToExit.ConcavityOpening(180, Bend::Left)) > 1_px &&
        Abs(topToExit.ConcavityOpening(180, Bend::Left) - topToEntry.ConcavityOpening(0, Bend::Left)) <= 1) {
        run.FirstWins();
        return true;
    }
    // Never false, `topToEntry`, `bottomToEntry`, `leftUpper` and `rightUpper`: the first returned above; the entry is
    // on the piece, above its last row as the rule needs five; and the top half of a side's box holds its top pixel.
    if (!outerBay && !innerBay && topToEntry && bottomToEntry &&
        CPlace(leftMark).X() == CPlace(bottomToEntry.ExtremePixel(180)).X() && leftUpper && rightUpper &&
        Pixels(topToEntry.ConcavityOpening(180, Bend::Right)) < topToEntry.ConcavityDepth(180, Bend::Right)) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// In italics, the bay that a ray from the left meets low down and how far the right side lies from a straight slant;
/// answers true when a deep bay settles for the first reading.
bool SettlesOnSlant(CDiffRun& run, CFixedNumber pen) {
    const CImagePoint start = run.ImageRect().LeftSide().PointAt(870_fx);
    const auto entry = run.Hit(start, 0);
    const auto exit = run.Exit(start, 0);
    const auto lowStroke = Between(exit, entry);
    if (!lowStroke) {
        run.PushUndefined(2);
    } else {
        if (lowStroke.ConcavityDepth(180, Bend::Right) > pen && lowStroke.ConcavityDepth(180, Bend::Right) > 2_px) {
            run.FirstWins();
            return true;
        }
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right), Max(pen, 1_px));
    }
    const auto lowerRight = run.Extreme(30);
    const auto upperRight = run.Extreme(-30);
    const auto rightSide = Between(upperRight, lowerRight);
    if (!rightSide) {
        run.PushUndefined();
        return false;
    }
    const CImageLine axis = rightSide.FittedLine();
    const auto farthest = run.Extreme(NormalizeAngle(axis.Direction() - 90));
    if (rightSide.HullDeviation(Bend::Right) < 512_fx * pen && Pixels(rightSide.Length()) > 788_fx * run.Height())
        run.PushRatio(axis.DistanceToPoint(CPlace(farthest)), pen);
    else
        run.PushUndefined();
    return false;
}

}  // namespace

// For a piece below a small one, its sides; for a single piece, its sides and the bays a ray from the left meets, and
// in italics the slant of the right side. Then the bay of the lower part's upper left. Several shapes settle the
// pair; a character under five pixels high is not measured.
void RuleA2045(CDiffRun& run) {
    if (run.Height() < 5120_fx)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const bool isOnePiece = top.SameContour(bottom);
    if (SettlesOnLowerPiece(run, top, bottom, isOnePiece))
        return;
    if (!isOnePiece) {
        run.PushUndefined(run.IsItalic() ? 8 : 5);
    } else {
        if (SettlesOnSides(run, pen, top, bottom))
            return;
        if (run.IsItalic() && SettlesOnSlant(run, pen))
            return;
    }

    run.PushPair(DistancesThenWeights);

    const CImageRect lowerPart = run.Region(0_fx, 563_fx, 1024_fx, 1024_fx);
    const auto lowerTop = Between(run.Extreme(lowerPart, -100), run.Extreme(-100));
    const auto lowerUpperRight = Between(run.Extreme(-77), run.Extreme(lowerPart, -77));
    if (!(lowerTop && lowerUpperRight && Height(lowerTop.BoundingRect()) < 583_fx * run.Height() &&
          run.FromInkTop(lowerTop.ExtremePixel(-175)) > 153_fx * run.Height() &&
          lowerTop.ConcavityDepth(180, Bend::Right) > 153_fx * run.Width() &&
          lowerUpperRight.ConcavityCount(0, 1024_fx, Bend::Right) == 1))
        return run.PushUndefined(2);
    const auto rightBay = lowerUpperRight.ConcavityPixel(0, Bend::Right);
    const auto leftBay = lowerTop.ConcavityPixel(180, Bend::Right);
    // Not seen taken: the left bay is sure from its depth above, but the right one was counted by another walk of its
    // outline than the one that finds its deepest pixel, and nothing proves that the two always agree.
    if (!rightBay || !leftBay)
        return run.PushUndefined(2);
    const CFixedNumber bayRise = DeltaY(lowerTop.ExtremePixel(-175), rightBay);
    run.PushRatio(bayRise, run.Width());
    run.PushRatio(run.FromInkTop(rightBay), run.Height());
    if (bayRise > Max(pen, 440_fx * run.Width()))
        return run.FirstWins();
}

constexpr CDiffSlot Rows[] = {
    {2045, RuleA2045, CFeatureCount(16).But(Font::Italic, 19)},
};
extern constexpr CDiffTable RulesA2045 = Rows;

}  // namespace Draveth::Rules
