#pragma once

#include "context/models/mixed/MixedWordModel.h"

namespace Draveth {

/// A compound of two languages with different alphabets, or a foreign word with a Russian ending after an apostrophe.
class CDualLangWordModel : public CMixedWordModel {
public:
    CDualLangWordModel(CContextAnalizer& analizer, const ITextLanguageItem& first, const ITextLanguageItem& second);

protected:
    bool PrepareLetterSets() override;
    void MarkApostropheVariants() override;
    void SplitAt(CContextVariant& variant, int joint, int head) const override;
    void AssignLanguages(CContextVariant& variant, int joint, int head) const override;

private:
    const std::array<const ITextLanguageItem*, 2> items;
    /// What each language may add after an apostrophe.
    std::array<std::vector<CLetterString>, 2> endings;
};

}  // namespace Draveth
