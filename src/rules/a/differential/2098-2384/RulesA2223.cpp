#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Two rays from the left, low in the image, and the arcs that join what they meet to the top and to each other.
struct CLeftProfile {
    CContourPixel top;         // the topmost pixel
    CContourPixel upperRight;  // rightmost in the top half
    CContourPixel upperLeft;   // leftmost in the upper part
    CContourPixel bottom;
    CContourPixel upperIn;             // where the upper ray meets ink
    CContourPixel upperOut;            // and where it leaves it
    CSingleContourPart upperInToTop;   // from where the upper ray meets ink up to the top
    CSingleContourPart topToUpperOut;  // from the top down to where the upper ray leaves it
    CSingleContourPart lowerInToTop;
    CSingleContourPart topToLowerOut;
    CSingleContourPart lowerOutToIn;  // the lower stroke from where the ray leaves it round to where it met it
    CSingleContourPart lowerInToOut;
};

/// What the six arcs tell, where they all exist.
struct CArcMeasures {
    CImagePoint inner;  // where the upper stroke begins, or its straight column
    CImagePoint outer;  // where it ends, or its straight column
    CContourPixel leftBay;
    CContourPixel rightBay;
    CContourPixel lowerRight;  // rightmost of the lower stroke, a little down
    CFixedNumber leftBayDepth;
    CFixedNumber rightBayDepth;
    int leftReach;   // how far the upper stroke begins right of the arc's leftmost pixel
    int rightReach;  // how far the arc's rightmost pixel lies right of where the stroke ends
    int lowerLeftReach;
    int lowerRightReach;
};

bool HasBothBays(const CArcMeasures& arcs) {
    return arcs.leftBay && arcs.rightBay;
}

CFixedNumber TopDrop(const CLeftProfile& profile) {
    return Abs(DeltaY(profile.upperLeft, profile.upperRight));
}

/// The stroke between the two low rays has no bay below, at most a pixel's bay on the right, and a single bay on its
/// right side.
bool HasPlainLowerStroke(const CLeftProfile& profile) {
    return profile.lowerOutToIn.ConcavityDepth(0, Bend::Right) <= 1_px &&
           profile.lowerInToOut.ConcavityDepth(90, Bend::Left) == 0_fx &&
           profile.lowerInToOut.ConcavityCount(0, 716_fx * profile.lowerInToOut.ConcavityDepth(0, Bend::Right),
                                               Bend::Right) == 1;
}

bool IsNarrowAndUnreached(const CArcMeasures& arcs, CFixedNumber pen) {
    return arcs.leftReach <= 0 && arcs.rightReach <= 0 && Pixels(arcs.outer.X() - arcs.inner.X() + 1) < 1239_fx * pen;
}

bool HasNoBays(const CArcMeasures& arcs) {
    return !arcs.leftBay && !arcs.rightBay;
}

bool HasOnePixelReachesAndDoubleBays(const CDiffRun& run, const CLeftProfile& profile, const CArcMeasures& arcs,
                                     CFixedNumber pen) {
    return !run.IsItalic() && HasBothBays(arcs) && arcs.leftReach == 1 && arcs.rightReach == 1 &&
           TopDrop(profile) > Max(4_px, 2 * pen) && profile.lowerInToOut.ConcavityCount(180, 0_fx, Bend::Right) > 1 &&
           profile.lowerInToOut.ConcavityCount(0, 0_fx, Bend::Right) > 1;
}

bool HasShallowBaysOverDroppedTop(const CDiffRun& run, const CLeftProfile& profile, const CArcMeasures& arcs,
                                  CFixedNumber pen) {
    return !run.IsItalic() && HasBothBays(arcs) && arcs.leftBayDepth == 1_px && arcs.rightBayDepth == 1_px &&
           TopDrop(profile) > Max(2_px, pen) && HasPlainLowerStroke(profile);
}

bool HasShallowBaysAndADoubleBay(const CDiffRun& run, const CLeftProfile& profile, const CArcMeasures& arcs,
                                 CFixedNumber pen) {
    const CFixedNumber least = pen > 5_px ? 1_px : 0_fx;
    return !run.IsItalic() && HasBothBays(arcs) && arcs.leftBayDepth == 1_px && arcs.rightBayDepth == 1_px &&
           TopDrop(profile) > least &&
           (profile.lowerInToOut.ConcavityCount(180, 0_fx, Bend::Right) > 1 ||
            profile.lowerInToOut.ConcavityCount(0, 0_fx, Bend::Right) > 1) &&
           HasPlainLowerStroke(profile);
}

