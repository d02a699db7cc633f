#pragma once

#include "engine/text/SecondStageRecognizer.h"
#include "engine/text/TextWriter.h"
#include "fragment/hypotheses/TextRecognizer.h"

namespace Draveth {

class CPageRecognizer;

/// Reads the lines of a page in order and writes each into the client's text once the next has begun.
class CMainTextRecognizer final : public CTextRecognizer {
public:
    /// The page gives the text, the tips and the session.
    explicit CMainTextRecognizer(CPageRecognizer& page);
    ~CMainTextRecognizer() override;

    bool RecognizeLine(const Cvx::CPtr<CLine>& line, bool flowEnd, bool first, bool last) override;
    /// Reads and writes all that is queued.
    void Flush() override;
    void RunSecondStage();
    /// Of the work on the page, that of the second stage included.
    int PercentDone(int pageLineCount) const;

private:
    CPageRecognizer& page;
    int nextLineNumber = 1;
    /// The readings that begin in the line `nextLineNumber`.
    CNormalHypotheses lineHypotheses;
    CTextWriter writer;
    CSecondStageRecognizer secondStage;

    bool TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) override;
    const CLeftContext* GetLineContext() const override { return nullptr; }

    void ShowToTips(const CNormalHypothesis& reading);
    void EmitLine();
    bool SuitsSecondStage(const CNormalHypothesis& reading) const;
};

}  // namespace Draveth
