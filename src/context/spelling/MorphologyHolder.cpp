#include "context/spelling/MorphologyHolder.h"

#include <memory>
#include <string>

#include "platform/morphology/ContextPattern.h"
#include "platform/morphology/Engine.h"

namespace Draveth {
namespace {

constinit int userCount = 0;
constinit std::unique_ptr<Morphology::CEngine> engine;
constinit Cvx::CPtr<Morphology::IMorphologyChecker> checker;
/// The text that a new checker is handed once, before it is asked about any word.
const std::u16string emptyText;

/// Asks the checker about a text as it stands: one word, one letter at each position, or no word when it is empty.
/// What the checker finds is of no use here.
class CTextPattern final : public Morphology::CContextPattern {
public:
    explicit CTextPattern(std::u16string_view text) : letters(Tongara::CLetterString::FromUnicodeText(text)) {
        for (size_t i = 0; i < letters.size(); i++)
            AddPosition(Tongara::LetterView(letters).substr(i, 1));
        if (!letters.empty())
            EndWord();
    }

    bool OnMatch(const Morphology::CMatch&) override { return false; }

private:
    const Tongara::CLetterString letters;
};

}  // namespace

void CParlexMorphologyHolder::AddRef() {
    CVX_ASSERT(userCount >= 0);
    CVX_ASSERT(userCount > 0 || (!engine && !checker));
    userCount++;
}

void CParlexMorphologyHolder::Release() {
    CVX_ASSERT(userCount >= 0);
    if (userCount == 0) {
        CVX_ASSERT(!engine && !checker);
        return;
    }
    if (--userCount == 0) {
        checker = nullptr;
        engine = nullptr;
    }
}

Morphology::CEngine& CParlexMorphologyHolder::GetEngine() {
    CVX_ASSERT(userCount > 0);
    if (!engine)
        engine = std::make_unique<Morphology::CEngine>();
    return *engine;
}

Morphology::IMorphologyChecker& CParlexMorphologyHolder::GetChecker() {
    // Like the engine, the checker lives only while a user is counted: the last user to leave drops it, and the next
    // first user must find none.
    CVX_ASSERT(userCount > 0);
    if (!checker) {
        checker = Morphology::CreateChecker();
        CTextPattern first(emptyText);
        checker->Check(first);
    }
    CVX_ASSERT(checker);
    return *checker;
}

Cvx::CPtr<const Morphology::CDictionary> CParlexMorphologyHolder::GetLanguage(LanguageId language) {
    return GetEngine().GetLanguage(language);
}

// Filled once, with a user counted meanwhile, so that a call before any session starts the engine and ends it again.
const CLanguageIdSet& CParlexMorphologyHolder::GetDictionaryLanguages(bool several) {
    static CLanguageIdSet withOne, withSeveral;
    static bool filled = false;
    if (!filled) {
        const CParlexMorphologyHolder user;
        for (LanguageId language = 0; language < Tongara::languagesCount; language++) {
            if (!Tongara::IsValidLanguageId(language))
                continue;
            const int count = GetEngine().DictionaryCount(language);
            if (count >= 1)
                withOne.Add(language);
            if (count >= 2)
                withSeveral.Add(language);
        }
        filled = true;
    }
    return several ? withSeveral : withOne;
}

}  // namespace Draveth
