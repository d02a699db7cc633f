#pragma once

#include <utility>
#include <vector>

#include "client/image/Picture.h"
#include "image/rle/RleImage.h"
#include "platform/corvix/Rect.h"

// The ink of a line's picture within a box: all of it, its connected pieces, and the columns and rows that hold it.
namespace Draveth::Patterns {

/// The ink of a box of the line.
CRLEImage InkInBox(const Client::CPicture& ink, const Cvx::CRect& box);

/// A piece of connected ink: its box, and the ink in it that belongs to the piece.
struct CInkPiece {
    Cvx::CRect box;
    CRLEImage image;
};

/// The pieces of connected ink in `box`, runs of neighbouring rows that touch, if only at a corner, being one piece:
/// each with its own ink alone, in its own box, from the left.
std::vector<CInkPiece> InkPieces(const Client::CPicture& ink, const Cvx::CRect& box);

/// The columns of `box` that hold ink, as runs parted by columns that hold none.
std::vector<std::pair<int, int>> InkedColumns(const Client::CPicture& ink, const Cvx::CRect& box);

/// The rows of `box` that hold ink, as the box cut to them; empty where it holds none.
Cvx::CRect InkedRows(const Client::CPicture& ink, const Cvx::CRect& box);

}  // namespace Draveth::Patterns
