#pragma once

#include "fragment/splitters/ImageSplitter.h"
#include "image/measure/GapFinder.h"

namespace Draveth {

/// What all splitters of a raster line share: cutting pieces out of the image, taking them over from an earlier
/// reading, and adding proposed cuts to the graph. Where the cuts lie is up to the subclasses.
class CRasterImageSplitter : public CImageSplitter {
public:
    CRasterImageSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment);

    /// A new splitter of the same class, not yet in the graph.
    virtual std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const = 0;

    bool HasEquivalentArc(const CGLDArc& arc, const CGLDVertex& target) const override;
    std::unique_ptr<CImageRecognizer> GetArcTo(const CImageSplitter& target, bool allowEmpty) override;
    std::unique_ptr<CImageRecognizer> CreateEmptyArc() override;
    std::unique_ptr<CImageRecognizer> MakeMergedArc(const CImageRecognizer& left,
                                                    const CImageRecognizer& right) override;

    // This splitter's cut, moved to the right.
    CGraphicBounds CutAtColumn(int x) const;
    CGraphicBounds CutAtGap(int gapIndex) const;
    CGraphicBounds CutAtEnd() const;

protected:
    static constexpr int NoGap = -1;

    bool AcceptArc(CGLDArc& arc) override;
    void PrepareCut() override;
    void ReuseArcs() override;
    void AddOpenBoundArcs() override;
    void JoinVertex(CImageSplitter& target, JoinReason reason) override;

    /// Adds the piece up to a proposed cut, unless the cut promises nothing new.
    void AddCut(const CGraphicBounds& cut, bool marked = false);
    CImageSplitter& FindOrCreateSuccessor(const CGraphicBounds& cut, bool marked = false);
    /// Adds the piece up to the cut, whatever it holds, and leaves it unrecognised.
    CImageRecognizer& AddArcToCut(const CGraphicBounds& cut);
    /// The fallback piece up to column x, or up to the fragment's end when that comes first.
    CImageRecognizer* AddFallbackArcTo(int x);

    const CGap& Gap(int gapIndex) const;
    /// The fragment's last gap.
    int LastGap() const;
    /// The smaller edge of the fragment's end bound: a straight cut further right may cross it.
    int EndColumn() const;
    /// The first gap between this splitter's and the fragment's end that satisfies the predicate, or `NoGap`.
    template <class Predicate>
    int FindGap(Predicate matches) const {
        for (int i = GapIndex() + 1, last = LastGap(); i <= last; ++i)
            if (matches(Gap(i)))
                return i;
        return NoGap;
    }

private:
    std::unique_ptr<CImageRecognizer> MakePiece(CMetricImage image, const CGraphicBounds& leftCut) const;
    CImageRecognizer* FindPiece(const Cvx::CRect& rect, const CRLEBound& rightCut) const;
    bool IsInsideWindow(const CImageRecognizer& piece) const;
    bool IsSameJoint(const CRLEBound& cut) const;
    bool IsNearConfidentCut(const CRLEBound& cut) const;
    void ReuseArcsOf(const CImageSplitter& earlier);
};

}  // namespace Draveth
