#include <limits>

#include "RuleFixture.h"
#include "classify/contour/ContourPatterns.h"
#include "classify/structural/ProbableGraphemesMapping.h"
#include "classify/structural/rules/InterpretationLog.h"
#include "classify/structural/rules/InterpreterError.h"
#include "classify/structural/rules/RuleVariableList.h"
#include "shape/RuleTemporaries.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

class RuleRun : public CRuleFixture {
protected:
    Cvx::CPtr<CRecognizerImage> image = BlockImage();
    CRecVariantList pair = Readings({{"3"_grapheme, 50}, {"5"_grapheme, 40}});

    CRecVariant EvaluateFive(CRecVariant five) {
        const CStructPatternsSelection& patterns = Load();
        CCalligraphAnalyzerContext context(image, patterns.FontType(), patterns.Classifiers());
        const CStructCode& code = patterns.Code();
        code.Patterns()[code.FindPatternIndex({"5"_grapheme})].Evaluate(context, five);
        return five;
    }

    int ScorePair() {
        const CStructPatternsSelection& patterns = Load();
        CCalligraphAnalyzerContext context(image, patterns.FontType(), patterns.Classifiers());
        CDiffFeaturesVector features(pair[0], pair[1], context);
        return patterns.PatternSet().FindPattern(diffFile.models[0].ids)->Score(features);
    }
};

// A copy of a feature pair is a record of its own: what later happens to the readings it was made over, or to its
// source's features, does not show in it.
TEST_F(RuleRun, ACopiedFeaturePairOwnsItsReadings) {
    const CStructPatternsSelection& patterns = Load();
    CCalligraphAnalyzerContext context(image, patterns.FontType(), patterns.Classifiers());
    pair[0].tag = 7;
    CDiffFeaturesVector features(pair[0], pair[1], context);
    features.PushFeature(FixedFromInt(3));
    features.SetVerdict(DiffVerdict::SecondWins);
    const CDiffFeaturesVector copy(features);
    pair[0].weight = 10;
    pair[0].tag = 8;
    features.ClearFeatures();
    EXPECT_EQ(std::tuple(copy.First().weight, copy.ListWord(0), copy.Second().grapheme, copy.ListWord(1)),
              std::tuple(50, intptr_t{7}, "5"_grapheme, intptr_t{0}));
    EXPECT_EQ(&copy.Context(), &context);
    EXPECT_EQ(std::vector(copy.Features().begin(), copy.Features().end()), std::vector<CFixedNumber>{FixedFromInt(3)});
    EXPECT_EQ(copy.Verdict(), DiffVerdict::SecondWins);
    EXPECT_NE(&copy.First(), &features.First());
}

TEST_F(RuleRun, AFirstLevelRuleDecidesOnceAndNamesGraphemes) {
    firstLevel.decide = [](auto& context, auto& decision) {
        EXPECT_TRUE(context.IsNormalFont());
        decision.probableGraphemes.Add("S"_grapheme, 0.5);
        decision.probableGraphemes.Add("S"_grapheme, 0.0);
        EXPECT_EQ(decision.probableGraphemes.Weight("S"_grapheme), 0.0);
        decision.Reject();
    };
    const CRecVariant five = EvaluateFive(pair[1]);
    EXPECT_TRUE(five.Has(RVF_Structural));
    EXPECT_EQ(five.structDecision, StructDecision::Rejected);
    EXPECT_EQ(CProbableGraphemesMapping::GetPrice("5"_grapheme, "s"_grapheme, five.probableClasses), -10);

    firstLevel.decide = [](auto&, auto& decision) { decision.Approve(); };
    EXPECT_EQ(EvaluateFive(five).structDecision, StructDecision::Rejected);

    // A rule that names nothing leaves no class; one that names a grapheme which the mapping does not list for the
    // reading leaves the class of the others.
    EXPECT_EQ(EvaluateFive(pair[1]).probableClasses, 0);
    firstLevel.decide = [](auto&, auto& decision) {
        decision.probableGraphemes.Add("x"_grapheme, 1.0);
        decision.Approve();
    };
    EXPECT_EQ(EvaluateFive(pair[1]).probableClasses, CRecVariant::OtherGraphemesClass);
}

