// The forms and the damage that the sweep's fonts do not show.

#include <gtest/gtest.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// The art with its marked cells set to ink or to paper.
CTextArt With(CTextArt art, char mark, char pixel) {
    // The art is taken by value, so the shared drawings keep their marks and each test can fill
    // them in its own way. One call settles one mark; drawings with several need nested calls.
    for (std::string& row : art)
        std::ranges::replace(row, mark, pixel);
    return art;
}

// Tries one rule on a drawing and returns its record. The slot must exist, since the lookup is
// dereferenced unchecked.
CStructFirstLevelDecision Decide(int slot, const CTextArt& art) {
    CRuleSample sample = SampleFromArt(art);
    // The digit stands on the base line and fills the letter height: the 22 rows of Two give 22
    // for both. They are set before the context is made from the sample.
    sample.baseLine = sample.letterHeight = static_cast<int>(art.size());
    auto context = sample.Context(40, 7);
    CStructFirstLevelDecision record;
    const auto outcome = TryRule(*ModuleA().FindFirstLevel(slot), context, record);
    // Without this check, a rule that broke off undecided would satisfy the tests that expect no
    // approval.
    EXPECT_EQ(outcome.end, RuleEnd::Completed);
    return record;
}

// False covers a rejection as well as no decision at all.
bool Approves(int slot, const CTextArt& art) {
    return Decide(slot, art).State() == StructDecision::Approved;
}

// clang-format off
const CTextArt Two = {
    ".....t#####....",
    "...##t#######..",
    "..###t..######.",
    ".####.....####.",
    ".###.......####",
    ".###........###",
    "............###",
    "............###",
    "...........####",
    "..........####.",
    ".........####..",
    "........####...",
    ".......####....",
    "......dddd.....",
    ".....####......",
    "....####.......",
    "...####........",
    "..####.........",
    ".####..........",
    "###############",
    "###############",
    "###############",
};

// The t cells tie the upper hook to the arc and the f cells tie the lower end to the bottom
// stroke. The b cells run from the middle bar down to the lower end, so inking them rings the
// lower bowl.
const CTextArt Three = {
    "....#t#####....",
    "..###t#######..",
    ".####t...#####.",
    ".###.......###.",
    "...........###.",
    "...........###.",
    "..........####.",
    ".........####..",
    ".....#######...",
    "..bbb######....",
    ".bbbb########..",
    ".bbb......####.",
    "bbb........####",
    "bb..........###",
    "###........####",
    "####......####.",
    ".####f#######..",
    "..###f######...",
    "....#f####.....",
};

// The slanted stroke and the stem meet only at the bar, which leaves the top open. Inked l cells
// add a second leg below the bar, as wide and as long as the right one.
const CTextArt OpenFour = {
    "......###.......",
    "......###.......",
    ".....###........",
    ".....###........",
    "....###.........",
    "....###.........",
    "...###..........",
    "...###....###...",
    "..###.....###...",
    "..###.....###...",
    ".###......###...",
    ".###......###...",
    "###.......###...",
    "###.......###...",
    "################",
    "################",
    "################",
    "lll.......###...",
    "lll.......###...",
    "lll.......###...",
    "lll.......###...",
    "lll.......###...",
};

// Clearing the t cells cuts the lower left end off the bowl.
const CTextArt Five = {
    ".##############.",
    ".##############.",
    ".##############.",
    ".###............",
    ".###............",
    ".###............",
    ".###............",
    ".###............",
    "####............",
    "###...#####.....",
    "#############...",
    "##############..",
    "#####......####.",
    ".##.........####",
    ".............###",
    ".............###",
    ".............###",
    ".............###",
    ".............###",
    "###..........###",
    "###.........####",
    "####.......####.",
    ".####t....#####.",
    "..###t########..",
    "...##t######....",
};

// The n cells join the start of the loop to the stem, where a column of paper otherwise parts
// them. The b cells are one column through the bottom stroke.
const CTextArt Six = {
    "......######....",
    "....##########..",
    "...#####.######.",
    "..####......###.",
    ".####.......####",
    ".###............",
    ".###............",
    "###.............",
    "###.............",
    "###...######....",
    "###.##########..",
    "###.###..######.",
    "###nn......####.",
    "###n........####",
    "###n.........###",
    "###..........###",
    "###..........###",
    "###..........###",
    "####.........###",
    ".###.........###",
    ".###........####",
    "..###.......###.",
    "..#####...#####.",
    "...#####b#####..",
    ".....###b###....",
};

// The t and b cells each cut a stroke right through in one column, t at the top of the upper loop
// and b at the bottom of the lower one.
const CTextArt Eight = {
    "....####t###....",
    "..######t#####..",
    ".#####....#####.",
    ".###........###.",
    "####........####",
    "###.........####",
    "###..........###",
    "###.........####",
    ".###........###.",
    ".###........###.",
    "..####....####..",
    "...##########...",
    "...##########...",
    "..####....#####.",
    ".###........###.",
    "###..........###",
    "###..........###",
    "###..........###",
    "###..........###",
    "###..........###",
    "###..........###",
    "####........####",
    ".####......####.",
    "..######b#####..",
    "....####b####...",
};

