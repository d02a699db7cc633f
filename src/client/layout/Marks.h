#pragma once

// Which small blobs are marks of a line: dots, accents, punctuation, underlines.

#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// Whether a small blob stands where print would put one: in the line, over or under a letter, or as an underline.
/// `lineEnd` is the right end of the line with the marks placed so far. For `isMagneticInk` and `isTyped` see
/// `CLineFinder`.
bool IsMarkOf(const CTextLine& line, const CBlob& mark, int lineEnd, bool isMagneticInk, bool isTyped);

/// Whether the blob, in the middle rows of the line, stands straight over a dot of the line on its base line and is
/// about as large: the upper dot of a colon or a semicolon. Where the letters are tall for their face, as Hebrew
/// letters are, that dot is smaller than a speck of the line's letter height, and with it lost the colon read as a
/// full stop. It is kept as the dot on the base line is, if it is no smaller than that needs. Both must be dots, no
/// wider than half as much again as they are high: the two flat strokes of a Fraktur double hyphen stand so too.
bool StandsOverStop(const CTextLine& line, const CBlob& mark);

}  // namespace Draveth::Client
