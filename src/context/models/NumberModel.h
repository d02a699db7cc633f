#pragma once

#include "context/correction/PunctSequences.h"
#include "context/models/Model.h"

namespace Draveth {

/// Digits with the signs between them, and the signs, currencies and punctuation around them.
class CNumberModel : public CModel {
public:
    explicit CNumberModel(CContextAnalizer& analizer);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return NumberAllowedErrors(length); }
    bool IsNumberLike() const override { return true; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    CPunctSequences leadIns;
    CPunctSequences tails;

    bool HasBadPunctuationPair(const CContextVariant& variant) const;
};

}  // namespace Draveth
