#include "shape/StructuralImage.h"

#include <algorithm>
#include <cstdlib>

#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rounding.h"
#include "shape/MetricImage.h"

namespace Draveth {

namespace {

/// Below this letter height a character is doubled, so that strokes can change by half a pixel.
constexpr int SmallLetterHeight = 15;

using CColumnMap = Cvx::CFastArray<int, 256>;

/// The size of a character along the axis that is being scaled, over its size across it.
struct CAspect {
    Cvx::rational ratio;

    bool IsVeryWide() const { return ratio >= 6; }
    bool IsWide() const { return ratio > Cvx::rational(5, 2); }
    bool IsVeryNarrow() const { return ratio < Cvx::rational(1, 4); }
    /// The share of the stroke correction that a wide image gets, (6 - ratio) / 3.5: all at "wide", none at "very
    /// wide".
    int64_t ShareNumerator() const { return 2 * (6 * int64_t{ratio.Denominator()} - ratio.Numerator()); }
    int64_t ShareDenominator() const { return 7 * int64_t{ratio.Denominator()}; }
};

/// What one scaling pass knows of its axis.
struct CAxis {
    int target;
    int frame;  ///< the size along the axis, or half the size across it if that is more
    CAspect aspect;
};

/// Sums over the black pixels of some rows.
struct CInkMoments {
    int64_t count = 0;
    int64_t x = 0;
    int64_t y = 0;

