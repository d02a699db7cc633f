/*
 * Gathers the readings of one page line and writes them when a reading of a later line arrives or
 * a flush comes. TakeHypothesis fills lineHypotheses and EmitLine empties it for the line
 * nextLineNumber, so the text goes out in line order. Suitable readings then pass to the second
 * stage, which shares the writer and the recognition state and runs after a flush.
 */
#include "engine/text/MainTextRecognizer.h"

#include "engine/page/PageRecognizer.h"
#include "engine/text/AcceptedReadings.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "platform/corvix/Settings.h"

#include <cmath>

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> DisableSecondStage{"Draveth\\Control", "DisableSecondStage", false};

constexpr CRecognitionFlags FullSearch{RecognitionFlag::AlternativesAllowed, RecognitionFlag::MirrorAllowed,
                                       RecognitionFlag::FullSearch};

}  // namespace

CMainTextRecognizer::CMainTextRecognizer(CPageRecognizer& page)
    : CTextRecognizer(FullSearch), page(page), writer(page.Layout()), secondStage(page, writer, state) {}

CMainTextRecognizer::~CMainTextRecognizer() = default;

bool CMainTextRecognizer::RecognizeLine(const Cvx::CPtr<CLine>& line, bool flowEnd, bool first, bool last) {
    page.Tips().CheckLine(line->Description());
    return CTextRecognizer::RecognizeLine(line, flowEnd, first, last);
}

void CMainTextRecognizer::Flush() {
    // The base goes first: any reading it still delivers through TakeHypothesis must be gathered
    // before the last line is written.
    CTextRecognizer::Flush();
    if (!lineHypotheses.empty())
        EmitLine();
}

void CMainTextRecognizer::RunSecondStage() {
    // Lines reach the second stage only through EmitLine, so without this flush the last one would
    // be missed.
    Flush();
    secondStage.Run();
}

// The words of the lines still to come are estimated from those read so far.
int CMainTextRecognizer::PercentDone(int pageLineCount) const {
    const double lines = std::min(nextLineNumber, pageLineCount);
    const double words = state.recognizedParts;
    const double repeated = secondStage.DoneLines();
    const double allWork = lines * (repeated + secondStage.RemainingLines()) + pageLineCount * words;
    return static_cast<int>(std::lround(100 * lines * (words + repeated) / std::max(allWork, 1.0)));
}

bool CMainTextRecognizer::TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) {
    for (auto& reading : SplitIntoReadings(std::move(hypothesis))) {
        MarkLetters(*reading);
        ShowToTips(*reading);
        while (nextLineNumber < reading->LiveState().statisticsLine)
            EmitLine();
        lineHypotheses.push_back(std::move(reading));
    }
    return true;
}

void CMainTextRecognizer::ShowToTips(const CNormalHypothesis& reading) {
    Cvx::CFastArray<const CLineFragment*, 3> fragments;
    for (const auto& fragment : reading.Fragments())
        fragments.push_back(fragment.get());
    Cvx::CFastArray<const CContextVariant*, 8> words;
    for (const CContextFragment* word : reading.Words())
        words.push_back(&word->Best());
    page.Tips().CountRecognizedLine(reading.LiveState().qualitySum, reading.LiveState().qualityCount,
                                    {fragments.begin(), fragments.end()}, {words.begin(), words.end()});
}

void CMainTextRecognizer::EmitLine() {
    // Where agreement runs is the context analysis's to say, and it has the main recogniser run it over the readings
    // of a line: so here, once for the whole line, before its first reading is spelt and written.
    AgreeLine(lineHypotheses, {}, state.monospaceCell);
    for (auto& reading : lineHypotheses) {
        CVX_ASSERT(reading->LiveState().statisticsLine == nextLineNumber);
        LearnWords(*reading);
        CWordCoords written = writer.WriteHypothesis(*reading);
        // Storing moves the reading away, so it comes after the writing. A reading that wrote
        // nothing has no text to replace later.
        if (!written.IsEmpty() && SuitsSecondStage(*reading))
            secondStage.StoreLine(std::move(reading), std::move(written), Flags());
    }
    lineHypotheses.clear();
    nextLineNumber++;
}

bool CMainTextRecognizer::SuitsSecondStage(const CNormalHypothesis& reading) const {
    // StoreLine may still refuse what passes here: leaders, readings of more than one part, and
    // lines beyond its limit.
    return reading.IsWorthRereading() && !DisableSecondStage && !Flags().Has(RecognitionFlag::NoSecondStage) &&
           reading.Fragments().front()->Line().Description().stretch == 1 && HasUserPatterns() &&
           !IFragmentServices::Current().IsTraining();
}

}  // namespace Draveth
