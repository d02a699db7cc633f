// Differential rules that leave some characters unscored, and the one that locks the character's image for the rules
// after it.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

TEST(DifferentialRulesA1375, ShortAndItalicCharactersHaveNoScore) {
    const CDiffAnswer none = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    // Ink of n rows makes a character n + 1 high.
    EXPECT_EQ(AskSlot(1447, CTextArt(8, "####")), none);
    EXPECT_EQ(AskSlot(1447, CTextArt(9, "####")).verdict, DiffVerdict::FirstWins);

    CTextArt ell(12, "##......");
    ell.insert(ell.end(), 2, "########");
    EXPECT_EQ(AskSlot(1443, ell, u"Italic"), none);
    // A foot far wider at the right settles the pair in the normal font alone.
    EXPECT_EQ(AskSlot(1443, ell).verdict, DiffVerdict::FirstWins);
    EXPECT_EQ(AskSlot(1443, ell).features.size(), 1u);
    EXPECT_EQ(AskSlot(1443, ell, u"Bold").verdict, DiffVerdict::None);
    EXPECT_EQ(AskSlot(1443, ell, u"Bold").features.size(), 7u);
}

TEST(DifferentialRulesA1375, LookingForTheLowerStickLocksTheImage) {
    // A U: the stick runs down a stem of its lower half.
    const CTextArt u = {"#......#", "#......#", "#......#", "#......#", "#......#", "#......#", ".#....#.", "..####.."};
    const struct {
        std::u16string_view font;
        const char* name;
        size_t features;
        bool locks;
    } cases[] = {{u"Normal", "normal", 23, true},
                 {u"Italic", "italic", 22, true},
                 {u"Bold", "bold", 21, false},
                 {u"Printer", "printer", 22, false}};
    for (const auto& [font, name, features, locks] : cases) {
        CRuleSample sample = SampleFromArt(u, 2);
        sample.fontType = font;
        auto context = sample.Context();
        const CDiffAnswer answer = Ask(*Rules::ModuleA().FindDifferential(1447), context);
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << name;
        EXPECT_EQ(answer.features.size(), features) << name;
        EXPECT_EQ(context.Image().IsLocked(), locks) << name;
        if (font == u"Normal") {
            EXPECT_NE(answer.features[20], UndefinedFeature.Raw()) << "the stick's foot";
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
