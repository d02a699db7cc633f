#include "training/RuleBinding.h"

#include <gtest/gtest.h>

#include "classify/patterns/PatternFile.h"
#include "classify/structural/patterns/StructPatternSet.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/File.h"
#include "platform/qel/Assembly.h"
#include "rules/a/ModuleA.h"
#include "support/TemporaryFolder.h"
#include "training/Readings.h"

namespace Draveth::Patterns {

namespace {

class RuleBinding : public testing::Test {
protected:
    Testing::CTemporaryFolder folder;

    RuleBinding() {
        Qel::RegisterQelModule();
        Cvx::LoadModule("Qel");
        Rules::ModuleA().Register();
    }
    ~RuleBinding() override {
        Rules::ModuleA().Unregister();
        Cvx::UnregisterModule("Qel");
    }

    std::vector<CFirstLevelBinding> Read(const std::string& text) {
        Cvx::WriteTextFile(folder.File("bindings.txt"), text);
        return ReadFirstLevelBindings(folder.File("bindings.txt"));
    }
};

CStructDiffModel ModelFor(CPatternIdPair ids, int slot) {
    const int count = Rules::ModuleA().FindDifferential(slot)->featureCount.For(Rules::Font::Normal);
    return {ids, std::vector<int32_t>(count, 1), std::vector<double>(count, 0.0), 0, 1 << 22};
}

}  // namespace

TEST_F(RuleBinding, ReadsBindingsByGraphemeAndRefusesBadLines) {
    const auto bindings = Read("# comment\n9 2 runs\n\n0 / waits  # slanted\n");
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].grapheme, "/"_grapheme);
    EXPECT_FALSE(bindings[0].runsByDefault);
    EXPECT_EQ(bindings[1].slot, 9);
    EXPECT_TRUE(bindings[1].runsByDefault);

    for (const char* bad :
         {"9 2\n", "9 2 always\n", "9 no-such-grapheme runs\n", "453 2 runs\n", "2 2 runs\n", "9 2 runs\n10 2 waits\n"})
        EXPECT_THROW(Read(bad), Cvx::CException) << bad;
}

// The engine reads what the tool writes: the rules are bound natively, and the models belong to the rule file.
TEST_F(RuleBinding, TheEngineFindsTheBoundRules) {
    const CPatternIdPair threeEight{{"3"_grapheme}, {"8"_grapheme}}, oneSeven{{"1"_grapheme}, {"7"_grapheme}};
    const CStructCodeFile code =
        MakeStructCodeFile({{9, "2"_grapheme, true}, {0, "/"_grapheme, false}}, {{threeEight, 453}, {oneSeven, 453}});
    EXPECT_EQ(code.assembly.programs.size(), 3u) << "one program for each rule";
    WriteStructCodeFile(folder.File("Normal.spt"), code);
    WriteStructDiffFile(folder.File("Normal.str"),
                        {code.assembly.compatibilityWord, {ModelFor(oneSeven, 453), ModelFor(threeEight, 453)}});

    CFolderPatternsManager manager(folder.Path());
    const auto codeSet = manager.GetPatterns(PatternKinds::StructCode, u"Normal", nullptr);
    const CStructCode& loaded = codeSet->As<CStructCode>();
    const int two = loaded.FindPatternIndex({"2"_grapheme}), slash = loaded.FindPatternIndex({"/"_grapheme});
    ASSERT_GE(two, 0);
    ASSERT_GE(slash, 0);
    EXPECT_TRUE(loaded.Patterns()[two].runsByDefault);
    EXPECT_FALSE(loaded.Patterns()[slash].runsByDefault);
    EXPECT_EQ(loaded.FindPatternIndex({"3"_grapheme}), -1);

    const std::string models = folder.File("Normal.str");
    const CStructPatternSet set(u"Normal", codeSet, ReadStructDiffFile(models), models);
    EXPECT_NE(set.FindPattern(threeEight), nullptr);
    EXPECT_NE(set.FindPattern(oneSeven), nullptr);

    // Models trained on another choice of rules are refused.
    const CStructCodeFile other = MakeStructCodeFile({}, {{threeEight, 454}});
    EXPECT_NE(other.assembly.compatibilityWord, code.assembly.compatibilityWord);
    CStructDiffFile stale = ReadStructDiffFile(models);
    stale.compatibilityWord = other.assembly.compatibilityWord;
    try {
        const CStructPatternSet refused(u"Normal", codeSet, stale, models);
        ADD_FAILURE() << "stale models were accepted";
    } catch (const Cvx::CCheckException& error) {
        EXPECT_TRUE(error.Is(ERR_DV_PATTERNS_FILE_INCOMPATIBLE)) << error.what();
    }
}

}  // namespace Draveth::Patterns
