/*
 * Takes the text lists of rule bindings and named programs along the path that ends in a running
 * engine. Text is parsed into bindings, a rule file is built from bindings in memory and written
 * to a temporary folder, and a patterns manager loads it back by the font type "Normal". Lookups
 * by grapheme, by pair and by program name then show what survived the trip. The fixture registers
 * the Qel module and the native rules before a test body starts, since building and loading both
 * happen with them in place. The compatibility word ties trained models to the rule file they were
 * made for.
 */
#include "training/RuleBinding.h"

#include <gtest/gtest.h>

#include "classify/patterns/PatternFile.h"
#include "classify/structural/patterns/StructPatternSet.h"
#include "classify/structural/rules/RuleContext.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/File.h"
#include "platform/qel/Assembly.h"
#include "rules/a/ModuleA.h"
#include "shape/MetricImage.h"
#include "support/RenderedLine.h"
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
    // Undoes the registrations in reverse order. The locals of a test body, such as the manager
    // and its loaded set, are destroyed before the fixture, so they go while the rules are still
    // registered.
    ~RuleBinding() override {
        Rules::ModuleA().Unregister();
        Cvx::UnregisterModule("Qel");
    }

    // Exceptions from the reader pass through to the caller, which the cases of refused text rely
    // on.
    std::vector<CFirstLevelBinding> Read(const std::string& text) {
        Cvx::WriteTextFile(folder.File("bindings.txt"), text);
        return ReadFirstLevelBindings(folder.File("bindings.txt"));
    }
};

/// The predicate that a unit holds in a slot, called as its own unit calls it.
bool AskPredicate(int slot, CCalligraphAnalyzerContext& context) {
    // Slot and kind must both match, so a row of another kind with the same number is passed over.
    for (const Rules::CUnitSlot& row : Rules::ModuleA().Units())
        if (row.slot == slot && row.kind == Rules::CUnitSlot::Kind::Predicate)
            return row.predicate(context);
    // Returning false instead would satisfy the cases that expect a negative answer and hide a
    // missing predicate.
    throw std::logic_error("no predicate in slot " + std::to_string(slot));
}

/// A context on the ink of a rendered text, as the engine makes one for a character.
CCalligraphAnalyzerContext ContextOn(const Testing::CRenderedLine& line) {
    const CRLEImage& pixels = line.image;
    // The rectangle spans the whole image. Integer division gives 0 for an x-height below 8, so
    // the value is held at 1 or more: 7 gives 1, 40 gives 5.
    const CMetricImage metric(pixels, {0, 0, pixels.Width(), pixels.Height()}, line.baseLine, line.xHeight,
                              std::max(1, line.xHeight / 8), CMetricImage::AnyTopCut, CMetricImage::AnyBottomCut,
                              false);
    return {Cvx::MakeObject<CRecognizerImage>(metric), u"Normal", {}};
}

// Sizes both vectors by the number of features that the rule has for Normal. The slot must be one
// that FindDifferential knows, as 453 is.
CStructDiffModel ModelFor(CPatternIdPair ids, int slot) {
    const int count = Rules::ModuleA().FindDifferential(slot)->featureCount.For(Rules::Font::Normal);
    return {ids, std::vector<int32_t>(count, 1), std::vector<double>(count, 0.0), 0, 1 << 22};
}

}  // namespace

TEST_F(RuleBinding, ReadsBindingsByGraphemeAndRefusesBadLines) {
    // Four lines give two bindings, as the comment and the blank line add none. The text names 2
    // before /, yet / comes first in the result, so the order is not that of the lines.
    const auto bindings = Read("# comment\n9 2 runs\n\n0 / waits  # slanted\n");
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].grapheme, "/"_grapheme);
    EXPECT_FALSE(bindings[0].runsByDefault);
    EXPECT_EQ(bindings[1].slot, 9);
    EXPECT_TRUE(bindings[1].runsByDefault);

    // In turn: a missing last word, an unknown one, an unknown grapheme, a slot used for pairs
    // elsewhere in these tests, slot 2, and one grapheme bound twice.
    for (const char* bad :
         {"9 2\n", "9 2 always\n", "9 no-such-grapheme runs\n", "453 2 runs\n", "2 2 runs\n", "9 2 runs\n10 2 waits\n"})
        EXPECT_THROW(Read(bad), Cvx::CException) << bad;
}