bool ReachesFarPastTheSides(const CLeftProfile& profile, const CArcMeasures& arcs) {
    return Pixels(arcs.inner.X() - profile.upperLeft.X()) >= 5_px &&
           Pixels(profile.upperRight.X() - arcs.outer.X()) >= 5_px;
}

bool HasManyShallowBaysOnTheUpperStroke(const CLeftProfile& profile, const CArcMeasures& arcs) {
    const CSingleContourPart& leftArc = profile.upperInToTop;
    const CSingleContourPart& rightArc = profile.topToUpperOut;
    if (!(leftArc.ConcavityDepth(180, Bend::Right) == 1_px && rightArc.ConcavityDepth(0, Bend::Right) == 1_px))
        return false;
    const auto rightTop = rightArc.ExtremePixel(-5);
    const auto leftTop = leftArc.ExtremePixel(-175);
    if (!(Abs(DeltaY(rightTop, leftTop)) > 2_px &&
          leftArc.ConcavityOpening(180, Bend::Right) + rightArc.ConcavityOpening(0, Bend::Right) <= 3 &&
          leftArc.ConcavityCount(180, 819_fx, Bend::Right) + rightArc.ConcavityCount(0, 819_fx, Bend::Right) >= 4 &&
          profile.lowerInToOut.ConcavityDepth(90, Bend::Left) == 0_fx))
        return false;
    const CFixedNumber lowerRightBay = profile.lowerOutToIn.ConcavityDepth(0, Bend::Right);
    return lowerRightBay == 0_fx || (lowerRightBay == 1_px && DeltaY(profile.bottom, arcs.lowerRight) >= 1_px);
}

bool HasBaysOnOneRowOverAPlainStroke(const CLeftProfile& profile, const CArcMeasures& arcs, int innerBays,
                                     int outerBays, int lowerLeftBays, int lowerRightBays) {
    return HasBothBays(arcs) && innerBays + outerBays == 2 && lowerLeftBays == 0 && lowerRightBays == 1 &&
           Abs(DeltaY(arcs.rightBay, arcs.leftBay)) <= 1_px && DeltaY(profile.upperRight, profile.top) > 0_fx &&
           DeltaY(profile.upperLeft, profile.top) > 0_fx && profile.bottom.Y() == arcs.lowerRight.Y();
}

