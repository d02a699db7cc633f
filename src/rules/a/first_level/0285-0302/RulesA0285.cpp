// A bar across the top, a bar across the bottom and a diagonal falling from the top right to the bottom left. The
// three strokes are taken away from a copy of the character in turn; when the top bar alone, or the two bars, leave
// little, the shape is something else, and when all three do, it is approved. Otherwise a short stroke at the upper
// left and one at the lower right may take up what is left.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The character is tall on its line, neither narrow nor wide, stands on the base line, its top right corner and its
/// bottom left corner are square, the right side of its upper half is not hollowed, its top bar is not low, and one
/// of its halves does not stick out beyond the other on the right or on the left.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (work.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    const CFixedNumber widthShare = width / (width + height);
    if (widthShare < 225_fx || widthShare > 583_fx)
        return false;
    if (run.Ascent() / run.LetterHeight() < 665_fx)
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom) / height) > 307_fx)
        return false;

    const CContourPixel rightTop = run.Extreme(run.RightHalf(), -70);
    const CContourPixel topRight = run.Extreme(run.TopHalf(), -15);
    const CFixedNumber topRightDrop = DeltaY(topRight, rightTop) / width;
    const CFixedNumber topRightReach = DeltaX(topRight, rightTop) / width;
    if (topRightDrop > 153_fx)
        return false;
    if (topRightReach > 266_fx)
        return false;

    const CContourPixel leftBottom = run.Extreme(run.LeftHalf(), 110);
    const CContourPixel bottomLeft = run.Extreme(run.BottomHalf(), 160);
    const CFixedNumber bottomLeftRise = DeltaY(leftBottom, bottomLeft) / height;
    const CFixedNumber bottomLeftReach = DeltaX(leftBottom, bottomLeft) / width;
    if (bottomLeftRise > 117_fx)
        return false;
    if (bottomLeftReach > 286_fx)
        return false;

    CImageView upperHalf = run.WorkCopy();
    upperHalf.Image()->CropTo(run.TopHalf());
    const CContourPixel upperRightTop = upperHalf.Extreme(run.RightHalf(), -80);
    const CContourPixel upperRightBottom = upperHalf.Extreme(70);
    // Never false for the second: where the first is found the half holds ink, so it has a lowest extreme too.
    if (upperRightTop && upperRightBottom) {
        if (const auto rightSide = Between(upperRightTop, upperRightBottom)) {
            if (rightSide.ConcavityDepth(180, Bend::Left) / width > 143_fx)
                return false;
        }
    }

    const CContourPixel underTopRight = run.Extreme(run.Region(307_fx, 0_fx, 1024_fx, 440_fx), 10);
    if (underTopRight && FromTop(box, underTopRight) / height > 286_fx)
        return false;

    const CContourPixel upperRightmost = run.Extreme(run.TopHalf(), 0);
    const CContourPixel lowerRightmost = run.Extreme(run.BottomHalf(), 0);
    const CFixedNumber rightOverhang = DeltaX(lowerRightmost, upperRightmost) / width;
    const CContourPixel upperLeftmost = run.Extreme(run.TopHalf(), 180);
    const CContourPixel lowerLeftmost = run.Extreme(run.BottomHalf(), 180);
    const CFixedNumber leftOverhang = DeltaX(lowerLeftmost, upperLeftmost) / width;
    return rightOverhang <= 102_fx || leftOverhang <= 102_fx;
}

/// Nothing is left, or little ink and no large piece.
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const int restInk = rest.BlackPixelCount(frame);
    const int ink = run.BlackPixelCount(frame);
    Check(ink != 0);
    // The product is kept in 32 bits, as the share always was.
    const auto scaledRest = static_cast<int32_t>(static_cast<uint32_t>(restInk) * 1024U);
    if (CFixedNumber::FromRaw(scaledRest / ink) > 90_fx)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

/// How the top and the bottom bar are sought: where the outline between two extremes must not be hollowed, from
/// where on the frame's side the seed is taken, and which row beside the outline it moves to when that is ink.
struct CBarSearch {
    int firstDirection;
    int lastDirection;
    int hollowDirection;
    bool isTop;
    int seedShift;
};

