#pragma once

#include "classify/character/OmnifontCharRecognizer.h"
#include "fragment/AnalyserView.h"
#include "line/LineType.h"

namespace Draveth {

/// How a piece and the parts cut from it are to be recognised.
struct CPartRecognition {
    CCharOptions options{};
    Cvx::rational slant{};
    CCutContext cutContext{};
    CLineTypeFlags lineType{};
    CPassGraphemes graphemes{};
    int patternSetIndex = 0;
    CCharPatternSets patterns{};
    CCache* userPatterns = nullptr;

    bool TouchesInkCut() const { return cutContext.HasAny({CutContext::LeftCrossesInk, CutContext::RightCrossesInk}); }
};

/// The classifiers, set up for one image.
class CPartRecognizer : public COmnifontCharRecognizer {
public:
    CPartRecognizer(const CPartRecognition& settings, const CRLEImage& comparisonImage, const CMetricImage& image,
                    CRecVariantList& list, CRecVariant& best)
        : COmnifontCharRecognizer(comparisonImage, image, settings.slant, list, settings.options, settings.cutContext,
                                  settings.lineType, best, *settings.graphemes.allowed, settings.patternSetIndex,
                                  settings.userPatterns) {
        // The structural patterns go along always: only the options that ask for structural checks bring them in.
        patterns = settings.patterns;
    }
};

}  // namespace Draveth
