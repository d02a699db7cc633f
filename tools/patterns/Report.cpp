/*
 * Measures how well a font type's pattern files read a corpus, and gives the result back as text.
 * `ReportOn` picks the samples, has them read with several sets of classifiers, and joins the
 * lines that the helpers write. Readings are matched to samples by index, so each span of readings
 * must run parallel to the samples. Shares are counted in `CShare`, and a reading's success is
 * judged through `RankOf`. The totals over the scripts gather in one `CRanks` that `ReportOn`
 * passes to each call of `ReportScript`.
 */
#include "Report.h"

#include <algorithm>

#include "classify/omnifont/OmnifontFile.h"
#include "platform/corvix/Text.h"
#include "training/Readings.h"

namespace Draveth::Patterns {

namespace {

constexpr size_t ListedConfusions = 12;

/// The place of the right answer among the readings, from 0; beyond them all when it is missing.
size_t RankOf(const CSample& sample, const CReading& reading) {
    // Answers are compared, not graphemes, so a variant of another grapheme with the same answer
    // counts as right.
    const auto isRight = [&](const CRecVariant& v) { return AnswerOf(v.grapheme) == AnswerOf(sample.grapheme); };
    const auto right = std::ranges::find_if(reading.variants, isRight);
    // SIZE_MAX lets callers test `rank == 0` or `rank < 3` without a case of its own for a missing
    // answer, but it must be ruled out before the rank is used as an index.
    return right == reading.variants.end() ? SIZE_MAX : right - reading.variants.begin();
}

class CShare {
public:
    void Add(bool counts) {
        part += counts;
        whole++;
    }
    // With nothing counted the divisor is 1 and the share 0, so an empty group prints as 0%. 3 of
    // 8 gives 37.5.
    double Percent() const { return 100.0 * part / std::max(whole, 1); }
    int Count() const { return whole; }

private:
    int part = 0;
    int whole = 0;
};

/// The right grapheme first, and among the first three.
struct CRanks {
    CShare first, firstThree;
};

// Adds to `all` as well as to its own shares, so it must be called once for each script for the
// totals to be right.
std::string ReportScript(Script script, const CSamples& samples, std::span<const CReading> readings,
                         std::span<const CReading> unordered, CRanks& all) {
    CShare first, firstThree, firstUnordered;
    std::map<std::string, int> confusions;
    for (size_t i = 0; i < samples.size(); i++) {
        // Junk has no right letter to rank, so it is left out of the script's shares and of the
        // totals.
        if (samples[i].script != script || samples[i].grapheme == Junk)
            continue;
        const size_t rank = RankOf(samples[i], readings[i]);
        first.Add(rank == 0);
        firstThree.Add(rank < 3);
        all.first.Add(rank == 0);
        all.firstThree.Add(rank < 3);
        firstUnordered.Add(RankOf(samples[i], unordered[i]) == 0);
        // A sample with no readings at all is listed as read as junk. The names are those of the
        // graphemes, though the rank was found by their answers.
        if (rank != 0)
            confusions[NameOf(samples[i].grapheme) + "→" +
                       NameOf(readings[i].variants.empty() ? Junk : readings[i].variants[0].grapheme)]++;
    }
    if (first.Count() == 0)
        return "";
    std::string text = Cvx::Format(
        "  %-9s %6d samples: first %.2f%% (%.2f%% without pair tests), first three %.2f%%\n   ",
        ScriptName(script).data(), first.Count(), first.Percent(), firstUnordered.Percent(), firstThree.Percent());
    std::vector<std::pair<std::string, int>> commonest(confusions.begin(), confusions.end());
    // The map gave the pairs in order of their names, and the stable sort keeps that order among
    // equal counts, so the list is the same from run to run.
    std::ranges::stable_sort(commonest, std::greater(), &std::pair<std::string, int>::second);
    // The smaller of the two sizes is taken, as a larger one would pad the list with empty
    // confusions.
    commonest.resize(std::min(commonest.size(), ListedConfusions));
    for (const auto& [confusion, count] : commonest)
        text += Cvx::Format(" %s %d ", confusion.c_str(), count);
    return text + "\n";
}

/// The value below which the given share of the values lies; 0 for none.
int Percentile(std::vector<int> values, int percent) {
    if (values.empty())
        return 0;
    // The index is rounded down: of 10 values, 90 percent gives 9 * 90 / 100 = 8, the ninth
    // smallest, and of 4 values, 50 percent gives the second smallest.
    const auto point = values.begin() + (values.size() - 1) * percent / 100;
    // This reorders the values, which is why they are taken as a copy: the caller asks for two
    // percentiles of the same list.
    std::ranges::nth_element(values, point);
    return *point;
}

// The raw distances matter as much as the weights: the classifiers' distance caps and penalties are fixed in them.
// A raster match this close, weight 50 in the default table, stops the search: for the graphemes that trust the raster,
// no full omnifont search follows it.
constexpr int RasterTrustedDistance = 180;

// `match` chooses whose distances are looked at, while the weights are the variants' own. Junk of
// any script is counted, but letters only of the Latin script.
std::string ReportCalibration(const char* name, CClassifierMatch CRecVariant::*match, const CSamples& samples,
                              std::span<const CReading> readings) {
    CShare first, cleanAtFifty, atThirty, junkBelowConfident, letterWrongClose, junkClose;
    std::vector<int> own, nearestWrong;
    for (size_t i = 0; i < samples.size(); i++) {
        const CSample& sample = samples[i];
        const auto& variants = readings[i].variants;
        if (sample.grapheme == Junk) {
            // Junk that got no reading counts as a success here, and on the next line as not
            // close.
            junkBelowConfident.Add(variants.empty() || variants[0].weight < 45);
            junkClose.Add(!variants.empty() && (variants[0].*match).distance <= RasterTrustedDistance);
        } else if (sample.script == Script::Latin) {
            const size_t rank = RankOf(sample, readings[i]);
            // A right answer that is missing weighs 0, so it counts against both weight shares
            // instead of dropping out of them.
            const int weight = rank == SIZE_MAX ? 0 : variants[rank].weight;
            first.Add(rank == 0);
            atThirty.Add(weight >= 30);
            if (sample.isClean)
                cleanAtFifty.Add(weight >= 50);
            // Samples whose right answer is missing have no distance to give, so these percentiles
            // cover only those where it was found.
            if (rank != SIZE_MAX)
                own.push_back((variants[rank].*match).distance);
            // This takes the first wrong variant in the order of the readings, which may stand
            // before or after the right one.
            const auto wrong = std::ranges::find_if(
                variants, [&](const CRecVariant& v) { return AnswerOf(v.grapheme) != AnswerOf(sample.grapheme); });
            if (wrong != variants.end())
                nearestWrong.push_back(((*wrong).*match).distance);
            // Counted over all Latin letters, not only the misread ones, so it is the share of
            // letters with a wrong first reading this close.
            letterWrongClose.Add(rank != 0 && !variants.empty() &&
                                 (variants[0].*match).distance <= RasterTrustedDistance);
        }
    }
    // The raster's extra part is a temporary string that lives until this whole expression ends,
    // so its `c_str()` is still valid while the outer text is formatted.
    return Cvx::Format(
        "  %-9s alone: first %.2f%%, clean at 50 or more %.1f%%, all at 30 or more %.1f%%, junk below 45 %.1f%%\n"
        "            distance to own %d / %d (median / 90%%), to nearest wrong %d / %d (10%% / median)%s\n",
        name, first.Percent(), cleanAtFifty.Percent(), atThirty.Percent(), junkBelowConfident.Percent(),
        Percentile(own, 50), Percentile(own, 90), Percentile(nearestWrong, 10), Percentile(nearestWrong, 50),
        match != &CRecVariant::raster
            ? ""
            : Cvx::Format(", wrong first at %d or less: letters %.2f%%, junk %.2f%%", RasterTrustedDistance,
                          letterWrongClose.Percent(), junkClose.Percent())
                  .c_str());
}

/// How many first readings the omnifont distance limits call reliable, and how many of those are right.
std::string ReportReliability(const std::string& folder, std::string_view fontType, const CSamples& samples,
                              std::span<const CReading> readings) {
    const std::string path = PatternPath(folder, fontType, "pat");
    const std::vector<CDistanceLimits> limits = ReadOmnifontFile(path).distanceLimits;
    CShare reliable, right;
    for (size_t i = 0; i < samples.size(); i++) {
        if (readings[i].variants.empty())
            continue;
        // As a piece of a line is judged, but for the second reading of its window, which a sample lacks.
        const auto& variants = readings[i].variants;
        const CRecVariant& variant = variants.front();
        // The order matters: the grapheme is checked against the size of `limits` before it is
        // used as an index. A second raster match as close as the first already fails the reading,
        // as with 120 and 120, while 121 behind 120 passes this test.
        const bool passes = variant.flags.HasAll({RVF_Omnifont, RVF_Raster}) &&
                            !(variants.size() > 1 && variants[1].Has(RVF_Raster) &&
                              variants[1].raster.distance <= variant.raster.distance) &&
                            variant.grapheme < std::ssize(limits) &&
                            variant.omnifont.distance <= limits[variant.grapheme].omnifont &&
                            variant.raster.distance <= limits[variant.grapheme].raster;
        // The two shares have different wholes: samples with a reading for `reliable`, and those
        // that passed for `right`. Junk that passes counts as wrong.
        reliable.Add(passes);
        if (passes)
            right.Add(samples[i].grapheme != Junk && RankOf(samples[i], readings[i]) == 0);
    }
    return Cvx::Format("  reliable by the distance limits: %.1f%% of first readings, of which %.2f%% right\n",
                       reliable.Percent(), right.Percent());
}

}  // namespace

std::string ReportOn(const CCorpus& corpus, const std::string& folder, std::string_view fontType) {
    using enum CharOption;
    const CSamples& samples = corpus.heldOut.empty() ? corpus.training : corpus.heldOut;
    const auto read = [&](CCharOptions options) {
        return ReadSamples(samples, corpus.plans, folder, fontType, options);
    };

    std::string text =
        std::string(fontType) + (corpus.heldOut.empty() ? ", on its training fonts\n" : ", on held-out fonts\n");
    // The second reading differs only in lacking the pair tests, so the gap between the two first
    // shares in `ReportScript` is what those tests bring.
    const auto readings = read(AllClassifiers()), unordered = read(AllClassifiers().Without(DiffPatterns));
    CRanks all;
    for (Script script : AllScripts)
        text += ReportScript(script, samples, readings, unordered, all);
    // Must follow the loop, which fills `all`.
    text += Cvx::Format("  all       %6d samples: first %.2f%%, first three %.2f%%\n", all.first.Count(),
                        all.first.Percent(), all.firstThree.Percent());
    text += ReportReliability(folder, fontType, samples, readings);
    // From here each classifier reads the samples with just one geometry beside it, so the weights
    // show what it does without the other classifiers.
    text += ReportCalibration("omnifont", &CRecVariant::omnifont, samples, read({Omnifont, OmnifontGeometry}));
    text += ReportCalibration("raster", &CRecVariant::raster, samples, read({Raster, RasterGeometry}));
    text += ReportCalibration("contour", &CRecVariant::contour, samples, read({Contour, OmnifontGeometry}));
    return text;
}

}  // namespace Draveth::Patterns
