#include <gtest/gtest.h>

#include "fragment/ScriptedFragment.h"
#include "fragment/hypotheses/normal/WordSplitter.h"

namespace Draveth::Testing {
namespace {

// Where a word may start, the piece there is set by the row of its base line against the lowest row that its line
// keeps for it: one row above the base line and the piece stands too low, on the base line or below it and it does
// not; a cut from which no piece of the best path starts has no position to test.
TEST(WordSplitter, TestsThePieceBaseLineAgainstTheLineLowerLimitRow) {
    const CScriptedSession session;
    const CRenderedLine rendered = RenderLine("ab", {.size = 40, .tracking = 3});
    for (const int belowBase : {-1, 0, 5}) {
        CLineSource source = LineSourceOf(rendered);
        source.description.bottomRow = rendered.baseLine + belowBase;
        const auto fragment = session.Read(CreateLine(source), LettersOf(rendered));
        ASSERT_EQ(fragment->BestPath().size(), 2u) << belowBase << " " << TextOf(*fragment);
        const CImageSplitter& start = fragment->BestPath()[0]->From();
        ASSERT_EQ(PieceBaseRow(start), rendered.baseLine);
        EXPECT_EQ(IsBelowLineLimit(start), belowBase < 0) << belowBase;
        const CImageSplitter& end = fragment->BestPath()[1]->To();
        EXPECT_FALSE(PieceBaseRow(end).has_value());
        EXPECT_FALSE(IsBelowLineLimit(end));
    }
}

}  // namespace
}  // namespace Draveth::Testing
