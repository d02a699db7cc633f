// Differential rules whose ends the sweeps do not pin: a right piece with two holes settles the pair, and an image
// under eight pixels each way gets no score.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

void AddBlock(CTextArt& art, int rows, const char* line) {
    for (int row = 0; row < rows; ++row)
        art.push_back(line);
}

// A stem on the left and, apart from it, a box with one or two holes larger than three pixels.
CTextArt StemAndBox(bool twoHoles) {
    CTextArt art;
    AddBlock(art, 2, "##...############");
    AddBlock(art, 5, "##...##.......###");
    AddBlock(art, 2, "##...############");
    AddBlock(art, 5, twoHoles ? "##...##.......###" : "##...#############");
    AddBlock(art, 2, "##...############");
    return art;
}

CTextArt Square(int rows) {
    CTextArt art;
    AddBlock(art, rows, "######");
    return art;
}

TEST(RightPieceEnds, TwoHolesSettleThePairAndOneLeavesTheFontsCount) {
    using enum DiffVerdict;
    const CEndCase cases[] = {
        {"two holes", 2988, StemAndBox(true), u"Normal", SecondWins, 0},
        {"one hole", 2988, StemAndBox(false), u"Normal", None, 7},
        {"one hole, italic", 2988, StemAndBox(false), u"Italic", None, 10},
        {"six rows of ink", 3010, Square(6), u"Normal", None, 0},
        {"seven rows of ink", 3010, Square(7), u"Normal", None, 6},
    };
    ExpectEnds(cases);
}

}  // namespace
}  // namespace Draveth::Testing
