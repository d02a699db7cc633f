// Differential rules that decline small or italic images (the image rectangle keeps a row round the ink, so eight
// rows of ink are under ten pixels and nine are not), speak only for normal type, or settle the pair from the
// notches of a bottom.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "platform/corvix/Text.h"

namespace Draveth::Testing {
namespace {

CTextArt Block(int rows) {
    CTextArt art;
    AddRows(art, rows, "############");
    return art;
}

// A bar over three legs: a bottom with two deep notches.
CTextArt ThreeLegs() {
    CTextArt art;
    AddRows(art, 5, "################");
    AddRows(art, 12, "###....##....###");
    return art;
}

// Two blocks side by side.
CTextArt TwoBlocks() {
    CTextArt art;
    AddRows(art, 20, "#####....#####");
    return art;
}

TEST(DifferentialRulesA2791, SmallItalicAndOtherTypesEndWithoutFeatures) {
    const struct {
        int slot;
        CTextArt art;
        std::u16string_view fontType;
        size_t featureCount;
    } cases[] = {
        {2796, Block(20), u"Italic", 0},   {2796, Block(20), u"Normal", 9}, {2810, Block(8), u"Normal", 0},
        {2863, Block(8), u"Normal", 0},    {2863, Block(9), u"Normal", 14}, {2856, TwoBlocks(), u"Bold", 0},
        {2856, TwoBlocks(), u"Italic", 0},
    };
    for (const auto& [slot, art, fontType, featureCount] : cases) {
        SCOPED_TRACE("slot " + std::to_string(slot) + ", " + std::to_string(art.size()) + " rows, " +
                     Cvx::ToUtf8(fontType));
        const CDiffAnswer answer = AskSlot(slot, art, fontType);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, DiffVerdict::None);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

TEST(DifferentialRulesA2791, NotchesOfTheBottomSettleThePair) {
    // Two notches push their flag and then settle the pair for the second reading.
    const CDiffAnswer legs = AskSlot(2792, ThreeLegs());
    EXPECT_EQ(legs.verdict, DiffVerdict::SecondWins);
    EXPECT_THAT(legs.features, testing::Contains(1024));
    EXPECT_EQ(AskSlot(2792, Block(20)).verdict, DiffVerdict::None);

    // In one piece, sides without notches from below are the first reading, however notched the bottom; with two
    // pieces the rule measures.
    EXPECT_EQ(AskSlot(2860, Block(20)).verdict, DiffVerdict::FirstWins);
    EXPECT_EQ(AskSlot(2860, ThreeLegs()).verdict, DiffVerdict::FirstWins);
    const CDiffAnswer twoPieces = AskSlot(2860, TwoBlocks());
    EXPECT_EQ(twoPieces.verdict, DiffVerdict::None);
    EXPECT_EQ(twoPieces.features.size(), 8u);
}

}  // namespace
}  // namespace Draveth::Testing
