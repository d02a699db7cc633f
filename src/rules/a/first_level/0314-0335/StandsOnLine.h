#pragma once

#include "rules/kit/FirstLevelRun.h"

// The place on the line and the proportions that the whole-shape tests of the folder's letters begin with.

namespace Draveth::Rules {

/// Whether the ink ends at most three tenths of a letter below the base line and rises at least four fifths of one
/// above it, and the width's share of width and height together lies between the two shares given.
bool StandsOnLineWithWidthShare(const CFirstLevelRun& run, CFixedNumber minShare, CFixedNumber maxShare);

}  // namespace Draveth::Rules
