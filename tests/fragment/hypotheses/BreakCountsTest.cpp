#include "fragment/hypotheses/normal/WordSummary.h"

#include <gtest/gtest.h>

#include "context/analysis/ContextVariant.h"
#include "context/search/ContextStack.h"
#include "grapheme/translation/GridMap.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

// A stem shape counts a break when a plain stroke and then a stop follow it. The stroke is one of the plain ones
// alone: "i", which the narrow set holds among its accented forms, is not one, so "fi." counts none.
TEST(BreakCounts, AStemCountsABreakBeforeAPlainStrokeAndAStop) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    const struct {
        const char* text;
        int breaks;
    } cases[] = {{"fi.", 0}, {"fl.", 1}, {"fI.", 1}, {"fl", 0}, {"al.", 0}};
    for (const auto& c : cases) {
        const CHandBuiltWord word(analizer, c.text);
        CContextStack::Reset();
        const CContextVariant variant(word.FirstChoicePath(), map);
        CBreakCounts counts;
        counts.Add(variant, false);
        EXPECT_EQ(counts.breaks, c.breaks) << c.text;
    }
}

}  // namespace
}  // namespace Draveth::Testing
