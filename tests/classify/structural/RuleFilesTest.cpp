#include <fstream>
#include <utility>

#include "RuleFixture.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/File.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

using RuleFiles = CRuleFixture;

const std::string Corrupted = "ERR_DV_PATTERNS_FILE_CORRUPTED";
const std::string Incompatible = "ERR_DV_PATTERNS_FILE_INCOMPATIBLE";
/// What an archive raises for an early end and for damage that its reader checks in no error of its own.
const std::string BadArchive = "ERR_BAD_ARCHIVE";

TEST_F(RuleFiles, RoundTrip) {
    codeFile.library = OperationLibraryId::Second;
    codeFile.assembly.programs.push_back({u"", {}, {{u"f", {Qel::Type::Stick}, Qel::Type::Length, {1, 2, 3}}}, {0, 6}});
    codeFile.modules = {6};
    diffFile.models[1].defaults = {0.25};
    // A list of no defaults is kept apart from none.
    diffFile.models[2].hasEmptyDefaults = true;
    Load();
    EXPECT_EQ(ReadStructCodeFile(folder.File("rules.spt")), codeFile);
    EXPECT_EQ(ReadStructDiffFile(folder.File("rules.str")), diffFile);
}

TEST_F(RuleFiles, FaultyContentsAreRefused) {
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[&] { codeFile.firstLevel[0].id.grapheme = FirstUserGrapheme; }, Corrupted},
        // The empty id names no pattern, but loads in a rules file as in any pattern file, in a record of either kind.
        {[&] { codeFile.firstLevel[0].id = {}; }, ""},
        {[&] {
             codeFile.differential.insert(codeFile.differential.begin(), {{}, 1});
         },
         ""},
        {[&] { diffFile.models[0].ids.first = {}; }, Corrupted},
        {[&] { codeFile.firstLevel[0].program = 1; }, Corrupted},
        {[&] { std::swap(codeFile.differential[2].ids.first, codeFile.differential[2].ids.second); }, Corrupted},
        // The rule library's own data is checked by the library, with the archive's error.
        {[&] { codeFile.assembly.programs[0].procedures = {99}; }, BadArchive},
        {[&] { codeFile.assembly.programs[0].binding->entrySlot = MeasureSlot; }, Incompatible},
        {[&] { codeFile.differential.pop_back(); }, Corrupted},
        {[&] { ++diffFile.compatibilityWord; }, Incompatible},
        {[&] { diffFile.models[0].divisor = 0; }, Corrupted},
    };
    const auto sound = std::pair(codeFile, diffFile);
    for (const auto& fault : faults) {
        std::tie(codeFile, diffFile) = sound;
        fault.first();
        EXPECT_EQ(RaisedError([&] { Load(); }), fault.second) << "fault " << &fault - faults;
    }
}

TEST_F(RuleFiles, FirstLevelRulesAreFoundByGraphemeAndVariant) {
    const Grapheme user = AddUserGrapheme(CLetterString("c t"), 0);
    codeFile.firstLevel = {{{"5"_grapheme}, true, 0}, {{"5"_grapheme, 3}, true, 0}, {{user, 0}, true, 0}};
    const CStructCode& code = Load().Code();
    EXPECT_EQ(code.Patterns().size(), 3u);
    EXPECT_EQ(code.FindPatternIndex({"5"_grapheme, 3}), 1);
    EXPECT_EQ(code.FindPatternIndex({"5"_grapheme, 5}), -1);
    EXPECT_EQ(code.FindPatternIndex({"3"_grapheme}), -1);
    // The rule of a user grapheme is kept with the file but never looked up.
    EXPECT_EQ(code.FindPatternIndex({user, 0}), -1);
    CollectUserGraphemes();
}

TEST_F(RuleFiles, ModuleRecordsAreKeptInFileOrderWithTheirSet) {
    codeFile.modules = {4, 3};
    const CStructCode& code = Load().Code();
    ASSERT_EQ(code.Modules().size(), 2u);
    for (size_t position = 0; position < 2; ++position) {
        EXPECT_EQ(code.Modules()[position].owner, &code);
        EXPECT_EQ(code.Modules()[position].code, &code.Assembly().Code(codeFile.modules[position])) << position;
    }
}

