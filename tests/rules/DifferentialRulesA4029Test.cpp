// Rules that settle a wide letter against the two narrow letters it may be cut into, by a verdict alone: each gives
// the first reading for the letter and the second for a touching pair, as the merges are printed.

#include <gtest/gtest.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

struct CMergeCase {
    int slot;
    const char* text;
    const char* font;
    std::u16string_view fontType;
    double size;
    DiffVerdict verdict;
};

TEST(MergeVerdicts, TheLetterAndATouchingPairGetOppositeVerdicts) {
    using enum DiffVerdict;
    const CMergeCase cases[] = {
        // m against r and n: three strokes on a line two thirds down.
        {4029, "m", SerifFont, u"Normal", 40, FirstWins},
        {4029, "rn", SerifFont, u"Normal", 40, SecondWins},
        {4030, "m", SansFont, u"Normal", 70, FirstWins},
        {4030, "rn", SansFont, u"Normal", 70, SecondWins},
        {4031, "m", SerifFont, u"Normal", 70, FirstWins},
        {4031, "rn", SerifFont, u"Normal", 70, SecondWins},
        {4032, "m", WideSerifFont, u"Normal", 40, FirstWins},
        {4032, "rr", WideSerifFont, u"Normal", 40, SecondWins},
        {4033, "m", SerifItalicFont, u"Italic", 40, FirstWins},
        {4033, "rn", SerifItalicFont, u"Italic", 40, SecondWins},
        // n against r and i.
        {4034, "n", SerifFont, u"Normal", 40, FirstWins},
        {4034, "ri", SerifFont, u"Normal", 40, SecondWins},
        // A letter with a tall left part, against a short one.
        {4035, "d", SerifFont, u"Normal", 40, FirstWins},
        {4035, "n", SerifFont, u"Normal", 40, SecondWins},
        // d against c and l.
        {4036, "d", SerifFont, u"Normal", 40, FirstWins},
        {4036, "cl", SerifFont, u"Normal", 40, SecondWins},
        {4037, "d", SansFont, u"Normal", 70, FirstWins},
        {4037, "ol", SansFont, u"Normal", 70, SecondWins},
        {4038, "d", HeavySansFont, u"Bold", 40, FirstWins},
        {4038, "ct", HeavySansFont, u"Bold", 40, SecondWins},
        {4039, "d", SerifFont, u"Normal", 70, FirstWins},
        {4039, "ci", SerifFont, u"Normal", 70, SecondWins},
        // U against L and l; in italic type only one of the two rules asks for the corner of the left tangents.
        {4040, "U", SerifFont, u"Normal", 40, FirstWins},
        {4040, "Ll", SerifFont, u"Normal", 40, SecondWins},
        {4041, "U", SansFont, u"Normal", 70, FirstWins},
        {4041, "kl", SansFont, u"Normal", 70, SecondWins},
        {4040, "Ll", SerifItalicFont, u"Italic", 70, SecondWins},
        {4041, "Ll", SerifItalicFont, u"Italic", 70, FirstWins},
    };
    for (const CMergeCase& merge : cases) {
        SCOPED_TRACE(std::string(merge.text) + " in " + merge.font + ", slot " + std::to_string(merge.slot));
        CRuleSample sample = RenderSample(merge.text, {.font = merge.font, .size = merge.size});
        sample.fontType = merge.fontType;
        auto context = sample.Context();
        const CDiffAnswer answer = Ask(*Rules::ModuleA().FindDifferential(merge.slot), context);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, merge.verdict);
        EXPECT_TRUE(answer.features.empty());
    }
}

// Printer and typewriter type settle the pair at once for the scan-line rules, whatever the image.
TEST(MergeVerdicts, FixedPitchTypeGivesTheFirstReadingAtOnce) {
    for (const int slot : {4029, 4030, 4031, 4032, 4033}) {
        for (const std::u16string_view fontType : {u"Printer", u"Typewriter"}) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            CRuleSample sample = RenderSample("rn");
            sample.fontType = fontType;
            auto context = sample.Context();
            EXPECT_EQ(Ask(*Rules::ModuleA().FindDifferential(slot), context).verdict, DiffVerdict::FirstWins);
        }
    }
}

// A separate piece over the first gap of three strokes that also covers the second stroke leaves no outline from
// the second stroke up to it: that is the second reading, not a failed measurement.
TEST(MergeVerdicts, APieceOverTheGapAndTheSecondStrokeGivesTheSecondReading) {
    CTextArt art = {"..#######...", "............"};
    art.insert(art.end(), 13, "##...##...##");
    const CDiffAnswer answer = AskSlot(4029, art);
    EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(answer.verdict, DiffVerdict::SecondWins);
}

}  // namespace
}  // namespace Draveth::Testing
