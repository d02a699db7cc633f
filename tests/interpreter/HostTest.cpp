#include "Codes.h"
#include "InterpreterFixture.h"
#include "classify/patterns/RecVariantList.h"
#include "classify/structural/patterns/StructCode.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/InterpreterError.h"
#include "interpreter/InterpretedRule.h"
#include "platform/corvix/Factory.h"
#include "shape/RuleTemporaries.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

// Interpreted rules as the structural host runs them, from a rule file.

namespace Draveth::Testing {
namespace {

using namespace Codes;
using Qel::Type;

/// Approves the reading when the image's stroke is wider than 2, else rejects it; and notes "seen" twice, once
/// through a helper, whatever it decides.
std::vector<Qel::CQelFunction> FirstLevelProgram() {
    Qel::CQelCodeBuilder rule;
    rule << Statement::DeclareRuleResult;  // variable 3, the result
    rule << Statement::DeclareInteger << Statement::AssignInteger << Integer::Literal << 0 << 4;  // i := 0
    const uint32_t loop = rule.Offset();
    const uint32_t done = rule.JumpIfFalse();
    rule << Boolean::IntegerLess << Integer::Read << 4 << Integer::Literal << 2;
    rule << Statement::Call << 0 << 1 << Decision::Read << 1;
    rule << Statement::AssignInteger << Integer::Add << Integer::Read << 4 << Integer::Literal << 1 << 4;
    rule.JumpTo(loop);
    rule.Land(done);
    rule.PopTo(4);
    const uint32_t reject = rule.JumpIfFalse();
    rule << Boolean::IntegerLess << Integer::Literal << 2 << Integer::Scale << Context::Read << 0;
    rule << Statement::AssignRuleResult << RuleResult::Approve << Decision::Read << 1 << 3;
    const uint32_t end = rule.Jump();
    rule.Land(reject);
    rule << Statement::AssignRuleResult << RuleResult::Reject << Decision::Read << 2 << 3;
    rule.Land(end);

    Qel::CQelCodeBuilder note;
    note << Statement::AddName << ProbableGraphemes::OfDecision << Decision::Read << 0 << String::Literal;
    note.String(u"seen");
    return {{u"rule", {Type::Context, Type::Decision, Type::RejectDecision}, Type::RuleResult, rule.Words()},
            {u"note", {Type::Decision}, Type::Boolean, note.Words()}};
}

/// Pushes the omnifont pair score, the stroke width, and the squares 1, 4 and 9 from a helper; the first reading
/// wins outright when the stroke is wider than 4.
std::vector<Qel::CQelFunction> DifferentialProgram() {
    Qel::CQelCodeBuilder rule;
    rule << Statement::DeclareRuleResult << Statement::AssignRuleResult << RuleResult::Succeed << 3;
    rule << Statement::PushInteger << 1 << 2 << 33 << 1 << 1;  // the pair score of the feature pair
    rule << Statement::PushInteger << 1 << 2 << Integer::Scale << Context::Read << 0;
    rule << Statement::DeclareInteger << Statement::AssignInteger << Integer::Literal << 1 << 4;
    const uint32_t loop = rule.Offset();
    const uint32_t done = rule.JumpIfFalse();
    rule << Boolean::Not << Boolean::IntegerLess << Integer::Literal << 3 << Integer::Read << 4;
    rule << Statement::PushInteger << 1 << 2 << Integer::Call << 0 << 1 << Integer::Read << 4;
    rule << Statement::AssignInteger << Integer::Add << Integer::Read << 4 << Integer::Literal << 1 << 4;
    rule.JumpTo(loop);
    rule.Land(done);
    const uint32_t end = rule.JumpIfFalse();
    rule << Boolean::IntegerLess << Integer::Literal << 4 << Integer::Scale << Context::Read << 0;
    rule << Statement::AssignRuleResult << RuleResult::FirstWins << 1 << 1 << 3;
    rule.Land(end);

    Qel::CQelCodeBuilder square;
    square << Statement::DeclareInteger << Statement::AssignInteger << Integer::Multiply << Integer::Read << 0
           << Integer::Read << 0 << 1;
    return {{u"rule", {Type::Context, Type::FeaturePair, Type::FeatureOutput}, Type::RuleResult, rule.Words()},
            {u"square", {Type::Integer}, Type::Integer, square.Words()}};
}

/// The differential program as compiled code would write it.
void DifferentialByHand(CDiffFeaturesVector& features) {
    features.PushFeature(FixedFromInt(features.OmnifontPairScore()));
    const int scale = features.Context().ImageDescriptor().scale;
    features.PushFeature(FixedFromInt(scale));
    for (int i = 1; i <= 3; ++i)
        features.PushFeature(FixedFromInt(i * i));
    if (scale > 4)
        features.SetVerdict(DiffVerdict::FirstWins);
}

class HostTest : public testing::TestWithParam<OperationLibraryId> {
protected:
    CTemporaryFolder folder;

