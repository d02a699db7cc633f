#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

constexpr CPairBlock OmnifontContourRasterThenScore = {OmnifontDistance, ContourDistance, RasterDistance,
                                                       OmnifontPairScore};

}  // namespace

// A bay in the left side.
void RuleA832(CDiffRun& run) {
    run.PushNumber(ConcavityRatio(run.Outline(135, -135), 0, run.Width()));
    run.PushPair(DistancesThenWeights);
}

// The holes of a tall upper right piece, and the dents of the top from there to its upper left.
void RuleA835(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    const CImageRect rect = run.ImageRect();
    const CImageRect upperRegion = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(614_fx));
    run.PushNumber(DentRatio(Between(upperRight, run.Extreme(upperRegion, 45)), run.PenWidth()));
    run.PushPair(Weights);
}

// How far the upper right and the lower left lie inside the ink, the dents of a narrow lower right stroke, and in
// italic and bold type deep dents of the left side.
void RuleA836(CDiffRun& run) {
    const CFixedNumber width = run.Width();
    run.PushPair(OmnifontContourRasterThenScore);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), width);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), width);
    const auto lowerRight = Between(run.Extreme(run.Rows(440_fx, 1024_fx), 5), run.Extreme(70));
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect lowerRightBox = lowerRight.BoundingRect();
    if (lowerRight && Width(lowerRightBox) < 307_fx * width && Height(lowerRightBox) > run.PenWidth())
        run.PushRatio(lowerRight.HullDeviation(Bend::Right), width);
    else
        run.PushUndefined();
    if (run.IsItalic() || run.IsBold())
        run.PushNumber(DentRatio(run.Outline(150, -150), width, 1331_fx));
}

namespace {

/// The right side between the halves' upper and lower right corners; when those lie on two pieces, the side of a tall
/// piece that a ray from the right meets and that reaches near the top and the bottom.
CSingleContourPart RightSideOfTallPiece(const CDiffRun& run) {
    const auto hit = run.HitFromRight(512_fx);
    const CConnectedContour piece = hit ? ContourOf(hit) : CConnectedContour();
    const auto side = Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30));
    if (side || !piece || !run.IsTaller(piece, 440_fx))
        return side;
    const CImageRect box = piece.BoundingRect();
    const CFixedNumber limit = 307_fx * run.Height();
    if (run.FromInkTop(box.TopLeft()) < limit && run.FromInkBottom(box.BottomLeft()) < limit)
        return Between(piece.ExtremePixel(-35), piece.ExtremePixel(35));
    return side;
}

}  // namespace

// A bay in the right side, the tip of the left side with its opening, the level of its upper end in bold type, tips
// to the right and dents of the upper left in italics, and whether the piece at the lower right has a hole.
void RuleA837(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    run.PushNumber(BayRatio(RightSideOfTallPiece(run), 165, pen));

    const auto upperBand = run.Rows(0_fx, 307_fx);
    if (const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(upperBand, -170))) {
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(Pixels(leftSide.ConcavityOpening(180, Bend::Right)), pen);
        if (run.IsBold())
            run.PushRatio(run.FromInkTop(leftSide.ExtremePixel(-17)), height);
        else
            run.PushUndefined();
        if (run.IsItalic()) {
            run.PushCount(leftSide.ConcavityCount(0, pen, Bend::Left));
            run.PushNumber(DentRatio(Between(run.Extreme(-130), run.Extreme(upperBand, 70)), pen, 1_px));
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(5);
    }

    // The second region begins far below the character, so that only the upper one can hold a hole.
    const auto piece = run.ContourAt(30);
    const auto upperHole = piece.LargestChildContourInRect(run.Rows(0_fx, 512_fx));
    const auto lowerHole = piece.LargestChildContourInRect(run.Rows(44032_fx, 1024_fx));
    // Never true for the lower hole: its region begins far below the character, so it holds no hole.
    run.PushFlag((upperHole && ContourHeight(upperHole) > 1_px) || (lowerHole && ContourHeight(lowerHole) > 1_px));
    run.PushPair(Weights);
}

