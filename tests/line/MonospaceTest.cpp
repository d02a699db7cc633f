#include <gtest/gtest.h>

#include <algorithm>

#include "line/monospace/MonospaceLine.h"
#include "line/monospace/MonospacePitchEstimator.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

constexpr const char* Sentence = "It is a little mill, I think, that William built in 1911 on the hill";

class Monospace : public testing::Test {
protected:
    void SetUp() override { CMonospaceLine::ResetSessionMemory(); }
    void TearDown() override { CMonospaceLine::ResetSessionMemory(); }

    /// 0 when the line fell back to typeset print.
    static int PitchOf(const CRenderedLine& rendered, LineType type) {
        const auto line = CreateLine(LineSourceOf(rendered, type));
        const auto* monospace = dynamic_cast<const CMonospaceLine*>(line.Ptr());
        EXPECT_EQ(line->Type().Has(LineType::Monospace), monospace != nullptr);
        if (monospace == nullptr)
            return 0;
        EXPECT_EQ(line->IntervalCount(), std::ssize(rendered.words));
        return monospace->Pitch();
    }
};

TEST_F(Monospace, EachKindFindsItsOwnPitches) {
    EXPECT_EQ(PitchOf(RenderLine(Sentence, {MonoFont, 50}), LineType::Typewriter), 30);
    EXPECT_EQ(PitchOf(RenderLine(Sentence, {MonoFont, 42}), LineType::DraftPrinter), 25);
    EXPECT_EQ(PitchOf(RenderLine("40812 ACCOUNT 77356 BRANCH 2290", {MonoFont, 50, 2}), LineType::OcrA), 32);
}

TEST_F(Monospace, ThreeProportionalLinesEndTheSearchForTheSession) {
    const CRenderedLine typed = RenderLine(Sentence, {MonoFont, 50});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PitchOf(RenderLine(Sentence, {SansFont}), LineType::Typewriter), 0);
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 0);

    // A pitch that was found before the failures is still tried.
    CMonospaceLine::ResetSessionMemory();
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 30);
    for (int i = 0; i < 3; ++i)
        PitchOf(RenderLine(Sentence, {SansFont}), LineType::Typewriter);
    EXPECT_EQ(PitchOf(typed, LineType::Typewriter), 30);
}

std::vector<CLetterGap> GapsOf(const CRenderedLine& line) {
    std::vector<CLetterGap> gaps;
    int x = -65536;
    for (const CRenderedLetter& letter : line.letters) {
        const bool startsWord = std::ranges::count(line.words, letter.box.left, &Cvx::CRect::left) > 0;
        gaps.push_back({x, letter.box.left, startsWord});
        x = letter.box.right;
    }
    gaps.push_back({x, 65534, true});
    return gaps;
}

TEST(MonospacePitchEstimator, ClaimsOnlyALineWhoseSpacesAgreeWithAGrid) {
    Cvx::rational pitch = -1;
    const auto estimate = [&](const std::vector<CLetterGap>& gaps) {
        return MonospacePitchEstimator(gaps, 26, {}).EstimateWordPitch(pitch);
    };
    std::vector<CLetterGap> typed = GapsOf(RenderLine(Sentence, {MonoFont}));
    EXPECT_TRUE(estimate(typed));
    EXPECT_EQ(pitch.Round(), 30);

    typed[7].betweenWords = true;
    EXPECT_FALSE(estimate(typed));
    EXPECT_EQ(pitch.Round(), 30);

    EXPECT_FALSE(estimate(GapsOf(RenderLine(Sentence, {SerifFont}))));
    EXPECT_EQ(pitch, -1);
}

TEST(MonospacePitchEstimator, RemovesOverlapsFromTheEndThenFromTheStart) {
    const auto starts = [](std::vector<CGridInterval> intervals) {
        RemoveOverlappingIntervals(intervals);
        std::vector<int> kept;
        for (const CGridInterval& interval : intervals)
            kept.push_back(interval.start);
        return kept;
    };
    // The third begins inside the second, which is itself removed: both go, though the third clears the first.
    EXPECT_EQ(starts({{0, 10}, {5, 30}, {20, 40}}), (std::vector{0}));
    // Kept from the end, the third still begins inside the first.
    EXPECT_EQ(starts({{0, 50}, {40, 45}, {48, 60}}), (std::vector{0}));
    EXPECT_EQ(starts({{0, 10}, {10, 20}, {25, 30}}), (std::vector{0, 10, 25}));
    EXPECT_EQ(starts({}), (std::vector<int>{}));
}

}  // namespace
}  // namespace Draveth::Testing