/// The features of the arcs, or the verdict they settle; false after a verdict.
bool PushArcs(CDiffRun& run, const CLeftProfile& profile, CFixedNumber pen, CFixedNumber widthLess) {
    // Never false, `profile.lowerInToOut` and `profile.topToLowerOut`: one joins the pixels of the stretch before
    // it the other way; the other joins the top to the low exit, both on the low entry's contour, rows apart.
    if (!(profile.lowerOutToIn && profile.lowerInToOut && profile.upperInToTop && profile.topToUpperOut &&
          profile.lowerInToTop && profile.topToLowerOut)) {
        run.PushUndefined(7);
        return true;
    }
    const CFixedNumber tangentShare = run.IsItalic() ? 409_fx : 614_fx;
    CArcMeasures arcs;
    arcs.inner = CPlace(profile.upperIn);
    arcs.outer = CPlace(profile.upperOut);
    if (!run.IsBold()) {
        const CImageLine innerColumn = profile.lowerInToTop.VerticalTangent(tangentShare);
        const CImageLine outerColumn = profile.topToLowerOut.VerticalTangent(tangentShare);
        if (innerColumn.IsDefined())
            arcs.inner = innerColumn.origin;
        if (outerColumn.IsDefined())
            arcs.outer = outerColumn.origin;
    }
    arcs.leftBay = profile.upperInToTop.ConcavityPixel(180, Bend::Right);
    arcs.rightBay = profile.topToUpperOut.ConcavityPixel(0, Bend::Right);
    arcs.lowerRight = profile.lowerOutToIn.ExtremePixel(10);
    arcs.leftBayDepth = profile.upperInToTop.ConcavityDepth(180, Bend::Right);
    arcs.rightBayDepth = profile.topToUpperOut.ConcavityDepth(0, Bend::Right);
    arcs.leftReach = arcs.inner.X() - profile.upperInToTop.ExtremePixel(180).X();
    arcs.rightReach = profile.topToUpperOut.ExtremePixel(0).X() - arcs.outer.X();
    arcs.lowerLeftReach = arcs.inner.X() - profile.lowerOutToIn.ExtremePixel(130).X();
    arcs.lowerRightReach = profile.lowerOutToIn.ExtremePixel(0).X() - arcs.outer.X();

    run.PushRatio(Pixels(arcs.lowerRightReach - arcs.lowerLeftReach), pen);
    run.PushRatio(Pixels(arcs.lowerLeftReach), pen);
    const auto lowerRightSide = Between(arcs.lowerRight, profile.bottom);
    if (lowerRightSide && arcs.lowerRightReach > 1)
        run.PushRatio(lowerRightSide.HullDeviation(Bend::Right, NoThreshold), pen);
    else
        run.PushUndefined();

    if (IsNarrowAndUnreached(arcs, pen) || HasNoBays(arcs) ||
        HasOnePixelReachesAndDoubleBays(run, profile, arcs, pen) ||
        HasShallowBaysOverDroppedTop(run, profile, arcs, pen) || HasShallowBaysAndADoubleBay(run, profile, arcs, pen)) {
        run.SecondWins();
        return false;
    }
    if (ReachesFarPastTheSides(profile, arcs)) {
        run.FirstWins();
        return false;
    }

    run.PushRatio(Pixels(arcs.inner.X() - profile.upperLeft.X()), widthLess);
    run.PushRatio(Pixels(profile.upperRight.X() - arcs.outer.X()), widthLess);
    if (HasBothBays(arcs))
        run.PushRatio(TopDrop(profile), pen);
    else
        run.PushUndefined();
    run.PushRatio(
        profile.lowerOutToIn.ConcavityDepth(0, Bend::Right) - profile.lowerOutToIn.ConcavityDepth(180, Bend::Right),
        widthLess);

    const int innerBays = profile.lowerInToOut.ConcavityCount(0, 819_fx, Bend::Right);
    const int outerBays = profile.lowerInToOut.ConcavityCount(180, 819_fx, Bend::Right);
    const int lowerLeftBays = profile.lowerOutToIn.ConcavityCount(180, 819_fx, Bend::Right);
    const int lowerRightBays = profile.lowerOutToIn.ConcavityCount(0, 819_fx, Bend::Right);
    if (HasManyShallowBaysOnTheUpperStroke(profile, arcs)) {
        run.SecondWins();
        return false;
    }
    if (HasBaysOnOneRowOverAPlainStroke(profile, arcs, innerBays, outerBays, lowerLeftBays, lowerRightBays)) {
        run.FirstWins();
        return false;
    }
    return true;
}

/// The width of the top and the low right side's step down, in the upright types.
void PushTopWidthAndLowStep(CDiffRun& run, CFixedNumber pen) {
    const CImageRect topBand = run.Rows(0_fx, 307_fx);
    const auto topRight = run.Extreme(topBand, 10);
    const auto topLeft = run.Extreme(topBand, 170);
    run.PushRatio(DeltaX(topRight, topLeft), pen);

    const auto upperRight = run.Extreme(run.Columns(358_fx, 1024_fx), -77);
    const auto lowerRight = run.Extreme(run.Rows(716_fx, 1024_fx), -10);
    const auto rightSide = Between(upperRight, lowerRight);
    if (!rightSide) {
        run.PushUndefined();
        return;
    }
    const auto rightBay = rightSide.ConcavityPixel(0, Bend::Right);
    const auto leftBay = rightSide.ConcavityPixel(180, Bend::Left);
    const auto lowerLeft = run.Extreme(run.Rows(665_fx, 1024_fx), 150);
    const CFixedNumber least = Min(1_px, 174_fx * run.Width());
    if (rightBay && leftBay && DeltaY(leftBay, rightBay) > pen &&
        rightSide.ConcavityCount(0, 512_fx, Bend::Right) == 1 && rightSide.ConcavityDepth(0, Bend::Right) > least &&
        rightSide.ConcavityDepth(180, Bend::Left) > least &&
        Pixels(rightSide.ConcavityOpening(180, Bend::Left)) > 307_fx * run.Height())
        run.PushRatio(run.FromInkBottom(lowerLeft), pen);
    else
        run.PushUndefined();
}

}  // namespace

