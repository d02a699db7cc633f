// Differential rules that settle a pair by marks over a body or by a flat piece at the top, keeping what they pushed
// before, and a rule that ends with nothing at all.

#include <string>

#include <gtest/gtest.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

void AddRows(CTextArt& art, int rows, const std::string& line) {
    for (int row = 0; row < rows; ++row)
        art.push_back(line);
}

/// Two small square marks apart over a tall, wide body.
CTextArt MarksOverTallBody() {
    CTextArt art;
    AddRows(art, 5, "#####..#####");
    AddRows(art, 2, "............");
    AddRows(art, 18, "############");
    return art;
}

/// A flat bar with cut corners across the top, over a stem of its own.
CTextArt FlatBarOverStem() {
    CTextArt art = {".##########.", "############"};
    AddRows(art, 3, "............");
    AddRows(art, 10, ".....###....");
    return art;
}

const CTextArt Bar(16, "####");

TEST(DifferentialRulesA3372, MarksAndFlatTopsSettleThePair) {
    using enum DiffVerdict;
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresKept;
    } cases[] = {
        // Two low marks apart over a tall piece: the first reading before any feature, or after the first.
        {3399, MarksOverTallBody(), FirstWins, 0},
        {3399, Bar, None, 4},
        {3401, MarksOverTallBody(), FirstWins, 1},
        {3401, Bar, None, 10},
        // Three pieces apart at the upper corners and the bottom.
        {3390, MarksOverTallBody(), FirstWins, 0},
        // A low, wide, straight top piece: the first reading, keeping the width of the top piece.
        {3383, FlatBarOverStem(), FirstWins, 1},
        // Anything else gets neither features nor a verdict.
        {3383, Bar, None, 0},
    };
    for (const auto& [slot, art, verdict, featuresKept] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresKept) << "slot " << slot << ", " << art.size() << " rows";
    }
}

/// A solid square over a small piece of its own.
CTextArt SquareOverPiece(int side) {
    CTextArt art;
    AddRows(art, side, std::string(side, '#'));
    AddRows(art, 3, std::string(side, '.'));
    const std::string piece = std::string(side / 2 - 4, '.') + std::string(8, '#');
    AddRows(art, 6, piece + std::string(side - piece.size(), '.'));
    return art;
}

TEST(DifferentialRulesA3372, InkDensityOfALargePieceDoesNotOverflow) {
    // More than two million inked pixels: their count times 1024 leaves 32 bits.
    const CDiffAnswer large = AskSlot(3395, SquareOverPiece(1460));
    const CDiffAnswer small = AskSlot(3395, SquareOverPiece(24));
    ASSERT_EQ(large.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(small.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(large.features.size(), 12u);
    ASSERT_EQ(small.features.size(), 12u);
    // The box around a solid square holds a rim of paper, which weighs less as the square grows.
    EXPECT_GT(large.features[1], small.features[1]);
    EXPECT_LE(large.features[1], 1024 << 8);
}

}  // namespace
}  // namespace Draveth::Testing
