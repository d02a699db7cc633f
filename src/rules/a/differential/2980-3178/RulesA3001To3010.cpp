#include "rules/shared/RightPieces.h"

namespace Draveth::Rules {

namespace {

/// The length of a rectangle's diagonal.
CFixedNumber Diagonal(CImageRect rect) {
    return Pixels(rect.Diagonal().Length());
}

/// How far below the single hole of a tall piece the right half's lower right lies, in pen widths, for holes longer
/// than `holeSize`. Gives that lower right.
CContourPixel PushBelowSingleHole(CDiffRun& run, CFixedNumber holeSize) {
    const auto piece = run.ContourAt(50);
    const auto hole = piece.LargestChildContourInRect(run.Region(215_fx, 0_fx, 1024_fx, 1024_fx));
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 87);
    if (ContourHeight(piece) > run.Height() * 358_fx && hole && piece.HoleCount(holeSize) == 1)
        run.PushRatio(Pixels(CPlace(lowerRight).Y() - hole.BoundingRect().bottom), run.PenWidth());
    else
        run.PushUndefined();
    return lowerRight;
}

}  // namespace

// A hole of the upper piece near the right top: how far below it begins, how far in the right top stands and whether
// its piece is small; the width in pen widths, the width of a short right top piece and three bays in the top.
void RuleA3001(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 30);
    const auto upperPiece = ContourOf(upperRight);
    const auto hole = upperPiece.LargestChildContourInRect(run.Region(358_fx, 174_fx, 1024_fx, 829_fx));
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -85);
    const bool nearTop = hole && Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()) < 3 * run.PenWidth();
    if (nearTop) {
        const CFixedNumber drop = Pixels(hole.BoundingRect().top - CPlace(rightTop).Y());
        run.PushRatio(drop, run.PenWidth());
        if (drop > run.PenWidth() * 1536_fx)
            run.PushRatio(run.FromInkRight(rightTop), run.PenWidth());
        else
            run.PushUndefined();
        run.PushFlag(Diagonal(ContourOf(rightTop).BoundingRect()) < run.Height() * 307_fx);
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(run.Width(), run.PenWidth());
    const auto rightTopPiece = ContourOf(rightTop);
    if (ContourHeight(rightTopPiece) < run.Height() * 358_fx)
        run.PushRatio(ContourWidth(rightTopPiece), run.Width());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(-120), run.Extreme(30));
    if (top)
        run.PushFlag(top.ConcavityCount(180, 2_px, Bend::Left) == 3);
    else
        run.PushUndefined();
}

