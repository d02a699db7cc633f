#pragma once

#include <string_view>

#include "platform/corvix/BitSet.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/Names.h"

namespace Draveth {

/// A set of languages, with the operations of `Cvx::CBitSet`. In a list of names, "@English" stands for every language
/// with the same primary language as English, and "@ALL" for all.
class CLanguageIdSet : public Cvx::CBitSet<CLanguageIdSet, LanguageId, 320> {
public:
    constexpr CLanguageIdSet() = default;
    /// Every name must be known.
    constexpr explicit CLanguageIdSet(std::string_view names) { CVX_ASSERT(AddNames(names)); }
    /// For a list read at run time; every name must be known here too.
    explicit CLanguageIdSet(std::u16string_view names);

    /// Stops and answers false at the first unknown name.
    constexpr bool AddNames(std::string_view names) {
        bool allKnown = true;
        Tongara::ForEachName(names, [&](std::string_view name) { allKnown = allKnown && AddName(name); });
        return allKnown;
    }

private:
    static_assert(Tongara::languagesCount <= 320);

    constexpr bool AddName(std::string_view name) {
        const bool isAll = Tongara::IsAllName(name);
        const bool isGroup = name.starts_with('@');
        const LanguageId named = Tongara::GetLanguageId(name.substr(isGroup ? 1 : 0));
        for (LanguageId language = 1; language < Tongara::languagesCount; language++) {
            const bool isRelated = Tongara::GetPrimaryLanguage(language) == Tongara::GetPrimaryLanguage(named);
            if (isAll || language == named || (isGroup && isRelated))
                Add(language);
        }
        return isAll || named != 0;
    }
};

/// False at the first unknown name, with the languages before it in the set.
bool ParseLanguageIdSet(std::u16string_view names, CLanguageIdSet& languages);

/// `constexpr CLanguageIdSet Nordic = "Danish @Norwegian"_languages;` costs nothing at run time.
consteval CLanguageIdSet operator""_languages(const char* names, size_t length) {
    return CLanguageIdSet(std::string_view(names, length));
}

}  // namespace Draveth
