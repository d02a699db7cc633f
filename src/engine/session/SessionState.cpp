#include "engine/session/SessionState.h"

#include "context/analysis/ContextAnalizer.h"
#include "engine/extraction/LineImageFilter.h"
#include "engine/page/PageRecognizer.h"
#include "engine/page/TextStyle.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "fragment/accents/CharRecognizer.h"
#include "fragment/splitters/TeachImageSplitter.h"
#include "image/binarize/ImageWithThresholds.h"
#include "line/Line.h"

namespace Draveth {
namespace {

// The user patterns are not asked for here: in training that opens their file for writing, which is for the blocks
// that the page reaches.
std::vector<CPageBlock> LookUpParams(std::span<const Cvx::CPtr<IRecognizerBlock>> blocks,
                                     const CRecognizerParamsPool& pool) {
    std::vector<CPageBlock> result;
    for (const Cvx::CPtr<IRecognizerBlock>& block : blocks) {
        const int paramsId = block->GetParamsId();
        // The page never visits a block without lines, so its id is not the page's to refuse; unknown, it joins no
        // other block's lines.
        const CParamsEntry* entry =
            block->GetLines().GetCount() == 0 ? pool.FindParamsEntry(paramsId) : &pool.GetParamsEntry(paramsId);
        result.push_back({.client = block,
                          .clientIndex = static_cast<int>(result.size()),
                          .params = entry ? entry->params : nullptr,
                          .contextId = entry ? entry->contextId : -1});
    }
    return result;
}

}  // namespace

Cvx::CFlags<PageResultFlag> CSessionState::RecognizePage(std::span<const Cvx::CPtr<IRecognizerBlock>> blocks,
                                                         IRecognitionCallback* callback, WindowHandle parent) {
    if (callback != nullptr && callback->IsDisabled())
        callback = nullptr;
    parentWindow = parent;
    BeginRequest();

    CPageRecognizer page(*this, LookUpParams(blocks, pool), callback);
    currentPage = &page;
    Cvx::CFlags<PageResultFlag> result;
    result.Set(PageResultFlag::Stopped, !page.RecognizePage());
    result.Set(PageResultFlag::TrainingStopped, training.Mode() == TrainingMode::Stopped);
    return result;
}

std::vector<CCharacterReading> CSessionState::RecognizeCharacter(const CCharacterImageInfo& image, const void* pixels,
                                                                 int baseLine, int letterHeight, int paramsId,
                                                                 Cvx::CFlags<CharacterFlag> flags) {
    BeginRequest();
    const IRecognizerParams& params = *pool.GetParamsEntry(paramsId).params;
    const BlockKind givenKind = params.GetLanguage()->GetBlockKind();
    const BlockKind kind = givenKind == BlockKind{} ? BlockKind::Text : givenKind;
    SelectParams(paramsId, kind);
    // The recogniser reads the character with the line flags of the set's text type for this kind, as a page line
    // of the block would have them. The parameter sets and that table of flags belong to the engine, above the
    // recogniser, which sees neither: the session turns the kind into the flags and hands them on.
    return CCharRecognizer(image, pixels, baseLine, letterHeight, flags, TextStyleToFlags(params.GetTextType(), kind))
        .Recognize();
}

void CSessionState::EndRequest() {
    IFragmentServices::SetCurrent(nullptr);
    CContextAnalizer::SetCurrent(nullptr);
    currentPage = nullptr;
}

void CSessionState::Reset() {
    pool.ReleaseAll();
    training.SetMode(TrainingMode::Off);
}

const IAnalyserView& CSessionState::Analyser() {
    return CContextAnalizer::Current();
}

const IAnalyserView& CSessionState::ParamsContext() {
    return pool.GetContext(currentParamsId);
}

CCharPatternSets CSessionState::GetPatternSets(CLineTypeFlags lineType) {
    CRecognizerPatternsManager& patterns = StandardPatterns();
    return {&patterns.GetRasterPatterns(lineType), &patterns.GetOmnifontPatterns(lineType),
            &patterns.GetContourPatterns(lineType), &patterns.GetStructuralPatterns(lineType),
            &patterns.GetDiffItalicPatterns(lineType)};
}

CCache* CSessionState::GetUserPatternCache(bool italic) {
    return pool.GetUserPatternCache(currentParamsId, italic);
}

bool CSessionState::FindDropCapital(const CLine& line, CMetricImage& image, CRecResult& result) {
    return currentPage != nullptr && currentPage->QueryDropCap(line.Description(), image, result);
}

CRLEImage CSessionState::FilterLineImage(const CRLEImage& band, const CImageWithThresholds& images,
                                         CLineTypeFlags lineType, bool option) {
    // The option is the filter's one switch, its grey passes, set as the line's flags keep it rather than as the
    // extractor took it from its setting.
    return CLineImageFilter({&images.record, 1}, lineType, band.Width(), images.resolution, option)
        .Filter(band, images.topLimit, 0)
        .image;
}

std::unique_ptr<CRasterImageSplitter> CSessionState::CreateTeachSplitter(const CGraphicBounds& bound, int baseline,
                                                                         CLineFragment& fragment) {
    return CreateTeachImageSplitter(bound, baseline, fragment);
}

void CSessionState::TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int preselected,
                                  bool canGoBack) {
    training.TrainFragment(result, pieces, preselected, canGoBack);
}

void CSessionState::BeginRequest() {
    pool.ReleaseUnused();
    StandardPatterns().LoadPatterns(pool.CollectGraphemes(0));
    IFragmentServices::SetCurrent(this);
}

void CSessionState::SelectParams(int paramsId, BlockKind kind) {
    const IRecognizerParams& params = *pool.GetParamsEntry(paramsId).params;
    CContextAnalizer& analyser = pool.GetContext(paramsId);
    currentParamsId = paramsId;
    CContextAnalizer::SetCurrent(&analyser);
    analyser.SetRecognitionFlags(params, kind);
    StandardPatterns().SelectByBlockKind(kind);
    training.OnBlockParams(params, GetUserPatternCache(false) != nullptr, parentWindow);
}

}  // namespace Draveth
