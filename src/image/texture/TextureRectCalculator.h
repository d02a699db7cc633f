#pragma once

#include "image/texture/ConnectedObjects.h"
#include "image/texture/TextureRect.h"

namespace Draveth {

/// How the dots of a dotted texture hold together.
inline const CConnectedChecker& CheckerOf(TextureKind kind) {
    if (kind == TextureKind::Dots)
        return Connected8Checker;
    return Connected4Checker;
}

/// Shrinks a rectangle, by about `trimDepth` at most on each side, to where its texture really is.
void RefineTextureRect(const CRLEImage& image, CTextureRect& texture, int trimDepth);

}  // namespace Draveth
