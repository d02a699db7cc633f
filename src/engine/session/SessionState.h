#pragma once

#include <draveth/RecognizerSession.h>

#include "engine/params/RecognizerParamsPool.h"
#include "engine/training/TrainingManager.h"
#include "fragment/FragmentServices.h"

namespace Draveth {

class CPageRecognizer;

/// The one session: its registered parameters, its training, and which parameters the current request is read with.
/// During a request the lower layers reach it as their `IFragmentServices`.
class CSessionState final : public IFragmentServices {
public:
    CRecognizerParamsPool& Pool() { return pool; }

    Cvx::CFlags<PageResultFlag> RecognizePage(std::span<const Cvx::CPtr<IRecognizerBlock>> blocks,
                                              IRecognitionCallback* callback, WindowHandle parent);
    std::vector<CCharacterReading> RecognizeCharacter(const CCharacterImageInfo& image, const void* pixels,
                                                      int baseLine, int letterHeight, int paramsId,
                                                      Cvx::CFlags<CharacterFlag> flags);
    /// Must follow each of the two, however it ended.
    void EndRequest();
    /// Releases all parameters, which saves their trained patterns, and ends training.
    void Reset();

    /// Makes the block's parameters current.
    void SelectBlockParams(const IRecognizerBlock& block) { SelectParams(block.GetParamsId(), block.GetKind()); }

    const IAnalyserView& Analyser() override;
    const IAnalyserView& ParamsContext() override;
    CCharPatternSets GetPatternSets(CLineTypeFlags lineType) override;
    CCache* GetUserPatternCache(bool italic) override;
    bool FindDropCapital(const CLine& line, CMetricImage& image, CRecResult& result) override;
    CRLEImage FilterLineImage(const CRLEImage& band, const CImageWithThresholds& images, CLineTypeFlags lineType,
                              bool option) override;
    std::unique_ptr<CRasterImageSplitter> CreateTeachSplitter(const CGraphicBounds& bound, int baseline,
                                                              CLineFragment& fragment) override;
    bool IsTraining() const override { return training.Mode() == TrainingMode::Training; }
    void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int preselected,
                       bool canGoBack) override;

private:
    static constexpr int NoParams = -1;

    CTrainingManager training;
    CRecognizerParamsPool pool{training};
    int currentParamsId = NoParams;
    WindowHandle parentWindow = nullptr;
    /// Null outside a page request.
    const CPageRecognizer* currentPage = nullptr;

    void BeginRequest();
    void SelectParams(int paramsId, BlockKind kind);
};

}  // namespace Draveth
