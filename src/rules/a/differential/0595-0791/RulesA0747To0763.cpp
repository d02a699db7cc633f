#include "rules/shared/PlainPieceDents.h"
#include "rules/shared/UpperRightPieceHoles.h"

namespace Draveth::Rules {

namespace {

/// How much lower one extreme pixel of a contour lies than another, for the contour's height.
CFixedNumber DropAcross(const CConnectedContour& contour, int from, int to) {
    return DeltaY(contour.ExtremePixel(to), contour.ExtremePixel(from)) / (ContourHeight(contour) + 1_px);
}

/// How far a wide hole in the lower part lies above the base of the character, measured at its upper right.
CFixedNumber LevelOfLowerHole(const CDiffRun& run, const CConnectedContour& piece) {
    const auto stroke = Between(run.ExitFromTop(358_fx), run.Extreme(50));
    const auto hole = piece.LargestChildContourInRect(run.Rows(153_fx, 1024_fx));
    if (!hole || !stroke || DeltaY(hole.BoundingRect().Center(), run.Center()) < 1_px ||
        ContourWidth(hole) <= 307_fx * run.Width())
        return Unmeasured;
    return run.FromInkBottom(hole.ExtremePixel(-21)) / run.Height();
}

enum class Stacking : uint8_t { Missing, Measured, Decided };

/// Two pieces behind the strokes that two rays leave, one lower than the other, between the ends of one contour: the
/// gap between them, or the first reading when they overlap by more than half the lower one's height.
Stacking PushStackedGap(CDiffRun& run, const CContourPixel& left, const CContourPixel& right,
                        const CContourPixel& upperExit, const CContourPixel& lowerExit) {
    if (!upperExit || !lowerExit || !left.SameContour(right) || left.SameContour(upperExit) ||
        right.SameContour(lowerExit) || upperExit.SameContour(lowerExit) || DeltaY(lowerExit, upperExit) <= 0_fx)
        return Stacking::Missing;
    const auto upper = ContourOf(upperExit);
    const auto lower = ContourOf(lowerExit);
    const CFixedNumber height = Min(ContourHeight(upper), ContourHeight(lower));
    const auto upperBottom = upper.ExtremePixel(90);
    const auto lowerTop = lower.ExtremePixel(-90);
    if (DeltaY(upperBottom, lowerTop) > 512_fx * height) {
        run.FirstWins();
        return Stacking::Decided;
    }
    run.PushRatio(DeltaY(lowerTop, upperBottom), ContourHeight(upper) + 1_px);
    return Stacking::Measured;
}

/// Dents between the top and the lower right, and the bay in the left side from a low band up to the top, with the
/// height of that side.
void PushLeftSideOfBowl(CDiffRun& run, const CContourPixel& top, const CContourPixel& lowerRight) {
    const CFixedNumber pen = run.PenWidth();
    run.PushNumber(DentRatio(Between(top, lowerRight), run.Width()));
    const CImageRect rect = run.ImageRect();
    const CImageRect band = CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.RightSide().PointAt(890_fx));
    const auto lowerLeft = run.Extreme(band, 170);
    if (const auto leftSide = Between(lowerLeft, top)) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), pen);
        run.PushRatio(DeltaY(lowerLeft, top), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The width of the top's left corner, and the sags of the upper left.
void RuleA747(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-60);
    run.PushRatio(DeltaX(topRight, topLeft), pen);
    run.PushNumber(SagRatio(Between(run.Extreme(170), topLeft), pen));
    run.PushNumber(SagRatio(Between(topLeft, topRight), pen));
    run.PushPair(DistancesThenWeights);
}

// Dents in the left side.
void RuleA748(CDiffRun& run) {
    run.PushNumber(DentRatio(run.Outline(90, -90), run.PenWidth()));
    run.PushPair(DistancesThenWeights);
}

