#pragma once

#include "rules/kit/FirstLevelRun.h"

// For letters made of a body and a small mark above it.

namespace Draveth::Rules {

/// Where the copy is one piece and a thin joint near the top of its left side comes within a pixel and a half of its
/// right side, erases the joint from the copy, which must show the character, and says so. A pen of 3.5 pixels or
/// less is never cut.
bool CutJointNearTop(const CFirstLevelRun& run, const CImageView& work);

/// How much further the mark reaches out at its upper left and lower right corners than at the other two.
CFixedNumber MarkLean(const CConnectedContour& mark);

/// The mark's size against the pen, the image and the body, and its place above the body: small, round and clear of
/// the body. The tests of its size end the rule without a decision, which leaves the state of "don't know".
CDecision TestMarkAboveBody(const CFirstLevelRun& run, const CConnectedContour& body, const CConnectedContour& mark);

/// The body has no large hole, the image's two top corners lie on one contour, and the body's bottom, top and sides
/// have no deep bay; the right side has at most one.
CDecision TestBodyOutline(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& body);

}  // namespace Draveth::Rules
