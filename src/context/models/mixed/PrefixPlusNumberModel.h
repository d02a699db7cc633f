#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// An amount right after the letters of its currency: "US$100", "DM1,50".
class CPrefixPlusNumberModel : public CModel {
public:
    CPrefixPlusNumberModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return WordAllowedErrors(length); }
    bool IsNumberLike() const override { return true; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    std::vector<CLetterString> prefixes;
    CLetterSet prefixLetters;
};

}  // namespace Draveth
