/*
 * Turns lines into queued word intervals and reads them from the front of the queue, passing one
 * recognition state from reading to reading. An interval is held back only while the next line
 * might continue its word. A reading may cover fewer intervals than were queued, and the rest stay
 * for the next round. Each queued entry is matched by a pending piece on its line, which is
 * released on leaving the queue.
 */
#include "fragment/hypotheses/TextRecognizer.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/hypotheses/FragmentRecognizer.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> DontPerformFragmentsRecognition{"Draveth\\Control", "DontPerformFragmentsRecognition",
                                                                  false};

/// A word goes on only in a line that agrees with its own in all of these.
constexpr CLineTypeFlags LikePrintTypes =
    SpecialPrintTypes.Without(LineType::Gothic) | RuledBlockTypes | LineType::Italic | LineType::NoWordSpacing;

}  // namespace

CTextRecognizer::~CTextRecognizer() {
    // Only releases the lines: reading here would call the pure virtual TakeHypothesis after the
    // derived part is gone.
    Dequeue(static_cast<int>(queue.size()));
}

void CTextRecognizer::SetFlags(CRecognitionFlags newFlags) {
    if (newFlags == flags)
        return;
    // Intervals already queued must be read under the flags they were queued with.
    Flush();
    flags = newFlags;
}

bool CTextRecognizer::RecognizeLine(const Cvx::CPtr<CLine>& line, bool flowEnd, bool first, bool last) {
    if (DontPerformFragmentsRecognition)
        return true;
    for (int i = 0; i < line->IntervalCount(); i++) {
        const bool startsLine = first && i == 0;
        // With intervals A, B and C in a line, A is read before B is queued and B before C, so
        // only C is left waiting.
        while (MustFlushBeforeQueue(*line, startsLine))
            if (!RecognizeQueuedLines())
                return false;

        const bool isLast = i == line->IntervalCount() - 1;
        CQueuedInterval& entry = queue.emplace_back(line, i);
        line->AddPendingPiece();
        entry.flowEnd = flowEnd && isLast;
        entry.startsLine = startsLine;
        entry.endsLine = last && isLast;
    }
    return !flowEnd || DrainQueue();
}

void CTextRecognizer::Flush() {
    DrainQueue();
}

bool CTextRecognizer::MustFlushBeforeQueue(const CLine& line, bool startsLine) const {
    if (queue.empty())
        return false;
    const CQueuedInterval& waiting = queue.back();
    const bool mayRunOn = startsLine && waiting.endsLine && !waiting.flowEnd &&
                          waiting.line->LineNumber() == line.Description().previousLineNumber &&
                          !(waiting.line->Type() ^ line.Type()).HasAny(LikePrintTypes);
    // Only a dictionary can tell that two halves make one word.
    return !mayRunOn || queue.size() >= CFragmentRecognizer::MaxParts ||
           !CContextAnalizer::Current().HasDictionaryProcessor(line.DirectionIndex());
}

bool CTextRecognizer::RecognizeQueuedLines() {
    CFragmentRecognizer recognizer(state, {queue.begin(), queue.end()}, flags, GetLineContext());
    std::unique_ptr<CFragmentHypothesis> best = recognizer.Run();
    state = best->LiveState();
    state.extraPasses += recognizer.PassCount() - 1;
    // Intervals beyond the covered ones move to the front; the callers' loops advance only if at
    // least one is covered. The count must be read before the hypothesis is moved away.
    Dequeue(best->RecognizedParts());

    const bool isTaken = TakeHypothesis(std::move(best));
    if (!isTaken)
        Dequeue(static_cast<int>(queue.size()));
    return isTaken;
}

void CTextRecognizer::Dequeue(int count) {
    CVX_ASSERT(count >= 0 && count <= std::ssize(queue));
    for (int i = 0; i < count; i++)
        queue[i].line->RemovePendingPiece();
    queue.erase(queue.begin(), queue.begin() + count);
}

bool CTextRecognizer::DrainQueue() {
    while (!queue.empty())
        if (!RecognizeQueuedLines())
            return false;
    return true;
}

}  // namespace Draveth
