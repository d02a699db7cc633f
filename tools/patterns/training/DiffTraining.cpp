#include "training/DiffTraining.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Parallel.h"
#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/structural/StructDiffSorter.h"
#include "classify/structural/patterns/StructCode.h"
#include "classify/structural/patterns/StructPatternSet.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/RuleContext.h"
#include "context/compare/LinearDivisionExpert.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/Grapheme.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "training/LogisticRegression.h"

namespace Draveth::Patterns {

namespace {

/// A pair is worth a rule when the classifiers get it wrong this often in the training families.
constexpr int LeastErrors = 3;
constexpr size_t MostPairs = 150;
/// Of each pair in each split; more cost time and seldom change the choice.
constexpr size_t MostSamples = 500;
/// Every rule is first tried on this many samples of the families for fitting and as many for choosing, and the best
/// few go on: asking thousands of rules about every sample would take most of an hour.
constexpr size_t ScreeningSamples = 350;
constexpr size_t ScreenedRules = 32;
/// A rule that answers fewer of a pair's samples than this share mostly fails on them.
constexpr double LeastAnswered = 0.5;
constexpr double MostWrongVerdicts = 0.2;
/// The errors that a bound rule must save on the families for choosing and the held-out ones together; it must save
/// some on the held-out ones. Among thousands of choices, a gain of one or two may be luck.
constexpr int LeastGain = 3;
/// A bound rule must also be reliable in itself on the held-out families: its score outweighs the classifiers' order,
/// and the context's say after it, so a rule that is often wrong does harm that they would have mended.
constexpr double MostHeldOutErrors = 0.005;
/// When the rule best on the families for choosing fails on the held-out ones, the next best are tried, as long as
/// they too beat the classifiers on the families for choosing. The held-out families then help choose, so only a few.
constexpr size_t MostTrials = 3;
constexpr int LeastOfEach = 4;
constexpr float Shrinkage = 0.05f;
/// The score of a case whose log-odds are 4, a confident one; a verdict scores the same.
constexpr double ConfidentScore = 80;
constexpr int32_t Divisor = 1 << 22;

/// Families are split for fitting and for choosing; held-out families only test.
enum class Split : uint8_t { Fitting, Choosing, Testing };

/// A sample that the sorter puts to the rule of a pair, with what the classifiers made of it.
struct CPairSample {
    const CSample* sample;
    CRecVariant first, second;  ///< the variant of the lower grapheme first
    bool isFirstRight;
    bool isFirstLeader;
    Split split;
};

struct CPair {
    CPatternIdPair ids;
    std::vector<CPairSample> samples;
    int trainingErrors = 0;
};

struct CAnswer {
    Rules::RuleEnd end = Rules::RuleEnd::FailedCheck;
    DiffVerdict verdict = DiffVerdict::None;
    std::vector<CFixedNumber> features;

    bool IsVerdict() const { return end == Rules::RuleEnd::Completed && verdict != DiffVerdict::None; }
    bool HasFeatures() const { return end == Rules::RuleEnd::Completed && !IsVerdict() && !features.empty(); }
};

Split SplitOf(const std::string& family) {
    uint32_t hash = 0x811C9DC5;
    for (const char c : family)
        hash = (hash ^ static_cast<uint8_t>(c)) * 0x01000193;
    return hash % 3 == 0 ? Split::Choosing : Split::Fitting;
}

/// What the classifiers of a font type need to answer the rules.
class CClassifiers {
public:
    CClassifiers(const std::string& folder, std::string_view fontType) : manager(folder), type(Cvx::ToUtf16(fontType)) {
        raster = manager.GetPatterns(PatternKinds::Raster, type, nullptr);
        omnifont = manager.GetPatterns(PatternKinds::Omnifont, type, nullptr);
        contour = manager.GetPatterns(PatternKinds::Contour, type, nullptr);
        const Cvx::CPtr<CPatternsProxy> code = manager.GetPatterns(PatternKinds::StructCode, type, nullptr);
        CStructDiffFile none;
        none.compatibilityWord = code->As<CStructCode>().Assembly().CompatibilityWord();
        patternSet.emplace(type, code, none);
    }