TEST_F(RuleFiles, RecordsOutOfOrderLoadAndTheLookUpsMissSomeOfThem) {
    // "5" then "3": the range of "3" in the index is empty.
    codeFile.firstLevel = {{{"5"_grapheme}, true, 0}, {{"3"_grapheme}, true, 0}};
    // (3, 8) before (3, 5): the halving meets (3, 5) first and then looks past (3, 8). Its model must go, as a model
    // whose rule is not found is a damaged file; the others are stored out of order too.
    std::swap(codeFile.differential[0], codeFile.differential[1]);
    const CStructDiffModel threeEight = diffFile.models[1];
    diffFile.models.erase(diffFile.models.begin() + 1);
    std::swap(diffFile.models[0], diffFile.models[1]);
    const CStructPatternsSelection& patterns = Load();
    const CStructCode& code = patterns.PatternSet().Code();

    EXPECT_EQ(code.FindPatternIndex({"5"_grapheme}), 0);
    EXPECT_EQ(code.FindPatternIndex({"3"_grapheme}), -1);
    EXPECT_EQ(code.FindPatternIndex({"8"_grapheme}), -1);
    EXPECT_EQ(code.FindRecordByPatternId(codeFile.differential[1].ids), &code.DiffCodes()[1]);
    EXPECT_EQ(code.FindRecordByPatternId(threeEight.ids), nullptr);
    // Models (5, 8) then (3, 5): the halving meets (3, 5) and moves past it, away from (5, 8).
    const CStructDiffPattern* found = patterns.PatternSet().FindPattern(diffFile.models[1].ids);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Ids(), diffFile.models[1].ids);
    EXPECT_EQ(patterns.PatternSet().FindPattern(diffFile.models[0].ids), nullptr);
}

TEST_F(RuleFiles, AModelsFileThatCannotBeOpenedIsReportedBeforeItsRulesAreRead) {
    Load();
    const std::string modelsFile = folder.File("rules.str");
    std::remove(modelsFile.c_str());
    Cvx::WriteFile(folder.File("rules.spt"), std::vector<uint8_t>{1, 2, 3});
    const std::string missing = RaisedError([&] { GetPatterns(PatternKinds::Structural, u"Normal", nullptr); });
    EXPECT_EQ(missing, RaisedError([&] { Cvx::ReadFile(modelsFile); }));
    EXPECT_NE(missing, Corrupted);
}

TEST_F(RuleFiles, APairStoredMoreThanOnceIsFoundWhereTheHalvingMeetsIt) {
    const CPatternIdPair threeFive = codeFile.differential[0].ids;
    codeFile.differential.insert(codeFile.differential.begin(), 2, codeFile.differential[0]);
    diffFile.models.insert(diffFile.models.begin(), diffFile.models[0]);
    const CStructPatternsSelection& patterns = Load();
    // Five rules, the first three of "3" and "5": the halving meets the third. Four models, the first two of "3" and
    // "5": it moves down from the third and meets the second.
    EXPECT_EQ(patterns.PatternSet().Code().FindRecordByPatternId(threeFive),
              &patterns.PatternSet().Code().DiffCodes()[2]);
    const CStructDiffPattern* found = patterns.PatternSet().FindPattern(threeFive);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Ids(), threeFive);
    EXPECT_EQ(patterns.PatternSet().FindPattern({{"3"_grapheme}, {"8"_grapheme}}) - found, 1);
    EXPECT_EQ(patterns.PatternSet().FindPattern({{"3"_grapheme, 1}, {"5"_grapheme}}), nullptr);
}

TEST_F(RuleFiles, DamagedFilesLoadOrRaiseANamedError) {
    Load();
    const auto reload = [&] { return RaisedError([&] { GetPatterns(PatternKinds::Structural, u"Normal", nullptr); }); };
    // A rules file that ends early raises the archive's own error, as every file read through an archive does; the
    // models file names its own.
    for (const auto& [path, cutError] :
         {std::pair(folder.File("rules.spt"), BadArchive), {folder.File("rules.str"), Corrupted}}) {
        const std::vector<uint8_t> sound = Cvx::ReadFile(path);
        const auto overwrite = [&](std::span<const uint8_t> bytes) {
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        };
        for (size_t size = 0; size < sound.size(); ++size) {
            overwrite(std::span(sound).first(size));
            ASSERT_EQ(reload(), cutError) << path << " cut to " << size;

            std::vector<uint8_t> mutated = sound;
            mutated[size] ^= 0xFF;
            overwrite(mutated);
            ASSERT_NO_THROW(reload()) << path << " changed at " << size;
        }
        overwrite(sound);
    }
}

// A file cut short inside its differential records, read over a loaded set, leaves the set as it was, not with the new
// first-level rules beside some of the new differential ones.
TEST_F(RuleFiles, ARereadThatFailsKeepsTheSetAsItWas) {
    Load();
    const Cvx::CPtr<CPatternsProxy> proxy = GetPatterns(PatternKinds::StructCode, u"Normal", nullptr);
    CStructCode& code = proxy->As<CStructCode>();

    codeFile.firstLevel.push_back({{"8"_grapheme}, true, 0});
    codeFile.differential.erase(codeFile.differential.begin());
    const std::string path = folder.File("cut.spt");
    WriteStructCodeFile(path, codeFile);
    std::vector<uint8_t> bytes = Cvx::ReadFile(path);
    // The module count and half of the last differential record.
    bytes.resize(bytes.size() - 4 - 6);
    Cvx::WriteFile(path, bytes);

    EXPECT_NE(RaisedError([&] { code.Load(path, nullptr); }), "");
    EXPECT_EQ(code.Patterns().size(), 1u);
    EXPECT_EQ(code.FindPatternIndex({"8"_grapheme}), -1);
    ASSERT_EQ(code.DiffCodes().size(), 3u);
    EXPECT_EQ(code.FindRecordByPatternId({{"3"_grapheme}, {"5"_grapheme}}), &code.DiffCodes()[0]);
}

