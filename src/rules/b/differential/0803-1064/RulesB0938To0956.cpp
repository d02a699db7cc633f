#include "rules/kit/DiffRun.h"
#include "rules/shared/RightSideBays.h"
#include "rules/shared/TopBay.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

// The bay from below in the top between the upper corners of the halves, how far the left stroke crossed at the
// middle ends short of the lower right of the left half, and how far the first ink from the right lies short of the
// upper right, in pens.
void RuleB938(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    run.PushNumber(BayRatio(Between(upperLeft, upperRight), 90, pen));

    const CImageLine leftRay = run.RayFromLeft(512_fx);
    const auto leftHit = run.Hit(leftRay);
    const auto leftExit = run.Exit(leftRay);
    const auto lowInLeftHalf = run.Extreme(run.LeftHalf(), 60);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (leftHit && leftExit && CPlace(leftExit).X() < CPlace(run.Center()).X())
        run.PushRatio(DeltaX(lowInLeftHalf, leftExit), pen);
    else
        run.PushUndefined();

    const auto rightHit = run.HitFromRight(512_fx);
    const auto rightOfTop = run.Extreme(run.TopHalf(), 0);
    if (rightHit)
        run.PushRatio(DeltaX(rightOfTop, rightHit), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the upper left corner lies below and right of the left of the top half, in a unit.
void PushUpperLeftCorner(CDiffRun& run, CFixedNumber unit) {
    const auto cornerTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(leftOfTop, cornerTop), unit);
    run.PushRatio(DeltaX(cornerTop, leftOfTop), unit);
}

// The upper left corner, in widths.
void RuleB940(CDiffRun& run) {
    PushUpperLeftCorner(run, run.Width());
    run.PushPair(WeightsThenDistances);
}

// The upper left corner, in pens.
void RuleB942(CDiffRun& run) {
    PushUpperLeftCorner(run, run.PenWidth());
    run.PushPair(Weights);
}

// Across, in pens: the top of the bottom half against its lower left, the right of the top half's bottom against the
// bottom half's lower right, and the upper left corner against the left of the top half, and that corner's drop.
void RuleB944(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
    const auto bottomTop = run.Extreme(run.BottomHalf(), -100);
    const auto topBottomRight = run.Extreme(run.TopHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto cornerTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(bottomTop, lowerLeft), pen);
    run.PushRatio(DeltaX(lowerRight, topBottomRight), pen);
    run.PushRatio(DeltaX(cornerTop, leftOfTop), pen);
    run.PushRatio(DeltaY(leftOfTop, cornerTop), pen);
    run.PushPair(Weights);
}

// Only what the classifiers say, and nothing in italics.
void RuleB945(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    run.PushPair(Weights);
}

// The bay from below in the top, its width and depth in pens; the width of the bottom half; the width and the reach
// to the upper left of a deep bay from above at the lower right; the classifiers with each reading's contour weight;
// and how much of the box is ink.
void RuleB946(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    PushTopBayOpeningAndDepth(run);

    const CImageRect lowerHalf = run.Region(0_fx, 512_fx, 1024_fx, 1024_fx);
    const auto left = run.Extreme(lowerHalf, 170);
    const auto right = run.Extreme(lowerHalf, 10);
    run.PushRatio(Distance(right, left), pen);

    const CImageRect upperRightCorner = run.Region(716_fx, 0_fx, 1024_fx, 440_fx);
    const auto lowRight = Between(run.Extreme(upperRightCorner, 87), run.Extreme(85));
    if (lowRight && lowRight.ConcavityDepth(-90, Bend::Left) >= 3072_fx) {
        run.PushRatio(Pixels(lowRight.MaxConcavityOpening(-90)), pen);
        run.PushRatio(lowRight.DistanceToPoint(CPlace(run.Extreme(-150))), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, FirstContourWeight, SecondContourWeight,
                  OmnifontDistance, RasterDistance, ContourDistance});
    run.PushNumber(run.InkDensity());
}

// Whether the upper corners and the bottom are three pieces, and the pieces longer than three pixels.
void RuleB947(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto lowest = run.Extreme(90);
    run.PushFlag(!upperRight.SameContour(upperLeft) && !upperRight.SameContour(lowest) &&
                 !upperLeft.SameContour(lowest));
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// How much lower the top of the left half lies than that of the right half, in pens.
void RuleB948(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The strokes that a ray from the left crosses high up, the aspect ratio, and the slant of the left side between two
// rays from the left.
void RuleB950(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(337_fx)));
    run.PushRatio(run.Height(), run.Width());
    const auto highHit = run.HitFromLeft(256_fx);
    const auto lowHit = run.HitFromLeft(675_fx);
    if (highHit && lowHit && CPlace(highHit).X() < CPlace(run.Center()).X() && CPlace(highHit) != CPlace(lowHit))
        run.PushCount(Direction(highHit, lowHit));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Only settles the pair: a tall left piece and a tall lower right one apart from a short upper right one are the
// second reading.
void RuleB951(CDiffRun& run) {
    const auto left = run.Extreme(180);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!left.SameContour(upperRight) && !left.SameContour(lowerRight) && !upperRight.SameContour(lowerRight)) {
        const auto leftPiece = ContourOf(left);
        const auto upperPiece = ContourOf(upperRight);
        const auto lowerPiece = ContourOf(lowerRight);
        if (ContourHeight(leftPiece) > run.Height() * 512_fx && ContourHeight(lowerPiece) > run.Height() * 512_fx &&
            ContourHeight(upperPiece) < run.Height() * 512_fx)
            return run.SecondWins();
    }
    run.PushPair(Weights);
}

// Two low pieces of like length apart from the bottom, three pieces in all, are the second reading. Otherwise for a
// single piece the dents of a thin top, in pens, and the pieces longer than two pixels.
void RuleB952(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (AreLowTwinsBesideThird(run, upperLeft, upperRight, lowest, leftPiece, rightPiece, 1_px))
        return run.SecondWins();

    if (upperRight.SameContour(lowest) && lowest.SameContour(upperLeft)) {
        const auto top = Between(upperLeft, upperRight);
        if (top && BoxHeight(top) < run.PenWidth())
            run.PushNumber(DentRatio(top, run.PenWidth()));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(DistancesThenWeights);
}

// The width of the top against that of the bottom, and for a tall right piece whether its largest hole or the bay
// from below in the top is deep, at least a pen of two to four pixels.
void RuleB953(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushRatio(DeltaX(upperRight, upperLeft) + 1_px, DeltaX(lowerRight, lowerLeft) + 1_px);

    const auto top = Between(upperLeft, upperRight);
    const auto rightPiece = ContourOf(upperRight);
    if (ContourHeight(rightPiece) > run.Height() * 614_fx && top) {
        const CFixedNumber least = Min(Max(2048_fx, run.PenWidth()), 4096_fx);
        const auto hole = rightPiece.LargestChildContourInRect(rightPiece.BoundingRect());
        run.PushFlag((hole && ContourHeight(hole) >= least) || top.ConcavityDepth(90, Bend::Left) >= least);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Where the right of the top half lies against the upper right, in pens; how far above the middle the tips to the
// left and to the right of the right side lie, in heights; its bays each way in pens and, but in italics, the widths
// of its bays.
void RuleB955(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightOfTop = run.Extreme(run.TopHalf(), -10);
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    run.PushRatio(DeltaY(rightOfTop, upperRight), pen);
    run.PushRatio(DeltaX(rightOfTop, upperRight), pen);
    const int middleRow = CPlace(run.Center()).Y();

    const auto inner = Between(lowerRight, upperRight);
    const auto innerTip = inner ? inner.ConcavityPixel(180, Bend::Right) : CContourPixel{};
    if (inner && innerTip)
        run.PushRatio(Pixels(middleRow - CPlace(innerTip).Y()), run.Height());
    else
        run.PushUndefined();

    PushRightSideTipAndBays(run, Between(upperRight, lowerRight));
    run.PushPair(Weights);
}

namespace {

/// The stretches round the top of a character with a stem, cut by two rays from the left low down.
struct CStemStretches {
    CSingleContourPart leftOfTop;   ///< from the upper ray's hit to the top
    CSingleContourPart rightOfTop;  ///< from the top to where the upper ray comes out
    CSingleContourPart lowLeft;     ///< from the lower ray's hit to the top
    CSingleContourPart lowRight;    ///< from the top to where the lower ray comes out
    CSingleContourPart under;       ///< from where the lower ray comes out round to its hit
    CSingleContourPart across;      ///< from the lower ray's hit to where it comes out
};

}  // namespace

// The pen and how low the ends of the top lie, in widths, and how far they lie from the middle, in heights. Where
// the stretches round the top are there: how far the stem widens at the foot each way, in pens, and the dents of
// the lower right, which with the stem's bays may settle the pair; then how far the ends of the top reach beyond the
// stem, their difference of level and the foot's tips each way.
void RuleB956(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto rightEnd = run.Extreme(run.TopHalf(), -5);
    const auto leftEnd = run.Extreme(run.TopHalf(), -175);
    const auto bottom = run.Extreme(90);
    const CImageLine upperRay = run.RayFromLeft(675_fx);
    const CImageLine lowerRay = run.RayFromLeft(768_fx);
    const auto upperHit = run.Hit(upperRay);
    const auto upperExit = run.Exit(upperRay);
    const auto lowerHit = run.Hit(lowerRay);
    const auto lowerExit = run.Exit(lowerRay);
    const CStemStretches stem = {Between(upperHit, top),  Between(top, upperExit),      Between(lowerHit, top),
                                 Between(top, lowerExit), Between(lowerExit, lowerHit), Between(lowerHit, lowerExit)};

    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CFixedNumber innerHeight = run.Height() - 1_px;
    const int middleRow = CPlace(run.Center()).Y();
    run.PushRatio(pen, innerWidth);
    run.PushRatio(DeltaY(rightEnd, top), innerWidth);
    run.PushRatio(DeltaY(leftEnd, top), innerWidth);
    run.PushRatio(Pixels(middleRow - CPlace(rightEnd).Y()), innerHeight);
    run.PushRatio(Pixels(middleRow - CPlace(leftEnd).Y()), innerHeight);

    // Never true for the stretch across: it runs between the same two pixels as stem.under, the other way round.
    if (!stem.leftOfTop || !stem.rightOfTop || !stem.lowLeft || !stem.lowRight || !stem.under || !stem.across) {
        run.PushUndefined(7);
        return run.PushPair(WeightsThenDistances);
    }

    int stemLeft = CPlace(upperHit).X();
    int stemRight = CPlace(upperExit).X();
    if (!run.IsBold()) {
        const CFixedNumber share = run.IsItalic() ? 409_fx : 614_fx;
        const CImageLine leftTangent = stem.lowLeft.VerticalTangent(share);
        if (leftTangent.IsDefined())
            stemLeft = leftTangent.origin.x;
        const CImageLine rightTangent = stem.lowRight.VerticalTangent(share);
        if (rightTangent.IsDefined())
            stemRight = rightTangent.origin.x;
    }
    const auto leftBay = stem.leftOfTop.ConcavityPixel(180, Bend::Right);
    const auto rightBay = stem.rightOfTop.ConcavityPixel(0, Bend::Right);
    const CFixedNumber leftBayDepth = stem.leftOfTop.ConcavityDepth(180, Bend::Right);
    const CFixedNumber rightBayDepth = stem.rightOfTop.ConcavityDepth(0, Bend::Right);
    const auto footRight = stem.under.ExtremePixel(10);
    const int leftWidening = stemLeft - CPlace(stem.leftOfTop.ExtremePixel(180)).X();
    const int rightWidening = CPlace(stem.rightOfTop.ExtremePixel(0)).X() - stemRight;
    const int footLeftWidening = stemLeft - CPlace(stem.under.ExtremePixel(180)).X();
    const int footRightWidening = CPlace(stem.under.ExtremePixel(0)).X() - stemRight;

    run.PushRatio(Pixels(footRightWidening - footLeftWidening), pen);
    run.PushRatio(Pixels(footLeftWidening), pen);
    const auto footToBottom = Between(footRight, bottom);
    if (footToBottom && footRightWidening > 1)
        run.PushNumber(DentRatio(footToBottom, pen));
    else
        run.PushUndefined();

    const bool bothBays = leftBay && rightBay;
    const auto levels = [&] { return Abs(DeltaY(leftEnd, rightEnd)); };
    const auto acrossBays = [&](int direction) { return stem.across.ConcavityCount(direction, 0_fx, Bend::Right); };
    if (leftWidening <= 0 && rightWidening <= 0)
        return run.SecondWins();
    if (!leftBay && !rightBay)
        return run.SecondWins();
    if (bothBays && leftWidening == 1 && rightWidening == 1 && levels() > Max(4096_fx, 2 * pen) &&
        acrossBays(180) > 1 && acrossBays(0) > 1)
        return run.SecondWins();
    if (bothBays && leftBayDepth == 1024_fx && rightBayDepth == 1024_fx && levels() > Max(2048_fx, pen) &&
        stem.under.ConcavityDepth(0, Bend::Right) <= 1024_fx && stem.across.ConcavityDepth(90, Bend::Left) == 0_fx)
        return run.SecondWins();
    if (bothBays && leftBayDepth == 1024_fx && rightBayDepth == 1024_fx &&
        CPlace(leftEnd).Y() != CPlace(rightEnd).Y() && (acrossBays(180) > 1 || acrossBays(0) > 1) &&
        stem.under.ConcavityDepth(0, Bend::Right) <= 1024_fx && stem.across.ConcavityDepth(90, Bend::Left) == 0_fx)
        return run.SecondWins();
    const int leftReach = stemLeft - CPlace(leftEnd).X();
    const int rightReach = CPlace(rightEnd).X() - stemRight;
    if (leftReach >= 5 && rightReach >= 5)
        return run.FirstWins();

    run.PushRatio(Pixels(leftReach), innerWidth);
    run.PushRatio(Pixels(rightReach), innerWidth);
    if (bothBays)
        run.PushRatio(levels(), pen);
    else
        run.PushUndefined();
    run.PushRatio(stem.under.ConcavityDepth(0, Bend::Right) - stem.under.ConcavityDepth(180, Bend::Right), innerWidth);

    const int acrossRightTips = stem.across.ConcavityCount(0, 819_fx, Bend::Right);
    const int acrossLeftTips = stem.across.ConcavityCount(180, 819_fx, Bend::Right);
    const int underLeftTips = stem.under.ConcavityCount(180, 819_fx, Bend::Right);
    const int underRightTips = stem.under.ConcavityCount(0, 819_fx, Bend::Right);
    const CFixedNumber footTip = stem.under.ConcavityDepth(0, Bend::Right);
    if (leftBayDepth == 1024_fx && rightBayDepth == 1024_fx &&
        Abs(DeltaY(stem.rightOfTop.ExtremePixel(-5), stem.leftOfTop.ExtremePixel(-175))) > 2_px &&
        stem.rightOfTop.ConcavityOpening(0, Bend::Right) + stem.leftOfTop.ConcavityOpening(180, Bend::Right) <= 3 &&
        stem.rightOfTop.ConcavityCount(0, 819_fx, Bend::Right) +
                stem.leftOfTop.ConcavityCount(180, 819_fx, Bend::Right) >=
            4 &&
        stem.across.ConcavityDepth(90, Bend::Left) == 0_fx &&
        (footTip == 0_fx || (footTip == 1024_fx && DeltaY(bottom, footRight) >= 1_px)))
        return run.SecondWins();
    if (bothBays && acrossRightTips + acrossLeftTips == 2 && underLeftTips == 0 && underRightTips == 1 &&
        Abs(DeltaY(rightBay, leftBay)) <= 1_px && DeltaY(rightEnd, top) > 0_fx && DeltaY(leftEnd, top) > 0_fx &&
        CPlace(footRight).Y() == CPlace(bottom).Y())
        return run.FirstWins();
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {938, RuleB938, 7},      {939, {OmnifontPairScore, RasterWeight, RasterDistance}},  // module B's 64
    {940, RuleB940, 9},      {941, RuleB940, 9},
    {942, RuleB942, 6},      {943, {RasterDistance, ContourDistance}},
    {944, RuleB944, 8},      {945, RuleB945, CFeatureCount(4).But(Font::Italic, 0), Sight::Blind},
    {946, RuleB946, 14},     {947, RuleB947, 6},
    {948, RuleB948, 5},      {949, Weights},
    {950, RuleB950, 7},      {951, RuleB951, 4, Sight::Blind},
    {952, RuleB952, 9},      {953, RuleB953, 6},
    {954, OmnifontDistance}, {955, RuleB955, CFeatureCount(12).But(Font::Italic, 10)},
    {956, RuleB956, 19},
};

extern constexpr CDiffTable RulesB0938To0956 = Rows;

}  // namespace Draveth::Rules
