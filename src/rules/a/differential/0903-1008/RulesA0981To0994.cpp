#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The gap across the mouth of the right side's bay, from the stretch below its leftmost point to the one above.
/// A deep bay with a wide mouth is the second reading.
bool PushBayMouth(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                  const CSingleContourPart& rightSide) {
    const auto innermost = rightSide.ExtremePixel(180);
    const auto above = Between(upperRight, innermost);
    const auto below = Between(innermost, lowerRight);
    if (!above) {
        run.PushUndefined();
        return false;
    }
    const auto upperLip = Between(upperRight, above.ExtremePixel(90));
    if (!upperLip || !below) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber mouth = below.DistanceTo(upperLip).LengthFixed();
    if (rightSide.ConcavityDepth(180, Bend::Left) > 512_fx * run.Width() && mouth > pen + pen) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(mouth, pen);
    return false;
}

/// The slant of the hole or the other piece into which a ray down from the top comes out of the upper right's stroke,
/// when its middle lies above the middle row: its extent along one diagonal against the other.
void PushInnerSlant(CDiffRun& run, const CContourPixel& upperRight) {
    const auto exit = run.ExitFromTop(614_fx);
    if (!exit || upperRight.SameContour(exit))
        return run.PushUndefined();
    const auto piece = ContourOf(exit);
    const CPlace middle = run.Center();
    const CPlace pieceMiddle = piece.OuterRect().Center();
    if (DeltaY(middle, pieceMiddle) > 0_fx)
        run.PushRatio(piece.ExtentAlong(45) + 1_px, piece.ExtentAlong(-45) + 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// A bay in the right side and the gap across its mouth, and the slant of an inner hole. A deep bay with a wide
// mouth is the second reading.
void RuleA982(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        if (PushBayMouth(run, upperRight, lowerRight, rightSide))
            return;
    } else {
        run.PushUndefined(2);
    }
    PushInnerSlant(run, upperRight);
    run.PushPair(Weights);
}

// The number of pieces wider or taller than three tenths of the width.
void RuleA983(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, ContourDistance, OmnifontDistance});
    run.PushCount(run.CountContours(307_fx * run.Width()));
}

// The length of the left side between two rays, and the width across it from its upper to its lower half.
void RuleA984(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, ContourDistance});
    const auto upperHit = run.Hit({run.PointAt(0_fx, 460_fx), 0});
    const auto lowerHit = run.Hit({run.PointAt(0_fx, 870_fx), 0});
    const auto leftSide = Between(lowerHit, upperHit);
    if (!leftSide)
        return run.PushUndefined(2);
    run.PushRatio(Pixels(leftSide.Length()), run.Height());
    const auto lowerInner = leftSide.ExtremePixel(70);
    const auto upperInner = leftSide.ExtremePixel(-30);
    if (Pixels(leftSide.Length()) > 512_fx * run.Height() && lowerHit.Point() != lowerInner.Point() &&
        upperHit.Point() != upperInner.Point())
        run.PushRatio(Between(lowerHit, lowerInner).DistanceTo(Between(upperInner, upperHit)).LengthFixed(),
                      run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the bottom piece is low.
void RuleA985(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushFlag(ContourHeight(run.ContourAt(90)) < 307_fx * run.Height());
}

// The dents of a tall top piece that is nearly convex.
void RuleA987(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) > 716_fx * run.Height() && topPiece.HullDeviation() < 512_fx * run.Width())
        run.PushRatio(topPiece.HullDeviation(), run.Width());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// How far the left side reaches into the width.
void RuleA988(CDiffRun& run) {
    run.PushPair(Weights);
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(run.FromInkLeft(leftSide.BoundingRect().TopRight()), run.Width());
    else
        run.PushUndefined();
}

// The dents of a tall right side, and how far the character reaches below the base line, in letter heights.
void RuleA989(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(70));
    if (rightSide && BoxHeight(rightSide) > 307_fx * run.Height())
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(run.ImageRect().bottom - run.BaseRow()), run.LetterHeight());
}

