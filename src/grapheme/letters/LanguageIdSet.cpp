#include "grapheme/letters/LanguageIdSet.h"

#include "platform/corvix/Text.h"

namespace Draveth {

CLanguageIdSet::CLanguageIdSet(std::u16string_view names) {
    CVX_ASSERT(ParseLanguageIdSet(names, *this));
}

// Every list that reaches here is one of the program's own tables, which the constructor above asserts. Unknown
// names, with the @ or without, answer false rather than assert here: a name is refused before its group is looked up,
// and the language library knows a name exactly when its id is valid, so no known name leads to an invalid group.
bool ParseLanguageIdSet(std::u16string_view names, CLanguageIdSet& languages) {
    languages.Empty();
    return languages.AddNames(Cvx::ToUtf8(names));
}

}  // namespace Draveth
