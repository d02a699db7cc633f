#include "grapheme/translation/DerivedTranslations.h"

#include <algorithm>
#include <map>

#include "grapheme/accents/AccentKindSubstitutions.h"
#include "grapheme/accents/AccentTables.h"
#include "platform/tongara/CaseMapping.h"

namespace Draveth {

namespace {

using enum TranslationFlag;

enum class GeometryChange { None, AccentAbove, AccentBelow, Tail, SmallCaps };

GeometryChange ChangeFor(AccentKind kind) {
    CVX_ASSERT(kind >= AccentKind::Acute && kind <= AccentKind::Tail);
    if (IsAccentAbove(kind))
        return GeometryChange::AccentAbove;
    return kind == AccentKind::Tail ? GeometryChange::Tail : GeometryChange::AccentBelow;
}

void AddAccentAbove(TranslationGeometry& geometry) {
    CGeometryZone& top = geometry.top;
    geometry.secondTop = top == Zones::XHeight || top == Zones::Capital ? top : Zones::AnyTop;
    if (top == Zones::XHeight || top == Zones::XHeightToAscender)
        top = Zones::Ascender;
    else if (top == Zones::Capital || top == Zones::CapitalOrHigher)
        top = Zones::AboveCapital;
}

/// A tail is so short that the body's bottom may not be told from it.
void AddAccentBelow(TranslationGeometry& geometry, bool isTail) {
    geometry.secondBottom = geometry.bottom == Zones::Base && !isTail ? Zones::Base : Zones::AnyTop;
    if (geometry.bottom != Zones::AnyBottom)
        geometry.bottom = Zones::Descender;
}

/// A small capital is as high as the line's small letters: capital heights become letter heights.
void ShrinkToSmallCaps(TranslationGeometry& geometry) {
    for (CGeometryZone* zone : {&geometry.top, &geometry.secondTop, &geometry.bottom, &geometry.secondBottom}) {
        auto& [baseLine, letterHeights, capitalHeights] = zone->ranges;
        letterHeights = {letterHeights.low + capitalHeights.low, letterHeights.high + capitalHeights.high};
        capitalHeights = {};
    }
}

TranslationGeometry Changed(TranslationGeometry geometry, GeometryChange change) {
    if (change == GeometryChange::AccentAbove)
        AddAccentAbove(geometry);
    else if (change == GeometryChange::SmallCaps)
        ShrinkToSmallCaps(geometry);
    else if (change != GeometryChange::None)
        AddAccentBelow(geometry, change == GeometryChange::Tail);
    return geometry;
}

/// Fails when a letter is not a capital, or is not the capital that its small letter leads back to.
bool ToSmallLetters(CTranslationRow& row) {
    constexpr LanguageId Language = Tongara::GetSystemDefaultLanguage();
    for (Letter& letter : std::span(row.letters, row.Letters().size())) {
        const Letter small = Tongara::LinguisticLowerCase(letter, Language);
        if (small == letter || Tongara::LinguisticUpperCase(small, Language) != letter)
            return false;
        letter = small;
    }
    return true;
}

class CDeriver {
public:
    CDeriver(const CAccentKindSubstitutions& substitutions, CGeometryPools pools)
        : substitutions(substitutions), pools(pools) {}

    std::vector<CTranslationRow> Derive(std::span<const CTranslationRow> sources) {
        rows.reserve(2 * sources.size());
        for (const CTranslationRow& source : sources)
            AddSource(source);
        for (size_t i = 0, count = rows.size(); i < count; i++)
            CompleteCase(i);
        return std::move(rows);
    }

private:
    const CGridAccentTable& graphemeAccents = GetGridAccentTable();
    const CLetterAccentTable& letterAccents = GetLetterAccentTable();
    const CAccentKindSubstitutions& substitutions;
    CGeometryPools pools;
    std::map<std::pair<const TranslationGeometry*, GeometryChange>, const TranslationGeometry*> changedGeometries;
    std::vector<CTranslationRow> rows;

    /// A reading with no geometry keeps none.
    const TranslationGeometry* Intern(const TranslationGeometry* original, GeometryChange change) {
        if (original == nullptr)
            return nullptr;
        const TranslationGeometry*& interned = changedGeometries[{original, change}];
        if (interned == nullptr) {
            std::deque<TranslationGeometry>& pool = change == GeometryChange::SmallCaps ? pools.smallCaps : pools.given;
            const TranslationGeometry geometry = Changed(*original, change);
            const auto found = std::ranges::find(pool, geometry);
            interned = found != pool.end() ? &*found : &pool.emplace_back(geometry);
        }
        return interned;
    }