TEST_F(RuleRun, ARuleThatFailsSaysNothingAndLeavesNothing) {
    firstLevel.decide = [](auto& context, auto&) {
        KeepIntersection(context.TouchImage(), context.TouchImage(), context.TouchImage());
        Check(false);
    };
    EXPECT_EQ(EvaluateFive(pair[1]).structDecision, StructDecision::DontKnow);
    EXPECT_EQ(CRuleRunScope::Nesting(), 0);
    EXPECT_EQ(image->RefCount(), 1);

    firstLevel.decide = [](auto&, auto&) { throw std::bad_alloc(); };
    EXPECT_THROW(EvaluateFive(pair[1]), std::bad_alloc);
    EXPECT_EQ(CRuleRunScope::Nesting(), 0);

    codeFile.assembly.programs[0].binding->entrySlot = UnbuiltSlot;
    EXPECT_EQ(EvaluateFive(pair[1]).structDecision, StructDecision::DontKnow);
}

TEST_F(RuleRun, AModelWeighsFeaturesAndDefaults) {
    differential.differentiate = [](auto& features) {
        features.PushFeatureShifted(8_fx);
        features.PushUndefinedFeature();
    };
    CStructDiffModel& model = diffFile.models[0];
    model = {model.ids, {512, -256}, {0.0, 3.0}, 100, 256};
    EXPECT_EQ(ScorePair(), 1007);
    model.bias = -2000;
    EXPECT_EQ(ScorePair(), -4933);
    // The score keeps to a word: at the top it stops short of what reads as no score, at the bottom at the word's end.
    // Defaults that are no finite numbers load and score the same way.
    for (const auto& [weakDefault, score] : {std::pair(-1e300, NoScore - 1),
                                             {1e300, INT32_MIN},
                                             {-std::numeric_limits<double>::infinity(), NoScore - 1},
                                             {std::numeric_limits<double>::infinity(), INT32_MIN},
                                             {std::numeric_limits<double>::quiet_NaN(), 0}}) {
        model.defaults[1] = weakDefault;
        EXPECT_EQ(ScorePair(), score) << weakDefault;
    }
    model = {model.ids, {1}, {}, 0, 256};
    try {
        ScorePair();
        ADD_FAILURE() << "no error raised";
    } catch (const CInterpreterError& error) {
        // The program ran to its end: it has no place where it stopped. The error keeps the check it replaces, and
        // its text, and names the pattern by both ids.
        EXPECT_EQ(error.Position(), std::nullopt);
        EXPECT_EQ(error.StateText(), u"");
        EXPECT_EQ(error.Ids(), model.ids);
        try {
            std::rethrow_exception(error.Caught());
        } catch (const Cvx::CAssertionFailure& check) {
            EXPECT_STREQ(error.what(), check.what());
        }
        EXPECT_NE(error.Code().Name(), u"");
    }
    // Defaults that do not fit the weights load with the file, and fail the pattern when it is scored.
    model = {model.ids, {512, -256}, {0.0}, 100, 256};
    EXPECT_THROW(ScorePair(), CInterpreterError);
}

TEST_F(RuleRun, ScoresNearTheEndsOfTheWordAndAListOfNoDefaults) {
    differential.differentiate = [](auto& features) { features.PushFeature(CFixedNumber::FromRaw(INT32_MAX)); };
    CStructDiffModel& model = diffFile.models[0];
    model = {model.ids, {-1}, {}, 0, 1};
    EXPECT_EQ(ScorePair(), -2147483647);
    model.weights = {1};
    EXPECT_EQ(ScorePair(), NoScore - 1);
    // A file's count of 0 defaults is a list of defaults that does not fit one weight, even for a defined feature.
    model.hasEmptyDefaults = true;
    EXPECT_THROW(ScorePair(), CInterpreterError);
}

TEST_F(RuleRun, AVerdictOutlivesAFailureButFeaturesDoNot) {
    for (const auto& [verdict, score] : {std::pair(DiffVerdict::None, NoScore), {DiffVerdict::SecondWins, -80}}) {
        differential.differentiate = [verdict = verdict](auto& features) {
            features.PushAngleFeature(FixedFromInt(1));
            EXPECT_EQ(features.Features()[0], 2912_fx);
            features.SetVerdict(verdict);
            Check(false);
        };
        EXPECT_EQ(ScorePair(), score);
    }
}

