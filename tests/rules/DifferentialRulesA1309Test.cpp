// Differential rules that leave small characters unscored, and plain shapes on which they settle the pair.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

TEST(DifferentialRulesA1309, SmallCharactersHaveNoScore) {
    const CDiffAnswer none = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    // Ink of n rows makes a character n + 1 high, and likewise for the width.
    EXPECT_EQ(AskSlot(1310, CTextArt(6, "###")), none);
    EXPECT_EQ(AskSlot(1310, CTextArt(7, "###")).features.size(), 11u);
    EXPECT_EQ(AskSlot(1329, CTextArt(12, "######")), none);
    EXPECT_EQ(AskSlot(1329, CTextArt(12, "#######")).verdict, DiffVerdict::FirstWins);
    EXPECT_EQ(AskSlot(1338, CTextArt(9, "###")), none);
    EXPECT_EQ(AskSlot(1338, CTextArt(10, "###")).features.size(), 14u);
    EXPECT_EQ(AskSlot(1345, CTextArt(6, "###")), none);
    EXPECT_EQ(AskSlot(1345, CTextArt(7, "###")).features.size(), 10u);
    EXPECT_EQ(AskSlot(1349, CTextArt(9, "###")), none);
    EXPECT_EQ(AskSlot(1349, CTextArt(10, "###")).features.size(), 9u);
}

TEST(DifferentialRulesA1309, PlainShapesSettleThePairAfterTheirStatedFeatures) {
    using enum DiffVerdict;
    CTextArt twoMarksOverTwoStems(13, "##....##");
    twoMarksOverTwoStems[2] = "........";
    CTextArt cup(8, "#....#");
    cup.insert(cup.end(), 2, "######");
    CTextArt twoMarksOverBody(13, "########");
    twoMarksOverBody[0] = twoMarksOverBody[1] = "##....##";
    twoMarksOverBody[2] = "........";
    const CTextArt ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresBefore;
    } cases[] = {
        // A straight right side: the feature that is never measured stays.
        {1329, CTextArt(12, "########"), FirstWins, 1},
        {1327, twoMarksOverTwoStems, SecondWins, 0},
        {1327, ring, None, 7},
        // Top and bottom equally wide.
        {1335, ring, FirstWins, 2},
        // A valley between the upper corners deeper than a quarter of the height.
        {1336, cup, SecondWins, 0},
        // Two short pieces over a tall one that begins below them.
        {1356, twoMarksOverBody, SecondWins, 0},
        {1356, ring, None, 9},
    };
    for (const auto& [slot, art, verdict, featuresBefore] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresBefore) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
