/*
 * Measures the columns of a run-length coded line image, then evens out the results. The
 * constructor fills all four arrays, and Smooth clips narrow peaks in place, so whoever needs the
 * raw values must keep a copy.
 */
#include "line/cuts/ColumnProfiles.h"

#include "image/rle/RleBound.h"
#include "image/rle/RleRowMeasures.h"
#include "line/measure/PeakClipping.h"

#include <bit>

namespace Draveth {
namespace {

template <class Value>
void SmoothProfile(std::span<Value> profile, int scale) {
    if (scale < 1)
        return;
    // Finer scales run before and after each coarser one: a scale of 4 clips at 1, 2, 1, 4, 1, 2,
    // 1.
    SmoothProfile(profile, scale / 2);
    if (std::ssize(profile) < 2 * scale)
        return;
    ClipPeaks(profile, scale);
    SmoothProfile(profile, scale / 2);
}

}  // namespace

CColumnProfiles::CColumnProfiles(const CRLEImage& image)
    : ink(image.Width() + 1), upper(ink.size()), lower(ink.size()), crossings(ink.size()) {
    RleRowsColumnHistogram(image.Rows(), ink.data(), image.Width(), image.Height(), 0);
    RleRowsToColumnCounts(image.Rows(), crossings.data(), image.Width(), image.Height());
    const CRLEBound leftEdge(image);
    leftEdge.FillLeftProfile(upper.data());
    leftEdge.FillRightProfile(lower.data());
}

void CColumnProfiles::Smooth(int letterHeight) {
    // A power of two, so that halving ends at 1: height 31 gives 1, 32 gives 2 and 64 gives 4.
    const int scale = static_cast<int>(std::bit_ceil(static_cast<unsigned>(letterHeight / 32 + 1)));
    const auto smooth = [scale](auto& profile) { SmoothProfile(std::span(profile).first(profile.size() - 1), scale); };
    smooth(ink);
    smooth(upper);
    smooth(lower);
    smooth(crossings);
}

std::vector<int16_t> CountColumnLinks(const CRLEImage& image) {
    std::vector<int16_t> links(image.Width());
    RleRowsColumnHistogram(image.Rows(), links.data(), image.Width(), image.Height(), -1);
    return links;
}

}  // namespace Draveth
