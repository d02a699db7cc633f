#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// Digits and hyphens after a plus sign, an area code or a label: "(495)123-4567", "fax:123-4567".
class CPhoneNumberModel : public CModel {
public:
    CPhoneNumberModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    int AllowedErrors(int length) const override { return std::max(WordAllowedErrors(length), 1); }
    bool IsNumberLike() const override { return true; }
    /// Lets the parenthesis of an area code into the body. A model without dictionaries marks every variant it is
    /// given as not for the dictionary, so the usual answer would refuse them all: the "(" of "(495)123-4567" would
    /// stay leading punctuation, and a number that opens with its area code, with no label before it, would not be
    /// read at all.
    bool IsVariantAcceptable(const CContextVariant&) const override { return true; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    std::vector<CLetterString> labels;
};

}  // namespace Draveth
