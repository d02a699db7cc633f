// Pair scores on two neighbouring letters cut from one rendered line, as the merge pass hands them over: the context
// holds the image of both, and each piece keeps its place on the line.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "RuleSamples.h"
#include "platform/corvix/Errors.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

struct CJoinedPair {
    std::string name;
    CRuleSample whole;
    Cvx::CPtr<CRecognizerImage> first;
    Cvx::CPtr<CRecognizerImage> second;
};

Cvx::CPtr<CRecognizerImage> PieceOf(const CRuleSample& whole, const CTextArt& art) {
    const CRLEImage pixels = ImageFromArt(art);
    const CMetricImage metric(pixels, {0, 0, pixels.Width(), pixels.Height()}, whole.baseLine, whole.letterHeight,
                              std::max(1, whole.letterHeight / 8), CMetricImage::AnyTopCut, CMetricImage::AnyBottomCut,
                              false);
    return Cvx::MakeObject<CRecognizerImage>(metric);
}

// Cuts the pair's image into its two pieces at a column.
void CutAt(CJoinedPair& pair, size_t cut) {
    CTextArt left = ArtFromImage(pair.whole.pixels), right = left;
    for (size_t row = 0; row < left.size(); ++row) {
        std::fill(left[row].begin() + cut, left[row].end(), '.');
        std::fill(right[row].begin(), right[row].begin() + cut, '.');
    }
    pair.first = PieceOf(pair.whole, left);
    pair.second = PieceOf(pair.whole, right);
}

// The two letters of a text, cut apart halfway between the end of the first letter's ink and the start of the
// second's.
CJoinedPair JoinedPair(const std::string& text, const CTypeStyle& style, std::u16string_view fontType) {
    const CRenderedLine line = RenderLine(text, style);
    CJoinedPair pair{text + " in " + style.font + " at " + std::to_string(int(style.size)) + " tracking " +
                         std::to_string(style.tracking),
                     {text, line.image, line.baseLine, line.xHeight, fontType}};
    CutAt(pair, (line.letters.at(0).box.right + line.letters.at(1).box.left) / 2);
    return pair;
}

// A drawing cut into two pieces at a column.
CJoinedPair DrawnPair(const CTextArt& art, size_t cut) {
    CJoinedPair pair{"drawing that starts " + art.front(), SampleFromArt(art)};
    CutAt(pair, cut);
    return pair;
}

std::vector<CJoinedPair> JoinedPairs() {
    std::vector<CJoinedPair> pairs;
    const std::pair<const char*, std::u16string_view> fonts[] = {{SerifFont, u"Normal"},
                                                                 {SansFont, u"Normal"},
                                                                 {SerifBoldFont, u"Bold"},
                                                                 {SerifItalicFont, u"Italic"},
                                                                 {MonoFont, u"Typewriter"}};
    for (const auto& [font, fontType] : fonts) {
        for (const int tracking : {-3, 0, 4}) {
            for (const char* text : {"rn", "ri", "nn", "in", "cl", "ci", "ll", "rr", "vv", "lo", "io", "c1", "r."})
                pairs.push_back(JoinedPair(text, {.font = font, .size = 40, .tracking = tracking}, fontType));
        }
    }
    return pairs;
}

// Each score runs on every pair; only a failed rule check may stop it. Every score completes on some pair and does
// not answer all pairs alike.
TEST(PairScores, EveryScoreCompletesOnJoinedLettersAndTellsThemApart) {
    const std::vector<CJoinedPair> pairs = JoinedPairs();
    for (const CUnitSlot& row : ModuleA().Units()) {
        if (row.kind != CUnitSlot::Kind::PairScore)
            continue;
        std::set<int> answers;
        for (const CJoinedPair& pair : pairs) {
            SCOPED_TRACE(std::to_string(row.slot) + " on " + pair.name);
            auto context = pair.whole.Context();
            try {
                answers.insert(row.pairScore(context, pair.first, pair.second).Raw());
            } catch (const Cvx::CAssertionFailure&) {
            }
        }
        EXPECT_GE(answers.size(), 2U) << row.slot;
    }
}

struct CDrawnCase {
    int slot;
    CTextArt art;
    size_t cut;
    int32_t score;  ///< raw, or NotThis for a score that is neither 0 nor one of the fixed ends
};
constexpr int32_t NotThis = INT32_MIN;

