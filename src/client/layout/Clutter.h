#pragma once

#include <span>

#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// Tells text from what else a scan shows: black edges, frames, pictures and their crumbs, specks.
class CClutter {
public:
    /// `size` is the height of a typical letter.
    CClutter(std::span<const CBlob> blobs, const Cvx::CRect& bounds, int size);

    /// Whether the blob is a black edge, a frame or a picture, or lies inside a picture.
    bool Covers(const CBlob& blob) const;

    /// Learns from the long chains how wide the column of text is.
    void FindColumn(std::span<const CTextLine> chains);

    /// Whether a measured chain is text. The shorter it is, the more it has to look the part.
    bool IsText(const CTextLine& chain) const;

    /// Whether a measured chain that stands on a line's base with letters of its height, however near the edge of
    /// the image, is inked like a word and not like the crumbs of a black edge.
    bool IsWordOfLine(const CTextLine& chain) const;

private:
    Cvx::CRect bounds;
    int size;
    std::vector<Cvx::CRect> pictures;
    Cvx::CRect column;

    bool IsLarge(const CBlob& blob) const;
    bool TouchesEdge(const Cvx::CRect& box, int margin) const {
        return !bounds.Inflated(-margin, -margin).Contains(box);
    }
    bool IsBelievableWord(const CTextLine& chain) const;
};

/// The height of a typical letter: that which half the width of all letter-like blobs reaches. 0 without any.
int TypicalLetterSize(std::span<const CBlob> blobs);

}  // namespace Draveth::Client