constexpr CBarSearch TopBar = {-140, -40, 90, true, +1};
constexpr CBarSearch BottomBar = {40, 140, -90, false, -1};

/// A level bar, sought from the outline pixel nearest a point on the top or bottom side, unless the outline between
/// the two extremes is hollowed towards the middle.
CImageStick FindBar(const CFirstLevelRun& run, const CImageView& image, const CBarSearch& search) {
    const auto outline = Between(run.Extreme(search.firstDirection), run.Extreme(search.lastDirection));
    if (outline && outline.ConcavityDepth(search.hollowDirection, Bend::Left) / Height(run.ImageRect()) > 81_fx)
        return {};
    const CImageRect frame = image.Frame();
    const CImagePoint side =
        search.isTop ? frame.TopSide().PointAt(481_fx) : frame.BottomSide().InterpolatePoint(512_fx);
    const CImagePoint edge = CPlace(image.OuterContours().NearestPixel(side));
    const CImagePoint inside = CImagePoint::Make(edge.X(), edge.Y() + search.seedShift);
    const CImagePoint seed = run.IsBlackAt(inside) ? inside : edge;
    return FindStick(image, {.direction = 180, .startPoint = seed});
}

CImageStick FindTopBar(const CFirstLevelRun& run, const CImageView& image) {
    return FindBar(run, image, TopBar);
}

CImageStick FindBottomBar(const CFirstLevelRun& run, const CImageView& image) {
    return FindBar(run, image, BottomBar);
}

/// The diagonal, sought along the outline where a ray to the left from the lower right leaves the ink, when the
/// outline there rises steeply to the right; unless the left side has a bay low down.
CImageStick FindDiagonal(const CFirstLevelRun& run, const CImageView& image) {
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150))) {
        const CContourPixel bay = leftSide.ConcavityPixel(0, Bend::Left);
        if (bay && FromTop(run.ImageRect(), bay) / Height(run.ImageRect()) > 409_fx)
            return {};
    }
    const CImageRect frame = image.Frame();
    const CImagePoint lowerRight = frame.PointAtFraction(768_fx, 552_fx);
    const CContourPixel exit = image.Exit(lowerRight, 180);
    if (!exit) {
        const CContourPixel nearest = image.OuterContours().NearestPixel(lowerRight);
        return FindStick(image, {.direction = 150, .startPoint = CPlace(nearest)});
    }
    const int reach = Max(FixedRound(run.RasterHeight() / 8_px) + 1, 5);
    const CContourPixel ahead = exit.Next(reach);
    const CContourPixel behind = exit.Prev(reach);
    // Never true: the exit is defined (checked above), and steps along an outline wrap round it.
    if (!ahead || !behind)
        return {};
    if (const auto edge = Between(behind, ahead)) {
        const int direction = edge.Direction();
        // Never false for the first test: a stretch of two pixels or more always has a direction.
        if (direction != UndefinedDirection && NormalizeAngle360(direction + 80) <= 55)
            return FindStick(image, {.direction = direction, .dif = 3, .startPoint = exit.Point()});
    }
    return {};
}

/// How a short corner stroke is sought: inside which region, from which extreme, how far back along the outline
/// its direction is taken (a share of the height, and at least so many pixels), and which direction serves when
/// the outline gives none.
struct CCornerSearch {
    CFixedNumber left, top, right, bottom;
    int extremeDirection;
    CFixedNumber walkDivisor;
    int minimumWalk;
    int defaultDirection;
};

constexpr CCornerSearch UpperLeft = {0_fx, 0_fx, 512_fx, 614_fx, -137, 8_px, 3, 90};
constexpr CCornerSearch LowerRight = {512_fx, 409_fx, 1024_fx, 1024_fx, 45, 7_px, 4, -90};

