// Module B rules whose ends the sweeps do not pin: a low image gets no score, the left half's tops settle a pair in
// the order their description gives, and a low stroke at the left settles one but in italic type.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

CTextArt Square(int rows) {
    return CTextArt(rows, "########");
}

/// A bar two rows thick that rises gently across the left half and runs on level, with a stem down from its left end:
/// the left half's top is its low left end, well below the bar's high right part.
CTextArt RisingBar() {
    CTextArt art(30, std::string(72, '.'));
    for (int column = 0; column < 72; ++column) {
        const int top = 10 - std::min(column, 35) * 5 / 35;
        art[top][column] = art[top + 1][column] = '#';
    }
    for (int row = 10; row < 30; ++row)
        art[row][0] = art[row][1] = '#';
    return art;
}

/// A U in the left half whose arms end level, beside a lower block.
CTextArt LevelArms() {
    CTextArt art(24, "###.....###.............");
    for (int row = 20; row < 24; ++row)
        art[row] = "###########.............";
    for (int row = 10; row < 24; ++row)
        art[row].replace(12, 12, "############");
    return art;
}

/// A small block at the top of the left part, right of a thin stem below it, and a stem at the right.
CTextArt TopRightOfLowStroke() {
    CTextArt art(24, std::string(24, '.'));
    for (int row = 0; row < 4; ++row)
        art[row].replace(6, 4, "####");
    for (int row = 4; row < 24; ++row) {
        art[row].replace(0, 2, "##");
        art[row].replace(20, 4, "####");
    }
    return art;
}

TEST(ModuleBEnds, LowImagesTheLeftTopsAndTheFontDecideTheEnd) {
    using enum DiffVerdict;
    const CEndCase cases[] = {
        // The image rectangle keeps a white row on each side, so three rows of ink make it four high.
        {"three rows of ink", 1538, Square(3), u"Normal", None, 0},
        {"four rows of ink", 1538, Square(4), u"Normal", None, 8},
        // The left half's top well below its upper right, on the piece of its bottom: the second reading after two
        // features. Module A's like rule measures the drop the other way round and reads on.
        {"rising bar", 1616, RisingBar(), u"Normal", SecondWins, 2},
        {"level arms", 1616, LevelArms(), u"Normal", FirstWins, 3},
        // The left part's top a pen or more right of the low stroke: the second reading, but in italic type a feature.
        {"top right of a low stroke", 1618, TopRightOfLowStroke(), u"Normal", SecondWins, 0},
        {"top right of a low stroke, italic", 1618, TopRightOfLowStroke(), u"Italic", None, 9},
    };
    ExpectEnds(cases, Rules::ModuleB());
    EXPECT_EQ(AskSlot(3749, RisingBar()).verdict, None);
}

}  // namespace
}  // namespace Draveth::Testing
