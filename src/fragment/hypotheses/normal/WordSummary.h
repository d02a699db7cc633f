#pragma once

namespace Draveth {

class CContextVariant;

/// Counts the signs that letters have fallen apart, among those that are printed in one piece.
struct CBreakCounts {
    int letters = 0;
    int breaks = 0;
    /// Letters that may be scraps of others.
    int scraps = 0;

    void Add(const CContextVariant& word, bool isFirstWord);
};

}  // namespace Draveth
