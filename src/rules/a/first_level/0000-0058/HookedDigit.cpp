/*
 * Mends the outline of a hooked stroke and divides it into stretches that can be measured. A hook
 * that FindLooseHook reports goes to JoinHook, which paints the bridge into the work image;
 * CutTopSerif edits that image too. DivideOutline takes two turns on the right, such as those
 * TurnNear finds, and looks for the left ends and the facing pixels itself.
 */
#include "rules/a/first_level/0000-0058/HookedDigit.h"

namespace Draveth::Rules {

std::optional<CLoosePiece> FindLooseHook(const CFirstLevelRun& run, const CImageView& work) {
    const auto piece = work.ContourAt(-150);
    const auto body = work.ContourAt(-65);
    // If one contour answers in both directions, nothing has come off. At a height of 40 the body
    // must be taller than about 35 pixels, the piece lower than 12, and the piece's bottom less
    // than about 17 below the top.
    if (!piece.SameContour(body) && ContourHeight(body) > 890_fx * run.Height() &&
        ContourHeight(piece) < 307_fx * run.Height() && ContourWidth(piece) < 563_fx * run.Width() &&
        run.FromInkTop(piece.BoundingRect().BottomLeft()) < 440_fx * run.Height())
        return CLoosePiece{piece, body};
    return std::nullopt;
}

void JoinHook(const CFirstLevelRun& run, CImageView& work, const CLoosePiece& hook, CFixedNumber maxDepth) {
    const CImagePoint start = hook.piece.ExtremePixel(-50).Point();
    const CImageSegment join = Segment(start, hook.body.NearestPixel(start));
    // The lower end is tested, so a bridge that starts high but reaches down too far is not
    // painted.
    if (join.LengthFixed() < 307_fx * run.Width() && run.FromInkTop(join.LowerEnd()) < maxDepth * run.Height())
        PaintJoin(run, work, join);
}

bool IsSmallBulge(const CImageView& work, const CSingleContourPart& stretch, CFixedNumber inkShare) {
    return stretch.FirstPoint() != stretch.LastPoint() && stretch.ChordDeviationPos() == 0_fx &&
           stretch.ChordArea() < inkShare * work.BlackPixelCount(work.Frame());
}

void CutTopSerif(const CFirstLevelRun& run, CImageView& work, int steepestCut) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine ray = run.RayFromTop(512_fx);
    // Contours run clockwise, so this stretch goes from the underside of the stroke round its left
    // end and back along the top to the ray.
    const auto topStroke = Between(work.Exit(ray), work.Hit(ray));
    if (!topStroke || topStroke.ConcavityDepth(90, Bend::Left) <= Max(51_fx * run.Height(), 215_fx * pen) ||
        topStroke.ConcavityDepth(-90, Bend::Right) < 1_px)
        return;

    const auto notch = topStroke.ConcavityPixel(90, Bend::Left).Prev(pen > 2_px ? 1 : 0);
    const auto serif = Between(topStroke.ExtremePixel(110).Next(FixedRound(pen)), notch);
    if (!serif || BoxWidth(serif) >= 194_fx * run.Width() || BoxHeight(serif) >= Max(307_fx * run.Height(), 2 * pen) ||
        !IsSmallBulge(work, serif, 102_fx))
        return;

    const auto cut = CImageLine::FromPoints(serif.FirstPoint(), serif.LastPoint());
    if (AngleInSector(cut.direction, steepestCut, -21))
        Edit(work).SplitAlongLine(cut, -150, 0.0);
}

CDecision TestOnePiece(const CFirstLevelRun& run, const CImageView& work) {
    const auto contour = SoleContour(work);
    if (!contour)
        return DontKnow();
    if (contour.HasHoleLargerThan(PinholeSize(run)))
        return DontKnow();
    return GoOn;
}

CContourPixel TurnNear(const CConnectedContour& contour, int direction, CImageRect region, int heading) {
    // The extreme pixel is only an anchor: the search from it covers the whole contour, so the
    // result may lie outside the region.
    return contour.NearestPixelWithDirection(contour.ExtremePixelInRect(direction, region).Point(), heading);
}

CContourPixel UpperTurn(const CConnectedContour& contour, int heading) {
    return TurnNear(contour, -70, contour.BoundingRect().SubRect(0_fx, 133_fx, 1024_fx, 1024_fx), heading);
}

CHookedOutline DivideOutline(const CConnectedContour& contour, const CContourPixel& upperTurn,
                             const CContourPixel& lowerTurn) {
    const CImageRect box = contour.BoundingRect();
    // The two bands do not overlap: in a box 40 pixels high the upper end is sought in about the
    // first 11 rows and the lower end from row 26 on.
    const auto upperEnd = contour.ExtremePixelInRect(170, box.SubRect(0_fx, 0_fx, 1024_fx, 276_fx));
    const auto lowerEnd = contour.ExtremePixelInRect(-170, box.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx));
    const auto leftSide = Between(lowerEnd, upperEnd);
    if (!leftSide)
        return {};

    // The contour climbs on the left and descends on the right, so the facing pixels come in the
    // opposite order to the turns, and the left middle starts across the lower turn.
    const auto acrossUpperTurn = leftSide.NearestPixel(upperTurn.Point());
    const auto acrossLowerTurn = leftSide.NearestPixel(lowerTurn.Point());
    return {
        .contour = contour,
        .leftSide = leftSide,
        .rightSide = Between(upperEnd, lowerEnd),
        .rightMiddle = Between(upperTurn, lowerTurn),
        .leftMiddle = Between(acrossLowerTurn, acrossUpperTurn),
        .head = Between(acrossUpperTurn, upperTurn),
        .foot = Between(lowerTurn, acrossLowerTurn),
        .acrossLowerTurn = acrossLowerTurn,
    };
}

}  // namespace Draveth::Rules