    const std::u16string& FontType() const { return type; }
    CClassifierSets Sets() const {
        return {&raster->As<CRasterPatterns>(), &omnifont->As<COmnifontPatterns>(), &contour->As<CContourPatterns>()};
    }
    /// A set without patterns, which only serves to ask the sorter what it would compare.
    const CStructPatternSet& NoPatterns() const { return *patternSet; }
    /// The image as the engine hands it to the rules, with the raster classifier's comparison image that the pair
    /// measures read.
    Cvx::CPtr<CRecognizerImage> ImageOf(const CMetricImage& image) const {
        return Cvx::MakeObject<CRecognizerImage>(image, raster->As<CRasterPatterns>().MakeComparisonImage(image));
    }

private:
    CFolderPatternsManager manager;
    std::u16string type;
    Cvx::CPtr<CPatternsProxy> raster, omnifont, contour;
    std::optional<CStructPatternSet> patternSet;
};

/// Evenly thinned, so that each split keeps all its fonts and shapes.
std::vector<CPairSample> Thinned(const std::vector<CPairSample>& samples, std::initializer_list<Split> splits,
                                 size_t most) {
    std::vector<CPairSample> kept;
    for (const Split split : splits) {
        std::vector<CPairSample> inSplit;
        std::ranges::copy_if(samples, std::back_inserter(inSplit),
                             [&](const CPairSample& sample) { return sample.split == split; });
        const double step = std::max(1.0, static_cast<double>(inSplit.size()) / most);
        for (double k = 0; k < static_cast<double>(inSplit.size()); k += step)
            kept.push_back(inSplit[static_cast<size_t>(k)]);
    }
    return kept;
}

void Thin(CPair& pair) {
    pair.samples = Thinned(pair.samples, {Split::Fitting, Split::Choosing, Split::Testing}, MostSamples);
}

/// Calls `collect` (samples, readings, whether held out) on the ordinary samples and on the worn ones. The rules are
/// chosen among the pairs that confuse the classifiers most, whatever their script, so the samples of fonts limited to
/// a few scripts are left out of them.
template <class Collect>
void CollectFromEachCorpus(const CReadCorpus& read, Collect collect) {
    collect(read.corpus.training, read.training, false);
    collect(read.corpus.heldOut, read.heldOut, true);
    if (read.worn) {
        collect(read.worn->training, read.wornTraining, false);
        collect(read.worn->heldOut, read.wornHeldOut, true);
    }
}

/// The pairs that the sorter compares on each sample whose grapheme is one of the two.
std::map<CPatternIdPair, CPair> CollectPairs(const CReadCorpus& read, const CSampleMaker* maker,
                                             const CClassifiers& classifiers) {
    std::map<CPatternIdPair, CPair> pairs;
    const auto collect = [&](const CSamples& samples, std::span<const CReading> readings, bool isHeldOut) {
        for (size_t i = 0; i < samples.size(); i++) {
            const CSample& sample = samples[i];
            const auto& variants = readings[i].variants;
            if (sample.grapheme == Junk || variants.size() < 2 || !sample.confinedTo.IsEmpty())
                continue;
            CRecVariantList list;
            for (const CRecVariant& variant : variants)
                list.Append(variant.grapheme) = variant;
            CStructDiffSorter sorter(list, classifiers.NoPatterns(), Cvx::MakeObject<CRecognizerImage>(sample.image),
                                     {});
            sorter.SetOptions({});
            const CRecVariant& leader = variants[0];
            for (size_t j = 1; j < std::min<size_t>(3, variants.size()); j++) {
                const CRecVariant& challenger = variants[j];
                if (challenger.grapheme == leader.grapheme || challenger.grapheme == Junk || leader.grapheme == Junk ||
                    (sample.grapheme != leader.grapheme && sample.grapheme != challenger.grapheme) ||
                    !sorter.ShouldCompare(leader, challenger))
                    continue;
                const bool isLeaderFirst = leader.grapheme < challenger.grapheme;
                CPair& pair = pairs[isLeaderFirst ? CPatternIdPair{{leader.grapheme}, {challenger.grapheme}}
                                                  : CPatternIdPair{{challenger.grapheme}, {leader.grapheme}}];
                pair.ids = isLeaderFirst ? CPatternIdPair{{leader.grapheme}, {challenger.grapheme}}
                                         : CPatternIdPair{{challenger.grapheme}, {leader.grapheme}};
                const Split split = isHeldOut ? Split::Testing
                                    : maker   ? SplitOf(maker->FamilyOf(sample))
                                              : (i % 3 == 0 ? Split::Choosing : Split::Fitting);
                pair.samples.push_back({&sample, isLeaderFirst ? leader : challenger,
                                        isLeaderFirst ? challenger : leader, sample.grapheme == pair.ids.first.grapheme,
                                        isLeaderFirst, split});
                pair.trainingErrors += !isHeldOut && sample.grapheme != leader.grapheme;
            }
        }
    };
    CollectFromEachCorpus(read, collect);
    for (auto& [ids, pair] : pairs)
        Thin(pair);
    return pairs;
}

/// The pairs that the engine confuses on worn pages, which the classifiers may seldom rank first and second on a lone
/// sample. A sample of either grapheme is put to the rule when the sorter would compare the two readings on it: one of
/// them among the first three, the other anywhere or, where the classifiers do not name it, with no weight. The
/// classifiers alone keep the order of their weights.
std::map<CPatternIdPair, CPair> CollectConfusedPairs(const CReadCorpus& read, const CSampleMaker& maker,
                                                     const CClassifiers& classifiers) {
    std::map<CPatternIdPair, CPair> pairs;
    if (read.engineConfusions.empty())
        return pairs;
    std::map<Grapheme, std::vector<const CPatternIdPair*>> byGrapheme;
    for (const CPatternIdPair& ids : read.engineConfusions) {
        byGrapheme[ids.first.grapheme].push_back(&ids);
        byGrapheme[ids.second.grapheme].push_back(&ids);
    }
    const auto collect = [&](const CSamples& samples, std::span<const CReading> readings, bool isHeldOut) {
        for (size_t i = 0; i < samples.size(); i++) {
            const CSample& sample = samples[i];
            const auto found = byGrapheme.find(sample.grapheme);
            if (found == byGrapheme.end() || readings[i].variants.empty() || !sample.confinedTo.IsEmpty())
                continue;
            const auto& variants = readings[i].variants;
            const auto rankOf = [&](Grapheme grapheme) {
                const auto at = std::ranges::find(variants, grapheme, &CRecVariant::grapheme);
                return static_cast<size_t>(at - variants.begin());
            };
            for (const CPatternIdPair* ids : found->second) {
                const size_t firstRank = rankOf(ids->first.grapheme), secondRank = rankOf(ids->second.grapheme);
                if (std::min(firstRank, secondRank) >= 3)
                    continue;
                const auto variantOf = [&](Grapheme grapheme, size_t rank) {
                    return rank < variants.size() ? variants[rank] : MakeReading(grapheme, 0, {});
                };
                const CRecVariant first = variantOf(ids->first.grapheme, firstRank),
                                  second = variantOf(ids->second.grapheme, secondRank);
                const bool isFirstLeader = firstRank < secondRank;
                CRecVariantList list;
                for (const CRecVariant& variant : isFirstLeader ? std::array{first, second} : std::array{second, first})
                    list.Append(variant.grapheme) = variant;
                CStructDiffSorter sorter(list, classifiers.NoPatterns(),
                                         Cvx::MakeObject<CRecognizerImage>(sample.image), {});
                sorter.SetOptions({});
                if (!sorter.ShouldCompare(isFirstLeader ? first : second, isFirstLeader ? second : first))
                    continue;
                CPair& pair = pairs[*ids];
                pair.ids = *ids;
                const bool isFirstRight = sample.grapheme == ids->first.grapheme;
                const Split split = isHeldOut ? Split::Testing : SplitOf(maker.FamilyOf(sample));
                pair.samples.push_back({&sample, first, second, isFirstRight, isFirstLeader, split});
                pair.trainingErrors += !isHeldOut && isFirstLeader != isFirstRight;
            }
        }
    };
    CollectFromEachCorpus(read, collect);
    for (auto& [ids, pair] : pairs)
        Thin(pair);
    return pairs;
}

/// The pairs of special graphemes of the known merges. A sample of either side is put to the rule as the expert puts
/// the piece over both: with readings that carry nothing but the two keys. The classifiers alone take the piece for
/// the single letter when they read it first.
std::map<CPatternIdPair, CPair> CollectMergePairs(const CReadCorpus& read, const CSampleMaker& maker) {
    struct CMergePair {
        std::set<CMergeSide> sides;
        std::set<Grapheme> wholes;
        Grapheme wholeKey = 0;
    };
    std::map<CPatternIdPair, CMergePair> merges;
    for (const CMerge& merge : CStructLinearDivisionExpert::Merges()) {
        const Grapheme lower = std::min(merge.keys.whole, merge.keys.pair),
                       higher = std::max(merge.keys.whole, merge.keys.pair);
        CMergePair& pair = merges[{{lower}, {higher}}];
        pair.sides.insert({merge.whole});
        pair.sides.insert({merge.left, merge.right});
        pair.wholes.insert(merge.whole);
        pair.wholeKey = merge.keys.whole;
    }

    std::map<CPatternIdPair, CPair> pairs;
    if (read.merges == nullptr)
        return pairs;
    const auto collect = [&](const CSamples& samples, const std::vector<CMergeSide>& sides,
                             std::span<const CReading> readings, bool isHeldOut) {
        for (size_t i = 0; i < samples.size(); i++) {
            const auto& variants = readings[i].variants;
            const bool isReadAsOne = !variants.empty();
            for (const auto& [ids, merge] : merges) {
                if (!merge.sides.contains(sides[i]))
                    continue;
                CPair& pair = pairs[ids];
                pair.ids = ids;
                const bool isFirstWhole = ids.first.grapheme == merge.wholeKey;
                const bool saysWhole = isReadAsOne && merge.wholes.contains(variants[0].grapheme);
                const CSample& sample = samples[i];
                const bool isFirstRight = sample.grapheme == ids.first.grapheme;
                const Split split = isHeldOut ? Split::Testing : SplitOf(maker.FamilyOf(sample));
                pair.samples.push_back({&sample, MakeReading(ids.first.grapheme, 0, {}),
                                        MakeReading(ids.second.grapheme, 0, {}), isFirstRight,
                                        saysWhole == isFirstWhole, split});
                pair.trainingErrors += !isHeldOut && (saysWhole == isFirstWhole) != isFirstRight;
            }
        }
    };
    collect(read.merges->training, read.merges->trainingSides, read.mergeTraining, false);
    collect(read.merges->heldOut, read.merges->heldOutSides, read.mergeHeldOut, true);
    for (auto& [ids, pair] : pairs)
        Thin(pair);
    return pairs;
}

/// The answers of every rule to every sample of a pair: answers[sample][rule].
std::vector<std::vector<CAnswer>> AskRules(const CPair& pair, std::span<const Rules::CDiffSlot* const> rows,
                                           const CClassifiers& classifiers) {
    std::vector<std::vector<CAnswer>> answers(pair.samples.size());
    ForEachInParallel(pair.samples.size(), [&](size_t i) {
        const CPairSample& sample = pair.samples[i];
        CCalligraphAnalyzerContext context(classifiers.ImageOf(sample.sample->image), classifiers.FontType(),
                                           classifiers.Sets());
        answers[i].resize(rows.size());
        for (size_t r = 0; r < rows.size(); r++) {
            CRecVariant first = sample.first, second = sample.second;
            CDiffFeaturesVector record(first, second, context);
            CAnswer& answer = answers[i][r];
            answer.end = Rules::TryRule(*rows[r], record);
            answer.verdict = record.Verdict();
            answer.features.assign(record.Features().begin(), record.Features().end());
        }
    });
    return answers;
}

int ScoreOf(const CStructDiffModel& model, const CAnswer& answer) {
    if (answer.IsVerdict())
        return answer.verdict == DiffVerdict::FirstWins ? 80 : -80;
    if (!answer.HasFeatures() || answer.features.size() != model.weights.size())
        return NoScore;
    return model.Score(answer.features);
}

/// The pair's errors in the split, with the model or, without one, with the classifiers alone.
int CountErrors(const CPair& pair, const std::vector<std::vector<CAnswer>>& answers, size_t rule,
                const CStructDiffModel* model, Split split) {
    int errors = 0;
    for (size_t i = 0; i < pair.samples.size(); i++) {
        const CPairSample& sample = pair.samples[i];
        if (sample.split != split)
            continue;
        const int score = model ? ScoreOf(*model, answers[i][rule]) : NoScore;
        // The leader keeps its place unless the score is against it.
        const bool firstWins = score == NoScore ? sample.isFirstLeader : sample.isFirstLeader ? score >= 0 : score > 0;
        errors += firstWins != sample.isFirstRight;
    }
    return errors;
}

/// The model of a rule's features on the samples of the given splits; nothing for a rule that mostly fails, whose
/// verdicts point the wrong way, or whose features cannot be weighed.
std::optional<CStructDiffModel> Fit(const CPair& pair, const std::vector<std::vector<CAnswer>>& answers, size_t rule,
                                    std::initializer_list<Split> splits, int featureCount) {
    int count = 0, answered = 0, verdicts = 0, wrongVerdicts = 0, featureRows = 0;
    for (size_t i = 0; i < pair.samples.size(); i++) {
        const CAnswer& answer = answers[i][rule];
        // The engine refuses features that do not fit the model, so they have to be as many as the rule declares.
        if (answer.HasFeatures() && std::ssize(answer.features) != featureCount)
            return std::nullopt;
        featureRows += answer.HasFeatures();
        if (std::ranges::count(splits, pair.samples[i].split) == 0)
            continue;
        count++;
        answered += answer.IsVerdict() || answer.HasFeatures();
        if (answer.IsVerdict()) {
            verdicts++;
            wrongVerdicts += (answer.verdict == DiffVerdict::FirstWins) != pair.samples[i].isFirstRight;
        }
    }
    if (answered < LeastAnswered * count || wrongVerdicts > MostWrongVerdicts * verdicts)
        return std::nullopt;

    CStructDiffModel model{pair.ids};
    model.divisor = Divisor;
    const int columns = featureCount;
    if (featureRows == 0) {
        // Only its verdicts count; should it ever end with features, they leave the leader in place.
        model.weights.assign(columns, 0);
        model.defaults.assign(columns, 0.0);
        return verdicts > 0 ? std::optional(model) : std::nullopt;
    }

    // An undefined feature counts as the mean of the defined ones.
    std::vector<double> sums(columns), defined(columns);
    int positives = 0, negatives = 0;
    for (size_t i = 0; i < pair.samples.size(); i++) {
        if (!answers[i][rule].HasFeatures() || std::ranges::count(splits, pair.samples[i].split) == 0)
            continue;
        for (int c = 0; c < columns; c++) {
            const CFixedNumber value = answers[i][rule].features[c];
            if (value != UndefinedFeature) {
                sums[c] += FixedToDouble(value);
                defined[c]++;
            }
        }
        (pair.samples[i].isFirstRight ? positives : negatives)++;
    }
    if (positives < LeastOfEach || negatives < LeastOfEach)
        return std::nullopt;
    for (int c = 0; c < columns; c++)
        model.defaults.push_back(defined[c] > 0 ? sums[c] / defined[c] : 0);

    CExamples examples(columns);
    std::vector<float> row(columns);
    for (size_t i = 0; i < pair.samples.size(); i++) {
        if (!answers[i][rule].HasFeatures() || std::ranges::count(splits, pair.samples[i].split) == 0)
            continue;
        for (int c = 0; c < columns; c++) {
            const CFixedNumber value = answers[i][rule].features[c];
            row[c] = static_cast<float>(value == UndefinedFeature ? model.defaults[c] : FixedToDouble(value));
        }
        examples.Add(row, pair.samples[i].isFirstRight);
    }
    const CLinearModel fitted = FitLogistic(examples, {.shrinkage = Shrinkage});

    // The score is (4 / sqrt(n)) (bias + weights . features) 256 / divisor, and log-odds of 4 are to score 80.
    const double scale = ConfidentScore / 4 * Divisor * std::sqrt(columns) / 1024;
    const auto toWord = [&](double value) {
        return static_cast<int32_t>(std::clamp(std::round(value * scale), -2147483647.0, 2147483647.0));
    };
    model.bias = toWord(fitted.constant);
    for (const float weight : fitted.weights)
        model.weights.push_back(toWord(weight));
    return model;
}

/// The differential rules of every module, and the module of each.
struct CAllRules {
    std::vector<const Rules::CDiffSlot*> rows;
    std::vector<const CRuleModuleName*> modules;
};

/// What decides the features of a row: its function, or its block when it has none, and its counts.
std::vector<intptr_t> StepsOf(const Rules::CDiffSlot& row) {
    std::vector<intptr_t> steps{reinterpret_cast<intptr_t>(row.rule)};
    for (int font = 0; font < Rules::FontCount; ++font)
        steps.push_back(row.featureCount.For(static_cast<Rules::Font>(font)));
    if (!row.rule) {
        for (const Rules::PairMeasure measure : row.block)
            steps.push_back(static_cast<intptr_t>(measure));
    }
    return steps;
}

/// Many slots share a body, within a module and between the two; such a row gives the same features as the first
/// slot with that body for every sample, so only the first is asked. Asked again, the copies would fill the places
/// of the screening and the trials with one rule under several names.
CAllRules AllRules() {
    CAllRules all;
    std::set<std::vector<intptr_t>> seen;
    for (const CRuleModuleName& name : RuleModules()) {
        for (const Rules::CDiffSlot& row : name.module.Differential()) {
            if (!seen.insert(StepsOf(row)).second)
                continue;
            all.rows.push_back(&row);
            all.modules.push_back(&name);
        }
    }
    return all;
}

std::string Describe(const CPair& pair) {
    return NameOf(pair.ids.first.grapheme) + "/" + NameOf(pair.ids.second.grapheme);
}

int CountIn(const CPair& pair, Split split) {
    return static_cast<int>(std::ranges::count(pair.samples, split, &CPairSample::split));
}

/// What a rule's model does to a pair: its errors against the classifiers' alone, on the families for choosing (fitted
/// on the others) and on the held-out ones (fitted on all training families).
struct CTrial {
    int baseline = 0, errors = 0;
    int heldOutBaseline = 0, heldOut = 0, heldOutCount = 0;

