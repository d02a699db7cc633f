#pragma once

#include "context/models/Model.h"
#include "context/models/mixed/NumberSuffixes.h"

namespace Draveth {

/// A number with an ending or a unit of the item's language: "21st", "5km".
class CNumberPlusSuffixModel : public CModel {
public:
    CNumberPlusSuffixModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return WordAllowedErrors(length); }
    bool IsNumberLike() const override { return true; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    std::vector<CNumberSuffix> suffixes;
    CLetterSet suffixLetters;
};

}  // namespace Draveth