// The left profile from two low rays: the arcs from what they meet to the top, their bays and reaches, with many
// settled pairs; the thinning of the strokes towards the top, and type-dependent sides.
void RuleA2223(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CFixedNumber widthLess = run.Width() - 1_px;
    const CFixedNumber heightLess = run.Height() - 1_px;
    const CImagePoint centre = run.Center();

    CLeftProfile profile;
    profile.top = run.Extreme(-90);
    profile.upperRight = run.Extreme(rect.TopHalf(), -5);
    profile.upperLeft = run.Extreme(run.Rows(0_fx, 583_fx), -175);
    profile.bottom = run.Extreme(90);
    const CImageLine upperRay = run.RayFromLeft(675_fx);
    const CImageLine lowerRay = run.RayFromLeft(768_fx);
    profile.upperIn = run.Hit(upperRay);
    profile.upperOut = run.Exit(upperRay);
    const auto lowerIn = run.Hit(lowerRay);
    const auto lowerOut = run.Exit(lowerRay);
    profile.upperInToTop = Between(profile.upperIn, profile.top);
    profile.topToUpperOut = Between(profile.top, profile.upperOut);
    profile.lowerInToTop = Between(lowerIn, profile.top);
    profile.topToLowerOut = Between(profile.top, lowerOut);
    profile.lowerOutToIn = Between(lowerOut, lowerIn);
    profile.lowerInToOut = Between(lowerIn, lowerOut);

    run.PushRatio(pen, widthLess);
    run.PushRatio(DeltaY(profile.upperRight, profile.top), widthLess);
    run.PushRatio(DeltaY(profile.upperLeft, profile.top), widthLess);
    run.PushRatio(DeltaY(centre, profile.upperRight), heightLess);
    run.PushRatio(DeltaY(centre, profile.upperLeft), heightLess);

    if (!PushArcs(run, profile, pen, widthLess))
        return;

    run.PushPair(WeightsThenDistances);

    if (run.IsBold())
        run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    else
        run.PushUndefined();

    if (run.IsNormal() || run.IsBold())
        PushTopWidthAndLowStep(run, pen);

    const CFixedNumber upperPen = run.PenWidthInRect(run.Rows(0_fx, 440_fx));
    const CFixedNumber lowerPen = run.PenWidthInRect(run.Rows(440_fx, 1024_fx));
    const auto upperRightSide = run.Extreme(run.Rows(0_fx, 512_fx), -30);
    const auto lowerRightSide = run.Extreme(run.Rows(716_fx, 1024_fx), 30);
    const auto rightSide = Between(upperRightSide, lowerRightSide);
    const CFixedNumber letterHeight = run.LetterHeight();
    if (run.Height() < 1331_fx * letterHeight && 512_fx * run.Width() > pen) {
        run.PushRatio(upperPen - lowerPen, run.Width());
        if (!run.IsTypewriter() && !run.IsPrinter() && rightSide && (upperPen - lowerPen) / run.Width() > 66_fx &&
            FromLeft(rect, run.Extreme(110)) > 1_px &&
            Pixels(rightSide.ConcavityOpening(180, Bend::Left)) > 358_fx * run.Height())
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    if (run.IsItalic()) {
        const auto upperLeftSide = run.Extreme(run.Rows(0_fx, 358_fx), 170);
        const auto lowerLeftSide = run.Extreme(run.Rows(768_fx, 1024_fx), 170);
        const auto topLeft = run.Extreme(run.Rows(0_fx, 358_fx), -95);
        // Never false for the first two: the pen was measured, so there is ink, and the top rows hold the ink's first
        // row.
        if (topLeft && upperLeftSide && lowerLeftSide && DeltaX(upperLeftSide, lowerLeftSide) < 153_fx * run.Width())
            run.PushRatio(DeltaX(topLeft, upperLeftSide), run.Width());
        else
            run.PushUndefined();
        if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) >= 2_px)
            run.PushRatio(rightSide.ConcavityDepth(90, Bend::Left), pen);
        else
            run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {2223, RuleA2223, CFeatureCount(21).But(Font::Normal, 23).But(Font::Bold, 23).But(Font::Italic, 23)},
};
extern constexpr CDiffTable RulesA2223 = Rows;

}  // namespace Draveth::Rules
