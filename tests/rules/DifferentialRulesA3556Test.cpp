// Differential rules whose ends the sweeps do not pin: images too low to measure get no score, italic type is not
// scored by one rule, and the feature count of others follows the font.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

CTextArt Square(int rows) {
    CTextArt art;
    for (int row = 0; row < rows; ++row)
        art.push_back("########");
    return art;
}

TEST(LowImagesAndFonts, TooLowOrItalicGetsNoScoreAndTheFontSetsTheCount) {
    using enum DiffVerdict;
    const struct {
        const char* name;
        int slot;
        CTextArt art;
        std::u16string_view font;
        size_t featureCount;
    } cases[] = {
        {"three rows of ink", 3607, Square(3), u"Normal", 0}, {"four rows of ink", 3607, Square(4), u"Normal", 14},
        {"eight rows of ink", 3706, Square(8), u"Normal", 0}, {"nine rows of ink", 3706, Square(9), u"Normal", 9},
        {"eight rows of ink", 3769, Square(8), u"Normal", 0}, {"nine rows of ink", 3769, Square(9), u"Normal", 14},
        {"eight rows of ink", 3817, Square(8), u"Normal", 0}, {"nine rows of ink", 3817, Square(9), u"Normal", 10},
        {"italic", 3688, Square(12), u"Italic", 0},           {"upright", 3688, Square(12), u"Normal", 7},
        {"italic", 3604, Square(12), u"Italic", 7},           {"bold", 3604, Square(12), u"Bold", 7},
        {"typewriter", 3604, Square(12), u"Typewriter", 3},
    };
    for (const auto& [name, slot, art, font, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art, font);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, None);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

}  // namespace
}  // namespace Draveth::Testing
