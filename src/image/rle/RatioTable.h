#pragma once

#include "image/rle/RleRows.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

/// Where the boundaries of `to` cells fall among `from` cells: entry i is i * from / to, rounded half up.
class CRatioTable {
public:
    CRatioTable(int from, int to) {
        entries.resize(to + 1);
        MakeRatioTable(from, to, entries.data(), to / 2);
    }

    int operator[](int i) const { return entries.data()[i]; }
    /// How many of the `from` cells belong to cell i.
    int Span(int i) const { return (*this)[i + 1] - (*this)[i]; }

private:
    Cvx::CFastArray<int, 128> entries;
};

}  // namespace Draveth
