/*
 * Judges a stem, a bowl and the outline's corners for a stem on either side, turning the side into
 * a direction or a signed column distance so that one set of limits serves both. The bowl is
 * measured against the stem's ink, so the stem has to be found first. IsBowlBesideStem tests
 * neither stroke for being found; RuleA335 turns missing ones away before calling it.
 */
#include "rules/a/first_level/0314-0335/StemAndBowl.h"

namespace Draveth::Rules {

namespace {

/// The direction of the bowl's side, away from the stem.
int TowardsBowl(StemSide side) {
    return side == StemSide::Left ? 0 : 180;
}

/// The direction of the stem's side, away from the bowl.
int TowardsStem(StemSide side) {
    return side == StemSide::Left ? 180 : 0;
}

/// How far a column lies beyond another towards the bowl.
int BeyondTowardsBowl(int column, int other, StemSide side) {
    // Positive on the bowl's side of the other column: for a right stem, columns 10 and 30 give
    // 20.
    return side == StemSide::Left ? column - other : other - column;
}

}  // namespace

bool IsStem(const CFirstLevelRun& run, const CImageStick& stem, StemSide side) {
    if (!stem)
        return false;
    if (Pixels(TruncateDouble(stem.Length())) < 819_fx * Height(run.Frame()))
        return false;
    const CImageView ink = InkOf(stem);
    if (Width(ink.Frame()) / run.RasterWidth() > 583_fx)
        return false;
    if (ink.CountContours(2_px) > 2)
        return false;
    const CPlace innerEdge = ink.Extreme(TowardsBowl(side));
    const CImageRect box = run.ImageRect();
    const int middle = (box.left + box.right) / 2;
    // An edge short of the middle gives a negative share and passes.
    if (Pixels(BeyondTowardsBowl(innerEdge.X(), middle, side)) / Width(box) > 153_fx)
        return false;
    // For a left stem this is the outer flank, for a right stem the one facing the bowl.
    const auto leftFlank = Between(ink.Extreme(140), ink.Extreme(-140));
    if (!leftFlank)
        return true;
    const CFixedNumber thickness = FixedFromDouble(stem.Width());
    // The limit is about seven tenths of the stick's width, not all of it.
    return !(leftFlank.ConcavityDepth(0, Bend::Left) / thickness > 727_fx);
}

bool IsBowlBesideStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& bowl, StemSide side) {
    const CImageView stemInk = InkOf(stem);
    const CImageView bowlInk = InkOf(bowl);
    const int bowlOuter = CPlace(bowlInk.Extreme(TowardsBowl(side))).X();
    const int stemInner = CPlace(stemInk.Extreme(TowardsBowl(side))).X();
    if (BeyondTowardsBowl(bowlOuter, stemInner, side) <= 0)
        return false;
    const CFixedNumber heightShare = Height(bowlInk.Frame()) / Height(stemInk.Frame());
    if (heightShare < 430_fx || heightShare > 942_fx)
        return false;
    const int bowlInner = CPlace(bowlInk.Extreme(TowardsStem(side))).X();
    const int stemEdge = CPlace(stemInk.Extreme(TowardsBowl(side))).X();
    const CFixedNumber width = Width(run.ImageRect());
    // Overlapping strokes give a negative gap, which passes.
    if (Pixels(BeyondTowardsBowl(bowlInner, stemEdge, side)) / width <= 122_fx)
        return true;
    // At a width of 10 a single column is already 102/1024 and two are 204/1024, so here the gap
    // no longer decides.
    return width <= 10_px;
}

std::optional<CContourPixel> RoundedCornerBelowBowl(const CMultipleContourParts& outlines, const CImageRect& box,
                                                    StemSide side) {
    const CFixedNumber width = Width(box);
    const CImagePoint squareCorner = side == StemSide::Left ? box.TopLeft() : box.TopRight();
    const CContourPixel nearSquare = outlines.NearestPixel(squareCorner);
    if (Distance(nearSquare, squareCorner) / width > 286_fx)
        return std::nullopt;

    const CImagePoint roundCorner = side == StemSide::Left ? box.BottomRight() : box.BottomLeft();
    const CContourPixel nearRound = outlines.NearestPixel(roundCorner);
    const CFixedNumber roundGap = Distance(nearRound, roundCorner) / width;
    // Nearer than a tenth of the width counts as square: at a width of 40, gaps from about 4 to
    // 20.8 pixels pass.
    if (roundGap < 102_fx || roundGap > 532_fx)
        return std::nullopt;
    return nearRound;
}

}  // namespace Draveth::Rules
