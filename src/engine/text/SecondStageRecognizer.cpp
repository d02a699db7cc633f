#include "engine/text/SecondStageRecognizer.h"

#include "context/analysis/ContextAnalizer.h"
#include "engine/page/PageRecognizer.h"
#include "engine/session/SessionState.h"
#include "engine/text/AcceptedReadings.h"
#include "fragment/hypotheses/ComplexHypothesis.h"
#include "fragment/hypotheses/HypothesisComparison.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "line/kinds/ItalicLine.h"
#include "line/kinds/MultiFragmentLine.h"

namespace Draveth {
namespace {

constexpr size_t MaxStoredLines = 201;

/// The place before it was sheared, or its strokes were changed.
const CQueuedInterval& PlaceAsPrinted(const CQueuedInterval& entry) {
    const CQueuedInterval* place = &entry;
    if (const auto* italic = dynamic_cast<const CItalicLine*>(place->line.Ptr()))
        place = &italic->Place();
    while (place->line->Description().strokeMark != 0) {
        const auto* redrawn = dynamic_cast<const CMultiFragmentLine*>(place->line.Ptr());
        // A line over an interval taken as it is keeps no parent, yet carries its parent's stroke mark: the interval
        // of a thinned line cut again at its breaks has a mark and nothing under it to follow, so the walk ends there.
        if (!redrawn || !redrawn->Place().line)
            break;
        place = &redrawn->Place();
    }
    CVX_ASSERT(place->line->GetSlant() == 0);
    return *place;
}

}  // namespace

bool CSecondStageRecognizer::CStoredLine::RunsOnInto(const CStoredLine& next) const {
    return endsLine && !flowEnd && next.startsLine && next.line->LineNumber() == line->LineNumber() + 1;
}

CSecondStageRecognizer::CSecondStageRecognizer(CPageRecognizer& page, CTextWriter& writer,
                                               const CRecognitionState& mainState)
    : CTextRecognizer(mainState, RecognitionFlag::SecondStage), page(page), writer(writer), mainState(mainState) {}

CSecondStageRecognizer::~CSecondStageRecognizer() = default;

bool CSecondStageRecognizer::StoreLine(std::unique_ptr<CNormalHypothesis> reading, CWordCoords written,
                                       CRecognitionFlags flags) {
    const CQueuedInterval& entry = reading->Fragments().front()->Entry();
    if (storedLines.size() >= MaxStoredLines || reading->RecognizedParts() != 1 || entry.Interval().isLeader)
        return false;
    const CQueuedInterval& place = PlaceAsPrinted(entry);
    const Cvx::CPtr<CLine> line =
        Cvx::MakeObject<CMultiFragmentLine>(place, std::span<const int>(), place.DeriveBinarizations());
    if (!line->Prepare() || line->IntervalCount() == 0)
        return false;
    CVX_ASSERT(line->IntervalCount() == 1);
    CVX_ASSERT(written.FirstLine() == line->LineNumber());

    flags = flags.Without(RecognitionFlag::AlternativesAllowed) | RecognitionFlag::SecondStage;
    // A line won by reading it mirrored is not mirrored back. The mirror search takes only lines of the main pass and
    // holds to that by assertion, so with the stored flags alone a tightly set Latin word of a Hebrew line, kept as it
    // was read, mirrored, ended the whole page in an internal error when it was read again.
    if (line->DirectionIndex() != CContextAnalizer::Current().MainPass())
        flags.Clear(RecognitionFlag::MirrorAllowed);
    const CContextFragment& lastWord = *reading->Words().back();
    storedLines.push_back({line,
                           std::move(reading),
                           lastWord.context,
                           std::move(written),
                           entry.flowEnd,
                           entry.startsLine,
                           entry.endsLine,
                           lastWord.TestGlueFlags(),
                           flags,
                           {}});
    storedLines.back().firstReading->DropGraphs();
    return true;
}

// About every tenth word may be read twice.
int CSecondStageRecognizer::RemainingLines() const {
    const int allowance = mainState.recognizedParts / 10 + 5 - doneBefore;
    return std::max(0, std::min(static_cast<int>(storedLines.size()), allowance) - doneNow);
}

void CSecondStageRecognizer::Run() {
    if (storedLines.empty())
        return;
    page.Session().Pool().PrepareSecondStage();
    current = 0;
    currentBlock = -1;
    state = storedLines.front().firstReading->InitialState();
    for (int i = 0, count = RemainingLines(); i < count; i++) {
        if (i > 0 && !storedLines[i - 1].RunsOnInto(storedLines[i]))
            Flush();
        if (!RecognizeStoredLine(storedLines[i]))
            break;
    }
    Flush();
    ReplaceImprovedText();
    storedLines.clear();
    doneBefore += std::exchange(doneNow, 0);
}

/// False when the client wants no more.
bool CSecondStageRecognizer::RecognizeStoredLine(const CStoredLine& stored) {
    if (const int block = stored.line->Description().blockPosition; block != currentBlock) {
        currentBlock = block;
        page.SelectBlock(block);
    }
    SetFlags(stored.flags);
    state.words.emptyRun = 0;
    RecognizeLine(stored.line, stored.flowEnd, stored.startsLine, stored.endsLine);
    doneNow++;
    return page.ReportSecondStageLine(*stored.line);
}

bool CSecondStageRecognizer::TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) {
    const std::span<CStoredLine> covered = std::span(storedLines).subspan(current, hypothesis->RecognizedParts());
    // Two halves that have joined into a word are better in any case; a reading of nothing never is.
    const auto isBetter = [&] {
        const CStoredLine& stored = covered.front();
        return covered.size() > 1 || CompareHypotheses(*hypothesis, *stored.firstReading, &stored.context) > 0;
    };
    if (!covered.empty() && isBetter()) {
        // In their own order, whatever the direction: read again as one, two stored lines that run on are written
        // back first line first.
        CNormalHypotheses readings;
        CComplexHypothesis::MoveNormalReadings(std::move(hypothesis), readings);
        Improve(covered, std::move(readings));
    }

    current += covered.size();
    if (current < storedLines.size())
        state = storedLines[current].firstReading->InitialState();
    return true;
}

void CSecondStageRecognizer::Improve(std::span<CStoredLine> covered, CNormalHypotheses readings) {
    for (const auto& reading : readings)
        MarkLetters(*reading);
    // Context analysis, which says where agreement runs, has the second stage run it again over the lines it reads
    // anew, as the main recogniser does over each line.
    AgreeLine(readings, covered.back().context, state.monospaceCell);
    for (const auto& reading : readings)
        LearnWords(*reading);

    CStoredLine& first = covered.front();
    if (covered.size() == 1 && first.isGlued && !readings.back()->Words().empty())
        readings.back()->Words().back()->SetGlued(true);
    for (CStoredLine& later : covered.subspan(1))
        first.written.Merge(std::move(later.written));
    first.improved = std::move(readings);
}

void CSecondStageRecognizer::ReplaceImprovedText() {
    for (auto stored = storedLines.rbegin(); stored != storedLines.rend(); ++stored)
        if (!stored->improved.empty())
            writer.ReplaceHypothesisText(stored->improved, stored->written);
}

}  // namespace Draveth
