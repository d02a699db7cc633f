/*
 * Runs one compiled rule and a handwritten program of the same rule on rendered glyphs, and
 * expects equal features in equal order. TwinProgram writes the words of the program, operations
 * before their operands, and WeightOf supplies the part that chooses a classifier. For each glyph
 * the compiled rule fills one feature vector, and the program then fills another through each of
 * the two operation libraries.
 */
#include <set>

#include "Codes.h"
#include "InterpreterFixture.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "interpreter/InterpretedRule.h"
#include "rules/kit/DiffRun.h"
#include "support/RenderedLine.h"

// A compiled rule and the same rule written as a program measure the same features.

namespace Draveth::Rules {
DiffRule RuleA453;
}  // namespace Draveth::Rules

namespace Draveth::Testing {
namespace {

using namespace Codes;
using Qel::Type;

// Operation indexes of the geometric and host tables that the program uses.
constexpr uint32_t ImageRectOfContext = 25, RectHeight = 40, LetterHeightOfContext = 61, LengthRatio = 13,
                   FirstVariant = 3, SecondVariant = 4, ContourWeight = 38, OmnifontWeight = 39, RasterWeight = 40,
                   PairScore = 33;

/// The weight that classifier k (omnifont, raster, contour) gives a reading, k being variable 4.
void WeightOf(Qel::CQelCodeBuilder& code, uint32_t variant) {
    // The inner lambdas capture by value because they are run after the call that made them has
    // returned.
    const auto isKind = [](uint32_t kind) {
        return [kind](Qel::CQelCodeBuilder& c) {
            c << Boolean::IntegerEqual << Integer::Read << 4 << Integer::Literal << kind;
        };
    };
    const auto weight = [variant](uint32_t row) {
        return [row, variant](Qel::CQelCodeBuilder& c) { c << row << Context::Read << 0 << variant << 1 << 1; };
    };
    // Kind 0 takes the omnifont weight and kind 1 the raster weight; whatever is left, which is 2
    // in the loop, takes the contour weight.
    code << Integer::Conditional;
    code.Header({isKind(0), weight(OmnifontWeight), [&](Qel::CQelCodeBuilder& c) {
                     c << Integer::Conditional;
                     c.Header({isKind(1), weight(RasterWeight), weight(ContourWeight)});
                 }});
}

/// The pair score, the three weight differences in a loop through a helper, then height against letter height.
std::vector<Qel::CQelFunction> TwinProgram() {
    Qel::CQelCodeBuilder rule;
    // Variables 0 to 2 are the parameters, so the result declared first is variable 3, and the
    // counter below is 4, the number that WeightOf reads.
    rule << Statement::DeclareRuleResult << Statement::AssignRuleResult << RuleResult::Succeed << 3;
    rule << Statement::PushInteger << 1 << 2 << PairScore << 1 << 1;
    rule << Statement::DeclareInteger << Statement::AssignInteger << Integer::Literal << 0 << 4;
    // The offset is taken before the condition, so that each pass tests the counter again.
    const uint32_t loop = rule.Offset();
    // The jump is written ahead of its condition, and its target is not known yet; Land fills it
    // in once the loop has been written.
    const uint32_t done = rule.JumpIfFalse();
    rule << Boolean::IntegerLess << Integer::Read << 4 << Integer::Literal << 3;
    // The call of minus takes the next two expressions as its arguments, so the weight of the
    // first variant must be written before that of the second.
    rule << Statement::PushInteger << 1 << 2 << Integer::Call << 0 << 1;
    WeightOf(rule, FirstVariant);
    WeightOf(rule, SecondVariant);
    // The target comes last: the sum of variable 4 and 1 is stored in variable 4.
    rule << Statement::AssignInteger << Integer::Add << Integer::Read << 4 << Integer::Literal << 1 << 4;
    rule.JumpTo(loop);
    rule.Land(done);
    rule.PopTo(4);
    rule << Statement::PushNumber << 1 << 2 << LengthRatio << RectHeight << ImageRectOfContext << Context::Read << 0
         << LetterHeightOfContext << Context::Read << 0;

    Qel::CQelCodeBuilder minus;
    minus << Statement::DeclareInteger << Statement::AssignInteger << Integer::Subtract << Integer::Read << 0
          << Integer::Read << 1 << 2;
    // The position in this list is the number of the function: the test starts the rule as 0, and
    // the rule calls minus as 1.
    return {{u"rule", {Type::Context, Type::FeaturePair, Type::FeatureOutput}, Type::RuleResult, rule.Words()},
            {u"minus", {Type::Integer, Type::Integer}, Type::Integer, minus.Words()}};
}

using CompiledTwinTest = CInterpreterFixture;

TEST_F(CompiledTwinTest, MeasuresWhatTheCompiledRuleMeasures) {
    const Qel::CQelCode& code = Program(TwinProgram());
    int glyphs = 0;
    std::set<int32_t> ratios;
    // The contexts hold a pointer to these patterns, so they are made outside the loops and
    // outlive every glyph.
    const CRasterPatterns noRaster(u"Normal");
    for (const char* font : {SerifFont, HeavySansFont}) {
        for (const char character : std::string_view("0123456789acegkmosxzABHPQ")) {
            const CRenderedLine line = RenderLine(std::string(1, character), {.font = font});
            const CMetricImage metric(line.image, {0, 0, line.image.Width(), line.image.Height()}, line.baseLine,
                                      line.xHeight, 3);
            CCalligraphAnalyzerContext glyph(Cvx::MakeObject<CRecognizerImage>(metric), u"Normal",
                                             {.raster = &noRaster});
            CRecVariant first;
            CRecVariant second;
            // The pair is 3 against 8 whatever glyph is shown, since only the measuring is
            // compared.
            first.grapheme = "3"_grapheme;
            second.grapheme = "8"_grapheme;
            CDiffFeaturesVector compiled(first, second, glyph);
            CDiffFeaturesVector interpreted(first, second, glyph);
            Rules::CDiffRun run(compiled);
            Rules::RuleA453(run);
            // One pair score, three weight differences and one height ratio.
            ASSERT_EQ(compiled.Features().size(), 5u);
            ratios.insert(compiled.Features().back().Raw());
            for (const auto library : {OperationLibraryId::First, OperationLibraryId::Second}) {
                // The vector is used for both libraries, so the features of the first must go
                // before the second adds its own.
                interpreted.ClearFeatures();
                Interp::InterpretRule(library, code, 0)->Differentiate(interpreted);
                ASSERT_TRUE(std::ranges::equal(interpreted.Features(), compiled.Features())) << character;
            }
            ++glyphs;
        }
    }
    // Two fonts with 25 characters each.
    EXPECT_EQ(glyphs, 50);
    // The last feature is the height ratio. Many different values show that the glyphs do vary,
    // and that the match above is not one of constants.
    EXPECT_GT(ratios.size(), 10u);
}

}  // namespace
}  // namespace Draveth::Testing
