#pragma once

#include "image/texture/ConnectedObjects.h"
#include "image/texture/TextureRect.h"

namespace Draveth {

/// How the dots of a dotted texture hold together.
inline Connectivity ConnectivityOf(TextureKind kind) {
    return kind == TextureKind::Dots ? Connectivity::Corners : Connectivity::Sides;
}

/// Shrinks a rectangle, by about `trimDepth` at most on each side, to where its texture really is.
void RefineTextureRect(const CRLEImage& image, CTextureRect& texture, int trimDepth);

}  // namespace Draveth
