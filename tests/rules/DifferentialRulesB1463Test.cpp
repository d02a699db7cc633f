// Module B rules whose end depends on the type of the font, and those that say nothing for images too low or too
// narrow.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

constexpr int Undefined = INT32_MIN;

TEST(ModuleBUpperPieces, TwoUpperPiecesApartAreTheFirstReadingOutsideItalicType) {
    const CTextArt twoStems(24, "####....####");
    const CDiffAnswer upright = AskSlot(1470, twoStems, u"Normal", Rules::ModuleB());
    EXPECT_EQ(upright.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(upright.verdict, DiffVerdict::FirstWins);
    EXPECT_TRUE(upright.features.empty());

    // In italic type the same pieces leave the piece's six measures undefined, and the block follows.
    const CDiffAnswer italic = AskSlot(1470, twoStems, u"Italic", Rules::ModuleB());
    EXPECT_EQ(italic.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(italic.verdict, DiffVerdict::None);
    ASSERT_EQ(italic.features.size(), 13u);
    EXPECT_THAT(std::vector(italic.features.begin(), italic.features.begin() + 6), testing::Each(Undefined));
}

TEST(ModuleBUpperPieces, ImagesTooLowOrTooNarrowSayNothing) {
    // The image rectangle reaches a row above the ink and a column left of it, so eight rows of ink make it nine
    // high and eight columns nine wide.
    const CTextArt nineHigh(8, "############");
    const CTextArt tenHigh(9, "############");
    const CTextArt nineWide(24, "########");
    const CTextArt tenWide(24, "#########");
    const CTextArt sevenBySeven(6, "######");
    const CTextArt sevenHighEightWide(6, "#######");
    const struct {
        int slot;
        const CTextArt& cleared;
        const CTextArt& measured;
    } cases[] = {
        {1479, nineHigh, tenHigh},
        {1487, nineHigh, tenHigh},
        {1480, nineWide, tenWide},
        // Both sides must be short.
        {1485, sevenBySeven, sevenHighEightWide},
    };
    for (const auto& [slot, cleared, measured] : cases) {
        const CDiffAnswer none = AskSlot(slot, cleared, u"Normal", Rules::ModuleB());
        EXPECT_EQ(none.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(none.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_TRUE(none.features.empty()) << "slot " << slot;
        const CDiffAnswer some = AskSlot(slot, measured, u"Normal", Rules::ModuleB());
        EXPECT_EQ(some.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_FALSE(some.features.empty()) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
