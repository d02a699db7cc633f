#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// Capitals with digits and joining signs: "AT&T", "B2B", "U.S.A.".
class CAbbreviationsModel : public CModel {
public:
    CAbbreviationsModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return WordAllowedErrors(length) - 1; }
    bool IsBaseLanguage() const override;

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;
};

}  // namespace Draveth
