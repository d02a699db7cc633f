#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grapheme/Grapheme.h"

namespace Draveth {

/// Zero-terminated strings of trigram representation codes, back to back. A position is the offset of a string.
using ReprStringPool = std::string;

/// Gives standard graphemes their representation strings in a pool that the trigram compiler owns. Each grapheme has a
/// copy of its own, even where another grapheme reads the same: the table's own account appends every string, equal
/// ones not shared, where the account of the grapheme classes has an equal string looked up first. The reader takes a
/// position either way, so a file written with shared strings reads as one written without.
class CGridToReprTable {
public:
    static constexpr int NoRepr = -1;

    explicit CGridToReprTable(ReprStringPool& pool) : pool(pool) {}

    /// Once for a grapheme: appends the string with its terminating 0 to the pool and keeps its position.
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
