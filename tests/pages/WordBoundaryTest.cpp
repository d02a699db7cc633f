// Where a plain reading's chosen words meet on its cuts, with the standard patterns and dictionaries.

#include <gtest/gtest.h>

#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "support/EnglishReading.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

// The cuts at the ends of each chosen word are word boundaries and those inside it are not, so the space correction
// can tell a gap inside a word from one between two.
TEST(WordBoundary, MarksTheCutsWhereTheChosenWordsMeet) {
    const CEnglishReading english;

    const CQueuedInterval parts[] = {{CreateLine(LineSourceOf(RenderLine("garden", {.size = 42}))), 0}};
    CNormalHypothesis reading({}, CRecognitionState(), parts, nullptr);
    reading.Recognize(nullptr);
    ASSERT_FALSE(reading.Words().empty());
    for (const CContextFragment* word : reading.Words()) {
        SCOPED_TRACE(testing::Message() << "word at " << word->startPosition << ".." << word->endPosition);
        EXPECT_EQ(reading.cuts[word->startPosition]->wordBoundary, 1);
        EXPECT_EQ(reading.cuts[word->endPosition]->wordBoundary, 1);
        for (int position = word->startPosition + 1; position < word->endPosition; position++)
            EXPECT_EQ(reading.cuts[position]->wordBoundary, 0) << "cut " << position;
    }
}

}  // namespace
}  // namespace Draveth::Testing