/// A stroke in one corner region of the character, sought from a pixel behind the region's extreme, back along the
/// outline from there.
CImageStick FindCornerStroke(const CFirstLevelRun& run, const CImageView& image, const CCornerSearch& search) {
    const CImageView corner = image.CroppedTo(run.Region(search.left, search.top, search.right, search.bottom));
    if (corner.IsEmpty())
        return {};
    const CContourPixel extreme = corner.Extreme(search.extremeDirection);
    const int walk = Max(FixedRound(run.RasterHeight() / search.walkDivisor) + 1, search.minimumWalk);
    int direction = search.defaultDirection;
    const CContourPixel behind = extreme.Prev(walk);
    // Never false: the corner holds ink (checked above), and steps along an outline wrap round it.
    if (behind) {
        if (const auto edge = Between(behind, extreme))
            direction = NormalizeAngle(edge.Direction() + 180);
    }
    return FindStick(corner, {.direction = direction, .dif = 2, .startPoint = CPlace(behind)});
}

CImageStick FindUpperLeftStroke(const CFirstLevelRun& run, const CImageView& image) {
    return FindCornerStroke(run, image, UpperLeft);
}

CImageStick FindLowerRightStroke(const CFirstLevelRun& run, const CImageView& image) {
    return FindCornerStroke(run, image, LowerRight);
}

/// What a bar must be: at least so wide against the character's raster, and near its top or its bottom.
struct CBarTest {
    CFixedNumber minimumWidth;
    bool isTop;
};

constexpr CBarTest TopBarTest = {593_fx, true};
constexpr CBarTest BottomBarTest = {522_fx, false};

/// The bar is wide, reaches close to its side of the character, and is low against the raster.
bool IsBar(const CFirstLevelRun& run, const CImageStick& stick, const CBarTest& test) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.RasterWidth() / run.RasterWidth() < test.minimumWidth)
        return false;
    const CImageRect box = run.ImageRect();
    const CPlace end = ink.Extreme(test.isTop ? -90 : 90);
    const CFixedNumber gap = test.isTop ? FromTop(box, end) : FromBottom(box, end);
    if (gap / Height(box) > 133_fx)
        return false;
    return ink.RasterHeight() / run.RasterHeight() <= 430_fx;
}

bool IsTopBar(const CFirstLevelRun& run, const CImageStick& stick) {
    return IsBar(run, stick, TopBarTest);
}

bool IsBottomBar(const CFirstLevelRun& run, const CImageStick& stick) {
    return IsBar(run, stick, BottomBarTest);
}

/// The diagonal is tall, reaches near both sides, neither of its sides has a deep bay, and it is thin against the
/// frame's diagonal.
bool IsDiagonal(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() / run.RasterHeight() < 522_fx)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    if (FromRight(box, ink.Extreme(0)) / width > 358_fx)
        return false;
    if (FromLeft(box, ink.Extreme(180)) / width > 358_fx)
        return false;
    if (const auto leftSide = Between(ink.Extreme(140), ink.Extreme(-130))) {
        if (leftSide.ConcavityDepth(180, Bend::Right) / width > 174_fx)
            return false;
    }
    if (const auto rightSide = Between(ink.Extreme(-50), ink.Extreme(60))) {
        if (rightSide.ConcavityDepth(0, Bend::Right) / width > 174_fx)
            return false;
    }
    const CFixedNumber strokeWidth = FixedFromDouble(stick.Width());
    const int frameDiagonal = run.Frame().Diagonal().Length();
    return strokeWidth / Pixels(frameDiagonal) <= 440_fx;
}

/// A stroke found, at most three fifths as tall as the character's raster.
bool IsShortStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    return InkOf(stick).RasterHeight() / run.RasterHeight() <= 614_fx;
}

/// A stroke of the upper left: not tall, ending well above the bottom and well left of the right side.
bool IsUpperLeftStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!IsShortStroke(run, stick))
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    if (FromBottom(box, ink.Extreme(90)) / Height(box) < 460_fx)
        return false;
    return FromRight(box, ink.Extreme(0)) / Width(box) >= 460_fx;
}

/// A stroke of the lower right: not tall, starting well below the top.
bool IsLowerRightStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!IsShortStroke(run, stick))
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    return FromTop(box, ink.Extreme(-90)) / Height(box) >= 460_fx;
}

/// The two bars are of like width.
bool AreBarsAlike(const CImageStick& first, const CImageStick& second) {
    const CFixedNumber widthRatio = InkOf(first).RasterWidth() / InkOf(second).RasterWidth();
    return 727_fx <= widthRatio && widthRatio <= 1505_fx;
}