TEST_F(RuleRun, TheContextComparesClassifierDistances) {
    const CCalligraphAnalyzerContext context(image, u"Normal", Load().Classifiers());
    EXPECT_EQ(context.OmnifontWeight(pair[0]), 0);
    EXPECT_EQ(context.ContourDistanceDifference(pair[0], pair[1]), 0_fx);

    for (CRecVariant& variant : pair)
        variant.flags.Set({RVF_Omnifont, RVF_Contour, RVF_Raster});
    pair[0].omnifont.distance = 300;
    pair[1].omnifont.distance = 200;
    pair[1].contour.distance = 5;
    pair[0].raster = {-3, 10, 0};
    pair[1].raster.distance = 30;
    EXPECT_EQ(context.OmnifontDistanceDifference(pair[0], pair[1]), 512_fx);
    EXPECT_EQ(context.ContourDistanceDifference(pair[0], pair[1]), -5120_fx);
    EXPECT_EQ(context.RasterDistanceDifference(pair[0], pair[1]), -512);
    EXPECT_EQ(context.RasterWeight(pair[0]), 0);
}

// The pair score looks at the graphemes alone, and yet leaves each variant with its omnifont estimate.
TEST_F(RuleRun, ThePairScoreEstimatesBothVariants) {
    COmnifontPatterns omnifont(u"Normal", TrainSmallPatterns("35").omnifont);
    omnifont.LinkSubsets(nullptr);
    CRecVariantList readings = Readings({{"3"_grapheme, 50}, {"5"_grapheme, 40}});
    const auto withCompanion = Cvx::MakeObject<CRecognizerImage>(image->Descriptor(), image->Descriptor().image);
    const CCalligraphAnalyzerContext context(withCompanion, u"Normal", {nullptr, &omnifont, nullptr});
    const int score = context.OmnifontPairScore(readings[0], readings[1]);
    EXPECT_GE(score, 0);
    EXPECT_LE(score, 30);
    for (const CRecVariant& variant : readings)
        EXPECT_TRUE(variant.Has(RVF_Omnifont)) << ToText(readings);
    EXPECT_EQ(context.OmnifontPairScore(readings[0], readings[1]), score);
}

TEST_F(RuleRun, AContourEstimatePaysForTheOmnifontSetsGeometry) {
    CContourFile file;
    file.patterns = {{{"3"_grapheme, 0}, {}}, {{"5"_grapheme, 0}, {}}};  // they match anything
    CContourPatterns contour(u"Normal", file);
    contour.LinkCompanion(nullptr);

    const CCalligraphAnalyzerContext context(image, u"Normal", {nullptr, nullptr, &contour});
    EXPECT_EQ(context.ContourWeight(pair[0]), MaxVariantWeight);
    // The raster set, unlike the other two, may not be missing.
    EXPECT_THROW(context.RasterWeight(pair[0]), Cvx::CAssertionFailure);
    EXPECT_LT(context.ContourWeight(pair[1]), MaxVariantWeight);
    EXPECT_LT(context.ContourDistanceDifference(pair[0], pair[1]), 0_fx);
}

TEST(ProbableGraphemesMapping, ListedGraphemesHaveTheirOwnBits) {
    using Mapping = CProbableGraphemesMapping;
    EXPECT_EQ(Mapping::Find("п"_grapheme, "n л"_graphemes), 0x5);
    EXPECT_EQ(Mapping::Find("п"_grapheme, "n x"_graphemes), 0x9);
    EXPECT_EQ(Mapping::Find("x"_grapheme, {}), 0);
    EXPECT_EQ(Mapping::GetProbableGraphemes("п"_grapheme, 0xE), "pi л"_graphemes);
    EXPECT_FALSE(Mapping::Has("5"_grapheme, "s"_grapheme, 0x2));
}

