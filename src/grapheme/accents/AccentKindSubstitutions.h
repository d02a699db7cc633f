#pragma once

#include <span>
#include <vector>

#include "grapheme/accents/AccentKind.h"

namespace Draveth {

/// Says which accents a grapheme's accent, or its lack of one, may also be read as.
class CAccentKindSubstitutions {
public:
    struct CRow {
        AccentKind from;
        AccentKind to;
        /// A reading derived through this row is a secondary one.
        bool isSecondary = true;

        bool operator==(const CRow&) const = default;
    };

    CAccentKindSubstitutions() = default;
    explicit CAccentKindSubstitutions(std::span<const CRow> rows);

    /// Sorted by `to`.
    std::span<const CRow> Rows(AccentKind from) const { return rowsByKind[static_cast<int>(from)]; }

private:
    std::vector<CRow> rowsByKind[AccentKindCount];
};

const CAccentKindSubstitutions& StandardAccentKindSubstitutions();

}  // namespace Draveth
