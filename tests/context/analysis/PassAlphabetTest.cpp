#include "context/analysis/PassAlphabet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "grapheme/accents/AccentTables.h"

namespace Draveth::Testing {
namespace {

/// The shapes that accent resolution takes for a base, in the order of its substitution table.
constexpr std::pair<const char*, const char*> StandIns[] = {{"i", "I"},  {"l", "I"}, {"l1", "I"}, {"]", "I"},
                                                            {"[", "I"},  {"1", "I"}, {"!1", "I"}, {"|", "I"},
                                                            {"u1", "u"}, {"r", "г"}};

// The sets of bases with marks are closed by walking those pairs in order; taking each shape's base in its stead
// adds the same shapes, as long as every shape has at most one base and no base is itself a shape of the table.
TEST(PassAlphabet, TheBasesOfAccentedLettersTakeInTheShapesThatStandForThem) {
    std::map<Grapheme, Grapheme> bases;
    for (const auto& [shape, base] : StandIns) {
        ASSERT_NE(GraphemeByNameA(shape), 0) << shape;
        ASSERT_NE(GraphemeByNameA(base), 0) << base;
        ASSERT_TRUE(bases.emplace(GraphemeByNameA(shape), GraphemeByNameA(base)).second) << shape;
    }
    for (const auto& [shape, base] : bases)
        EXPECT_FALSE(bases.contains(base)) << GraphemeName(base);
    for (const Grapheme grapheme : ValidGraphemes()) {
        const auto found = bases.find(grapheme);
        EXPECT_EQ(LookAlikeBase(grapheme), found == bases.end() ? 0 : found->second) << GraphemeName(grapheme);
    }
}

}  // namespace
}  // namespace Draveth::Testing