    bool IsReliable() const { return heldOut <= MostHeldOutErrors * heldOutCount; }
    /// Fewer errors on families that it has never seen, enough saved that it is not luck, and almost none left.
    bool IsWorthBinding() const {
        return heldOut < heldOutBaseline && baseline - errors + heldOutBaseline - heldOut >= LeastGain && IsReliable();
    }
};

/// Tries the model fitted on the fitting families, then fits it again on all training families for the held-out ones.
std::optional<CTrial> Try(const CPair& pair, const std::vector<std::vector<CAnswer>>& answers, size_t rule,
                          const CStructDiffModel& model, int featureCount, std::optional<CStructDiffModel>& final) {
    CTrial trial;
    trial.baseline = CountErrors(pair, answers, rule, nullptr, Split::Choosing);
    trial.errors = CountErrors(pair, answers, rule, &model, Split::Choosing);
    final = Fit(pair, answers, rule, {Split::Fitting, Split::Choosing}, featureCount);
    if (!final)
        return std::nullopt;
    trial.heldOutBaseline = CountErrors(pair, answers, rule, nullptr, Split::Testing);
    trial.heldOut = CountErrors(pair, answers, rule, &*final, Split::Testing);
    trial.heldOutCount = CountIn(pair, Split::Testing);
    return trial;
}

/// The indices of the rules worth asking about all samples of a pair: those whose models, fitted on a few samples of
/// the families for fitting, make the fewest errors on a few of those for choosing.
std::vector<size_t> Screen(const CPair& pair, std::span<const Rules::CDiffSlot* const> rows,
                           const CClassifiers& classifiers, Rules::Font font) {
    const CPair few{pair.ids, Thinned(pair.samples, {Split::Fitting, Split::Choosing}, ScreeningSamples), 0};
    const auto answers = AskRules(few, rows, classifiers);
    std::vector<std::pair<int, size_t>> ranked(rows.size());
    ForEachInParallel(rows.size(), [&](size_t r) {
        const auto model = Fit(few, answers, r, {Split::Fitting}, rows[r]->featureCount.For(font));
        ranked[r] = {model ? CountErrors(few, answers, r, &*model, Split::Choosing) : INT32_MAX, r};
    });
    std::ranges::sort(ranked);
    std::vector<size_t> candidates;
    for (const auto& [errors, r] : ranked) {
        if (errors == INT32_MAX || candidates.size() == ScreenedRules)
            break;
        candidates.push_back(r);
    }
    return candidates;
}

}  // namespace

std::vector<CPatternIdPair> ReadEngineConfusions(const std::string& fileName) {
    std::vector<CPatternIdPair> pairs;
    if (!std::filesystem::exists(fileName))
        return pairs;
    std::istringstream lines(Cvx::ReadTextFile(fileName));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string truth, read;
        if (!(fields >> truth >> read) || !IsGraphemeName(truth) || !IsGraphemeName(read))
            continue;
        // Names of the file, so by the wide lookup, as tested.
        const Grapheme a = GraphemeByName(truth), b = GraphemeByName(read);
        const CPatternIdPair ids{{std::min(a, b)}, {std::max(a, b)}};
        if (a != b && std::ranges::count(pairs, ids) == 0)
            pairs.push_back(ids);
    }
    return pairs;
}

