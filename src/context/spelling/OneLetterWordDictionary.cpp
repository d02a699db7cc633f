#include "context/spelling/OneLetterWordDictionary.h"

#include "grapheme/letters/LanguageIdSet.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {
namespace {

struct CRow {
    CLanguageIdSet languages;
    CLetterSet words;
};

constexpr CRow Rows[] = {
    {"@Catalan"_languages, "D d I i"_letters},
    {"@Danish"_languages, "C c G g I i O o S s"_letters},
    {"@Dutch"_languages, "F f E e O o"_letters},
    {"@English"_languages, "A a I J j"_letters},
    {"@Finnish"_languages, "A a E e G g F f H h K k M m N n O o S s"_letters},
    {"@German"_languages, {}},
    {"@Italian"_languages, "A a E e E` e`"_letters},
    {"@Norwegian"_languages, "A a Ao ao F f I i R r V v W w X x"_letters},
    {"@Portuguese"_languages, "A a O o D d"_letters},
    {"@Spanish"_languages, "A a I i O o O/ o/ Y y"_letters},
    {"@Swedish"_languages, "A a B b C c G g I i K k O o Q q T t V v"_letters},
    {"@Bulgarian"_languages, "_А _а _В _в _Е _е _И _и _У _у"_letters},
    {"@Croatian"_languages, "A a I i U u"_letters},
    {"@Czech"_languages, "A a I i O o V v Z z"_letters},
    {"@Hungarian"_languages, "A a"_letters},
    {"@Polish"_languages, "A a I i O o U u W w Z z"_letters},
    {"@Romanian"_languages, "A a O o"_letters},
    {"@Turkish"_languages, "A a D d E e I i M m O o S s T t W w"_letters},
    {"@Estonian"_languages, "J j"_letters},
    {"@Latvian"_languages, "I i"_letters},
    {"@Russian"_languages, "_А _а _Б _б _В _в _Г _г _Ж _ж _И _и _К _к _Л _л _О _о _С _с _У _у _Я _я"_letters},
    {"@Ukrainian"_languages, "_I _i _Еу _еу _А _а _Б _б _В _в _Ж _ж _З _з _О _о _У _у _Я _я"_letters},
};

constexpr bool NamesEachLanguageOnce() {
    CLanguageIdSet named;
    for (const CRow& row : Rows) {
        if (named.Intersects(row.languages))
            return false;
        named |= row.languages;
    }
    return true;
}
// A language in two rows would take only the first.
static_assert(NamesEachLanguageOnce());

}  // namespace

bool COneLetterWordDictionary::IsWord(LanguageId language, Letter letter) {
    for (const CRow& row : Rows)
        if (row.languages.Has(language))
            return row.words.Has(letter);
    return true;
}

}  // namespace Draveth