/// How a bar must stand beside the diagonal: in which band of rows their extremes are compared, in which
/// direction, by how much the bar must reach beyond the diagonal, and from which end of each their contours are
/// taken.
struct CReachTest {
    CFixedNumber top, bottom;
    int direction;
    bool isRightward;
    CFixedNumber minimumReach;
    int contourEnd;
};

constexpr CReachTest BottomBarReach = {665_fx, 1024_fx, 0, true, 184_fx, 90};
constexpr CReachTest TopBarReach = {0_fx, 358_fx, 180, false, 163_fx, -90};

/// In its band the bar reaches beyond the diagonal, and the two lie close together.
bool ReachesBeyond(const CFirstLevelRun& run, const CImageStick& diagonal, const CImageStick& bar,
                   const CReachTest& test) {
    const CImageRect band = run.Rows(test.top, test.bottom);
    const CImageView diagonalInk = InkOf(diagonal);
    const CImageView barInk = InkOf(bar);
    const CContourPixel diagonalEnd = diagonalInk.Extreme(band, test.direction);
    const CContourPixel barEnd = barInk.Extreme(band, test.direction);
    const CFixedNumber width = Width(run.ImageRect());
    if (diagonalEnd && barEnd) {
        const CFixedNumber reach = test.isRightward ? DeltaX(barEnd, diagonalEnd) : DeltaX(diagonalEnd, barEnd);
        if (reach / width < test.minimumReach)
            return false;
    }
    const CConnectedContour barContour = ContourOf(barInk.Extreme(test.contourEnd));
    const CConnectedContour diagonalContour = ContourOf(diagonalInk.Extreme(test.contourEnd));
    // Never true: each is the contour of a pixel, which ContourOf refuses unless defined.
    if (!barContour || !diagonalContour)
        return true;
    return barContour.DistanceToWholeContour(diagonalContour).LengthFixed() / width <= 430_fx;
}

bool BottomBarReachesRight(const CFirstLevelRun& run, const CImageStick& diagonal, const CImageStick& bar) {
    return ReachesBeyond(run, diagonal, bar, BottomBarReach);
}

bool TopBarReachesLeft(const CFirstLevelRun& run, const CImageStick& diagonal, const CImageStick& bar) {
    return ReachesBeyond(run, diagonal, bar, TopBarReach);
}

/// Bound in its place, called by nothing.
[[maybe_unused]] bool AnyPair(const CImageStick&, const CImageStick&) {
    return true;
}

}  // namespace

// A top bar, a bottom bar and a diagonal, and what may be left of two short corner strokes.
CDecision RuleA285(CFirstLevelRun& run) {
    // Nothing here is measured on an image without ink.
    if (run.IsEmpty())
        return DontKnow();
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageStick topBar = FindTopBar(run, run);
    if (!IsTopBar(run, topBar))
        return DontKnow();
    const CImageStick bottomBar = FindBottomBar(run, run);
    if (!IsBottomBar(run, bottomBar))
        return DontKnow();
    if (!AreBarsAlike(topBar, bottomBar))
        return DontKnow();
    const CImageStick diagonal = FindDiagonal(run, run);
    if (!IsDiagonal(run, diagonal))
        return DontKnow();
    if (!BottomBarReachesRight(run, diagonal, bottomBar))
        return DontKnow();
    if (!TopBarReachesLeft(run, diagonal, topBar))
        return DontKnow();

    // Neither the top bar alone nor the two bars may account for the ink.
    work = work.Without(InkOf(topBar));
    if (IsRestNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(bottomBar));
    if (IsRestNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(diagonal));
    if (IsRestNegligible(run, work))
        return Approved();

    const CImageStick upperLeft = FindUpperLeftStroke(run, run);
    if (IsUpperLeftStroke(run, upperLeft)) {
        if (topBar.PairRelation(upperLeft) == StickRelation::Apart)
            return DontKnow();
        work = work.Without(InkOf(upperLeft));
        if (IsRestNegligible(run, work))
            return Approved();
    }
    const CImageStick lowerRight = FindLowerRightStroke(run, run);
    if (!IsLowerRightStroke(run, lowerRight))
        return DontKnow();
    work = work.Without(InkOf(lowerRight));
    if (IsRestNegligible(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
