#include "engine/page/PageRecognizer.h"

#include "context/analysis/ContextAnalizer.h"
#include "engine/extraction/FloodingCheck.h"
#include "engine/page/BlockRecognizer.h"
#include "engine/page/LinesDump.h"
#include "engine/session/SessionState.h"
#include "line/LineFactory.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> LinesExtractionOnly{"Draveth\\Control", "LinesExtractionOnly", false};

/// Carries the callback's wish to stop out through the client's image read, up to the loop over the blocks.
/// It has no text to show; `what` cannot fail, so asking for one gives the empty string rather than an assertion.
class CTerminateSignal : public Cvx::CException {};

constexpr CRecognitionFlags ReducedSearch{RecognitionFlag::NoSecondStage,
                                          RecognitionFlag::NoAlternativeHypotheses,
                                          RecognitionFlag::FewSlants,
                                          RecognitionFlag::NoRepeatedItalic,
                                          RecognitionFlag::NoStructural,
                                          RecognitionFlag::NoOpenBound,
                                          RecognitionFlag::TrustConfidentPieces,
                                          RecognitionFlag::StrictAcceptance,
                                          RecognitionFlag::NoStrokeChange};

int DirectionIndex(const IRecognizerParams& params) {
    return params.GetLanguage()->GetFlags().Has(TextLanguageFlag::RightToLeft) ? 1 : 0;
}

CLineOptions CurrentLineOptions(const IRecognizerParams& params) {
    const CContextAnalizer& analyser = CContextAnalizer::Current();
    return {.graphemes = {&analyser.Alphabet(0).extendedGraphemes, &analyser.Alphabet(1).extendedGraphemes},
            .findLeaders = !analyser.HasFlag(AnalizerFlag::UserPatternsOnly),
            .textType = params.GetTextType()};
}

}  // namespace

CPageRecognizer::CPageRecognizer(CSessionState& session, std::vector<CPageBlock> blocks, IRecognitionCallback* callback)
    : session(session), callback(callback), layout(std::move(blocks)), tips(callback), mainRecognizer(*this) {}

bool CPageRecognizer::RecognizePage() {
    if (LinesExtractionOnly) {
        ExtractLinesOnly(layout);
        return true;
    }
    for (const CPageBlock& block : layout.Blocks()) {
        CheckLineRows(block);
        CheckBlockIsReadable(block);
    }
    tips.CheckPage(layout.Blocks(), session.Pool());

    const bool isComplete = RecognizeBlocks();
    mainRecognizer.Flush();
    if (isComplete)
        mainRecognizer.RunSecondStage();
    else
        MarkUnreadBlocks();
    return isComplete;
}

void CPageRecognizer::SelectBlock(int position) {
    session.SelectBlockParams(*layout.Blocks()[position].client);
}

bool CPageRecognizer::ReportSecondStageLine(const CLine& line) {
    if (callback == nullptr)
        return true;
    CVX_ASSERT(line.IntervalCount() == 1);
    const CLineDescription& description = line.Description();
    const auto onPage = [&](int value) { return ScaleByPowerOfTwo(value, -description.scaleExponent); };
    const auto [x, y] = description.origin;
    return ReportLineRegion(RecognitionStage::Second, description.blockPosition,
                            {onPage(x + line.Interval(0).left), onPage(y), onPage(x + line.Interval(0).right),
                             onPage(y + line.Image().Height())});
}

/// After a stop, `blockPos` stays at the block in which it came.
bool CPageRecognizer::RecognizeBlocks() {
    try {
        for (blockPos = 0; blockPos < std::ssize(layout.Blocks()); blockPos++)
            RecognizeBlock();
        return true;
    } catch (const CTerminateSignal&) {
        return false;
    }
}

void CPageRecognizer::RecognizeBlock() {
    const CPageBlock& block = CurrentBlock();
    // A block's last line waits in the recogniser until a later line's words arrive, and new flags finish it only
    // when they differ. Left waiting when the next block reads other languages, it would be agreed and corrected under
    // that block's: a Hebrew line that ends a block before a Latin one would have its spaces measured by the letters
    // of the other direction.
    if (blockPos > 0 && layout.Blocks()[blockPos - 1].contextId != block.contextId)
        mainRecognizer.Flush();
    // The drop capitals' need of current parameters outweighs the page's order of steps: the block's own
    // parameters become current before its drop capitals are sought, for a capital is judged by the
    // letters of the parameters that are current. Sought first, the capital of a page's first block would be judged
    // with none current, as a request begins with none, and the page would stop on the check that some are; and
    // after a Hebrew block a Latin capital would be judged by the Hebrew letters, which have no "T", so that a "T"
    // weighing 40 to 42 would be refused as no letter and left in the block to be read as ink of its lines.
    SetRecognitionFlags(*block.params);
    SelectBlock(blockPos);

    const CGridMap& letters = CContextAnalizer::Current().GetLetterMap(DirectionIndex(*block.params));
    const CBlockRecognizer preparation(block, *dropCaps.FindDropCaps(block, letters));
    blockLineFlags = preparation.LineFlags();
    preparation.ExtractLines(*this);
}

void CPageRecognizer::MarkUnreadBlocks() const {
    CurrentBlock().client->SetFlags({}, BlockFlag::PartlyRecognized);
    for (const CPageBlock& block : layout.Blocks().subspan(blockPos + 1))
        block.client->SetFlags({}, BlockFlag::NotRecognized);
}

void CPageRecognizer::MarkLineNotRead() const {
    const CPageBlock& block = CurrentBlock();
    const Cvx::CPtr<ILineText> mark = block.client->GetText().AddLineText(pageLine - block.firstLine, nullptr);
    mark->SetFlags({}, TextWordFlag::LineNotRead);
    mark->EndWord();
}

