/*
 * Measures corners, ray hits and the bays of the contour stretches between them, and pushes the
 * results as features that separate the two readings of slot 2228. The helpers append to one
 * shared CDiffRun in a fixed order, so a feature is known only by its position, and an undefined
 * value holds the place of a measurement that cannot be taken. A helper that returns false has
 * already settled the pair with FirstWins or SecondWins, and its caller then returns without
 * pushing more. Upright types are measured mainly before the pair block and italic types mainly
 * after it, while the upper right features serve both.
 */
#include <cstdlib>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The corners of the upper part, found once for the upright types.
struct CUpperCorners {
    CContourPixel rightTop;    // topmost, a little to the right
    CContourPixel upperRight;  // rightmost in the top half, a little up
    CContourPixel upperLeft;   // leftmost in the top half, a little up
    CContourPixel leftTop;     // topmost in the left part, a little to the left
};

/// The left bay of the stroke that a low ray from the left meets, from where it leaves the ink round to where it met
/// it; without that stroke, how far the middle ray's entry lies right of the lower left.
CFixedNumber LowLeftBay(const CDiffRun& run, const CContourPixel& middleEntry) {
    // Literals in _fx count 1024ths: 716 is 0.70, so in an image 40 pixels high this ray runs
    // about 28 rows down.
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto lowEntry = run.Hit(lowRay);
    const auto lowExit = run.Exit(lowRay);
    const auto lowStroke = Between(lowExit, lowEntry);
    const auto lowerLeft = run.Extreme(run.ImageRect().BottomHalf(), 175);
    // This fallback can be negative: a middle entry in column 3 and a lower left in column 5 give
    // -2 px, which passes the callers' test for at most 1 px.
    CFixedNumber bay = DeltaX(middleEntry, lowerLeft);
    if (lowStroke)
        bay = lowStroke.ConcavityDepth(180, Bend::Right);
    return bay;
}

