// Differential rules whose verdicts the sweeps do not pin: four pieces apart round the right half settle the pair, the
// rule of the piece crossed at its middle only after its first features, and joined pieces leave the fonts' counts.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A square at the top of the right half, one at the left, one at the right and one at the bottom, each five pixels a
// side; joined, a bar runs from the top square over to the right one.
CTextArt FourSquares(bool joined) {
    CTextArt art;
    for (int row = 0; row < 25; ++row) {
        std::string line(31, '.');
        const auto fill = [&line](int from, int to) { line.replace(from, to - from + 1, to - from + 1, '#'); };
        if (row <= 4)
            fill(15, 19);
        if (row >= 10 && row <= 14)
            fill(0, 4);
        if (row >= 8 && row <= 12)
            fill(26, 30);
        if (row >= 20)
            fill(15, 20);
        if (joined && (row == 3 || row == 4))
            fill(19, 30);
        if (joined && row >= 3 && row <= 8)
            fill(28, 30);
        art.push_back(line);
    }
    return art;
}

TEST(RightHalfPieces, FourPiecesApartSettleThePairAndJoinedOnesAreMeasured) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        bool joined;
        std::u16string_view font;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        {"apart", 3496, false, u"Normal", FirstWins, 0},          {"joined", 3496, true, u"Normal", None, 10},
        {"joined, bold", 3496, true, u"Bold", None, 9},           {"joined, italic", 3496, true, u"Italic", None, 5},
        {"apart", 3505, false, u"Normal", FirstWins, 0},          {"joined", 3505, true, u"Italic", None, 11},
        {"four pieces", 3499, false, u"Normal", FirstWins, 3},    {"three pieces", 3499, true, u"Normal", None, 8},
        {"three pieces, italic", 3499, true, u"Italic", None, 4},
    };
    for (const auto& [name, slot, joined, font, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, FourSquares(joined), font);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

}  // namespace
}  // namespace Draveth::Testing
