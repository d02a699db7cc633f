// Differential rules whose ends the sweeps do not pin: low or narrow images get no score, the rest run to their
// features; a tall hole in the lower right settles the pair after two features.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

CTextArt Block(int rows, int columns) {
    return CTextArt(rows, std::string(columns, '#'));
}

// A dot at the top left and, in the lower right, a ring whose hole is `holeRows` high.
CTextArt DotAndRing(int holeRows) {
    CTextArt art(20, std::string(20, '.'));
    art[0][0] = '#';
    const int top = 19 - holeRows - 3;
    for (int row = top; row < 20; ++row) {
        const bool inHole = row > top + 1 && row < 18;
        art[row].replace(10, 10, inHole ? "##......##" : "##########");
    }
    return art;
}

TEST(RightTopEnds, SmallImagesHaveNoScoreAndATallLowHoleSettlesThePair) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        // Ink of n rows makes a character n + 1 high, and likewise for the width.
        {"9 high", 3452, Block(8, 12), None, 0},
        {"10 high", 3452, Block(9, 12), None, 14},
        {"9 wide", 3453, Block(12, 8), None, 0},
        {"10 wide", 3453, Block(12, 9), None, 13},
        {"7 high and 7 wide", 3463, Block(6, 6), None, 0},
        {"7 high and 8 wide", 3463, Block(6, 7), None, 20},
        {"9 high", 3471, Block(8, 12), None, 0},
        {"10 high", 3471, Block(9, 12), None, 15},
        {"9 high", 3477, Block(8, 12), None, 0},
        {"10 high", 3477, Block(9, 12), None, 13},
        {"tall hole", 3479, DotAndRing(10), SecondWins, 2},
        {"low hole", 3479, DotAndRing(5), None, 6},
    };
    for (const auto& [name, slot, art, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

}  // namespace
}  // namespace Draveth::Testing
