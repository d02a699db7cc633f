/*
 * Trains three kinds of tests from samples and their readings: one pattern for each pair of
 * graphemes that come close, one small model for all pairs, and one upright-or-italic test for
 * each grapheme. The pair patterns and the italic tests share a path: examples are sorted into two
 * sides, Tabulate makes rows of them, FitLogistic fits a model, and ToPattern turns it into whole
 * numbers. Side 0 is the positive class throughout, so a score above zero speaks for the lower
 * grapheme or for upright.
 */
#include "training/PairTraining.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Parallel.h"
#include "training/LogisticRegression.h"

namespace Draveth::Patterns {

namespace {

/// The engine reorders readings whose weights differ by no more than this.
constexpr int CloseWeights = 14;
constexpr size_t LeastCloseCalls = 12;
constexpr size_t LeastExamplesPerSide = 12;
constexpr size_t MostExamplesPerSide = 3000;
constexpr int MostTerms = 8;
constexpr double LeastItalicAccuracy = 0.95;

/// The columns of an example: the omnifont features, two classifier measures, then the candidate terms.
constexpr int OmnifontColumn = OmnifontFeatureCount;
constexpr int RasterColumn = OmnifontColumn + 1;
constexpr int FirstTermColumn = RasterColumn + 1;

// Points into the caller's samples, which must outlive it. The differences stay zero for the
// italic tests, which compare no readings.
struct CExample {
    const CSample* sample;
    int omnifontDifference = 0;
    int rasterDifference = 0;
};

/// The examples of the positive and of the negative class.
using CSides = std::array<std::vector<CExample>, 2>;

CExample Compare(const CSample& sample, const CRecVariant& first, const CRecVariant& second) {
    return {&sample, DistanceDifference15(first.omnifont.distance, second.omnifont.distance),
            RasterDifference15(first, second)};
}

// Takes the sides by value, because it drops examples from them. Both sides must hold some, or the
// share below would divide by zero; the callers check this with HasEnough.
CExamples Tabulate(CSides sides) {
    const auto hasTerms = [](const CExample& example) { return !example.sample->terms.empty(); };
    const bool withTerms = std::ranges::all_of(sides, [&](const auto& side) {
        // Terms are used only if, on both sides, the examples that have them outnumber half the
        // side by more than 30: 81 of 100 will do, 80 will not. Examples without terms are then
        // dropped, and the margin leaves more than 30 on each side.
        return 2 * static_cast<size_t>(std::ranges::count_if(side, hasTerms)) > side.size() + 60;
    });
    CExamples examples(FirstTermColumn + (withTerms ? static_cast<int>(CandidateTerms().size()) : 0));
    std::vector<float> row(examples.Columns());
    for (auto& side : sides)
        std::erase_if(side, [&](const CExample& example) { return withTerms && !hasTerms(example); });
    const size_t larger = std::max(sides[0].size(), sides[1].size());
    for (const auto& side : sides) {
        // Both sides shrink by the same factor, which keeps their proportion: 6000 and 600
        // examples become 3012 and 312. If the larger has 3000 or fewer, all are taken.
        const size_t taken = std::min(side.size(), side.size() * MostExamplesPerSide / larger + LeastExamplesPerSide);
        for (size_t i = 0; i < taken; i++) {
            // Steps evenly through the whole side, so that a thinned side still draws on samples
            // from its beginning to near its end.
            const CExample& example = side[i * side.size() / taken];
            std::ranges::copy(example.sample->omnifont, row.begin());
            row[OmnifontColumn] = example.omnifontDifference;
            row[RasterColumn] = example.rasterDifference;
            if (withTerms)
                std::ranges::copy(example.sample->terms, row.begin() + FirstTermColumn);
            examples.Add(row, &side == &sides[0]);
        }
    }
    return examples;
}

/// The model in whole numbers, as large as their fields allow.
CDiffPattern ToPattern(const CLinearModel& model) {
    float largest = 0.01f;
    for (int k = 0; k < OmnifontFeatureCount; k++)
        largest = std::max(largest, std::abs(model.weights[k]));
    CDiffPattern pattern;
    pattern.isDisabled = false;
    // The largest omnifont weight is scaled to fill a signed byte, unless the constant would grow
    // too large first. A largest weight of 0.5 and a constant of -4 allow 254 and 5000, so the
    // divisor is 254 and the weight becomes 127.
    pattern.divisor =
        static_cast<int16_t>(std::clamp(std::min(127 / largest, 25000 / (std::abs(model.constant) + 1)), 1.f, 2000.f));

    // The constant takes up what rounding the weights does to the mean example.
    float constant = model.constant * pattern.divisor;
    const auto whole = [&](int column) {
        const float exact = model.weights[column] * pattern.divisor;
        // A weight of 3.4 rounded to 3, in a column whose mean is 10, adds 4 to the constant.
        constant += (exact - std::round(exact)) * model.means[column];
        return static_cast<int16_t>(std::lround(exact));
    };
    for (int k = 0; k < OmnifontFeatureCount; k++)
        pattern.weights[k] = static_cast<int8_t>(whole(k));
    pattern.omnifontCoefficient = whole(OmnifontColumn);
    pattern.rasterCoefficient = whole(RasterColumn);
    for (size_t column = FirstTermColumn; column < model.weights.size(); column++) {
        // A term that rounds to zero is left out, but its share has already gone into the
        // constant.
        if (const int16_t weight = whole(static_cast<int>(column)))
            pattern.terms.push_back({CandidateTerms()[column - FirstTermColumn], weight});
    }
    // Must come after every column has passed through `whole`, which is still changing the
    // constant until then.
    pattern.constant = static_cast<int16_t>(std::lround(constant));
    return pattern;
}

bool HasEnough(const CSides& sides) {
    return std::min(sides[0].size(), sides[1].size()) >= LeastExamplesPerSide;
}

std::map<Grapheme, CSides> GroupBySlant(const CSamples& upright, const CSamples& italic) {
    std::map<Grapheme, CSides> groups;
    for (const CSample& sample : upright)
        groups[sample.grapheme][0].push_back({&sample});
    for (const CSample& sample : italic)
        groups[sample.grapheme][1].push_back({&sample});
    groups.erase(Junk);
    return groups;
}

// Scores with the omnifont weights and the constant alone. That is the whole test for italics,
// whose differences are all zero and whose terms are never chosen. A score of exactly zero counts
// as upright.
int CountRightSigns(const CDiffPattern& test, const std::vector<CExample>& side, bool isItalic) {
    return static_cast<int>(std::ranges::count_if(side, [&](const CExample& example) {
        const int score = std::inner_product(test.weights.begin(), test.weights.end(), example.sample->omnifont.begin(),
                                             int{test.constant});
        return (score < 0) == isItalic;
    }));
}

}  // namespace

std::vector<COmnifontDifPattern> TrainDiffPatterns(const CSamples& samples, std::span<const CReading> readings) {
    struct CPair {
        CSides sides;
        size_t closeCalls = 0;
    };
    std::map<std::pair<Grapheme, Grapheme>, CPair> pairs;
    for (size_t i = 0; i < samples.size(); i++) {
        // Readings and samples run in parallel. When the true grapheme is not among the variants,
        // there is nothing to compare and the sample adds no example.
        const CRecVariant* own = readings[i].Find(samples[i].grapheme);
        for (const CRecVariant& rival : readings[i].variants) {
            if (!own || &rival == own || !rival.Has(RVF_Omnifont))
                continue;
            const bool isFirst = own->grapheme < rival.grapheme;
            CPair& pair = pairs[std::minmax(own->grapheme, rival.grapheme)];
            // The variant of the lower grapheme is compared first, whichever is true, so the
            // differences mean the same on both sides of a pair.
            pair.sides[!isFirst].push_back(isFirst ? Compare(samples[i], *own, rival)
                                                   : Compare(samples[i], rival, *own));
            // A rival that beat the true grapheme gives a negative difference, and so counts as a
            // close call too.
            pair.closeCalls += own->weight - rival.weight <= CloseWeights / 2;
        }
    }
    std::erase_if(pairs, [](const auto& pair) {
        return pair.second.closeCalls < LeastCloseCalls || !HasEnough(pair.second.sides);
    });

    std::vector<COmnifontDifPattern> patterns;
    // All patterns are created before the parallel loop, so that the vector does not grow while
    // each task writes to its own element.
    for (const auto& [graphemes, pair] : pairs)
        patterns.emplace_back().ids = {{graphemes.first}, {graphemes.second}};
    ForEachInParallel(patterns.size(), [&](size_t i) {
        const CPatternIdPair ids = patterns[i].ids;
        const CExamples examples = Tabulate(pairs.at({ids.first.grapheme, ids.second.grapheme}).sides);
        const int terms = examples.Columns() - FirstTermColumn;
        // The term columns come last in a row and are the optional ones; up to eight are taken.
        // The omnifont features and the two classifier measures are always fitted.
        patterns[i] = {ToPattern(FitLogistic(examples, {0.004f, terms, terms > 0 ? MostTerms : 0})), ids};
    });
    return patterns;
}

CPairModel TrainPairModel(const CSamples& samples, std::span<const CReading> readings) {
    CExamples examples(4);
    for (size_t i = 0; i < samples.size(); i++) {
        // Its four weights serve every script, so the fonts limited to a few take no part.
        if (!samples[i].confinedTo.IsEmpty())
            continue;
        const CRecVariant* own = readings[i].Find(samples[i].grapheme);
        for (const CRecVariant& rival : readings[i].variants) {
            if (!own || &rival == own || !rival.Has(RVF_Omnifont) || own->weight - rival.weight > CloseWeights)
                continue;
            // Every other pair is turned round, so that the model has no side to prefer.
            const bool isOwnFirst = examples.Count() % 2 == 0;
            const CRecVariant &a = isOwnFirst ? *own : rival, &b = isOwnFirst ? rival : *own;
            const CExample distances = Compare(samples[i], a, b);
            const std::array<int, 4> row = {distances.omnifontDifference, distances.rasterDifference,
                                            a.omnifont.weight - b.omnifont.weight, a.raster.weight - b.raster.weight};
            examples.Add(std::vector<float>(row.begin(), row.end()), isOwnFirst);
        }
    }
    // Too few examples for a fit leave a default model.
    if (examples.Count() < 100)
        return {};
    const CLinearModel model = FitLogistic(examples, {0.001f});
    // A weight of 0.0234 is stored as 23. The fitted constant is not carried over; turning every
    // other pair round leaves it little to express.
    const auto whole = [&](int column) { return static_cast<int16_t>(std::lround(1000 * model.weights[column])); };
    return {whole(0), whole(1), whole(2), whole(3), 0};
}

CItalicDiffFile TrainItalicPatterns(const CSamples& upright, const CSamples& italic) {
    std::map<Grapheme, CSides> groups = GroupBySlant(upright, italic);
    CItalicDiffFile file;
    for (const auto& [grapheme, sides] : groups) {
        if (HasEnough(sides))
            file.patterns.emplace_back().grapheme = grapheme;
    }
    ForEachInParallel(file.patterns.size(), [&](size_t i) {
        CItalicDiffPattern& test = file.patterns[i];
        const CSides& sides = groups.at(test.grapheme);
        const CExamples examples = Tabulate(sides);
        // The classes are balanced because one slant may have far more samples than the other, and
        // would otherwise be favoured in doubtful cases.
        test = {ToPattern(FitLogistic(examples, {0.01f, examples.Columns() - FirstTermColumn, 0, true})),
                test.grapheme};
        // Each slant must reach the accuracy by itself, over all its samples and not just those
        // fitted: 189 right of 200 upright ones is too few, even if every italic one is right.
        test.isDisabled = CountRightSigns(test, sides[0], false) < LeastItalicAccuracy * sides[0].size() ||
                          CountRightSigns(test, sides[1], true) < LeastItalicAccuracy * sides[1].size();
    });
    // Waits until the parallel loop is over, since its tasks find their tests by index.
    std::erase_if(file.patterns, [](const CDiffPattern& test) { return test.isDisabled; });
    return file;
}

// Only graphemes that have a test count towards the result. One without samples here gets empty
// sides and adds nothing, and with no samples at all the accuracy is 0.
double ItalicAccuracy(const CItalicDiffFile& tests, const CSamples& upright, const CSamples& italic) {
    std::map<Grapheme, CSides> groups = GroupBySlant(upright, italic);
    size_t right = 0, all = 0;
    for (const CItalicDiffPattern& test : tests.patterns) {
        const CSides& sides = groups[test.grapheme];
        right += CountRightSigns(test, sides[0], false) + CountRightSigns(test, sides[1], true);
        all += sides[0].size() + sides[1].size();
    }
    return static_cast<double>(right) / std::max<size_t>(all, 1);
}

}  // namespace Draveth::Patterns
