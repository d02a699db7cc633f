/*
 * Decides whether a letter can be a whole word in a language, from a table of rows that the first
 * query turns into an array indexed by language id. Later queries read that array alone. The
 * speller asks this before it believes a one-letter match.
 */
#include "context/spelling/OneLetterWordDictionary.h"

#include <array>

#include "grapheme/letters/LanguageIdSet.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {
namespace {

struct CRow {
    const char16_t* languages;
    CLetterSet words;
};

// Capital and small letters are listed separately: English has "I" but no "i", so a lone "i" is
// refused there. German's empty row refuses every letter, whereas having no row would accept every
// letter.
constexpr CRow Rows[] = {
    {u"@Catalan", "D d I i"_letters},
    {u"@Danish", "C c G g I i O o S s"_letters},
    {u"@Dutch", "F f E e O o"_letters},
    {u"@English", "A a I J j"_letters},
    {u"@Finnish", "A a E e G g F f H h K k M m N n O o S s"_letters},
    {u"@German", {}},
    {u"@Italian", "A a E e E` e`"_letters},
    {u"@Norwegian", "A a Ao ao F f I i R r V v W w X x"_letters},
    {u"@Portuguese", "A a O o D d"_letters},
    {u"@Spanish", "A a I i O o O/ o/ Y y"_letters},
    {u"@Swedish", "A a B b C c G g I i K k O o Q q T t V v"_letters},
    {u"@Bulgarian", "_А _а _В _в _Е _е _И _и _У _у"_letters},
    {u"@Croatian", "A a I i U u"_letters},
    {u"@Czech", "A a I i O o V v Z z"_letters},
    {u"@Hungarian", "A a"_letters},
    {u"@Polish", "A a I i O o U u W w Z z"_letters},
    {u"@Romanian", "A a O o"_letters},
    {u"@Turkish", "A a D d E e I i M m O o S s T t W w"_letters},
    {u"@Estonian", "J j"_letters},
    {u"@Latvian", "I i"_letters},
    {u"@Russian", "_А _а _Б _б _В _в _Г _г _Ж _ж _И _и _К _к _Л _л _О _о _С _с _У _у _Я _я"_letters},
    {u"@Ukrainian", "_I _i _Еу _еу _А _а _Б _б _В _в _Ж _ж _З _з _О _о _У _у _Я _я"_letters},
};

using CEntries = std::array<const CLetterSet*, Tongara::languagesCount>;

/// The words of each language, or null for a language without a row.
CEntries BuildEntries() {
    CEntries entries{};
    for (const CRow& row : Rows) {
        for (const LanguageId language : CLanguageIdSet(row.languages)) {
            // A language in two rows would be ambiguous.
            CVX_ASSERT(entries[language] == nullptr);
            // Points into Rows, whose static lifetime keeps the pointer valid after this returns.
            entries[language] = &row.words;
        }
    }
    return entries;
}

}  // namespace

bool COneLetterWordDictionary::IsWord(LanguageId language, Letter letter) {
    static const CEntries entries = BuildEntries();
    // The id must be tested first, since it then indexes the array.
    if (!Tongara::IsValidLanguageId(language) || entries[language] == nullptr)
        return true;
    return entries[language]->Has(letter);
}

}  // namespace Draveth
