/*
 * Supplies the stages by which a rule judges a character made of a stem and arcs: shape tests on
 * the whole character, searches for sticks, tests on what was found, and a closing decision.
 * Searches start from a pixel of the outline and return a stick that may be empty, so its test has
 * to come before its ink is used. The closing decision expects a remainder from which the caller
 * has already taken the stem and arcs, and removes bars from it until little is left.
 */
#include "rules/a/first_level/0187-0219/StemAndArcs.h"

namespace Draveth::Rules::StemAndArcs {

CContourPixel NearestOnOutline(const CImageView& image, CImagePoint point) {
    return image.OuterContours().NearestPixel(point);
}

CFixedNumber StickLength(const CImageStick& stick) {
    return Pixels(TruncateDouble(stick.Length()));
}

// Rows grow downward, so ink that ends below the base line gives a negative distance and passes
// the second test. With a letter height of 40, ink may end 11 rows above the line but not 12, and
// must rise 26 rows above it, as 25 is too few.
bool IsTallOnLine(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    if (image.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (Pixels(run.BaseRow() - box.bottom) / run.LetterHeight() > 286_fx)
        return false;
    if (Pixels(run.BaseRow() - box.top) / run.LetterHeight() < 665_fx)
        return false;
    return true;
}

bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest, CFixedNumber pieceShare) {
    // Has to come first, since an empty rest has no largest contour to measure.
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const CConnectedContour piece = rest.OuterContours().LargestContour();
    if (ContourWidth(piece) > pieceShare * Width(frame))
        return false;
    if (ContourHeight(piece) > pieceShare * Height(frame))
        return false;
    if (IntDivideToFixed(rest.BlackPixelCount(frame), run.BlackPixelCount(frame)) > 81_fx)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

CImageStick FindStem(const CImageView& image) {
    const CContourPixel start = NearestOnOutline(image, image.Frame().LeftSide().InterpolatePoint(512_fx));
    return FindStick(image, {.direction = 90, .startPoint = start.Point(), .side = true, .end = false});
}

namespace {

CImageStick FindBarAtCorner(const CImageView& image, CImagePoint corner) {
    const CContourPixel start = NearestOnOutline(image, corner);
    return FindStick(image, {.direction = 0, .startPoint = start.Point(), .side = false, .end = true});
}

}  // namespace

CImageStick FindBottomBar(const CImageView& image) {
    return FindBarAtCorner(image, image.Frame().BottomLeft());
}

CImageStick FindTopBar(const CImageView& image) {
    return FindBarAtCorner(image, image.Frame().TopLeft());
}

bool IsBottomBar(const CFirstLevelRun& run, const CImageStick& stick, const CBottomBarLimits& limits) {
    if (!stick)
        return false;
    if (StickLength(stick) > limits.length * run.RasterWidth())
        return false;
    const CImageRect box = run.ImageRect();
    const CImageView ink = InkOf(stick);
    if (Pixels(box.bottom - ink.Frame().bottom) / Height(box) > limits.rise)
        return false;
    if (FromLeft(box, ink.Extreme(180)) / Width(box) > 204_fx)
        return false;
    return true;
}

// Two fifths of the raster is the limit: at 50 rows a bar 19 high passes and one 20 high fails.
bool IsTopBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    return Height(InkOf(stick).Frame()) <= 409_fx * run.RasterHeight();
}

// Neither stick is tested here, so both must have been found. Equal left edges pass but equal
// right edges do not: for a stem in columns 10 to 14, a bar from 10 to 15 crosses and one from 10
// to 14 does not.
bool CrossesStem(const CImageStick& stem, const CImageStick& bar) {
    const CImageRect stemFrame = InkOf(stem).Frame();
    const CImageRect barFrame = InkOf(bar).Frame();
    if (barFrame.left > stemFrame.left)
        return false;
    return stemFrame.right < barFrame.right;
}

CDecision DecideOnBars(const CFirstLevelRun& run, CImageView work, const CImageStick& stem,
                       const CArcRuleLimits& limits, TopBarSearch* findTopBar) {
    if (IsRestNegligible(run, work, limits.pieceShare))
        return Approved();
    // Bars are sought in the whole character, not in `work`, where the stem and arcs are already
    // gone.
    const CImageStick bottomBar = FindBottomBar(run);
    // The order matters: the first test turns away an empty stick before the second reads its ink.
    // A bar that fails is left in `work`, and the top bar is still tried.
    if (IsBottomBar(run, bottomBar, limits.bottomBar) && CrossesStem(stem, bottomBar)) {
        work = work.Without(InkOf(bottomBar));
        if (IsRestNegligible(run, work, limits.pieceShare))
            return Approved();
    }
    const CImageStick topBar = findTopBar(run);
    if (!IsTopBar(run, topBar))
        return DontKnow();
    work = work.Without(InkOf(topBar));
    return IsRestNegligible(run, work, limits.pieceShare) ? Approved() : DontKnow();
}

}  // namespace Draveth::Rules::StemAndArcs
