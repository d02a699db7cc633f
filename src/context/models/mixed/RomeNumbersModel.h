/*
 * Declares a model that pools raised endings from several languages and picks one by the last
 * digit of the numeral.
 */
#pragma once

#include "context/models/Model.h"
#include "context/models/mixed/NumberSuffixes.h"

namespace Draveth {

/// A Roman numeral up to XXXIX, perhaps with a raised ordinal ending.
class CRomeNumbersModel : public CModel {
public:
    explicit CRomeNumbersModel(CContextAnalizer& analizer);

    int AllowedErrors(int length) const override { return NumberAllowedErrors(length); }
    bool IsNumberLike() const override { return true; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    struct CEnding {
        LanguageId language;
        CNumberSuffix suffix;
    };
    // Filled through LoadEndings while the letter sets are prepared. FindEnding returns pointers
    // into it, so it must not change while one is in use.
    std::vector<CEnding> endings;

    void LoadEndings(LanguageId ofLanguage);
    bool MatchNumeral(CContextVariant& variant) const;
    const CNumberSuffix* FindEnding(const CContextVariant& variant, int start, int value) const;
};

}  // namespace Draveth
