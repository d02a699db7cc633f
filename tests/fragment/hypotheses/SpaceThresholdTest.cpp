#include <gtest/gtest.h>

#include "fragment/LineFragment.h"
#include "fragment/ScriptedFragment.h"
#include "fragment/hypotheses/normal/SpaceEstimates.h"
#include "fragment/hypotheses/normal/WordSplitter.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Draveth::Testing {
namespace {

std::vector<int> Widths(std::initializer_list<int> narrow, int wideWidth, int wideCount) {
    std::vector<int> widths(narrow);
    widths.insert(widths.end(), wideCount, wideWidth);
    return widths;
}

TEST(SpaceThreshold, PartsManyWideSpacesFromFewNarrowOnes) {
    struct CCase {
        const char* what;
        std::vector<int> spaces;
        int widestLetterGap;
        int threshold;
    };
    const CCase cases[] = {
        {"two groups", Widths({2, 2}, 8, 11), 1, 7},
        {"wide group one wider than the widest letter gap", Widths({2}, 6, 11), 5, 5},
        {"wide group as wide as the widest letter gap", Widths({2}, 5, 11), 5, 0},
        {"wide group narrower than a letter gap", Widths({2}, 5, 11), 6, 0},
        {"ten spaces in all are enough", Widths({2}, 8, 9), 1, 7},
        {"nine are too few", Widths({2}, 8, 8), 1, 0},
        {"the narrow ones count towards the ten", Widths({2, 2}, 8, 8), 1, 7},
        {"a quarter of the count narrow is too many", Widths({2, 2, 2}, 8, 9), 1, 0},
        {"all spaces as wide: nothing to part", Widths({}, 8, 12), 1, 0},
        {"one group, far from the letter gaps", Widths({4}, 5, 11), 1, 0},
        // The blank widths under the narrowest space count as a blank run too, so short blanks among the spaces
        // still leave a split, the one that parts the narrow few from the rest.
        {"short blanks among the spaces", Widths({5, 7, 9, 10, 11}, 12, 10), 1, 8},
        {"blanks adding up to the margin less one", Widths({5, 7, 9, 11}, 12, 10), 1, 8},
        {"one evenly spread group: every candidate is a space", {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8}, 1, 3},
        {"blanks adding up to the margin part the spaces", Widths({5, 8}, 11, 11), 1, 7},
        {"one blank as wide as the margin less one parts the spaces", Widths({5}, 9, 12), 1, 8},
        // Two splits spread the widths exactly as much; the first one found, the higher, is kept and has too many
        // spaces under it.
        {"an exact tie keeps the higher split",
         {0, 0, 0, 2, 3, 4, 4, 5, 5, 5, 6, 7, 7, 7, 8, 8, 8, 8, 9, 10, 11, 11, 12, 12, 13, 15, 15, 15},
         1,
         0},
        {"a second exact tie", {0, 2, 3, 9, 9, 10, 13, 16, 16, 17, 18, 19, 23, 26, 26}, 7, 0},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(SplitSpaceWidths(c.spaces, c.widestLetterGap), c.threshold) << c.what;
}

// The spaces are those between the pieces of the best path: a cut that the fragment keeps off its path, where a piece
// was read across it, counts for nothing whatever mark it carries.
TEST(SpaceThreshold, CountsOnlyTheSpacesOfTheBestPath) {
    const CScriptedSession session;
    const CRenderedLine rendered = RenderLine("rn mn rm nn mm rn nm mr nr rr mm nn rn", {.size = 40, .tracking = 3});
    CLineSource source = LineSourceOf(rendered);
    source.description.flags.Set(LineFlag::SingleWord);
    // Every piece reads as something, so that the graph keeps pieces across the letters beside the path.
    const Script letters = LettersOf(rendered);
    const Script script = [&](const Cvx::CRect& piece) {
        const std::vector<CRecVariant> readings = letters(piece);
        return readings.empty() ? std::vector{Reading("m", 40)} : readings;
    };
    const auto fragment = session.Read(CreateLine(source), script);
    ASSERT_EQ(fragment->BestPath().size(), 26u) << TextOf(*fragment);
    // A line of one word has no gaps measured nor spaces marked, so the path's gaps are measured here and the twelve
    // between the words marked.
    const std::vector<CImageRecognizer*>& path = fragment->BestPath();
    std::vector<CImageSplitter*> cuts, onPath, offPath;
    for (size_t i = 1; i < path.size(); i++) {
        path[i]->From().gapWidth = path[i]->Rect().left - path[i - 1]->Rect().right;
        onPath.push_back(&path[i]->From());
    }
    for (CImageSplitter& cut : fragment->Splitters()) {
        cuts.push_back(&cut);
        ASSERT_FALSE(cut.HasAnySpaceMark());
        if (PathPieceAt(cut) == nullptr && !cut.IsEnd())
            offPath.push_back(&cut);
    }
    std::ranges::sort(onPath, std::greater(), &CImageSplitter::gapWidth);
    ASSERT_GT(onPath[11]->gapWidth, 2 * onPath[12]->gapWidth);
    for (size_t i = 0; i < 12; i++)
        onPath[i]->SetSpaceMark(false);
    // Two of them narrow, for a split between the two groups.
    onPath[10]->gapWidth = onPath[11]->gapWidth = onPath[12]->gapWidth + 2;
    const int threshold = FindSpaceThreshold(cuts);
    ASSERT_GT(threshold, 0);
    ASSERT_GE(offPath.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
        offPath[i]->SetSpaceMark(false);
        offPath[i]->gapWidth = 0;
    }
    EXPECT_EQ(FindSpaceThreshold(cuts), threshold);
}

}  // namespace
}  // namespace Draveth::Testing
