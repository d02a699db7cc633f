#pragma once

#include "grapheme/substitution/SubstitutionTable.h"

// Each table is built on first use.
namespace Draveth {

/// What the classifiers confuse, for translation table 0 or 1.
const CSubstitutionTable& StandardSubstitutionTables(int tableIndex);

/// What a shape may have been before a cut, a lost tail or a shift changed it.
const CSubstitutionTable& SimilarShapeSubstitutions();

/// Shapes that print all but the same.
const CSubstitutionTable& LookAlikeSubstitutions();

}  // namespace Draveth
