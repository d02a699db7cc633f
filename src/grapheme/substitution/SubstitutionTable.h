#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "grapheme/GridSet.h"
#include "grapheme/RowsByGrapheme.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

/// The conditions under which a substitution applies, and what it does to the script position.
enum class SubstitutionFlag : uint16_t {
    // The lowest four each ask for the line-type flag of the same value.
    InItalicLine = 0x1,
    InBoldLine = 0x2,
    InUnderlinedLine = 0x4,
    InStruckThroughLine = 0x8,
    LeftCutCrossesInk = 0x10,
    RightCutCrossesInk = 0x20,
    LeftCutIsClean = 0x40,
    RightCutIsClean = 0x80,
    LeftCutIsWide = 0x100,
    RightCutIsWide = 0x200,
    FromSuperscript = 0x400,
    FromSubscript = 0x800,
    ToSuperscript = 0x1000,
    ToSubscript = 0x2000,
};

using SubstitutionFlags = Cvx::CFlags<SubstitutionFlag>;

/// A piece that was recognised as `from` may really be `to`.
struct CSubstitution {
    Grapheme from;
    Grapheme to;
    /// Added to the weight of the reading; as a rule a penalty.
    int16_t weight = 0;
    SubstitutionFlags flags = {};
};

/// Graphemes, by name, of which each may be taken for every other.
struct CSubstitutionGroup {
    std::string_view names;
    int16_t weight = 0;
    SubstitutionFlags flags = {};
};

/// The rows of the groups, one for each ordered pair of different members.
std::vector<CSubstitution> ExpandGroups(std::span<const CSubstitutionGroup> groups);

/// Substitutions among the standard graphemes, found by `from`.
class CSubstitutionTable {
public:
    /// Of rows that differ in weight alone, the best is kept.
    explicit CSubstitutionTable(std::span<const CSubstitution> sourceRows);
    explicit CSubstitutionTable(std::span<const CSubstitutionGroup> groups)
        : CSubstitutionTable(ExpandGroups(groups)) {}

    /// Sorted by `from`, `to` and falling weight.
    std::span<const CSubstitution> Rows() const { return rows.All(); }
    std::span<const CSubstitution> Rows(Grapheme from) const { return rows.Of(from); }

    /// Adds each grapheme that may be taken for a member by a row with all the given flags.
    void AddSubstitutes(CGridSet& graphemes, SubstitutionFlags flags) const;

private:
    CRowsByGrapheme<CSubstitution, &CSubstitution::from> rows;
};

}  // namespace Draveth
