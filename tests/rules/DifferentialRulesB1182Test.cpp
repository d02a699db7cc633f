// Module B rules of the upper right's pieces and bays: small images, font types that are not judged, and the counts
// that depend on the font type.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

const CTextArt Ring = {"..####..", ".######.", "##....##", "##....##", "##....##", "##....##", ".######.", "..####.."};

TEST(ModuleBRules1182, CharactersUnderTenPixelsHaveNoScore) {
    // Nine rows or columns of ink make a side of ten, which is measured; eight are left alone. The first rule asks it
    // of both sides, the others of the height only.
    const struct {
        int slot;
        CTextArt art;
        bool measured;
    } cases[] = {
        {1182, CTextArt(9, "#########"), true},     {1182, CTextArt(8, "#########"), false},
        {1182, CTextArt(9, "########"), false},     {1203, CTextArt(9, "###"), true},
        {1203, CTextArt(8, "############"), false}, {1211, CTextArt(9, "###"), true},
        {1211, CTextArt(8, "############"), false},
    };
    for (const auto& c : cases) {
        const CDiffAnswer answer = AskSlot(c.slot, c.art, u"Normal", Rules::ModuleB());
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << c.slot;
        if (c.measured) {
            EXPECT_TRUE(!answer.features.empty() || answer.verdict != DiffVerdict::None) << c.slot;
        } else {
            EXPECT_EQ(answer.verdict, DiffVerdict::None) << c.slot;
            EXPECT_THAT(answer.features, testing::IsEmpty()) << c.slot;
        }
    }
}

TEST(ModuleBRules1182, FontTypeDecidesWhatIsMeasured) {
    // A ring is one piece with a hole. The rule of the upper right mark finds no second piece in normal type and
    // leaves the pair alone; in other types the upper right lies on the left's piece, so the mark's measures are all
    // undefined, one more of them in bold. The rule of the tall piece without holes does not judge bold, and the
    // outline rule of italics pushes only the pieces and the classifiers' block.
    const struct {
        int slot;
        std::u16string_view font;
        size_t features;
    } cases[] = {
        {1201, u"Normal", 0}, {1201, u"Bold", 9},   {1201, u"Italic", 8},
        {1206, u"Bold", 0},   {1206, u"Normal", 5}, {1194, u"Italic", 5},
    };
    for (const auto& c : cases) {
        const CDiffAnswer answer = AskSlot(c.slot, Ring, c.font, Rules::ModuleB());
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << c.slot;
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << c.slot;
        EXPECT_EQ(answer.features.size(), c.features) << c.slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
