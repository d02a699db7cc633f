#pragma once

#include "platform/corvix/Rational.h"
#include "platform/tongara/Language.h"

namespace Draveth {

class CNormalHypothesis;

/// How wide the letters of a reading are, relative to those of an ordinary font; 0 when there are too few to tell.
struct CStretchMeasures {
    /// By their own widths, which shows a condensed font.
    Cvx::rational narrow;
    /// By the distances between them, which shows an expanded one.
    Cvx::rational wide;
};

/// The letters are measured against the usual aspect of `language`, the one the fragment is read in.
CStretchMeasures MeasureStretch(const CNormalHypothesis& reading, LanguageId language);

}  // namespace Draveth
