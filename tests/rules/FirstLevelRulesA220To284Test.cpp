#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int StemAndTopBar = 220;
constexpr int StrokesAndBottomArc = 237;

const CFirstLevelSlot& Row(int slot) {
    return *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
}

struct CRunResult {
    RuleEnd end;
    StructDecision state;
    bool isMarked;
};

CRunResult Outcome(int slot, const CRuleSample& sample) {
    auto context = sample.Context();
    CStructFirstLevelDecision record;
    const RuleEnd end = TryRule(Row(slot), context, record).end;
    return {end, record.State(), !context.ContextStrings().empty()};
}

std::vector<CRuleSample> Styles(const std::string& character) {
    std::vector<CRuleSample> samples;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont, HeavySansFont}) {
        for (const double size : {32, 42, 54})
            samples.push_back(RenderSample(character, {.font = font, .size = size}));
    }
    return samples;
}

/// A tall stroke on the left and a small separate piece on the right whose top is on the given row.
CTextArt StrokeAndPiece(int pieceTop) {
    CTextArt art(16, "##........");
    for (int row = pieceTop; row < pieceTop + 3; ++row)
        art[row] = "##....###.";
    return art;
}

// A small piece beside a tall one is refused at once when it lies wholly below the middle row, and not otherwise.
TEST(FirstLevelRulesA220, ASmallPieceLowBesideATallOneIsRejected) {
    for (const int top : {8, 12})
        EXPECT_EQ(Outcome(StemAndTopBar, SampleFromArt(StrokeAndPiece(top), 2)).state, StructDecision::Rejected) << top;
    for (const int top : {1, 4})
        EXPECT_NE(Outcome(StemAndTopBar, SampleFromArt(StrokeAndPiece(top), 2)).state, StructDecision::Rejected) << top;
}

// Some outlines ask for a closer look: the mark is left on the context and the rule does not approve. The rule's own
// letter is never marked.
TEST(FirstLevelRulesA220To284, AMarkedImageIsNotApproved) {
    const struct {
        int slot;
        const char* marked;
        const char* letter;
    } cases[] = {{StemAndTopBar, "X", "T"}, {StrokesAndBottomArc, "s", "U"}};
    for (const auto& [slot, marked, letter] : cases) {
        int marks = 0;
        for (const CRuleSample& sample : Styles(marked)) {
            const CRunResult result = Outcome(slot, sample);
            if (result.isMarked) {
                ++marks;
                EXPECT_EQ(result.state, StructDecision::DontKnow) << sample.name;
            }
        }
        EXPECT_GT(marks, 0) << slot;
        for (const CRuleSample& sample : Styles(letter))
            EXPECT_FALSE(Outcome(slot, sample).isMarked) << sample.name;
    }
}

// A letter cut through the middle of its bottom arc is in two pieces; the narrow gap is bridged in the copy, and the
// arc is found across it.
TEST(FirstLevelRulesA237, ANarrowGapBetweenTwoPiecesIsBridged) {
    int approvals = 0;
    for (const CRuleSample& sample : Styles("U")) {
        const CRuleSample cut = Broken(sample, 0.5, 0.0);
        const CRunResult result = Outcome(StrokesAndBottomArc, cut);
        EXPECT_EQ(result.end, RuleEnd::Completed) << cut.name;
        approvals += result.state == StructDecision::Approved ? 1 : 0;
    }
    EXPECT_GE(approvals, 10);
}

}  // namespace
}  // namespace Draveth::Testing
