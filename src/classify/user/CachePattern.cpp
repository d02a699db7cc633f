#include "classify/user/CachePattern.h"

#include "platform/corvix/Rounding.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {
namespace {

constexpr int EnoughSamples = 15;

CPatternGeometry GeometryFor(const CMetricImage& image) {
    const CSampleSize size = CSampleSize::Of(image), scaled = size.Scaled();
    return {size, scaled, std::max(scaled.width / 5, 3), std::max(scaled.height / 5, 3)};
}

VariantCase CaseOfAll(LetterView letters) {
    if (Tongara::LinguisticSmallLetters.HasAll(letters))
        return VariantCase::Small;
    if (Tongara::LinguisticCapitalLetters.HasAll(letters))
        return VariantCase::Capital;
    return Tongara::LinguisticTitleLetters.HasAll(letters) ? VariantCase::Title : VariantCase::None;
}

/// The column after the last one in which most samples are black, kept between two limits.
int FindInkEnd(const int16_t* row, int width, int lowest, int highest) {
    for (int x = width; x >= lowest; --x)
        if (row[x] > row[x - 1])
            return std::min(x + 1, highest);
    return lowest;
}

/// Moves the bound to the right until it changes by at most one column from row to row.
void LimitSlope(std::span<int> bound) {
    for (int y = 1; y < std::ssize(bound); ++y) {
        bound[y] = std::max(bound[y], bound[y - 1] - 1);
        for (int above = y - 1; above >= 0 && bound[y] - bound[above] > y - above; --above)
            bound[above] = bound[y] - (y - above);
    }
}

void RemoveSpikes(std::span<int> bound) {
    for (size_t y = 1; y + 1 < bound.size(); ++y)
        bound[y] = std::clamp(bound[y], std::min(bound[y - 1], bound[y + 1]), std::max(bound[y - 1], bound[y + 1]));
}

/// The largest size within `room` that has the proportions of width to height, both positive. In 128 bits: a stored
/// raster may be 700 million rows high, which times an image height of 2147483647 times 80 passes 64 bits.
Cvx::CSize FitInto(Cvx::CSize room, __int128 width, __int128 height) {
    const auto roundedOrOne = [](__int128 dividend, __int128 divisor) {
        return std::max(static_cast<int>((dividend + divisor / 2) / divisor), 1);
    };
    if (width * room.height > height * room.width)
        return {room.width, roundedOrOne(height * room.width, width)};
    return {roundedOrOne(width * room.height, height), room.height};
}

}  // namespace

CCachePattern::CCachePattern(uint32_t serial, const CMetricImage& image, CTrainingItem item, uint8_t percentage)
    : item(std::move(item)),
      geometry(GeometryFor(image)),
      raster(geometry.FullWidth(), geometry.FullHeight()),
      serial(serial) {
    AccumulateImage(image, {MarginX(), 0}, percentage);
}

CCachePattern::CCachePattern(uint32_t serial, CTrainingItem item, VariantCase caseClass,
                             const CPatternGeometry& geometry, CBalanceRaster raster, int score)
    : item(std::move(item)),
      geometry(geometry),
      raster(std::move(raster)),
      serial(serial),
      caseClass(caseClass),
      trainedMarks(TrainedMark::ByUser) {
    CVX_ASSERT(Raster().Width() == geometry.FullWidth() && Raster().Height() == geometry.FullHeight());
    // A stored score is kept as it was, above the ceiling of learning too, so that a save gives it back unchanged.
    CVX_ASSERT(score >= 0);
    this->score = score;
    OnRasterChanged();
}

void CCachePattern::SetItem(const CTrainingItem& newItem) {
    if (newItem.translationTable != item.translationTable) {
        // No width limit here: a record read from a file may be 8192 columns wide or more (three rows high, it is
        // within the sample guard). Rows narrower than 32767 cells the rebuild keeps within the entries however many
        // samples it has to count the cells out of; the set refuses the change of a wider one that cannot be kept.
        raster = raster.Mirrored();
        OnRasterChanged();
    }
    item = newItem;
    caseClass = CaseOfAll(item.letters);
}

void CCachePattern::SetScore(int newScore) {
    CVX_ASSERT(newScore >= 0);
    score = std::min(newScore, MaxScore);
}

uint8_t CCachePattern::Percentage() const {
    return percentageCount == 0 ? CRecVariant::NoPercentage : static_cast<uint8_t>(percentageSum / percentageCount);
}

void CCachePattern::AddSample(const CMetricImage& image, Cvx::CPoint offset, bool forced, LetterView letters,
                              uint8_t percentage) {
    if (!forced && raster.SampleCount() >= EnoughSamples)
        return;
    AccumulateImage(image, offset, percentage);
    if (!letters.empty()) {
        item.letters = CLetterString(letters);
        caseClass = CaseOfAll(item.letters);
    }
}

void CCachePattern::AccumulateImage(const CMetricImage& image, Cvx::CPoint offset, uint8_t percentage) {
    if (!raster.Add(ScaleSample(image.image), {offset.x, offset.y + MarginY()}))
        return;
    OnRasterChanged();
    if (percentage != CRecVariant::NoPercentage && !IsTrained()) {
        percentageSum += percentage;
        ++percentageCount;
    }
}

void CCachePattern::OnRasterChanged() {
    CVX_ASSERT(MarginX() >= 1);
    areOpenBoundViewsStale = true;
}

void CCachePattern::UpdateOpenBoundViews() const {
    if (!areOpenBoundViewsStale)
        return;
    ComputeRightBound();
    if (IsUnscaled())
        ComputeInnerSteps();
    areOpenBoundViewsStale = false;
}

void CCachePattern::ComputeInnerSteps() const {
    innerSteps = CCellStrips(RasterWidth(), RasterHeight());
    for (int y = 0; y < RasterHeight(); ++y) {
        const int16_t* row = raster.Row(MarginY() + y) + MarginX();
        for (int x = 0; x < RasterWidth(); ++x)
            innerSteps.At(x, y) = row[x + 1] - row[x];
    }
}

void CCachePattern::ComputeRightBound() const {
    const int highest = RasterWidth() + MarginX() + 1;
    const int lowest = std::max(highest - RasterHeight() / 3, MarginX());
    rightBound.resize(raster.Height());
    for (int y = 0; y < raster.Height(); ++y)
        rightBound[y] = FindInkEnd(raster.Row(y), raster.Width(), lowest, highest);
    LimitSlope(rightBound);
    RemoveSpikes(rightBound);
}

std::vector<uint8_t> CCachePattern::DrawImage(Cvx::CSize size) const {
    constexpr int White = 255, Channels = 3;
    CVX_ASSERT(size.width > 0 && size.height > 0);
    // Width and height were shrunk each by itself, which the picture undoes.
    const Cvx::CSize fitted = FitInto(size, __int128{raster.Width()} * geometry.image.width * RasterHeight(),
                                      __int128{raster.Height()} * geometry.image.height * RasterWidth());
    CGreyBitmap ink = raster.ToGreyImage().Rescale(White).ToGreyBitmap().Resize(fitted.width, fitted.height);
    if (item.translationTable == 1)
        ink = ink.Mirror();

    std::vector<uint8_t> pixels(size.width * size.height * Channels, White);
    const int left = (size.width - fitted.width) / 2, top = (size.height - fitted.height) / 2;
    for (int y = 0; y < fitted.height; ++y)
        for (int x = 0; x < fitted.width; ++x)
            std::fill_n(&pixels[((top + y) * size.width + left + x) * Channels], Channels, White - ink.At(x, y));
    return pixels;
}

}  // namespace Draveth