/// The stroke that a ray from the left meets in the middle, its bays and where they lie; false after a verdict.
bool PushMiddleStroke(CDiffRun& run, const CUpperCorners& corners, const CContourPixel& entry,
                      const CContourPixel& exit, const CSingleContourPart& stroke, const CSingleContourPart& upperTop) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    // Two pixels of an image lie at most its width less one apart, so dividing by this lets a
    // distance across the whole image come to exactly one.
    const CFixedNumber widthLess = run.Width() - 1_px;
    const CFixedNumber heightLess = run.Height() - 1_px;
    // The floor of two pixels keeps a one pixel step from counting when the pen is thin: a pen of
    // 1 px gives 2 px, a pen of 5 px gives 5 px.
    const CFixedNumber least = Max(2_px, pen);
    run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), pen);
    const auto leftBay = stroke.ConcavityPixel(180, Bend::Right);
    const auto rightBay = stroke.ConcavityPixel(0, Bend::Right);
    if (rightBay)
        run.PushRatio(DeltaY(rightBay, corners.rightTop), heightLess);
    else
        run.PushUndefined();
    if (leftBay)
        run.PushRatio(DeltaY(leftBay, corners.leftTop), heightLess);
    else
        run.PushUndefined();

    // Two values need both bays, so two undefined ones stand in for them; the sum and difference
    // further down are pushed either way.
    if (!leftBay || !rightBay) {
        run.PushUndefined(2);
    } else {
        // Both upper corners lying well below the tops beside them settles the pair before the
        // bays are compared.
        if (DeltaY(corners.upperLeft, corners.leftTop) >= least &&
            DeltaY(corners.upperRight, corners.rightTop) >= least) {
            run.FirstWins();
            return false;
        }
        const CFixedNumber leftDepth = stroke.ConcavityDepth(180, Bend::Right);
        const CFixedNumber rightDepth = stroke.ConcavityDepth(0, Bend::Right);
        const int rightOpening = stroke.ConcavityOpening(0, Bend::Right);
        const auto strokeTop = stroke.ExtremePixel(-21);
        // Only a stroke whose upper right end lies two rows or more below the image top is tested
        // here; a higher one leaves the flag undefined and cannot win by a narrow right bay.
        if (Pixels(strokeTop.Y() - rect.top) > 1_px) {
            run.PushFlag(rightDepth > least);
            // The bay must be deep and also narrow: 215 is 0.21 of the height, so at 40 pixels
            // high an opening of 8 passes and one of 9 does not.
            if (rightDepth > least && Pixels(rightOpening) < 215_fx * run.Height()) {
                run.FirstWins();
                return false;
            }
        } else {
            run.PushUndefined();
        }
        const CFixedNumber lowLeftBay = LowLeftBay(run, entry);
        // This verdict asks for two matching bays, at nearly the same level and with nearly equal
        // openings. The counts take a threshold one pixel under the deepest bay, 3 px for a depth
        // of 4 px, so a second bay of nearly that depth on the same side rules the verdict out.
        if (!run.IsBold() && DeltaX(entry, leftBay) > 0_fx && DeltaX(rightBay, exit) > 0_fx && lowLeftBay <= 1_px &&
            DeltaY(corners.upperLeft, corners.leftTop) >= 1_px &&
            DeltaY(corners.upperRight, corners.rightTop) >= 1_px && Abs(DeltaY(rightBay, leftBay)) <= 2_px &&
            std::abs(stroke.ConcavityOpening(0, Bend::Right) - stroke.ConcavityOpening(180, Bend::Right)) <= 3 &&
            stroke.ConcavityCount(180, leftDepth - 1_px, Bend::Right) == 1 &&
            stroke.ConcavityCount(0, rightDepth - 1_px, Bend::Right) == 1 && upperTop &&
            upperTop.MaxConcavityDepth(-90) > 1_px) {
            run.FirstWins();
            return false;
        }
        // With both bays at most a pixel deep their positions say little, so the distance between
        // their rows is left undefined.
        if (leftDepth > 1_px || rightDepth > 1_px)
            run.PushRatio(Abs(DeltaY(rightBay, leftBay)), run.Height());
        else
            run.PushUndefined();
    }
    // The sum gives the total depth and the difference which side is deeper: depths of 4 px and 1
    // px over 20 px give 0.25 and 0.15.
    run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) + stroke.ConcavityDepth(0, Bend::Right), widthLess);
    run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right), widthLess);
    return true;
}

