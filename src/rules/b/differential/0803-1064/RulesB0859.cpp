#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The shoulder from the upper left to the top: whether a bay under it lies far from the left, how it sags and swells,
// its length and its slant; the bays that rays from both sides meet; the bay at the right of the upper part; where a
// small piece under a mark lies; and how far from the left the gap between the left side and the right one lies. A
// straight shoulder rising to the right, a wide bay at the right behind it, a mark over a small piece alone, a small
// round mark at the upper left and a top much wider than its left end over a tall piece settle the pair.
void RuleB859(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto nearCorner = run.ContourPixelNear(run.PointAt(0_fx, 0_fx), -130);
    const auto middleLeft = run.HitFromLeft(512_fx);
    const auto top = run.Extreme(-100);
    const auto leftSide = Between(middleLeft, top);
    const auto shoulderStart = leftSide ? leftSide.ExtremePixel(-175) : nearCorner;
    const auto shoulder = Between(shoulderStart, top);
    const auto shoulderEnd =
        shoulder ? shoulder.ExtremePixel(NormalizeAngle(Direction(top, shoulderStart) - 75)) : nearCorner;
    const auto underShoulder = Between(middleLeft, shoulderStart);
    const int slant = shoulder ? Direction(shoulderStart, top) : UndefinedDirection;

    // Never false for shoulderEnd: a stretch always has a pixel farthest in a direction.
    if (run.Width() > 460_fx * run.Height() && shoulder && underShoulder && shoulderEnd &&
        FromTop(rect, shoulderEnd) < 256_fx * run.Height() && underShoulder.ConcavityDepth(-87, Bend::Left) > 1_px) {
        const auto bay = underShoulder.ConcavityPixel(-87, Bend::Left);
        run.PushFlag(FromLeft(rect, bay) > 204_fx * run.Width());
    } else {
        run.PushUndefined();
    }
    if (shoulder) {
        run.PushRatio(shoulder.ChordDeviationPos(), run.Height());
        run.PushRatio(shoulder.ChordDeviationNeg(), run.Height());
        run.PushRatio(Pixels(shoulder.Length()), run.Height());
        run.PushCount(slant);
        if (shoulder.ChordDeviationPos() + shoulder.ChordDeviationNeg() < 66_fx * run.Height() &&
            Pixels(shoulder.Length()) > 358_fx * run.Height() && AngleInSector(slant, -65, -35))
            return run.SecondWins();
    } else {
        run.PushUndefined(4);
    }

    const auto lowLeft = run.HitFromLeft(768_fx);
    const auto middleRight = run.HitFromRight(512_fx);
    const auto lowRight = run.HitFromRight(788_fx);
    const auto lowerLeftSide = Between(lowLeft, middleLeft);
    const auto lowerRightSide = Between(middleRight, lowRight);
    if (lowerLeftSide && lowerRightSide) {
        run.PushRatio(lowerLeftSide.ConcavityDepth(-177, Bend::Right), 1_px);
        run.PushRatio(lowerRightSide.ConcavityDepth(-177, Bend::Left), 1_px);
    } else {
        run.PushUndefined(2);
    }

    const auto rightEntry = run.Hit(rect.RightSide().PointAt(512_fx), 177);
    const auto upperRight = Between(run.Extreme(-87), rightEntry);
    const bool isStraightShoulder =
        // Never false for the places: with a shoulder, the slant from top to its start was taken above, which fails
        // its check on a single point.
        shoulder && upperRight && CPlace(top) != CPlace(shoulderStart) &&
        shoulder.ChordDeviationPos() + shoulder.ChordDeviationNeg() < 204_fx * Distance(shoulderStart, top) &&
        Pixels(shoulder.Length()) > 307_fx * run.Height() && AngleInSector(slant, -65, -35) &&
        shoulder.ChordDeviationPos() < 2_px;
    if (isStraightShoulder && upperRight.ConcavityDepth(-177, Bend::Left) > 245_fx * run.PenWidth() &&
        Pixels(upperRight.MaxConcavityOpening(180)) > 870_fx * run.PenWidth() &&
        DeltaX(upperRight.ExtremePixel(-40), upperRight.ExtremePixel(35)) < 2_px)
        return run.SecondWins();
    if (isStraightShoulder) {
        run.PushRatio(upperRight.ConcavityDepth(177, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(upperRight.MaxConcavityOpening(180)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair({FirstOmnifontWeight, SecondOmnifontWeight, OmnifontPairScore, ContourWeight});

    const auto mark = run.ContourAt(-87);
    const CImageRect markBox = mark.BoundingRect();
    auto below = nearCorner;
    if (ContourHeight(mark) < 276_fx * run.Height() && ContourWidth(mark) <= Max(4_px, 256_fx * run.Height()) &&
        ContourHeight(mark) < 1433_fx * ContourWidth(mark) && ContourWidth(mark) < 1433_fx * ContourHeight(mark))
        below = run.Hit(CPlace(mark.ExtremePixel(91)), 91);
    if (!below) {
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(below);
        const CImageRect pieceBox = piece.BoundingRect();
        const auto besideMark = run.Hit(CImagePoint::Make(rect.right, markBox.bottom + 1), 180);
        const auto abovePiece = run.Hit(CImagePoint::Make(rect.right, pieceBox.top - 1), 180);
        const auto leftOfMark = run.Hit(CImagePoint::Make(markBox.left - 3, rect.top), 90);
        const auto pieceTop = piece.ExtremePixel(-87);
        if (256_fx * run.Height() < FromTop(rect, pieceTop) && FromTop(rect, pieceTop) < 512_fx * run.Height() &&
            (!leftOfMark || Pixels(CPlace(leftOfMark).Y() - markBox.bottom) > 1_px) && !besideMark && !abovePiece)
            return run.FirstWins();
        run.PushRatio(FromTop(rect, pieceTop), run.Height());
    }
    const auto cornerMark = run.ContourAt(-130);
    if (FromTop(rect, cornerMark.ExtremePixel(-87)) < 204_fx * run.Height() &&
        ContourHeight(cornerMark) < 307_fx * run.Height() &&
        ContourHeight(cornerMark) < 1433_fx * ContourWidth(cornerMark) &&
        ContourWidth(cornerMark) < FixedFromDouble(1.4) * ContourHeight(cornerMark) &&
        run.Hit(CPlace(cornerMark.ExtremePixel(3)), 0))
        return run.SecondWins();

    const CImagePoint gap = leftSide && upperRight ? leftSide.DistanceTo(upperRight).Midpoint() : rect.TopLeft();
    if (gap.IsDefined() && FromTop(rect, gap) > run.PenWidth())
        run.PushRatio(FromLeft(rect, gap), run.Width());
    else
        run.PushUndefined();
    if (Segment(run.Extreme(-100), run.Extreme(-75)).AbsDeltaXFixed() > FixedFromDouble(1.5) * run.PenWidth() &&
        Height(run.ContourAt(-87).BoundingRect()) > FixedFromDouble(0.43) * run.Height())
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {859, RuleB859, 15},
};
extern constexpr CDiffTable RulesB0859 = Rows;

}  // namespace Draveth::Rules
