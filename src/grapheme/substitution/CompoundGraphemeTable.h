#pragma once

#include <span>

#include "grapheme/Grapheme.h"

namespace Draveth {

/// A grapheme that is drawn as two others side by side, as "<<" is.
struct CCompoundGrapheme {
    Grapheme compound;
    Grapheme left;
    Grapheme right;
};

class CCompoundGraphemeTable {
public:
    /// Every way in which the grapheme, which must be valid, is made of two.
    static std::span<const CCompoundGrapheme> Find(Grapheme compound);
    static bool IsMadeOf(Grapheme compound, Grapheme left, Grapheme right);
};

}  // namespace Draveth
