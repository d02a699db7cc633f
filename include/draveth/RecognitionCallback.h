#pragma once

#include "platform/region/Region.h"

#include <string_view>

namespace Draveth {

enum class RecognitionStage {
    First = 0,  ///< Every line, in page order.
    Second = 1  ///< Some lines again, with what the page has taught the engine.
};

/// Follows the reading of a page, and may stop it.
class IRecognitionCallback {
public:
    /// Asked once for each page. If true, the page is read as if there were no callback.
    virtual bool IsDisabled() const = 0;
    /// Reports a line, whose text may not have been written yet. `blockIndex` counts in the array given to
    /// RecognizePage. Answer false to stop; the text read so far is kept.
    virtual bool OnLineRecognized(RecognitionStage stage, int percentDone, int blockIndex, const IRegion& line) = 0;
    /// Advice for the user on how to get a better result, in UTF-8.
    virtual void OnTip(std::string_view text) = 0;

protected:
    ~IRecognitionCallback() = default;
};

}  // namespace Draveth
