#pragma once

#include <memory>
#include <span>

#include "classify/character/OmnifontCharRecognizer.h"
#include "fragment/AnalyserView.h"
#include "image/rle/RleImage.h"
#include "line/LineType.h"

namespace Draveth {

class CGraphicBounds;
class CImageRecognizer;
class CImageWithThresholds;
class CLine;
class CLineFragment;
class CRasterImageSplitter;
struct CTrainingResult;

/// What reading a fragment needs of the session, all for the parameter set that is current.
class IFragmentServices {
public:
    static IFragmentServices& Current() {
        CVX_ASSERT(current != nullptr);
        return *current;
    }
    /// Returns the previous one.
    static IFragmentServices* SetCurrent(IFragmentServices* services) { return std::exchange(current, services); }

    virtual const IAnalyserView& Analyser() = 0;
    /// The context analyser of the current parameter set as the parameter pool holds it, with its language flags.
    virtual const IAnalyserView& ParamsContext() = 0;
    /// The standard patterns for this kind of print, loaded on first use.
    virtual CCharPatternSets GetPatternSets(CLineTypeFlags lineType) = 0;
    /// The user patterns for upright or for slanted text; null when the parameter set has none.
    virtual CCache* GetUserPatternCache(bool italic) = 0;
    /// Whether a drop capital belongs to the line; if so, its image in line coordinates and its readings.
    virtual bool FindDropCapital(const CLine& line, CMetricImage& image, CRecResult& result) = 0;
    /// Rids `band`, one of a line's binarisations, of all that the line's own image was rid of. `option` is the line
    /// filter's own option, which the line carries in its flags.
    virtual CRLEImage FilterLineImage(const CRLEImage& band, const CImageWithThresholds& /*images*/,
                                      CLineTypeFlags /*lineType*/, bool /*option*/) {
        return band;
    }
    /// The first splitter of a fragment that the user is to teach.
    virtual std::unique_ptr<CRasterImageSplitter> CreateTeachSplitter(const CGraphicBounds& bound, int baseline,
                                                                      CLineFragment& fragment) = 0;
    /// Whether the user is to be asked about the doubtful pieces of the current block.
    virtual bool IsTraining() const = 0;
    /// Shows the candidate pieces and waits for the user's answer. Only while `IsTraining`.
    virtual void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int preselected,
                               bool canGoBack) = 0;

protected:
    ~IFragmentServices() = default;

private:
    static inline IFragmentServices* current = nullptr;
};

}  // namespace Draveth
