#pragma once

#include "context/analysis/ContextVariant.h"
#include "platform/morphology/ContextLanguage.h"
#include "platform/regexp/Machine.h"

namespace Draveth {

class CContextFragment;
class ITextLanguage;

/// The words that a language set prohibits, by an expression and by a dictionary.
class CUserLanguageContext {
public:
    explicit CUserLanguageContext(const ITextLanguage& languageSet);

    /// Moves the variants that can only read a prohibited word to `prohibited`, and marks those that may read one.
    void SpellVariantList(CVariantList& list, CVariantList& prohibited, const CContextFragment& word) const;

private:
    /// Either may be null.
    Cvx::CPtr<RegExp::IMachine> expression;
    Cvx::CPtr<Morphology::IContextLanguage> dictionary;

    bool AcceptsUserExpression(const CContextVariant& variant) const;
};

}  // namespace Draveth
