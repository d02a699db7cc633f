#pragma once

#include "fragment/hypotheses/FragmentHypothesis.h"
#include "fragment/hypotheses/RecognitionFlags.h"

namespace Draveth {

/// Reads lines word interval by word interval, and carries the recognition state from each to the next. The last
/// interval of a line waits in a queue for the first of the next, so that a word broken over the two is read as one.
class CTextRecognizer {
public:
    /// What is still queued is let go unread.
    virtual ~CTextRecognizer();
    // The lines count the entries that wait for them, so a queue is never copied.
    CTextRecognizer(const CTextRecognizer&) = delete;
    CTextRecognizer& operator=(const CTextRecognizer&) = delete;

    CRecognitionFlags Flags() const { return flags; }
    /// Flushes first, if the flags change.
    void SetFlags(CRecognitionFlags newFlags);
    /// Queues the line; `first` and `last` say whether it starts and ends a printed line. With `flowEnd` no word goes
    /// on into the next one, so the queue is read at once. False when a reading was refused.
    virtual bool RecognizeLine(const Cvx::CPtr<CLine>& line, bool flowEnd, bool first, bool last);
    /// Reads all that is queued.
    virtual void Flush();

protected:
    CRecognitionState state;

    explicit CTextRecognizer(CRecognitionFlags flags) : flags(flags) {}
    CTextRecognizer(const CRecognitionState& state, CRecognitionFlags flags) : state(state), flags(flags) {}

    /// Receives each chosen reading. Answering false drops what is still queued.
    virtual bool TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) = 0;
    /// What an earlier reading found out about the text that is being read, or null.
    virtual const CLeftContext* GetLineContext() const = 0;

private:
    CRecognitionFlags flags;
    Cvx::CFastArray<CQueuedInterval, 3> queue;

    bool MustFlushBeforeQueue(const CLine& line, bool startsLine) const;
    /// Takes the first `count` entries out of the queue; their lines no longer wait for them.
    void Dequeue(int count);
    bool RecognizeQueuedLines();
    bool DrainQueue();
};

}  // namespace Draveth
