// Plain shapes on which differential rules settle the pair, and their near neighbours on which they measure.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

CTextArt Arch() {
    CTextArt arch(4, "########");
    arch.insert(arch.end(), 4, "##....##");
    return arch;
}

CTextArt TwoMarksOverTallBody() {
    CTextArt art(17, "########");
    art[0] = art[1] = "##....##";
    art[2] = "........";
    return art;
}

TEST(DifferentialRulesA1486, PlainShapesSettleThePairAfterTheirStatedFeatures) {
    using enum DiffVerdict;
    const CTextArt block(8, "########");
    const CTextArt twoHoles = {"###########", "#....#....#", "#....#....#",
                               "#....#....#", "#....#....#", "###########"};
    const CTextArt oneHole = {"###########", "#.........#", "#.........#", "#.........#", "#.........#", "###########"};
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresBefore;
    } cases[] = {
        // A bottom without a bay, and one with a notch between two legs.
        {1581, block, FirstWins, 0},
        {1581, Arch(), None, 9},
        // A single piece that keeps to its hull.
        {1546, block, FirstWins, 6},
        {1546, Arch(), None, 14},
        // A straight top and a straight left side.
        {1576, block, FirstWins, 11},
        {1528, block, FirstWins, 1},
        // A wide contour with exactly two holes.
        {1530, twoHoles, SecondWins, 0},
        {1530, oneHole, None, 6},
        // A tall body under two small marks.
        {1536, TwoMarksOverTallBody(), SecondWins, 0},
    };
    for (const auto& [slot, art, verdict, featuresBefore] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresBefore) << "slot " << slot;
    }
}

TEST(DifferentialRulesA1486, TwoMarksOverABodyAreMeasuredInPrinterFonts) {
    const CDiffAnswer answer = AskSlot(1536, TwoMarksOverTallBody(), u"Printer");
    EXPECT_EQ(answer.verdict, DiffVerdict::None);
    EXPECT_EQ(answer.features.size(), 12u);
}

}  // namespace
}  // namespace Draveth::Testing
