#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// A path with backslashes. It must have a root, or end in a known extension.
class CFilePathModel : public CModel {
public:
    explicit CFilePathModel(CContextAnalizer& analizer);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return std::max(WordAllowedErrors(length) / 2 - 1, 0); }
    int GetLengthAllowancePercent(int length, bool withoutDictionary) const override;

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;
    void MarkApostropheVariants() override;

private:
    /// With their full stop, in both cases.
    std::vector<CLetterString> extensions;

    bool MatchPath(CContextVariant& variant) const;
    bool AddExtensionReadings(CContextVariant& variant) const;
};

}  // namespace Draveth
