#pragma once

#include "fragment/hypotheses/RecognitionFlags.h"
#include "platform/corvix/Object.h"

namespace Draveth {

class CLine;
class CPageRecognizer;

/// Reads the lines of a page in order and writes them into the client's text.
class CMainTextRecognizer {
public:
    /// The page gives the text, the tips and the session.
    explicit CMainTextRecognizer(CPageRecognizer& page);
    ~CMainTextRecognizer();

    CRecognitionFlags Flags() const;
    /// Flushes first, if the flags change.
    void SetFlags(CRecognitionFlags flags);
    /// Queues the line. With `flowEnd` no word goes on into the next one, so the queue is read at once.
    bool RecognizeLine(const Cvx::CPtr<CLine>& line, bool flowEnd, bool first, bool last);
    /// Reads and writes all that is queued.
    void Flush();
    void RunSecondStage();
    int PercentDone(int pageLineCount) const;
};

}  // namespace Draveth