// The ends that the descriptions single out, on small drawings.
TEST(PairScores, SingledOutEndsOnDrawings) {
    const CDrawnCase cases[] = {
        // Ink on the row of the first piece's lowest pixel, to its right: -25.
        {4071, {"#......", "#......", "#..####", "#..#..#", "#..#..#"}, 2, -25600},
        {4119, {"#......", "#......", "#..####", "#..#..#", "#..#..#"}, 2, -25600},
        // The row is white to the right of the first piece.
        {4071, {"#..####", "#..#..#", "#..#..#", "#......", "#......"}, 2, 0},
        // The second piece's lower right and lower left four rows apart: no score at all.
        {4073,
         {"#...#............", "#...#............", "#...#............", "#...#............", "#...#############",
          "#...............#", "#...............#", "#...............#", "#...............#"},
         2,
         0},
        // Three rows apart: the slant counts.
        {4073,
         {"#...#............", "#...#............", "#...#............", "#...#............", "#...#############",
          "#...............#", "#...............#", "#...............#"},
         2,
         NotThis},
        // Lower right and lower left in one column: -15.
        {4079, {"#...#", "#...#", "#...#", "#...#"}, 2, -15360},
        // Three one-pixel stems, the first two in the first piece. The tips atop each gap lie one gap apart, so each
        // tip term is -15; gaps of 10 and 12 add -50 x (2/10 - 1/10), truncated to -5100 raw, while 10 and 11 add 0.
        {4069, {"#.........#...........#", "#.........#...........#", "#.........#...........#"}, 16, -20460},
        {4069, {"#.........#..........#", "#.........#..........#", "#.........#..........#"}, 16, -15360},
        {4117, {"#.........#...........#", "#.........#...........#", "#.........#...........#"}, 16, -20460},
        // The same with the last two stems in the second piece.
        {4095, {"#.........#...........#", "#.........#...........#", "#.........#...........#"}, 5, -20460},
        {4115, {"#.........#..........#", "#.........#..........#", "#.........#..........#"}, 5, -15360},
        // Only two stems on the middle row.
        {4069, {"#...#", "#...#", "#...#", "#...#"}, 2, 0},
        {4095, {"#...#", "#...#", "#...#", "#...#"}, 2, 0},
        // A second stem but no third, after a first stroke wider than three tenths of the pair: -10.
        {4113, {"######....#", "######....#", "######....#", "######....#"}, 8, -10240},
        {4113, {"#.........#", "#.........#", "#.........#", "#.........#"}, 5, NotThis},
    };
    for (const CDrawnCase& each : cases) {
        const CJoinedPair pair = DrawnPair(each.art, each.cut);
        SCOPED_TRACE(std::to_string(each.slot) + " on " + pair.name);
        auto context = pair.whole.Context();
        const int32_t score = ModuleA().FindUnitSlot(each.slot)->pairScore(context, pair.first, pair.second).Raw();
        if (each.score == NotThis)
            EXPECT_THAT(score, testing::Not(testing::AnyOf(0, -10240, -15360, -25600)));
        else
            EXPECT_EQ(score, each.score);
    }
}

// Without ink on both sides of the first piece's bottom column, the hook adds nothing to the alignment but the
// verdict of the joined-letter predicate.
TEST(PairScores, AHookWithoutInkBesideItsBottomAddsOnlyTheJoinedLetterTerm) {
    const CJoinedPair pair =
        DrawnPair({"#.....####", "#.....#..#", "#.....#..#", "#.....#..#", "#.....#..#", "#.....#..#"}, 3);
    for (const auto& [score, alignment] : {std::pair{4088, 4087}, {4091, 4090}}) {
        auto context = pair.whole.Context();
        const CFixedNumber aligned = ModuleA().FindUnitSlot(alignment)->pairScore(context, pair.first, pair.second);
        const CFixedNumber hooked = ModuleA().FindUnitSlot(score)->pairScore(context, pair.first, pair.second);
        EXPECT_THAT((hooked - aligned).Raw(), testing::AnyOf(0, -5120)) << score;
    }
}

// A second piece that reaches below a notch in the lower half of the first piece scores the depth in pen widths and
// one pen width more. Here the notch's upper right is at row 3 and the second piece ends at row 9, and the pieces stand
// too close for the sideways term.
TEST(PairScores, ALowerNotchScoresItsDepthAndOnePenWidthMore) {
    const CJoinedPair pair =
        DrawnPair({"#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "....#", "....#", "....#", "....#"}, 3);
    for (const int slot : {4083, 4085}) {
        auto context = pair.whole.Context();
        const CFixedNumber pen = CRuleRun(context).PenWidth();
        EXPECT_EQ(ModuleA().FindUnitSlot(slot)->pairScore(context, pair.first, pair.second),
                  -30 * ((6_px / pen) + 1024_fx))
            << slot;
    }
}

// The unit entries at the end of the module: an empty entry before every score or pair of scores and before the
// predicate, the selection rule as an entry of its own, and the last unit.
TEST(PairScores, TheTailOfTheModuleHasItsUnits) {
    std::vector<uint32_t> expected;
    for (uint32_t slot = 4068; slot <= 4086; slot += 2)
        expected.push_back(slot);
    expected.push_back(4089);
    for (uint32_t slot = 4092; slot <= 4128; slot += 2)
        expected.push_back(slot);
    expected.insert(expected.end(), {4130, 4131, 4146});
    std::vector<uint32_t> tail;
    for (const uint32_t start : ModuleA().UnitStarts())
        if (start >= 4068)
            tail.push_back(start);
    EXPECT_EQ(tail, expected);
}

}  // namespace
}  // namespace Draveth::Testing
