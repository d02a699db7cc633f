#include "fragment/hypotheses/ComplexHypothesis.h"

#include "fragment/hypotheses/normal/NormalHypothesis.h"

#include <algorithm>

namespace Draveth {

CComplexHypothesis::CComplexHypothesis(HypothesisKind kind, const CRecognitionState& state, CParts parts,
                                       CRecognitionFlags flags)
    : CFragmentHypothesis(kind, state, parts), CTextRecognizer(state, flags) {}

CComplexHypothesis::~CComplexHypothesis() = default;

bool CComplexHypothesis::HasResult() const {
    return std::ranges::any_of(subReadings, &CNormalHypothesis::HasResult);
}

void CComplexHypothesis::Finish() {
    for (const auto& reading : subReadings)
        reading->Finish();
}

void CComplexHypothesis::MoveNormalReadings(std::unique_ptr<CFragmentHypothesis> hypothesis,
                                            CNormalHypotheses& readings) {
    if (hypothesis->IsNormal())
        readings.push_back(std::unique_ptr<CNormalHypothesis>(static_cast<CNormalHypothesis*>(hypothesis.release())));
    else
        std::ranges::move(static_cast<CComplexHypothesis&>(*hypothesis).subReadings, std::back_inserter(readings));
}

void CComplexHypothesis::RecognizeParts() {
    for (const CQueuedInterval& part : parts) {
        const Cvx::CPtr<CLine> line = CreateSubHypothesis(part);
        if (!line || !RecognizeLine(line, part.flowEnd, part.startsLine, part.endsLine))
            break;
    }
    Flush();
    liveState = state;
    recognizedParts = CountCoveredParts();
    SummarizeSubReadings();
}

// A reading that leaves a part behind shows that no word runs on into it, so that part is not this fragment's.
bool CComplexHypothesis::TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) {
    const bool coversAllParts = hypothesis->RecognizedParts() == hypothesis->PartCount();
    MoveNormalReadings(std::move(hypothesis), subReadings);
    return coversAllParts;
}

int CComplexHypothesis::CountCoveredParts() const {
    if (subReadings.empty())
        return 0;
    const int lastLine = subReadings.back()->LiveState().position.lineNumber;
    const auto last =
        std::ranges::find_if(parts, [&](const auto& part) { return part.line->LineNumber() >= lastLine; });
    CVX_ASSERT(last != parts.end() && last->line->LineNumber() == lastLine);
    return static_cast<int>(last - parts.begin()) + 1;
}

// A finished reading makes the whole doubtful once nothing of the line of the last fragment it made, read or not,
// waits to be read: no later word of that line can settle what it left open.
void CComplexHypothesis::SummarizeSubReadings() {
    CSummaryBuilder builder;
    bool hasFinishedReading = false;
    for (const auto& reading : subReadings) {
        builder.Add(reading->Summary());
        isFinished |= reading->IsFinished();
        hasFinishedReading |= reading->IsFinished() && reading->LastFragmentMade().Line().PendingPieces() == 0;
    }
    summary = builder.Build();
    if (hasFinishedReading)
        summary.contextFlags.Set(ContextFlag::Doubtful);
}

}  // namespace Draveth
