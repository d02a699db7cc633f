// A reading made of readings of redrawn parts, with the standard patterns and dictionaries.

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

/// Reads each part again from its own image.
class CRedrawnReading final : public CComplexHypothesis {
public:
    CRedrawnReading(const CRecognitionState& state, CParts parts)
        : CComplexHypothesis(HypothesisKind::MultiFragment, state, parts, RecognitionFlag::FullSearch) {}

private:
    Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) override {
        return MakePreparedLine<CMultiFragmentLine>(part, part.image, part.offset, 0, nullptr);
    }
};

// A word that runs on into the next interval may still be settled by what follows it there.
TEST(ComplexReading, AWeakWordMakesItDoubtfulUnlessTheWordRunsOn) {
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
    for (const bool runsOn : {false, true}) {
        SCOPED_TRACE(runsOn);
        CLineSource source = LineSourceOf(rendered);
        source.description.flags.Set(LineFlag::WordContinues, runsOn);
        const CQueuedInterval parts[] = {{CreateLine(source), 0}};
        ASSERT_EQ(parts[0].Interval().wordContinues, runsOn);
        CRedrawnReading reading(CRecognitionState(), parts);
        reading.Recognize(nullptr);
        // Too short and too strange to have its slant settled, the word is left to be read again later.
        ASSERT_EQ(reading.SubReadings().size(), 1u);
        ASSERT_TRUE(reading.SubReadings()[0]->IsWeak());
        EXPECT_FALSE(reading.SubReadings()[0]->Has(ContextFlag::Doubtful));
        EXPECT_EQ(reading.Has(ContextFlag::Doubtful), !runsOn);
    }
    services.EndRequest();
    services.Reset();
    IFragmentServices::SetCurrent(previous);
}

}  // namespace
}  // namespace Draveth::Testing
