#include "grapheme/letters/LanguageIdSet.h"

#include "platform/corvix/Text.h"

namespace Draveth {

CLanguageIdSet::CLanguageIdSet(std::u16string_view names) {
    CVX_ASSERT(ParseLanguageIdSet(names, *this));
}

bool ParseLanguageIdSet(std::u16string_view names, CLanguageIdSet& languages) {
    languages.Empty();
    return languages.AddNames(Cvx::ToUtf8(names));
}

}  // namespace Draveth
