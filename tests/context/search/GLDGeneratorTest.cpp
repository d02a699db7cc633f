#include "context/search/GLDGenerator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>

#include "context/search/ContextStack.h"
#include "context/search/QualityPredictor.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/TranslationTable.h"
#include "grapheme/translation/TwinGraphemesTable.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

using ::testing::ElementsAre;

std::string NamesOf(CPath path) {
    std::string names;
    for (const CPathStep& step : path)
        names += GraphemeName(step.grapheme);
    return names;
}

int WeightOf(CPath path) {
    int weight = 0;
    for (const CPathStep& step : path)
        weight += StepWeight(*step.arc, step.variantIndex);
    return weight;
}

/// Accepts the one word that it was made for.
class COneWordState final : public RegExp::INondeterministicMachineState {
public:
    explicit COneWordState(CLetterString rest) : rest(std::move(rest)) {}

    void Initialize(const Cvx::CPtr<RegExp::IMachineState>&) override {}
    Cvx::CPtr<INondeterministicMachineState> Step(LetterView letters, int) const override {
        if (rest.empty() || letters.find(rest[0]) == LetterView::npos)
            return nullptr;
        return Cvx::MakeObject<COneWordState>(rest.substr(1));
    }
    bool IsFinal() const override { return rest.empty(); }
    void Merge(const INondeterministicMachineState&) override {}
    int Compare(const INondeterministicMachineState&) const override { return 0; }

private:
    CLetterString rest;
};

/// Accepts any of its words; merged states accept the words of both.
class CWordsState final : public RegExp::INondeterministicMachineState {
public:
    explicit CWordsState(std::vector<CLetterString> rests) : rests(std::move(rests)) {}

    void Initialize(const Cvx::CPtr<RegExp::IMachineState>&) override {}
    Cvx::CPtr<INondeterministicMachineState> Step(LetterView letters, int) const override {
        std::vector<CLetterString> next;
        for (const CLetterString& rest : rests)
            if (!rest.empty() && letters.find(rest[0]) != LetterView::npos)
                next.push_back(rest.substr(1));
        return next.empty() ? nullptr : Cvx::MakeObject<CWordsState>(std::move(next));
    }
    bool IsFinal() const override { return std::ranges::any_of(rests, &CLetterString::empty); }
    void Merge(const INondeterministicMachineState& other) override {
        const auto& more = static_cast<const CWordsState&>(other).rests;
        rests.insert(rests.end(), more.begin(), more.end());
    }
    int Compare(const INondeterministicMachineState&) const override { return 0; }

private:
    std::vector<CLetterString> rests;
};

class GeneratorTest : public ::testing::Test {
protected:
    using CPathKey = std::vector<std::pair<uint32_t, int>>;

    CContextAnalizer analizer{Cvx::MakeObject<CTestLanguage>()};
    CWordSets<CGridSet> sets;
    CPathRules rules{&sets, &PrimaryGridMaps(0)};
    CGLDGenerator generator;

    GeneratorTest() {
        sets(WordPart::Leading) = CGridSet("(");
        sets(WordPart::Body) = CGridSet("a e f i fi k l |");
        sets(WordPart::Trailing) = CGridSet("%");
    }

    std::vector<std::vector<CPathStep>> AllPaths(const CHandBuiltWord& word, WalkMode mode = WalkMode::Plain) {
        generator.Init(word.Word(), rules);
        generator.Reset(mode);
        std::vector<std::vector<CPathStep>> paths;
        while (generator.HasMore())
            if (const CPath path = generator.Generate(); !path.empty())
                paths.emplace_back(path.begin(), path.end());
        return paths;
    }
    std::vector<std::string> AllNames(const CHandBuiltWord& word, WalkMode mode = WalkMode::Plain) {
        std::vector<std::string> names;
        std::ranges::transform(AllPaths(word, mode), std::back_inserter(names), NamesOf);
        return names;
    }

    static CPathKey KeyOf(CPath path) {
        CPathKey key;
        for (const CPathStep& step : path)
            key.emplace_back(step.arc->Serial(), step.variantIndex);
        return key;
    }
    void ListNaively(const CImageSplitter& cut, int part, std::vector<CPathStep>& path,
                     std::map<CPathKey, int>& found) {
        if (cut.IsEnd() && part > 0)
            found[KeyOf(path)] = WeightOf(path);
        for (CImageRecognizer& arc : cut.Pieces()) {
            for (int8_t index = 0; index < arc.result.Count(); index++) {
                path.push_back({&arc, arc.result[index].grapheme, index});
                for (int next = part; next <= std::min(part + 1, 2); next++)
                    if (sets(AllWordParts[next]).Has(path.back().grapheme))
                        ListNaively(arc.To(), next, path, found);
                path.pop_back();
            }
        }
    }
};

std::vector<CHandPiece> RandomPieces(std::mt19937& random, int length) {
    std::vector<CHandPiece> pieces;
    for (int from = 0; from < length; from++) {
        for (int to = from + 1; to <= std::min(from + 2, length); to++) {
            std::vector<CHandReading> readings;
            for (const char* name : {"(", "a", "e", "k", "%"})
                if (random() % 3 == 0)
                    readings.push_back({name, 20 + static_cast<int>(random() % 36)});
            pieces.push_back({from, to, readings});
        }
    }
    return pieces;
}