// The engine reads what the tool writes: the rules are bound natively, and the models belong to the rule file.
TEST_F(RuleBinding, TheEngineFindsTheBoundRules) {
    const CPatternIdPair threeEight{{"3"_grapheme}, {"8"_grapheme}}, oneSeven{{"1"_grapheme}, {"7"_grapheme}};
    const CStructCodeFile code =
        MakeStructCodeFile({{9, "2"_grapheme, true}, {0, "/"_grapheme, false}}, {{threeEight, 453}, {oneSeven, 453}});
    // Four bindings use three slots, 9, 0 and 453, and the two pairs share the program of 453.
    EXPECT_EQ(code.assembly.programs.size(), 3u) << "one program for each rule";
    WriteStructCodeFile(folder.File("Normal.spt"), code);
    // The models carry the word of the code file just written, and list the pairs in the opposite
    // order to it.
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
    // The 3 occurs only within a pair, which makes no first-level pattern for it.
    EXPECT_EQ(loaded.FindPatternIndex({"3"_grapheme}), -1);

    const std::string models = folder.File("Normal.str");
    const CStructPatternSet set(u"Normal", codeSet, ReadStructDiffFile(models), models);
    EXPECT_NE(set.FindPattern(threeEight), nullptr);
    EXPECT_NE(set.FindPattern(oneSeven), nullptr);

    // Models trained on another choice of rules are refused.
    const CStructCodeFile other = MakeStructCodeFile({}, {{threeEight, 454}});
    EXPECT_NE(other.assembly.compatibilityWord, code.assembly.compatibilityWord);
    CStructDiffFile stale = ReadStructDiffFile(models);
    // Only the word differs from the file accepted above, so a refusal can come from nothing else.
    stale.compatibilityWord = other.assembly.compatibilityWord;
    try {
        const CStructPatternSet refused(u"Normal", codeSet, stale, models);
        ADD_FAILURE() << "stale models were accepted";
    } catch (const Cvx::CCheckException& error) {
        EXPECT_TRUE(error.Is(ERR_DV_PATTERNS_FILE_INCOMPATIBLE)) << error.what();
    }
}

TEST_F(RuleBinding, ReadsNamedProgramsAndRefusesThoseOutsideAUnit) {
    const auto read = [&](const std::string& text) {
        Cvx::WriteTextFile(folder.File("named.txt"), text);
        return ReadNamedPrograms(folder.File("named.txt"));
    };
    // A dash keeps its place as an empty name, so the function stays third, at index 2.
    const auto programs = read("# comment\ncheck_merge_m A 4052 - - проверить_графему  # three runs\n\n");
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0].name, "check_merge_m");
    EXPECT_EQ(programs[0].module, RuleModuleAId);
    EXPECT_EQ(programs[0].entry, 4052);
    EXPECT_EQ(programs[0].functions, (std::vector<std::u16string>{u"", u"", u"проверить_графему"}));

    // Three function places are accepted for entry 4052 above but refused for 4046, so the limit
    // depends on the entry. The last text repeats a program name with two different entries.
    for (const char* bad :
         {"check_comma A\n", "check_comma Z 4046 f\n", "check_comma A 4046\n", "check_comma A 4046 -\n",
          "check_comma A 4046 f g h\n", "check_comma A 99999 f\n", "check_comma A 4046 f\ncheck_comma A 4128 - g\n"})
        EXPECT_THROW(read(bad), Cvx::CException) << bad;

    // The list that the tool reads.
    EXPECT_NO_THROW(ReadNamedPrograms(DRAVETH_SOURCE_DIR "/data/training/named-programs.txt"));
}