// The bay of the top beside a hole at the right, and how far a middling right piece keeps from its lower right
// corner.
void RuleA3002(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto piece = run.ContourAt(-10);
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 716_fx));
    const auto top = Between(run.Extreme(-30), run.Extreme(30));
    if (hole && top)
        run.PushRatio(top.ConcavityDepth(-170, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (ContourWidth(piece) < run.Width() * 716_fx && ContourWidth(piece) > run.Width() * 153_fx)
        run.PushRatio(DistanceToBoxPoint(piece, 1024_fx, 1024_fx), ContourWidth(piece));
    else
        run.PushUndefined();
}

// Whether a ray down the right crosses six or eight edges, whether the first piece it meets is short, and how much
// of the image is ink.
void RuleA3003(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const CImageLine down = run.RayFromTop(716_fx);
    run.PushFlag(run.RayCrossings(down) == 6);
    run.PushFlag(run.RayCrossings(down) == 8);
    const auto hit = run.Hit(down);
    if (hit)
        run.PushFlag(ContourHeight(ContourOf(hit)) / run.Height() < 358_fx);
    else
        run.PushUndefined();
    run.PushNumber(run.InkDensity());
}

// The bays of the two sides of the stroke that a low ray from the left crosses, the count of pieces, and how far
// below the right top a hole of the lower right begins.
void RuleA3004(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto hit = run.HitFromLeft(665_fx);
    const auto exit = run.ExitFromLeft(665_fx);
    const auto lowerSide = Between(exit, hit);
    if (lowerSide && BoxWidth(lowerSide) < run.Width() * 440_fx)
        run.PushRatio(lowerSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto upperSide = Between(hit, exit);
    if (upperSide && BoxWidth(upperSide) < run.Width() * 665_fx)
        run.PushRatio(upperSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(358_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole) {
        const CFixedNumber below = Max(run.FromInkBottom(rightTop), 1_px);
        run.PushRatio(Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()), below);
    } else {
        run.PushUndefined();
    }
}

// How far below the ink above it a hole of the right begins and whether that ink's piece is small, and the width in
// pen widths.
void RuleA3005(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 870_fx));
    if (hole) {
        const CImageRect holeBox = hole.BoundingRect();
        const auto above = run.Hit(CImagePoint::Make(holeBox.Center().x, run.ImageRect().top), 90);
        // Never false: the ray runs down a column of the hole's box from the paper above the ink, and the ink round the
        // hole crosses every such column.
        if (above) {
            run.PushRatio(Pixels(holeBox.top - CPlace(above).Y()), run.PenWidth());
            run.PushFlag(Diagonal(ContourOf(above).BoundingRect()) < run.Height() * 481_fx);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.Width(), run.PenWidth());
}

// How far above the bottom a hole of the lower right ends.
void RuleA3006(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(Pixels(run.ImageRect().bottom - 1 - hole.BoundingRect().bottom), run.Height());
    else
        run.PushUndefined();
}

// How far the lower right lies below the single hole of a tall piece.
void RuleA3007(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    PushBelowSingleHole(run, 3_px);
}

// How far the lower right lies below the single hole of a tall piece, the spread of a small right top piece, and how
// low the bay of the right side lies.
void RuleA3008(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto lowerRight = PushBelowSingleHole(run, 2_px);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto topPiece = ContourOf(rightTop);
    if (ContourHeight(topPiece) < run.Height() * 665_fx && ContourWidth(topPiece) < run.Height() * 665_fx) {
        const auto pieceBottom = topPiece.ExtremePixel(70);
        const auto pieceTop = topPiece.ExtremePixel(-70);
        run.PushRatio(DeltaX(pieceTop, pieceBottom), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto rightSide = Between(rightTop, lowerRight);
    if (rightSide && rightSide.ConcavityPixel(150, Bend::Left)) {
        const auto bay = rightSide.ConcavityPixel(150, Bend::Left);
        const CFixedNumber height = Max(BoxHeight(rightSide), 1_px);
        run.PushRatio(Pixels(CPlace(bay).Y() - rightSide.BoundingRect().top), height);
    } else {
        run.PushUndefined();
    }
}

/// How high the right part's upper right lies against the left top, which settles the pair for pieces apart at the
/// right; the hull of a lower right piece, and the count of pieces between two pair scores. True when the pair is
/// settled.
bool SettlesOrPushesLowerPieceHull(CDiffRun& run) {
    CRightPieces found;
    if (SettleByRightPieces(run, found))
        return true;
    if (!found.leftmost.SameContour(found.lowerRight) && !found.leftTop.SameContour(found.upperRight) &&
        found.pieces == 2) {
        const auto lowerTop = Between(found.lowerPiece.ExtremePixel(-150), found.lowerPiece.ExtremePixel(-30));
        if (lowerTop)
            run.PushRatio(lowerTop.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore});
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
    return false;
}

// How high the right part's upper right lies against the left top, which settles the pair for pieces apart at the
// right; the hull of a lower right piece, and a hole under the right top, which far below it is the second reading
// and close under it the first; then the bay between the right top and the top.
void RuleA3009(CDiffRun& run) {
    if (SettlesOrPushesLowerPieceHull(run))
        return;

    const auto rightTop = run.Extreme(run.Region(747_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto lowerPiece = ContourOf(lowerRight);
    const CFixedNumber penShare = run.PenWidth() / (run.Height() - 1_px);
    const CFixedNumber margin = penShare * 1740_fx;
    const auto hole = lowerPiece.LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx - margin));
    if (hole && ContourWidth(hole) > 1_px && run.RayCrossings({hole.BoundingRect().Center(), 90}) > 2) {
        const CFixedNumber drop = Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()) / run.PenWidth();
        run.PushNumber(drop);
        if (drop > 1536_fx)
            return run.SecondWins();
        run.PushNumber(drop);
        if (drop < 716_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }

    const auto upperSide = Between(rightTop, run.Extreme(-5));
    if (upperSide && upperSide.ConcavityDepth(180, Bend::Left) < run.Width() * 256_fx)
        run.PushRatio(upperSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Nothing for a tiny image. A deep and wide bay in the right side is the first reading; otherwise its depth, and the
// slant of the piece that a ray from the upper right comes out on.
void RuleA3010(CDiffRun& run) {
    if (run.Height() < 8_px && run.Width() < 8_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const CImageRect upperRight =
        CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), rect.RightSide().PointAt(768_fx));
    const auto sideTop = run.Extreme(upperRight, -30);
    const auto sideBottom = run.Extreme(run.BottomHalf(), 30);
    const auto corner = run.Extreme(upperRight, -135);
    const auto rightSide = Between(sideTop, sideBottom);
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) > 3 * run.PenWidth() &&
            Pixels(rightSide.MaxConcavityOpening(180)) > run.PenWidth())
            return run.FirstWins();
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    if (corner) {
        const auto exit = run.Exit(corner, 60);
        // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
        if (exit && !exit.SameContour(corner)) {
            const auto beyond = ContourOf(exit);
            run.PushDirection(beyond.ExtremePixel(120), beyond.ExtremePixel(20));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3001, RuleA3001, 11}, {3002, RuleA3002, 7}, {3003, RuleA3003, 9}, {3004, RuleA3004, 9},  {3005, RuleA3005, 8},
    {3006, RuleA3006, 6},  {3007, RuleA3007, 6}, {3008, RuleA3008, 8}, {3009, RuleA3009, 12}, {3010, RuleA3010, 6},
};

extern constexpr CDiffTable RulesA3001To3010 = Rows;

}  // namespace Draveth::Rules