// The holes of a tall piece and, outside italics, the dents of a separate piece above the bottom when there is a
// single hole.
void RuleA838(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    if (run.IsTaller(piece, 716_fx))
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    if (!run.IsItalic()) {
        const auto overBottom =
            run.IsTaller(piece, 716_fx) && piece.HoleCount(3_px) == 1 ? run.ExitFromBottom(512_fx) : CContourPixel();
        if (overBottom && !top.SameContour(overBottom))
            run.PushRatio(ContourOf(overBottom).HullDeviation(), run.Width());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

namespace {

/// The dents of the left side of the stroke below the right half's top, and how far down its lowest turn lies. In
/// typewriter type a left side with a bay that reaches down from the right half's top is the first reading. True when
/// the rule has decided.
bool PushLeftStroke(CDiffRun& run, const CSingleContourPart& stroke, const CContourPixel& rightTop) {
    const CFixedNumber pen = run.PenWidth();
    if (!stroke) {
        run.PushUndefined(2);
        return false;
    }
    const auto lowest = stroke.ExtremePixel(-100);
    run.PushRatio(stroke.HullDeviation(Bend::Right), pen);
    if (run.IsTypewriter() &&
        (stroke.ConcavityDepth(0, Bend::Left) > 307_fx * run.Width() || stroke.ConcavityDepth(90, Bend::Left) > 0_fx) &&
        DeltaY(rightTop, lowest) >= 2_px && DeltaX(lowest, stroke.ExtremePixel(180)) <= Max(2_px, pen)) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(DeltaY(rightTop, lowest), pen);
    return false;
}

/// The offsets of the top's right end from the right half's top, against the height and the width.
void PushTopRightCorner(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
}

/// Where a ray down from the middle of the top meets a separate piece: the links to it from the left and from the
/// right side, and where the latter reaches it. A dented left stroke close to it on the left and apart from it on the
/// right is the first reading. True when the rule has decided.
bool PushPieceUnderTop(CDiffRun& run, const CSingleContourPart& leftHalfSide, const CSingleContourPart& stroke,
                       const CContourPixel& underTop) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightSide = Between(run.Extreme(run.RightHalf(), -45), run.Extreme(run.RightHalf(), 45));
    const CConnectedContour piece = ContourOf(underTop);
    if (leftHalfSide && rightSide) {
        const CImageSegment leftLink = leftHalfSide.DistanceToContourOf(piece);
        const CImageSegment rightLink = rightSide.DistanceToContourOf(piece);
        run.PushRatio(leftLink.LengthFixed(), pen);
        run.PushRatio(rightLink.LengthFixed(), pen);
        run.PushRatio(leftLink.LengthFixed() + 1_px, rightLink.LengthFixed() + 1_px);
        run.PushRatio(DeltaY(piece.BoundingRect().Center(), rightLink.PointAt(512_fx)), ContourHeight(piece));
        if (stroke && stroke.HullDeviation(Bend::Right) > pen && leftLink.LengthFixed() < pen &&
            rightLink.LengthFixed() > pen) {
            run.FirstWins();
            return true;
        }
    } else {
        run.PushUndefined(4);
    }
    PushTopRightCorner(run);
    return false;
}

}  // namespace

// Two bays in the left half, the left stroke under the right half's top, bays in its right side, the links to a
// separate piece under the top, the top's right corner, the notch under the top of a single piece, and the level of
// the upper left bend over an upper hole.
void RuleA839(CDiffRun& run) {
    const auto leftHalfSide = Between(run.Extreme(run.LeftHalf(), 135), run.Extreme(run.LeftHalf(), -135));
    if (!run.IsTypewriter() && !run.IsItalic() && leftHalfSide && leftHalfSide.ConcavityCount(0, 3_px, Bend::Left) == 2)
        return run.FirstWins();

    const auto rightTop = run.Extreme(run.RightHalf(), -100);
    const CFixedNumber strokeLevel = run.IsBold() ? 614_fx : 563_fx;
    const auto leftHit = run.HitFromLeft(strokeLevel);
    const auto rightHit = run.HitFromRight(614_fx);
    const auto stroke = Between(leftHit, rightTop);
    if (PushLeftStroke(run, stroke, rightTop))
        return;

    const CFixedNumber pen = run.PenWidth();
    // The notch is taken before the stretch is tested, so a missing stretch ends the rule.
    const auto rightSide = Between(rightTop, rightHit);
    const CFixedNumber notch = rightSide.ConcavityDepth(-90, Bend::Left);
    if (rightSide && ((rightSide.ConcavityDepth(180, Bend::Left) >= 440_fx * (run.Width() - 1_px) && notch > 1_px) ||
                      notch > Max(2_px, pen)))
        return run.SecondWins();

    const auto topHit = run.HitFromTop(512_fx);
    const auto topExit = run.ExitFromTop(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    const bool areBothFound = topHit && topExit;
    if (areBothFound && !topHit.SameContour(topExit)) {
        if (PushPieceUnderTop(run, leftHalfSide, stroke, topExit))
            return;
    } else {
        run.PushUndefined(6);
    }

    const auto underTop = areBothFound && topHit.SameContour(topExit) ? Between(topExit, topHit) : CSingleContourPart();
    if (underTop && underTop.ConcavityDepth(180, Bend::Right) > 307_fx * run.Width())
        run.PushRatio(underTop.ConcavityDepth(90, Bend::Right), run.Height() - 1_px);
    else
        run.PushUndefined();

    if (run.IsBold())
        PushTopRightCorner(run);
    run.PushPair(DistancesThenWeights);

    const auto upperLeftEnd = run.Extreme(run.Columns(0_fx, 512_fx), -10);
    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 358_fx), 100), upperLeftEnd);
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect upperLeftBox = upperLeft.BoundingRect();
    const auto hole = ContourOf(upperLeftEnd).LargestChildContourInRect(run.Rows(0_fx, 512_fx));
    if (upperLeft && Width(upperLeftBox) < 563_fx * run.Width() && Height(upperLeftBox) < 512_fx * run.Height() &&
        hole && ContourWidth(hole) > 2_px)
        run.PushRatio(DeltaY(upperLeftEnd, upperLeft.ExtremePixel(-155)), pen);
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {832, RuleA832, 8},
    {833, DistancesThenWeights},  // the rule of slot 810
    {834, Weights},
    {835, RuleA835, 6},
    {836, RuleA836, CFeatureCount(7).But(Font::Italic, 8).But(Font::Bold, 8)},
    {837, RuleA837, 11},
    {838, RuleA838, CFeatureCount(9).But(Font::Italic, 8)},
    {839, RuleA839, CFeatureCount(17).But(Font::Bold, 19)},
};

extern constexpr CDiffTable RulesA0832To0839 = Rows;

}  // namespace Draveth::Rules
