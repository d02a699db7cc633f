#include "rules/a/differential/1009-1147/PieceMeasures.h"
#include "rules/shared/UpperRightHoleAndDents.h"

namespace Draveth::Rules {

namespace {

/// The holes of the contour through the upper right when it is tall. Gives that contour.
CConnectedContour PushHolesOfTallUpperRight(CDiffRun& run, CFixedNumber holeSize) {
    const auto upperRight = run.ContourAt(-60);
    if (ContourHeight(upperRight) > run.Height() * 716_fx)
        run.PushCount(upperRight.HoleCount(holeSize));
    else
        run.PushUndefined();
    return upperRight;
}

}  // namespace

// The dents of a top left that is longer than the pen.
void RuleA1083(CDiffRun& run) {
    run.PushPair(Weights);
    const auto topLeft = Between(run.Extreme(-170), run.Extreme(-110));
    if (topLeft && Pixels(topLeft.Length()) > run.PenWidth())
        run.PushRatio(topLeft.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How far from the right the top right lies, and how far above the bottom the lower right.
void RuleA1086(CDiffRun& run) {
    run.PushPair(Weights);
    const CPlace topRight = run.Extreme(-77);
    run.PushRatio(run.FromInkRight(topRight), run.Width());
    const CPlace lowerRight = run.Extreme(15);
    run.PushRatio(run.FromInkBottom(lowerRight), run.Height());
}

// The height of the top piece among wide pieces, and the dent of the left side from the lower right.
void RuleA1088(CDiffRun& run) {
    run.PushPair({RasterDistance, OmnifontDistance});
    if (run.CountContours(run.Width() * 512_fx) > 1) {
        const auto upper = run.ContourAt(-90);
        run.PushRatio(BoxHeight(upper), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(OmnifontPairScore);
    if (const auto leftSide = Between(run.Extreme(120), run.Extreme(-120)))
        run.PushRatio(leftSide.ConcavityDepth(-65, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The tips of the left side, and whether the bottom piece has a hole in the upper right.
void RuleA1089(CDiffRun& run) {
    run.PushPair({RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    if (const auto leftSide = Between(run.Extreme(130), run.Extreme(-130)))
        run.PushCount(leftSide.ConcavityCount(180, 1_px, Bend::Right));
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(153_fx, 153_fx, 1024_fx, 512_fx));
    run.PushFlag(static_cast<bool>(hole));
}

// The holes of a tall piece at the upper right, and the strokes that a ray down the middle crosses.
void RuleA1090(CDiffRun& run) {
    PushHolesOfTallUpperRight(run, 3_px);
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(DistancesThenWeights);
}

// The holes of a tall piece at the upper right, the ink's density, and how its upper and lower holes lie.
void RuleA1092(CDiffRun& run) {
    const auto upperRight = PushHolesOfTallUpperRight(run, 3_px);
    run.PushPair(DistancesThenWeights);
    run.PushNumber(run.InkDensity());
    const auto upperHole = upperRight.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto lowerHole = upperRight.LargestChildContourInRect(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx));
    if (upperHole && lowerHole) {
        const CImageRect upperBox = upperHole.BoundingRect();
        const CImageRect lowerBox = lowerHole.BoundingRect();
        run.PushRatio(Pixels(lowerBox.top - upperBox.bottom), run.Height());
        const CPlace lowerMiddle = lowerBox.Center();
        const CPlace upperMiddle = upperBox.Center();
        run.PushRatio(Abs(DeltaX(upperMiddle, lowerMiddle)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The strokes that a ray from the left crosses at half height.
void RuleA1093(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
}

// The holes of a tall piece at the upper right, and the strokes that a ray from the right crosses.
void RuleA1094(CDiffRun& run) {
    PushHolesOfTallUpperRight(run, 2_px);
    run.PushCount(run.RayCrossings(run.RayFromRight(512_fx)));
    run.PushPair(Weights);
}

// The dents of the right side, the number of tall pieces, whether one stroke runs short round from the bottom to
// the top, where the piece left of the middle lies and whether it is a dented hole, and whether a ray from the left
// crosses four strokes.
void RuleA1096(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(0), run.Extreme(60)))
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(run.Height() * 337_fx));

    const auto upperExit = run.ExitFromTop(563_fx);
    const auto lowerExit = run.ExitFromBottom(563_fx);
    const auto round = Between(lowerExit, upperExit);
    const CImagePoint middle = run.Center();
    const CImageRect rect = run.ImageRect();
    if (round && DeltaY(lowerExit, middle) > run.Height() * 256_fx && DeltaY(middle, upperExit) > run.Height() * 256_fx)
        run.PushFlag(round.Length() < rect.Width() + rect.Height());
    else
        run.PushUndefined();
    run.PushPair(RasterFirstDistances + Weights);

    const auto inner = run.Hit(run.PointAt(614_fx, 460_fx), 180);
    if (inner) {
        const auto piece = ContourOf(inner);
        const CPlace pieceMiddle = piece.BoundingRect().Center();
        run.PushRatio(DeltaX(pieceMiddle, middle), run.Width());
        if (ContourHeight(piece) < run.Height() * 768_fx && !piece.IsOuterContour()) {
            const CFixedNumber pen = run.PenWidth();
            run.PushFlag(piece.HullDeviation(pen * 665_fx) / pen > 1536_fx);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.RayCrossings(run.RayFromLeft(512_fx)) == 8);
}

namespace {

/// A hole of the top piece near the middle, or else the hole that a ray up from above the middle meets: its height
/// and level when it is round, small and near the middle.
void PushMiddleHole(CDiffRun& run, const CImagePoint middle) {
    const auto upper = run.ContourAt(-90);
    const auto middleHole = upper.LargestChildContourInRect(run.Region(174_fx, 102_fx, 849_fx, 788_fx));
    auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 0_fx, 0_fx));
    const auto isCentred = [&](const CConnectedContour& contour) {
        const CPlace centre = contour.BoundingRect().Center();
        return Abs(DeltaX(centre, middle)) < run.Width() * 153_fx;
    };
    if (middleHole && ContourHeight(middleHole) > run.Height() * 153_fx && isCentred(middleHole) &&
        middleHole.HullDeviation(NoThreshold) < run.Width() * 307_fx) {
        hole = middleHole;
    } else if (const auto above = run.Hit(run.PointAt(512_fx, 358_fx), -90)) {
        hole = ContourOf(above);
    }
    if (hole && ContourHeight(hole) > run.Height() * 153_fx && ContourWidth(hole) < run.Width() * 583_fx &&
        isCentred(hole) && hole.HullDeviation(NoThreshold) < run.Width() * 307_fx) {
        run.PushRatio(ContourHeight(hole), run.Height());
        const CPlace centre = hole.BoundingRect().Center();
        run.PushRatio(run.FromInkTop(centre), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

/// The piece that a ray up from above the middle comes out into: whether it has a hole in its upper part, and the
/// notch in its bottom, when it is of middle size.
void PushPieceAboveMiddle(CDiffRun& run) {
    const auto exit = run.Exit(run.PointAt(512_fx, 358_fx), -90);
    if (!exit)
        return run.PushUndefined(2);
    const auto piece = ContourOf(exit);
    const auto upperHole = piece.LargestChildContourInRect(piece.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 604_fx));
    const auto bottom = Between(piece.ExtremePixel(70), piece.ExtremePixel(110));
    if (piece.IsOuterContour() && ContourHeight(piece) < run.Height() * 890_fx &&
        ContourWidth(piece) < run.Width() * 665_fx && ContourHeight(piece) > run.Height() * 440_fx && bottom) {
        run.PushFlag(upperHole && ContourHeight(upperHole) > 1_px);
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), ContourHeight(piece));
    } else {
        run.PushUndefined(2);
    }
}

/// Two holes, one that a ray from the left comes out into and one that a ray up from the bottom does: how far the
/// first reaches right and the second up, when they are small and apart.
void PushSideAndBottomHoles(CDiffRun& run, const CFixedNumber pen) {
    const auto leftExit = run.ExitFromLeft(512_fx);
    const auto bottomExit = run.ExitFromBottom(512_fx);
    if (!(leftExit && bottomExit && run.Width() / pen > 7_px))
        return run.PushUndefined(2);
    const auto leftHole = ContourOf(leftExit);
    const auto bottomHole = ContourOf(bottomExit);
    const CImageRect leftBox = leftHole.BoundingRect();
    const CImageRect bottomBox = bottomHole.BoundingRect();
    const CImageRect rect = run.ImageRect();
    const CFixedNumber leftReach = Pixels(leftBox.right - rect.left - 1);
    const CFixedNumber bottomReach = Pixels(rect.bottom - 1 - bottomBox.top);
    const auto areApart = [&] {
        const CPlace leftMiddle = leftBox.Center();
        const CPlace bottomMiddle = bottomBox.Center();
        return DeltaX(bottomMiddle, leftMiddle) > 1_px;
    };
    if (!leftHole.SameContour(bottomHole) && !leftHole.IsOuterContour() && !bottomHole.IsOuterContour() &&
        Height(leftBox) < run.Height() * 768_fx && leftReach < run.Width() * 665_fx &&
        Width(bottomBox) < run.Width() * 768_fx && bottomReach < run.Height() * 788_fx && areApart()) {
        run.PushRatio(leftReach, run.Width());
        run.PushRatio(bottomReach, run.Height());
    } else {
        run.PushUndefined(2);
    }
}

/// In bold, the hole that a ray up from the middle meets: how far its middle lies from the image's, in its height
/// and in pens, and the piece below it: how far its top left lies right of its box, and how far it stands up.
void PushBoldMiddleHole(CDiffRun& run, const CImagePoint middle, const CFixedNumber pen) {
    if (!run.IsBold())
        return run.PushUndefined(4);
    // The ray starts at the point half-way across and down, which lies a pixel past the middle where a side is odd.
    const auto hit = run.Hit(run.PointAt(512_fx, 512_fx), -90);
    if (!hit)
        return run.PushUndefined(4);
    const auto hole = ContourOf(hit);
    const CImageRect holeBox = hole.BoundingRect();
    const CImagePoint holeMiddle = holeBox.Center();
    // Never false for the hole: the ray's hit is there, so its contour is.
    if (hole && !hole.IsOuterContour() && ContourWidth(hole) < run.Width() * 215_fx && hole.ContourHeight() > 1) {
        run.PushRatio(Distance(holeMiddle, middle), Height(holeBox));
        run.PushRatio(DeltaY(middle, holeMiddle), pen);
    } else {
        run.PushUndefined(2);
    }
    // Never true: the ray's hit is there, so its contour is.
    if (!hole)
        return run.PushUndefined(2);
    const auto belowHole = run.Exit(holeMiddle, 90);
    if (!belowHole)
        return run.PushUndefined(2);
    const auto piece = ContourOf(belowHole);
    const CImageRect pieceBox = piece.BoundingRect();
    const CImageRect rect = run.ImageRect();
    if (piece.IsOuterContour() && Pixels(pieceBox.top - rect.top) > 2_px && Pixels(pieceBox.left - rect.left) > 2_px &&
        Pixels(rect.bottom - pieceBox.bottom) > 2_px && Pixels(rect.right - pieceBox.right) > 2_px)
        run.PushRatio(FromLeft(pieceBox, piece.ExtremePixel(-100)), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(belowHole), run.Height() - 1_px);
}

}  // namespace

// Whether the middle is inked; a hole in the upper right piece where its right side has no deep bay, and the dents
// of that side; a round hole near the middle; the piece above the middle; two small holes at the left and the
// bottom; in bold the hole at the middle and the piece below it.
void RuleA1097(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImagePoint middle = run.Center();
    PushUpperRightHoleAndDents(run);
    PushMiddleHole(run, middle);
    PushPieceAboveMiddle(run);
    PushSideAndBottomHoles(run, pen);
    PushBoldMiddleHole(run, middle, pen);
}

constexpr CDiffSlot Rows[] = {
    {1083, RuleA1083, 5},  {1084, Weights},  // the block of slot 540
    {1085, Weights},       {1086, RuleA1086, 6},
    {1087, Weights},  // the same as slot 1085
    {1088, RuleA1088, 5},  {1089, RuleA1089, 6},
    {1090, RuleA1090, 9},  {1091, DistancesThenWeights},
    {1092, RuleA1092, 11}, {1093, RuleA1093, 8},
    {1094, RuleA1094, 6},  {1095, WeightsThenDistances},
    {1096, RuleA1096, 13}, {1097, RuleA1097, CFeatureCount(18).But(Font::Italic, 21).But(Font::Bold, 15)},
};

extern constexpr CDiffTable RulesA1083To1097 = Rows;

}  // namespace Draveth::Rules
