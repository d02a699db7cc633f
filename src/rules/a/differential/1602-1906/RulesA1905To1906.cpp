#include "rules/kit/DiffRun.h"
#include "rules/kit/Strokes.h"

namespace Draveth::Rules {

namespace {

/// Neither italic nor bold.
bool IsRegular(const CDiffRun& run) {
    return !run.IsItalic() && !run.IsBold();
}

/// The stretch from the rightmost pixel of a band a little below the middle round to where a ray left from there
/// leaves the ink, if its top lies on the ray's row right of the middle: its tips and bays in pens. A tip from the
/// right is the second reading; in regular type a stretch without one but with a tip from the left at least a pen
/// deep is the first; in italic and bold type a bay from below right of the middle under a top that reaches right
/// is the second. True when the pair is settled.
bool SettleByMiddleStretch(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint center = run.Center();
    const auto bandRight =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), rect.RightSide().PointAt(716_fx)), 0);
    CContourPixel leftExit;
    CSingleContourPart stretch;
    if (bandRight) {
        leftExit = run.Exit(bandRight, 180);
        stretch = Between(bandRight, leftExit);
    }
    if (!(bandRight && stretch && CPlace(stretch.ExtremePixel(-90)).Y() == CPlace(leftExit).Y() &&
          CPlace(leftExit).X() > CPlace(center).X())) {
        run.PushUndefined(IsRegular(run) ? 5 : 3);
        return false;
    }

    if (stretch.ConcavityDepth(0, Bend::Right) > 1_px) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(stretch.ConcavityDepth(0, Bend::Right), run.PenWidth());
    if (IsRegular(run)) {
        const CFixedNumber minTip = 2048_fx > run.PenWidth() ? 2048_fx : run.PenWidth();
        if (stretch.ConcavityDepth(0, Bend::Right) == 0_fx && stretch.ConcavityDepth(180, Bend::Right) >= minTip) {
            run.FirstWins();
            return true;
        }
        const auto lower = Between(bandRight, stretch.ExtremePixel(135));
        if (lower)
            run.PushRatio(lower.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        const auto right = stretch.ExtremePixel(10);
        const auto bottom = stretch.ExtremePixel(80);
        if (DeltaX(right, bandRight) <= 1_px) {
            run.PushRatio(DeltaY(bottom, right), run.PenWidth());
            run.PushRatio(DeltaX(right, bottom), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
        run.PushRatio(stretch.ConcavityDepth(180, Bend::Right), run.PenWidth());
        return false;
    }

    run.PushRatio(stretch.ConcavityDepth(90, Bend::Left), run.PenWidth());
    const auto bay = stretch.ConcavityPixel(90, Bend::Left);
    if (bay)
        run.PushRatio(DeltaX(bay, center), run.Width() + 1_px);
    else
        run.PushUndefined();
    if (stretch.ConcavityDepth(90, Bend::Left) > 0_fx && CPlace(bay).X() > CPlace(center).X() &&
        CPlace(stretch.ExtremePixel(180)).X() > CPlace(rect.TopSide().PointAt(409_fx)).X()) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// The right and lower parts: the width of the right half's right side, in italics the offset of its bottom from
/// that of the left half, the bay from above in the bottom and where its left lies, the lower right corners, the
/// block, the lower right piece's height; in italics the reach of the lower right and its tip. An italic character
/// whose stroke crossed low from the left is apart from a right side with a deep tip has no score. True when the pair
/// is settled.
bool MeasureRightAndBottom(CDiffRun& run) {
    run.PushRatio(DeltaX(run.Extreme(run.RightHalf(), 60), run.Extreme(run.RightHalf(), -60)), run.PenWidth());
    if (run.IsItalic()) {
        const auto rightBottom = run.Extreme(run.RightHalf(), 100);
        const auto leftBottom = run.Extreme(run.LeftHalf(), 80);
        if (rightBottom.Point() == leftBottom.Point())
            run.PushUndefined();
        else
            run.PushRatio(DeltaX(rightBottom, leftBottom), run.PenWidth());
    }

    const auto bottom = Between(run.Extreme(run.RightHalf(), 45), run.Extreme(run.LeftHalf(), 135));
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    if (bottom && bottom.MaxConcavityDepth(-90) > run.PenWidth() + run.PenWidth()) {
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
        const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
        run.PushRatio(DeltaX(leftBottom, lowerLeft), run.PenWidth());
        run.PushRatio(DeltaY(leftBottom, lowerLeft), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaX(lowerRight, rightLow), run.PenWidth());
    run.PushRatio(DeltaY(rightLow, lowerRight), run.PenWidth());
    run.PushPair(WeightsThenOmnifontAndRasterDistances);

    const CImageRect rect = run.ImageRect();
    const auto lowest = run.Extreme(rect.SubRect(440_fx, 0_fx, 1024_fx, 1024_fx), 90);
    if (run.FromInkLeft(lowest) > run.Width() * 716_fx)
        run.PushRatio(run.FromInkBottom(lowest), run.PenWidth());
    else
        run.PushUndefined();

    if (!run.IsItalic()) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(run.FromInkRight(run.Extreme(73)), run.Width());
    const CImageRect corner = rect.SubRect(665_fx, 665_fx, 1024_fx, 1024_fx);
    const auto cornerRight = Between(run.Extreme(corner, -100), run.Extreme(corner, 110));
    if (cornerRight)
        run.PushRatio(cornerRight.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto lowExit = run.Exit(rect.LeftSide().PointAt(716_fx), 0);
    const auto rightTop = run.Extreme(rect.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto rightSide = Between(rightTop, ContourOf(rightTop).ExtremePixel(30));
    if (lowExit && rightSide && rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth() &&
        !rightSide.ContainsPixel(lowExit)) {
        run.NoScore();
        return true;
    }
    return false;
}

/// In italic and bold type, a hole in the lower right of a wide character with ink close round it on both sides
/// and wide across is the second reading. True when the pair is settled.
bool SettleByLowerRightHole(CDiffRun& run) {
    if (IsRegular(run))
        return false;
    const CImageRect rect = run.ImageRect();
    const auto hole =
        ContourOf(run.Extreme(30)).LargestChildContourInRect(rect.SubRect(440_fx, 665_fx, 1024_fx, 1024_fx));
    if (!hole)
        return false;
    const CImagePoint middle = hole.BoundingRect().Center();
    const auto lowerLeftWall = run.Exit(middle, -135);
    const auto upperRightWall = run.Exit(middle, 45);
    const CFixedNumber minWidth = run.PenWidth() * (run.IsItalic() ? 3788_fx : 3584_fx);
    if (run.Width() > minWidth && lowerLeftWall && upperRightWall &&
        hole.DistanceToPoint(CPlace(lowerLeftWall)) > 1_px && hole.DistanceToPoint(CPlace(upperRightWall)) > 1_px &&
        Distance(lowerLeftWall, upperRightWall) > run.PenWidth() * 1239_fx) {
        run.SecondWins();
        return true;
    }
    return false;
}

/// In italics, for a tall stroke down from the upper left of a character with room at the lower right: on a copy
/// without that stroke, with a small piece at the right joined to the rest, the depth of the tip from below in the
/// stretch crossed low from the right, across the stroke, in stroke widths. A tip marks the image.
void MeasureBesideStroke(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto lowerLeft = run.Extreme(rect.SubRect(0_fx, 512_fx, 1024_fx, 1024_fx), 165);
    if (!(run.IsItalic() && run.FromInkRight(run.Extreme(70)) > run.Width() * 133_fx &&
          run.FromInkBottom(run.Extreme(10)) > run.Height() * 102_fx &&
          run.FromInkBottom(lowerLeft) < run.Height() * 174_fx))
        return run.PushUndefined();

    const CImageView copy = run.WorkCopy();
    const auto upperLeft = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 110);
    const CImageStick stroke =
        FindStick(copy, {.direction = -90, .dif = 10, .startPoint = CPlace(upperLeft), .side = true, .end = false});
    if (!stroke || Pixels(TruncateDouble(stroke.Length())) <= run.Height() * 890_fx ||
        Pixels(TruncateDouble(stroke.Width())) >= run.Width() * 358_fx)
        return run.PushUndefined();

    const CImageView rest = copy.Without(InkOf(stroke));
    const auto rightPiece = rest.Extreme(rect.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx), 150);
    const auto upperPiece = rest.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx), 30);
    if (rightPiece && upperPiece && ContourHeight(ContourOf(rightPiece)) < run.Height() * 307_fx &&
        ContourWidth(ContourOf(rightPiece)) < run.Width() * 716_fx && !rightPiece.SameContour(upperPiece))
        rest.Image()->DrawSegment(ContourOf(upperPiece).DistanceToWholeContour(ContourOf(rightPiece)), 1_px);

    const CImagePoint rightStart = rect.RightSide().PointAt(716_fx);
    const auto across = Between(rest.Hit(rightStart, 180), rest.Exit(rightStart, 180));
    if (!(across && across.ConcavityDepth(-90, Bend::Right) >= 1_px))
        return run.PushUndefined();

    run.MarkSelected();
    const auto tip = across.ConcavityPixel(-90, Bend::Right);
    const auto bay = across.ConcavityPixel(90, Bend::Left);
    const CImageView strokeInk = InkOf(stroke);
    const auto strokeTop = strokeInk.Extreme(-143);
    const auto strokeBottom = strokeInk.Extreme(143);
    const auto strokeSide = Between(strokeBottom, strokeTop);
    // Never false, `tip`: the check above found that bay at least a pixel deep, so its deepest pixel is there.
    if (strokeSide && tip && bay)
        run.PushRatio(strokeSide.FittedLine().Rotated(-90).DistanceToPoint(CPlace(tip)),
                      FixedFromDouble(stroke.Width()));
    else
        run.PushUndefined();
}

}  // namespace

// A stretch in the right of the middle, the right and lower parts, a hole in the lower right and, in italics, what
// lies beside the stroke down from the upper left. Several shapes settle the pair; nothing for an image lower than
// ten pixels.
void RuleA1905(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    if (SettleByMiddleStretch(run))
        return;
    if (MeasureRightAndBottom(run))
        return;
    if (SettleByLowerRightHole(run))
        return;
    MeasureBesideStroke(run);
}

// In italics, the strokes crossed low from the left.
void RuleA1906(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    if (run.IsItalic())
        run.PushCount(run.RayCrossings({run.ImageRect().LeftSide().PointAt(665_fx), 0}));
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1905, RuleA1905, CFeatureCount(21).But(Font::Italic, 20).But(Font::Bold, 19)},
    {1906, RuleA1906, 8},
};
extern constexpr CDiffTable RulesA1905To1906 = Rows;

}  // namespace Draveth::Rules
