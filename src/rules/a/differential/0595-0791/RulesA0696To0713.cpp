#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The share of black pixels in a rectangle.
CFixedNumber Density(const CDiffRun& run, CImageRect rect) {
    return IntDivideToFixed(run.BlackPixelCount(rect), rect.Area());
}

/// The two pieces at the lower and upper left, and the stretch from the one to the other, if they are one.
struct CLeftPieces {
    CContourPixel top;
    CContourPixel bottom;
    CConnectedContour upper;
    CConnectedContour lower;
    CSingleContourPart leftSide;
    bool areApart;
    // The upper piece's size in the line's strokes.
    CFixedNumber height;
    CFixedNumber width;
};

/// Whether the upper left piece stands wholly above another at the lower left that is at least half its size, in a
/// character not much shorter than the line.
bool IsOverLargePiece(const CDiffRun& run, const CLeftPieces& pieces) {
    const auto diagonal = [](const CConnectedContour& piece) { return Pixels(piece.OuterRect().Diagonal().Length()); };
    return pieces.areApart && diagonal(pieces.lower) >= 512_fx * diagonal(pieces.upper) &&
           DeltaY(pieces.lower.ExtremePixel(-90), pieces.upper.ExtremePixel(90)) >= 0_fx &&
           ContourHeight(pieces.lower) > 1_px && run.LetterHeight() < 4608_fx * run.Height();
}

/// Whether the bottom lies more than a share of the height below the base line.
bool DescendsBeyond(const CDiffRun& run, CFixedNumber share) {
    return -run.AboveBase(run.Extreme(90)) / run.Height() > share;
}

/// Settles tiny and narrow upper pieces, counted in the line's strokes. True when the rule has decided.
bool DecideBySize(CDiffRun& run, const CLeftPieces& pieces) {
    const CFixedNumber tall = run.IsNormal() ? 12_px : Min(512_fx * run.LetterHeight(), 12_px);
    const CFixedNumber height = pieces.height;
    const CFixedNumber width = pieces.width;
    if (height <= 2_px) {
        run.SecondWins();
        return true;
    }
    if ((height >= 1536_fx * width && height >= tall && DescendsBeyond(run, 307_fx)) ||
        (height > 2 * width && DescendsBeyond(run, 102_fx))) {
        run.FirstWins();
        return true;
    }
    if (height < 3_px)
        return false;
    if (width == 1_px) {
        run.FirstWins();
        return true;
    }
    if (height == 3_px && (width == 2_px || width == 3_px)) {
        const CFixedNumber density = run.InkDensity();
        if (density <= 512_fx) {
            run.FirstWins();
            return true;
        }
        if (density > 716_fx) {
            run.SecondWins();
            return true;
        }
    }
    return false;
}

