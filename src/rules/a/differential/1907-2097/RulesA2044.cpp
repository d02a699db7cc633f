#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The bays of the right side that rays from the right meet, for a character in one piece. A notch deep in the top
/// beside a low upper left settles for the second reading, a level bay as wide as the top for the first: then it
/// answers true. The roman type measures one more bay.
bool SettlesOnRightBays(CDiffRun& run, CFixedNumber pen) {
    const CFixedNumber lowRayShare = run.IsBold() ? 409_fx : 307_fx;
    const CImageRect upperHalf = run.TopHalf();
    const auto upperLeft = run.Extreme(upperHalf, -170);
    const auto top = run.Extreme(upperHalf, -100);
    const auto upperRight = run.Extreme(upperHalf, -10);
    const auto middleExit = run.Exit(run.ImageRect().RightSide().PointAt(512_fx), 180);
    const auto upperLeftSide = Between(upperLeft, top);
    if (upperLeftSide)
        run.PushRatio(upperLeftSide.ConcavityDepth(10, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto middleToTop = Between(middleExit, top);
    if (!run.IsItalic() && upperLeftSide && middleToTop && upperLeftSide.ConcavityDepth(0, Bend::Left) <= 1_px &&
        middleToTop.ConcavityDepth(-90, Bend::Left) > Max(run.Height() / 20_px, 1_px) &&
        DeltaY(upperLeft, top) >= Max(512_fx * pen, 2_px)) {
        run.SecondWins();
        return true;
    }

    const CImagePoint upperStart = run.ImageRect().RightSide().PointAt(358_fx);
    const auto upperEntry = run.Hit(upperStart, 180);
    const auto upperExit = run.Exit(upperStart, 180);
    const auto upperStroke = Between(upperExit, upperEntry);
    if (!upperStroke) {
        run.PushUndefined(run.IsNormal() ? 4 : 3);
        return false;
    }
    const auto leftBay = upperStroke.ConcavityPixel(180, Bend::Left);
    const auto rightBay = upperStroke.ConcavityPixel(0, Bend::Left);
    if (!leftBay || !rightBay) {
        run.PushUndefined(run.IsNormal() ? 2 : 1);
    } else {
        run.PushRatio(Distance(leftBay, rightBay), pen);
        const auto betweenBays = Between(rightBay, leftBay);
        if (run.IsNormal()) {
            if (betweenBays && betweenBays.ConcavityDepth(180, Bend::Right) > 1_px)
                run.PushRatio(betweenBays.ConcavityDepth(180, Bend::Right) - betweenBays.ConcavityDepth(0, Bend::Right),
                              pen);
            else
                run.PushUndefined();
        }
    }
    run.PushRatio(upperStroke.ConcavityDepth(0, Bend::Left) + upperStroke.ConcavityDepth(180, Bend::Left),
                  run.Width() - 1_px);

    const CImagePoint lowStart = run.ImageRect().RightSide().PointAt(lowRayShare);
    const auto lowEntry = run.Hit(lowStart, 180);
    const auto lowExit = run.Exit(lowStart, 180);
    const auto lowStroke = Between(lowExit, lowEntry);
    if (!lowStroke) {
        run.PushUndefined();
        return false;
    }
    if (!run.IsItalic() && leftBay && rightBay &&
        Abs(upperStroke.ConcavityOpening(180, Bend::Left) - upperStroke.ConcavityOpening(0, Bend::Left)) <= 1 &&
        Abs(DeltaY(rightBay, leftBay)) <= 1_px && DeltaX(upperExit, upperLeft) <= DeltaX(upperRight, upperEntry)) {
        run.FirstWins();
        return true;
    }
    if (DeltaY(upperLeft, top) > Min(3_px, pen))
        run.PushUndefined();
    else
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right) - lowStroke.ConcavityDepth(0, Bend::Right), pen);
    return false;
}

}  // namespace

// For two pieces, the stroke that a ray meets in the taller upper one; a short piece above a taller one that starts
// below it is the first reading. For one piece, the bays of the right side. Then the bay of the left side, whose
// narrow deep notch may settle for the first reading, and the bays of the lower part's upper left.
void RuleA2044(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const bool isOnePiece = top.SameContour(bottom);
    if (isOnePiece || run.CountContours(1_px) != 2) {
        run.PushUndefined();
    } else {
        const auto upperPiece = ContourOf(top);
        const auto lowerPiece = ContourOf(bottom);
        if (Pixels(upperPiece.ContourHeight()) > 1_px &&
            Pixels(upperPiece.ContourHeight()) < 512_fx * Pixels(lowerPiece.ContourHeight())) {
            const auto lowerTop = lowerPiece.ExtremePixel(-90);
            const auto upperBottom = upperPiece.ExtremePixel(90);
            if (DeltaY(lowerTop, upperBottom) > 0_fx)
                return run.FirstWins();
        }
        if (upperPiece.ContourHeight() > lowerPiece.ContourHeight()) {
            const CImagePoint start = upperPiece.OuterRect().RightSide().PointAt(409_fx);
            const auto entry = run.Hit(start, 180);
            const auto exit = run.Exit(start, 180);
            const auto stroke = Between(exit, entry);
            if (stroke)
                run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left),
                              run.Width());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    }
    if (!isOnePiece)
        run.PushUndefined(run.IsNormal() ? 5 : 4);
    else if (SettlesOnRightBays(run, pen))
        return;

    run.PushPair(DistancesThenWeights);

    const auto middleLeft = run.Extreme(run.Region(0_fx, 440_fx, 1024_fx, 665_fx), 180);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 174_fx), 180);
    const auto leftSide = Between(middleLeft, topLeft);
    if (!run.IsItalic() && leftSide && Pixels(leftSide.ConcavityOpening(0, Bend::Left)) < 256_fx * run.Height() &&
        leftSide.ConcavityDepth(0, Bend::Left) > 512_fx * pen &&
        leftSide.ConcavityDepth(180, Bend::Right) < 522_fx * (run.Width() - 1_px)) {
        run.PushFlag(CPlace(topLeft).X() == CPlace(middleLeft).X());
        const auto notch = leftSide.ConcavityPixel(0, Bend::Left);
        // Never without the notch's pixel: the left side's bay is deeper than half a pen, so it has a deepest pixel.
        if (notch && pen > 4608_fx) {
            const auto across = run.ContourPixelNear(CPlace(notch), 0);
            if (DeltaX(across, notch) < 235_fx * pen)
                return run.FirstWins();
        }
    } else {
        run.PushUndefined();
    }

    const CImageRect lowerPart = run.Region(0_fx, 358_fx, 1024_fx, 1024_fx);
    const auto lowerTop = run.Extreme(lowerPart, -100);
    const auto lowerUpperRight = run.Extreme(lowerPart, -77);
    const auto lowerTopSide = Between(lowerTop, lowerUpperRight);
    if (run.IsBold() || !lowerTopSide ||
        Pixels(lowerTopSide.BoundingRect().top - run.ImageRect().top - 1) >= 76_fx * run.Height() ||
        Width(lowerTopSide.BoundingRect()) <= 512_fx * run.Width()) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(lowerTopSide.ConcavityDepth(180, Bend::Right) - lowerTopSide.ConcavityDepth(0, Bend::Right),
                      run.Width());
        run.PushRatio(lowerTopSide.ConcavityDepth(45, Bend::Left), run.Height());
    }
}

constexpr CDiffSlot Rows[] = {
    {2044, RuleA2044, CFeatureCount(15).But(Font::Normal, 16)},
};
extern constexpr CDiffTable RulesA2044 = Rows;

}  // namespace Draveth::Rules
