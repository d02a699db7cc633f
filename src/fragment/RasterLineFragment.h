#pragma once

#include "fragment/LineFragment.h"

namespace Draveth {

/// A fragment that is read from the line's image. It chooses the splitter that suits the print and the reading mode.
class CRasterLineFragment : public CLineFragment {
public:
    CRasterLineFragment(const CRecognitionState& state, const CQueuedInterval& entry, FragmentFlags flags,
                        const CLineFragment* earlier);

    /// The gaps of the line at which the interval starts and ends; out of order when it spans none.
    int FirstGap() const { return firstGap; }
    int LastGap() const { return lastGap; }

protected:
    std::unique_ptr<CImageSplitter> CreateFirstVertex() override;
    void BuildGraph() override;

private:
    const int firstGap;
    const int lastGap;
};

/// A leader: known to be one character, or nothing, and so not split.
class CTrivialFragment : public CRasterLineFragment {
public:
    CTrivialFragment(const CRecognitionState& state, const CQueuedInterval& entry)
        : CRasterLineFragment(state, entry, {}, nullptr) {}

protected:
    void BuildGraph() override;
};

/// The fragment for a word interval, not yet recognised, as the interval's line makes it.
std::unique_ptr<CLineFragment> CreateFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                              FragmentFlags flags, const CLineFragment* earlier = nullptr);

}  // namespace Draveth