// A caller that looks up a program and function by name reaches the compiled predicate of the named slot.
TEST_F(RuleBinding, TheEngineFindsTheNamedProgramsAndRunsTheirPredicates) {
    const auto named = ReadNamedPrograms(DRAVETH_SOURCE_DIR "/data/training/named-programs.txt");
    CStructCodeFile code = MakeStructCodeFile({{9, "2"_grapheme, true}}, {});
    // Taken before AddNamedPrograms, which changes the code in place.
    const uint32_t word = code.assembly.compatibilityWord;
    AddNamedPrograms(code, named);
    EXPECT_EQ(code.assembly.compatibilityWord, word) << "the trained models do not depend on named programs";
    EXPECT_EQ(code.modules.size(), named.size());
    WriteStructCodeFile(folder.File("Normal.spt"), code);

    CFolderPatternsManager manager(folder.Path());
    const auto codeSet = manager.GetPatterns(PatternKinds::StructCode, u"Normal", nullptr);
    const CStructCode& loaded = codeSet->As<CStructCode>();
    EXPECT_GE(loaded.FindPatternIndex({"2"_grapheme}), 0) << "the records still name their own programs";
    // Both names exist in the list, but not together: a function is found only under its own
    // program. A failed lookup tests as false, as does a grapheme without a merge check.
    EXPECT_FALSE(loaded.FindFunction(u"check_comma", u"проверить_графему"));
    EXPECT_FALSE(loaded.FindMergeCheck("w"_grapheme));

    // Each predicate answers one way on the shape it stands for and the other way on the shape it is told from.
    constexpr const char* FlaggedOneFont = "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
    // Each slot has one true and one false case, so a predicate stuck on one answer fails. The
    // slot is given beside the function to check that the name leads to the same rule.
    const struct {
        CRuleFunction function;
        int slot;
        const char* text;
        int tracking;
        const char* font;
        bool answer;
    } cases[] = {
        {loaded.FindFunction(u"check_comma", u"красивая_запятая"), 4047, ",", 0, Testing::SansFont, true},
        {loaded.FindFunction(u"check_comma", u"красивая_запятая"), 4047, "-", 0, Testing::SansFont, false},
        {loaded.FindMergeCheck("d"_grapheme), 4051, "d", 0, Testing::SansFont, true},
        {loaded.FindMergeCheck("d"_grapheme), 4051, "cl", -3, Testing::SansFont, false},
        {loaded.FindMergeCheck("m"_grapheme), 4054, "m", 0, Testing::SansFont, true},
        {loaded.FindMergeCheck("m"_grapheme), 4054, "rn", -3, Testing::SansFont, false},
        {loaded.FindMergeCheck("n"_grapheme), 4058, "n", 0, Testing::SansFont, true},
        {loaded.FindMergeCheck("n"_grapheme), 4058, "ri", -3, Testing::SansFont, false},
        {loaded.FindFunction(u"HelveticOne", u"красивая_единица"), 4129, "1", 0, FlaggedOneFont, true},
        {loaded.FindFunction(u"HelveticOne", u"красивая_единица"), 4129, "l", 0, FlaggedOneFont, false},
    };
    for (const auto& [function, slot, text, tracking, font, answer] : cases) {
        ASSERT_TRUE(function) << slot;
        const Testing::CRenderedLine line = Testing::RenderLine(text, {.font = font, .tracking = tracking});
        // Predicates take the context by mutable reference, so each call gets a fresh one and the
        // first cannot influence the second.
        auto direct = ContextOn(line), named = ContextOn(line);
        EXPECT_EQ(AskPredicate(slot, direct), answer) << text << " by slot " << slot;
        EXPECT_EQ(function.Test(named), answer) << text << " by its name";
    }
}

}  // namespace Draveth::Patterns