/// The corners of the upper part and the stroke a ray meets in the middle, in the upright types; false after a
/// verdict.
bool PushUprightFeatures(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber widthLess = run.Width() - 1_px;
    CUpperCorners corners;
    corners.rightTop = run.Extreme(-80);
    corners.upperRight = run.Extreme(rect.TopHalf(), -10);
    corners.upperLeft = run.Extreme(rect.TopHalf(), -175);
    corners.leftTop = run.Extreme(run.Columns(0_fx, 716_fx), -100);
    const auto leftTopSide = Between(corners.upperLeft, corners.leftTop);
    // When both searches end on the same place there is no side to measure, so the comparison
    // comes before the chord is used.
    if (CPlace(corners.upperLeft) != CPlace(corners.leftTop) && leftTopSide)
        run.PushRatio(leftTopSide.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
    // Never false, `DeltaX(corners.upperRight, corners.rightTop) == 0_fx`: on one row the top right lies in the top
    // half too, and each search would have taken the other had it lain further right.
    if (DeltaY(corners.upperLeft, corners.leftTop) == 0_fx && DeltaY(corners.upperRight, corners.rightTop) == 0_fx &&
        DeltaX(corners.upperRight, corners.rightTop) == 0_fx) {
        run.SecondWins();
        return false;
    }
    run.PushRatio(DeltaX(corners.upperRight, corners.upperLeft), pen);
    run.PushRatio(DeltaY(corners.upperRight, corners.rightTop), widthLess);
    run.PushRatio(DeltaX(corners.upperRight, corners.rightTop), pen);
    run.PushRatio(DeltaY(corners.upperLeft, corners.leftTop), widthLess);
    run.PushRatio(DeltaX(corners.leftTop, corners.upperLeft), widthLess);

    // Normal types are cut at 0.45 of the height and the other upright ones at 0.50, rows 18 and
    // 20 of an image 40 pixels high.
    const CImageLine ray = run.RayFromLeft(run.IsNormal() ? 460_fx : 512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // The order of the ends matters: from entry to exit the stretch runs up the left side, over
    // the top and down the right, while LowLeftBay takes exit to entry and so goes round the
    // bottom.
    const auto stroke = Between(entry, exit);
    const CImageRect upperHalf = run.Rows(0_fx, 512_fx);
    const auto upperTop = Between(run.Extreme(upperHalf, -170), run.Extreme(upperHalf, -5));
    // Dividing by one pixel pushes the depth as a plain number of pixels, not scaled by the pen or
    // the image size as the features around it are.
    if (upperTop)
        run.PushRatio(upperTop.ConcavityDepth(-90, Bend::Right), 1_px);
    else
        run.PushUndefined();
    if (!stroke) {
        // Seven is what PushMiddleStroke pushes when it reaches its end: three for the bays, two
        // that need both bays, then the sum and the difference. Change both together.
        run.PushUndefined(7);
        return true;
    }
    return PushMiddleStroke(run, corners, entry, exit, stroke, upperTop);
}

/// The bays of the upper right and of the top, and where they lie; false after a verdict.
bool PushUpperRightFeatures(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.Rows(0_fx, 512_fx), 70);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 307_fx), 110);
    const auto leftTop = Between(upperLeft, run.Extreme(-100));
    const auto rightSide = Between(run.Extreme(-77), upperRight);
    const auto top = Between(run.Extreme(-165), run.Extreme(-15));
    // The divisor is about 3.43, so a pen of 7 px asks for bays of about 2 px at the left and in
    // the top.
    const CFixedNumber shallow = pen / 3512_fx;
    run.PushFlag(!run.IsItalic() && leftTop && rightSide && top &&
                 leftTop.ConcavityDepth(180, Bend::Right) >= shallow &&
                 rightSide.ConcavityDepth(0, Bend::Right) >= 1_px && top.ConcavityDepth(-90, Bend::Right) >= shallow);

    const auto topRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 174_fx), -20);
    // Less than a pixel from the ink's top means the first ink row, so the distance pushed below
    // is taken only where the ink reaches that row in the right part.
    if (rightSide && topRight && run.FromInkTop(topRight) < 1_px) {
        const auto rightTop = run.Extreme(run.Columns(215_fx, 1024_fx), -117);
        run.PushRatio(DeltaX(topRight, rightTop), pen);
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }

    if (run.IsNormal() && rightSide && rightSide.ConcavityDepth(0, Bend::Right) > 215_fx * run.Width()) {
        const auto bay = rightSide.ConcavityPixel(0, Bend::Right);
        // Never false: the right side's bay is deeper than a share of the width, so it has a deepest pixel.
        if (bay) {
            // The level is in pens and is pushed before the verdict: a bay 4 px down with a pen of
            // 6 px gives 0.67, above the half pen that decides for the first reading.
            const CFixedNumber bayLevel = run.FromInkTop(bay) / pen;
            run.PushNumber(bayLevel);
            if (bayLevel > 512_fx) {
                run.FirstWins();
                return false;
            }
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto rightmost = run.Extreme(run.Rows(0_fx, 512_fx), 5);
    const auto upperRightSide = Between(rightmost, run.Extreme(30));
    if (upperRightSide && upperRightSide.ConcavityDepth(180, Bend::Left) > 716_fx * pen &&
        run.FromInkTop(rightmost) > 512_fx * pen) {
        // The pixel is sought at -170 although the depth was tested at 180, so the depth does not
        // prove that one is found and the check below is needed.
        const auto bay = upperRightSide.ConcavityPixel(-170, Bend::Left);
        if (bay) {
            const CFixedNumber bayLevel = run.FromInkTop(bay) / run.Height();
            run.PushNumber(bayLevel);
            // Here the level is a share of the height, not of the pen, and a bay in the top 0.30
            // decides, except in italic.
            if (!run.IsItalic() && bayLevel < 307_fx) {
                run.FirstWins();
                return false;
            }
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    // A rightmost pixel within the top tenth of the ink is too close to the top for its sideways
    // distance from it to be measured.
    if (run.FromInkTop(rightmost) > 102_fx * run.Height())
        run.PushRatio(DeltaX(rightmost, run.Extreme(-77)), run.Width());
    else
        run.PushUndefined();
    return true;
}

/// The corners of the upper part and the strokes that rays from the left meet, in italic; false after a verdict.
bool PushItalicFeatures(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber widthLess = run.Width() - 1_px;
    const CFixedNumber heightLess = run.Height() - 1_px;
    const auto rightTop = run.Extreme(-80);
    const auto upperRight = run.Extreme(rect.TopHalf(), -5);
    const auto upperLeft = run.Extreme(rect.TopHalf(), -175);
    const auto leftTop = run.Extreme(-100);
    const auto leftTopSide = Between(upperLeft, leftTop);
    // The deviation is scaled by the diagonal of the side's box instead of the pen; two different
    // places also keep that diagonal above zero.
    if (CPlace(upperLeft) != CPlace(leftTop) && leftTopSide) {
        const CImageRect box = leftTopSide.BoundingRect();
        run.PushRatio(leftTopSide.ChordDeviationPos(), Pixels(Segment(box.TopLeft(), box.BottomRight()).Length()));
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(upperRight, rightTop), widthLess);
    run.PushRatio(DeltaX(upperRight, rightTop), widthLess);
    run.PushRatio(DeltaY(upperLeft, leftTop), widthLess);
    run.PushRatio(DeltaX(leftTop, upperLeft), widthLess);

    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    // The two arcs overlap along the top: the left one runs from the ray's entry to the right top,
    // the right one from the left top down to the ray's exit. The bays of each side are thus
    // measured on separate stretches, not on one stroke as in the upright types.
    const auto leftArc = Between(entry, rightTop);
    const auto rightArc = Between(leftTop, exit);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.HullDeviation(Bend::Right, 716_fx), pen);
    else
        run.PushUndefined();

    if (!leftArc || !rightArc) {
        // Six matches the other branch when it ends without a verdict: the first bay, the level
        // difference, two depths, the right bay's row and the distance between the bays.
        run.PushUndefined(6);
    } else {
        run.PushRatio(leftArc.ConcavityDepth(-90, Bend::Left), pen);
        // A bay seen from above in the left arc must exceed half a pen but never less than 2 px,
        // so a pen of 6 px asks for more than 3 px.
        if (leftArc.ConcavityDepth(-90, Bend::Left) > Max(2_px, 512_fx * pen) &&
            rightArc.ConcavityDepth(0, Bend::Right) <= 2_px) {
            run.SecondWins();
            return false;
        }
        const auto rightArcTop = rightArc.ExtremePixel(-5);
        const auto leftArcTop = leftArc.ExtremePixel(-175);
        run.PushRatio(Abs(DeltaY(rightArcTop, leftArcTop)), heightLess);
        run.PushRatio(leftArc.MaxConcavityDepth(180), run.Width());
        run.PushRatio(rightArc.MaxConcavityDepth(0), run.Width());
        const auto leftBay = leftArc.ConcavityPixel(180, Bend::Right);
        const auto rightBay = rightArc.ConcavityPixel(0, Bend::Right);
        if (rightBay)
            run.PushRatio(DeltaY(rightBay, rightTop), run.Height());
        else
            run.PushUndefined();
        if (!leftBay || !rightBay) {
            run.PushUndefined();
        } else {
            const CFixedNumber leftDepth = leftArc.ConcavityDepth(180, Bend::Right);
            const CFixedNumber rightDepth = rightArc.ConcavityDepth(0, Bend::Right);
            const CFixedNumber lowLeftBay = LowLeftBay(run, entry);
            // The step asked of the corners is a quarter pen here, not the whole pen of the
            // upright types: 3 px for a pen of 12 px, and 2 px for pens up to 8 px.
            const CFixedNumber least = Max(2_px, 256_fx * pen);
            // As with the upright bays, this wants one matching bay on each side; it adds that the
            // left arc has no bay from above, that the right bay is at least as deep as the left,
            // and that the upper left lies more than 0.13 of the height below the ink's top.
            if (DeltaX(entry, leftBay) > 0_fx && DeltaX(rightBay, exit) > 0_fx && lowLeftBay <= 1_px &&
                DeltaY(upperLeft, leftTop) >= least && DeltaY(upperRight, rightTop) >= least &&
                Abs(DeltaY(rightBay, leftBay)) <= 2_px && leftArc.ConcavityDepth(-90, Bend::Left) == 0_fx &&
                rightArc.ConcavityDepth(0, Bend::Right) >= leftArc.ConcavityDepth(180, Bend::Right) &&
                std::abs(rightArc.ConcavityOpening(0, Bend::Right) - leftArc.ConcavityOpening(180, Bend::Right)) <= 3 &&
                leftArc.ConcavityCount(180, leftDepth - 1_px, Bend::Right) == 1 &&
                rightArc.ConcavityCount(0, rightDepth - 1_px, Bend::Right) == 1 &&
                run.FromInkTop(upperLeft) > 133_fx * run.Height()) {
                run.FirstWins();
                return false;
            }
            if (leftArc.ConcavityDepth(180, Bend::Right) > 1_px || rightArc.ConcavityDepth(0, Bend::Right) > 1_px)
                run.PushRatio(Abs(DeltaY(rightBay, leftBay)), run.Height());
            else
                run.PushUndefined();
        }
    }

    const auto lowerRight = run.Extreme(rect.BottomHalf(), 5);
    run.PushRatio(Pixels(rect.bottom - lowerRight.Y()), pen);
    const auto lowerRightSide = Between(run.Extreme(-70), run.ExitFromLeft(716_fx));
    if (lowerRightSide)
        run.PushRatio(lowerRightSide.HullDeviation(Bend::Right, 1587_fx), run.Width());
    else
        run.PushUndefined();
    // Only a narrow image qualifies, under 3.3 pens wide, which is 19.8 px for a pen of 6 px. The
    // side must then be dented in both slanting directions but not from straight below.
    if (lowerRightSide && run.Width() < 3379_fx * pen && lowerRightSide.ConcavityDepth(90, Bend::Left) < 1_px &&
        lowerRightSide.ConcavityDepth(130, Bend::Left) > 1_px &&
        lowerRightSide.ConcavityDepth(-130, Bend::Left) > 1_px) {
        run.FirstWins();
        return false;
    }
    return true;
}

}  // namespace

// The proportions, the corners of the upper part and the bays of the strokes that rays from the left meet, with many
// settled pairs; upright and italic types take different measures.
void RuleA2228(CDiffRun& run) {
    run.PushRatio(run.Width(), run.Height());
    if (!run.IsItalic() && !PushUprightFeatures(run))
        return;
    // The pair block follows 15 features in upright types and only the first one in italic, so the
    // same position holds different measures in the two.
    run.PushPair(DistancesThenWeights);
    if (!PushUpperRightFeatures(run))
        return;
    if (!run.IsItalic()) {
        // Fills the last upright place, so that the count reaches the 29 given in the table.
        run.PushUndefined();
        return;
    }
    PushItalicFeatures(run);
}

// The counts must equal what a run without a verdict pushes, the pair block giving seven: upright
// 1 + 14 + 7 + 6 + 1 = 29, italic 1 + 7 + 6 + 14 = 28. Adding or dropping a feature means changing
// them here too.
constexpr CDiffSlot Rows[] = {
    {2228, RuleA2228, CFeatureCount(29).But(Font::Italic, 28)},
};
// A constexpr variable at namespace scope is local to its file by default; extern lets other files
// refer to this table, while Rows stays local and may share its name with theirs.
extern constexpr CDiffTable RulesA2228 = Rows;

}  // namespace Draveth::Rules
