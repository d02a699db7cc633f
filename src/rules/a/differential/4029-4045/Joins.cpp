/*
 * Measures the white between neighbouring strokes and examines the arches and joins that link
 * them. Gap widths start from single pixels and are replaced by distances between lines fitted to
 * the stroke edges when all those lines can be had. The arch searches drop rays from the top row
 * to find ink, then cut the contour between the hits. They fill their result step by step, so its
 * fields count only after a return of true.
 */
#include "rules/a/differential/4029-4045/Joins.h"

namespace Draveth::Rules {

// The contour runs down a right edge and up a left one, so Prev on one side pairs with Next on the
// other. The three distances are thus taken a pixel above, level and a pixel below, and the least
// wins.
CFixedNumber GapWidth(const CContourPixel& right, const CContourPixel& left) {
    return Min(Distance(right.Prev(1), left.Next(1)), Distance(right, left), Distance(right.Next(1), left.Prev(1)));
}

CStrokeGaps MeasureStrokeGaps(const CContourPixel& firstRight, const CContourPixel& secondLeft,
                              const CContourPixel& secondRight, const CContourPixel& thirdLeft, CFixedNumber pen,
                              CFixedNumber height) {
    // This pixel-based result is complete in itself, since both early returns below hand it back
    // unchanged.
    CStrokeGaps gaps{
        .first = GapWidth(firstRight, secondLeft),
        .second = GapWidth(secondRight, thirdLeft),
        .firstRightColumn = firstRight.X(),
        .secondLeftColumn = secondLeft.X(),
        .secondRightColumn = secondRight.X(),
    };
    const int thin = pen < 215_fx * height ? 1 : 0;
    // At a height of 20 pixels this is 2.99, rounded to 3; a pen under about 4.2 pixels then makes
    // longReach 4. The extra pixel goes to the upper end of all four edges. Heights of 10 pixels
    // or less give a reach below 2 and keep the pixel-based gaps.
    const int reach = FixedRound((153_fx * height) / 1024_fx);
    const int longReach = reach + thin;
    const auto secondLeftEdge = Between(secondLeft.Prev(reach), secondLeft.Next(longReach));
    const auto firstRightEdge = Between(firstRight.Prev(longReach), firstRight.Next(reach));
    const auto thirdLeftEdge = Between(thirdLeft.Prev(reach), thirdLeft.Next(longReach));
    const auto secondRightEdge = Between(secondRight.Prev(longReach), secondRight.Next(reach));
    if (!secondLeftEdge || !firstRightEdge || !thirdLeftEdge || !secondRightEdge || reach < 2)
        return gaps;
    const CImageLine secondLeftLine = secondLeftEdge.VerticalTangent(102_fx);
    const CImageLine firstRightLine = firstRightEdge.VerticalTangent(102_fx);
    const CImageLine thirdLeftLine = thirdLeftEdge.VerticalTangent(102_fx);
    const CImageLine secondRightLine = secondRightEdge.VerticalTangent(102_fx);
    // One missing line rejects them all, so both gaps are measured in the same way. The test for
    // more than two clear pixels looks at the first gap but decides for both.
    if (!secondLeftLine.IsDefined() || !firstRightLine.IsDefined() || !thirdLeftLine.IsDefined() ||
        !secondRightLine.IsDefined() ||
        Pixels(secondLeftEdge.BoundingRect().left - firstRightEdge.BoundingRect().right) <= 2048_fx)
        return gaps;
    gaps.first = Pixels(secondLeftLine.origin.X() - firstRightLine.origin.X());
    gaps.second = Pixels(thirdLeftLine.origin.X() - secondRightLine.origin.X());
    // The columns move together with the widths, so they still describe the same edges.
    gaps.firstRightColumn = firstRightLine.origin.X();
    gaps.secondLeftColumn = secondLeftLine.origin.X();
    gaps.secondRightColumn = secondRightLine.origin.X();
    return gaps;
}

CContourPixel Down(const CRuleRun& run, int x) {
    return run.Hit(CImagePoint::Make(x, run.ImageRect().top), 90);
}

bool FindArchOverJoin(const CRuleRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                      CArchOverJoin& found) {
    found.aboveJoin = run.Exit(topLeft, -90);
    found.downToJoin = Down(run, topRight.X());
    found.arch = Between(found.aboveJoin, found.downToJoin);
    if (!found.arch)
        return false;
    // Where the arch's top is the end of the ray down, the meeting lies under the middle of the join's top.
    if (found.arch.ExtremePixel(-87).Point() == found.downToJoin.Point()) {
        // Cutting at the end itself would give archRight the same pixel at both ends, hence a new
        // cutting point.
        found.archJoin = Down(run, Segment(topRight, topLeft).Midpoint().X());
        // Never true: both ends lie on one contour, whose chain of pixels crosses every column between them, so the ray
        // down the middle one meets ink.
        if (!found.archJoin)
            found.archJoin = found.arch.ExtremePixel(-87);
    } else {
        found.archJoin = found.arch.ExtremePixel(-87);
    }
    // Only the existence of this stretch matters; it is not kept.
    if (!Between(found.aboveJoin, found.arch.ExtremePixel(65)))
        return false;
    found.archRight = Between(found.archJoin, found.downToJoin);
    if (!found.archRight)
        return false;
    found.archLeft = Between(found.aboveJoin, found.archJoin);
    return static_cast<bool>(found.archLeft);
}

bool HasDentedCrest(const CRuleRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                    const CContourPixel& firstRight, const CContourPixel& secondLeft, CFixedNumber thickness,
                    CFixedNumber leastDent) {
    const CFixedNumber pen = run.PenWidth();
    // A dent must be at least leastDent deep and open more than 1.7 times as wide; after that any
    // one of three signs is enough.
    const auto crest = Between(topRight.Next(1), topLeft);
    if (!crest || crest.MaxConcavityDepth(90) < leastDent ||
        Pixels(crest.MaxConcavityOpening(90)) <= 1740_fx * leastDent)
        return false;
    // With firstRight at column 10 and secondLeft at 20, column 16 passes as 6 > 4, but 15 does
    // not. A rightmost point that is merely the start of the crest says nothing and is excluded.
    const auto crestRight = crest.ExtremePixel(70);
    if (crestRight.Point() != topRight.Next(1).Point() &&
        crestRight.X() - firstRight.X() > secondLeft.X() - crestRight.X() &&
        run.StrokeWidthAt(crestRight) > 819_fx * pen && !run.IsBold())
        return true;
    if (crest.MaxConcavityDepth(80) > 1536_fx)
        return true;
    return thickness * 2 < pen;
}

bool FindSecondArchEnds(const CRuleRun& run, const CContourPixel& secondLeft, const CContourPixel& secondRight,
                        CSecondArchEnds& found) {
    found.downToThird = Down(run, secondRight.X());
    found.downToSecond = Down(run, secondLeft.X());
    // Never true: both ends are pixels of ink, so a ray down the column of each meets ink.
    if (!found.downToThird || !found.downToSecond)
        return false;
    found.halfPen = FixedRound(512_fx * run.PenWidth());
    // With a pen of 6 pixels the ray falls 3 columns right of secondRight, and one column right if
    // that finds no ink. halfPen stays 3 in either case.
    found.archRight = Down(run, secondRight.X() + found.halfPen);
    if (!found.archRight)
        found.archRight = Down(run, secondRight.X() + 1);
    return static_cast<bool>(found.archRight);
}

}  // namespace Draveth::Rules
