#pragma once

#include "platform/tongara/Letter.h"

// The signs that rules and leaders are made of, and what they are misread as.
namespace Draveth {

class CContextVariant;

/// True for a sign that a rule or a leader may repeat.
bool IsPunctClassMainLetter(Letter letter);
/// True when `letter` passes for `classLetter` inside a run of those.
bool IsPunctClassLetter(Letter letter, Letter classLetter);
/// The plain form of a letter, without its accent: what tells a letter that reads as "I".
Letter GetPunctClass(Letter letter);
/// When the letters in [from, to) are a long run of one such sign, makes them all that sign and answers true.
bool CheckPunctString(CContextVariant& variant, int from, int to);

}  // namespace Draveth
