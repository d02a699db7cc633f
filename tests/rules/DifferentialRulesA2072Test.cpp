// Differential rules that settle the pair from the heights of the top and the bottom piece, and how many features
// they give otherwise.

#include <gmock/gmock.h>

#include <climits>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A flat piece above a tall one, a tall one above a flat one, or a single bar.
CTextArt FlatOverTall() {
    CTextArt art;
    AddRows(art, 3, "########");
    AddRows(art, 2, "........");
    AddRows(art, 16, "..####..");
    return art;
}

CTextArt TallOverFlat() {
    CTextArt art;
    AddRows(art, 16, "..####..");
    AddRows(art, 2, "........");
    AddRows(art, 3, "########");
    return art;
}

CTextArt Bar() {
    CTextArt art;
    AddRows(art, 21, "..####..");
    return art;
}

TEST(PieceHeights, ShortAndTallPiecesSettleThePairAndOnePieceLeavesTheRatioUndefined) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featureCount;
        bool isRatioDefined;
    } cases[] = {
        {"flat over tall", 2078, FlatOverTall(), FirstWins, 0, false},
        {"tall over flat", 2078, TallOverFlat(), SecondWins, 0, false},
        {"bar", 2078, Bar(), None, 6, false},
        {"flat over tall", 2097, FlatOverTall(), FirstWins, 0, false},
        {"tall over flat", 2097, TallOverFlat(), None, 9, true},
        {"bar", 2097, Bar(), None, 9, false},
    };
    for (const auto& [name, slot, art, verdict, featureCount, isRatioDefined] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        ASSERT_EQ(answer.features.size(), featureCount);
        if (featureCount > 0) {
            EXPECT_EQ(answer.features[0] != INT_MIN, isRatioDefined);
        }
    }
}

// The italic type gives no score at all for these rules, and the others a full set of features.
TEST(PieceHeights, ItalicTypeHasNoScore) {
    for (const int slot : {2081, 2082, 2095}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const CDiffAnswer italic = AskSlot(slot, Bar(), u"Italic");
        EXPECT_EQ(italic.verdict, DiffVerdict::None);
        EXPECT_TRUE(italic.features.empty());
        EXPECT_FALSE(AskSlot(slot, Bar()).features.empty());
    }
}

}  // namespace
}  // namespace Draveth::Testing