void CPageRecognizer::SetRecognitionFlags(const IRecognizerParams& params) {
    const Cvx::CFlags<ParamsFlag> wanted = params.GetFlags();
    CRecognitionFlags flags = mainRecognizer.Flags();
    flags.Set(ReducedSearch, wanted.HasAny({ParamsFlag::Fast, ParamsFlag::Fastest}));
    flags.Set(RecognitionFlag::Hasty, wanted.Has(ParamsFlag::Fastest));
    flags.Set(RecognitionFlag::NoSlantSearch, wanted.HasAny({ParamsFlag::NoItalics, ParamsFlag::PlainText}));
    mainRecognizer.SetFlags(flags);
}

void CPageRecognizer::OnLineExtracted(const CExtractedLine& extracted) {
    const Cvx::CPtr<CLine> line = CreateLineObject(extracted);
    if (line->IntervalCount() > 0)
        lastLineWithIntervals = line->LineNumber();
    const bool flowEnd = !layout.LineRecords()[pageLine].linked;
    CVX_ASSERT(mainRecognizer.RecognizeLine(line, flowEnd, true, true));
    // A band of more than MaxBandRunWords is handed on empty; the mark tells the client that a line was left unread
    // there, where an empty line alone passed for a line without text (the line extraction gives the input).
    if (extracted.isOverfull)
        MarkLineNotRead();

    const Cvx::CRect rect{extracted.record.left, 0, extracted.record.right, extracted.image.Height()};
    if (!ReportLineRegion(RecognitionStage::First, blockPos, rect.Shifted(extracted.origin.x, extracted.origin.y)))
        throw CTerminateSignal();
    pageLine++;
}

Cvx::CPtr<CLine> CPageRecognizer::CreateLineObject(const CExtractedLine& extracted) const {
    CVX_ASSERT(pageLine < CurrentBlock().firstLine + CurrentBlock().LineCount());
    CLineSource source{.description = DescribeLine(extracted),
                       .type = blockLineFlags,
                       .directionIndex = DirectionIndex(*CurrentBlock().params),
                       .binarizations = extracted.binarizations,
                       .options = CurrentLineOptions(*CurrentBlock().params)};
    source.image = extracted.image.ScaleByPowerOfTwo(source.description.scaleExponent);
    if (source.directionIndex == 1)
        source.image.MirrorHorizontally();
    FloodingCheck(source);
    return CreateLine(std::move(source));
}

CLineDescription CPageRecognizer::DescribeLine(const CExtractedLine& extracted) const {
    const IRecognizerBlockImage& image = CurrentBlock().client->GetImage();
    const CLineRecord& record = extracted.record;
    const int exponent = layout.LineRecords()[pageLine].scale;
    const auto scaled = [=](int value) { return ScaleByPowerOfTwo(value, exponent); };
    const Cvx::rational scale = exponent >= 0 ? Cvx::rational(1 << exponent) : Cvx::rational(1, 1 << -exponent);
    const CImageSkew skew = image.GetSkew();
    return {.lineNumber = pageLine + 1,
            .previousLineNumber = lastLineWithIntervals,
            .blockPosition = blockPos,
            .origin = {scaled(extracted.origin.x), scaled(extracted.origin.y)},
            .baseLine = scaled(record.baseLine - record.upperBound),
            .height = scaled(record.baseLine - record.upperLine),
            .topRow = scaled(extracted.topRow),
            .bottomRow = scaled(extracted.bottomRow),
            // A line shrunk far enough (by 256, from a stripe 12,000 rows tall on a page of 240 dpi) would keep
            // less than a pixel an inch, truncated to none, and every measure taken in inches divides by it.
            .resolution = std::max(1, (scale * image.GetResolution()).Trunc()),
            .scale = scale,
            .flags = FlagsOfLine(extracted),
            .scaleExponent = exponent,
            .pageSkew = {skew.numerator, skew.denominator}};
}

CLineFlags CPageRecognizer::FlagsOfLine(const CExtractedLine& extracted) const {
    const CPageBlock& block = CurrentBlock();
    const Cvx::CFlags<ParamsFlag> params = block.params->GetFlags();
    const bool isTypeset = block.params->GetTextType() == TextType::Typeset;
    const int lineInBlock = pageLine - block.firstLine;

    CLineFlags flags = LineFlag::WholeLine;
    flags.Set(LineFlag::SingleWord, params.Has(ParamsFlag::OneWordPerLine));
    flags.Set(LineFlag::MayBeMatrixPrint, isTypeset && params.Has(ParamsFlag::DetectMatrix));
    flags.Set(LineFlag::MayBeOcrA, isTypeset && params.Has(ParamsFlag::DetectOcrA));
    flags.Set(LineFlag::OnSolidBlack, extracted.isOnSolidBlack);
    flags.Set(LineFlag::FirstInBlock, lineInBlock == 0);
    flags.Set(LineFlag::LastInBlock, lineInBlock == block.LineCount() - 1);
    flags.Set(LineFlag::Photographed, block.client->GetImage().GetFlags().Has(BlockImageFlag::Photographed));
    return flags;
}

/// Gives the callback's answer, or true without one.
bool CPageRecognizer::ReportLineRegion(RecognitionStage stage, int position, const Cvx::CRect& rect) const {
    if (callback == nullptr)
        return true;
    const int percent = mainRecognizer.PercentDone(static_cast<int>(layout.LineRecords().size()));
    return callback->OnLineRecognized(stage, percent, layout.Blocks()[position].clientIndex, *CreateRegion(rect));
}

}  // namespace Draveth
