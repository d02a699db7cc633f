#pragma once

#include "context/models/Model.h"

namespace Draveth {

/// Two parts from two different sets of letters, in either order, joined by a separator.
class CMixedWordModel : public CModel {
public:
    int AllowedErrors(int length) const override { return WordAllowedErrors(length); }
    bool IsBaseLanguage() const override { return true; }

protected:
    std::array<CLetterSet, 2> partLetters;

    CMixedWordModel(CContextAnalizer& analizer, const ITextLanguageItem* item, int pass);

    /// The derived model has filled in the part letters and the separators.
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) final;

    // `joint` is the place of the separator, and `head` the index of the letters before it.

    /// Adds the readings that are split in this way to the variant's list.
    virtual void SplitAt(CContextVariant& variant, int joint, int head) const;
    virtual void AssignLanguages(CContextVariant&, int /*joint*/, int /*head*/) const {}
    bool CanSplitAt(const CContextVariant& variant, int joint, int head) const;
    /// A copy right after the variant, with its head narrowed and its languages assigned.
    CContextVariant& InsertSplitCopy(CContextVariant& variant, int joint, int head) const;
};

/// Letters of one language joined to digits: "COVID-19", "3-fold".
class CLangDigitWordModel : public CMixedWordModel {
public:
    CLangDigitWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override { return CMixedWordModel::AllowedErrors(length) + 1; }

protected:
    bool PrepareLetterSets() override;
    void SplitAt(CContextVariant& variant, int joint, int head) const override;

private:
    enum : int { LetterPart, DigitPart };
};

}  // namespace Draveth
