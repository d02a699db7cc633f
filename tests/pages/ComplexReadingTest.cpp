// A reading made of readings of redrawn or reread parts, with the standard patterns and dictionaries.

#include <gtest/gtest.h>

#include "client/objects/RecognizerParams.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "engine/session/SessionState.h"
#include "fragment/hypotheses/ComplexHypothesis.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "line/kinds/MultiFragmentLine.h"
#include "support/ClientFakes.h"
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

// A finished sub-reading makes the whole doubtful unless the line it was read on measured its own base rows; a
// redrawn line inherits them. The whole keeps the sub-reading's weak mark either way, and it does not hang on
// whether the word runs on into the next interval.
TEST(ComplexReading, AFinishedReadingMakesItDoubtfulOnALineWithoutItsOwnBaseRows) {
    const Cvx::CPtr<IRecognizerSession> session = CreateRecognizerSession();
    Client::CRecognizerParams::RegisterClasses();
    CSessionState services;
    IFragmentServices* const previous = IFragmentServices::SetCurrent(&services);
    Client::CRecognizerParams params;
    params.language->Add(Client::CTextLanguageItem::Standard(Client::FindReadableLanguage("English"), {}));
    CFakeBlock block;
    block.paramsId = services.Pool().AddParams(params);
    StandardPatterns().LoadPatterns(services.Pool().CollectGraphemes());
    services.SelectBlockParams(block);

    const CRenderedLine rendered = RenderLine("gq", {.size = 42});
    for (const bool redraws : {true, false}) {
        for (const bool runsOn : {false, true}) {
            SCOPED_TRACE(testing::Message() << "redraws " << redraws << ", runs on " << runsOn);
            CLineSource source = LineSourceOf(rendered);
            source.description.flags.Set(LineFlag::WordContinues, runsOn);
            const CQueuedInterval parts[] = {{CreateLine(source), 0}};
            ASSERT_EQ(parts[0].Interval().wordContinues, runsOn);
            ASSERT_TRUE(parts[0].line->IsBaseLineMeasured());
            CRereading reading(CRecognitionState(), parts, redraws);
            EXPECT_FALSE(reading.IsWeak());
            reading.Recognize(nullptr);
            // Too short and too strange to have its slant settled, the word is left to be read again later.
            ASSERT_EQ(reading.SubReadings().size(), 1u);
            const CNormalHypothesis& sub = *reading.SubReadings()[0];
            ASSERT_TRUE(sub.IsWeak());
            EXPECT_EQ(sub.LastFragmentMade().Line().IsBaseLineMeasured(), !redraws);
            EXPECT_FALSE(sub.Has(ContextFlag::Doubtful));
            EXPECT_EQ(reading.Has(ContextFlag::Doubtful), redraws);
            EXPECT_TRUE(reading.IsWeak());
            EXPECT_EQ(reading.RecognizedParts(), 1);
        }
    }
    services.EndRequest();
    services.Reset();
    IFragmentServices::SetCurrent(previous);
}

}  // namespace
}  // namespace Draveth::Testing