    HostTest() {
        Qel::RegisterQelModule();
        Cvx::LoadModule("Qel");
        Interp::InstallRuleInterpreter();
    }
    ~HostTest() override {
        SetRuleInterpreter(nullptr);
        Cvx::UnregisterModule("Qel");
    }

    /// The rules, written to a rule file and read back.
    std::unique_ptr<CStructCode> Rules() {
        CStructCodeFile file;
        file.library = GetParam();
        file.assembly.programs = {{u"five", std::nullopt, FirstLevelProgram(), {0}},
                                  {u"three-five", std::nullopt, DifferentialProgram(), {1}}};
        file.firstLevel = {{{"5"_grapheme}, true, 0}};
        file.differential = {{{{"3"_grapheme}, {"5"_grapheme}}, 1}};
        WriteStructCodeFile(folder.File("rules.spt"), file);
        auto code = std::make_unique<CStructCode>(u"Normal");
        code->Load(folder.File("rules.spt"), nullptr);
        return code;
    }

    /// A rule file whose one first-level program, for "5", has this code, written and read back.
    std::unique_ptr<CStructCode> FirstLevelRule(const Qel::CQelCodeBuilder& code) {
        CStructCodeFile file;
        file.library = GetParam();
        file.assembly.programs = {
            {u"five",
             std::nullopt,
             {{u"rule", {Type::Context, Type::Decision, Type::RejectDecision}, Type::RuleResult, code.Words()}},
             {}}};
        file.firstLevel = {{{"5"_grapheme}, true, 0}};
        WriteStructCodeFile(folder.File("rules.spt"), file);
        auto rules = std::make_unique<CStructCode>(u"Normal");
        rules->Load(folder.File("rules.spt"), nullptr);
        return rules;
    }

