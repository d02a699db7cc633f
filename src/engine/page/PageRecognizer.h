#pragma once

#include "engine/extraction/LineSink.h"
#include "engine/page/BlockLayoutOptimizer.h"
#include "engine/page/DropCapList.h"
#include "engine/text/MainTextRecognizer.h"
#include "engine/tips/RecognizerTipsGenerator.h"
#include "line/LineDescription.h"
#include "line/LineType.h"

namespace Draveth {

class CLine;
class CSessionState;

/// Drives the reading of one page: it has each block cut into lines, makes line objects of them, queues these in the
/// text recogniser and reports them to the client.
class CPageRecognizer final : private ILineSink {
public:
    /// The callback may be null.
    CPageRecognizer(CSessionState& session, std::vector<CPageBlock> blocks, IRecognitionCallback* callback);

    /// False if the callback stopped the first stage.
    bool RecognizePage();

    // For the text recognisers and the lines.
    CSessionState& Session() const { return session; }
    CBlockLayoutOptimizer& Layout() { return layout; }
    CRecognizerTipsGenerator& Tips() { return tips; }
    /// The drop capital that begins the line, if the page has found one there.
    bool QueryDropCap(const CLineDescription& line, CMetricImage& image, CRecResult& result) const {
        return dropCaps.Query(line, image, result);
    }
    /// Makes the parameters of the block at this position current.
    void SelectBlock(int position);
    /// The line must be one word interval. False if the callback wants the second stage to end.
    bool ReportSecondStageLine(const CLine& line);

private:
    CSessionState& session;
    IRecognitionCallback* const callback;
    CBlockLayoutOptimizer layout;
    CRecognizerTipsGenerator tips;
    CMainTextRecognizer mainRecognizer;
    CDropCapList dropCaps;

    int blockPos = -1;
    CLineTypeFlags blockLineFlags;
    /// How many lines of the page have been queued.
    int pageLine = 0;
    /// The number of the last line that had any words.
    int lastLineWithIntervals = -1;

    const CPageBlock& CurrentBlock() const { return layout.Blocks()[blockPos]; }
    bool RecognizeBlocks();
    void RecognizeBlock();
    void MarkUnreadBlocks() const;
    /// Tells the client's text of the current line that the line was not read.
    void MarkLineNotRead() const;
    void SetRecognitionFlags(const IRecognizerParams& params);

    void OnLineExtracted(const CExtractedLine& extracted) override;
    Cvx::CPtr<CLine> CreateLineObject(const CExtractedLine& extracted) const;
    CLineDescription DescribeLine(const CExtractedLine& extracted) const;
    CLineFlags FlagsOfLine(const CExtractedLine& extracted) const;
    bool ReportLineRegion(RecognitionStage stage, int position, const Cvx::CRect& rect) const;
};

}  // namespace Draveth
