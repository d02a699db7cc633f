// Differential rules whose ends the sweeps do not pin: verdicts on top pieces, plain upper lefts and upper ends on two
// pieces, a font that has no score, and a stretch that is missing.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

CTextArt Block(int rows, const std::string& line) {
    CTextArt art;
    AddRows(art, rows, line);
    return art;
}

// A wide low bar at the upper left, apart from a tall stem at the lower right.
CTextArt BarAboveStem() {
    CTextArt art;
    AddRows(art, 4, "##########....");
    AddRows(art, 2, "..............");
    AddRows(art, 12, "..........####");
    return art;
}

TEST(TopPieceVerdicts, SettleOrDeclineThePairAfterTheirStatedFeatures) {
    using enum DiffVerdict;
    const CEndCase cases[] = {
        {"a plain block has no bay at its upper left", 3255, Block(12, "########"), u"Normal", SecondWins, 3},
        {"a bar twice as wide as high above a stem", 3258, BarAboveStem(), u"Normal", FirstWins, 0},
        {"a bar twice as wide as high above a stem", 3274, BarAboveStem(), u"Normal", FirstWins, 0},
        {"the upper ends on two pieces", 3325, Block(12, "####..####"), u"Normal", FirstWins, 0},
        {"bold type has no score", 3329, Block(12, "####..####"), u"Bold", None, 0},
        {"one piece", 3329, Block(12, "########"), u"Italic", None, 8},
    };
    ExpectEnds(cases);
}

// A single pixel has no stretch between two different pixels of its lower right or of its bottom. The rule of the
// lower right takes the stretch's box before it asks whether there is one, so it gives no score; the rule of the
// bottom asks first, pushes the undefined feature and goes on.
TEST(MissingStretch, EndsTheRuleOnlyWhereItIsMeasuredBeforeItIsTested) {
    const CDiffAnswer boxFirst = AskSlot(3278, {"#"});
    EXPECT_EQ(boxFirst.end, Rules::RuleEnd::FailedCheck);
    EXPECT_TRUE(boxFirst.features.empty());

    const CDiffAnswer asksFirst = AskSlot(3279, {"#"});
    ASSERT_EQ(asksFirst.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(asksFirst.features.size(), 8u);
    EXPECT_EQ(asksFirst.features[6], INT32_MIN);
}

}  // namespace
}  // namespace Draveth::Testing
