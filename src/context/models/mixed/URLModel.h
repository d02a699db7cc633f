#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// A web or mail address. Every familiar part of it raises the variant's allowance.
class CURLModel : public CModel {
public:
    explicit CURLModel(CContextAnalizer& analizer);

    int AllowedErrors(int length) const override { return WordAllowedErrors(length) - 1; }
    int GetLengthAllowancePercent(int length, bool withoutDictionary) const override;
    bool IsNumberLike() const override { return true; }

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    std::vector<CLetterString> schemes;
    std::vector<CLetterString> hostPrefixes;
    std::vector<CLetterString> topLevelDomains;

    // `evidence` counts the parts before the host that only an address has.
    bool MatchAddress(CContextVariant& variant) const;
    bool MatchMailAddress(CContextVariant& variant, int start, int at, int evidence) const;
    bool MatchHostAndPath(CContextVariant& variant, int start, int evidence) const;
    bool CheckHost(CContextVariant& variant, int from, int to, int evidence) const;
    bool ApplyTopLevelDomain(CContextVariant& variant, int from, int to) const;
};

}  // namespace Draveth
