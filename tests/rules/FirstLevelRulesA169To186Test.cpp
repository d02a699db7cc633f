#include <gtest/gtest.h>

#include <algorithm>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

constexpr int SideStrokes = 169;
constexpr int Ring = 185;

/// The records that a rule leaves for a character in twelve styles.
std::vector<CStructFirstLevelDecision> Decide(int slot, const std::string& character) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), slot, &CFirstLevelSlot::slot);
    std::vector<CStructFirstLevelDecision> records;
    for (const char* font : {SerifFont, SansFont, WideSerifFont, SerifBoldFont}) {
        for (const double size : {32, 42, 54}) {
            auto context = RenderSample(character, {.font = font, .size = size}).Context();
            TryRule(row, context, records.emplace_back());
        }
    }
    return records;
}

/// In how many of twelve styles the rule comes to a decision about a character.
int CountDecisions(const std::string& character, StructDecision decision, int slot = SideStrokes) {
    return static_cast<int>(std::ranges::count(Decide(slot, character), decision, &CStructFirstLevelDecision::State));
}

// The capital, Latin or Greek, is approved and never rejected; the small n, whose top runs the other way, is rejected.
TEST(FirstLevelRulesA169, TheCapitalIsApprovedAndASmallNRejected) {
    for (const char* capital : {"N", "Ν"}) {
        EXPECT_GE(CountDecisions(capital, StructDecision::Approved), 11) << capital;
        EXPECT_EQ(CountDecisions(capital, StructDecision::Rejected), 0) << capital;
    }
    EXPECT_GE(CountDecisions("n", StructDecision::Rejected), 9);
    for (const char* other : {"H", "M", "U", "K", "V", "W", "h", "k"})
        EXPECT_EQ(CountDecisions(other, StructDecision::Approved), 0) << other;
}

/// A square ring with its outer corners cut off.
CRuleSample CutSquareRing(int side, int stroke, int cut) {
    const auto isBlack = [=](int x, int y) {
        const bool inside = x >= stroke && x < side - stroke && y >= stroke && y < side - stroke;
        const auto corner = [=](int a, int b) { return a + b < cut; };
        const bool cutOff =
            corner(x, y) || corner(side - 1 - x, y) || corner(x, side - 1 - y) || corner(side - 1 - x, side - 1 - y);
        return !inside && !cutOff;
    };
    return {"ring", ImageFromPixels(side, side, isBlack), side};
}

// A ring is approved unless its corners are square; one whose corners are barely cut may be the currency sign.
TEST(FirstLevelRulesA185, ARingWithAlmostSquareCornersMayBeTheCurrencySign) {
    const CFirstLevelSlot& row = *std::ranges::find(ModuleA().FirstLevel(), Ring, &CFirstLevelSlot::slot);
    const struct {
        int cut;
        StructDecision decision;
        bool isCurrencySign;
    } cases[] = {
        {0, StructDecision::DontKnow, false},
        {3, StructDecision::Approved, true},
        {6, StructDecision::Approved, false},
    };
    for (const auto& [cut, decision, isCurrencySign] : cases) {
        auto context = CutSquareRing(30, 4, cut).Context();
        CStructFirstLevelDecision record;
        TryRule(row, context, record);
        EXPECT_EQ(record.State(), decision) << cut;
        EXPECT_EQ(record.probableGraphemes.Weight("bug"_grapheme), isCurrencySign ? 50.0 : 0.0) << cut;
    }
    for (const auto& record : Decide(Ring, "O")) {
        EXPECT_EQ(record.State(), StructDecision::Approved);
        EXPECT_EQ(record.probableGraphemes.Weight("bug"_grapheme), 0.0);
    }
}

}  // namespace
}  // namespace Draveth::Testing
