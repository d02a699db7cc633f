#include <gtest/gtest.h>

#include "fragment/LineFragment.h"

namespace Draveth::Testing {
namespace {

using Cvx::rational;

TEST(Stretch, TheUsualWidthOfALetterFollowsTheLanguageBeingRead) {
    const struct {
        LanguageId language;
        rational expected, least;
    } cases[] = {
        {0, {3, 4}, {1, 8}},
        {"English"_language, {2, 3}, {1, 8}},
        {"Hebrew"_language, {2, 3}, {1, 8}},
        // Russian has no narrow stick letter of its own, whatever other languages the text is read in.
        {"Russian"_language, {4, 5}, {1, 4}},
        {"Ukrainian"_language, {3, 4}, {1, 8}},
        {"Greek"_language, {3, 4}, {1, 8}},
        {"Armenian"_language, {3, 4}, {1, 8}},
    };
    for (const auto& [language, expected, least] : cases) {
        const CWidthRatios ratios = WidthRatiosOf(language);
        EXPECT_EQ(ratios.expected, expected) << language;
        EXPECT_EQ(ratios.least, least) << language;
    }
}

}  // namespace
}  // namespace Draveth::Testing