TEST_F(GeneratorTest, ListsEveryPathOnceAndStartsWithThePredictedWeight) {
    std::mt19937 random(7);
    size_t pathCount = 0;
    for (int round = 0; round < 120; round++) {
        const bool partsOverlap = round >= 60;
        if (partsOverlap) {
            sets(WordPart::Leading) = CGridSet("( k");
            sets(WordPart::Trailing) = CGridSet("% e");
        }
        const CHandBuiltWord word(analizer, "nnnn", RandomPieces(random, 4));
        std::map<CPathKey, int> expected, listed;
        std::vector<CPathStep> scratch;
        ListNaively(word.Word().Start().Cut(), 0, scratch, expected);

        const auto paths = AllPaths(word);
        for (const auto& path : paths)
            EXPECT_TRUE(listed.emplace(KeyOf(path), WeightOf(path)).second);
        ASSERT_EQ(listed, expected) << "round " << round;
        pathCount += paths.size();

        int best = UndefinedWeight;
        for (const auto& [key, weight] : expected)
            best = std::max(best, weight);
        const CPrediction prediction = CQualityPredictor(word.Word(), sets).Predict();
        EXPECT_EQ(prediction.weight, best);
        if (!paths.empty()) {
            EXPECT_EQ(expected.at(KeyOf(prediction.steps)), best);
            EXPECT_EQ(WeightOf(paths.front()), best) << "round " << round;
        }
    }
    EXPECT_GT(pathCount, 500u);
}

TEST_F(GeneratorTest, ListsBetterPathsFirst) {
    const CHandBuiltWord word(analizer, "ae", {{0, 1, {{"a"}, {"k", 45}}}, {1, 2, {{"e"}, {"k", 52}, {"(", 50}}}});
    EXPECT_THAT(AllNames(word), ElementsAre("ae", "ak", "ke", "kk"));
}

TEST_F(GeneratorTest, DropsAReadingThatABetterOneIncludes) {
    const CHandBuiltWord word(analizer, "l", {{0, 1, {{"|"}, {"l", 40}, {"k", 30}}}});
    const CGridMap map(PrimaryGridMaps(0), CLetterSet("l I k"), true);
    const CTwinGraphemesTable twins(map, TranslationTables(0), sets(WordPart::Body));
    rules.twins = &twins;
    EXPECT_THAT(AllNames(word), ElementsAre("|", "k"));
}

TEST_F(GeneratorTest, AMachineAdmitsOnlyItsWordsEvenThroughLigatures) {
    const CHandBuiltWord word(
        analizer, "fie",
        {{0, 1, {{"k"}, {"f", 30}}}, {1, 2, {{"l"}, {"i", 50}}}, {0, 2, {{"fi", 50}}}, {2, 3, {{"a"}, {"e", 50}}}});
    rules.machine = Cvx::MakeObject<COneWordState>(CLetterString("f i e"));
    for (bool vertexMachines : {false, true}) {
        rules.vertexMachines = vertexMachines;
        const auto paths = AllPaths(word, WalkMode::Machine);
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_THAT(AllNames(word, WalkMode::Machine), ::testing::Each("fie"));
        EXPECT_EQ(paths[0].size(), 2u);
    }
}

// A reading of no part that may follow where it stands is no step, but the machine of the vertex after it still
// learns where it would lead: "l" may only end a word, yet it opens "la" at the next vertex.
TEST_F(GeneratorTest, AVertexMachineLearnsEveryKeptReadingOfItsPieces) {
    sets(WordPart::Body) = CGridSet("a e k");
    sets(WordPart::Trailing) = CGridSet("l");
    const CHandBuiltWord word(analizer, "ke", {{0, 1, {{"k"}, {"l", 50}}}, {1, 2, {{"e"}, {"a", 50}}}});
    rules.machine = Cvx::MakeObject<CWordsState>(std::vector{CLetterString("k e"), CLetterString("l a")});
    rules.vertexMachines = true;
    EXPECT_THAT(AllNames(word), ElementsAre("ke", "ka"));
    EXPECT_THAT(AllNames(word, WalkMode::Machine), ElementsAre("ke"));
}

TEST_F(GeneratorTest, GivesUpOnAHugeGraph) {
    std::vector<CHandPiece> pieces;
    for (int i = 0; i < 12; i++)
        pieces.push_back({i, i + 1, {{"a"}, {"e", 54}, {"k", 53}}});
    const size_t count = AllPaths(CHandBuiltWord(analizer, "nnnnnnnnnnnn", pieces)).size();
    EXPECT_GT(count, 80u);
    EXPECT_LT(count, 1000u);
    // Having given up, it says so again; a generation that simply ran out of paths is not to be asked again.
    EXPECT_TRUE(generator.Generate().empty());
    AllPaths(CHandBuiltWord(analizer, "nn", {{0, 1, {{"a"}, {"e", 54}}}, {1, 2, {{"a"}}}}));
    EXPECT_THROW(generator.Generate(), Cvx::CAssertionFailure);
}

// The word's search is charged for what the generator makes, so that a long search stops making variants in time.
TEST_F(GeneratorTest, ChargesTheWordsSearchForWhatItMakes) {
    const CHandBuiltWord word(analizer, "ae", {{0, 1, {{"a"}, {"k", 45}}}, {1, 2, {{"e"}, {"k", 52}}}});
    CContextStack::Reset();
    AllPaths(word);
    const size_t plain = CContextStack::Used();
    EXPECT_GT(plain, 0u);
    rules.machine = Cvx::MakeObject<COneWordState>(CLetterString("a e"));
    AllPaths(word, WalkMode::Machine);
    EXPECT_GT(CContextStack::Used(), plain);
}

}  // namespace
}  // namespace Draveth::Testing