CDiffTraining ChooseDiffRules(const CReadCorpus& read, const CSampleMaker& maker) {
    const CClassifiers classifiers(read.folder, read.fontType);
    std::map<CPatternIdPair, CPair> allPairs = CollectPairs(read, &maker, classifiers);
    std::vector<CPair*> pairs;
    for (auto& [ids, pair] : allPairs) {
        if (pair.trainingErrors >= LeastErrors)
            pairs.push_back(&pair);
    }
    std::ranges::stable_sort(pairs, std::greater{}, &CPair::trainingErrors);
    pairs.resize(std::min(pairs.size(), MostPairs));
    // What the engine confuses on whole pages is a candidate whether or not the classifiers often do on lone samples:
    // the test on the held-out families decides.
    std::map<CPatternIdPair, CPair> confusedPairs = CollectConfusedPairs(read, maker, classifiers);
    int confusionsNew = 0;
    for (auto& [ids, pair] : confusedPairs) {
        if (!std::ranges::any_of(pairs, [&](const CPair* other) { return other->ids == ids; })) {
            pairs.push_back(&pair);
            confusionsNew++;
        }
    }
    // The merges are a fixed few, which the confusions do not crowd out.
    std::map<CPatternIdPair, CPair> mergePairs = CollectMergePairs(read, maker);
    for (auto& [ids, pair] : mergePairs) {
        if (pair.trainingErrors >= LeastErrors)
            pairs.push_back(&pair);
    }
    std::ranges::sort(pairs, {}, &CPair::ids);

    const CAllRules all = AllRules();
    const std::vector<const Rules::CDiffSlot*>& rows = all.rows;
    const Rules::Font font = Rules::FontByName(classifiers.FontType());
    CDiffTraining training;
    training.report = Cvx::Format(
        "Differential rules: %zu rules, %zu pairs that the sorter compares or merges, and that the "
        "classifiers get wrong at least %d times, or that the engine confuses on worn pages (%d of %zu not among "
        "the others). Errors: by the classifiers alone, and "
        "with the rule; on the families for choosing, then on the held-out ones.\n",
        rows.size(), pairs.size(), LeastErrors, confusionsNew, read.engineConfusions.size());
    int baselineTotal = 0, boundTotal = 0, mergesBound = 0, mergeBaseline = 0, mergeErrors = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const CPair* pair : pairs) {
        const int heldOutBaseline = CountErrors(*pair, {}, 0, nullptr, Split::Testing);
        const int baseline = CountErrors(*pair, {}, 0, nullptr, Split::Choosing);
        std::string line =
            Cvx::Format("  %-12s %4d/%4d/%4d samples, ", Describe(*pair).c_str(), CountIn(*pair, Split::Fitting),
                        CountIn(*pair, Split::Choosing), CountIn(*pair, Split::Testing));
        // A rule must save errors on the held-out families, so where the classifiers make none there is nothing to try.
        if (heldOutBaseline == 0) {
            training.report += line + Cvx::Format("errors %3d, no held-out error to save\n", baseline);
            continue;
        }
        // Every rule is screened on a few samples, and only the most promising are asked about all of them.
        const std::vector<size_t> chosen = Screen(*pair, rows, classifiers, font);
        std::vector<const Rules::CDiffSlot*> candidates;
        for (const size_t r : chosen)
            candidates.push_back(rows[r]);
        const auto answers = AskRules(*pair, candidates, classifiers);
        std::vector<std::optional<CStructDiffModel>> models(candidates.size());
        std::vector<int> errors(candidates.size(), INT32_MAX);
        ForEachInParallel(candidates.size(), [&](size_t r) {
            models[r] = Fit(*pair, answers, r, {Split::Fitting}, candidates[r]->featureCount.For(font));
            if (models[r])
                errors[r] = CountErrors(*pair, answers, r, &*models[r], Split::Choosing);
        });
        const int usable = static_cast<int>(std::ranges::count_if(models, [](const auto& m) { return m.has_value(); }));
        line += Cvx::Format("%3zu rules screened, %2d usable; errors %3d, %3d held out", rows.size(), usable, baseline,
                            heldOutBaseline);
        std::vector<size_t> ranked;
        for (size_t r = 0; r < candidates.size(); ++r) {
            if (models[r] && errors[r] < baseline)
                ranked.push_back(r);
        }
        std::ranges::stable_sort(ranked, {}, [&](size_t r) { return errors[r]; });
        if (ranked.size() > MostTrials)
            ranked.resize(MostTrials);
        for (const size_t best : ranked) {
            std::optional<CStructDiffModel> final;
            const auto trial =
                Try(*pair, answers, best, *models[best], candidates[best]->featureCount.For(font), final);
            const CRuleModuleName& module = *all.modules[chosen[best]];
            line += Cvx::Format("; %c%03d: %3d", module.letter, candidates[best]->slot, errors[best]);
            if (trial && trial->IsWorthBinding()) {
                line += Cvx::Format(", %3d held out: bound", trial->heldOut);
                training.bindings.push_back({pair->ids, candidates[best]->slot, module.module.Id()});
                training.models.push_back(*final);
                baselineTotal += heldOutBaseline;
                boundTotal += trial->heldOut;
                if (mergePairs.contains(pair->ids)) {
                    mergesBound++;
                    mergeBaseline += heldOutBaseline;
                    mergeErrors += trial->heldOut;
                }
                break;
            }
            if (trial)
                line += Cvx::Format(", %3d held out%s", trial->heldOut, trial->IsReliable() ? "" : ", unreliable");
        }
        training.report += line + "\n";
    }
    training.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::set<std::pair<uint32_t, int>> slots;
    for (const CDiffBinding& binding : training.bindings)
        slots.insert({binding.module, binding.slot});
    training.report += Cvx::Format(
        "  %zu pairs bound to %zu rules; on held-out families their errors fall from %d "
        "to %d; %zu rules stay unbound\n",
        training.bindings.size(), slots.size(), baselineTotal, boundTotal, rows.size() - slots.size());
    training.report += Cvx::Format("  of them %d pairs of merges of %zu, whose errors fall from %d to %d\n",
                                   mergesBound, mergePairs.size(), mergeBaseline, mergeErrors);
    return training;
}

