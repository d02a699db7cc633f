#pragma once

#include "fragment/LineFragment.h"

namespace Draveth {

/// How much wider a gap is than it looks, because the letters on either side reach into it.
int SpaceAllowance(Grapheme left, Grapheme right, int leftWidth, int rightWidth, bool italic);
/// The same for the space between two words already chosen, where it decides whether they are glued: there a letter
/// that stops short of its box, as a leading dash does, takes half of its shortfall off the gap.
int WordGapAllowance(Grapheme left, Grapheme right, int leftWidth, int rightWidth, bool italic);

/// Decides which cuts of a fragment's best path are word spaces.
class CSpaceMarker {
public:
    explicit CSpaceMarker(const CLineFragment& fragment);

    void MarkSpaces() const;
    bool CanBeSpace(const CReadPiece& left, const CReadPiece& right) const;

private:
    const CLineFragment& fragment;
    const std::vector<CImageRecognizer*>& path;
    const CLine& line;

    const CGap& GapAt(const CImageSplitter& splitter) const { return line.GetGap(splitter.GapIndex()); }
    int Allowance(const CReadPiece& left, const CReadPiece& right) const;
    int ApparentGap(const CReadPiece& left, const CReadPiece& right) const;
    void MarkWideGaps() const;
    void MeasureOuterGap(CImageSplitter& splitter) const;
    void PairSpaceCheck(const CImageRecognizer& left, const CImageRecognizer& right) const;
    bool StandsOutFromNeighbours(const CImageRecognizer& left, const CImageRecognizer& right, int width) const;
    void RemoveCrowdedSpaces() const;
};

}  // namespace Draveth
