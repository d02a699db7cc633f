#include "engine/text/WordCoords.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/page/BlockLayoutOptimizer.h"
#include "engine/text/LetterWeights.h"
#include "engine/text/TextWriter.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "grapheme/WeightClassTable.h"
#include "support/ClientFakes.h"

namespace Draveth::Testing {
namespace {

struct CPageLines final : IRecognizerText {
    std::map<int, std::vector<Cvx::CPtr<CFakeWord>>> lines;

    Cvx::CPtr<ILineText> AddLineText(int pageLine, ILineText* previous) override {
        auto& words = lines[pageLine];
        const auto place = previous ? std::ranges::find(words, previous, &Cvx::CPtr<CFakeWord>::Ptr) + 1 : words.end();
        return *words.insert(place, Cvx::MakeObject<CFakeWord>());
    }
    void RemoveLineText(int pageLine, ILineText& text) override {
        EXPECT_EQ(std::erase_if(lines[pageLine], [&](const auto& word) { return word.Ptr() == &text; }), 1u);
    }
    std::u16string Labels(int pageLine) {
        std::u16string labels;
        for (const auto& word : lines[pageLine])
            labels += word->label;
        return labels;
    }
};

CWordCoords Write(CWordsToCoordsInserter& inserter, int pageLine, std::u16string_view labels) {
    CWordCoords written;
    for (size_t i = 0; i < labels.size(); i++) {
        const Cvx::CPtr<ILineText> object = inserter.GetLineText(pageLine);
        object->SetLabel(labels.substr(i, 1));
        written.Add(pageLine, object);
    }
    return written;
}

TEST(WordCoords, ReplacementTakesThePlaceOfTheOldWordsInBothLines) {
    CPageLines page;
    CWordsToCoordsAdd adder(page);
    Write(adder, 7, u"a");
    CWordCoords old = Write(adder, 7, u"bc");
    old.Merge(Write(adder, 8, u"d"));
    Write(adder, 8, u"e");

    {
        CWordsToCoordsReplace replacer(page, old);
        Write(replacer, 7, u"X");
        Write(replacer, 8, u"YZ");
        EXPECT_EQ(page.Labels(7), u"abcX");
    }
    EXPECT_EQ(page.Labels(7), u"aX");
    EXPECT_EQ(page.Labels(8), u"YZe");
}

// The client fails while the second line is written again: the half-written new text goes, and the old stays.
TEST(WordCoords, AReplacementCutShortByTheClientLeavesTheOldWords) {
    CPageLines page;
    CWordsToCoordsAdd adder(page);
    CWordCoords old = Write(adder, 7, u"bc");
    old.Merge(Write(adder, 8, u"d"));

    const auto rewrite = [&] {
        CWordsToCoordsReplace replacer(page, old);
        Write(replacer, 7, u"X");
        Write(replacer, 8, u"Y");
        throw std::runtime_error("the client's text is full");
    };
    EXPECT_THROW(rewrite(), std::runtime_error);
    EXPECT_EQ(page.Labels(7), u"bc");
    EXPECT_EQ(page.Labels(8), u"d");
}

// A later reading that begins on a line the earlier one already reached goes behind that line's objects.
TEST(WordCoords, AMergeKeepsEachLinesObjectsInWritingOrder) {
    CPageLines page;
    CWordsToCoordsAdd adder(page);
    CWordCoords merged = Write(adder, 7, u"a");
    merged.Merge(Write(adder, 8, u"b"));
    CWordsToCoordsAdd again(page);
    CWordCoords later = Write(again, 7, u"c");
    ILineText* const last = later.LastInLine(7);
    merged.Merge(std::move(later));
    EXPECT_EQ(merged.LastInLine(7), last);
    EXPECT_EQ(merged.LastLine(), 8);
}

// A stored line always keeps the words that its first reading wrote, so a reading again with nothing to replace is the
// engine's own fault, not a line to pass over.
TEST(TextWriter, ReplacingALineThatWroteNothingIsAnEngineFault) {
    CBlockLayoutOptimizer layout({});
    CTextWriter writer(layout);
    CWordCoords nothing;
    EXPECT_THROW(writer.ReplaceHypothesisText({}, nothing), Cvx::CAssertionFailure);
}

TEST(LetterWeights, FallFromCertainThroughZeroAtTheThresholds) {
    const CWeightClass graded{CWeightClass::Graded, {10, 40, 70}};
    for (const auto& [distance, weight] : {std::pair{10, 100}, {20, 66}, {40, 0}, {50, -33}, {70, -100}})
        EXPECT_EQ(WeightOfDistance(&graded, distance), weight);
    const CWeightClass abrupt{CWeightClass::Graded, {10, 10, 10}};
    EXPECT_EQ(WeightOfDistance(&abrupt, 9), 100);
    EXPECT_EQ(WeightOfDistance(&abrupt, 10), -100);
    // Thresholds far apart, as a trainer's data file may hold them, must not overflow the product.
    const CWeightClass wide{CWeightClass::Graded, {0, 40'000'000, 40'000'001}};
    EXPECT_EQ(WeightOfDistance(&wide, 1), 99);
    const CWeightClass wideWrong{CWeightClass::Graded, {0, 1, 40'000'001}};
    EXPECT_EQ(WeightOfDistance(&wideWrong, 20'000'001), -50);
}

}  // namespace
}  // namespace Draveth::Testing
