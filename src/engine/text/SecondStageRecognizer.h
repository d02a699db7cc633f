#pragma once

#include "engine/text/WordCoords.h"
#include "fragment/hypotheses/TextRecognizer.h"

namespace Draveth {

class CPageRecognizer;
class CTextWriter;

/// Keeps the weak words of a page, each as a line of its own. When the page is done it reads the earliest of them again
/// with all that the user patterns have learnt since, and replaces their text where that gives a better reading.
class CSecondStageRecognizer final : private CTextRecognizer {
public:
    CSecondStageRecognizer(CPageRecognizer& page, CTextWriter& writer, const CRecognitionState& mainState);
    ~CSecondStageRecognizer() override;

    /// Offers a reading that was written to `written` after a search with `flags`. True when it was kept.
    bool StoreLine(std::unique_ptr<CNormalHypothesis> reading, CWordCoords written, CRecognitionFlags flags);
    void Run();

    int DoneLines() const { return doneBefore + doneNow; }
    int RemainingLines() const;

private:
    struct CStoredLine {
        Cvx::CPtr<CLine> line;
        /// Without its graphs.
        std::unique_ptr<CNormalHypothesis> firstReading;
        /// What line agreement gave its last word.
        CLeftContext context;
        CWordCoords written;
        bool flowEnd;
        bool startsLine;
        bool endsLine;
        bool isGlued;
        CRecognitionFlags flags;
        /// Empty unless a better reading was found. That may cover the following lines too.
        CNormalHypotheses improved;

        bool RunsOnInto(const CStoredLine& next) const;
    };

    CPageRecognizer& page;
    CTextWriter& writer;
    const CRecognitionState& mainState;
    std::vector<CStoredLine> storedLines;
    /// The first line that has no second reading yet.
    size_t current = 0;
    int currentBlock = -1;
    int doneBefore = 0;
    int doneNow = 0;

    bool TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) override;
    const CLeftContext* GetLineContext() const override { return &storedLines[current].context; }

    bool RecognizeStoredLine(const CStoredLine& stored);
    void Improve(std::span<CStoredLine> covered, CNormalHypotheses readings);
    void ReplaceImprovedText();
};

}  // namespace Draveth
