#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleB197;

namespace {

/// The number of holes of the piece at an extreme pixel, and the number of tall pieces.
void PushHolesAndPieces(CDiffRun& run, const CContourPixel& pixel) {
    run.PushCount(ContourOf(pixel).HoleCount(3_px));
    run.PushCount(run.CountContours(716_fx * run.Height()));
}

/// How far the base's right end lies below the rightmost place of the lower half, and how far left of it, in widths.
void PushLowerRightCorner(CDiffRun& run, const CContourPixel& baseEnd, const CContourPixel& rightmost) {
    const CFixedNumber width = run.Width() - 1_px;
    run.PushRatio(DeltaY(baseEnd, rightmost), width);
    run.PushRatio(DeltaX(rightmost, baseEnd), width);
}

/// Whether a large single hole is deep and open to the right: the first reading. Otherwise the tip in its right edge.
bool PushRightEdgeOfHole(CDiffRun& run, const CConnectedContour& hole) {
    if (!hole || !run.IsTaller(hole, 512_fx)) {
        run.PushUndefined();
        return false;
    }
    const auto rightEdge = Between(hole.ExtremePixel(-95), hole.ExtremePixel(95));
    // Never empty: a hole taller than half the glyph has its top and bottom at two pixels of its contour.
    if (!rightEdge) {
        run.PushUndefined();
        return false;
    }
    run.PushRatio(rightEdge.ConcavityDepth(0, Bend::Right), run.PenWidth());
    if (rightEdge.ConcavityDepth(0, Bend::Right) == 0_fx && ContourWidth(hole) > 2_px) {
        run.FirstWins();
        return true;
    }
    return false;
}

/// How an upper hole narrows towards its lower right, and the wall between it and a lower hole.
void PushTwoHoles(CDiffRun& run, const CConnectedContour& piece) {
    const auto upper = piece.LargestChildContourInRect(run.Rows(0_fx, 716_fx));
    const auto lower = piece.LargestChildContourInRect(run.Rows(256_fx, 1024_fx));
    if (!upper || !lower || piece.HoleCount(2_px) != 2)
        return run.PushUndefined(2);
    run.PushRatio(DeltaY(upper.ExtremePixel(95), upper.ExtremePixel(25)), ContourWidth(upper));
    run.PushRatio(DeltaY(upper.ExtremePixel(90), lower.ExtremePixel(-90)), run.PenWidth());
}

}  // namespace

DiffRule RuleA750;

// The corners at the right.
void RuleA764(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(run.RightHalf(), -70);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), pen);
    run.PushRatio(DeltaX(topRight, top), pen);
    const auto bottom = run.Extreme(run.RightHalf(), 70);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(bottom, bottomRight), pen);
    run.PushRatio(DeltaX(bottomRight, bottom), pen);
    run.PushPair(DistancesThenWeights);
}

// How round the lower left corner is, where a lower hole reaches left and up, and a bay in the right side.
void RuleA765(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerLeft = Between(run.Extreme(55), run.Extreme(run.Rows(440_fx, 1024_fx), -110));
    run.PushNumber(lowerLeft ? DistanceToBoxPoint(lowerLeft, 0_fx, 1024_fx) / run.Width() : Unmeasured);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(102_fx, 358_fx, 1024_fx, 1024_fx));
    if (hole && ContourWidth(hole) > 2_px && ContourHeight(hole) > 2_px) {
        run.PushRatio(FromLeft(hole.BoundingRect(), hole.ExtremePixel(-110)), ContourWidth(hole));
        run.PushRatio(FromTop(hole.BoundingRect(), hole.ExtremePixel(165)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushNumber(BayRatio(run.Outline(-50, 30), 180, run.Width()));
}

// Whether the middle is crossed by four strokes.
void RuleA766(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushFlag(run.RayCrossings(run.RayFromTop(512_fx)) == 8);
}

// The holes of the upper left piece, and the number of tall pieces.
void RuleA768(CDiffRun& run) {
    PushHolesAndPieces(run, run.Extreme(-135));
    run.PushPair(WeightsThenDistances);
}

// Dents in the top.
void RuleA769(CDiffRun& run) {
    run.PushNumber(DentRatio(Between(run.Extreme(-135), run.Extreme(run.TopHalf(), 30)), run.PenWidth()));
    run.PushPair(WeightsThenDistances);
}

// The holes of the upper left piece, the number of tall pieces, and how the left side swells.
void RuleA770(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    PushHolesAndPieces(run, topLeft);
    run.PushNumber(BulgeRatio(Between(run.Extreme(120), topLeft), run.Width()));
    run.PushPair(WeightsThenDistances);
}

// The lower right and upper left corners.
void RuleA771(CDiffRun& run) {
    PushLowerRightCorner(run, run.Extreme(run.RightHalf(), 80), run.Extreme(run.BottomHalf(), 10));
    const CFixedNumber width = run.Width() - 1_px;
    const auto top = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(topLeft, top), width);
    run.PushRatio(DeltaX(top, topLeft), width);
    run.PushPair(Weights);
}

// A tall body without holes and a small mark beside it are the second reading. Otherwise the height of the lower left
// against the lower right, and that corner.
void RuleA772(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto topRight = run.Extreme(-80);
    if (!lowerLeft.SameContour(topRight) && run.CountContours(1_px) == 2) {
        const auto body = ContourOf(lowerLeft);
        if (run.IsTaller(body, 614_fx) && run.IsLower(ContourOf(topRight), 307_fx) && body.HoleCountAll() == 0)
            return run.SecondWins();
    }
    const auto corner = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(lowerLeft, corner), run.Width() - 1_px);
    PushLowerRightCorner(run, corner, run.Extreme(run.BottomHalf(), 10));
    run.PushPair(Weights);
}

