#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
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

}  // namespace
}  // namespace Draveth::Testing
