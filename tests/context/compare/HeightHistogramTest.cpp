#include "context/compare/HeightHistogram.h"

#include "ComparatorFixture.h"

namespace Draveth::Testing {
namespace {

using HeightHistogramTest = CComparatorFixture;

TEST_F(HeightHistogramTest, AHeightNeedsALeadToCountAndMuchWeightToBeReliable) {
    const auto heights = Cvx::MakeObject<CHeightHistogram>();
    EXPECT_EQ(heights->GetMainHeight(), 0);
    heights->AddHeight(20, 600);
    heights->AddHeight(30, 550);
    EXPECT_EQ(heights->GetMainHeight(), 0);
    EXPECT_EQ(heights->GetClusters().secondHeight, 30);
    heights->AddHeight(22, 600);
    EXPECT_EQ(heights->GetMainHeight(), 21);
    EXPECT_EQ(heights->GetReliableMainHeight(), 0);

    const auto copy = heights->Clone();
    copy->AddHeight(21, 200);
    EXPECT_EQ(copy->GetReliableMainHeight(), 21);
    EXPECT_EQ(heights->GetReliableMainHeight(), 0);
}

// Each line is 20 pixels high and starts 300 pixels from the page's left edge, unless it says otherwise.
TEST_F(HeightHistogramTest, EvidenceOutlastsOnlyLinesOfALikeSizeAndPlace) {
    const struct {
        CLineSize line;
        int weight;
    } cases[] = {
        {{21, 300, {}}, 1500}, {{29, 300, {}}, 1500}, {{23, 300, {}}, 1000},
        {{40, 300, {}}, 50},   {{20, 320, {}}, 1500}, {{20, 350, {}}, 857},
        {{20, 600, {}}, 50},   {{20, 0, {}}, 1500},   {{20, 300, LineType::BlockKind2}, 0},
    };
    for (const auto& [line, weight] : cases) {
        const auto heights = Cvx::MakeObject<CHeightHistogram>();
        heights->AgeForFragment({20, 300, {}}, GraphicsType::Latin);
        heights->AddHeight(20, 3000);
        heights->AgeForFragment(line, GraphicsType::Latin);
        EXPECT_EQ(heights->GetClusters().mainWeight, weight) << line.height;
    }
}

// No user pattern matched these letters; only a reading too weak to be a letter at all keeps one from counting.
TEST_F(HeightHistogramTest, SmallLettersAndCapitalsBothTellTheHeight) {
    for (const std::string_view text : {"Banner", "BREAd"}) {
        Print(text);
        Word().variants.Take(Read(words, text));
        const auto heights = Cvx::MakeObject<CHeightHistogram>();
        heights->AddVariant(Word(), {});
        EXPECT_NEAR(heights->GetMainHeight(), Word().height, 1) << text;

        for (const int i : Word().Best().StepStarts())
            PieceOf(Word().Best()[i]).bestWeight = 29;
        const auto weak = Cvx::MakeObject<CHeightHistogram>();
        weak->AddVariant(Word(), {});
        EXPECT_EQ(weak->GetClusters().mainWeight, 0) << text;
    }
}

// Capitals tell the height of small letters by the script that the words before them on the line were read in, not by
// their own: the same Latin capitals imply smaller small letters after Armenian words than after English ones.
TEST_F(HeightHistogramTest, CapitalsAreScaledByTheScriptTheLineIsReadIn) {
    Print("BREAd");
    Word().variants.Take(Read(words, "BREAd"));
    const auto heightAfter = [&](LanguageId language) {
        State().language = language;
        const auto heights = Cvx::MakeObject<CHeightHistogram>();
        heights->AddVariant(Word(), {});
        return heights->GetMainHeight();
    };
    const int latin = heightAfter("English"_language);
    EXPECT_GT(latin, 0);
    EXPECT_EQ(heightAfter(0), latin);
    EXPECT_NEAR(heightAfter("Armenian"_language), latin * 145.0 / 175.0, 1);
}

}  // namespace
}  // namespace Draveth::Testing
