#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// For a small piece above a tall one, how the tall one's sides stand between its bottom and its top; answers true
/// when they settle for the first reading. The features of a single piece are undefined.
bool SettlesOnLowerPiece(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    const auto upperPiece = ContourOf(top);
    const auto lowerPiece = ContourOf(bottom);
    const bool isSmallAbove = ContourHeight(upperPiece) < 307_fx * run.Height() &&
                              ContourHeight(lowerPiece) > 614_fx * run.Height() &&
                              DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 0_fx;
    run.PushFlag(isSmallAbove);
    if (!isSmallAbove) {
        run.PushUndefined();
    } else {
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
        } else {
            const CFixedNumber footInside = DeltaX(leftTangent.origin, leftLower);
            if (footInside >= 2_px && DeltaY(bottom, leftLower) <= 1_px) {
                run.FirstWins();
                return true;
            }
            run.PushFlag(footInside > 0_fx && CPlace(bottom).Y() == CPlace(leftLower).Y());
            const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), 0);
            if (DeltaX(leftTangent.origin, leftUpper) + DeltaX(rightUpper, rightTangent.origin) <= 1_px &&
                Abs(rightTangent.DistanceToPoint(CPlace(upperRight))) < run.PenWidth()) {
                run.FirstWins();
                return true;
            }
        }
    }
    run.PushUndefined(run.IsItalic() ? 7 : 5);
    return false;
}

/// In italics, the tips of the stroke that a ray from the left meets low down; answers true when a deep one settles
/// for the first reading.
bool SettlesOnLowStroke(CDiffRun& run) {
    const CImagePoint start = run.ImageRect().LeftSide().PointAt(870_fx);
    const auto entry = run.Hit(start, 0);
    const auto exit = run.Exit(start, 0);
    const auto lowStroke = Between(exit, entry);
    if (!lowStroke) {
        run.PushUndefined(2);
        return false;
    }
    if (lowStroke.ConcavityDepth(180, Bend::Right) > run.PenWidth() &&
        lowStroke.ConcavityDepth(180, Bend::Right) > 2_px) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
    run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right) - lowStroke.ConcavityDepth(180, Bend::Right),
                  run.PenWidth());
    return false;
}

/// For a single piece, how its sides stand and the bays that a ray from the left meets; answers true when they settle
/// the pair.
bool SettlesOnSides(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    run.PushUndefined(2);
    // Never true: only characters five pixels high or more are measured, whose top and bottom lie on other rows.
    if (CPlace(top) == CPlace(bottom)) {
        run.PushUndefined(run.IsItalic() ? 7 : 5);
        return false;
    }
    const auto leftSide = Between(bottom, top);
    const auto rightSide = Between(top, bottom);
    const CImageLine leftTangent = leftSide.VerticalTangent(409_fx);
    const CImageLine rightTangent = rightSide.VerticalTangent(409_fx);
    const CFixedNumber rayShare = run.IsBold() || run.PenWidth() > 10240_fx ? 614_fx : 512_fx;
    const CImagePoint start = run.ImageRect().LeftSide().PointAt(rayShare);
    const auto entry = run.Hit(start, 0);
    const auto exit = run.Exit(start, 0);
    const auto entryToTop = Between(entry, top);
    const auto bottomToEntry = Between(bottom, entry);
    const auto topToExit = Between(top, exit);
    const auto leftUpper = leftSide.ExtremePixelInRect(-179, leftSide.BoundingRect().TopHalf());
    const auto leftLower = leftSide.ExtremePixelInRect(179, leftSide.BoundingRect().BottomHalf());
    const auto rightUpper = rightSide.ExtremePixelInRect(-1, rightSide.BoundingRect().TopHalf());
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(lowerLeft, upperLeft), run.Width());

    int leftMark = 0;
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (!entry || !exit) {
        run.PushUndefined(4);
    } else {
        leftMark = CPlace(entry).X();
        int rightMark = CPlace(exit).X();
        if (!run.IsItalic() && !run.IsBold() && leftTangent.IsDefined() && rightTangent.IsDefined()) {
            leftMark = CPlace(leftTangent.origin).X();
            rightMark = CPlace(rightTangent.origin).X();
        }
        run.PushFlag(leftMark > CPlace(leftLower).X() && DeltaY(bottom, leftLower) <= 1_px);
        run.PushRatio(Pixels(leftMark - CPlace(leftLower).X()), run.Width() - 1_px);
        if (!run.IsItalic() && !run.IsPrinter() && leftMark == CPlace(leftUpper).X() &&
            CPlace(rightUpper).X() == rightMark) {
            run.FirstWins();
            return true;
        }
        if (!entryToTop || !topToExit) {
            run.PushUndefined(2);
        } else {
            const auto outerBay = entryToTop.ConcavityPixel(0, Bend::Left);
            const auto innerBay = topToExit.ConcavityPixel(180, Bend::Left);
            if (outerBay && innerBay) {
                run.PushRatio(topToExit.ConcavityDepth(180, Bend::Left) + entryToTop.ConcavityDepth(0, Bend::Left),
                              run.PenWidth());
                run.PushRatio(Distance(outerBay, innerBay), run.PenWidth());
            } else {
                run.PushUndefined(2);
            }
            if (!run.IsItalic() && outerBay && innerBay && Abs(DeltaY(innerBay, outerBay)) <= 1_px &&
                bottomToEntry.MaxConcavityDepth(180) > 1_px &&
                DeltaY(bottom, bottomToEntry.ExtremePixel(170)) <= 1_px &&
                entryToTop.ConcavityOpening(0, Bend::Left) > 1 && topToExit.ConcavityOpening(180, Bend::Left) > 1 &&
                Abs(topToExit.ConcavityOpening(180, Bend::Left) - entryToTop.ConcavityOpening(0, Bend::Left)) <= 1) {
                run.FirstWins();
                return true;
            }
            // Never false for bottomToEntry, leftUpper and rightUpper: entry lies on the contour of top and bottom,
            // on a row above the bottom's, and each side has pixels in the upper half of its own box.
            if (!outerBay && !innerBay && bottomToEntry && leftMark == CPlace(bottomToEntry.ExtremePixel(180)).X() &&
                leftUpper && rightUpper &&
                Pixels(entryToTop.ConcavityOpening(180, Bend::Right)) < entryToTop.ConcavityDepth(180, Bend::Right)) {
                run.SecondWins();
                return true;
            }
        }
    }
    return run.IsItalic() && SettlesOnLowStroke(run);
}

}  // namespace

// For a small piece above a tall one, how the tall one's sides stand; for a single piece, its sides and the bays that
// a ray from the left meets, and in italics the tips of a low stroke. Several shapes settle the pair; a character
// under five pixels high is not measured.
void RuleB860(CDiffRun& run) {
    if (run.Height() < 5120_fx)
        return run.NoScore();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom) ? SettlesOnLowerPiece(run, top, bottom) : SettlesOnSides(run, top, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {860, RuleB860, CFeatureCount(14).But(Font::Italic, 16)},
};
extern constexpr CDiffTable RulesB0860 = Rows;

}  // namespace Draveth::Rules
