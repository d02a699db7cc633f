#pragma once

#include "context/correction/PunctSequences.h"
#include "context/models/Model.h"

namespace Draveth {

/// Any string of the language set's signs. It confirms those that are known to stand by themselves.
class CPunctStringModel : public CModel {
public:
    explicit CPunctStringModel(CContextAnalizer& analizer);

    int AllowedErrors(int length) const override { return WordAllowedErrors(length); }
    int GetLengthAllowancePercent(int length, bool withoutDictionary) const override;

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    CPunctSequences strings;
    CPunctSequences numeroSigns;

    /// Each of these settles the letters when it answers true.
    bool ReadKnownString(CContextVariant& variant) const;
    bool FindPunctuation(CContextVariant& variant) const;
};

}  // namespace Draveth
