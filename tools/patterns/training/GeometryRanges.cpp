/*
 * Groups the samples by grapheme and takes, for each measure, the range that nearly all of a group
 * falls in, widened by a margin. RowsByGrapheme does the grouping and lays the results out by
 * grapheme code, while the two public functions supply the measures and the tolerance.
 */
#include "training/GeometryRanges.h"

#include <algorithm>
#include <map>

namespace Draveth::Patterns {

namespace {

using CGroup = std::vector<const CSample*>;

struct CTolerance {
    /// The share of the samples that is ignored at either end, and the points added there.
    double outliers;
    int margin;
};

// The group must not be empty, which RowsByGrapheme ensures. The number skipped is rounded down:
// with a share of 0.005, 900 samples lose 4 at either end, and 150 lose none, so that a single
// stray sample then sets the limit.
template <class Measure>
CMeasureRange RangeOf(const CGroup& group, CTolerance tolerance, Measure measure) {
    std::vector<int> values;
    for (const CSample* sample : group)
        values.push_back(measure(*sample));
    std::ranges::sort(values);
    const auto skipped = static_cast<size_t>(tolerance.outliers * values.size());
    return {values[skipped] - tolerance.margin, values[values.size() - 1 - skipped] + tolerance.margin};
}

template <class Measures>
CGraphemeGeometry VerticalRanges(const CGroup& group, CTolerance tolerance, Measures measures) {
    const auto range = [&](int CVerticalMeasures::*measure) {
        return RangeOf(group, tolerance, [&](const CSample& sample) { return measures(sample).*measure; });
    };
    return {range(&CVerticalMeasures::height), range(&CVerticalMeasures::middle), range(&CVerticalMeasures::top),
            range(&CVerticalMeasures::depth)};
}

template <class MakeRow>
auto RowsByGrapheme(const CSamples& samples, MakeRow makeRow) {
    std::map<Grapheme, CGroup> groups;
    for (const CSample& sample : samples)
        groups[sample.grapheme].push_back(&sample);
    // Junk goes before the rows are counted, so that its code cannot lengthen the table.
    groups.erase(Junk);
    // The map is ordered, so its last key is the highest code. Graphemes 3 and 7 alone give eight
    // rows, of which the other six keep their default values.
    std::vector<decltype(makeRow(CGroup()))> rows(groups.empty() ? 0 : groups.rbegin()->first + 1);
    for (const auto& [grapheme, group] : groups)
        rows[grapheme] = makeRow(group);
    return rows;
}

}  // namespace

std::vector<CGraphemeGeometry> FindOmnifontRanges(const CSamples& samples) {
    return RowsByGrapheme(samples, [](const CGroup& group) {
        return VerticalRanges(group, {0.005, 5}, [](const CSample& sample) { return sample.measures; });
    });
}

std::vector<CRasterGraphemeGeometry> FindRasterRanges(const CSamples& samples) {
    return RowsByGrapheme(samples, [](const CGroup& group) {
        // The smaller share makes the ranges wider: up to 333 samples, none is ignored.
        constexpr CTolerance Tolerance{0.003, 5};
        const auto vertical = [](const CSample& s) {
            return CVerticalMeasures(s.image.Rows(), s.image.baseLine, s.image.height);
        };
        return CRasterGraphemeGeometry{
            VerticalRanges(group, Tolerance, vertical),
            RangeOf(group, Tolerance, [](const CSample& s) { return PercentOf(s.image.Width(), s.image.height); }),
            RangeOf(group, Tolerance, [](const CSample& s) { return PercentOf(s.image.Width(), s.image.Rows()); })};
    });
}

}  // namespace Draveth::Patterns
