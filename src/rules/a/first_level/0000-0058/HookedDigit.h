#pragma once

#include "rules/a/first_level/0000-0058/Repairs.h"

// What the rules for a two and a three have in common: one stroke that starts with a hook at the upper left.

namespace Draveth::Rules {

/// A small piece that has broken off the body.
struct CLoosePiece {
    CConnectedContour piece;
    CConnectedContour body;
};

/// The end of the hook, if it has come off.
std::optional<CLoosePiece> FindLooseHook(const CFirstLevelRun& run, const CImageView& work);
/// Bridges a short gap that lies less than `maxDepth` heights below the top.
void JoinHook(const CFirstLevelRun& run, CImageView& work, const CLoosePiece& hook, CFixedNumber maxDepth);

/// Whether a stretch keeps to the left of its chord and encloses less than a share of the ink with it.
bool IsSmallBulge(const CImageView& work, const CSingleContourPart& stretch, CFixedNumber inkShare);
/// Cuts off a serif that stands up from the left end of the top stroke, by a cut no steeper than the given direction.
void CutTopSerif(const CFirstLevelRun& run, CImageView& work, int steepestCut);

/// One piece without holes, which spans the frame.
CDecision TestOnePiece(const CFirstLevelRun& run, const CImageView& work);

/// The outline, divided at the two left ends of the stroke and at two turns on the right.
struct CHookedOutline {
    CConnectedContour contour;
    CSingleContourPart leftSide;     ///< from the lower end up to the upper one
    CSingleContourPart rightSide;    ///< all the rest
    CSingleContourPart rightMiddle;  ///< from the upper turn down to the lower one
    CSingleContourPart leftMiddle;   ///< what faces that across the stroke
    CSingleContourPart head;         ///< from there round the upper end to the upper turn
    CSingleContourPart foot;         ///< from the lower turn round the lower end
    CContourPixel acrossLowerTurn;   ///< the pixel of the left side that is nearest to the lower turn

    // Never false, `rightSide`: it joins the left side's two ends the other way round, so it is there when that is.
    bool IsComplete() const { return leftSide && rightSide && leftMiddle && rightMiddle && head && foot; }
    CImageRect Box() const { return contour.BoundingRect(); }
    CFixedNumber Width() const { return ContourWidth(contour); }
    CFixedNumber Height() const { return ContourHeight(contour); }
};

/// Where the contour runs in the direction `heading`, nearest to the extreme pixel of a region; it may be undefined.
CContourPixel TurnNear(const CConnectedContour& contour, int direction, CImageRect region, int heading);
/// The turn on the upper right shoulder.
CContourPixel UpperTurn(const CConnectedContour& contour, int heading);
CHookedOutline DivideOutline(const CConnectedContour& contour, const CContourPixel& upperTurn,
                             const CContourPixel& lowerTurn);

}  // namespace Draveth::Rules