    void Add(int row, CRun run) {
        count += run.Length();
        x += int64_t{run.start + run.end - 1} * run.Length() / 2;
        y += int64_t{row} * run.Length();
    }
    Cvx::CPoint Centre() const {
        return {static_cast<int>(Cvx::RoundDiv(x, count)), static_cast<int>(Cvx::RoundDiv(y, count))};
    }
};

Cvx::CPoint InkCentre(const CRLEImage& image) {
    CInkMoments moments;
    image.ForEachRun([&](int row, CRun run) { moments.Add(row, run); });
    return moments.count == 0 ? Cvx::CPoint{image.Width() / 2, image.Height() / 2} : moments.Centre();
}

void DoubleWidth(CRLEImage& image) {
    image = UnshareRLEImage(image);
    CRLEImageData& body = image.PrivateBody();
    // Run coordinates are bounded: a doubled picture must still fit them.
    CVX_ASSERT(2 * body.width <= MaxRleSize);
    RleRowsDoubleX(body.Rows(), body.Rows(), body.height);
    body.width *= 2;
}

/// Pads both sides equally to at least the width; returns the columns added at the left.
int PadWidthCentred(CRLEImage& image, int width) {
    const int shift = std::max(width - image.Width() + 1, 0) / 2;
    if (shift > 0) {
        image = UnshareRLEImage(image);
        CRLEImageData& body = image.PrivateBody();
        RleRowsShift(body.Rows(), body.Rows(), shift, body.height);
        body.width += 2 * shift;
    }
    return shift;
}

/// Maps the ends of every run. A run that would vanish keeps a pixel, unless that lies next to the run before.
void MapRuns(CRLEImage& image, const CColumnMap& map, int width) {
    image = UnshareRLEImage(image);
    CRLEImageData& body = image.PrivateBody();
    const CRun* source = body.Rows();
    CRun* target = body.Rows();
    for (int row = 0; row < body.height; row++, source++) {
        for (; !source->IsRowEnd(); source++) {
            const int start = map[source->start], end = map[source->end];
            const int previousEnd = target[-1].end;
            if (start <= previousEnd)
                target[-1].end = static_cast<int16_t>(std::max(previousEnd, end));
            else if (start < end)
                *target++ = {start, end};
            // A vanished run at column 0 of a one-column target keeps that column: the pixel before it would lie
            // outside the image.
            else if (start + 1 < width || start == 0)
                *target++ = {start, start + 1};
            else if (start - 1 > previousEnd)
                *target++ = {start - 1, start};
        }
        *target++ = RowEnd;
    }
    body.width = width;
}

void ResampleWidthKeepRuns(CRLEImage& image, int target) {
    const int width = image.Width();
    CColumnMap map(width + 1);
    MakeRatioTable(target, width, map.data(), width / 2);
    MapRuns(image, map, target);
}

/// Scales the two sides of a column apart, so that it lands in the middle of the target.
void ResampleAroundCentre(CRLEImage& image, int centre, int target) {
    const int middle = target / 2, rest = image.Width() - centre;
    // A raster geometry that scales about the centre has sides of two or more: its file reader refuses others.
    CVX_ASSERT(centre >= 1 && rest >= 1 && middle >= 1);
    CColumnMap map(image.Width() + 1);
    MakeRatioTable(middle, centre, map.data(), centre / 2);
    MakeRatioTable(target - middle, rest, map.data() + centre, rest / 2);
    for (int column = centre; column < map.size(); column++)
        map[column] += middle;
    MapRuns(image, map, target);
}

/// Brings the strokes towards a quarter of the frame; returns how far their middles moved.
int EvenOutStrokes(CRLEImage& image, const CAxis& axis, bool aspectRules) {
    const CShortRunStats strokes = image.GetShortRunStats(axis.frame / 2);
    if (strokes.count <= 1)
        return 0;
    // Counted in 64 bits: strokes times frame times a quarter target passes 2^31 on a dense picture of about a million
    // pixels (a 1000 x 1000 checkerboard has half a million one-pixel runs), where 32 bits would wrap into a wrong
    // thickness or sign.
    int64_t missingInk = int64_t{axis.target / 4} * strokes.count * axis.frame / axis.target - strokes.totalLength;
    int64_t denominator = 1;
    if (aspectRules && axis.aspect.IsWide()) {
        missingInk *= axis.aspect.ShareNumerator();
        denominator = axis.aspect.ShareDenominator();
    }
    // Half the divisor, added before the division, is the rounding to the nearest column: rounding again would move
    // every stroke a column for one pixel of excess, so that four strokes a pixel too thick in all (3/4) lost four.
    const int change =
        static_cast<int>((strokes.count / 2 * denominator + std::abs(missingInk)) / (denominator * strokes.count));
    if (change == 0)
        return 0;
    if (missingInk < 0) {
        image.ShrinkRunsKeepPixel(change);
        return -(change / 2);
    }
    image.WidenRuns(change);
    return change / 2;
}

/// All that precedes the resampling of a plain or centred pass; returns where the centre has gone.
int PrepareForScaling(CRLEImage& image, const CAxis& axis, bool aspectRules, int centre) {
    if (aspectRules && axis.aspect.IsVeryWide())
        return centre;
    centre = std::max(0, centre + EvenOutStrokes(image, axis, aspectRules));
    if (aspectRules && axis.aspect.IsVeryNarrow())
        centre += PadWidthCentred(image, (axis.frame + 1) / 2);
    return centre;
}

void ScalePass(CRLEImage& image, const CAxis& axis, bool aspectRules) {
    PrepareForScaling(image, axis, aspectRules, 0);
    image.ResampleWidth(axis.target);
}

void ScalePassCentred(CRLEImage& image, const CAxis& axis, bool aspectRules, int centre) {
    centre = std::clamp(centre, image.Width() / 4, 3 * image.Width() / 4);
    centre = PrepareForScaling(image, axis, aspectRules, centre);
    // Both sides of the centre need columns to scale, and thinned runs can leave the centre beyond the right edge: a
    // piece 4 wide and 6 high, scaled about its centre to 3 by 6, is 6 columns wide and 3 rows high when it comes to
    // its second side, with the centre at column 2; thinned, it is 1 column wide, and a map about column 2 would write
    // 3 columns on its left where the image has 2.
    if (centre > 0 && centre < image.Width())
        ResampleAroundCentre(image, centre, axis.target);
    else
        image.ResampleWidth(axis.target);
}

/// Scales to a width from which one whole-pixel change of the runs leads to the target and to strokes of a fifth of it.
void ScalePassKeepThickness(CRLEImage& image, const CAxis& axis) {
    const CShortRunStats strokes = image.GetShortRunStats(axis.frame / 2);
    if (axis.aspect.IsVeryWide() || strokes.count < 2)
        return ResampleWidthKeepRuns(image, axis.target);

    PadWidthCentred(image, (axis.frame + 1) / 2);
    // In 64 bits for the same reason as the thickness pass: (5 * ink - frames) * target overflows 32 bits on a dense
    // picture of a million pixels.
    const int64_t frames = int64_t{strokes.count} * axis.frame, ink = strokes.totalLength;
    int excess = static_cast<int>((5 * ink - frames) * axis.target / ((frames - ink) * 5));
    if (axis.aspect.IsWide())
        excess *= static_cast<int>(Cvx::RoundHalfUpDiv(axis.aspect.ShareNumerator(), axis.aspect.ShareDenominator()));

    ResampleWidthKeepRuns(image, axis.target + excess);
    if (excess < 0) {
        image.WidenRuns(-excess);
    } else if (excess > 0) {
        if (image.ShrinkRunsKeepPixel(excess) > axis.target) {
            ResampleWidthKeepRuns(image, axis.target);
        } else {
            image = UnshareRLEImage(image);
            image.PrivateBody().width = axis.target;
        }
    }
}

void ScaleAxis(CRLEImage& image, const CAxis& axis, Cvx::CFlags<ScalingOption> options, int centre) {
    const bool aspectRules = options.Has(ScalingOption::AspectRules);
    if (options.Has(ScalingOption::KeepThickness))
        ScalePassKeepThickness(image, axis);
    else if (options.Has(ScalingOption::KeepCentre))
        ScalePassCentred(image, axis, aspectRules, centre);
    else
        ScalePass(image, axis, aspectRules);
}

void RemoveSlant(CRLEImage& image) {
    if (const Cvx::rational slant = EstimateSlant(image); slant != 0) {
        image.Shear(-slant.Numerator(), slant.Denominator());
        image.CropToInk();
    }
}

}  // namespace

CRLEImage UnshareRLEImage(const CRLEImage& image) {
    if (image.IsNull() || !image.IsShared())
        return image;
    CRLEImage copy = image;
    copy.MakeUnique();
    return copy;
}

CRLEImage MakeStructuralImage(const CMetricImage& metric, const CNormalisationParams& params) {
    CRLEImage image = metric.image;
    if (image.IsNull())
        return image;
    // Targets come from a raster geometry, whose file reader refuses a side below 1, and below 2 where the scaling
    // keeps the centre: no input reaches a zero one.
    CVX_ASSERT(params.width >= 1 && params.height >= 1);
    if (params.options.Has(ScalingOption::RemoveSlant))
        RemoveSlant(image);

    // A picture without rows would raise the division error here, but every picture has one.
    const Cvx::rational widthOverHeight(image.Width(), image.Height());
    // Small is a letter height below 15 rows. The account of the descriptor's fields names the word that marks a
    // small image: its second line value, the line's letter height, below 15. The word this step calls the scale is
    // no such size but the line's enlargement rounded down: 1 on a 300 dpi page, 2 on a line doubled there, 8 at
    // most on any page of 74 dpi or more, so a test of it below 15 calls every piece small and draws every comparison
    // image from a doubled picture: 71 of the 184 book pages then read otherwise, the chosen books from 0.47% to
    // 0.49% of their characters wrong, and the rendered Hebrew page from none to 0.87%, Armenian italic at 150 dpi
    // from 0.36% to 2.55%, with the stored patterns, which were drawn as here (drawing them again as well needs the
    // rounds of letters cut from printed lines).
    const bool isSmall = metric.height < SmallLetterHeight;
    const int factor = isSmall ? 2 : 1;
    const int width = factor * image.Width(), height = factor * image.Height();

    if (isSmall)
        DoubleWidth(image);
    const Cvx::CPoint centre = params.options.Has(ScalingOption::KeepCentre) ? InkCentre(image) : Cvx::CPoint();
    ScaleAxis(image, {params.width, std::max(width, height / 2), {widthOverHeight}}, params.options, centre.x);

    image = image.Transpose();
    if (isSmall)
        DoubleWidth(image);
    const Cvx::rational heightOverWidth(height, width);
    ScaleAxis(image, {params.height, std::max(height, width / 2), {heightOverWidth}}, params.options,
              factor * centre.y);
    return image;
}

Cvx::rational EstimateSlant(const CRLEImage& image) {
    constexpr int MaxSide = 1024;
    const int height = image.Height(), half = height / 2;
    if (height < 2 || height > MaxSide || image.Width() > MaxSide)
        return 0;

    // An odd height's middle row belongs to neither half: the lower half is the last height / 2 rows.
    CInkMoments upper, lower;
    image.ForEachRun([&](int row, CRun run) {
        if (row < half)
            upper.Add(row, run);
        else if (row >= height - half)
            lower.Add(row, run);
    });
    if (upper.count == 0 || lower.count == 0)
        return 0;
    constexpr Cvx::rational Limit(2, 3);
    const Cvx::CPoint top = upper.Centre(), bottom = lower.Centre();
    return std::clamp(Cvx::rational(top.x - bottom.x, bottom.y - top.y), -Limit, Limit);
}

}  // namespace Draveth
