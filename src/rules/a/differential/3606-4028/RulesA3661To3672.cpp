#include "rules/kit/DiffRun.h"
#include "rules/library/Cuts.h"
#include "rules/shared/TopPiece.h"

namespace Draveth::Rules {

namespace {

/// A piece more than two and a half times as tall as wide is the first reading, one more than three times as wide as
/// tall the second. True when it has settled the pair.
bool SettleByAspect(CDiffRun& run, const CConnectedContour& piece) {
    if (ContourHeight(piece) > 2560_fx * ContourWidth(piece)) {
        run.FirstWins();
        return true;
    }
    if (ContourWidth(piece) > 3 * ContourHeight(piece)) {
        run.SecondWins();
        return true;
    }
    return false;
}

}  // namespace

// How wide the top is; for a top piece apart from the bottom, settled by its aspect, its deeper dents in its width,
// its aspect and the dents of its upper left side.
void RuleA3661(CDiffRun& run) {
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-70);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width() - 1_px);
    const auto bottom = run.Extreme(90);
    if (topLeft.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(topLeft);
        if (SettleByAspect(run, piece))
            return;
        run.PushRatio(piece.HullDeviation(819_fx), ContourWidth(piece));
        if (DiagonalOf(piece.BoundingRect()) > 2048_fx) {
            run.PushRatio(ContourHeight(piece), ContourWidth(piece));
            if (const auto upperLeft = Between(piece.ExtremePixel(135), piece.ExtremePixel(-45)))
                run.PushRatio(upperLeft.HullDeviation(Bend::Right, NoThreshold), BoxWidth(upperLeft) + 1_px);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece apart from the bottom, settled by its aspect, its dents; and the bay from above across the top.
void RuleA3662(CDiffRun& run) {
    const auto topLeft = run.Extreme(-110);
    const auto bottom = run.Extreme(90);
    if (topLeft.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(topLeft);
        if (SettleByAspect(run, piece))
            return;
        run.PushRatio(piece.HullDeviation(NoThreshold), ContourWidth(piece) + 1_px);
    }
    if (const auto top = Between(topLeft, run.Extreme(-70)))
        run.PushRatio(top.MaxConcavityDepth(90), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How tall the top piece is, and the concavity from the left of the right side in the upper part.
void RuleA3663(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(ContourHeight(run.ContourAt(-90)), run.Height());
    if (const auto rightSide = Between(run.Extreme(-75), run.Extreme(run.Rows(0_fx, 716_fx), 50)))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
}

// Whether the upper piece has a hole near the top; the bays of the right side of the upper part from the right and the
// left, and without a hole how far apart the bottoms of its bays from the left and from above lie, one row being the
// first reading.
void RuleA3664(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = ContourOf(run.Extreme(run.Rows(0_fx, 276_fx), 70))
                          .LargestChildContourInRect(run.Region(256_fx, 0_fx, 1024_fx, 440_fx));
    run.PushFlag(static_cast<bool>(hole));
    const auto rightSide = Between(run.Extreme(run.Rows(0_fx, 174_fx), -17), run.Extreme(run.Rows(0_fx, 563_fx), 43));
    if (!rightSide)
        return run.PushUndefined(3);
    run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    const auto leftBayBottom = rightSide.ConcavityPixel(175, Bend::Left);
    const auto upperBayBottom = rightSide.ConcavityPixel(-5, Bend::Right);
    if (leftBayBottom && upperBayBottom && !hole && rightSide.ConcavityDepth(-5, Bend::Right) > 1024_fx) {
        run.PushRatio(DeltaY(upperBayBottom, leftBayBottom), run.Width());
        if (upperBayBottom.Y() - leftBayBottom.Y() == 1)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// How many holes a tall bottom piece has.
void RuleA3665(CDiffRun& run) {
    const CConnectedContour bottomPiece = run.ContourAt(90);
    if (ContourHeight(bottomPiece) > 614_fx * run.Height())
        run.PushCount(bottomPiece.HoleCount(2048_fx));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// For a top piece apart from the bottom, settled by its aspect: its deeper dents in its height, its aspect, and how far
// its upper and lower sides sink from their chords.
void RuleA3666(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(4);
    } else {
        const CConnectedContour piece = ContourOf(top);
        if (SettleByAspect(run, piece))
            return;
        run.PushRatio(piece.HullDeviation(819_fx), ContourHeight(piece));
        if (DiagonalOf(piece.OuterRect()) > 3072_fx) {
            run.PushRatio(ContourHeight(piece), ContourWidth(piece));
            const CImageRect leftHalf = piece.BoundingRect().LeftHalf();
            const CImageRect rightHalf = piece.BoundingRect().RightHalf();
            const auto upperRight = piece.ExtremePixelInRect(-45, rightHalf);
            const auto lowerLeft = piece.ExtremePixelInRect(135, leftHalf);
            const auto lowerRight = piece.ExtremePixelInRect(45, rightHalf);
            const auto upperLeft = piece.ExtremePixelInRect(-135, leftHalf);
            if (const auto upperSide = Between(upperLeft, upperRight))
                run.PushRatio(upperSide.ChordDeviationPos(), ContourHeight(piece));
            else
                run.PushUndefined();
            if (const auto lowerSide = Between(lowerRight, lowerLeft))
                run.PushRatio(lowerSide.ChordDeviationPos(), ContourHeight(piece));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(3);
        }
    }
    run.PushPair(CPairBlock{OmnifontPairScore, RasterDistance, ContourDistance} + Weights);
}

// The dents of the left side.
void RuleA3667(CDiffRun& run) {
    if (const auto leftSide = Between(run.Extreme(135), run.Extreme(-145)))
        run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay from below across the top, how far the top sinks from its chord, whether it is narrow, and how far the
// upper left lies inside the ink's left.
void RuleA3668(CDiffRun& run) {
    run.PushPair(
        {OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, RasterDistance, OmnifontDistance});
    if (const auto top = Between(run.Extreme(-120), run.Extreme(-77))) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(top.ChordDeviationPos(), Pixels(top.Length()));
        run.PushFlag(BoxWidth(top) < 1331_fx * run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-110)), run.Width());
}

// A small piece at the right half's upper right apart from the bottom is the first reading. For one piece, the dents
// of the right side from that upper right down to where a middle ray from the right meets it.
void RuleA3669(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    if (!upperRight.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(upperRight);
        if (2048_fx < ContourHeight(piece) && ContourHeight(piece) < 409_fx * run.Height())
            return run.FirstWins();
    }
    if (upperRight.SameContour(bottom)) {
        if (const auto rightSide = Between(upperRight, run.HitFromRight(512_fx)))
            run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesPairDistanceThenWeights);
}

// How many pieces there are; how far below the bottom piece's top its bay from below lies; how far the bay from the
// left of the right side lies from the left side and how many bays each side has; whether a low top piece is thin.
void RuleA3670(CDiffRun& run) {
    run.PushPair(DistancesPairDistanceThenWeights);
    run.PushCount(run.CountContours(3072_fx));
    const CConnectedContour bottomPiece = run.ContourAt(70);
    const auto lowerLeft = Between(bottomPiece.ExtremePixel(175), bottomPiece.ExtremePixel(-155));
    const auto bayBottom = ContourHeight(bottomPiece) < 890_fx * run.Height() && lowerLeft
                               ? lowerLeft.ConcavityPixel(-85, Bend::Left)
                               : CContourPixel();
    if (ContourHeight(bottomPiece) < 890_fx * run.Height() && lowerLeft && bayBottom)
        run.PushRatio(FromTop(bottomPiece.BoundingRect(), bayBottom), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 512_fx), 55));
    const auto leftSide = Between(run.Extreme(run.Rows(0_fx, 512_fx), 175), run.Extreme(-100));
    const auto rightBay = rightSide && leftSide ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (rightSide && leftSide && rightBay) {
        run.PushRatio(leftSide.DistanceToPoint(rightBay.Point()), run.PenWidth());
        run.PushCount(rightSide.ConcavityCount(165, 1024_fx, Bend::Left));
        run.PushCount(leftSide.ConcavityCount(15, 1024_fx, Bend::Left));
    } else {
        run.PushUndefined(3);
    }
    const CConnectedContour topPiece = run.ContourAt(-90);
    const CImageSegment chord = topPiece.ContourDiameter();
    if (ContourHeight(topPiece) < 440_fx * run.Height() && chord.IsDefined() && chord.LengthFixed() > 3072_fx) {
        const int across = NormalizeAngle(chord.Direction() + 90);
        run.PushFlag(topPiece.ExtentAlong(across) < 1177_fx * run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

/// For a bottom piece apart from the top, its shallow bays from below on its upper side and from above on its lower
/// side, in pens.
void PushBottomPieceShallowBays(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(bottom);
        const auto upperSide = Between(piece.ExtremePixel(-135), piece.ExtremePixel(-45));
        const auto lowerSide = Between(piece.ExtremePixel(45), piece.ExtremePixel(135));
        const CFixedNumber upperDepth = upperSide ? upperSide.ConcavityDepth(90, Bend::Left) : CFixedNumber();
        if (upperSide && upperDepth < 1536_fx * run.PenWidth())
            run.PushRatio(upperDepth, run.PenWidth());
        else
            run.PushUndefined();
        const CFixedNumber lowerDepth = lowerSide ? lowerSide.ConcavityDepth(-90, Bend::Left) : CFixedNumber();
        if (lowerSide && lowerDepth < 1536_fx * run.PenWidth())
            run.PushRatio(lowerDepth, run.PenWidth());
        else
            run.PushUndefined();
    }
}

// For a bottom piece apart from the top, its shallow bays from below on its upper side and from above on its lower
// side; and how far the stroke that a rising ray from the lower middle meets lies from the bottom piece's lower right.
void RuleA3671(CDiffRun& run) {
    PushBottomPieceShallowBays(run);
    run.PushPair(DistancesPairDistanceThenWeights);
    const CConnectedContour bottomPiece = run.ContourAt(70);
    const auto strokeIn = run.Hit(run.PointAt(460_fx, 665_fx), 43);
    const auto stroke = strokeIn ? Between(strokeIn.Prev(3), strokeIn.Next(3)) : CSingleContourPart();
    if (strokeIn && stroke)
        run.PushRatio(stroke.DistanceToPoint(bottomPiece.ExtremePixel(50).Point()), run.PenWidth());
    else
        run.PushUndefined();
}

// For a low narrow top piece, the bays of the stroke that a low ray from the left crosses; for a wide stroke there
// under a lower top piece, its bay from the left; how far the upper part's lower right lies from the right part's;
// and on the image with a tall top piece's bay cut through to its left side, the angle at the upper left corner of
// the lower left piece.
void RuleA3672(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour topPiece = run.ContourAt(-90);
    const auto strokeIn = run.HitFromLeft(665_fx);
    const auto strokeOut = run.ExitFromLeft(665_fx);
    const auto stroke = Between(strokeIn, strokeOut);
    if (ContourHeight(topPiece) < 378_fx * run.Height() && ContourWidth(topPiece) < 665_fx * run.Width() && stroke &&
        Pixels(stroke.BoundingRect().top - (run.ImageRect().top + 1)) > run.PenWidth() &&
        Pixels(stroke.BoundingRect().right - (run.ImageRect().left + 1)) < 665_fx * run.Width()) {
        if (stroke.ConcavityDepth(-90, Bend::Left) < 1024_fx && stroke.ConcavityDepth(180, Bend::Right) < 2048_fx)
            run.PushRatio(DeltaX(stroke.ExtremePixel(-110), strokeIn), run.Width());
        else
            run.PushUndefined();
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushRatio(stroke.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    if (ContourHeight(topPiece) < 337_fx * run.Height() && strokeIn) {
        const CConnectedContour strokePiece = ContourOf(strokeIn);
        const auto upperSide = Between(strokeIn, strokePiece.ExtremePixel(-70));
        if (upperSide && BoxWidth(upperSide) > 563_fx * run.Width() &&
            upperSide.ConcavityDepth(90, Bend::Left) < 215_fx * run.Height() &&
            ContourHeight(strokePiece) < 788_fx * run.Height() && ContourWidth(strokePiece) > 890_fx * run.Width())
            run.PushRatio(upperSide.ConcavityDepth(180, Bend::Right), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (!run.IsItalic()) {
        const auto upperLowerRight = run.Extreme(run.Rows(0_fx, 665_fx), 70);
        const auto rightLowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 70);
        run.PushRatio(DeltaX(upperLowerRight, rightLowerRight), run.Width());
    }
    CImageView cut = run.WorkCopy();
    const CImageRect topBox = topPiece.BoundingRect();
    const auto rightSide = Between(topPiece.ExtremePixel(-70),
                                   topPiece.ExtremePixelInRect(70, topBox.SubRect(0_fx, 0_fx, 1024_fx, 512_fx)));
    const auto leftSide = Between(topPiece.ExtremePixel(150), topPiece.ExtremePixel(-110));
    if (ContourHeight(topPiece) > 716_fx * run.Height() && rightSide && leftSide &&
        rightSide.ConcavityDepth(90, Bend::Left) < 174_fx * run.Height()) {
        const auto bayBottom = rightSide.ConcavityPixel(-175, Bend::Left);
        const auto across = bayBottom ? leftSide.PixelTowards(bayBottom.Point(), 180) : CContourPixel();
        if (bayBottom && across)
            cut = DeriveImageAlongSegment(run, cut, Segment(bayBottom, across), 1536_fx);
    }
    const CConnectedContour lowerLeftPiece = ContourOf(cut.Extreme(165));
    const CImageRect lowerLeftBox = lowerLeftPiece.BoundingRect();
    const auto leftPoint = lowerLeftPiece.PixelTowards(lowerLeftBox.PointAtFraction(-1024_fx, 358_fx), 0);
    const auto topPoint = lowerLeftPiece.NearestPixel(lowerLeftBox.PointAtFraction(378_fx, 0_fx));
    const auto corner = lowerLeftPiece.NearestPixel(lowerLeftBox.PointAtFraction(0_fx, 0_fx));
    if (corner.Point() == leftPoint.Point() || corner.Point() == topPoint.Point() ||
        !(563_fx * run.Height() < ContourHeight(lowerLeftPiece) &&
          ContourHeight(lowerLeftPiece) < 890_fx * run.Height())) {
        run.PushUndefined();
    } else {
        const int angle =
            AngleDifference(Segment(corner, topPoint).Direction(), Segment(corner, leftPoint).Direction());
        if (85 <= angle && angle <= 105)
            run.PushCount(1);
        else if (30 <= angle && angle < 85)
            run.PushCount(2);
        else
            run.PushCount(0);
    }
}

constexpr CDiffSlot Rows[] = {
    {3661, RuleA3661, 11}, {3662, RuleA3662, 9},  {3663, RuleA3663, 7},
    {3664, RuleA3664, 11}, {3665, RuleA3665, 5},  {3666, RuleA3666, 11},
    {3667, RuleA3667, 5},  {3668, RuleA3668, 10}, {3669, RuleA3669, 8},
    {3670, RuleA3670, 13}, {3671, RuleA3671, 10}, {3672, RuleA3672, CFeatureCount(13).But(Font::Italic, 12)},
};

extern constexpr CDiffTable RulesA3661To3672 = Rows;

}  // namespace Draveth::Rules
