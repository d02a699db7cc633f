// What a plain reading's word summary keeps of its words' doubts, with the standard patterns and dictionaries.

#include <gtest/gtest.h>

#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "support/EnglishReading.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

// The careful cuts alone do not make a doubtful word ask for a bolder reading on a line that is not bold, and without
// a pitch mark of the reading's own the text counts as proportional.
TEST(WordSummary, KeepsTheBoldDoubtOffAPlainLineAndCountsTheTextProportional) {
    const CEnglishReading english;

    const CRenderedLine rendered = RenderLine("xqzwv", {.size = 42});
    for (const FragmentFlags mode : {FragmentFlags{}, FragmentFlags{FragmentFlag::Careful}}) {
        SCOPED_TRACE(testing::Message() << "careful " << mode.Has(FragmentFlag::Careful));
        const CQueuedInterval parts[] = {{CreateLine(LineSourceOf(rendered)), 0}};
        CNormalHypothesis reading(mode, CRecognitionState(), parts, nullptr);
        reading.Recognize(nullptr);
        ASSERT_TRUE(reading.Has(ContextFlag::Doubtful));
        EXPECT_FALSE(reading.Has(ContextFlag::DoubtfulBold));
        EXPECT_TRUE(reading.Has(DefectFlag::ProportionalText));
        EXPECT_FALSE(reading.Has(DefectFlag::MonospaceText));
    }
}

}  // namespace
}  // namespace Draveth::Testing