TEST_F(RuleFiles, ModelsOfOtherRulesAreIncompatibleEvenWhenDamaged) {
    ++diffFile.compatibilityWord;
    EXPECT_EQ(RaisedError([&] { Load(); }), Incompatible);
    const std::string path = folder.File("rules.str");
    std::vector<uint8_t> bytes = Cvx::ReadFile(path);
    bytes.pop_back();
    Cvx::WriteFile(path, bytes);
    EXPECT_EQ(RaisedError([&] { GetPatterns(PatternKinds::Structural, u"Normal", nullptr); }), Incompatible);
}

TEST_F(RuleFiles, OtherVersionsOfTheRulesAreRefused) {
    Load();
    const std::string path = folder.File("rules.spt");
    std::vector<uint8_t> bytes = Cvx::ReadFile(path);
    for (const auto& [version, error] : {std::pair(32, Incompatible), {34, "ERR_BAD_ARCHIVE_VERSION"}}) {
        bytes[4] = static_cast<uint8_t>(version);
        Cvx::WriteFile(path, bytes);
        EXPECT_EQ(RaisedError([&] { ReadStructCodeFile(path); }), error);
    }
}

TEST_F(RuleFiles, OnlyFunctionsThatCanRunAreFound) {
    auto& programs = codeFile.assembly.programs;
    const auto addPredicate = [&](std::u16string name, Qel::CQelNativeBinding binding) {
        programs.push_back(Qel::CQelProgram::Native(std::move(name), binding, Qel::FunctionShape::Predicate, u"f"));
    };
    addPredicate(u"unbuilt", {ModuleId, UnbuiltSlot});
    addPredicate(u"past the module", {ModuleId, 1000});
    addPredicate(u"other module", {ModuleId + 1, PredicateSlot});
    addPredicate(u"built", {ModuleId, PredicateSlot});
    programs.back().functions.push_back(Qel::CQelFunction::OfShape(Qel::FunctionShape::Measure, u"past the unit"));

    const CStructCode& code = Load().Code();
    EXPECT_TRUE(code.FindFunction(u"built", u"f"));
    for (const auto* program : {u"unbuilt", u"past the module", u"other module", u"absent"})
        EXPECT_FALSE(code.FindFunction(program, u"f"));
    EXPECT_FALSE(code.FindFunction(u"built", u"past the unit"));
    EXPECT_FALSE(code.FindFunction(u"built", u"absent"));
    EXPECT_EQ(code.FindPatternIndex({"5"_grapheme, 3}), -1);
}

/// A companion set that notes the graphemes of each subset asked of it.
class CNotingProxy final : public CPatternsProxy {
public:
    CNotingProxy(Cvx::CPtr<CPatternsProxy> set, std::vector<CGridSet>& asked) : set(std::move(set)), asked(&asked) {}

    CPatterns& GetPatterns() const override { return set->GetPatterns(); }
    Cvx::CPtr<CPatternsProxy> CreateSubset(const CPatternList& selection) const override {
        asked->push_back(selection.graphemes);
        return set;
    }

private:
    Cvx::CPtr<CPatternsProxy> set;
    std::vector<CGridSet>* asked;
};

class RuleSelection : public CRuleFixture {
public:
    Cvx::CPtr<CPatternsProxy> GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                          const CPatternList* selection) override {
        Cvx::CPtr<CPatternsProxy> set = CRuleFixture::GetPatterns(kind, fontType, selection);
        if (kind == PatternKinds::Raster || kind == PatternKinds::Omnifont || kind == PatternKinds::Contour)
            return Cvx::MakeObject<CNotingProxy>(std::move(set), asked);
        return set;
    }

protected:
    std::vector<CGridSet> asked;
};

TEST_F(RuleSelection, ASubsetNarrowsTheListTheSelectionWasMadeWith) {
    Load();
    const CPatternList made("3 5"_graphemes), loadedWith("5 8"_graphemes), narrower("3 5 8"_graphemes);
    const std::unique_ptr<CPatterns> selection =
        CreateStructPatternsSelection(u"Normal", folder.File("rules.str"), &made);
    // Loading the models again asks the classifiers for the new list, but what subsets narrow stays.
    selection->Load(folder.File("rules.str"), &loadedWith);
    selection->CreateSubset(&narrower);
    ASSERT_EQ(asked.size(), 3u);
    for (const CGridSet& graphemes : asked)
        EXPECT_EQ(graphemes, "3 5"_graphemes);
}

}  // namespace
}  // namespace Draveth::Testing