// The t cells cut the top of the loop; the s cells join its lower end to the right stem, so
// clearing them opens the loop at the side.
const CTextArt Nine = {
    "....###t####....",
    "...####t#####...",
    "..#####..#####..",
    ".####......###..",
    "####........###.",
    "###.........###.",
    "###..........###",
    "###..........###",
    "###..........###",
    "###..........###",
    "###..........###",
    "####........####",
    ".###.......ss###",
    ".#####....sss###",
    "..########ss.###",
    "...#######s..###",
    ".............###",
    ".............###",
    "............###.",
    "............###.",
    "####.......####.",
    ".###.......###..",
    ".#####...#####..",
    "..###########...",
    "...########.....",
};
// clang-format on

TEST(DamagedDigits, ATwoMayLoseItsHookButNotItsDiagonal) {
    EXPECT_TRUE(Approves(9, With(With(Two, 't', '.'), 'd', '#')));
    // With the d row cleared, a blank row parts the digit into an upper and a lower piece.
    EXPECT_FALSE(Approves(9, With(With(Two, 't', '#'), 'd', '.')));
}

TEST(DamagedDigits, AThreeMayLoseBothEnds) {
    // The bowl stays open in both cases, and each cuts one end while the other is whole, so a
    // failure points to one end.
    const CTextArt open = With(Three, 'b', '.');
    EXPECT_TRUE(Approves(10, With(With(open, 't', '.'), 'f', '#')));
    EXPECT_TRUE(Approves(10, With(With(open, 't', '#'), 'f', '.')));
}

TEST(DamagedDigits, AThinBridgeDoesNotCloseTheBowlOfAThree) {
    // All marks are inked, so the bridge is the only thing that sets this drawing apart from a
    // whole three.
    EXPECT_TRUE(Approves(10, With(With(With(Three, 'b', '#'), 't', '#'), 'f', '#')));
}

TEST(DamagedDigits, AFourMayBeOpenButHasOneLeg) {
    EXPECT_TRUE(Approves(11, With(OpenFour, 'l', '.')));
    // The only change from the line above is the second leg, so it alone must cost the approval.
    EXPECT_FALSE(Approves(11, With(OpenFour, 'l', '#')));
}

TEST(DamagedDigits, AFiveMayLoseItsTail) {
    EXPECT_TRUE(Approves(12, With(Five, 't', '.')));
}

TEST(DamagedDigits, AFiveThatIsHeavyForItsFontSuggestsAnS) {
    // The font type is set by hand, apart from the face that is drawn, so the same picture can be
    // judged under two types. The approval is checked inside, so the weight of S is that of a
    // suggestion beside an accepted 5.
    const auto weightOfS = [](const char* font, std::u16string_view fontType) {
        CRuleSample sample = RenderSample("5", {.font = font, .size = 30});
        sample.fontType = fontType;
        auto context = sample.Context();
        CStructFirstLevelDecision record;
        TryRule(*ModuleA().FindFirstLevel(12), context, record);
        EXPECT_EQ(record.State(), StructDecision::Approved);
        return record.probableGraphemes.Weight("S"_grapheme);
    };
    // The suggestion needs both a heavy face and the Normal type: declaring the type Bold, or
    // drawing the plain face, brings the weight to 0. The 30 expected here is a weight, not the
    // size of the drawing.
    EXPECT_EQ(weightOfS(HeavySansFont, u"Normal"), 30);
    EXPECT_EQ(weightOfS(HeavySansFont, u"Bold"), 0);
    EXPECT_EQ(weightOfS(SansFont, u"Normal"), 0);
}

TEST(DamagedDigits, TheLoopOfASixMayBreakAtTheNeckOrTheBottom) {
    // Only one of the two joints is broken at a time, so the loop is still held at the other.
    EXPECT_TRUE(Approves(13, With(With(Six, 'n', '.'), 'b', '#')));
    EXPECT_TRUE(Approves(13, With(With(Six, 'n', '#'), 'b', '.')));
}

TEST(DamagedDigits, AnEightMayBreakAtTheBottomOnly) {
    EXPECT_TRUE(Approves(15, With(With(Eight, 't', '#'), 'b', '.')));
    // The same kind of one-column cut as above, moved to the top loop, must not be approved.
    EXPECT_FALSE(Approves(15, With(With(Eight, 't', '.'), 'b', '#')));
}

TEST(DamagedDigits, TheLoopOfANineMayBreakAtTheTopOrTheSide) {
    // As with the six, each break is tried with the other joint inked.
    EXPECT_TRUE(Approves(16, With(With(Nine, 't', '.'), 's', '#')));
    EXPECT_TRUE(Approves(16, With(With(Nine, 't', '#'), 's', '.')));
}

}  // namespace
}  // namespace Draveth::Testing