struct CSevenWrapper : Qel::IQelVariableWrapper {
    std::u16string ValueText() const override { return u"7"; }
    void Reserved(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
};

struct CSevenVariable : Qel::CQelInterpreterVariableBase {
    Cvx::CPtr<Qel::IQelVariableWrapper> MakeWrapper() const override { return Cvx::MakeObject<CSevenWrapper>(); }
    const void* ValuePtr() const override { return &seven; }
    int32_t seven = 7;
};

TEST_F(RuleRun, ATracerSeesTheVariablesAndTheLogRaisesErrors) {
    Qel::CQelProgramState state;
    state.code = Load().Code().Assembly().FindProgram(u"check_comma");
    state.variables.Push(std::make_unique<CSevenVariable>());
    state.variables.Push(nullptr);

    CRuleVariableList variables;
    variables.Fill(state);
    variables.Fill(state);
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(variables[0].name + u"=" + variables[0].valueText, u"arg0=7");
    EXPECT_EQ(variables[1].name, u"var1");
    EXPECT_FALSE(variables[1].value);

    // A program of two functions, of three and two words of code, stopped in the second one at its second word: the
    // place counts the code of both.
    const auto assembly = Cvx::MakeObject<Qel::CQelAssembly>();
    Qel::CQelAssemblyData programs;
    programs.programs.push_back({u"two",
                                 std::nullopt,
                                 {{u"main", {}, Qel::Type::Boolean, {1, 2, 3}}, {u"", {}, Qel::Type::Boolean, {4, 5}}},
                                 {}});
    ASSERT_TRUE(assembly->SetPrograms(std::move(programs)));
    state.code = &assembly->Code(0);
    for (const auto& [function, offset, position, text] : {std::tuple(0, 8u, 8, u"main at byte 8: var0=7, var1="),
                                                           {1, 4u, 16, u"function 1 at byte 4: var0=7, var1="}}) {
        state.function = function;
        state.codeOffset = offset;
        try {
            CInterpretationLog::Instance().RaiseError(state, "bad code");
            ADD_FAILURE() << "no error raised";
        } catch (const CInterpreterError& error) {
            // Told apart from the state of the run, which ends with the throw.
            EXPECT_EQ(&error.Code(), state.code);
            EXPECT_EQ(error.Position(), position);
            EXPECT_EQ(error.StateText(), text);
            // The interpreter's text alone: the program and the place are the error's own.
            EXPECT_STREQ(error.what(), "bad code");
        }
    }
}

TEST_F(RuleRun, TheCodeFindsTheSourceOfItsStatements) {
    // Two statements, of two and three words of code; the second one's text starts after the first line.
    const auto assembly = Cvx::MakeObject<Qel::CQelAssembly>();
    Qel::CQelAssemblyData programs;
    Qel::CQelFunction main{u"main", {}, Qel::Type::Boolean, {1, 2, 3, 4, 5}};
    main.statements = {{0, 0, 7}, {8, 8, 19}};
    programs.programs.push_back({u"two", std::nullopt, {main}, {}, u"a := 1;\nb := a + 2;"});
    programs.programs.push_back({u"stored", std::nullopt, {{u"main", {}, Qel::Type::Boolean, {1, 2}}}, {}});
    ASSERT_TRUE(assembly->SetPrograms(std::move(programs)));
    const Qel::CQelCode& code = assembly->Code(0);

    std::u16string source;
    code.SourceText(source);
    EXPECT_EQ(source, u"a := 1;\nb := a + 2;");
    for (const auto& [offset, start, end] : {std::tuple(0u, 0, 7), {4u, 0, 7}, {8u, 8, 19}, {16u, 8, 19}}) {
        EXPECT_EQ(code.StatementStart(0, offset), start) << offset;
        EXPECT_EQ(code.StatementEnd(0, offset), end) << offset;
    }
    EXPECT_EQ(code.StatementStart(1, 0), -1);
    const Qel::CQelCode& stored = assembly->Code(1);
    stored.SourceText(source);
    EXPECT_EQ(source, u"");
    EXPECT_EQ(stored.StatementStart(0, 4), -1);
    EXPECT_EQ(stored.StatementEnd(0, 4), -1);
}

}  // namespace
}  // namespace Draveth::Testing
