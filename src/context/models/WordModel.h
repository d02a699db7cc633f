#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// A word of one language, with or without a dictionary.
class CWordModel : public CModel {
public:
    CWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item, CTrigrammChecker* trigrammChecker);

    int AllowedErrors(int length) const override { return WordAllowedErrors(length); }
    /// Chooses between "l", "I" and "i".
    void AdjustVariants(CVariantList& list) const final;
    bool IsVariantAcceptable(const CContextVariant& variant) const override;

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;
    void MarkApostropheVariants() override;
    /// Settles the letters around the apostrophe in a body such as "I'll" or "l'Italie".
    virtual void AdjustContraction(CContextVariant&) const {}
};

class CEnglishWordModel : public CWordModel {
public:
    CEnglishWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item, CTrigrammChecker* trigrammChecker);

protected:
    void AdjustContraction(CContextVariant& variant) const override;
};

/// For the languages that elide their article: French, Italian and Catalan.
class CRomanicWordModel : public CWordModel {
public:
    CRomanicWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item, CTrigrammChecker* trigrammChecker);

protected:
    void AdjustContraction(CContextVariant& variant) const override;
};

}  // namespace Draveth
