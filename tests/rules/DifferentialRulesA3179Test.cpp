// Differential rules whose ends the sweeps do not pin: marks and pieces at the top of a body settle the pair, and
// small images or italic type get no score.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

void AddRows(CTextArt& art, int rows, const char* line) {
    for (int row = 0; row < rows; ++row)
        art.push_back(line);
}

// A piece of the given rows above a wide body, with a white gap between them.
CTextArt PieceOverBody(std::initializer_list<const char*> piece) {
    CTextArt art(piece.begin(), piece.end());
    AddRows(art, 3, "..............");
    AddRows(art, 12, "##############");
    return art;
}

// Two small square marks at the upper left and the upper right, over a tall body.
CTextArt TwoMarksOverBody() {
    CTextArt art;
    AddRows(art, 4, "####......####");
    AddRows(art, 3, "..............");
    AddRows(art, 16, "..##########..");
    return art;
}

// A solid block; the box round the ink is one row higher than the ink.
CTextArt Block(int rows) {
    CTextArt art;
    AddRows(art, rows, "##########");
    return art;
}

TEST(UpperPieceEnds, MarksSettleThePairAndSmallImagesGetNoScore) {
    using enum DiffVerdict;
    const CTextArt tallMark = PieceOverBody(
        {".....##.......", ".....##.......", ".....##.......", ".....##.......", ".....##.......", ".....##......."});
    const CTextArt flatMark = PieceOverBody({"..##########..", "..##########.."});
    const CEndCase cases[] = {
        {"mark far taller than wide", 3184, tallMark, u"Normal", FirstWins, 0},
        {"mark far wider than tall", 3184, flatMark, u"Normal", SecondWins, 0},
        {"mark far taller than wide, with the step after", 3192, tallMark, u"Normal", FirstWins, 0},
        {"mark far wider than tall, with the step after", 3192, flatMark, u"Normal", SecondWins, 0},
        {"three pieces at the tops and the bottom", 3205, TwoMarksOverBody(), u"Normal", SecondWins, 2},
        {"three pieces, upright type", 3236, TwoMarksOverBody(), u"Normal", FirstWins, 0},
        {"three pieces, bold type", 3236, TwoMarksOverBody(), u"Bold", FirstWins, 1},
        {"two like marks over a body", 3234, TwoMarksOverBody(), u"Normal", FirstWins, 0},
        {"box seven high", 3180, Block(6), u"Normal", None, 0},
        {"box eight high", 3180, Block(7), u"Normal", None, 7},
        {"box seven high", 3240, Block(6), u"Normal", None, 0},
        {"box eight high", 3240, Block(7), u"Normal", None, 12},
        {"box nine high", 3207, Block(8), u"Normal", None, 0},
        {"box ten high", 3207, Block(9), u"Normal", None, 12},
        {"box nine high", 3215, Block(8), u"Normal", None, 0},
        {"box ten high", 3215, Block(9), u"Normal", None, 16},
        {"italic type", 3199, Block(10), u"Italic", None, 0},
        {"upright type", 3199, Block(10), u"Normal", None, 9},
    };
    ExpectEnds(cases);
}

}  // namespace
}  // namespace Draveth::Testing
