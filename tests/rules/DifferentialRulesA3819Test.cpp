// Differential rules whose ends the sweeps do not pin: three pieces, a foot far left of the stem, or a low mark
// settle the pair; a single piece, an italic, or an image under ten pixels high (nine rows of ink, with the white
// row kept round the ink) gets no score.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

void AddRows(CTextArt& art, int rows, const char* line) {
    for (int row = 0; row < rows; ++row)
        art.push_back(line);
}

CTextArt Block(int rows) {
    CTextArt art;
    AddRows(art, rows, "######");
    return art;
}

// Two small squares side by side above a wide bar.
CTextArt TwoMarksOverBar() {
    CTextArt art;
    AddRows(art, 3, "###.....###");
    AddRows(art, 2, "...........");
    AddRows(art, 4, "..#######..");
    return art;
}

// A stem at the right whose foot runs far to the left.
CTextArt StemWithFoot() {
    CTextArt art;
    AddRows(art, 8, "........##");
    AddRows(art, 2, "##########");
    return art;
}

// A short rising stroke above a tall stem: it lies nearer the lower left corner of its box than the upper left.
CTextArt RisingMarkOverStem() {
    CTextArt art = {"......##", ".....##.", "....##..", "...##...", "........", "........"};
    AddRows(art, 10, "...##...");
    return art;
}

TEST(DifferentialRulesA3819, VerdictsAndEndsWithoutScore) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        std::u16string_view font;
        DiffVerdict verdict;
        size_t featureCount;
    } cases[] = {
        {"three pieces", 3831, TwoMarksOverBar(), u"Normal", SecondWins, 0},
        {"one piece", 3831, Block(12), u"Normal", None, 0},
        {"three pieces", 3845, TwoMarksOverBar(), u"Normal", SecondWins, 0},
        {"one piece", 3845, Block(12), u"Normal", None, 7},
        {"top and bottom on one piece", 3836, Block(12), u"Normal", None, 0},
        {"rising mark", 3836, RisingMarkOverStem(), u"Normal", FirstWins, 0},
        {"foot far left", 3884, StemWithFoot(), u"Normal", FirstWins, 0},
        {"straight left side", 3884, Block(12), u"Normal", None, 8},
        {"italic", 3859, Block(12), u"Italic", None, 0},
        {"upright", 3859, Block(12), u"Normal", None, 5},
        {"eight rows of ink", 3832, Block(8), u"Normal", None, 0},
        {"nine rows of ink", 3832, Block(9), u"Normal", None, 7},
        {"eight rows of ink", 3887, Block(8), u"Normal", None, 0},
        {"nine rows of ink", 3887, Block(9), u"Normal", None, 14},
    };
    for (const auto& [name, slot, art, font, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art, font);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

}  // namespace
}  // namespace Draveth::Testing