// The dents of the top, and how far above the base line an upper hole ends.
void RuleA990(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto top = Between(run.Extreme(-110), run.Extreme(-15)))
        run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    if (hole && ContourWidth(hole) > 2_px)
        run.PushRatio(run.AboveBase(hole.BoundingRect().BottomLeft()), run.PenWidth());
    else
        run.PushUndefined();
}

// Outside italics, how far the lower right lies below the base line in letter heights; its inset from the right.
void RuleA991(CDiffRun& run) {
    const auto lowerRight = run.Extreme(80);
    if (!run.IsItalic())
        run.PushRatio(Pixels(CPlace(lowerRight).Y() - run.BaseRow()), run.LetterHeight());
    run.PushRatio(FromRight(run.ImageRect(), lowerRight), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// Whether there is a hole in the upper right, how far the lower right piece lies from the corner, and the inset of
// the lower left corner.
void RuleA993(CDiffRun& run) {
    run.PushPair(Weights);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole.HasContour());
    run.PushRatio(run.ContourAt(55).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(121)), run.Width());
}

namespace {

/// The sag of the upper left of the hole or the other piece into which a ray down the middle comes out of the top
/// piece.
void PushInnerSag(CDiffRun& run, const CContourPixel& top) {
    const auto exit = run.ExitFromTop(512_fx);
    if (!exit || top.SameContour(exit))
        return run.PushUndefined();
    const auto piece = ContourOf(exit);
    if (const auto upperLeft = Between(piece.ExtremePixel(135), piece.ExtremePixel(30)))
        run.PushRatio(upperLeft.ChordDeviationPos(), ContourWidth(piece) + 1_px);
    else
        run.PushUndefined();
}

/// The dents of the stretch between where two rays from the upper middle leave the ink, when it is long.
void PushUpperMiddleDents(CDiffRun& run) {
    const auto downExit = run.Exit({run.PointAt(512_fx, 256_fx), 90});
    const auto leftExit = run.Exit({run.PointAt(512_fx, 215_fx), 180});
    const auto stretch = Between(downExit, leftExit);
    if (stretch && Pixels(stretch.Length()) > run.PenWidth() + run.PenWidth())
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

}  // namespace

// The holes of the top piece, the sag of an inner hole, an upper hole and how far it lies from the upper
// left corner, the inset of the upper right corner, the level of the top's right end, whether the upper left piece
// is small, and the dents in the upper middle.
void RuleA994(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    run.PushCount(ContourOf(top).HoleCount(4_px));
    PushInnerSag(run, top);
    run.PushPair(WeightsThenDistances);

    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole.HasContour());
    if (hole && ContourHeight(hole) > 153_fx * run.Height())
        run.PushRatio(hole.DistanceToPoint(CPlace(run.Extreme(-135))), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-11)), run.Height());
    const auto upperLeftPiece = ContourOf(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 180));
    run.PushFlag(ContourHeight(upperLeftPiece) < 665_fx * run.Height() &&
                 ContourWidth(upperLeftPiece) < 440_fx * run.Width());
    PushUpperMiddleDents(run);
}

constexpr CDiffSlot Rows[] = {
    {981, DistancesThenWeights},
    {982, RuleA982, 7},
    {983, RuleA983, 5},
    {984, RuleA984, 4},
    {985, RuleA985, 5},
    {986, WeightsThenDistances},
    {987, RuleA987, 8},
    {988, RuleA988, 5},
    {989, RuleA989, 9},
    {990, RuleA990, 9},
    {991, RuleA991, CFeatureCount(9).But(Font::Italic, 8)},
    {992, DistancesThenWeights},  // the same as slot 981
    {993, RuleA993, 7},
    {994, RuleA994, 15},
};

extern constexpr CDiffTable RulesA0981To0994 = Rows;

}  // namespace Draveth::Rules
