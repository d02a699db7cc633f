// Module B rules whose verdicts depend on the font type or leave features behind, and a decision rule that leaves the
// record as it found it.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

/// A stem in the left half, a low stroke left of it and a low block at the right: the left half's top lies well right
/// of where a low ray leaves the first stroke.
CTextArt StemBesideLowStroke() {
    CTextArt rows(12, "....###.......");
    while (rows.size() < 24)
        rows.push_back("###.###..#####");
    return rows;
}

/// Two pieces in the upper half: a mark above a shorter bar.
CTextArt MarkAboveBar() {
    CTextArt rows = {"....####....", "....####....", "....####....", "............", "............"};
    while (rows.size() < 12)
        rows.push_back("############");
    while (rows.size() < 24)
        rows.push_back("####....####");
    return rows;
}

/// A slab leaning right above a block apart from it.
CTextArt LeaningSlabAboveBlock() {
    return {
        "..........######", ".........######.", "........######..", ".......######...", "......######....",
        ".....######.....", "....######......", "...######.......", "................", "................",
        "################", "################", "################", "################", "################",
        "################", "################", "################", "################", "################",
    };
}

/// A bar notched from above near its right end and from below near its left, over a stem of some height.
CTextArt NotchedBarOverStem(int stemRows) {
    CTextArt rows(3, "##########...###");
    rows.insert(rows.end(), 2, "################");
    rows.insert(rows.end(), 3, "###...##########");
    rows.insert(rows.end(), 2, "................");
    rows.insert(rows.end(), stemRows, "......####......");
    return rows;
}

TEST(ModuleBUpperShapes, VerdictsFollowTheFontAndKeepWhatWasPushed) {
    using enum DiffVerdict;
    const CTextArt stemBesideLowStroke = StemBesideLowStroke();
    const CTextArt markAboveBar = MarkAboveBar();
    const CTextArt leaningSlab = LeaningSlabAboveBlock();
    const CTextArt notchedBarOverTallStem = NotchedBarOverStem(20);
    const CTextArt notchedBarOverShortStem = NotchedBarOverStem(4);
    const struct {
        const char* name;
        int slot;
        const CTextArt& art;
        std::u16string_view font;
        DiffVerdict verdict;
        size_t features;
    } cases[] = {
        // A left half's top a pen or more right of the low stroke is the first reading, but in italic type.
        {"stem beside a low stroke", 1635, stemBesideLowStroke, u"Normal", FirstWins, 0},
        {"stem beside a low stroke", 1635, stemBesideLowStroke, u"Italic", None, 12},
        // Two pieces in the upper half are the first reading, but in italic type, where they are a feature.
        {"mark above a bar", 1651, markAboveBar, u"Normal", FirstWins, 0},
        {"mark above a bar", 1651, markAboveBar, u"Italic", None, 5},
        // An upper piece that leans right is the first reading, and the features measured before stay.
        {"leaning slab", 1643, leaningSlab, u"Normal", FirstWins, 12},
        {"leaning slab", 1648, leaningSlab, u"Normal", FirstWins, 7},
        // A low top piece with bays from above and below, the upper one right of the lower, is the first reading; over
        // a short stem the piece is no longer low, and the record is left as it was.
        {"notched bar over a tall stem", 1653, notchedBarOverTallStem, u"Normal", FirstWins, 0},
        {"notched bar over a short stem", 1653, notchedBarOverShortStem, u"Normal", None, 0},
    };
    for (const auto& [name, slot, art, font, verdict, features] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art, font, Rules::ModuleB());
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), features);
    }
}

TEST(ModuleBUpperShapes, TheMarkOfTheUpperHalfIsAFeatureInItalic) {
    const CDiffAnswer answer = AskSlot(1651, MarkAboveBar(), u"Italic", Rules::ModuleB());
    ASSERT_FALSE(answer.features.empty());
    EXPECT_EQ(answer.features.front(), 0);
}

}  // namespace
}  // namespace Draveth::Testing