CDiffTraining FitDiffRules(const CReadCorpus& read, const CSampleMaker& maker,
                           const std::vector<CDiffBinding>& bindings) {
    const CClassifiers classifiers(read.folder, read.fontType);
    std::map<CPatternIdPair, CPair> pairs = CollectPairs(read, &maker, classifiers);
    pairs.merge(CollectMergePairs(read, maker));
    pairs.merge(CollectConfusedPairs(read, maker, classifiers));
    const Rules::Font font = Rules::FontByName(classifiers.FontType());
    CDiffTraining training;
    training.report = Cvx::Format(
        "Differential rules of %zu pairs fitted again, with errors on the held-out families "
        "before and after:",
        bindings.size());
    for (const CDiffBinding& binding : bindings) {
        const auto pair = pairs.find(binding.ids);
        if (pair == pairs.end())
            continue;
        const Rules::CDiffSlot* row = RuleModuleById(binding.module).module.FindDifferential(binding.slot);
        const auto answers = AskRules(pair->second, std::span(&row, 1), classifiers);
        const auto model = Fit(pair->second, answers, 0, {Split::Fitting}, row->featureCount.For(font));
        if (!model)
            continue;
        std::optional<CStructDiffModel> final;
        const auto trial = Try(pair->second, answers, 0, *model, row->featureCount.For(font), final);
        if (!trial)
            continue;
        training.report +=
            Cvx::Format(" %s %d→%d", Describe(pair->second).c_str(), trial->heldOutBaseline, trial->heldOut);
        // The same test as for the type that chose them.
        if (trial->IsWorthBinding()) {
            training.bindings.push_back(binding);
            training.models.push_back(*final);
            training.report += " kept";
        }
    }
    training.report += Cvx::Format(" (%zu kept)\n", training.models.size());
    return training;
}

}  // namespace Draveth::Patterns
