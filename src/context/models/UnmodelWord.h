#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// Any run of one language's letters with digits and symbols, as long as it is not a plain word.
class CUnmodelWord : public CModel {
public:
    CUnmodelWord(CContextAnalizer& analizer, const ITextLanguageItem& item);

    int AllowedErrors(int length) const override { return length < 3 ? -1 : 0; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    CLetterSet pureWordLetters;

    CLetterSet CollectBodyLetters() const;
    bool IsPureWord(const CContextVariant& variant) const;
};

/// A compound whose parts the dictionaries of any languages of the pass confirm.
class CMixedUnmodelWord : public CModel {
public:
    CMixedUnmodelWord(CContextAnalizer& analizer, int pass);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return WordAllowedErrors(length) - 1; }

protected:
    bool PrepareLetterSets() override;
    void MarkApostropheVariants() override;
};

}  // namespace Draveth
