// Module B rules of the slots from 523 on that settle a pair or leave small images alone.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

const CTextArt Ring = {"..####..", ".######.", "##....##", "##....##", "##....##", "##....##", ".######.", "..####.."};

TEST(ModuleBRules523, OnePlainStrokeIsTheFirstReadingAfterItsCounts) {
    // A single stroke without holes, crossed once across the middle, after the bay and the two counts; a ring is
    // measured to the end.
    const CDiffAnswer stroke = AskSlot(550, CTextArt(20, "###"), u"Normal", Rules::ModuleB());
    EXPECT_EQ(stroke.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(stroke.verdict, DiffVerdict::FirstWins);
    EXPECT_EQ(stroke.features.size(), 3u);

    const CDiffAnswer ring = AskSlot(550, Ring, u"Normal", Rules::ModuleB());
    EXPECT_EQ(ring.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(ring.verdict, DiffVerdict::None);
    EXPECT_EQ(ring.features.size(), 7u);
}

TEST(ModuleBRules523, CharactersUnderTenPixelsHaveNoScore) {
    // Nine rows of ink make a character ten high, which is measured; eight are left alone, in every font type.
    for (const std::u16string_view font : {u"Normal", u"Bold", u"Italic"}) {
        const CDiffAnswer low = AskSlot(560, CTextArt(8, "########"), font, Rules::ModuleB());
        EXPECT_EQ(low.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(low.verdict, DiffVerdict::None);
        EXPECT_THAT(low.features, testing::IsEmpty());
        const CDiffAnswer tall = AskSlot(560, CTextArt(9, "########"), font, Rules::ModuleB());
        EXPECT_TRUE(!tall.features.empty() || tall.verdict != DiffVerdict::None);
    }
}

}  // namespace
}  // namespace Draveth::Testing
