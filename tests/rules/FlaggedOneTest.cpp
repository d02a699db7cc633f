// The predicate of a one drawn with a flag and no foot, and the selection rule that marks a character without a
// rising stroke through its middle, on rendered characters.

#include <gtest/gtest.h>

#include "RuleSamples.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr const char* FootlessOneFonts[] = {
    "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", "roboto/unhinted/RobotoCondensed-Regular.ttf",
    "open-sans/OpenSans-Regular.ttf", "lato/Lato-Regular.ttf", "clear-sans/ClearSans-Regular.ttf"};
constexpr const char* FootedOneFonts[] = {SansFont, SerifFont, HeavySansFont, MonoFont};
constexpr double Sizes[] = {24, 32, 40, 56, 70};

// How many of the renderings of a text in the fonts the predicate passes; a failed check passes none.
int Passed(const std::string& text, std::span<const char* const> fonts) {
    const CUnitSlot& one = *ModuleA().FindUnitSlot(4129);
    int passed = 0;
    for (const char* font : fonts) {
        for (const double size : Sizes) {
            auto context = RenderSample(text, {.font = font, .size = size}).Context();
            try {
                passed += one.predicate(context) ? 1 : 0;
            } catch (const Cvx::CAssertionFailure&) {
            }
        }
    }
    return passed;
}

TEST(FlaggedOne, PassesAOneWithAFlagAndNoFootAndNoOtherStem) {
    const int renderings = static_cast<int>(std::size(FootlessOneFonts) * std::size(Sizes));
    EXPECT_GE(Passed("1", FootlessOneFonts), renderings * 3 / 4);
    // A foot reaches as far left as the flag: the leftmost pixel is no flag.
    EXPECT_EQ(Passed("1", FootedOneFonts), 0);
    for (const char* other : {"l", "I", "7", "t", "f", "i"})
        EXPECT_EQ(Passed(other, FootlessOneFonts), 0) << other;
}

TEST(FlaggedOne, TheSelectionRuleMarksACharacterWithoutARisingStrokeThroughItsMiddle) {
    const CUnitSlot& select = *ModuleA().FindUnitSlot(4130);
    for (const char* font : {SerifFont, SansFont, MonoFont}) {
        for (const auto& [text, isMarked] : {std::pair{"O", true}, {"/", false}, {"1", false}}) {
            auto context = RenderSample(text, {.font = font, .size = 40}).Context();
            select.selection(context);
            EXPECT_EQ(!context.ContextStrings().empty(), isMarked) << text << " in " << font;
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
