#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grapheme/Grapheme.h"

namespace Draveth {

/// Zero-terminated strings of trigram representation codes, back to back. A position is the offset of a string.
using ReprStringPool = std::string;

/// The position of a string equal to `representation` in the pool, the string stored at its end first when there is
/// none. A stored string's tail counts: "b" is found in "ab".
int AddReprStringToPool(ReprStringPool& pool, std::string_view representation);

/// Gives standard graphemes their representation strings in a pool that the trigram compiler owns, each its own
/// copy.
class CGridToReprTable {
public:
    static constexpr int NoRepr = -1;

    explicit CGridToReprTable(ReprStringPool& pool) : pool(pool) {}

    /// Once for a grapheme: keeps the position of its string in the pool.
    void SetRepr(Grapheme grapheme, std::string_view representation);
    /// The position of the grapheme's string in the pool, or `NoRepr`.
    int Position(Grapheme grapheme) const;
    /// The highest grapheme that has a string, or -1.
    Grapheme LastGrapheme() const { return static_cast<Grapheme>(std::ssize(positions) - 1); }
    const ReprStringPool& Pool() const { return pool; }

private:
    ReprStringPool& pool;
    std::vector<int> positions;
};

}  // namespace Draveth
