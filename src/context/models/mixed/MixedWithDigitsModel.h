#pragma once

#include <optional>

#include "context/models/Model.h"

namespace Draveth {

/// Letters of one language, digits, and letters of another, with separators between the three.
class CMixedWithDigitsModel : public CModel {
public:
    CMixedWithDigitsModel(CContextAnalizer& analizer, const ITextLanguageItem& first, const ITextLanguageItem& second);

    bool CanMatch(const CContextVariant& variant) const override;
    int AllowedErrors(int length) const override;
    bool IsBaseLanguage() const override;

protected:
    bool PrepareLetterSets() override;
    void MatchWord(CVariantList& list) override;

private:
    using CPositions = Cvx::CFastArray<int, 40>;
    /// The two separators around the middle part.
    struct CJoints {
        int first;
        int second;
    };

    const std::array<const ITextLanguageItem*, 2> items;
    std::array<CLetterSet, 2> partLetters;
    CLetterSet middleLetters;

    void ShareRemainingLetters();
    CPositions CollectSeparators(const CContextVariant& variant) const;
    std::optional<CJoints> FindParts(const CContextVariant& variant, const CPositions& separators, int head) const;
    bool AssignParts(CContextVariant& variant, const CPositions& separators, int head) const;
};

/// The same in one language, as in the product code "AB-12-CD".
class CInnerDigitsModel : public CMixedWithDigitsModel {
public:
    CInnerDigitsModel(CContextAnalizer& analizer, const ITextLanguageItem& item);
};

}  // namespace Draveth
