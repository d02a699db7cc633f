#include <algorithm>
#include <cstdlib>

#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

namespace {

/// For a top piece that joins the two upper corners but not the bottom: its bays from below less those from above,
/// how high its left end lies against the middle of its box, and its bays from below, all in pens; else undefined.
void PushTopPieceBays(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                      const CContourPixel& bottom) {
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto left = topPiece.ExtremePixel(175);
        const auto right = topPiece.ExtremePixel(5);
        const auto lower = Between(right, left);
        const auto upper = Between(left, right);
        const CImagePoint middle = topPiece.OuterRect().Center();
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (lower && upper)
            run.PushRatio(lower.MaxConcavityDepth(-90) - upper.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
        run.PushRatio(DeltaY(middle, left), run.PenWidth());
        if (lower)
            run.PushRatio(lower.MaxConcavityDepth(-90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
}

}  // namespace

// Two pieces of like width above a third are the first reading; the bays of a top piece.
void RuleA2401(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && run.CountContours(2_px) == 3) {
        const int leftWidth = ContourOf(upperLeft).ContourWidth();
        const int rightWidth = ContourOf(upperRight).ContourWidth();
        if (std::abs(leftWidth - rightWidth) < std::min(leftWidth, rightWidth))
            return run.FirstWins();
    }
    PushTopPieceBays(run, upperLeft, upperRight, bottom);
    run.PushPair(Weights);
}

// Three pieces are the first reading; the bays of a top piece, and the pieces longer than two pixels.
void RuleA2403(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(2_px) == 3)
        return run.FirstWins();
    PushTopPieceBays(run, upperLeft, upperRight, bottom);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// Outside italic, two low pieces over a tall left one are the first reading; the bay of the top across its width,
// where one piece with a flat top is the second reading; the strokes a ray from the left crosses low down.
void RuleA2405(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowLeft = run.Extreme(run.LeftHalf(), 120);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    const auto lowPiece = ContourOf(lowLeft);
    if (!run.IsItalic() && !upperLeft.SameContour(upperRight) && !upperLeft.SameContour(lowLeft) &&
        run.IsLower(leftPiece, 307_fx) && run.IsLower(rightPiece, 307_fx) && run.IsTaller(lowPiece, 614_fx))
        return run.FirstWins();

    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    if (upperLeft.SameContour(upperRight) && upperLeft.SameContour(lowLeft) && run.CountContours(2_px) > 1 && top &&
        top.MaxConcavityDepth(90) == 0_fx)
        return run.SecondWins();
    run.PushCount(run.RayCrossings(run.RayFromLeft(614_fx)));
    run.PushPair(DistancesThenWeights);
}

// Three pieces are the first reading; for a low top piece, the slope and bay of its top in pens; the pieces longer
// than two pixels; for a low upper piece met at the upper right, its slant and left end; where the top right lies,
// and whether the top is narrow.
void RuleA2406(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(2_px) == 3)
        return run.FirstWins();

    if (!bottom.SameContour(upperLeft) && upperRight.SameContour(upperLeft) &&
        run.IsLower(ContourOf(upperLeft), 337_fx)) {
        run.PushRatio(DeltaY(upperRight, upperLeft), run.PenWidth());
        const auto top = Between(upperLeft, upperRight);
        if (top)
            run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);

    const auto upperPiece = run.ContourAt(-100);
    const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -77);
    if (run.IsLower(upperPiece, 358_fx) && ContourHeight(upperPiece) > 1_px && upperPiece.ContainsPixel(rightTop)) {
        const CPlace pieceLeft = upperPiece.ExtremePixel(-110);
        const CPlace pieceRight = upperPiece.ExtremePixel(-77);
        run.PushRatio(DeltaX(pieceRight, pieceLeft), ContourHeight(upperPiece));
        run.PushRatio(FromLeft(upperPiece.BoundingRect(), upperPiece.ExtremePixel(110)), ContourHeight(upperPiece));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    const CPlace topLeft = run.Extreme(-100);
    const CPlace topRight = run.Extreme(-77);
    run.PushFlag(DeltaX(topRight, topLeft) / run.PenWidth() < 1126_fx);
}

// Three pieces with the right one reaching no lower than the left are the first reading; for a low top piece, its
// slope and bay; for a low upper piece holding the upper right, its breadth, left end and bay; a long flat upper piece
// no thicker than the pen is the second reading.
void RuleA2407(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(2_px) == 3) {
        const CPlace rightTop = upperRight;
        if (FromBottom(ContourOf(upperLeft).BoundingRect(), rightTop) >= 0_fx)
            return run.FirstWins();
    }
    run.PushCount(run.CountContours(2_px));

    if (!bottom.SameContour(upperLeft) && upperRight.SameContour(upperLeft) &&
        run.IsLower(ContourOf(upperLeft), 337_fx)) {
        if (DeltaX(upperRight, upperLeft) > 0_fx)
            run.PushRatio(DeltaY(upperLeft, upperRight), DeltaX(upperRight, upperLeft));
        else
            run.PushUndefined();
        const auto top = Between(upperLeft, upperRight);
        if (top)
            run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);

    const auto upperPiece = run.ContourAt(-95);
    if (BoxHeight(upperPiece) < run.Height() * 307_fx && upperPiece.ContainsPixel(run.Extreme(-80))) {
        const auto right = upperPiece.ExtremePixel(10);
        const auto lowRight = upperPiece.ExtremePixel(80);
        run.PushRatio(DeltaX(right, lowRight), run.PenWidth());
        run.PushRatio(FromLeft(upperPiece.BoundingRect(), upperPiece.ExtremePixel(-110)), run.Width());
        const auto underside = Between(right, upperPiece.ExtremePixel(150));
        if (underside)
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    const CPlace topLeft = run.Extreme(-100);
    const CPlace topRight = run.Extreme(-77);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    const auto rightTopPiece = run.ContourAt(-77);
    if (run.IsLower(upperPiece, 307_fx) && run.IsLower(rightTopPiece, 307_fx))
        run.PushFlag(rightTopPiece.SameContour(upperPiece));
    else
        run.PushUndefined();

    if (ContourHeight(upperPiece) <= run.PenWidth() &&
        ContourWidth(upperPiece) > 5 * Max(ContourHeight(upperPiece), 1_px) &&
        ContourWidth(upperPiece) > (run.Width() - 1_px) * 788_fx)
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {2401, RuleA2401, 7},  {2402, CPairBlock{RasterDistance, ContourDistance, OmnifontPairScore}},
    {2403, RuleA2403, 11}, {2404, DistancesThenWeights},
    {2405, RuleA2405, 9},  {2406, RuleA2406, 11},
    {2407, RuleA2407, 12},
};
extern constexpr CDiffTable RulesA2401To2407 = Rows;

}  // namespace Draveth::Rules
