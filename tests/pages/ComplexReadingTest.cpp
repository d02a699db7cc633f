// A reading made of readings of redrawn or reread parts, with the standard patterns and dictionaries.

#include <gtest/gtest.h>

#include "fragment/hypotheses/ComplexHypothesis.h"
#include "fragment/hypotheses/TextRecognizer.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "line/kinds/MultiFragmentLine.h"
#include "support/EnglishReading.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

/// Reads each part again, from its own image on a redrawn line, or from the part's own line.
class CRereading final : public CComplexHypothesis {
public:
    CRereading(const CRecognitionState& state, CParts parts, bool redraws)
        : CComplexHypothesis(HypothesisKind::MultiFragment, state, parts, RecognitionFlag::FullSearch),
          redraws(redraws) {}

private:
    const bool redraws;

    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override {
        if (!redraws)
            return part.line;
        return MakePreparedLine<CMultiFragmentLine>(part, part.image, part.offset, 0, nullptr);
    }
};

/// Holds the lines that it is given in its queue, unread.
class CWaitingQueue final : private CTextRecognizer {
public:
    CWaitingQueue() : CTextRecognizer(CRecognitionFlags{}) {}
    void Hold(const Cvx::CPtr<CLine>& line) { ASSERT_TRUE(RecognizeLine(line, false, true, true)); }

private:
    bool TakeHypothesis(std::unique_ptr<CFragmentHypothesis>) override { return true; }
    const CLeftContext* GetLineContext() const override { return nullptr; }
};

// A finished sub-reading makes the whole doubtful unless some piece of the line it was read on still waits in a queue
// to be read: a redrawn line is read through, while the part's own line may still wait in the queue it came from.
// The whole keeps the sub-reading's finished mark either way, and none of it hangs on whether the word runs on into
// the next interval.
TEST(ComplexReading, AFinishedReadingMakesItDoubtfulWhenNothingOfItsLineWaits) {
    const CEnglishReading english;

    const CRenderedLine rendered = RenderLine("gq", {.size = 42});
    struct Case {
        bool redraws, waits;
    };
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        for (const bool runsOn : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "redraws " << c.redraws << ", waits " << c.waits << ", runs on " << runsOn);
            CLineSource source = LineSourceOf(rendered);
            source.description.flags.Set(LineFlag::WordContinues, runsOn);
            const CQueuedInterval parts[] = {{CreateLine(source), 0}};
            ASSERT_EQ(parts[0].Interval().wordContinues, runsOn);
            CWaitingQueue queue;
            if (c.waits)
                queue.Hold(parts[0].line);
            CRereading reading(CRecognitionState(), parts, c.redraws);
            EXPECT_FALSE(reading.IsFinished());
            reading.Recognize(nullptr);
            // Too short and too strange to have its slant settled, the word is left to be read again later.
            ASSERT_EQ(reading.SubReadings().size(), 1u);
            const CNormalHypothesis& sub = *reading.SubReadings()[0];
            ASSERT_TRUE(sub.IsFinished());
            EXPECT_EQ(sub.LastFragmentMade().Line().PendingPieces(), c.waits && !c.redraws ? 1 : 0);
            EXPECT_FALSE(sub.Has(ContextFlag::Doubtful));
            EXPECT_EQ(reading.Has(ContextFlag::Doubtful), c.redraws || !c.waits);
            EXPECT_TRUE(reading.IsFinished());
            EXPECT_EQ(reading.RecognizedParts(), 1);
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