// How straight the two strokes are that meet a ray from the middle of the left side; both straight is the first
// reading. Then the slants of the corners and the dents of a tall right piece.
void RuleA749(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upper = Between(run.Extreme(run.TopHalf(), 5), run.ExitFromLeft(512_fx));
    const auto lower = Between(run.Extreme(run.BottomHalf(), -175), run.HitFromLeft(512_fx));
    if (upper && lower) {
        if (upper.ChordDeviationPos() < 1_px && lower.ChordDeviationPos() < 1_px)
            return run.FirstWins();
        run.PushRatio(upper.ChordDeviationPos() + lower.ChordDeviationPos(), pen);
    } else {
        run.PushUndefined();
    }
    const auto lowerRight = run.Extreme(60);
    run.PushRatio(DeltaX(lowerRight, run.Extreme(120)), pen);
    run.PushRatio(DeltaX(run.Extreme(-60), run.Extreme(-120)), pen);
    const auto piece = ContourOf(lowerRight);
    if (run.IsTaller(piece, 819_fx))
        run.PushRatio(piece.HullDeviation(1536_fx), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The number of holes of the top piece, and the proportions.
void RuleA750(CDiffRun& run) {
    run.PushCount(run.ContourAt(-90).HoleCount(2_px));
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

// How far the lower right swells, for its height.
void RuleA751(CDiffRun& run) {
    if (const auto lowerRight = Between(run.Extreme(run.RightHalf(), -60), run.Extreme(90)))
        run.PushRatio(lowerRight.ChordDeviationNeg(), BoxHeight(lowerRight) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

std::optional<CConnectedContour> PushUpperRightPieceOrSettle(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topRight = run.Extreme(-45);
    const auto piece = ContourOf(topRight);
    run.PushCount(piece.HoleCount(2_px));
    const auto lowerLeft = run.Extreme(run.BottomHalf(), -135);
    run.PushNumber(DentRatio(Between(lowerLeft, topRight), pen));

    const CImageRect rect = run.ImageRect();
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const CImageRect band = CImageRect::FromPoints(rect.LeftSide().PointAt(102_fx), rect.RightSide().PointAt(409_fx));
    const auto upperRight = run.Extreme(band, -45);
    const auto inner = run.ExitFromTop(512_fx);
    const auto rightSide = Between(upperRight, lowerRight);
    if (inner && rightSide && !upperRight.SameContour(inner))
        run.PushRatio(rightSide.DistanceToContourOf(ContourOf(inner)).LengthFixed(), pen);
    else
        run.PushUndefined();
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        if (rightSide.MaxConcavityDepth(180) > pen) {
            run.PushRatio(rightSide.MaxConcavityDepth(-90), pen);
            run.PushNumber(OpeningRatio(rightSide, 180, pen));
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }

    if (run.IsItalic())
        run.PushNumber(DentRatio(Between(lowerRight, lowerLeft), pen));
    run.PushAgreement();
    if (run.IsNormal()) {
        if (piece.HoleCount(3_px) == 1 && piece.HullDeviation() < 512_fx * pen) {
            const int crossings = run.RayCrossings(run.RayFromTop(512_fx));
            if (crossings == 4)
                return run.FirstWins(), std::nullopt;
            run.PushCount(crossings);
        } else {
            run.PushUndefined();
        }
    }
    return piece;
}

// The holes of the upper right piece, dents at the left, the gap to a piece below the top and a bay in the upper right;
// in italics dents in the base, and whether the classifiers agree. In normal type one hole and a plain outline
// crossed four times down the middle is the first reading. Then the level of a wide lower hole.
void RuleA752(CDiffRun& run) {
    const auto piece = PushUpperRightPieceOrSettle(run);
    if (!piece)
        return;
    run.PushPair(WeightsThenDistances);
    run.PushNumber(LevelOfLowerHole(run, *piece));
}

// The gap between two pieces one over the other, found across the upper left or down the middle; they overlap in the
// first reading. Then the dents of both sides.
void RuleA753(CDiffRun& run) {
    const auto top = run.Extreme(-120);
    const auto lowerRight = run.Extreme(60);
    Stacking stacking = PushStackedGap(run, top, lowerRight, run.Exit(top, 50), run.Exit(lowerRight, -130));
    if (stacking == Stacking::Missing)
        stacking = PushStackedGap(run, top, lowerRight, run.ExitFromTop(512_fx), run.ExitFromBottom(512_fx));
    if (stacking == Stacking::Decided)
        return;
    if (stacking == Stacking::Missing)
        run.PushUndefined();
    run.PushNumber(DentRatio(Between(top, lowerRight), run.Height()));
    run.PushNumber(DentRatio(Between(lowerRight, top), run.Height()));
    run.PushPair({OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight, ContourWeight});
}

// The holes of the top piece: the height of one hole, the slants of two, the number of large ones; dents at the right,
// a bay in the left side and its height; in bold type whether there is a wide lower hole.
void RuleA754(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto piece = ContourOf(topLeft);
    const int holes = piece.HoleCount(2_px);
    const auto upperHole = run.HoleBehind(run.RayFromTop(512_fx));
    run.PushNumber(upperHole && holes == 1 ? ContourHeight(upperHole) / run.Height() : Unmeasured);
    const auto lowerHole = run.HoleBehind(run.RayFromBottom(512_fx));
    if (upperHole && lowerHole && holes == 2) {
        run.PushNumber(DropAcross(upperHole, 10, 170));
        run.PushNumber(DropAcross(lowerHole, -10, -170));
    } else {
        run.PushUndefined(2);
    }
    if (piece.HoleCount(3_px) == 1)
        run.PushCount(piece.HoleCount(512_fx * run.Height()));
    else
        run.PushUndefined();
    PushLeftSideOfBowl(run, topLeft, run.Extreme(run.RightHalf(), 45));
    run.PushPair(Weights);
    if (run.IsBold())
        run.PushFlag(HasHoleWiderThan(run.ContourAt(90), run.Region(153_fx, 665_fx, 768_fx, 1024_fx), 1_px));
    else
        run.PushUndefined();
}

// Dents in the top.
void RuleA755(CDiffRun& run) {
    run.PushNumber(DentRatio(run.Outline(-135, -30), run.Height()));
    run.PushPair(WeightsThenDistances);
}

// The slant of a hole over the base, the corners, how deep a bay in the right side is for its opening, and the level
// of the top's right end.
void RuleA756(CDiffRun& run) {
    const auto hole = run.HoleBehind(run.RayFromBottom(512_fx));
    run.PushNumber(hole ? DropAcross(hole, -30, -170) : Unmeasured);
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkBottom(run.Extreme(150)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-155)), run.Height());
    const auto rightSide = Between(run.Extreme(run.Rows(0_fx, 358_fx), -5), run.Extreme(run.Rows(665_fx, 1024_fx), 5));
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 1_px)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), Pixels(rightSide.ConcavityOpening(180, Bend::Left)));
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 307_fx), -35)), run.Height());
}

