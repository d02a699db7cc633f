/*
 * Compares hand-filled readings in pairs to see whether flaws, slant or word quality decides, then
 * merges the summaries of single words into one. Readings start from the same quality and letter
 * count, and a case changes just the figures it tests, so a result's sign and size trace back to
 * them.
 */
#include <gtest/gtest.h>

#include "fragment/hypotheses/HypothesisComparison.h"
#include "fragment/hypotheses/SlantVotes.h"
#include "fragment/hypotheses/TextRecognizer.h"
#include "line/LineFactory.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

/// A reading of five letters of middling quality, with its figures open to the test.
struct CGivenReading final : CFragmentHypothesis {
    using CFragmentHypothesis::summary;

    explicit CGivenReading(HypothesisKind kind = HypothesisKind::Normal) : CFragmentHypothesis(kind, {}, Parts()) {
        summary = {.slantKinds = IsItalic() ? SlantKind::Slanted : SlantKind::Upright,
                   .wordClass = 0,
                   .quality = 35,
                   .letterCount = 5};
    }
    static CParts Parts() {
        // Static because the returned parts only point at it: it must outlive the readings, which
        // all share it.
        static const CQueuedInterval part(CreateLine(LineSourceOf(RenderLine("word"))), 0);
        return {&part, 1};
    }
    Cvx::rational GetPenalty() const override { return {IsItalic(), 5}; }
    bool HasResult() const override { return false; }
    void Finish() override {}
    void RecognizeParts() override {}
};

int Compare(const CGivenReading& a, const CGivenReading& b, const CLeftContext* context = nullptr) {
    // Swapping the sides must only flip the sign, so each case also checks the opposite order.
    EXPECT_EQ(CompareHypotheses(a, b, context), -CompareHypotheses(b, a, context));
    return CompareHypotheses(a, b, context);
}

TEST(HypothesisComparison, FlawsDecideWhateverTheScores) {
    CGivenReading flawed, plain, italic(HypothesisKind::Italic);
    flawed.summary.wordScore = 500;
    flawed.summary.defectFlags = DefectFlag::Truncated;
    EXPECT_EQ(Compare(flawed, plain), -1);
    flawed.summary.defectFlags = DefectFlag::EmergencyWord;
    EXPECT_EQ(Compare(flawed, plain), -1);
    EXPECT_GT(Compare(flawed, italic), 400) << "an emergency word does not decide between slants";
}

TEST(HypothesisComparison, SlantFollowsTheVotesAndElseTheNeighbours) {
    CGivenReading upright, italic(HypothesisKind::Italic);
    EXPECT_EQ(Compare(italic, upright), -3);
    const CLeftContext beforeItalic{.flags = LeftContextFlag::NeighbourItalic};
    // An italic neighbour cancels the 3 points that italic lost by just above.
    EXPECT_EQ(Compare(italic, upright, &beforeItalic), 0);

    upright.summary.wordScore = 500;
    // Four italic votes to none outweigh even the upright reading's word score of 500.
    upright.summary.slantVotes = {.upright = 0, .italic = 4, .undecided = 1};
    EXPECT_LT(Compare(upright, italic), -9000);
}

TEST(HypothesisComparison, ASureWordEarnsItsBonusOnlyAtTheExpectedQuality) {
    CGivenReading sure, stretched(HypothesisKind::Condensed);
    EXPECT_EQ(Compare(sure, stretched), 3);
    sure.summary.wordClass = 2;
    sure.summary.quality = 45;
    // Quality 45 still earns nothing; one point more brings the bonus.
    EXPECT_EQ(Compare(sure, stretched), 0);
    sure.summary.quality = 46;
    EXPECT_EQ(Compare(sure, stretched), 30);
}

TEST(ReadingSummary, WeighsMeansByTheirCountsAndKeepsOnlyWhatHoldsForAllWords) {
    using enum ContextFlag;
    CSummaryBuilder builder;
    // With no words added the class is 2, and a word of a lower class then brings it down.
    EXPECT_EQ(builder.Build().wordClass, 2);
    builder.Add({.wordClass = 2,
                 .quality = 50,
                 .letterCount = 1,
                 .ratedLetters = 1,
                 .contextFlags = {AllConfirmed, AllNumbers}});
    builder.Add(
        {.wordClass = 0, .quality = 30, .letterCount = 4, .ratedLetters = 3, .contextFlags = {AllConfirmed, Doubtful}});
    EXPECT_EQ(builder.Build().wordClass, 0);
    // Rated letters are the weights: (50 * 1 + 30 * 3) / 4 = 35, where letter counts would give
    // 34.
    EXPECT_EQ(builder.Build().quality, 35);
    // AllNumbers drops out because the second word lacks it, while Doubtful stays though one word
    // alone has it.
    EXPECT_EQ(builder.Build().contextFlags, (Cvx::CFlags{AllConfirmed, Doubtful}));
}

}  // namespace
}  // namespace Draveth::Testing