    /// A block of ink from a line whose image was enlarged `scale` times.
    static Cvx::CPtr<CRecognizerImage> Block(int width, int height, int scale) {
        return Cvx::MakeObject<CRecognizerImage>(CMetricImage{
            ImageFromRects(width, height, {{0, 0, width, height}}), {0, 0, width, height}, height, 20, scale});
    }
};

TEST_P(HostTest, FirstLevelRulesDecideThroughTheInterpreter) {
    const auto rules = Rules();
    for (const int scale : {1, 2, 3, 6}) {
        CCalligraphAnalyzerContext context(Block(10, 20, scale), u"Normal", {});
        CRecVariant variant;
        variant.grapheme = "5"_grapheme;
        const int index = rules->FindPatternIndex({"5"_grapheme});
        ASSERT_GE(index, 0);
        CStructFirstLevelDecision decision;
        rules->Patterns()[index].Run(context, decision);
        EXPECT_EQ(decision.State(), scale > 2 ? StructDecision::Approved : StructDecision::Rejected) << scale;
        EXPECT_EQ(decision.probableGraphemes.NameCount(), 2);
        EXPECT_EQ(CRuleRunScope::Nesting(), 0);
    }
}

TEST_P(HostTest, DifferentialRulesGiveTheFeaturesOfTheirCompiledForm) {
    const auto rules = Rules();
    const CStructDiffPatternCode* record = rules->FindRecordByPatternId({{"3"_grapheme}, {"5"_grapheme}});
    ASSERT_NE(record, nullptr);
    for (int width = 4; width < 30; width += 5) {
        for (const int scale : {1, 3, 5}) {
            CCalligraphAnalyzerContext context(Block(width, 20, scale), u"Normal", {});
            CRecVariant first;
            CRecVariant second;
            first.grapheme = "3"_grapheme;
            second.grapheme = "5"_grapheme;
            CDiffFeaturesVector interpreted(first, second, context);
            CDiffFeaturesVector byHand(first, second, context);
            record->Run(interpreted);
            DifferentialByHand(byHand);
            EXPECT_TRUE(std::ranges::equal(interpreted.Features(), byHand.Features()));
            EXPECT_EQ(interpreted.Verdict(), byHand.Verdict());
        }
    }
}

TEST_P(HostTest, ABrokenRuleSaysNothingUnlessItHadDecided) {
    for (const bool approvesFirst : {false, true}) {
        Qel::CQelCodeBuilder broken;
        broken << Statement::DeclareRuleResult;
        if (approvesFirst)
            broken << Statement::AssignRuleResult << RuleResult::Approve << Decision::Read << 1 << 3;
        broken << Integer::Literal;  // the code breaks off
        const auto rules = FirstLevelRule(broken);
        CCalligraphAnalyzerContext context(Block(10, 20, 3), u"Normal", {});
        CStructFirstLevelDecision decision;
        const CStructPattern& pattern = rules->Patterns()[rules->FindPatternIndex({"5"_grapheme})];
        if (approvesFirst) {
            // Its approval cannot be taken back as if it had not been made: the rule file is at fault.
            EXPECT_EQ(RaisedError([&] { pattern.Run(context, decision); }), "ERR_DV_RULE_DECIDED_THEN_FAILED");
        } else {
            pattern.Run(context, decision);
            EXPECT_EQ(decision.State(), StructDecision::DontKnow);
        }
        EXPECT_EQ(CRuleRunScope::Nesting(), 0);
    }
}

// The host reads a first-level rule's result only to see that it was left: what the rule decided stands, even when
// the variable above its arguments holds a number.
TEST_P(HostTest, AFirstLevelRuleKeepsItsDecisionWhateverItsResultHolds) {
    Qel::CQelCodeBuilder rule;
    rule << Statement::DeclareInteger << Statement::AssignInteger << Integer::Literal << 7 << 3;
    rule << Statement::DeclareRuleResult;
    rule << Statement::AssignRuleResult << RuleResult::Approve << Decision::Read << 1 << 4;
    const auto rules = FirstLevelRule(rule);
    CCalligraphAnalyzerContext context(Block(10, 20, 3), u"Normal", {});
    CStructFirstLevelDecision decision;
    rules->Patterns()[rules->FindPatternIndex({"5"_grapheme})].Run(context, decision);
    EXPECT_EQ(decision.State(), StructDecision::Approved);
    EXPECT_EQ(CRuleRunScope::Nesting(), 0);
}

// A file may name a rule function and give it neither code nor a compiled form: found by its name, it fails as a
// broken rule of that file, which the checks of a reading take as a rule that failed.
TEST_P(HostTest, ARuleFunctionWithoutCodeFailsByName) {
    CStructCodeFile file;
    file.library = GetParam();
    file.assembly.programs = {{u"letter_or_digit",
                               std::nullopt,
                               {Qel::CQelFunction::OfShape(Qel::FunctionShape::Measure, u"буква_или_цифра")},
                               {}}};
    WriteStructCodeFile(folder.File("rules.spt"), file);
    CStructCode rules(u"Normal");
    rules.Load(folder.File("rules.spt"), nullptr);
    EXPECT_FALSE(rules.FindFunction(u"letter_or_digit", u"буква_или_цифра"));
    const CRuleFunction rule = rules.FindRule(u"letter_or_digit", u"буква_или_цифра");
    ASSERT_TRUE(rule);
    CCalligraphAnalyzerContext context(Block(10, 20, 3), u"Normal", {});
    EXPECT_THROW(rule.Measure(context), CInterpreterError);
    EXPECT_EQ(CRuleRunScope::Nesting(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, HostTest,
                         testing::Values(OperationLibraryId::First, OperationLibraryId::Second));

}  // namespace
}  // namespace Draveth::Testing