    void AddSource(CTranslationRow row) {
        CVX_ASSERT(row.letters[0] != 0 && row.letters[CTranslationRow::MaxLetters] == 0);
        row.geometry = Intern(row.geometry, GeometryChange::None);
        rows.push_back(row);
        if (row.flags.Has(Secondary) || graphemeAccents.HasAccent(row.grapheme) ||
            letterAccents.HasAccent(row.Letters().back()))
            return;
        AddMistakenAccents(row);
        for (Grapheme form = graphemeAccents.Next(row.grapheme); form != row.grapheme;
             form = graphemeAccents.Next(form))
            if (graphemeAccents.GetKind(form) != AccentKind::Joined)
                AddAccentedForm(row, form);
    }

    /// If "a" reads as a, then "a:" reads as ä. In a ligature the last letter takes the accent.
    void AddAccentedForm(CTranslationRow row, Grapheme form) {
        const AccentKind kind = graphemeAccents.GetKind(form);
        row.grapheme = form;
        row.geometry = Intern(row.geometry, ChangeFor(kind));
        if (kind == AccentKind::SmallE) {
            CVX_ASSERT(row.Letters().size() == 1);
            const bool hasUmlaut = AddWithAccent(row, AccentKind::Diaeresis);
            CVX_ASSERT(hasUmlaut);
        } else {
            AddWithAccent(row, kind);
            AddMistakenAccents(row);
        }
    }

    /// Adds the readings of a bare letter with accents other than the grapheme's own.
    void AddMistakenAccents(const CTranslationRow& row) {
        const AccentKind kind = graphemeAccents.GetKind(row.grapheme);
        if (row.Letters().size() != 1 || (row.flags.Has(NoAddedAccent) && kind == AccentKind::None))
            return;
        // A letter with no accented forms finds none, and no substitution keeps the kind, so a bare one gains nothing.
        if (letterAccents.Next(row.letters[0]) == row.letters[0] && kind == AccentKind::None)
            return;
        for (const CAccentKindSubstitutions::CRow& substitution : substitutions.Rows(kind)) {
            if (row.flags.Has(NoDroppedAccent) && substitution.to == AccentKind::None)
                continue;
            CTranslationRow mistaken = row;
            if (substitution.isSecondary)
                mistaken.flags = row.flags.Without({Plausible, Likely, AsGoodAsPrimary}) | Secondary;
            AddWithAccent(mistaken, substitution.to);
        }
    }

    /// Adds the row with the accent on its last letter, if there is such a letter.
    bool AddWithAccent(CTranslationRow row, AccentKind kind) {
        Letter& last = row.letters[row.Letters().size() - 1];
        last = letterAccents.FindAccented(last, kind);
        if (last != 0)
            rows.push_back(row);
        return last != 0;
    }

    /// In small capitals, the shapes of capitals stand for small letters and the shapes of small letters do not occur.
    ///
    /// Built the other way round, a row with a capital holding only in ordinary text and each row of small letters
    /// gaining its capitals for the other mode, with the capitals' heights, a word in small capitals can be read whole
    /// in neither mode: the other mode has no reading for a shape that is only ever a capital ("J", "H", "L", "N"), so
    /// such a word stays ordinary text, and ordinary text has no capital reading for a small letter's shape ("u", and
    /// "o" or a stick by its height). Every search of the tables and maps skips in each mode just the rows that the
    /// flags name, so no reader of the modes can mend this. Names in small capitals then come out mixed, "JoHN BuDD",
    /// "VuLT", "KlNG", "EMELiNE", 45 more such words over all the books than this way round (55 against 10, the 10
    /// being words run together or misread either way), the rest as capitals where the transcriptions have small
    /// letters, "THE KlNG OF BABYLON"; the book pages read 1.05% of their letters and 2.28% of their words wrong in
    /// place of 0.47% and 1.51% (1.13% and 2.59% in place of 0.66% and 1.98% over all the books), and the bench's small
    /// capitals 24.26% in place of 0.00%.
    void CompleteCase(size_t index) {
        CTranslationRow row = rows[index];
        bool hasSmallOrTitle = false;
        for (const Letter letter : row.Letters()) {
            const LetterCase letterCase = Tongara::LinguisticLetterCase(letter);
            CVX_ASSERT(letterCase <= LetterCase::Title);
            hasSmallOrTitle |= letterCase == LetterCase::Small || letterCase == LetterCase::Title;
        }
        if (hasSmallOrTitle) {
            CVX_ASSERT(!row.flags.Has(SmallCapsOnly));
            rows[index].flags.Set(NotInSmallCaps);
        } else if (ToSmallLetters(row)) {
            CVX_ASSERT(!row.flags.Has(NotInSmallCaps));
            row.flags.Set(SmallCapsOnly);
            row.geometry = Intern(row.geometry, GeometryChange::SmallCaps);
            rows.push_back(row);
        }
    }
};

}  // namespace

std::vector<CTranslationRow> DeriveTranslations(std::span<const CTranslationRow> sources,
                                                const CAccentKindSubstitutions& accentSubstitutions,
                                                CGeometryPools pools) {
    return CDeriver(accentSubstitutions, pools).Derive(sources);
}

}  // namespace Draveth
