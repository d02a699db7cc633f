#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

// The lower right against the right: how far apart they stand; the bay and hull of the stretch between rays from the
// right and from below, when it runs from the one to the other; for bold type the top right of a tall right piece.
void RuleA3431(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(70);
    const auto right = run.Extreme(10);
    run.PushRatio(DeltaX(right, lowerRight), pen);
    run.PushRatio(DeltaY(lowerRight, right), pen);
    PushStretchBetweenRays(run, 614_fx, 716_fx);
    if (run.IsBold()) {
        const auto rightTop = run.Extreme(run.RightHalf(), -80);
        const auto leftTop = run.Extreme(run.RightHalf(), -100);
        if (lowerRight.SameContour(rightTop) || lowerRight.SameContour(leftTop)) {
            run.PushUndefined(2);
        } else if (const auto piece = ContourOf(lowerRight); ContourHeight(piece) <= run.Height() * 512_fx) {
            run.PushUndefined(2);
        } else {
            const CImageRect box = piece.BoundingRect();
            const auto pieceTop = piece.ExtremePixelInRect(-80, box.RightHalf());
            const auto pieceRight = piece.ExtremePixelInRect(-10, box.TopHalf());
            run.PushRatio(DeltaX(pieceRight, pieceTop), pen);
            run.PushRatio(DeltaY(pieceRight, pieceTop), pen);
        }
    }
    run.PushPair(DistancesThenWeightsWithoutRaster);
}

// How far apart two tops of the right stand, and the height of a low right top's piece in pen widths.
void RuleA3432(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -105);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -75);
    run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) >= run.Height() * 440_fx)
        run.PushUndefined();
    else
        run.PushRatio(ContourHeight(piece), run.PenWidth());
}

// Whether two tops of the right lie on one piece; where a low, wide piece has its right top and its lower left; and
// how far the right top keeps from the right.
void RuleA3434(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const auto leftTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -105);
    run.PushFlag(rightTop.SameContour(leftTop));
    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) < run.Height() * 358_fx && ContourWidth(piece) > run.PenWidth() * 1536_fx) {
        const CImageRect box = piece.BoundingRect();
        run.PushRatio(FromTop(box, piece.ExtremePixel(-5)), run.PenWidth());
        run.PushRatio(FromLeft(box, piece.ExtremePixel(105)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkRight(rightTop), run.Width());
}

bool PushBayAndHolesOfRightTopOrSettle(CDiffRun& run, bool oneItalicHoleSettles) {
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), -60);
    const auto leftTop = run.Extreme(run.RightHalf(), -120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!rightTop || !rightTop.SameContour(leftTop)) {
        run.PushUndefined();
    } else if (const auto top = Between(leftTop, rightTop)) {
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (!rightTop || rightTop.SameContour(lowerRight)) {
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(rightTop);
        if (oneItalicHoleSettles && run.IsItalic() && piece.HoleCount(3_px) == 1) {
            run.SecondWins();
            return false;
        }
        run.PushCount(piece.HoleCount(2_px));
    }
    if (!rightTop || !rightTop.SameContour(lowerRight)) {
        run.PushUndefined();
    } else {
        const auto left = run.Extreme(180);
        const int holes = ContourOf(rightTop).HoleCount(2_px);
        if (!left.SameContour(rightTop) && holes == 2) {
            run.SecondWins();
            return false;
        }
        run.PushCount(holes);
    }
    run.PushCount(run.CountContours(3_px));
    return true;
}

// The bay under the top of the right, and the holes of the right top's piece: two holes in a piece that joins the
// lower right but not the left make the second reading win. Then the pieces, and a low right piece's hole and shape.
void RuleA3435(CDiffRun& run) {
    if (!PushBayAndHolesOfRightTopOrSettle(run, false))
        return;
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), -60);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) >= run.Height() * 512_fx) {
        run.PushUndefined(2);
    } else {
        run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(piece.BoundingRect())));
        run.PushRatio(ContourHeight(piece), Max(1_px, ContourWidth(piece)));
    }
}

// How far the lower right keeps from the right; the bay and the reach of the upper left stroke between two rays from
// the left; and the bay of a narrow left piece between its top left and its right top.
void RuleA3437(CDiffRun& run) {
    run.PushPair(OmnifontDistanceScoreEachOmnifont);
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 75);
    run.PushRatio(FromRight(run.ImageRect(), lowerRight), run.Width());
    const auto stroke = Between(run.HitFromLeft(174_fx), run.ExitFromLeft(215_fx));
    if (stroke) {
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(FromLeft(run.ImageRect(), stroke.ExtremePixel(0)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto piece = ContourOf(run.Extreme(155));
    const auto topLeft = piece.ExtremePixelInRect(50, run.Region(0_fx, 0_fx, 512_fx, 512_fx));
    const auto rightTop = piece.ExtremePixel(-35);
    const auto top = Between(rightTop, topLeft);
    if (top && ContourWidth(piece) < run.Width() * 665_fx)
        run.PushRatio(top.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3431, RuleA3431, CFeatureCount(9).But(Font::Bold, 11)},
    {3432, RuleA3432, 7},
    {3433, DistancesThenWeightsWithoutRaster},
    {3434, RuleA3434, 9},
    {3435, RuleA3435, 11},
    {3436, DistancesThenSecondRaster},
    {3437, RuleA3437, 8},
};

extern constexpr CDiffTable RulesA3431To3437 = Rows;

}  // namespace Draveth::Rules
