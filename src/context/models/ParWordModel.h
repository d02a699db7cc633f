#pragma once

#include "context/models/WordModel.h"

namespace Draveth {

/// A word whose start or ending stands in parentheses: "(re)read", "word(s)".
class CParWordModel : public CWordModel {
public:
    CParWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return WordAllowedErrors(length) - 2; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;
};

}  // namespace Draveth
