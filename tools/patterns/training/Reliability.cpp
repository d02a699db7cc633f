/*
 * Turns the readings of labelled samples into two measures of how far a distance can be relied on.
 * FindDistanceLimits gives each grapheme a pair of limits within which its first readings are
 * nearly always right; DescribeWeightClasses writes, for each pattern of the omnifont and raster
 * classifiers, the distances at which its precision drops. Both file an outcome under the grapheme
 * that was read, not the true one, and need readings in the order of the samples.
 */
#include "training/Reliability.h"

#include <algorithm>
#include <span>

#include "classify/omnifont/OmnifontPatterns.h"
#include "grapheme/WeightClassTable.h"
#include "platform/corvix/Text.h"

namespace Draveth::Patterns {

namespace {

// With fewer than 200 readings let through, a single wrong one fails this share; of 300, one may
// be wrong but not two.
constexpr double ReliablePrecision = 0.995;

/// Shapes whose omnifont distance says nothing either way, whichever of their patterns matched: their rows are fixed,
/// not graded from the samples.
constexpr Grapheme NoOpinionOmnifontShapes[] = {"k1"_grapheme, "||"_grapheme,  "|||"_grapheme, "rn"_grapheme,
                                                "--"_grapheme, "TM-"_grapheme, "-TM"_grapheme};

struct COutcome {
    int omnifont;
    int raster;
    bool isRight;
};

/// Tries limits that let through fewer and fewer of the right readings.
CDistanceLimits LimitsOf(const std::vector<COutcome>& outcomes) {
    std::vector<int> omnifont, raster;
    for (const COutcome& outcome : outcomes) {
        if (outcome.isRight) {
            omnifont.push_back(outcome.omnifont);
            raster.push_back(outcome.raster);
        }
    }
    std::ranges::sort(omnifont);
    std::ranges::sort(raster);
    // Both limits are taken at the same rank of their own sorted lists: with 40 right readings,
    // first at rank 38, then at 36. A percentage below 100 keeps the rank inside the list, and
    // steps of five land exactly on zero, where the unsigned counter has to stop.
    for (size_t percent = 95; percent > 0 && !omnifont.empty(); percent -= 5) {
        const size_t rank = omnifont.size() * percent / 100;
        int passed = 0, right = 0;
        for (const COutcome& outcome : outcomes) {
            const bool passes = outcome.omnifont <= omnifont[rank] && outcome.raster <= raster[rank];
            passed += passes;
            right += passes && outcome.isRight;
        }
        // The raster limit goes first here, the reverse of the order in COutcome.
        if (right >= ReliablePrecision * passed)
            return {static_cast<uint16_t>(raster[rank]), static_cast<uint16_t>(omnifont[rank])};
    }
    return {};
}

/// The first distance at which the share of right readings, among those about as far away, falls below `precision`.
int DistanceAtPrecision(const std::vector<std::pair<int, bool>>& ascending, double precision, int cap) {
    // The window is a fifth of the outcomes, from 1 to 200 of them. For 100 outcomes and a
    // precision of 0.5 it holds 20, and the first window with fewer than 10 right gives the
    // distance at its middle.
    const size_t window = std::clamp<size_t>(ascending.size() / 5, 1, 200);
    int right = 0;
    for (size_t i = 0; i < ascending.size(); i++) {
        right += ascending[i].second - (i >= window && ascending[i - window].second);
        if (i + 1 >= window && right < precision * window)
            return std::min(ascending[i - window / 2].first, cap);
    }
    // The precision never fell, so the answer lies beyond the last distance seen, further towards
    // the cap the lower the precision: from 200 with a cap of 400, 0.5 gives 300 and 0.1 gives
    // 380. The list must not be empty.
    return std::min(cap, static_cast<int>(ascending.back().first + (1 - precision) * (cap - ascending.back().first)));
}

}  // namespace

std::vector<CDistanceLimits> FindDistanceLimits(const CSamples& samples, std::span<const CReading> readings,
                                                const CPlans& plans) {
    std::map<Grapheme, std::vector<COutcome>> outcomes;
    for (size_t i = 0; i < samples.size(); i++) {
        if (readings[i].variants.empty() || !SpeaksFor(samples[i], readings[i].variants.front().grapheme, plans))
            continue;
        const CRecVariant& first = readings[i].variants.front();
        outcomes[first.grapheme].push_back(
            {first.omnifont.distance, first.raster.distance, first.grapheme == samples[i].grapheme});
    }
    // The map is ordered, so its last key sets the size. Graphemes in between that were never read
    // first keep default limits.
    std::vector<CDistanceLimits> limits(outcomes.empty() ? 0 : outcomes.rbegin()->first + 1);
    for (const auto& [grapheme, list] : outcomes)
        limits[grapheme] = LimitsOf(list);
    return limits;
}

std::string DescribeWeightClasses(const CSamples& samples, std::span<const CReading> readings, const CPlans& plans) {
    struct CClassifier {
        const char* name;
        CClassifierMatch CRecVariant::*match;
        int cap;
        std::span<const Grapheme> noOpinion;
    };
    std::string text = "// Written by draveth-patterns for the Normal patterns beside it.\n";
    for (const auto& [name, match, cap, noOpinion] :
         {CClassifier{"omnifont", &CRecVariant::omnifont, MaxOmnifontDistance, NoOpinionOmnifontShapes},
          CClassifier{"raster", &CRecVariant::raster, MaxRasterDistance, {}}}) {
        for (const Grapheme grapheme : noOpinion)
            text += Cvx::Format("%s * %s %d none\n", NameOf(grapheme).c_str(), name, WeightClassSelector);
        std::map<CPatternId, std::vector<std::pair<int, bool>>> outcomes;
        for (size_t i = 0; i < samples.size(); i++) {
            for (const CRecVariant& variant : readings[i].variants) {
                // Variants up to 5 in weight behind the first count too, so one sample can grade
                // several patterns: behind a first of 60, 55 counts and 54 does not.
                if (variant.Has(RVF_Omnifont) && variant.weight + 5 >= readings[i].variants.front().weight &&
                    SpeaksFor(samples[i], variant.grapheme, plans))
                    outcomes[{variant.grapheme, (variant.*match).pattern}].push_back(
                        {(variant.*match).distance, variant.grapheme == samples[i].grapheme});
            }
        }
        for (auto& [id, list] : outcomes) {
            if (std::ranges::find(noOpinion, id.grapheme) != noOpinion.end())
                continue;
            std::ranges::sort(list);
            // The lower caps and the `+ 1` steps keep the three distances strictly rising and
            // within the cap: if the first reaches `cap - 2`, the others become `cap - 1` and
            // `cap`.
            const int sure = DistanceAtPrecision(list, 0.99, cap - 2);
            const int even = std::max(sure + 1, DistanceAtPrecision(list, 0.5, cap - 1));
            const int hopeless = std::max(even + 1, DistanceAtPrecision(list, 0.1, cap));
            text += Cvx::Format("%s %d %s %d graded %d %d %d\n", NameOf(id.grapheme).c_str(), id.variant, name,
                                WeightClassSelector, sure, even, hopeless);
        }
    }
    return text;
}

}  // namespace Draveth::Patterns
