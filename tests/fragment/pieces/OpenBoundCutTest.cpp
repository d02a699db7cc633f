#include "fragment/pieces/OpenBoundRecognizer.h"

#include <gtest/gtest.h>

#include "image/rle/RleBound.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

CRLEBound CutAt(const CRLEImage& image, const std::vector<int>& positions) {
    CRLEBound cut(image);
    cut.SetPositions(positions);
    return cut;
}

// A match's cut is kept when it lies right of the splitter's cut and left of the end bound, or on it, row by row. On
// kerned italics the end bound winds, so a cut left of it in every row may still reach past its left edge.
TEST(OpenBoundCut, IsKeptWhenItLiesBetweenRowByRow) {
    const CRLEImage kerned = ImageFromArt({"....##..##", "...##..##.", "..##..##..", ".##..##...", "##..##...."});
    const CRLEBound start = CutAt(kerned, {4, 3, 2, 1, 0});
    const CRLEBound end = CutAt(kerned, {9, 8, 7, 6, 5});
    const struct {
        std::vector<int> cut;
        bool kept;
    } cases[] = {
        {{8, 7, 6, 5, 4}, true},   // its right edge lies past the end's left edge
        {{9, 8, 7, 6, 5}, true},   // the end bound itself
        {{6, 5, 4, 3, 2}, true},   // wholly between
        {{4, 3, 2, 1, 0}, false},  // the splitter's own cut
        {{9, 9, 9, 9, 9}, false},  // past the end in some rows
        {{3, 3, 2, 1, 0}, false},  // left of the splitter's cut
    };
    for (const auto& [positions, kept] : cases) {
        SCOPED_TRACE(testing::PrintToString(positions));
        EXPECT_EQ(COpenBoundRecognizer::LiesBetween(start, CutAt(kerned, positions), end), kept);
    }
}

}  // namespace
}  // namespace Draveth::Testing
