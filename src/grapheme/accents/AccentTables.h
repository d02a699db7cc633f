#pragma once

#include <span>
#include <vector>

#include "grapheme/Grapheme.h"
#include "grapheme/accents/AccentKind.h"
#include "platform/tongara/Letter.h"

namespace Draveth {

/// Says that one grapheme or letter is another with an accent.
struct CAccentRow {
    int16_t accented;
    int16_t base;
    AccentKind kind;
    /// The accent touches the body, as under the hood of an f.
    bool touchesBody = false;
};

/// Links each base code and its accented forms into a ring. A code beyond the table is a base without forms.
class CAccentRings {
public:
    CAccentRings(int codeCount, std::span<const CAccentRow> rows);

    int16_t GetBase(int16_t code) const { return Entry(code).base; }
    AccentKind GetKind(int16_t code) const { return Entry(code).kind; }
    bool HasAccent(int16_t code) const { return GetKind(code) != AccentKind::None; }
    bool TouchesBody(int16_t code) const { return Entry(code).touchesBody; }
    /// How many accented forms the code's ring held once the code joined it: 1 for the first row of a base, 0 for a
    /// base, which joins no ring of another.
    int GetMemberCount(int16_t code) const { return Entry(code).memberCount; }
    /// The next member of the ring: `for (auto form = Next(code); form != code; form = Next(form))` visits the others.
    int16_t Next(int16_t code) const { return Entry(code).next; }

protected:
    /// The first member of the base's ring that has one of the two kinds, or 0.
    int16_t FindInRing(int16_t base, AccentKind kind, AccentKind otherKind) const;

private:
    struct CEntry {
        int16_t base;
        int16_t next;
        AccentKind kind = AccentKind::None;
        bool touchesBody = false;
        int16_t memberCount = 0;
    };

    std::vector<CEntry> entries;

    CEntry Entry(int16_t code) const {
        return static_cast<size_t>(code) < entries.size() ? entries[code] : CEntry{code, code};
    }
};

class CGridAccentTable : public CAccentRings {
public:
    using CAccentRings::CAccentRings;

    /// The base grapheme with that accent, or 0; a comma below and a cedilla count as one. Unless `exact`, a shape that
    /// looks like a base serves as it: any stick as "I".
    Grapheme FindAccented(Grapheme base, AccentKind kind, bool exact) const;
};

class CLetterAccentTable : public CAccentRings {
public:
    using CAccentRings::CAccentRings;

    /// The base letter with exactly that accent, or 0.
    Letter FindAccented(Letter base, AccentKind kind) const { return FindInRing(base, kind, kind); }
};

class CSubstitutionTable;

/// What bare shapes are taken for when an accent is looked for on them: "I" for any stick. One row at most for each.
const CSubstitutionTable& AccentResolutionSubstitutions();
/// The base that a bare shape is taken for when it carries an accent, or 0.
Grapheme LookAlikeBase(Grapheme grapheme);

const CGridAccentTable& GetGridAccentTable();
const CLetterAccentTable& GetLetterAccentTable();

}  // namespace Draveth
