#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "grapheme/Grapheme.h"
#include "rules/kit/ImageView.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int Stroke = 425;

struct CRun {
    StructDecision state;
    CFixedNumber number;  ///< what the rule left in the context
};

CRun RunRule(int slot, const CRuleSample& sample) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    TryRule(row, context, record);
    return {record.State(), context.Number()};
}

// The rule of the plain stroke leaves the ratio of pen to width behind whether or not its gate lets the image in.
TEST(FirstLevelRulesA423, TheStrokeRuleLeavesThePenToWidthRatioOnEveryPath) {
    for (const char* text : {"l", "o"}) {
        const CRuleSample sample = RenderSample(text, {.font = SerifFont, .size = 42});
        auto context = sample.Context();
        const CImageView view(context.TouchImage());
        EXPECT_EQ(RunRule(Stroke, sample).number, view.PenWidth() / view.Width()) << text;
    }
    EXPECT_EQ(RunRule(Stroke, RenderSample("o", {.font = SerifFont, .size = 42})).state, StructDecision::DontKnow);
}

// The arch rule approves a pi as well as its own letter, and names it only where the right foot turns out.
TEST(FirstLevelRulesA423, TheArchRuleNamesPiForAFootThatTurnsOut) {
    const auto weightOfPi = [](const char* text) {
        auto context = RenderSample(text, {.font = HeavySansFont, .size = 32}).Context();
        CStructFirstLevelDecision record;
        TryRule(*ModuleA().FindFirstLevel(429), context, record);
        EXPECT_EQ(record.State(), StructDecision::Approved) << text;
        return record.probableGraphemes.Weight("pi"_grapheme);
    };
    EXPECT_EQ(weightOfPi("π"), 70);
    EXPECT_EQ(weightOfPi("П"), 0);
}

}  // namespace
}  // namespace Draveth::Testing