/// Settles by the upper piece's diameter: a long upright one is the first reading, a round one with a plain left side
/// the second. True when the rule has decided.
bool DecideByDiameter(CDiffRun& run, const CLeftPieces& pieces) {
    const CImageSegment diameter = pieces.upper.ContourDiameter();
    const CFixedNumber length = diameter.LengthFixed();
    // Never true: the size check let through only a piece over two rows tall, whose top and bottom corners are apart.
    if (length <= 0_fx)
        return false;
    const CFixedNumber across = pieces.upper.ExtentAlong(NormalizeAngle(diameter.Direction() + 90)) + 1_px;
    if (diameter.AbsDeltaYFixed() > diameter.AbsDeltaXFixed() && run.PenWidth() > 1_px &&
        (length + 1_px > 2 * across || (pieces.height > 12_px && length + 1_px > 1740_fx * across))) {
        run.FirstWins();
        return true;
    }

    const CFixedNumber height = pieces.height;
    const CFixedNumber width = pieces.width;
    const CFixedNumber thickness = across - 1_px;
    const auto& side = pieces.leftSide;
    if (width > 921_fx * height && (thickness >= 921_fx * length || (thickness >= 819_fx * length && width > height)) &&
        side && side.ChordDeviationPos() / run.LineScale() <= 1_px &&
        (!run.IsPrinter() || side.HullDeviation(Bend::Right) / run.LineScale() <= 1536_fx) &&
        side.HullDeviation(Bend::Right) < 102_fx * run.Width()) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The upper piece's dents and proportions, and how the left side bends. True when the rule has decided.
bool PushUpperPiece(CDiffRun& run, const CLeftPieces& pieces) {
    if (DecideBySize(run, pieces))
        return true;
    run.PushRatio(pieces.upper.HullDeviation(), run.Height());
    if (DecideByDiameter(run, pieces))
        return true;
    run.PushRatio(ContourHeight(pieces.upper) + 1_px, ContourWidth(pieces.upper) + 1_px);
    if (!run.IsBold())
        run.PushRatio(run.Height() - 1_px, run.LetterHeight());

    const auto& side = pieces.leftSide;
    if (!side) {
        run.PushUndefined(run.IsItalic() ? 2 : 3);
        return false;
    }
    const CFixedNumber sideHeight = BoxHeight(side) + 1_px;
    run.PushRatio(side.HullDeviation(Bend::Right), sideHeight);
    if (!run.IsItalic())
        run.PushRatio(side.ChordDeviationPos(), sideHeight);
    const auto tip = side.ConcavityPixel(180, Bend::Right);
    run.PushNumber(tip ? DeltaY(run.Center(), tip) / sideHeight : Unmeasured);
    return false;
}

/// Whether the top left corner is inked, the lower right ends high and far to the left, and the character descends
/// below the base line.
bool IsInkedCornerOverHighFoot(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber height = run.Height() - 1_px;
    return run.IsBlackAt(CImagePoint::Make(rect.left + 1, rect.top + 1)) &&
           run.FromInkBottom(run.Extreme(21)) / height > 716_fx &&
           run.FromInkRight(run.Extreme(50)) / (run.Width() - 1_px) > 665_fx && run.Descent() > 215_fx * height;
}

/// Whether a tall single piece reaches farthest left in its upper half, with a plain left side above that place and a
/// dented one below it.
bool HasHighLeftEnd(const CDiffRun& run) {
    const auto leftEnd = run.Extreme(run.Rows(0_fx, 768_fx), 170);
    const auto bottomLeft = run.Extreme(130);
    const CFixedNumber height = run.Height() - 1_px;
    if (run.FromInkBottom(leftEnd) < 512_fx * height ||
        run.FromInkRight(run.Extreme(65)) < 307_fx * (run.Width() - 1_px) || run.Height() <= 1239_fx * run.Width() ||
        run.CountContours(1_px) != 1 || run.ImageRect().Width() < 5)
        return false;
    const auto upper = Between(leftEnd, bottomLeft);
    const auto lower = Between(bottomLeft, leftEnd);
    // Never false, `lower`: it joins the same two pixels as the upper stretch the other way round.
    return upper && lower && upper.HullDeviation(Bend::Right, 102_fx) == 0_fx &&
           lower.HullDeviation(Bend::Right, 307_fx) > 0_fx;
}

/// In normal type: the direction of the top piece's diameter, the proportions and the slants of the corners. Two
/// shapes of a tall character are the first reading; a wide one with a high left end the second. True
/// when the rule has decided.
bool PushNormalShape(CDiffRun& run) {
    const CFixedNumber height = run.Height() - 1_px;
    const CFixedNumber width = run.Width() - 1_px;
    const CImageSegment diameter = run.ContourAt(-90).ContourDiameter();
    const int direction = diameter.OrientAlong(90).Direction();
    if (diameter.LengthFixed() > 2_px && AngleInSector(direction, 55, 125) && run.Descent() < 512_fx * run.Height() &&
        height > 1689_fx * width)
        run.PushCount(direction);
    else
        run.PushUndefined();
    run.PushFlag(height / width > 1771_fx);
    run.PushRatio(DeltaX(run.Extreme(-55), run.Extreme(-130)) - DeltaX(run.Extreme(55), run.Extreme(130)), run.Width());

    if (IsInkedCornerOverHighFoot(run) || HasHighLeftEnd(run)) {
        run.FirstWins();
        return true;
    }
    if (run.ImageRect().Width() > run.ImageRect().Height() + 1 &&
        run.FromInkBottom(run.Extreme(170)) > 307_fx * height) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// Whether a solid lower part stands under a lighter top, inset from the left, on the base line.
bool IsSolidUnderLightTop(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect lower =
        CImageRect::FromPoints(CImagePoint::Make(rect.left + 1, rect.LeftSide().PointAt(307_fx).Y()),
                               CImagePoint::Make(rect.right - 1, rect.bottom - 1));
    const CImageRect upper =
        CImageRect::FromPoints(CImagePoint::Make(rect.left + 1, rect.top + 1),
                               CImagePoint::Make(rect.right - 1, rect.RightSide().PointAt(307_fx).Y()));
    return Density(run, lower) == 1024_fx && Density(run, upper) < 716_fx && FromLeft(rect, run.Extreme(-100)) > 1_px &&
           run.Descent() + 1_px < 307_fx * run.Height();
}

}  // namespace

// The corners at the left of the top and of the base, and the level of the leftmost place.
void RuleA696(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(DeltaX(run.Extreme(-87), run.Extreme(-100)), run.Width());
    run.PushRatio(DeltaX(run.Extreme(87), run.Extreme(95)), run.Width());
    run.PushRatio(run.FromInkBottom(run.Extreme(180)), run.Height());
}

// Whether the character is taller than the line's letters.
void RuleA699(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushFlag(run.Height() / run.LetterHeight() > 1024_fx);
}

// A bay in a wide top.
void RuleA700(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto top = run.Outline(-50, 50);
    run.PushNumber(top && BoxWidth(top) > run.PenWidth() ? BayRatio(top, 180, run.Width()) : Unmeasured);
}

// The inset of a tall left side's upper part, the dents of a narrow lower left, and whether that starts high.
void RuleA701(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect lower = run.Rows(358_fx, 1024_fx);
    const auto leftEnd = run.Extreme(run.Columns(0_fx, 512_fx), 15);
    const auto leftSide = Between(run.Extreme(lower, -70), leftEnd);
    if (leftSide && BoxHeight(leftSide) > 512_fx * run.Height()) {
        const CImageRect box = leftSide.BoundingRect();
        const auto upperLeft = leftSide.ExtremePixelInRect(-175, box.SubRect(0_fx, 0_fx, 1024_fx, 768_fx));
        run.PushRatio(run.FromInkLeft(upperLeft), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto lowerLeft = Between(leftEnd, run.Extreme(lower, -100));
    if (lowerLeft && BoxWidth(lowerLeft) < 583_fx * run.Width()) {
        run.PushNumber(DentRatio(lowerLeft, run.Width()));
        run.PushFlag(run.FromInkBottom(leftEnd) > 153_fx * run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// The inset of the top's right end.
void RuleA703(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// The number of deep tips on the right, between the top and the middle of the base.
void RuleA705(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto rightSide = Between(run.Extreme(-30), run.HitFromBottom(512_fx)))
        run.PushCount(rightSide.ConcavityCount(45, 1740_fx, Bend::Right));
    else
        run.PushUndefined();
}

// A tip that points up from the top.
void RuleA706(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect upper = run.TopHalf();
    run.PushNumber(TipRatio(Between(run.Extreme(upper, -170), run.Extreme(upper, -10)), -90, run.Height()));
}

// The proportions, a tip on the right of a top with a tip that points up, how far the top's right end lies right of
// the middle when it has one, and the widths of the bottom.
void RuleA707(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(Weights);
    run.PushRatio(run.Width(), run.Height());
    const CImageRect top = run.Rows(0_fx, 307_fx);
    const auto band = Between(run.Extreme(top, 100), run.Extreme(top, 70));
    if (band && band.ConcavityDepth(-90, Bend::Right) > pen)
        run.PushNumber(TipRatio(band, 0, run.Width()));
    else
        run.PushUndefined();
    if (band && band.ConcavityPixel(-90, Bend::Right))
        run.PushRatio(DeltaX(run.Extreme(-77), run.Center()), pen);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-105), run.Extreme(105)), pen);
}

// A tip on the left.
void RuleA709(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(TipRatio(run.Outline(120, -120), 180, run.Width()));
}

// A tip on the right.
void RuleA710(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(TipRatio(run.Outline(-65, 65), 0, run.Width()));
}

// The height in pens.
void RuleA711(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Height(), run.PenWidth());
}

// Tells a small mark from a letter: the ink balance, the left side, the size and shape of the upper left piece, its
// place on the line, the corners and, by font type, the diameter's direction and the proportions. Many shapes settle
// the pair at once.
void RuleA713(CDiffRun& run) {
    const int upperInk = run.BlackPixelCount(run.TopHalf());
    const int lowerInk = run.BlackPixelCount(run.BottomHalf());
    if (upperInk > 0)
        run.PushNumber(IntDivideToFixed(upperInk - lowerInk, run.BlackPixelCount(run.ImageRect())));
    else
        run.PushUndefined();

    CLeftPieces pieces;
    pieces.top = run.Extreme(-120);
    pieces.bottom = run.Extreme(120);
    pieces.upper = ContourOf(pieces.top);
    pieces.lower = ContourOf(pieces.bottom);
    pieces.leftSide = Between(pieces.bottom, pieces.top);
    pieces.areApart = !pieces.top.SameContour(pieces.bottom);
    if (IsOverLargePiece(run, pieces))
        return run.FirstWins();

    const CFixedNumber width = run.Width() - 1_px;
    run.PushNumber(SagRatio(pieces.leftSide, width));
    run.PushNumber(BayRatio(pieces.leftSide, 0, width));

    if (pieces.areApart && ContourHeight(pieces.lower) >= Max(2_px, 204_fx * ContourHeight(pieces.upper))) {
        run.PushUndefined(6 - (run.IsBold() ? 1 : 0) - (run.IsItalic() ? 1 : 0));
    } else {
        pieces.height = ContourHeight(pieces.upper) / run.LineScale();
        pieces.width = ContourWidth(pieces.upper) / run.LineScale();
        if (PushUpperPiece(run, pieces))
            return;
    }
    run.PushPair(DistancesThenWeights);

    const CFixedNumber height = run.Height() - 1_px;
    if (run.IsUnderline() && height < 194_fx * run.LetterHeight() && run.Descent() < 215_fx * height)
        return run.SecondWins();
    run.PushFlag(run.ContourAt(50).DistanceToPoint(run.ImageRect().BottomRight()) < 2150_fx);
    const auto rightSide = run.Outline(-35, 35);
    const bool isPlainItalic = run.IsItalic() && rightSide && rightSide.ConcavityDepth(180, Bend::Left) == 1_px;
    run.PushNumber(isPlainItalic ? Unmeasured : BayRatio(rightSide, 180, run.Width()));
    if (run.InkDensity() > 890_fx && height > 242_fx * run.LetterHeight())
        run.PushRatio(height, width);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(55), run.Extreme(125)) + 1_px, height);

    if (run.IsNormal() && PushNormalShape(run))
        return;
    if (run.IsItalic()) {
        const CImageSegment diameter = pieces.upper.ContourDiameter();
        run.PushRatio(diameter.LengthFixed(), run.Width());
        run.PushNumber(run.InkDensity());
        if (diameter.LengthFixed() / run.PenWidth() > 2150_fx)
            run.PushCount(diameter.OrientAlong(90).Direction());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(run.Descent() + 1_px, run.LetterHeight());
    run.PushRatio(run.LetterHeight(), height);
    if (IsSolidUnderLightTop(run))
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {696, RuleA696, 9},
    {697, DistancesThenOwnRaster},
    {698, DistancesThenOwnRaster},
    {699, RuleA699, 7},
    {700, RuleA700, 7},
    {701, RuleA701, 10},
    {702, WeightsThenDistances},
    {703, RuleA703, 7},
    {704, WeightsThenDistances},
    {705, RuleA705, 8},
    {706, RuleA706, 8},
    {707, RuleA707, 8},
    {708, WeightsThenDistances},
    {709, RuleA709, 5},
    {710, RuleA710, 5},
    {711, RuleA711, 8},
    {712, DistancesThenWeights},
    {713, RuleA713, CFeatureCount(25).But(Font::Normal, 28).But(Font::Italic, 24).But(Font::Bold, 24)},
};

extern constexpr CDiffTable RulesA0696To0713 = Rows;

}  // namespace Draveth::Rules
