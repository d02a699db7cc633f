// Differential rules that settle the pair by how pieces stand to each other, which the sweeps do not pin: the same
// drawing with its pieces joined must leave the pair to the features.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A tall stem on the left; at the right a small box above a tall stem, apart from it or joined to it.
CTextArt BoxOverStem(bool joined) {
    CTextArt art;
    AddRows(art, 4, "##........####");
    AddRows(art, 1, joined ? "##........##.." : "##............");
    AddRows(art, 12, "##........##..");
    return art;
}

// Two small caps on the top, and a tall stem under the right one, apart from it or joined to it.
CTextArt CapsOverStem(bool joined) {
    CTextArt art;
    AddRows(art, 3, "####......####");
    AddRows(art, 2, joined ? "..........####" : "..............");
    AddRows(art, 15, "..........####");
    return art;
}

// One box with a hole in its right half, high in it or halfway down.
CTextArt BoxWithRightHole(bool high) {
    CTextArt art;
    const int above = high ? 2 : 8;
    AddRows(art, above, "############");
    AddRows(art, 4, "#######...##");
    AddRows(art, 21 - above - 4, "############");
    return art;
}

// A box with one or two holes on the left, and a stem apart from it on the right.
CTextArt BoxAndStem(bool twoHoles) {
    CTextArt art;
    AddRows(art, 2, "############...##");
    AddRows(art, 5, "##.......###...##");
    AddRows(art, 2, "############...##");
    AddRows(art, 5, twoHoles ? "##.......###...##" : "############...##");
    AddRows(art, 2, "############...##");
    return art;
}

// A ring with a tall hole, and one or two stems apart from it on the right.
CTextArt RingAndStems(int stems) {
    CTextArt art;
    const std::string stemColumns = stems == 1 ? "..##" : "..##..##";
    AddRows(art, 2, "########" + stemColumns);
    AddRows(art, 16, "##....##" + stemColumns);
    AddRows(art, 2, "########" + stemColumns);
    return art;
}

TEST(PieceStacking, PiecesApartSettleThePairAndJoinedOnesLeaveItToTheFeatures) {
    using enum DiffVerdict;
    const CEndCase cases[] = {
        {"small box apart over a tall stem", 3081, BoxOverStem(false), u"Normal", SecondWins, 0},
        {"small box joined to the stem", 3081, BoxOverStem(true), u"Normal", None, 5},
        {"stem beginning below the box", 3094, BoxOverStem(false), u"Normal", SecondWins, 2},
        {"stem joined to the box", 3094, BoxOverStem(true), u"Normal", None, 6},
        {"two caps apart over a tall stem", 3096, CapsOverStem(false), u"Normal", SecondWins, 1},
        {"the right cap joined to the stem", 3096, CapsOverStem(true), u"Normal", None, 6},
        {"hole high in the right half", 3149, BoxWithRightHole(true), u"Normal", SecondWins, 0},
        {"hole halfway down", 3149, BoxWithRightHole(false), u"Normal", None, 4},
        {"two holes in the left piece", 3165, BoxAndStem(true), u"Normal", FirstWins, 0},
        {"two holes in a bold face", 3165, BoxAndStem(true), u"Bold", None, 8},
        {"one hole in the left piece", 3165, BoxAndStem(false), u"Normal", None, 8},
        {"a ring and one stem", 3126, RingAndStems(1), u"Normal", FirstWins, 3},
        {"a ring and two stems", 3126, RingAndStems(2), u"Normal", None, 10},
    };
    ExpectEnds(cases);
}

}  // namespace
}  // namespace Draveth::Testing
