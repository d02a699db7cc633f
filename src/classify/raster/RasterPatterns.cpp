/*
 * Compares a character image, scaled to a small grid, with the records of a raster set, and turns
 * sums into distances, then penalties, then weights. Load and the constructor both fill the set
 * through Assign, and the classifying methods are const and only read it. Classify searches the
 * whole set in two steps, a screen over blocks of records and an exact comparison of what the
 * screen lets through. BestVariantOf looks at one grapheme only and wants its true distance
 * however poor the match, so its code must not stop early. The geometry penalty goes onto the
 * distance before a weight is looked up from it.
 */
#include "classify/raster/RasterPatterns.h"

#include <algorithm>

#include "classify/patterns/PatternList.h"
#include "classify/patterns/PatternsManager.h"
#include "grapheme/StandardGraphemeSets.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/Text.h"
#include "shape/MetricImage.h"

namespace Draveth {

std::unique_ptr<CPatterns> CreateRasterPatterns(std::u16string_view fontType, const std::string& fileName,
                                                const CPatternList* selection) {
    auto patterns = std::make_unique<CRasterPatterns>(fontType);
    patterns->Load(fileName, selection);
    return patterns;
}

CRasterPatterns::CRasterPatterns(std::u16string_view fontType, CRasterFile contents) : fontType(fontType) {
    Assign(std::move(contents));
}

// The member geometry is set before the store, which is built from it and checks the number of
// sums in each record against it. sourceFile and diffLayout are not touched here, so Load and
// CreateSubset set them afterwards.
void CRasterPatterns::Assign(CRasterFile contents) {
    graphemeGeometry = std::move(contents.graphemeGeometry);
    weights = std::move(contents.weights);
    geometry = contents.geometry;
    store = CRasterPatternArray(std::move(contents.patterns), geometry);
    diffPatterns = CRasterDiffPatterns(std::move(contents.diffPatterns), nullptr);
}

void CRasterPatterns::Load(const std::string& fileName, const CPatternList* selection) {
    // A set is read once, into a fresh object: reading again would drop the differential patterns it holds.
    CVX_ASSERT(diffPatterns.Records().empty());
    CRasterDiffLayout layout;
    Assign(ReadRasterFile(fileName, selection, &layout));
    diffLayout = std::move(layout);
    sourceFile = fileName;
}

std::unique_ptr<CPatterns> CRasterPatterns::CreateSubset(const CPatternList* selection) const {
    // Rows of user graphemes are left behind: no raster record is of one, so nothing would read them.
    const ptrdiff_t standardRows = std::min(std::ssize(graphemeGeometry), ptrdiff_t{FirstUserGrapheme});
    // The records and the differential patterns start empty and are filled below. The row count is
    // capped by the size of the table, so the end of the range stays inside it when the set has no
    // user graphemes.
    CRasterFile subset{geometry, {}, {graphemeGeometry.begin(), graphemeGeometry.begin() + standardRows}, {}, weights};
    // Copying in order keeps the records ascending by grapheme, which the constructor of the store
    // requires.
    std::ranges::copy_if(store.Records(), std::back_inserter(subset.patterns),
                         [&](const CRasterPattern& record) { return !selection || selection->Has(record.id); });
    // A group that the selection empties no longer hides a later group of its first pattern, whose records were
    // out of reach when the file was read. The file's offsets of its groups are checked as a selected read checks
    // them.
    const CRasterDiffPatterns kept(diffPatterns.Records(), selection, sourceFile, diffLayout);
    kept.CheckReachableRecords(geometry.rows * geometry.width, sourceFile);
    subset.diffPatterns = kept.Records();
    // The constructor rebuilds the index, the blocks and the pass sums for the kept records. They
    // are numbered anew from 0, so a record number of this set means nothing in the subset.
    auto result = std::make_unique<CRasterPatterns>(u"", std::move(subset));
    result->sourceFile = sourceFile;
    // A copy of every record keeps them where the file placed them.
    if (selection == nullptr)
        result->diffLayout = diffLayout;
    return result;
}

void CRasterPatterns::GetGraphemes(CGridSet& graphemes) const {
    graphemes.Empty();
    for (const CRasterPattern& record : store.Records())
        graphemes.Add(record.id.grapheme);
}

// The index narrows the search to the records of the grapheme, and the full id then picks the
// variant. The result is a position in Records(), valid for this set alone.
int CRasterPatterns::FindPattern(CPatternId id) const {
    for (const int number : store.Index().Positions(id.grapheme)) {
        if (store.Records()[number].id == id)
            return number;
    }
    return -1;
}

// FindPattern's -1 for an unknown id is not a valid argument, so callers must rule it out first.
const CRasterPattern& CRasterPatterns::Pattern(int number) const {
    CVX_ASSERT(number >= 0 && number < std::ssize(store.Records()));
    return store.Records()[number];
}

CRLEImage CRasterPatterns::MakeComparisonImage(const CMetricImage& metric) const {
    return MakeStructuralImage(metric, geometry.Normalisation());
}

void CRasterPatterns::Classify(const CMetricImage& metric, const CRLEImage& comparisonImage, CRecVariantList& list,
                               PositionMark mark, bool checkGeometry) const {
    const CRasterCompareCode code(comparisonImage, geometry, true);
    CRasterPatternArray::CRecordNumbers numbers;
    // The screen may pass a record that is too far but misses no near one, so the exact comparison
    // is needed only for the listed numbers.
    store.Screen(code, numbers);

    // The list may already hold entries, and these must not be penalised or weighted again below.
    // An index stays good even if appending moves the entries.
    const int firstNew = list.Count();
    for (const int number : numbers) {
        const CRasterPattern& record = store.Records()[number];
        const int distance = record.Distance(code.Compare(record));
        // Tested as an int, before the cast below narrows the distance to 16 bits.
        if (distance >= MaxRasterDistance)
            continue;
        CRecVariantEntry& entry = list.Append(record.id.grapheme, RVF_Raster);
        entry.SetMark(mark);
        entry.raster.distance = static_cast<int16_t>(distance);
        entry.raster.pattern = record.id.variant;
        // A punctuation reading gets neither the percentage nor the flag that announces one.
        if (!RasterPatternPunctuationGraphemes.Has(record.id.grapheme)) {
            entry.percentage = record.quality;
            entry.flags.Set(RVF_Percentage);
        }
    }

    // Taken after the last Append, so that the span covers the new entries where they finally lie.
    // Weights follow the penalty because it changes the distance they are looked up from.
    const std::span<CRecVariantEntry> added(list.begin() + firstNew, list.end());
    if (checkGeometry)
        ApplyRasterGeometryPenalty(graphemeGeometry, metric, added);
    for (CRecVariantEntry& entry : added)
        entry.weight = entry.raster.weight = weights.WeightOf(entry.raster.distance);
}

int CRasterPatterns::BestVariantOf(const CMetricImage& metric, const CRasterCompareCode& code, Grapheme grapheme,
                                   int16_t& distance, RecVariantFlags flags) const {
    // The grapheme must have a record, since best is dereferenced after the loop.
    CVX_ASSERT(HasGrapheme(grapheme) && !code.StopsEarly());
    const CRasterPattern* best = nullptr;
    // The penalty sees the variant only through this entry, so the caller's flags have to be in it
    // for a shifted reading to be treated as one.
    CRecVariantEntry reading(CRecVariant{.flags = flags, .grapheme = grapheme});
    CRasterPatternArray::CLaneSums sums;
    // No block has the number -1, so the first record that uses the lanes fills sums. If their
    // sums fit a lane, records 62 to 65 cost two block sums: block 0 at 62, reused at 63, and
    // block 1 at 64, reused at 65.
    int summedBlock = -1;
    for (const int number : store.Index().Positions(grapheme)) {
        const CRasterPattern& record = store.Records()[number];
        const int recordDistance = record.Distance(store.Sum(code, number, sums, summedBlock));
        // The strict comparison lets the earlier record win a tie.
        if (best == nullptr || recordDistance < reading.raster.distance) {
            best = &record;
            reading.raster.distance = static_cast<int16_t>(recordDistance);
        }
    }
    // The penalty depends on the grapheme and the piece, not on the record, so adding it once
    // after the choice is enough.
    ApplyRasterGeometryPenalty(graphemeGeometry, metric, {&reading, 1});
    distance = reading.raster.distance;
    return best->id.variant;
}

void CRasterPatterns::EstimateVariant(CRecVariant& variant, const CMetricImage& metric,
                                      const CRasterCompareCode& code) const {
    if (variant.Has(RVF_Raster) || !HasGrapheme(variant.grapheme))
        return;
    CClassifierMatch& match = variant.raster;
    // BestVariantOf also writes match.distance, which the next line needs. The pattern comes from
    // this same set, so the lookup of its quality finds it. The variant's own weight is left as it
    // was.
    match.pattern = static_cast<int16_t>(BestVariantOf(metric, code, variant.grapheme, match.distance, variant.flags));
    match.weight = weights.WeightOf(match.distance);
    variant.percentage = Pattern(FindPattern({variant.grapheme, match.pattern})).quality;
    variant.flags.Set({RVF_Raster, RVF_Percentage});
}

void ApplyRasterGeometryPenalty(std::span<const CRasterGraphemeGeometry> rows, const CMetricImage& metric,
                                std::span<CRecVariantEntry> entries) {
    // A set without geometry rows charges nothing.
    if (rows.empty() || entries.empty())
        return;
    const CVerticalMeasures measures(metric.Rows(), metric.baseLine, metric.height);
    const int width = PercentOf(metric.Width(), metric.height);
    const int aspect = PercentOf(metric.Width(), metric.Rows());
    // Half the square of the excess, in whole numbers: an excess of 1 costs 0, of 3 costs 4 and of
    // 6 costs 18.
    const auto cost = [](CMeasureRange range, int value) { return range.Excess(value) * range.Excess(value) / 2; };

    for (CRecVariantEntry& entry : entries) {
        // A copy, so that the shifted case can change the ranges without touching the set. A
        // grapheme beyond the table keeps the default row.
        CRasterGraphemeGeometry row;
        if (static_cast<size_t>(entry.grapheme) < rows.size())
            row = rows[entry.grapheme];
        if (entry.IsShifted()) {
            row.vertical = ShiftedGeometry(entry);
            row.width.min = 0;
        }
        // The aspect counts double, so an excess of 6 there adds 36.
        const int penalty = cost(row.vertical.height, measures.height) + cost(row.vertical.middle, measures.middle) +
                            cost(row.vertical.top, measures.top) + cost(row.vertical.depth, measures.depth) +
                            cost(row.width, width) + 2 * cost(row.aspect, aspect);
        // The cap is applied to the int sum, before it is narrowed to 16 bits.
        entry.raster.distance = static_cast<int16_t>(std::min(entry.raster.distance + penalty, MaxRasterDistance));
    }
}

int RasterDiffScore(const CRasterPatterns& patterns, const CRecVariant& a, const CRecVariant& b,
                    std::span<const uint8_t> pixels) {
    if (!a.Has(RVF_Raster) || !b.Has(RVF_Raster))
        return NoScore;
    // Another classifier knows the piece and the raster does not: its opinion is worth nothing here.
    if (std::min(a.raster.distance, b.raster.distance) > MaxRasterDistance && std::max(a.weight, b.weight) >= 30)
        return NoScore;
    // Takes the pair with the lower grapheme first, the order in which the records are looked up.
    // A pair without a record has no score.
    const auto score = [&](const CRecVariant& first, const CRecVariant& second) {
        const CRasterDiffPattern* record = patterns.DiffPatterns().Find({first.grapheme, first.raster.pattern},
                                                                        {second.grapheme, second.raster.pattern});
        return record == nullptr ? NoScore : record->Score(first, second, pixels);
    };
    // When b has the lower grapheme the sign is turned: a score of 15 in favour of b becomes -15
    // for the caller.
    return a.grapheme < b.grapheme ? score(a, b) : NegateScore(score(b, a));
}

}  // namespace Draveth
