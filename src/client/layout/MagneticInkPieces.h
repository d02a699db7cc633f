#pragma once

// The pieces of magnetic-ink print: figures broken across their height, and the slivers a crop leaves at a line's ends.

#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// The blobs, with the parts of each figure broken across its height joined into one. A worn or thinly inked cheque
/// figure, a 0 say, can come apart into an upper and a lower arc, each too short to pass for a letter, so that its
/// field would be taken for specks beside the line, or for no line at all where all its figures are broken. Two
/// blobs are such parts when they stand one over the other in the same columns, the wider of them about as wide as a
/// figure, and together, but neither alone, are as tall as the whole figures printed with them. The squares of the
/// transit symbol, stacked in this way, are too narrow.
std::vector<CBlob> JoinBrokenFigures(std::vector<CBlob> blobs);

/// A cheque line's crop often cuts through a sign at the line's end, and leaves a sliver of one of its strokes: a
/// thin upright piece, or one square, beyond the last figure. No figure or whole sign is that narrow and short, and the
/// engine could only read it as an unknown mark, so it is left out. A sign's thin bar that stands beside another of
/// its strokes, as the on-us symbol's do, is kept, and so is anything beside a sign rather than a figure. So is a piece
/// that reaches into the columns of the blob beside it or touches them: a broken stroke of that figure, or a square of
/// a whole sign whose bar was taken together with a rule below it.
void DropSliversAtTheEnds(CTextLine& line);

}  // namespace Draveth::Client