// The levels of the upper left and the lower right ends.
void RuleA757(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 358_fx), -165)), run.Height());
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(665_fx, 1024_fx), 15)), run.Height());
}

// The inset of the base's right end, and whether there is a hole in the middle.
void RuleA758(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
    run.PushFlag(HasHoleTallerThan(run.ContourAt(-90), run.Region(102_fx, 102_fx, 921_fx, 921_fx), 1_px));
}

// The dents of a large plain piece and of its two sides; in normal type, one large hole with plain sides crossed four
// times along the diagonal is the second reading. Then the inset of a small stretch at the lower left.
void RuleA759(CDiffRun& run) {
    // Never true: the diagonal ray starts on ink and ends on the paper round the frame, so its count of changes is odd,
    // never the four that settles.
    if (!PushPlainPieceDentsOrSettle(run, 440_fx))
        return;

    const auto lowLeft =
        Between(run.Extreme(run.Columns(0_fx, 563_fx), 30), run.Extreme(run.Rows(665_fx, 1024_fx), -100));
    if (lowLeft && BoxWidth(lowLeft) < 665_fx * run.Width() && BoxHeight(lowLeft) < 512_fx * run.Height())
        run.PushRatio(run.FromInkLeft(lowLeft.ExtremePixel(105)), run.Width());
    else
        run.PushUndefined();
}

// The level of the base at the right.
void RuleA760(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Columns(665_fx, 1024_fx), 77)), run.Height());
}

// Bays at the upper and the lower right, and in italics dents in the lower left.
void RuleA761(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-135);
    const auto right = run.HitFromRight(768_fx);
    const auto bottom = run.HitFromBottom(307_fx);
    run.PushNumber(ConcavityRatio(Between(topLeft, right), -45, pen));
    run.PushNumber(ConcavityRatio(Between(right, bottom), 45, pen));
    if (run.IsItalic())
        run.PushNumber(DentRatio(Between(bottom, topLeft), pen));
    run.PushPair(WeightsThenDistances);
}

// A bay in the left side, and whether the upper left piece has two holes.
void RuleA762(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = Between(run.Extreme(run.Rows(0_fx, 890_fx), 170), run.Extreme(-110));
    const bool isDeep = leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1_px;
    run.PushNumber(isDeep ? BayRatio(leftSide, 0, run.Width()) : Unmeasured);
    run.PushFlag(run.ContourAt(-130).HoleCount(1_px) == 2);
}

// Dents in the left side, and the inset of the lower right corner.
void RuleA763(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(70);
    run.PushNumber(DentRatio(Between(lowerRight, run.Extreme(-165)), run.Width(), 1_px));
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {747, RuleA747, 10},
    {748, RuleA748, 8},
    {749, RuleA749, 11},
    {750, RuleA750, 6},
    {751, RuleA751, 8},
    {752, RuleA752, CFeatureCount(15).But(Font::Normal, 16).But(Font::Italic, 16)},
    {753, RuleA753, 9},
    {754, RuleA754, 12},
    {755, RuleA755, 8},
    {756, RuleA756, 13},
    {757, RuleA757, 9},
    {758, RuleA758, 6},
    {759, RuleA759, CFeatureCount(10).But(Font::Normal, 11)},
    {760, RuleA760, 8},
    {761, RuleA761, CFeatureCount(9).But(Font::Italic, 10)},
    {762, RuleA762, 9},
    {763, RuleA763, 9},
};

extern constexpr CDiffTable RulesA0747To0763 = Rows;

}  // namespace Draveth::Rules
