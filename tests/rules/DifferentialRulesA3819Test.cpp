// Differential rules whose ends the sweeps do not pin: three pieces, a foot far left of the stem, a low mark, a single
// piece with a straight bottom or a top piece that bulges far from its chord settle the pair; a single piece, an
// italic, or an image under ten pixels high (nine rows of ink, with the white row kept round the ink) gets no score.

#include <gmock/gmock.h>

#include <span>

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
    const CEndCase cases[] = {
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
    ExpectEnds(cases);
}

// Two small squares at the upper left and upper right over a tall body.
CTextArt TwoMarksOverBody() {
    CTextArt art;
    AddRows(art, 3, "####......####");
    AddRows(art, 2, "..............");
    AddRows(art, 12, "...########...");
    return art;
}

// A small square at the upper right over a stem at the left.
CTextArt MarkOverStem() {
    CTextArt art;
    AddRows(art, 4, "........####");
    AddRows(art, 2, "............");
    AddRows(art, 12, "####........");
    return art;
}

// An arch apart from a bar below it.
CTextArt ArchOverBar() {
    CTextArt art = {"....######....", "..##########..", ".###......###.",
                    "###........###", "##..........##", "##..........##"};
    AddRows(art, 2, "..............");
    AddRows(art, 10, "....######....");
    return art;
}

// A cup apart from a bar below it.
CTextArt CupOverBar() {
    CTextArt art = {"##..........##", "##..........##", "###........###",
                    ".###......###.", "..##########..", "....######...."};
    AddRows(art, 2, "..............");
    AddRows(art, 10, "....######....");
    return art;
}

TEST(DifferentialRulesA3888, VerdictsAndEndsWithoutScore) {
    using enum DiffVerdict;
    const CEndCase cases[] = {
        {"eight rows of ink", 3891, Block(8), u"Normal", None, 0},
        {"nine rows of ink", 3891, Block(9), u"Normal", None, 8},
        {"low mark at the upper right", 3902, MarkOverStem(), u"Normal", FirstWins, 0},
        {"one piece", 3902, Block(12), u"Normal", None, 7},
        {"cup over a bar", 3912, CupOverBar(), u"Normal", FirstWins, 1},
        {"one piece", 3912, Block(12), u"Normal", None, 8},
        {"arch over a bar", 3919, ArchOverBar(), u"Normal", SecondWins, 0},
        {"one piece", 3919, Block(12), u"Normal", None, 8},
        {"one piece with a straight bottom", 3929, Block(12), u"Normal", SecondWins, 1},
        {"pieces", 3929, TwoMarksOverBody(), u"Normal", None, 9},
        {"cup over a bar", 3936, CupOverBar(), u"Normal", FirstWins, 3},
        {"one piece", 3936, Block(12), u"Normal", None, 15},
        {"cup over a bar", 3948, CupOverBar(), u"Normal", FirstWins, 3},
        {"one piece", 3948, Block(12), u"Normal", None, 14},
        {"low mark at the upper left", 3956, TwoMarksOverBody(), u"Normal", SecondWins, 0},
        {"one piece", 3956, Block(12), u"Normal", None, 14},
        {"two marks over a body", 3957, TwoMarksOverBody(), u"Normal", FirstWins, 0},
        {"one piece", 3957, Block(12), u"Normal", None, 4},
        {"two marks over a body", 4008, TwoMarksOverBody(), u"Normal", SecondWins, 2},
        {"one piece", 4008, Block(12), u"Normal", None, 11},
        {"italic", 4021, Block(12), u"Italic", None, 0},
        {"upright", 4021, Block(12), u"Normal", None, 8},
    };
    ExpectEnds(cases);
}

}  // namespace
}  // namespace Draveth::Testing
