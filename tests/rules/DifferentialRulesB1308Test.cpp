// Module B rules that settle a pair by where the tops of the two halves lie, and those that say nothing for images
// whose rectangle is under eight pixels tall.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

/// A stem at the left standing on a foot across the whole width: the right half's top lies far below the left's.
CTextArt StemOnFoot() {
    CTextArt rows(20, "####........");
    while (rows.size() < 24)
        rows.push_back("############");
    return rows;
}

/// Two stems side by side, apart.
CTextArt TwoStems() {
    return CTextArt(24, "####....####");
}

TEST(ModuleBTops, TopsOfTheHalvesSettleThePair) {
    using enum DiffVerdict;
    const CTextArt block(24, "############");
    const CTextArt stemOnFoot = StemOnFoot();
    const CTextArt twoStems = TwoStems();
    const struct {
        int slot;
        const CTextArt& art;
        DiffVerdict verdict;
        size_t features;
    } cases[] = {
        // Tops on two pieces are the first reading, after the two features before the test.
        {1369, twoStems, FirstWins, 2},
        {1369, block, None, 6},
        // A right half's top far below the left's, on the piece of the bottom, is the first reading after one feature.
        {1370, stemOnFoot, FirstWins, 1},
        {1370, block, None, 12},
    };
    for (const auto& [slot, art, verdict, features] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art, u"Normal", Rules::ModuleB());
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot;
        EXPECT_EQ(answer.features.size(), features) << "slot " << slot;
    }
}

TEST(ModuleBTops, ImagesUnderEightPixelsTallSayNothing) {
    // The image rectangle reaches a row above the ink, so six rows of ink make it seven high and seven rows eight.
    const CTextArt low(6, "############");
    const CTextArt high(7, "############");
    for (const int slot : {1365, 1370}) {
        // Cleared without a verdict, not ended by a failed check.
        const CDiffAnswer cleared = AskSlot(slot, low, u"Normal", Rules::ModuleB());
        EXPECT_EQ(cleared.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(cleared.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_TRUE(cleared.features.empty()) << "slot " << slot;
        const CDiffAnswer answer = AskSlot(slot, high, u"Normal", Rules::ModuleB());
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_FALSE(answer.features.empty()) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
