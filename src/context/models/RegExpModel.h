#pragma once

#include "context/models/Model.h"
#include "platform/regexp/MachineStateSet.h"

namespace Draveth {

/// The words that an item's regular expression describes.
class CRegExpModel : public CModel {
public:
    CRegExpModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    /// Only once the model is prepared.
    const RegExp::IMachine& Machine() const { return *machine; }

    int AllowedErrors(int length) const override { return NumberAllowedErrors(length); }
    bool IsNumberLike() const override { return true; }
    bool IsBaseLanguage() const override { return false; }
    bool IsVariantAcceptable(const CContextVariant&) const override { return true; }

protected:
    bool PrepareLetterSets() override;
    /// Splits the variants by the ways in which they read as the expression, and drops those that do not.
    void MarkApostropheVariants() override;

private:
    Cvx::CPtr<RegExp::IMachine> machine;

    void Walk(CContextVariant& variant, int index, const RegExp::INondeterministicMachineState& state,
              int& acceptedCount) const;
};

}  // namespace Draveth