// Whether there is a hole in the middle.
void RuleA773(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushFlag(HasHoleTallerThan(run.ContourAt(-90), run.Region(102_fx, 215_fx, 921_fx, 788_fx), 1_px));
}

// What module B's 197 measures: in a tall piece with one hole, the dents of the hole and of both sides. Then how far
// left a lower hole reaches.
void RuleA774(CDiffRun& run) {
    RuleB197(run);
    const CFixedNumber pen = run.PenWidth();
    if (const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(440_fx, 1024_fx)))
        run.PushRatio(DeltaX(hole.ExtremePixel(-100), hole.BoundingRect().Center()), pen);
    else
        run.PushUndefined();
}

// A bay in the left side, and outside italics the holes of a single tall piece.
void RuleA775(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.IsNormal() ? run.Extreme(run.BottomHalf(), -120) : run.HitFromLeft(716_fx);
    run.PushNumber(ConcavityRatio(Between(lowerLeft, top), 180, run.Width() - 1_px));
    if (!run.IsItalic()) {
        if (run.CountContours(307_fx * run.Height()) == 1)
            run.PushCount(ContourOf(top).HoleCount(2_px));
        else
            run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// A tall hole open to the right, dents at the upper right, two holes, and how close the ink comes to the corners.
void RuleA777(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(WeightsThenDistances);
    const auto piece = run.ContourAt(-90);
    if (PushRightEdgeOfHole(run, piece.LargestChildContourInRect(run.ImageRect())))
        return;
    run.PushNumber(DentRatio(Between(run.Extreme(run.RightHalf(), -135), run.Extreme(30)), pen));
    PushTwoHoles(run, piece);
    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 358_fx), 150), run.Extreme(-75));
    run.PushNumber(upperLeft ? DistanceToBoxPoint(upperLeft, 0_fx, 0_fx) / pen : Unmeasured);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(piece.DistanceToPoint(rect.BottomRight()), pen);
    run.PushRatio(piece.DistanceToPoint(rect.TopRight()), pen);
    run.PushRatio(piece.DistanceToPoint(rect.BottomLeft()), pen);
}

// Dents in the right side, whether the upper left piece has two holes, and whether its single hole holds an island.
void RuleA778(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(DentRatio(Between(run.Extreme(30), run.Extreme(-130)), run.PenWidth()));
    const auto piece = run.ContourAt(-130);
    run.PushFlag(piece.HoleCountAll() == 2);
    if (piece.HoleCountAll() != 1)
        return run.PushUndefined();
    if (const auto hole = piece.LargestChildContourInRect(piece.BoundingRect()))
        run.PushFlag(hole.HoleCountAll() == 1);
    else
        run.PushUndefined();
}

// The insets of the base's right end and of the top's left end, and the level of the lower right.
void RuleA779(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
    run.PushRatio(DeltaX(run.Extreme(-77), run.Extreme(-100)), run.Width());
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(337_fx, 1024_fx), 5)), run.Height());
}

// A bay in the right side.
void RuleA780(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushNumber(BayRatio(run.Outline(-70, 70), 180, run.Width()));
}

constexpr CDiffSlot Rows[] = {
    {764, RuleA764, 11},
    {765, RuleA765, 8},
    {766, RuleA766, 5},
    {767, RuleA750, 6},
    {768, RuleA768, 9},
    {769, RuleA769, 8},
    {770, RuleA770, 10},
    {771, RuleA771, 8},
    {772, RuleA772, 7},
    {773, RuleA773, 5},
    {774, RuleA774, 8},
    {775, RuleA775, CFeatureCount(9).But(Font::Italic, 8)},
    {776, OwnRasterThenDistances},
    {777, RuleA777, 15},
    {778, RuleA778, 10},
    {779, RuleA779, 10},
    {780, RuleA780, 8},
    {781, DistancesThenWeights},
};

extern constexpr CDiffTable RulesA0764To0781 = Rows;

}  // namespace Draveth::Rules
