// Differential rules whose ends the sweeps do not pin: verdicts on top pieces, plain upper lefts and upper ends on two
// pieces, a font that has no score, and a lower right side that is missing.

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
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        std::u16string_view font;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        {"a plain block has no bay at its upper left", 3255, Block(12, "########"), u"Normal", SecondWins, 3},
        {"a bar twice as wide as high above a stem", 3258, BarAboveStem(), u"Normal", FirstWins, 0},
        {"a bar twice as wide as high above a stem", 3274, BarAboveStem(), u"Normal", FirstWins, 0},
        {"the upper ends on two pieces", 3325, Block(12, "####..####"), u"Normal", FirstWins, 0},
        {"bold type has no score", 3329, Block(12, "####..####"), u"Bold", None, 0},
        {"one piece", 3329, Block(12, "########"), u"Italic", None, 8},
    };
    for (const auto& [name, slot, art, font, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art, font);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

// A single pixel has no stretch between two different pixels of the lower right: its feature is undefined, and the
// rule goes on to the rest.
TEST(MissingLowerRight, IsAnUndefinedFeatureRatherThanAFailedCheck) {
    const CDiffAnswer answer = AskSlot(3278, {"#"});
    ASSERT_EQ(answer.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(answer.features.size(), 11u);
    EXPECT_EQ(answer.features[8], INT32_MIN);
}

}  // namespace
}  // namespace Draveth::Testing
